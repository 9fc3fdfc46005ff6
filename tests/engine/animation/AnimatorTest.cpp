// Animator state machines: exit times, conditions and triggers, blending, layers, speed, Play,
// and controllers read from content.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "../core/EngineFixture.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/core/ContentError.h"

using namespace engine;

namespace {

/// A clip that moves x from `from` to `to` over `length` seconds.
std::shared_ptr<AnimationClip> Move(const std::string& name, float from, float to, float length = 1,
                                    WrapMode wrap = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrapMode = wrap;
    // The two empty strings are the child path and the component name; left empty, the curve
    // drives the transform of the animated object itself.
    clip->curves.push_back({"", "", "position.x", Curve::Line(0, from, length, to)});
    Clips::Add("Test/" + name, clip);
    return clip;
}

// Adds the same "Test/" prefix under which Move registers its clips, so tests use the short name.
// An empty clip name stays empty instead of becoming "Test/", which gives a state that plays no
// clip.
AnimatorState State(const std::string& name, const std::string& clip, float speed = 1) {
    AnimatorState s;
    s.name = name;
    s.clip = ClipAsset(clip.empty() ? "" : "Test/" + clip);
    s.speed = speed;
    return s;
}

// The result has no exit time unless the caller sets hasExitTime afterwards. With no conditions
// either, it is a transition that Controllers::Add refuses, which the faulty controller test
// relies on. A duration of 0 switches states within one step, without a blend.
AnimatorTransition Transition(const std::string& from, const std::string& to,
                              std::vector<AnimatorCondition> conditions = {}, float duration = 0) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// The threshold matters to comparisons such as Greater and NotEqual; tests using If leave it at 0.
AnimatorCondition When(const std::string& parameter, const std::string& mode, float threshold = 0) {
    AnimatorCondition c;
    c.parameter = parameter;
    c.mode = mode;
    c.threshold = threshold;
    return c;
}

// The type is plain text, so a wrong one can be built here and is rejected only when the
// controller is added.
AnimatorParameter Parameter(const std::string& name, const std::string& type) {
    AnimatorParameter p;
    p.name = name;
    p.type = type;
    return p;
}

/// Frames of a quarter second; clips of one second.
class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Two clips ramp from 0 to 10, so x shows how far a state has played. The other three hold
        // one value, so x shows which state is being sampled, or the weights of a blend: half Zero
        // and half Ten gives 5.
        Move("Rise", 0, 10);
        Move("Loop", 0, 10, 1, WrapMode::Loop);
        Move("Zero", 0, 0);
        Move("Ten", 10, 10);
        Move("Twenty", 20, 20);
    }

    // Registers the controller first, because the component looks it up by name. The counter gives
    // each call its own name, starting at Test/Machine1, so a controller made earlier is not
    // picked up again.
    Animator& Make(std::shared_ptr<AnimatorController> controller) {
        Controllers::Add("Test/Machine" + std::to_string(++made), controller);
        Object& o = scene().CreateObject("Animated");
        object = &o;
        // The controller is named in the set-up callback, not after AddComponent returns: tests
        // read the current state at once, before any frame has run.
        return o.AddComponent<Animator>(
            [&](Animator& a) { a.controller = ControllerAsset("Test/Machine" + std::to_string(made)); });
    }

    // The layer is left unnamed and without a default state. It then answers to "Base Layer" and
    // starts in the first state listed, so the order of `states` matters to the tests.
    static std::shared_ptr<AnimatorController> OneLayer(std::vector<AnimatorState> states,
                                                        std::vector<AnimatorTransition> transitions,
                                                        std::vector<AnimatorParameter> parameters = {}) {
        auto c = std::make_shared<AnimatorController>();
        c->parameters = std::move(parameters);
        AnimatorLayer layer;
        layer.states = std::move(states);
        layer.transitions = std::move(transitions);
        c->layers.push_back(std::move(layer));
        return c;
    }

    // A quarter has an exact binary form, so adding up frames brings no rounding drift and times
    // can be compared at points such as 0.75 or 1.5.
    void Quarters(int n) { Frames(n, 0.25); }
    float x() const { return object->localPosition().x; }
    // Accepts the short state name or the one with its layer, such as "Base Layer.Rise". During a
    // blend the current state is still the one being left.
    bool In(const Animator& a, const char* state, int layer = 0) const {
        return a.GetCurrentAnimatorStateInfo(layer).IsName(state);
    }

    // Set by Make to the object it made last and not owned here; x() may only be called after
    // Make.
    Object* object = nullptr;
    int made = 0;
};

// The exit time keeps its default, which the state reaches after one full pass: four quarters of a
// one-second clip. With no duration, the new state is entered and sampled in that same step, so x
// reads 20 at once.
TEST_F(AnimatorTest, AnExitTimeLeavesAStateAtTheStepThatReachesIt) {
    auto t = Transition("Rise", "Hold");
    t.hasExitTime = true;
    Animator& a = Make(OneLayer({State("Rise", "Rise"), State("Hold", "Twenty")}, {t}));
    EXPECT_TRUE(In(a, "Base Layer.Rise"));
    Quarters(3);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(x(), 7.5f);
    Quarters(1);
    EXPECT_TRUE(In(a, "Hold"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0);  // held at its start this step
    EXPECT_FLOAT_EQ(x(), 20);
    Quarters(1);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// Normalised time counts passes and is not clamped: nine quarters make 2.25. The clip's wrap mode
// decides what that means for the pose. Once holds the last frame at x = 10, while Loop uses the
// fraction 0.25 and gives x = 2.5.
TEST_F(AnimatorTest, AStateThatDoesNotLoopCountsOnWhileItHoldsItsLastFrame) {
    Animator& a = Make(OneLayer({State("Rise", "Rise"), State("Loop", "Loop")}, {}));
    Quarters(9);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.25f);
    EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(0).loop);
    EXPECT_FLOAT_EQ(x(), 10);
    // There are no transitions, so Play is the only way into the second state, and the checks
    // after it mean nothing if it fails.
    ASSERT_TRUE(a.Play("Loop"));
    Quarters(9);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).loop);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 2.25f);
    EXPECT_FLOAT_EQ(x(), 2.5f);  // a quarter into its third pass
}

TEST_F(AnimatorTest, ALoopingStateReachesItsExitTimeOnceAPass) {
    // The condition and the exit time have to hold in the same step. Passing the exit time while
    // the condition is false does not leave a claim that a later SetBool could redeem.
    auto t = Transition("Loop", "Hold", {When("Go", "If")});
    t.hasExitTime = true;
    t.exitTime = 0.5f;
    Animator& a = Make(OneLayer({State("Loop", "Loop"), State("Hold", "Twenty")}, {t}, {Parameter("Go", "Bool")}));
    Quarters(3);  // past 0.5 of the first pass with the condition false
    a.SetBool("Go", true);
    Quarters(2);  // 1.25: the exit time of this pass is still ahead
    EXPECT_TRUE(In(a, "Loop"));
    // The exit time of 0.5 comes round again at 1.5 in the second pass, and Go is now true.
    Quarters(1);  // 1.5
    EXPECT_TRUE(In(a, "Hold"));
}

TEST_F(AnimatorTest, ConditionsTriggersAndAnyStateTransitions) {
    auto c = OneLayer({State("Idle", "Zero"), State("Walk", "Ten"), State("Jump", "Twenty"), State("Hurt", "Zero")},
                      {Transition("Idle", "Walk", {When("Speed", "Greater", 0.1f)}),
                       Transition("Walk", "Jump", {When("Jump", "If"), When("Lives", "NotEqual", 0)}),
                       Transition("Any", "Hurt", {When("Hit", "If")})},
                      {Parameter("Speed", "Float"), Parameter("Jump", "Trigger"), Parameter("Hit", "Trigger"),
                       Parameter("Lives", "Int")});
    Animator& a = Make(c);
    a.SetTrigger("Jump");  // no transition from Idle uses it: it waits
    Quarters(2);
    EXPECT_TRUE(In(a, "Idle"));
    a.SetFloat("Speed", 0.1f);  // not greater
    Quarters(1);
    EXPECT_TRUE(In(a, "Idle"));
    a.SetFloat("Speed", 1);
    Quarters(1);
    EXPECT_TRUE(In(a, "Walk"));
    // Going from Idle to Walk does not consult Jump, so the trigger set three steps earlier is
    // still waiting.
    EXPECT_TRUE(a.GetBool("Jump"));
    a.SetInteger("Lives", 0);  // holds Jump back
    // One of the two conditions fails, so the transition is not taken and the trigger is not
    // spent. That is why Jump can go ahead below without being set again.
    Quarters(1);
    EXPECT_TRUE(In(a, "Walk"));
    a.SetInteger("Lives", 2);
    Quarters(1);
    EXPECT_TRUE(In(a, "Jump"));
    EXPECT_FALSE(a.GetBool("Jump"));  // the transition used it up

    a.SetTrigger("Hit");
    Quarters(1);
    EXPECT_TRUE(In(a, "Hurt"));
    a.SetTrigger("Hit");  // from any state, but not from its own destination
    Quarters(2);
    EXPECT_TRUE(In(a, "Hurt"));
    // Hurt was entered at time 0 and has played two quarters since. Had the second Hit entered it
    // again, the time would have started over. Since no transition took that trigger, it also
    // stays set.
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);
    EXPECT_TRUE(a.GetBool("Hit"));
}

// The blend of 0.5 spans two frames after the one that takes the transition, so the weight of B
// runs 0, 0.5, 1 over the three frames checked.
TEST_F(AnimatorTest, ATransitionBlendsOverItsDuration) {
    Animator& a = Make(OneLayer({State("A", "Zero"), State("B", "Ten")},
                                {Transition("A", "B", {When("Go", "If")}, 0.5f)}, {Parameter("Go", "Trigger")}));
    Quarters(1);
    a.SetTrigger("Go");
    Quarters(1);  // taken: B is entered at no weight
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_TRUE(In(a, "A"));
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).IsName("B"));
    EXPECT_FLOAT_EQ(x(), 0);
    Quarters(1);
    ASSERT_EQ(a.GetCurrentAnimatorClipInfo(0).size(), 1u);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorClipInfo(0)[0].weight, 0.5f);
    EXPECT_FLOAT_EQ(a.GetNextAnimatorClipInfo(0)[0].weight, 0.5f);
    // Halfway through the blend, x is 0 * 0.5 + 10 * 0.5 = 5.
    EXPECT_FLOAT_EQ(x(), 5);
    Quarters(1);
    // At full weight B becomes the current state and the slot for the next state is empty, which
    // shows as a path hash of 0.
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_TRUE(In(a, "B"));
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);  // it played on in the blend
    EXPECT_TRUE(a.GetNextAnimatorStateInfo(0).fullPathHash == 0);
    EXPECT_FLOAT_EQ(x(), 10);
}

TEST_F(AnimatorTest, ALayerBlendsOverTheOnesBelowByItsWeight) {
    auto c = OneLayer({State("Base", "Zero")}, {});
    AnimatorLayer upper;
    upper.name = "Upper";
    upper.weight = 0.25f;
    upper.states = {State("Lift", "Ten")};
    c->layers.push_back(upper);
    Animator& a = Make(c);
    Quarters(1);
    // The layer above has weight 0.25, so x is 0 * 0.75 + 10 * 0.25 = 2.5.
    EXPECT_FLOAT_EQ(x(), 2.5f);
    // A layer's index is its place in the controller's list, counted from the bottom.
    EXPECT_EQ(a.GetLayerIndex("Upper"), 1);
    EXPECT_EQ(a.GetLayerName(0), "Base Layer");
    EXPECT_TRUE(In(a, "Upper.Lift", 1));
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(5).fullPathHash, 0);  // no such layer
}

TEST_F(AnimatorTest, SpeedsMultiplyAndZeroHoldsEverything) {
    Animator& a = Make(OneLayer({State("Rise", "Rise", 0.5f)}, {}));
    a.setSpeed(2);
    // The state's speed and the animator's multiply: 0.25 s * 0.5 * 2 moves the one-second clip on
    // by 0.25.
    Quarters(1);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(x(), 2.5f);
    a.setSpeed(0);
    // At speed 0 a whole second of frames changes neither the time nor the pose; the state is
    // held, not reset.
    Quarters(4);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(x(), 2.5f);
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndKeepsACurrentOneGoing) {
    Animator& a = Make(OneLayer({State("Rise", "Rise"), State("Hold", "Twenty")}, {}));
    Quarters(2);
    EXPECT_TRUE(a.Play("Base Layer.Rise"));  // already current: plays on
    Quarters(1);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    // Giving a time repositions a state even when it is already current, unlike the call above,
    // which let it run from 0.5 to 0.75.
    EXPECT_TRUE(a.Play("Rise", 0, 0.5f));
    Quarters(1);  // from where it was put
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);
    EXPECT_FLOAT_EQ(x(), 7.5f);
    // Play also takes the hash of a name, and the change shows before the next frame runs.
    EXPECT_TRUE(a.Play(AnimatorHash("Hold")));
    EXPECT_TRUE(In(a, "Hold"));
    // An unknown state or layer makes Play return false and leaves the current state as it was.
    EXPECT_FALSE(a.Play("Fly"));
    EXPECT_FALSE(a.Play("Rise", 3));
    EXPECT_TRUE(In(a, "Hold"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersChangeNothing) {
    Animator& a = Make(OneLayer({State("Idle", "")}, {}, {Parameter("Speed", "Float")}));
    // An unknown name does not create a parameter, so the count stays at 1.
    a.SetFloat("Sped", 3);
    // A setter of the wrong type is ignored and not converted: Speed stays 0 instead of becoming
    // 1.
    a.SetBool("Speed", true);
    EXPECT_EQ(a.GetFloat("Speed"), 0);
    EXPECT_EQ(a.parameterCount(), 1);
    Quarters(2);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f);  // no clip: a pass is a second
    EXPECT_TRUE(a.GetCurrentAnimatorClipInfo(0).empty());
}

TEST_F(AnimatorTest, DisablingStopsTheClipsAndEnablingStartsOver) {
    Animator& a = Make(OneLayer({State("Rise", "Rise"), State("Hold", "Twenty")}, {}));
    // Moves away from the first state, so that starting over can be told apart from carrying on.
    a.Play("Hold");
    Quarters(1);
    a.setEnabled(false);
    // The test never adds an Animation itself: the animator plays its clips through one on the
    // same object and has to stop it when disabled.
    EXPECT_FALSE(object->GetComponent<Animation>()->isPlaying());
    Quarters(2);
    a.setEnabled(true);
    // Enabling enters the first state again at its start, so one quarter later x is 2.5.
    EXPECT_TRUE(In(a, "Rise"));
    Quarters(1);
    EXPECT_FLOAT_EQ(x(), 2.5f);
}

// Every case takes a valid controller with two states and spoils one thing. Controllers::Add must
// then throw a ContentError whose text contains the expected phrase, so rewording those messages
// breaks this test.
TEST_F(AnimatorTest, FaultyControllersNameWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(AnimatorController&)> spoil;
    };
    const Case cases[] = {
        {"is none of", [](AnimatorController& c) { c.parameters = {Parameter("Speed", "Number")}; }},
        {"neither an exit time nor a condition",
         [](AnimatorController& c) { c.layers[0].transitions = {Transition("A", "B")}; }},
        {"does not fit its type",
         [](AnimatorController& c) {
             c.parameters = {Parameter("Speed", "Float")};
             c.layers[0].transitions = {Transition("A", "B", {When("Speed", "If")})};
         }},
        {"is no parameter",
         [](AnimatorController& c) { c.layers[0].transitions = {Transition("A", "B", {When("Go", "If")})}; }},
        {"which is not one of its states",
         [](AnimatorController& c) { c.layers[0].transitions = {Transition("A", "C", {}, 0)}; }},
        {"named twice", [](AnimatorController& c) { c.layers[0].states.push_back(State("A", "Zero")); }},
        {"does not exist", [](AnimatorController& c) { c.layers[0].states[1].clip = ClipAsset("Test/None"); }},
        {"has no states", [](AnimatorController& c) { c.layers[0].states.clear(); }},
    };
    for (const Case& k : cases) {
        // Built anew for each case, so the damage done by one does not carry over to the next.
        auto c = OneLayer({State("A", "Zero"), State("B", "Ten")}, {});
        k.spoil(*c);
        try {
            Controllers::Add("Test/Faulty", c);
            // Reached only if Add did not throw. The failure is recorded and the loop goes on to
            // the remaining cases.
            ADD_FAILURE() << "no error for: " << k.what;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(k.what), std::string::npos) << e.what();
        }
    }
}

TEST_F(AnimatorTest, AControllerFromContent) {
    // The process id keeps test runs going on at the same time out of each other's files.
    const auto root = std::filesystem::temp_directory_path() / ("animator-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "controllers/Unit");
    std::filesystem::create_directories(root / "clips/Unit");
    // The stream is a temporary, so it is closed, and the file complete, at the end of this
    // statement. An asset name such as Unit/Spin maps to clips/Unit/Spin.yaml below the root.
    std::ofstream(root / "clips/Unit/Spin.yaml") << "length: 2\nwrapMode: 2\ncurves:\n"
                                                    "  - {property: rotation.z, keys: [{time: 0, value: 0}, "
                                                    "{time: 2, value: 360}], interpolation: 1}\n";
    // The default state is the second in the list, so starting in Spin shows that the setting is
    // read and not just the first state taken.
    std::ofstream(root / "controllers/Unit/Ball.yaml") << R"(parameters:
  - {name: Spinning, type: Bool, bool: true}
layers:
  - defaultState: Spin
    states:
      - {name: Rest}
      - {name: Spin, clip: Unit/Spin, speed: 2}
    transitions:
      - from: Spin
        to: Rest
        conditions: [{parameter: Spinning, mode: IfNot}]
)";
    // The root and the registration have to be in place before the first lookup by name.
    Resources::SetRoot(root);
    RegisterAnimationComponents(ComponentTypes::Shared());
    auto controller = Controllers::Find("Unit/Ball");
    ASSERT_TRUE(controller);
    // Rest has no clip, so only that of Spin counts.
    EXPECT_EQ(controller->animationClips().size(), 1u);
    Object& o = scene().CreateObject("Ball");
    auto& a = o.AddComponent<Animator>([](Animator& x) { x.controller = ControllerAsset("Unit/Ball"); });
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Spin"));
    // The length is that of the clip, 2 seconds; the state's speed of 2 does not shorten it.
    EXPECT_EQ(a.GetCurrentAnimatorStateInfo(0).length, 2);
    EXPECT_TRUE(a.GetBool("Spinning"));
    Quarters(1);
    // A quarter second at speed 2 is half a second of a two-second full turn: 360 / 4 = 90
    // degrees.
    EXPECT_NEAR(o.localEulerAngles().z, 90, 0.01f);
    a.SetBool("Spinning", false);
    Quarters(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Rest"));
    // A controller with no file gives null and does not throw.
    EXPECT_EQ(Controllers::Find("Unit/None"), nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace
