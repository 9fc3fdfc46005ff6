/*
 * Loads templates, scenes and settings from the test data folder and checks what arrives in the
 * objects. Content reaches a type through its Describe, which pairs each key with a member. The
 * Probe component then appends its label to a static list when its Created hook runs, and the
 * tests compare that list to learn which hooks ran and in what order. Faulty content is expected
 * to surface as a ContentError, or as a logged error once the scene is running.
 */
#include "../core/EngineFixture.h"
#include "engine/content/Resources.h"

using namespace engine;

namespace {

/// A record nested in a component, to show nested fields.
struct NextRecord {
    Template path;
    void Describe(Fields& f) { f("path", path); }
};

class Probe : public Component {
public:
    std::string label;
    int grade = 0;
    Color tint;
    Ref<Object> glow;
    std::vector<glm::vec2> offsets;
    NextRecord next;
    // Static, so one list gathers the hooks of all probes in the order they run. It outlives each
    // test and has to be cleared between them.
    static inline std::vector<std::string> hooks;

    // The strings are the keys used in content files; a key that is not described fails the load,
    // as the BadField case shows.
    void Describe(Fields& f) override {
        Component::Describe(f);
        f("label", label)("grade", grade)("tint", tint)("glow", glow)("offsets", offsets)("next", next);
    }

protected:
    // The label goes in before the throw, so even a faulty probe leaves its entry. A bound glow
    // adds a plus: "ball+" against plain "glow".
    void Created() override {
        // Every reference is bound before the first hook of a scene runs.
        hooks.push_back(label + (glow ? "+" : ""));
        if (label == "faulty")
            throw ContentError("the probe finds its content faulty");
    }
};

struct TestSettings : Settings {
    float speed = 1;
    std::vector<std::string> names;
    void Describe(Fields& f) override { f("speed", speed)("names", names); }
};

class ResourcesTest : public EngineTest {
protected:
    // The component type must be registered before a template that names it is loaded. This runs
    // ahead of each test, so the same name is added repeatedly.
    void SetUp() override {
        ComponentTypes::Shared().Add<Probe>("Probe");
        Resources::SetRoot(std::string(GORPY_TEST_DATA) + "/content");
        engine.SetSceneBuilder(&Resources::BuildScene);
        Probe::hooks.clear();
    }
};

TEST_F(ResourcesTest, TemplateIsParsedOnceAndCopiedWithItsInnerReferences) {
    Object& t = Resources::LoadTemplate("Test/Ball");
    EXPECT_EQ(&t, &Resources::LoadTemplate("Test/Ball"));
    EXPECT_TRUE(Probe::hooks.empty()) << "templates never run";
    auto* p = t.GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->grade, 1);
    EXPECT_FLOAT_EQ(p->tint.g, 128 / 255.0f);
    ASSERT_EQ(p->offsets.size(), 2u);
    EXPECT_EQ(p->offsets[1], glm::vec2(2, 3));
    EXPECT_EQ(t.layer(), 8);

    Object& copy = Instantiate(t);
    // The copy points at its own Glow child, not at the one inside the template.
    EXPECT_EQ(copy.GetComponent<Probe>()->glow.get(), copy.Find("Glow"));
    EXPECT_EQ(Probe::hooks, (std::vector<std::string>{"ball+", "glow"}));
}

TEST_F(ResourcesTest, TemplateStartsFromAnotherAndOverridesFields) {
    Object& t = Resources::LoadTemplate("Test/Ball2");
    EXPECT_EQ(t.name(), "Ball2");
    EXPECT_EQ(t.GetComponent<Probe>()->grade, 2);
    EXPECT_EQ(t.GetComponent<Probe>()->tint, Resources::LoadTemplate("Test/Ball").GetComponent<Probe>()->tint);
    EXPECT_FALSE(t.Find("Glow")->activeSelf());
    // The inherited reference is bound again within the new template, so it leads to Ball2's own
    // Glow and not to Ball's.
    EXPECT_EQ(t.GetComponent<Probe>()->glow.get(), t.Find("Glow"));
    EXPECT_EQ(Resources::LoadTemplate("Test/Ball").GetComponent<Probe>()->grade, 1) << "the base is untouched";
}

TEST_F(ResourcesTest, FaultyContentNamesFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Test/BadField", "templates/Test/BadField.yaml:5: Probe has no field 'colour'"},
        {"Test/BadRef", "templates/Test/BadRef.yaml:4: nothing at '@Missing'"},
        {"Test/BadType", "templates/Test/BadType.yaml:3: unknown component 'NoSuchThing'"},
        {"Test/Loop", "starts from itself"},
        {"Test/Nothing", "no such content file"},
    };
    // The expected text is matched as a part of the message. An exception of another type is not
    // caught here and fails the test.
    for (auto [path, expected] : cases) {
        try {
            Resources::LoadTemplate(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST_F(ResourcesTest, SceneLoadBindsEverythingBeforeHooksAndRunsTheControllerFirst) {
    engine.LoadSceneNow("TestScene");
    EXPECT_EQ(Probe::hooks, (std::vector<std::string>{"controller", "field+", "ball2+"}))
        << "the glow of the second ball starts inactive";
    Object* ball = engine.activeScene().Find("Field/Ball2");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->localPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(engine.activeScene().Find("Controller")->GetComponent<Probe>()->next.path.path(), "Test/Ball");
}

TEST_F(ResourcesTest, AContentFaultFoundByAHookFailsASceneLoadButOnlyLogsLater) {
    EXPECT_THROW(engine.LoadSceneNow("FaultyHook"), ContentError);
    // The flag must be cleared even when the build is left by an exception, or later work would
    // still count as part of a scene load.
    EXPECT_FALSE(engine.isBuildingScene());

    std::vector<std::string> errors;
    // Declared after `errors` and therefore destroyed before it, as the listener bound to it
    // writes into that vector.
    Tracked listening;
    Log::AddListener(Log::Listener(&listening, [&errors](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error)
            errors.push_back(line);
    }));
    engine.LoadSceneNow("TestScene");
    EXPECT_NO_THROW(Instantiate(Resources::LoadTemplate("Test/Faulty")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("the probe finds its content faulty"), std::string::npos) << errors[0];
}

TEST_F(ResourcesTest, SettingsReadTheirFileOrKeepDefaults) {
    TestSettings s;
    EXPECT_TRUE(Resources::ReadSettings("TestSettings", s));
    EXPECT_FLOAT_EQ(s.speed, 2.5f);
    EXPECT_EQ(s.names, (std::vector<std::string>{"a", "b"}));
    // A fresh object, so the speed of 1 checked below is the default and not a leftover of the
    // first read. A missing settings file answers false, where a missing template throws.
    TestSettings none;
    EXPECT_FALSE(Resources::ReadSettings("NoSuchSettings", none));
    EXPECT_FLOAT_EQ(none.speed, 1);
}

}  // namespace
