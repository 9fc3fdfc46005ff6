/*
 * Pins down the lifetimes of the four singleton bases. For each, instance() makes the object on
 * first use, while IsExistInstance() merely reports. The component kinds live on scene objects, so
 * scene loads decide their fate: a SingletonMB that made its own object outlives a load, while one
 * adopted from a scene, or a SingletonMB2, goes with its scene. Settings singletons are filled
 * from content where it exists and keep their initial values otherwise.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "foundation/ContentFolder.h"
#include "foundation/singleton/SingletonClass.h"
#include "foundation/singleton/SingletonMB.h"
#include "foundation/singleton/SingletonMB2.h"
#include "foundation/singleton/SingletonSO.h"

namespace {

struct Service : Tavik::SingletonMB<Service> {};
struct SceneService : Tavik::SingletonMB2<SceneService> {};

// Reads its own instance while it is being made.
struct SelfAware : Tavik::SingletonMB<SelfAware> {
    SelfAware* seen = nullptr;
    // Runs inside the first instance() call, so the base must have recorded the new object before
    // this point; otherwise the nested call would not get the same one.
    void Created() override { seen = &instance(); }
};

struct Tuning : Tavik::SingletonSO<Tuning> {
    float speed = 1;
    int lives = 3;
    void Describe(engine::Fields& f) override { f("speed", speed)("lives", lives); }
};

class Counter : public Tavik::SingletonClass<Counter> {
    // The constructor is private, so the base needs this to make the one object.
    friend class Tavik::SingletonClass<Counter>;
    Counter() = default;

public:
    int count = 0;
};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
};

TEST_F(SingletonTest, MadeOnceKeptAcrossLoads) {
    EXPECT_FALSE(Service::IsExistInstance());
    EXPECT_EQ(engine::FindObjectOfType<Service>(), nullptr);  // asking made nothing

    Service& s = Service::instance();
    EXPECT_EQ(s.object().name(), "_Service");
    EXPECT_EQ(&Service::instance(), &s);
    engine.LoadSceneNow("Next");
    EXPECT_TRUE(Service::IsExistInstance());
    EXPECT_EQ(&Service::instance(), &s);

    // Takes effect at once, with no frame in between, and the next access then makes a fresh
    // object.
    engine::DestroyImmediate(s.object());
    EXPECT_FALSE(Service::IsExistInstance());
    EXPECT_NE(&Service::instance(), &s);
}

TEST_F(SingletonTest, AdoptsScenePlacedOnesForTheirSceneOnly) {
    auto& placed = scene().CreateObject("placed").AddComponent<Service>();
    // The query does not search the scene; a placed component counts as the instance once
    // instance() has adopted it.
    EXPECT_FALSE(Service::IsExistInstance());  // placed but never reached
    EXPECT_EQ(&Service::instance(), &placed);
    // The adopted component belongs to its scene and goes with it, so the next access has to make
    // an object of its own.
    engine.LoadSceneNow("Next");
    EXPECT_FALSE(Service::IsExistInstance());
    EXPECT_EQ(Service::instance().object().name(), "_Service");

    auto& local = SceneService::instance();
    EXPECT_EQ(local.object().name(), "_SceneService");
    engine.LoadSceneNow("Third");
    EXPECT_FALSE(SceneService::IsExistInstance());
}

TEST_F(SingletonTest, MoreThanOneLogsAndUsesTheFirst) {
    auto& first = scene().CreateObject("a").AddComponent<Service>();
    scene().CreateObject("b").AddComponent<Service>();
    const int errors = engine::Log::ErrorCount();
    EXPECT_EQ(&Service::instance(), &first);
    // The log counter keeps running across calls, so the test compares with the value read before.
    // The surplus component is reported but not removed, as the next check shows.
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    EXPECT_EQ(engine::FindObjectsOfType<Service>().size(), 2u);
}

TEST_F(SingletonTest, ItsOwnCreationSeesItself) {
    SelfAware& s = SelfAware::instance();
    EXPECT_EQ(s.seen, &s);
    EXPECT_EQ(engine::FindObjectsOfType<SelfAware>().size(), 1u);
}

TEST_F(SingletonTest, SettingsFromContentOrDefaults) {
    ContentFolder content;
    // The file leaves out lives, so that field must keep its initial 3 while speed is replaced.
    content.Write("settings/Tuning.yaml", "speed: 2.5\n");
    EXPECT_FALSE(Tuning::IsExistInstance());
    Tuning& t = Tuning::instance();
    EXPECT_EQ(t.speed, 2.5f);
    EXPECT_EQ(t.lives, 3);
    EXPECT_EQ(&Tuning::instance(), &t);
    EXPECT_TRUE(Tuning::IsExistInstance());

    // Written through one call and read through another, which holds only if both return the same
    // object.
    Counter::instance().count = 4;
    EXPECT_EQ(Counter::instance().count, 4);
}

// No other test uses this type, so its first load happens with the content folder empty. Unlike
// TemplateUtil::Load, which gives null, the singleton then hands out the initial values.
struct Missing : Tavik::SingletonSO<Missing> {
    int value = 9;
    void Describe(engine::Fields& f) override { f("value", value); }
};

TEST_F(SingletonTest, MissingSettingsGiveDefaults) {
    ContentFolder content;
    EXPECT_EQ(Missing::instance().value, 9);
}

}  // namespace
