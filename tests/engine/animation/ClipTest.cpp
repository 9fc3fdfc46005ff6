/*
 * Plays clips through the Animation component and checks the pose, the play head and the events
 * that fire. The fixture registers the handlers and component types that clips refer to by name,
 * which has to happen before a clip uses them. Player then makes an object with a Listener and an
 * Animation holding a clip, a test adjusts the AnimationState and calls Play, and Step runs the
 * frames. Handlers append to the fixture's log, so its entries show what fired, in what order and
 * in what condition the object was at that moment.
 */
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <yaml-cpp/yaml.h>

#include "../core/EngineFixture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/ClipEventRegistry.h"
#include "engine/content/YamlFields.h"
#include "engine/graphics/SpriteRenderer.h"

using namespace engine;

namespace {

/// Receives clip events and writes them down.
class Listener : public Component {
public:
    // Points at the fixture's list and is not owned. The handlers use it unchecked, so it has to
    // be set when the component is added.
    std::vector<std::string>* log = nullptr;
    std::string next;  // a clip to play when an end event comes

    // Records the pose and the playing flag as they are while the handler runs, before it starts
    // another clip. The cast cuts off decimals, so "end@10" needs x to have reached 10 in full;
    // 9.99 would read as 9.
    void OnEnd() {
        auto* anim = object().GetComponent<Animation>();
        log->push_back(object().name() + ":end@" + std::to_string(static_cast<int>(object().localPosition().x)) +
                       (anim->isPlaying() ? ":playing" : ":stopped"));
        if (!next.empty())
            anim->Play(next);
    }
    // This handler takes the event, while OnEnd takes nothing; the registry accepts both forms.
    void OnHit(const ClipEvent& e) { log->push_back(object().name() + ":hit:" + e.stringParameter); }
};

/// A component with fields that clips may animate.
class Glow : public Component {
public:
    float alpha = 1;
    Color tint;
    // The names given here are the ones curves use: "alpha" drives the whole field, "tint.g" a
    // single channel of the colour.
    void Describe(Fields& f) override {
        Component::Describe(f);
        f("alpha", alpha)("tint", tint);
    }
};

/// Frames of 0.1 s; clips that move x from 0 to 10 over one second.
class ClipTest : public EngineTest {
protected:
    void SetUp() override {
        ClipEventRegistry::Shared().Add<Listener>("OnEnd", &Listener::OnEnd);
        ClipEventRegistry::Shared().Add<Listener>("OnHit", &Listener::OnHit);
        ComponentTypes::Shared().Add<Glow>("Glow");
        ComponentTypes::Shared().Add<SpriteRenderer>("SpriteRenderer");
    }
    // The length is not set on the clip: Prepare derives it from the last key. With the default
    // length, x is ten times the clip time, which makes the expected positions easy to read.
    static std::shared_ptr<AnimationClip> Move(std::string name, float length = 1) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = std::move(name);
        clip->curves.push_back({"", "", "position.x", Curve::Line(0, 0, length, 10)});
        clip->Prepare();
        return clip;
    }
    static ClipEvent Event(float time, std::string function, std::string text = {}) {
        ClipEvent e;
        e.time = time;
        e.function = std::move(function);
        e.stringParameter = std::move(text);
        return e;
    }
    // The clip is shared, not copied, and nothing plays yet: the clip arrives after the component
    // was added, so the caller has to start it. This leaves room to set speed, time or events
    // first.
    Animation& Player(const char* name, std::shared_ptr<const AnimationClip> clip) {
        Object& o = scene().CreateObject(name);
        o.AddComponent<Listener>([this](Listener& l) { l.log = &log; });
        Animation& a = o.AddComponent<Animation>();
        a.AddClip(std::move(clip));
        return a;
    }
    void Step(int n = 1, double seconds = 0.1) { Frames(n, seconds); }
    std::vector<std::string> log;
};

TEST_F(ClipTest, WrapModesWithSignedSpeed) {
    struct Case {
        WrapMode mode;
        float speed;
        float start;
        int frames;
        float x;
        bool playing;
    };
    // Worked cases, with x ten times the wrapped time. Loop for 13 frames reaches 1.3, wraps to
    // 0.3 and gives 3; PingPong turns the same 1.3 back to 0.7 and gives 7. Backward from 0.5 for
    // 8 frames gives -0.3, which Loop wraps to 0.7. PingPong from 0.2 for 5 frames also reaches
    // -0.3 and reflects it to 0.3.
    const Case cases[] = {
        {WrapMode::Once, 1, 0, 5, 5, true},           {WrapMode::Once, 1, 0, 13, 10, false},
        {WrapMode::Once, 2, 0, 3, 6, true},           {WrapMode::Once, -1, 1, 3, 7, true},
        {WrapMode::Once, -1, 1, 12, 0, false},        {WrapMode::Loop, 1, 0, 13, 3, true},
        {WrapMode::Loop, -1, 0.5f, 8, 7, true},       {WrapMode::PingPong, 1, 0, 13, 7, true},
        {WrapMode::PingPong, -1, 0.2f, 5, 3, true},   {WrapMode::ClampForever, 1, 0, 15, 10, true},
        {WrapMode::ClampForever, -1, 1, 15, 0, true},
    };
    auto clip = Move("move");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        Animation& a = Player("o", clip);
        AnimationState& s = *a.state("move");
        // Mode, speed and time are set on the state and not on the clip, because one clip serves
        // all the cases. Play keeps the time set here, so backward cases can begin at the end.
        s.setWrapMode(c.mode);
        s.setSpeed(c.speed);
        s.setTime(c.start);
        a.Play("move");
        Step(c.frames);
        EXPECT_NEAR(a.object().localPosition().x, c.x, 1e-3f);
        EXPECT_EQ(a.isPlaying(), c.playing);
        if (!c.playing) {
            // Only the play head goes back to 0. The pose stays where the clip ended, as the check
            // of x above shows.
            EXPECT_EQ(s.time(), 0) << "a clip that played once rewinds";
        }
    }
}

TEST_F(ClipTest, TheEndEventFiresWhenAFrameRunsPastTheEnd) {
    auto clip = Move("move");
    clip->events.push_back(Event(1, "OnEnd"));
    Animation& a = Player("once", clip);
    a.Play("move");
    // Three frames reach 0.9, just short of the event at 1.
    Step(3, 0.3);
    EXPECT_TRUE(log.empty());
    Step(1, 0.3);  // 0.9 -> 1.2
    EXPECT_EQ(log, std::vector<std::string>{"once:end@10:stopped"}) << "the pose is the end, and it has stopped";
    // The clip has stopped, so more frames do not fire the event again.
    Step(5, 0.3);
    EXPECT_EQ(log.size(), 1u);

    // Played backward, an event at the start ends it the same way.
    log.clear();
    auto back = Move("back");
    back->events.push_back(Event(0, "OnEnd"));
    Animation& b = Player("backward", back);
    b.state("back")->setSpeed(-1);
    b.state("back")->setTime(1);
    b.Play("back");
    // The time runs 0.7, 0.4, 0.1, -0.2, so the fourth frame passes the start.
    Step(4, 0.3);
    EXPECT_EQ(log, std::vector<std::string>{"backward:end@0:stopped"});

    // A looping clip fires its end event once for every pass a long frame covers.
    log.clear();
    Animation& l = Player("loop", clip);
    AnimationState& s = *l.state("move");
    s.setWrapMode(WrapMode::Loop);
    s.setSpeed(8);
    l.Play("move");
    Step(1, 0.3);  // 2.4 seconds of clip
    // 2.4 seconds of clip cross the end at 1 and at 2, so two events come from a single frame.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(l.isPlaying());
}

TEST_F(ClipTest, EventsBelongToThePlayingInstanceNotTheSharedClip) {
    auto clip = Move("move");
    clip->events.push_back(Event(0.5f, "OnHit", "shared"));
    Animation& a = Player("a", clip);
    Animation& b = Player("b", clip);
    AnimationState& s = *a.state("move");
    // Changes the state's own list of events. The clip, and the other object playing it, must not
    // notice.
    s.ClearEvents();
    s.AddEvent(Event(0.2f, "OnHit", "own"));
    a.Play("move");
    b.Play("move");
    Step(8);
    // The order follows the event times: 0.2 for the first object, 0.5 for the second.
    EXPECT_EQ(log, (std::vector<std::string>{"a:hit:own", "b:hit:shared"}));
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].stringParameter, "shared");
}

TEST_F(ClipTest, AnEndHandlerMayPlayTheNextClip) {
    auto first = Move("first");
    first->events.push_back(Event(1, "OnEnd"));
    auto second = std::make_shared<AnimationClip>();
    second->name = "second";
    second->curves.push_back({"", "", "position.x", Curve::Line(0, 20, 1, 30)});
    second->Prepare();
    Animation& a = Player("o", first);
    a.AddClip(second);
    a.object().GetComponent<Listener>()->next = "second";
    a.Play("first");
    Step(6, 0.3);  // the first ends on the fourth frame; the second then plays two
    EXPECT_TRUE(a.IsPlaying("second"));
    EXPECT_FALSE(a.IsPlaying("first"));
    // The second clip starts at its beginning when the handler runs. The 0.2 s by which the first
    // overran is not carried over: two frames of 0.3 s give 20 + 6 = 26, not 28.
    EXPECT_NEAR(a.object().localPosition().x, 26, 1e-3f);
}

TEST_F(ClipTest, ClipsDriveChildrenTransformChannelsAndComponentFields) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "glow";
    // A curve names the child, the component and the field. With an empty component the field is a
    // channel of the transform.
    clip->curves.push_back({"Arm", "", "position.y", Curve::Line(0, 0, 2, 4)});
    clip->curves.push_back({"", "", "rotation.z", Curve::Line(0, 0, 2, 180)});
    clip->curves.push_back({"Arm", "Glow", "alpha", Curve::Line(0, 1, 2, 0)});
    clip->curves.push_back({"Arm", "Glow", "tint.g", Curve::Line(0, 1, 2, 0.5f)});
    clip->curves.push_back({"Arm", "SpriteRenderer", "color.a", Curve::Line(0, 1, 2, 0)});
    clip->curves.push_back({"Arm", "", "wobble.x", Curve::Constant(1)});  // not there: warned, skipped
    clip->Prepare();
    EXPECT_FLOAT_EQ(clip->length, 2);

    Object& o = scene().CreateObject("root");
    // The name has to match the path used in the curves, and the object has to be a child of the
    // one that holds the Animation.
    Object& arm = scene().CreateObject("Arm", &o);
    arm.setLocalPosition({3, 0, 7});
    Glow& glow = arm.AddComponent<Glow>();
    SpriteRenderer& sprite = arm.AddComponent<SpriteRenderer>();
    Animation& a = o.AddComponent<Animation>();
    a.AddClip(clip);
    // Time 1 is the middle of these two-second curves, so the driven values are half way: y = 2,
    // 90 degrees, alpha 0.5, green 0.75.
    ASSERT_TRUE(a.SampleAt("glow", 1));
    EXPECT_LT(glm::distance(arm.localPosition(), glm::vec3(3, 2, 7)), 1e-5f) << "other channels stay";
    EXPECT_NEAR(o.localEulerAngles().z, 90, 1e-3f);
    EXPECT_FLOAT_EQ(glow.alpha, 0.5f);
    EXPECT_FLOAT_EQ(glow.tint.g, 0.75f);
    EXPECT_FLOAT_EQ(glow.tint.r, 1);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f) << "a sprite's alpha";
    EXPECT_FALSE(a.isPlaying()) << "sampling plays nothing";

    // Normalised time reads and writes the play head.
    AnimationState& s = *a.state("glow");
    a.Play("glow");
    s.setNormalizedTime(0.75f);
    EXPECT_FLOAT_EQ(s.time(), 1.5f);
    Step(1);
    // One frame moves the time from 1.5 to 1.6, and 1.6 / 2 = 0.8; alpha is then 1 - 0.8 = 0.2.
    EXPECT_NEAR(s.normalizedTime(), 0.8f, 1e-4f);
    EXPECT_NEAR(glow.alpha, 0.2f, 1e-4f);
}

TEST_F(ClipTest, RotationChannelsAnimatedApartKeepTheAnglesTheyWereGiven) {
    // A turn of 100 degrees about y reads back as (180, 80, 180); writing x = 0 into that would
    // give another rotation.
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "turn";
    clip->length = 1;
    clip->wrapMode = WrapMode::Loop;
    clip->curves.push_back({"", "", "rotation.x", Curve::Constant(0)});
    clip->curves.push_back({"", "", "rotation.y", Curve::Constant(100)});
    clip->Prepare();
    Animation& a = Player("o", clip);
    a.Play("turn");
    // Several frames are needed, because the error would come from reading back what an earlier
    // frame wrote.
    Step(3);
    // Compares where a vector ends up and not the angles, since different sets of angles can
    // describe the same rotation.
    const glm::vec3 seen = a.object().localRotation() * glm::vec3(1, 0, 0);
    const glm::vec3 wanted = glm::quat(glm::radians(glm::vec3(0, 100, 0))) * glm::vec3(1, 0, 0);
    EXPECT_LT(glm::distance(seen, wanted), 1e-4f);
}

TEST_F(ClipTest, CrossFadeBlendsIntoTheNewClipAndStopsTheOld) {
    auto low = std::make_shared<AnimationClip>();
    low->name = "low";
    // Both clips loop because low plays for 1.2 seconds here and would otherwise end by itself,
    // hiding whether the fade stopped it.
    low->wrapMode = WrapMode::Loop;
    low->curves.push_back({"", "", "position.x", Curve::Line(0, 0, 1, 0)});
    low->Prepare();
    auto high = std::make_shared<AnimationClip>();
    high->name = "high";
    high->wrapMode = WrapMode::Loop;
    high->curves.push_back({"", "", "position.x", Curve::Line(0, 10, 1, 10)});
    high->Prepare();
    Animation& a = Player("o", low);
    a.AddClip(high);
    a.Play("low");
    Step(1);
    a.CrossFade("high", 1);
    Step(5);
    // Half of a one-second fade: 0 * 0.5 + 10 * 0.5 = 5.
    EXPECT_NEAR(a.object().localPosition().x, 5, 1e-3f);
    // Eleven frames in all make 1.1 s, which is past the end of the fade even if the steps of 0.1
    // add up slightly short.
    Step(6);
    EXPECT_NEAR(a.object().localPosition().x, 10, 1e-3f);
    EXPECT_FALSE(a.IsPlaying("low"));
    EXPECT_TRUE(a.IsPlaying("high"));
}

TEST_F(ClipTest, ClipsComeFromContentThroughTheirFields) {
    const char* text = R"(
name: bounce
wrapMode: 2
curves:
  - property: scale.y
    interpolation: 1
    keys: [{time: 0, value: 1}, {time: 0.5, value: 2}, {time: 1, value: 1}]
events:
  - {time: 1, function: OnHit, string: top}
)";
    Clips::SetLoader([&](const std::string& path) -> std::shared_ptr<AnimationClip> {
        // Returning null for other paths is what makes Fx/Missing a missing clip further down.
        if (path != "Fx/Bounce")
            return nullptr;
        auto clip = std::make_shared<AnimationClip>();
        std::vector<PendingRef> refs;
        YamlFields reader(YAML::Load(text), "clips/Fx/Bounce.yaml", refs);
        clip->Describe(reader);
        // Has to follow Describe, which does the reading.
        reader.CheckAllUsed("clip");
        return clip;
    });
    Object& o = scene().CreateObject("o");
    o.AddComponent<Listener>([this](Listener& l) { l.log = &log; });
    Animation& a = o.AddComponent<Animation>([](Animation& anim) { anim.clip = ClipAsset("Fx/Bounce"); });
    ASSERT_NE(a.defaultState(), nullptr);
    EXPECT_EQ(a.defaultState()->name(), "bounce");
    EXPECT_TRUE(a.isPlaying()) << "plays by itself when enabled";
    Step(5);
    EXPECT_NEAR(o.localScale().y, 2, 1e-3f);
    // Eleven frames pass the end of the first loop once, so the event is logged a single time.
    Step(6);
    EXPECT_EQ(log, std::vector<std::string>{"o:hit:top"});
    EXPECT_TRUE(a.isPlaying()) << "a looping clip goes on";
    EXPECT_EQ(ClipAsset("Fx/Missing").get(), nullptr);
    EXPECT_FALSE(ClipAsset("Fx/Missing").assetSlot().resolve()) << "content naming a missing clip is refused";

    AnimationClip faulty;
    // The keys run backward in time, from 1 to 0, which Prepare refuses by throwing.
    faulty.curves.push_back({"", "", "position.x", Curve({{1, 0, 0, 0}, {0, 1, 0, 0}})});
    EXPECT_THROW(faulty.Prepare(), std::invalid_argument);
}

}  // namespace
