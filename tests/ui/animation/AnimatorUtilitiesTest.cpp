// The animator end listener and the focused-state queries.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/EngineFixture.h"
#include "engine/core/Object.h"
#include "ui/animation/AnimatorEndListener.h"
#include "ui/animation/AnimatorExtension.h"

namespace Tavik {
namespace {

using namespace engine;

/// A clip that moves x from `from` to `to` over `length` seconds.
void Move(const std::string& name, float from, float to, float length, WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    // A straight line, so the object's x tells how far the clip has run: Rise stands at 5 after
    // half a second and at 10 at its end.
    clip->curves.push_back({"", "", "position.x", Curve::Line(0, from, length, to)});
    Clips::Add("Test/" + name, clip);
}

// An empty clip name stays empty instead of becoming "Test/", which gives a state that plays
// nothing.
AnimatorState State(const std::string& name, const std::string& clip) {
    AnimatorState s;
    s.name = name;
    s.clip = ClipAsset(clip.empty() ? "" : "Test/" + clip);
    return s;
}

// The first state listed is the one the layer starts in. A layer with an empty name goes by "Base
// Layer" in full state names.
AnimatorLayer Layer(const std::string& name, std::vector<AnimatorState> states,
                    std::vector<AnimatorTransition> transitions = {}) {
    AnimatorLayer layer;
    layer.name = name;
    layer.states = std::move(states);
    layer.transitions = std::move(transitions);
    return layer;
}

/// Frames of a quarter second. The clips: "Rise" 0 to 10 in a second, "Spin" looping in two.
class AnimatorUtilitiesTest : public EngineTest {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Move("Rise", 0, 10, 1);
        Move("Spin", 0, 10, 2, WrapMode::Loop);
        Move("Fall", 10, 0, 1);
    }

    // Registers the controller before adding the animator, which refers to it by name. It also
    // sets `object`, which is null until then, so a test has to call this first.
    Animator& Make(std::vector<AnimatorLayer> layers, std::vector<AnimatorParameter> parameters = {}) {
        auto c = std::make_shared<AnimatorController>();
        c->layers = std::move(layers);
        c->parameters = std::move(parameters);
        Controllers::Add("Test/Machine", c);
        object = &scene().CreateObject("Animated");
        return object->AddComponent<Animator>([](Animator& a) { a.controller = ControllerAsset("Test/Machine"); });
    }
    // A quarter is exact in binary, so four frames add up to exactly one second and a clip's end
    // falls on a known frame.
    void Quarters(int n) { Frames(n, 0.25); }

    Object* object = nullptr;
};

TEST_F(AnimatorUtilitiesTest, AListenerCallsBackOnceWhenTheStateEndsAndHoldsTheLastFrame) {
    Animator& a = Make({Layer("", {State("Idle", "Spin"), State("Rise", "Rise")})});
    auto& listener = object->AddComponent<AnimatorEndListener>([&](AnimatorEndListener& l) { l.anim = &a; });
    int ends = 0;
    listener.Play("Rise", engine::Callback<>([&] { ++ends; }));
    EXPECT_TRUE(listener.isPlaying());
    EXPECT_EQ(listener.stateName(), "Rise");
    Quarters(3);
    EXPECT_EQ(ends, 0);
    Quarters(1);  // the frame that reaches the end
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(listener.isPlaying());
    // The listener switches the animator off and sets its speed to 0 at the end. That keeps x at
    // 10 instead of letting the machine go on.
    EXPECT_FALSE(a.enabled());
    EXPECT_EQ(a.speed(), 0);
    EXPECT_FLOAT_EQ(object->localPosition().x, 10);
    Quarters(4);
    EXPECT_EQ(ends, 1);

    // A callback may start the next state.
    listener.Play("Rise", engine::Callback<>([&] {
                      ++ends;
                      // This stores a new callback while the old one is still running. If the
                      // listener cleared its callback only after the call returned, this one would
                      // be lost and the ten never added.
                      listener.Play("Rise", engine::Callback<>([&] { ends += 10; }));
                  }));
    Quarters(10);
    // One from the first part, one from the outer callback and ten from the inner one. Ten
    // quarters are 2.5 s, enough for both one-second passes.
    EXPECT_EQ(ends, 12);
}

TEST_F(AnimatorUtilitiesTest, StoppingFirstOrPlayingWithoutAClipCallsNothing) {
    Animator& a = Make({Layer("", {State("Empty", ""), State("Rise", "Rise")})});
    auto& listener = object->AddComponent<AnimatorEndListener>([&](AnimatorEndListener& l) { l.anim = &a; });
    int ends = 0;
    listener.Play(engine::Callback<>([&] { ++ends; }));  // the default state plays no clip
    // A state without a clip has no end to wait for, so the callback is neither run nor kept; the
    // count is still 0 further down.
    EXPECT_FALSE(listener.isPlaying());

    listener.Play("Rise", engine::Callback<>([&] { ++ends; }));
    ASSERT_EQ(listener.infos().size(), 1u);
    Quarters(2);
    listener.Stop();
    EXPECT_FALSE(a.enabled());
    EXPECT_EQ(a.speed(), 0);
    EXPECT_TRUE(listener.stateName().empty());
    // Undoes by hand what Stop did to the animator, so that Rise could run past its end. The count
    // staying at 0 then shows that the callback was dropped, not just held up by a stopped
    // animator.
    a.setEnabled(true);
    a.setSpeed(1);
    Quarters(8);
    EXPECT_EQ(ends, 0);

    // The clip event's handler runs the pending callback once.
    listener.Play("Rise", engine::Callback<>([&] { ++ends; }));
    listener.OnEnd();
    listener.OnEnd();
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorUtilitiesTest, DuringATransitionTheFocusedStateIsTheOneEntered) {
    AnimatorTransition t;
    t.from = "Spin";
    t.to = "Fall";
    t.duration = 1;
    t.hasExitTime = true;
    t.exitTime = 0.25f;
    Animator& a = Make({Layer("", {State("Spin", "Spin"), State("Fall", "Fall")}, {t})});
    Quarters(3);
    // All checks below are about a moment inside the blend, so the test ends here if three frames,
    // 0.75 s, did not land in it.
    ASSERT_TRUE(a.IsInTransition(0));
    namespace X = AnimatorExtension;
    EXPECT_TRUE(X::GetFocusStateInfo(&a).IsName("Fall"));
    EXPECT_TRUE(X::IsPlaying(&a, "Fall"));
    EXPECT_FALSE(X::IsPlaying(&a, "Spin"));
    EXPECT_TRUE(X::IsPlaying(&a, AnimatorHash("Base Layer.Fall"), 0));
    // Fall's one second, not the two of Spin, which is being left.
    EXPECT_EQ(X::GetAnimatorStateLength(&a), 1);
    ASSERT_EQ(X::GetFocusClipInfo(&a).size(), 1u);
    EXPECT_EQ(X::GetFocusClipInfo(&a)[0].clip->name, "Fall");
    // Spin is still blending out but no longer has the focus, so its time reads 0.
    EXPECT_EQ(X::GetNormalizedTime(&a, AnimatorHash("Base Layer.Spin"), 0), 0);
}

TEST_F(AnimatorUtilitiesTest, TheFocusedStateIsNamedWithItsLayersPrefix) {
    AnimatorParameter speed;
    speed.name = "Speed";
    Animator& a = Make({Layer("", {State("Spin", "Spin")}), Layer("Face", {State("Rise", "Rise")})}, {speed});
    namespace X = AnimatorExtension;
    Quarters(18);  // 2.25 passes of the two-second loop
    // Whole passes stay in the number: 4.5 s of a two-second clip is 2.25, not 0.25. GetTime turns
    // it back into seconds.
    EXPECT_FLOAT_EQ(X::GetNormalizedTime(&a), 2.25f);
    EXPECT_FLOAT_EQ(X::GetTime(&a), 4.5f);
    EXPECT_TRUE(X::IsPlaying(&a));
    EXPECT_TRUE(X::IsPlaying(&a, "Spin"));
    // An empty name matches no state. It does not mean the same as leaving the name out, which
    // asks whether anything plays.
    EXPECT_FALSE(X::IsPlaying(&a, ""));
    EXPECT_FALSE(X::IsPlaying(&a, "Rise"));     // not on layer 0
    EXPECT_FALSE(X::IsPlaying(&a, "Rise", 1));  // on layer 1, but its single pass is over
    EXPECT_TRUE(X::GetFocusStateInfo(&a, 1).IsName("Face.Rise"));
    X::SetTime(&a, 0.5f, 1);  // the state named after the layer's clip
    // Back at the middle of its only pass, Rise counts as playing again.
    EXPECT_TRUE(X::IsPlaying(&a, "Rise", 1));
    EXPECT_FLOAT_EQ(X::GetNormalizedTime(&a, 1), 0.5f);

    EXPECT_TRUE(X::HasParameter(&a, "Speed"));
    EXPECT_FALSE(X::HasParameter(&a, "speed"));
    EXPECT_EQ(X::GetAnimationClipLengh(&a), 2);
    // A clip is found by name even when it belongs to another layer; an unknown name gives 0.
    EXPECT_EQ(X::GetAnimationClipLengh(&a, "Rise"), 1);
    EXPECT_EQ(X::GetAnimationClipLengh(&a, "None"), 0);
}

TEST_F(AnimatorUtilitiesTest, WithoutAnAnimatorEveryQueryAnswersNothing) {
    namespace X = AnimatorExtension;
    const Animator* none = nullptr;
    EXPECT_FALSE(X::HasParameter(none, "Speed"));
    EXPECT_EQ(X::GetFocusStateInfo(none).fullPathHash, 0);
    EXPECT_TRUE(X::GetFocusClipInfo(none).empty());
    EXPECT_FALSE(X::IsPlaying(none));
    EXPECT_FALSE(X::IsPlaying(none, "Spin"));
    EXPECT_FALSE(X::IsPlaying(none, 5, 0));
    EXPECT_EQ(X::GetAnimatorStateLength(none), 0);
    EXPECT_EQ(X::GetAnimationClipLengh(none), 0);
    EXPECT_EQ(X::GetNormalizedTime(none), 0);
    EXPECT_EQ(X::GetTime(none), 0);
    // There is no result to compare: the call only has to return.
    X::SetTime(nullptr, 0.5f);
}

}  // namespace
}  // namespace Tavik
