/*
 * Publishes values through the static EventBus and checks who hears them and what is logged.
 * Observers are kept by tag and value type in a bus object that is made on first need and lives in
 * the engine, so the fixture sets up an engine for every test. A publication with no known list
 * for its tag and type leaves a warning, and the tests count those warnings as closely as the
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "platform/LogCapture.h"
#include "storage/eventbus/EventBus.h"
#include "storage/eventbus/EventBusExtension.h"

using namespace Tavik;
using namespace Tavik::EventBusSystem;

namespace {

struct Score {
    int points = 0;
};

class EventBusTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the clock must stand before the engine
    // that is constructed with it.
    engine::ManualClock clock;
    engine::Engine engine{clock};
    LogCapture log;

    std::vector<std::string> Warnings() const { return log.At(engine::LogLevel::Warning); }
};

}  // namespace

TEST_F(EventBusTest, APublicationNobodyHearsIsAWarning) {
    EventBus::Clear();
    EXPECT_EQ(EventBusInternal::existing(), nullptr);  // clearing made no bus

    // A publication without a tag goes out under "default", and a missing parameter leaves the
    // text after "param:" empty, as the first warning shows.
    EventBus::Dispatch<std::string>(std::string("hello"));
    EventBus::Dispatch<std::string>("ui", std::string("tap"), DataValue(3));
    // An ASSERT, because the next checks index into the list.
    ASSERT_EQ(Warnings().size(), 2u);
    EXPECT_EQ(Warnings()[0],
              "[TAVIK::EventBusInternal] Dispatch:: EventBus.Dispatch failed to send: (tag:default, action:hello, "
              "param:)");
    EXPECT_EQ(Warnings()[1],
              "[TAVIK::EventBusInternal] Dispatch:: EventBus.Dispatch failed to send: (tag:ui, action:tap, param:3)");

    // A list emptied by unsubscribing stays known; clearing forgets it.
    const EventCallback<std::string> listener([](const std::string&) {});
    EventBus::Subscribe<std::string>(listener);
    EventBus::Unsubscribe<std::string>(listener);
    EventBus::Dispatch<std::string>(std::string("hello"));
    EXPECT_EQ(Warnings().size(), 2u);
    EventBus::Clear();
    EventBus::Dispatch<std::string>(std::string("hello"));
    EXPECT_EQ(Warnings().size(), 3u);
}

TEST_F(EventBusTest, PublicationsReachTheirTagAndTypeOnly) {
    std::vector<std::string> heard;
    const EventCallback<Score> plain([&](const Score& s) { heard.push_back("plain " + std::to_string(s.points)); });
    const EventWithParamCallback<Score> withParam([&](const Score& s, const DataValue& p) {
        heard.push_back("param " + std::to_string(s.points) + " " + p.ToString());
    });
    EventBus::Subscribe<Score>(plain);
    EventBus::Subscribe<Score>(plain);  // again: still one call
    EventBus::Subscribe<Score>(withParam);

    // Without a parameter only the plain observer is called. The next publication has one and
    // reaches both, which makes three entries in all.
    EventBus::Dispatch(Score{1});
    EventBus::Dispatch(Score{2}, DataValue("x"));
    EventBus::Dispatch("other", Score{3}, DataValue("x"));
    EventBus::Dispatch<int>(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"plain 1", "plain 2", "param 2 x"}));
    EXPECT_EQ(Warnings().size(), 2u);  // the other tag and the other type

    // Only observers with a parameter, and a parameter given: heard, no warning.
    EventBus::Subscribe<Score>("params", withParam);
    EventBus::Dispatch("params", Score{5}, DataValue(true));
    // DataValue writes a bool with a capital letter.
    EXPECT_EQ(heard.back(), "param 5 True");
    EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(EventBusTest, ChangesDuringAPublicationCountFromTheNext) {
    int second = 0;
    const EventCallback<int> secondObserver([&](const int&) { ++second; });
    // The first observer removes the second while the publication is running. The second is still
    // called for 1, since the list is taken as it stood at the start, and is no longer called for
    // 2.
    const EventCallback<int> first([&](const int&) { EventBus::Unsubscribe<int>(secondObserver); });
    EventBus::Subscribe<int>(first);
    EventBus::Subscribe<int>(secondObserver);
    EventBus::Dispatch(1);
    EXPECT_EQ(second, 1);
    EventBus::Dispatch(2);
    EXPECT_EQ(second, 1);

    EventBus::Subscribe<int>("boom", EventCallback<int>([](const int&) { throw std::runtime_error("observer"); }));
    // An observer's exception is not swallowed; it reaches the code that published.
    EXPECT_THROW(EventBus::Dispatch("boom", 1, DataValue()), std::runtime_error);
}

TEST_F(EventBusTest, DisableBindingsFollowTheObject) {
    auto& panel = engine.activeScene().CreateObject("panel");
    int heard = 0;
    // Disabling the object takes the observer off the bus and enabling it puts it back, so 1 and 3
    // are heard and 2 is not. Nor does 2 cause a warning, because the emptied list stays known.
    EventBusExtension::BindUntilDisable<int>(panel, EventCallback<int>([&](const int&) { ++heard; }));
    EventBus::Dispatch(1);
    panel.setActive(false);
    EventBus::Dispatch(2);
    panel.setActive(true);
    EventBus::Dispatch(3);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(Warnings().size(), 0u);
}

TEST_F(EventBusTest, ABoundObserverIsNeverCalledOnceItsObjectIsDestroyed) {
    int heard = 0;
    auto& live = engine.activeScene().CreateObject("live");
    EventBusExtension::BindUntilDestroy<int>(live, EventCallback<int>([&](const int&) { ++heard; }));
    // An object that never became active runs no hooks, so only the binding's guard protects it.
    auto& dormant = engine.activeScene().CreateObject("dormant");
    // Must come before the binding, so that the object is already inactive when it is bound.
    dormant.setActive(false);
    EventBusExtension::BindUntilDestroy<int>(dormant, "dormant", EventCallback<int>([&](const int&) { heard += 100; }));

    EventBus::Dispatch(1);
    EventBus::Dispatch("dormant", 1, DataValue());
    // The live observer adds 1 and the dormant one 100, so 101 proves exactly one call each. An
    // inactive object still hears under this kind of binding; only its destruction ends that.
    EXPECT_EQ(heard, 101);

    // The immediate form is needed here, as the next publication follows at once with no frame in
    // between.
    engine::DestroyImmediate(live);
    engine::DestroyImmediate(dormant);
    EventBus::Dispatch(2);
    EventBus::Dispatch("dormant", 2, DataValue());
    EXPECT_EQ(heard, 101);
}

TEST_F(EventBusTest, TheBusSurvivesSceneLoads) {
    EventBusInternal& bus = EventBusInternal::instance();
    EXPECT_EQ(bus.object().name(), "_EventBusInternal");
    engine.LoadSceneNow("Next");
    // The address is compared because a bus made anew after the load would have lost its
    // subscriptions.
    EXPECT_EQ(&EventBusInternal::instance(), &bus);
}
