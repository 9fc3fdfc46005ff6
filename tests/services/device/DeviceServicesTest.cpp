/*
 * Drives the vibration, shake, local notification and rating controls with device back ends whose
 * readings can be set and whose output can be read back. Those back ends are installed
 * process-wide, so the code that installs one also puts null back when it is done. Time moves
 * through the fixture's Run and Frames, which is why delays and stored times can be compared with
 * exact numbers.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "platform/device/Accelerometer.h"
#include "platform/device/Haptics.h"
#include "platform/device/Notifications.h"
#include "services/ServicesFixture.h"
#include "services/device/LocalNotificationControl.h"
#include "services/device/RateControl.h"
#include "services/device/ShakeDetector.h"
#include "services/device/VibrationControl.h"
#include "storage/prefs/EncryptedPrefStore.h"

using namespace Tavik;

TEST(VibrationControlTest, EachStylePlaysItsPatternAndNoneWhileSwitchedOff) {
    auto haptics = std::make_shared<platform::DeviceHaptics>();
    platform::Haptics::Install(haptics);
    // The loop index is cast straight to the enum, so a position in the played list is the style
    // number: 5 gives "selection", and 9 plays "default" just as 0 does.
    for (int style = 0; style <= 9; ++style)
        VibrationControl::Vibrate(static_cast<VibrationStyle>(style));
    EXPECT_EQ(haptics->played(), (std::vector<std::string>{"default", "vibrate", "impact light", "impact medium",
                                                           "impact heavy", "selection", "feedback success",
                                                           "feedback warning", "feedback failure", "default"}));
    VibrationControl::enabled = false;
    VibrationControl::Vibrate();
    VibrationControl::Vibrate(VibrationStyle::HEAVY);
    // Still the ten patterns from the loop: neither the call without a style nor the HEAVY one got
    // through the switch.
    EXPECT_EQ(haptics->played().size(), 10u);
    platform::Haptics::Install(nullptr);
}

namespace {

class DeviceTest : public ServicesTest {
protected:
    // Default member initialisers run before the constructor body, so the accelerometer already
    // exists here although it is declared further down.
    DeviceTest() { platform::Accelerometer::Install(accelerometer); }
    ~DeviceTest() override { platform::Accelerometer::Install(nullptr); }
    std::shared_ptr<platform::SetAccelerometer> accelerometer = std::make_shared<platform::SetAccelerometer>();
};

}  // namespace

TEST_F(DeviceTest, AJoltShakesOnceAndNotAgainWithinTheRepeatDelay) {
    int shakes = 0;
    ShakeDetector& detector = ShakeDetector::instance();
    EXPECT_EQ(detector.object().name(), "_ShakeDetector");
    ShakeDetector::AddShakeListener(engine::Callback<>([&] { ++shakes; }));
    Run(2.0);
    EXPECT_EQ(shakes, 0) << "held still";

    accelerometer->value = {2.5f, 0, -1};
    Frames(1);
    EXPECT_EQ(shakes, 1);
    accelerometer->value = {-2.5f, 0, -1};
    Run(1.3);
    EXPECT_EQ(shakes, 1) << "within the repeat delay";
    // By the end of this run about 1.6 seconds have passed since the counted jolt, enough for a
    // new one to count. The reading jumps again because one held at -2.5 would give no fresh jolt.
    accelerometer->value = {3.5f, 0, -1};
    Run(0.3);
    EXPECT_EQ(shakes, 2);
    // Finding the text at position 0 makes this a starts-with test, so the filter's numbers are
    // left out of the comparison.
    EXPECT_EQ(detector.ToString().rfind("[ShakeDetector]\n  lowPassValue=(", 0), 0u);

    // From here on `detector` refers to a destroyed component and must not be used.
    engine::DestroyImmediate(detector.object());
    accelerometer->value = {-3.5f, 0, -1};
    // Brings a detector back to read the new jolt. Without it the unchanged count would show
    // merely that nobody was watching the accelerometer.
    ShakeDetector::instance();
    Run(0.2);
    EXPECT_EQ(shakes, 2) << "destroying the detector dropped the subscribers";
}

TEST_F(DeviceTest, PausingSchedulesOnlyTheNotificationsStillToCome) {
    auto plugin = std::make_shared<platform::LoggedNotifications>();
    platform::NotificationPlugin::Install(plugin);
    auto& control = LocalNotificationControl::instance();
    control.Init();
    ASSERT_TRUE(control.isInited());

    // A millisecond is 10,000 ticks, and the offset moves the engine clock's zero to that of
    // DateTime. The clock is read once, so the three times share one "now"; the exact 600,000 ms
    // delay below needs it to stand still until the pause.
    const std::int64_t now = 621'355'968'000'000'000 + engine::Time::UtcNowMilliseconds() * 10'000;
    auto at = [now](int seconds) { return DateTime{now + std::int64_t{seconds} * DateTime::TicksPerSecond}; };
    control.AddNotificationData({"Later", "Come back", "icon_small", at(7200)});
    control.AddNotificationData({"Past", "Too late", "icon_small", at(-60)});
    control.AddNotificationData({"Soon", "Chest ready", "icon_small", at(600)});
    engine.SetPaused(true);
    ASSERT_EQ(plugin->scheduled().size(), 2u);
    // Ids follow the due time and not the order of adding: Soon, due in 600 s, gets 0 and Later,
    // due in 7200 s, gets 1.
    EXPECT_EQ(plugin->scheduled()[0].id, 0);
    EXPECT_EQ(plugin->scheduled()[0].title, "Soon");
    EXPECT_EQ(plugin->scheduled()[0].delayMilliseconds, 600'000);
    EXPECT_EQ(plugin->scheduled()[0].color, 16729156);
    EXPECT_EQ(plugin->scheduled()[1].id, 1);
    EXPECT_EQ(control.dataList().size(), 2u) << "the past one is gone for good";

    engine.SetPaused(false);
    EXPECT_TRUE(plugin->scheduled().empty()) << "resuming clears and schedules nothing";
    platform::NotificationPlugin::Install(nullptr);
}

TEST_F(DeviceTest, ReviewRecordsStartAfreshWithANewBuild) {
    auto& rate = RateControl::instance();
    rate.Init(7);
    const int first = EncryptedPrefStore::GetInt(RateControl::FIRST_LAUNCH_TIME, 0);
    EXPECT_GT(first, 0);
    EncryptedPrefStore::SetInt(RateControl::ASKED, 1);
    EncryptedPrefStore::SetInt(RateControl::CHECK_COUNT, 5);
    // Moves the clock on, so that a first launch time wrongly written again by the second Init
    // would differ from `first`.
    Run(2.0);
    rate.Init(7);
    EXPECT_TRUE(rate.asked()) << "the same build changes nothing";
    EXPECT_EQ(EncryptedPrefStore::GetInt(RateControl::FIRST_LAUNCH_TIME, 0), first);
    rate.Init(8);
    EXPECT_FALSE(rate.asked());
    // The fallback of 9 tells a stored 0 apart from a missing record, which would read as 9.
    EXPECT_EQ(EncryptedPrefStore::GetInt(RateControl::CHECK_COUNT, 9), 0);
    EXPECT_EQ(EncryptedPrefStore::GetInt(RateControl::LAST_VERSION, 0), 8);
    EXPECT_EQ(EncryptedPrefStore::GetInt(RateControl::FIRST_LAUNCH_TIME, 0), first + 2);
}

TEST_F(DeviceTest, ThePromptRulesCountChecksAndCompareTimes) {
    auto& rate = RateControl::instance();
    rate.Init(1);
    const std::vector<RatePromptRule> third{{RateCondition::Count, 3}};
    std::vector<bool> answers;
    for (int i = 0; i < 4; ++i)
        answers.push_back(rate.ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, third));
    // A Count rule of 3 passes on the third check and fails again on the fourth, so it is no "at
    // least three" test. ShouldPrompt does the counting itself, which makes asking a call with a
    // side effect.
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, false}));

    EXPECT_TRUE(
        rate.ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Once, {{RateCondition::Time, 0}}));
    EXPECT_FALSE(
        rate.ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Once, {{RateCondition::Time, 1}}))
        << "before the first ask the time since it reads 0";
    // LaunchTime is met once the full 3 seconds have gone by, so the limit itself counts as
    // passed.
    Run(3.0);
    EXPECT_TRUE(rate.ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Once,
                                  {{RateCondition::LaunchTime, 3}}));
    EXPECT_FALSE(rate.ShouldPrompt(RatePromptType::None, RatePromptRepeatType::Once, {}));
    EXPECT_TRUE(rate.ShouldPrompt(RatePromptType::Once, RatePromptRepeatType::Once, {}));
    EncryptedPrefStore::SetInt(RateControl::RATED, 1);
    EXPECT_FALSE(rate.ShouldPrompt(RatePromptType::ConditionPassed, RatePromptRepeatType::Rated, {}));
}
