/*
 * Checks when VibrationPlayUI vibrates and what cancels it. The fixture connects a recording
 * function as the vibrator, which notes the time and the pattern of each pulse in two lists that
 * grow together. A test makes a component, calls its handler or switches it off, and lets Eighths
 * move the clock. The lists are not cleared within a test, so later counts include the earlier
 * pulses.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/Time.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/audio/Haptics.h"
#include "ui/audio/VibrationPlayUI.h"

namespace {

using Tavik::HapticPattern;
using Tavik::VibrationPlayUI;
using Trigger = VibrationPlayUI::Trigger;

class VibrationPlayUITest : public EngineTest {
protected:
    VibrationPlayUITest() {
        // Captures this, so the pulses land in the lists of the test that is running.
        Tavik::Haptics::SetVibrator([this](HapticPattern pattern) {
            felt.push_back(engine::Time::time());
            patterns.push_back(pattern);
        });
    }
    VibrationPlayUI& Make(Trigger trigger, const std::function<void(VibrationPlayUI&)>& init = {}) {
        engine::Object& o = scene().CreateObject("Widget");
        return o.AddComponent<VibrationPlayUI>([&](VibrationPlayUI& v) {
            v.trigger = trigger;
            v.target = HapticPattern::HEAVY;
            // Runs last, so a test can override the defaults above. The check is needed because
            // calling an empty std::function throws.
            if (init)
                init(v);
        });
    }
    /// Frames of an eighth of a second, which the clocks add up exactly.
    void Eighths(int n) { Frames(n, 0.125); }

    std::vector<double> felt;
    std::vector<HapticPattern> patterns;
};

TEST_F(VibrationPlayUITest, ARepeatOfThreeVibratesAtOnceThenEveryInterval) {
    auto& v = Make(Trigger::OnClick, [](VibrationPlayUI& v) {
        v.repeat = true;
        v.repeatAmount = 3;
        v.repeatDuration = 0.25f;
    });
    Eighths(1);
    v.OnClick();
    // The pulses come 0, 0.25 and 0.5 s after the click. Ten eighths are 1.25 s, long enough for a
    // fourth to show up if the amount were ignored.
    Eighths(10);
    ASSERT_EQ(felt.size(), 3u);
    EXPECT_EQ(felt[1] - felt[0], 0.25);
    EXPECT_EQ(felt[2] - felt[1], 0.25);
    EXPECT_EQ(patterns[0], HapticPattern::HEAVY);

    auto& once = Make(Trigger::OnClick, [](VibrationPlayUI& v) {
        v.repeat = true;
        // A negative amount gives a single pulse even with repeat on: 3 + 1 = 4 in all.
        v.repeatAmount = -1;
    });
    once.OnClick();
    Eighths(10);
    EXPECT_EQ(felt.size(), 4u);
}

TEST_F(VibrationPlayUITest, ASecondEventWithinTheDelayReplacesTheFirst) {
    auto& v = Make(Trigger::OnClick, [](VibrationPlayUI& v) { v.eventDelay = 0.375f; });
    Eighths(1);
    v.OnClick();
    Eighths(1);
    v.OnClick();
    const double second = engine::Time::time();
    Eighths(10);
    ASSERT_EQ(felt.size(), 1u);
    // The first click would have been felt an eighth earlier, 0.25 s after the second; the delay
    // is counted anew from the later click.
    EXPECT_EQ(felt[0] - second, 0.375);
}

TEST_F(VibrationPlayUITest, DisablingCancelsWhatIsPending) {
    auto& delayed = Make(Trigger::OnDeactivate, [](VibrationPlayUI& v) { v.eventDelay = 0.25f; });
    // Disabling both fires the trigger and cancels what is pending, so a delayed pulse is dropped
    // in the same step that asked for it.
    delayed.setEnabled(false);
    Eighths(5);
    EXPECT_TRUE(felt.empty());

    auto& repeated = Make(Trigger::OnDeactivate, [](VibrationPlayUI& v) {
        v.repeat = true;
        v.repeatAmount = 0;
        v.repeatDuration = 0.125f;
    });
    repeated.setEnabled(false);
    Eighths(5);
    EXPECT_EQ(felt.size(), 1u) << "the first comes at once, the repeat is cut";

    auto& endless = Make(Trigger::OnClick, [](VibrationPlayUI& v) {
        v.repeat = true;
        v.repeatDuration = 0.125f;
    });
    endless.OnClick();
    Eighths(4);
    engine::DestroyImmediate(endless.object());
    Eighths(5);
    // One pulse from the part above, then one at the click and one in each of four frames. The
    // five frames after the destruction add none.
    EXPECT_EQ(felt.size(), 1u + 5u);
}

TEST_F(VibrationPlayUITest, ATweenEndTriggerNeedsATween) {
    auto& none = Make(Trigger::OnUITweenEnd);
    EXPECT_FALSE(none.canPlay());
    // Stays silent without a tween; the count of 1 at the end would show a pulse from here.
    none.OnTweenFinished();

    engine::Object& holder = scene().CreateObject("Holder");
    engine::Object& child = scene().CreateObject("Child", &holder);
    child.AddComponent<engine::widgets::Widget>();
    auto& tween = child.AddComponent<engine::widgets::AlphaTween>([](engine::widgets::AlphaTween& t) {
        t.duration = 0.25f;
        t.from = 0;
    });
    // The tween sits on the child, so the component has to look below its own object.
    holder.AddComponent<VibrationPlayUI>([](VibrationPlayUI& v) { v.trigger = Trigger::OnUITweenEnd; });
    Eighths(1);  // hooked up at the end of the first frame
    EXPECT_TRUE(felt.empty());
    // Starts the tween over, so that its end falls after the hook-up. Five eighths, 0.625 s, cover
    // its 0.25 s.
    tween.ResetToBeginning();
    tween.PlayForward();
    Eighths(5);
    EXPECT_EQ(felt.size(), 1u);
}

TEST_F(VibrationPlayUITest, UnconnectedNothingIsFeltButTheTimingRuns) {
    // Replaces the fixture's recorder with an empty function, so the pulse that falls due after
    // one eighth has nothing to call.
    Tavik::Haptics::SetVibrator({});
    auto& v = Make(Trigger::OnClick, [](VibrationPlayUI& v) { v.eventDelay = 0.125f; });
    v.OnClick();
    Eighths(3);
    EXPECT_TRUE(felt.empty());
}

}  // namespace
