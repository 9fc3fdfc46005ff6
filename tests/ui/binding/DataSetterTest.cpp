// How a setter finds its value, follows it while enabled, and lets go.
#include <string>

#include "BindingFixture.h"
#include "engine/core/Log.h"
#include "ui/binding/BindSceneObjectToggle.h"

namespace Tavik::testing {
namespace {

// The fixture's COIN starts at 500. Each recorded pair is the new value and the one it replaced,
// both as text, with "none" where no earlier value is handed over.
TEST_F(BindingTest, ASetterTakesTheValueAtOnceAndAgainAtEveryEnable) {
    PlayerState& state = PlayerState::instance();
    Recorder& setter = Bind<Recorder>(Child("coins"), "COIN");
    EXPECT_EQ(setter.heard, (Heard{{"500", "none"}}));
    EXPECT_TRUE(setter.isDataInitialized());
    EXPECT_EQ(setter.created, 1);

    state.SetData("COIN", 650);
    setter.setEnabled(false);
    state.SetData("COIN", 700);  // unheard while disabled
    // Disabling drops the listener, so the 700 set meanwhile can reach the setter only through the
    // next enable.
    EXPECT_EQ(state.Provider("COIN").listenerCount(), 0u);
    setter.setEnabled(true);
    setter.setEnabled(false);
    setter.setEnabled(true);  // pushed again, though nothing changed
    // In order: 500 from binding, 650 as a live change that carries the old 500, then 700 twice,
    // once for each enable. An enable pushes the current value instead of reporting a change,
    // hence "none" beside 700.
    EXPECT_EQ(setter.heard, (Heard{{"500", "none"}, {"650", "500"}, {"700", "none"}, {"700", "none"}}));
    EXPECT_EQ(state.Provider("COIN").listenerCount(), 1u);
}

TEST_F(BindingTest, ASetterMadeBeforeTheContextWaitsForItAndForItsKey) {
    // Both setters must be bound before the first use of PlayerState::instance() here, or they
    // would find the context straight away and never wait.
    Recorder& early = Bind<Recorder>(Child("early"), "COIN");
    Recorder& late = Bind<Recorder>(Child("late"), "LATER");
    EXPECT_TRUE(early.isWaiting());
    EXPECT_FALSE(early.isAttached());
    EXPECT_EQ(early.created, 0);

    PlayerState& state = PlayerState::instance();  // made before the frame ends
    Frames(1);
    EXPECT_EQ(early.heard, (Heard{{"500", "none"}}));
    EXPECT_EQ(early.created, 1);
    EXPECT_FALSE(early.isWaiting());

    // An unregistered key: looked up again at the end of every frame.
    Frames(3);
    EXPECT_TRUE(late.heard.empty());
    EXPECT_TRUE(late.isWaiting());
    // Creation follows the context, not the key: it has run once although LATER is still
    // unregistered, and it isn't repeated by the lookups at each frame end.
    EXPECT_EQ(late.created, 1);
    state.AddData("LATER", std::make_shared<PropertyDataOf<int>>(3));
    Frames(1);
    EXPECT_EQ(late.heard, (Heard{{"3", "none"}}));

    // A disabled setter stops looking.
    Recorder& off = Bind<Recorder>(Child("off"), "MISSING");
    Frames(1);
    EXPECT_TRUE(off.isWaiting());
    off.setEnabled(false);
    EXPECT_FALSE(off.isWaiting());
}

TEST_F(BindingTest, AKeepLiveSetterListensOnceWhileDisabledAndLeavesWhenDestroyed) {
    PlayerState& state = PlayerState::instance();
    Recorder& setter = Bind<Recorder>(Child("live"), "COIN", [](Recorder& r) { r.keepLiveOnDisabled = true; });
    for (int i = 0; i < 3; ++i) {
        setter.setEnabled(false);
        setter.setEnabled(true);
    }
    // An enable that added a listener each time would leave more than one after three rounds.
    EXPECT_EQ(state.Provider("COIN").listenerCount(), 1u);
    setter.setEnabled(false);
    // Clearing the record leaves only what arrives while disabled. The pair carries the old 500,
    // so it came as a live change and not as a push.
    setter.heard.clear();
    state.SetData("COIN", 900);
    EXPECT_EQ(setter.heard, (Heard{{"900", "500"}}));

    // The setter is already disabled and still listening, so only its destruction can bring the
    // count to zero.
    engine::DestroyImmediate(setter.object());
    EXPECT_EQ(state.Provider("COIN").listenerCount(), 0u);
    state.SetData("COIN", 901);  // no one left to call
}

TEST_F(BindingTest, AValueThatDoesNotConvertIsLoggedAndShownAsTheZeroValue) {
    PlayerState& state = PlayerState::instance();
    std::vector<std::string> warnings;
    engine::Log::AddListener({[&](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warning)
            warnings.push_back(line);
    }});
    engine::Object& badge = Child("badge");
    engine::Object& owner = Child("owner");
    // The target is assigned in the callback because the first value is applied during binding.
    // NAME holds 'gorp', which is no bool, so the badge is switched off by the default.
    auto& toggle = Bind<BindSceneObjectToggle>(owner, "NAME", [&](BindSceneObjectToggle& t) { t.go = &badge; });
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_EQ(warnings, std::vector<std::string>{"[TAVIK::DataSetter<T>] OnValueChanged:: Couldn't convert new "
                                                 "value 'gorp' to type 'bool', using default value: False"});

    // A word that is one converts, and onChanged hears every update.
    int changes = 0;
    // Added after binding, so the first value isn't counted and one update gives exactly 1.
    toggle.onChanged().Add({[&] { ++changes; }});
    state.SetData("NAME", std::string("True"));
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Tavik::testing
