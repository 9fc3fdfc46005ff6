/*
 * Exercises the object tree through the EngineTest fixture: transforms, parenting, searches,
 * hooks, destruction, copying and scene loads. The tests build objects in scene() and call Frames
 * where an effect waits for the engine, since Destroy and LoadScene take hold at the end of a
 * frame. Component hooks are watched through Journal, which writes its label and the hook's name
 * to a log that lives in the test body.
 */
#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(EngineTest, WorldTransformFollowsParentsAndSurvivesZeroScale) {
    Object& a = scene().CreateObject("a");
    Object& b = scene().CreateObject("b", &a);
    a.setLocalPosition({10, 0, 0});
    a.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    a.setLocalScale({2, 2, 2});
    b.setLocalPosition({1, 0, 0});
    // b's local (1, 0, 0) is scaled to (2, 0, 0), turned a quarter about z to (0, 2, 0) and then
    // moved by a's position to (10, 2, 0). Moving before turning would give another point.
    ExpectNear(b.position(), {10, 2, 0});
    ExpectNear(b.InverseTransformPoint(b.position()), {0, 0, 0});

    a.setLocalScale({0, 1, 1});  // a collapsed axis must give finite numbers, not NaN
    const glm::vec3 p = b.InverseTransformPoint({3, 4, 5});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(b.position().x));
}

TEST_F(EngineTest, EulerAnglesReadBackWhatWasSet) {
    Object& o = scene().CreateObject("o");
    // One rotation can be written as many triples of angles, so this asks for the very numbers
    // that were set: -45 has to come back as itself and not as 315.
    for (glm::vec3 angles : {glm::vec3(0, 90, 0), glm::vec3(0, 0, 135), glm::vec3(30, -45, 10)}) {
        o.setLocalEulerAngles(angles);
        ExpectNear(o.localEulerAngles(), angles);
    }
}

TEST_F(EngineTest, ReparentingKeepsWorldPoseOrLocalPose) {
    Object& a = scene().CreateObject("a");
    Object& b = scene().CreateObject("b");
    a.setLocalPosition({5, 5, 0});
    b.setLocalPosition({1, 2, 0});
    // With true the world place is kept, so the local one becomes (1, 2) minus a's (5, 5), that is
    // (-4, -3). With false, further down, the local numbers are kept and the object jumps to them.
    b.setParent(&a, true);
    ExpectNear(b.position(), {1, 2, 0});
    ExpectNear(b.localPosition(), {-4, -3, 0});
    b.setParent(nullptr, false);
    ExpectNear(b.position(), {-4, -3, 0});
    // An object may not be its own parent nor hang below its own child, as either would close a
    // loop in the tree.
    EXPECT_THROW(a.setParent(&a), std::invalid_argument);
    b.setParent(&a);
    EXPECT_THROW(a.setParent(&b), std::invalid_argument);
}

TEST_F(EngineTest, SearchesByPathNameTagAndType) {
    Object& root = scene().CreateObject("UI");
    Object& panel = scene().CreateObject("Panel", &root);
    Object& button = scene().CreateObject("Button", &panel);
    button.setTag("Play");
    button.AddComponent<Journal>();
    EXPECT_EQ(scene().Find("UI/Panel/Button"), &button);
    EXPECT_EQ(root.Find("Panel/Button"), &button);
    EXPECT_EQ(root.Find("Panel/Nothing"), nullptr);
    EXPECT_EQ(button.Path(), "UI/Panel/Button");
    EXPECT_TRUE(button.CompareTag("Play"));
    EXPECT_EQ(FindWithTag("Play"), &button);
    EXPECT_EQ(FindObjectsWithTag("Play").size(), 1u);
    EXPECT_NE(root.GetComponentInChildren<Journal>(), nullptr);
    // Only the parent is switched off. The button counts as inactive through it, so searches pass
    // over it unless they are told to include inactive objects.
    panel.setActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Journal>(), nullptr);
    EXPECT_NE(root.GetComponentInChildren<Journal>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Journal>(), nullptr);
    EXPECT_EQ(FindWithTag("Play"), nullptr) << "inactive objects are not found by tag";
    panel.setActive(true);
    EXPECT_EQ(FindObjectOfType<Journal>(), button.GetComponent<Journal>());
}

TEST_F(EngineTest, HooksRunInOrderAndWaitForActivation) {
    std::vector<std::string> log;
    Object& o = scene().CreateObject("o");
    o.setActive(false);
    // The callback fills in label and journal while the object is inactive, so the hooks find them
    // set when they run at last.
    auto& j = o.AddComponent<Journal>([&](Journal& c) {
        c.label = "j";
        c.journal = &log;
    });
    EXPECT_TRUE(log.empty()) << "an inactive object's hooks wait for its activation";
    o.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"j.Created", "j.Enabled"}));
    // Two frames write Started once, ahead of the first Frame, and then Frame twice.
    Frames(2);
    EXPECT_EQ(log[2], "j.Started");
    EXPECT_EQ(log[3], "j.Frame");
    EXPECT_EQ(log[4], "j.Frame");
    log.clear();
    // The component is already disabled when its object goes inactive, so Disabled is written once
    // and not twice.
    j.setEnabled(false);
    o.setActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"j.Disabled"}));
}

TEST_F(EngineTest, DestructionIsDeferredAndHandlesDie) {
    std::vector<std::string> log;
    Object& parent = scene().CreateObject("p");
    Object& child = scene().CreateObject("c", &parent);
    child.AddComponent<Journal>([&](Journal& c) {
        c.label = "c";
        c.journal = &log;
    });
    Ref<Object> handle = &child;
    std::unordered_map<Ref<Object>, int> byHandle{{handle, 1}};
    // Destroying the parent takes the child with it, which is why the test can follow the whole
    // tree through a handle to the child.
    Destroy(parent);
    EXPECT_TRUE(handle) << "a deferred destruction waits for the end of the frame";
    EXPECT_TRUE(parent.IsBeingDestroyed());
    Frames(1);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->name(), DeadRefError);
    // A handle's hash and equality must not change when its object dies, or the entry would be
    // lost in the map.
    EXPECT_EQ(byHandle.count(handle), 1u) << "a dead handle is still a usable key";
    EXPECT_EQ(log.back(), "c.Destroyed");
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(EngineTest, ImmediateDestructionKeepsMemoryForTheRestOfTheCall) {
    Object& o = scene().CreateObject("o");
    auto& j = o.AddComponent<Journal>();
    DestroyImmediate(o);
    EXPECT_FALSE(j.IsAlive());
    EXPECT_EQ(j.label, "") << "the component's memory is still readable in this frame";
}

TEST_F(EngineTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
    ComponentTypes::Shared().Add<Journal>("Journal");
    std::vector<std::string> log;
    // No callback here sets journal, so the hooks write to this shared log, those of the copies
    // included.
    Journal::shared = &log;
    Object& outside = scene().CreateObject("outside");
    Object& original = scene().CreateObject("ball");
    Object& inner = scene().CreateObject("glow", &original);
    auto& a = original.AddComponent<Journal>([&](Journal& c) {
        c.label = "a";
        c.link = &inner;
    });
    inner.AddComponent<Journal>([&](Journal& c) {
        c.label = "b";
        c.link = &outside;
    });
    log.clear();
    Object& copy = Instantiate(original);
    EXPECT_EQ(copy.name(), "ball");
    auto* ca = copy.GetComponent<Journal>();
    auto* cb = copy.Find("glow")->GetComponent<Journal>();
    ASSERT_TRUE(ca && cb);
    EXPECT_EQ(ca->label, "a");
    EXPECT_EQ(ca->link.get(), copy.Find("glow")) << "a reference inside the original points inside the copy";
    EXPECT_EQ(cb->link.get(), &outside) << "a reference outside the original is kept";
    EXPECT_NE(ca, &a);
    // Hooks run from the top of the copied tree downward: Created and Enabled of the outer
    // component are both done before those of the inner one begin.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Created", "a.Enabled", "b.Created", "b.Enabled"}));
}

TEST_F(EngineTest, KeptObjectsSurviveSceneLoadsAndOthersDie) {
    Object& kept = scene().CreateObject("_Service");
    engine.KeepAcrossLoads(kept);
    Ref<Object> gone = &scene().CreateObject("level");
    int built = 0;
    engine.SetSceneBuilder([&](Scene& s) {
        ++built;
        s.CreateObject("fresh");
    });
    engine.LoadScene("Title");
    EXPECT_TRUE(gone) << "a load waits for the end of the frame";
    // The swap takes place at the end of this frame: the old scene's level dies, the builder fills
    // the new scene, and the kept object lives on.
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine.activeScene().key(), "Title");
    EXPECT_NE(engine.activeScene().Find("fresh"), nullptr);
}

TEST_F(EngineTest, AHookThatThrowsIsLoggedAndEndsOnlyThatCall) {
    struct Thrower : Component {
        int frames = 0;
        void Frame() override {
            ++frames;
            throw std::runtime_error("boom");
        }
    };
    engine::Log::SetEcho(false);
    auto& t = scene().CreateObject("t").AddComponent<Thrower>();
    // The error count is not assumed to start at zero, so the test looks at the difference. Three
    // frames give three calls and three errors, as a throw does not disable the component.
    const int errors = engine::Log::ErrorCount();
    Frames(3);
    EXPECT_EQ(t.frames, 3);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 3);
}

}  // namespace
