// The framework's widget tweens: counting, axis moves, bars and chains.
#include <climits>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/tween/TweenLabelCounter.h"
#include "ui/tween/TweenPositionProp.h"
#include "ui/tween/TweenProgressBar.h"
#include "ui/tween/TweenSequence.h"
#include "ui/widgets/WidgetSetup.h"

namespace Tavik {
namespace {

namespace w = engine::widgets;

// Supplies a label with a counter that writes to it, and tallies in `changes` how often the
// counter reports a new number.
class WidgetTweensTest : public w::WidgetTest {
protected:
    TweenLabelCounter& Counter(const char* format = "") {
        w::Label& label = Make<w::Label>("count", nullptr, {0, 0}, {200, 40});
        auto& counter = label.object().AddComponent<TweenLabelCounter>([&](TweenLabelCounter& t) {
            t.uiLabel = &label;
            t.format = format;
            // The counter is built disabled so that it does not count by itself; each test starts
            // it with Begin.
            t.setEnabled(false);
        });
        counter.onChange.Add({[this] { ++changes; }});
        return counter;
    }
    const std::string& Text(const TweenLabelCounter& counter) { return counter.uiLabel->text; }
    int changes = 0;
};

TEST_F(WidgetTweensTest, ACounterOfNoDurationShowsItsEndAtOnce) {
    TweenLabelCounter& counter = Counter();
    // The arguments after the object are duration, start and end. With no duration the text is
    // written and the listener told inside Begin, without a frame, and the counter is disabled
    // again.
    TweenLabelCounter::Begin(counter.object(), 0, 5, 12);
    EXPECT_EQ(Text(counter), "12");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(counter.enabled());
}

TEST_F(WidgetTweensTest, ACounterRoundsUpOnTheWayAndEndsExactlyOnItsTarget) {
    ConnectWidgetToolkit();
    w::Localization::LoadTable("KEY,en\n@gems,{0} gems\n");
    TweenLabelCounter& counter = Counter("@gems");
    TweenLabelCounter::Begin(counter.object(), 1, 0, 10);
    Frames(1);
    EXPECT_EQ(Text(counter), "1 gems");  // a sixtieth of the way rounds up, not down
    Frames(60);
    EXPECT_EQ(Text(counter), "10 gems");
    // Listeners hear of each new number and not of each frame: 61 frames give ten calls, for 1 to
    // 10, and the starting 0 gives none.
    EXPECT_EQ(changes, 10);

    // Numbers too large for a float to hold exactly still end on the target.
    counter.format = "{0:N0}";
    // As a float, INT_MAX becomes 2147483648, which no longer fits an int, so the last step has to
    // take the integer target itself.
    TweenLabelCounter::Begin(counter.object(), 0.5f, INT_MAX - 1000, INT_MAX);
    Frames(40);
    EXPECT_EQ(counter.currentCount, INT_MAX);
    EXPECT_EQ(Text(counter), "2,147,483,647");
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; a count ending on the
    // interpolated value would stop at 16777216.
    TweenLabelCounter::Begin(counter.object(), 0.5f, 16777217);  // from the count shown
    EXPECT_EQ(counter.from, INT_MAX);
    Frames(40);
    EXPECT_EQ(counter.currentCount, 16777217);
}

TEST_F(WidgetTweensTest, ACounterWhoseNumberStandsStillTellsNobody) {
    TweenLabelCounter& counter = Counter();
    TweenLabelCounter::Begin(counter.object(), 1, 0, 2);
    Frames(70);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Text(counter), "2");

    // Stepping it by hand moves the count as time would.
    TweenLabelCounter::Begin(counter.object(), 2, 0, 100);
    counter.setEnabled(false);
    // Half a second of a two-second count moves the tween's value to 0.25, even though the
    // component is disabled.
    counter.IncrCount(0.5f);
    EXPECT_FLOAT_EQ(counter.value(), 0.25f);
}

TEST_F(WidgetTweensTest, AnAxisTweenPlaysForwardAndBackAndLeavesTheOtherAxesAlone) {
    w::Widget& anchored = Make("anchored", nullptr, {-40, 33}, {20, 20});
    anchored.AnchorTo(w::AnchorTarget::Parent, {10, 20, -10, -20});
    anchored.ApplyAnchors(true);
    // The start is read after the anchors have been applied, because they may place the widget
    // elsewhere than it was made. The exact comparisons below also show that staying anchored does
    // not pull it back.
    const glm::vec3 start = anchored.object().localPosition();
    TweenPositionX& x = TweenPositionX::Begin(anchored.object(), 0.5f, start.x + 100);
    Frames(40);
    EXPECT_EQ(anchored.object().localPosition(), start + glm::vec3(100, 0, 0));
    x.PlayReverse();
    Frames(40);
    EXPECT_EQ(anchored.object().localPosition(), start);

    engine::Object& loose = Child("loose");
    loose.setLocalPosition({3, 4, 5});
    TweenPositionY::Begin(loose, 0.5f, 40.5f);
    Frames(15);
    EXPECT_GT(loose.localPosition().y, 4);
    Frames(30);
    EXPECT_EQ(loose.localPosition(), glm::vec3(3, 40.5f, 5));
}

TEST_F(WidgetTweensTest, ABarTweenBegunPartWayRunsTheRestOfItsDuration) {
    w::Widget& fill = Make("fill", nullptr, {0, 0}, {100, 10});
    auto& bar = fill.object().AddComponent<w::ProgressBar>([&](w::ProgressBar& b) { b.foreground = &fill; });
    bar.setValue(0.3f);
    // The bar shows 0.3, but the tween is told to start from 0.4, and that number also becomes its
    // factor. After one frame the value is 0.4 + 0.5 × (0.4 + 1/60), about 0.608. The remaining
    // 0.6 s is 36 frames, so the tween still runs after 34 and has stopped after 37.
    TweenProgressBar& tween = TweenProgressBar::Begin(fill.object(), 1, 0.4f, 0.9f);
    EXPECT_FLOAT_EQ(tween.factor(), 0.4f);
    Frames(1);
    EXPECT_NEAR(bar.value(), 0.6f, 0.01f);
    Frames(33);
    EXPECT_TRUE(tween.enabled());
    Frames(3);  // the remaining 60 % of a second
    EXPECT_FLOAT_EQ(bar.value(), 0.9f);
    EXPECT_FALSE(tween.enabled());

    // From the value shown; a bar made to tween by code does not jump to 0 first.
    w::Widget& other = Make("other", nullptr, {0, 0}, {100, 10});
    auto& second = other.object().AddComponent<w::ProgressBar>([&](w::ProgressBar& b) { b.foreground = &other; });
    second.setValue(0.6f);
    int changes = 0;
    second.onChange.Add({[&] { ++changes; }});
    TweenProgressBar* fresh = TweenProgressBar::Begin(second, 0.5f, 0.1f);
    EXPECT_EQ(changes, 0);
    EXPECT_FLOAT_EQ(fresh->from, 0.6f);
    // Disabling it, however that happens, shows the end.
    fresh->setEnabled(false);
    EXPECT_FLOAT_EQ(second.value(), 0.1f);

    // At a speed: the distance over the speed, held within 0.1 s and the longest duration.
    EXPECT_FLOAT_EQ(TweenProgressBar::Begin(second, 0.9f, 0.5f, 10)->duration, 1.6f);
    // No frame passes between these calls, so the bar still shows 0.1. The distance of 0.8 at
    // speed 0.5 would take 1.6 s and is cut to the limit of 1; the next one, 0.02, would take 0.04
    // s and is raised to 0.1.
    EXPECT_FLOAT_EQ(TweenProgressBar::Begin(second, 0.9f, 0.5f, 1)->duration, 1);
    EXPECT_FLOAT_EQ(TweenProgressBar::Begin(second, 0.12f, 0.5f, 1)->duration, 0.1f);
    // A speed below zero gives no usable duration, so the bar is set to the target at once.
    TweenProgressBar::Begin(second, 0.7f, -1, 1);
    EXPECT_FLOAT_EQ(second.value(), 0.7f);
}

TEST_F(WidgetTweensTest, ASequencePlaysItsChildrenInTurnAndFinishesOncePerRun) {
    engine::Object& holder = Child("chain");
    std::vector<w::AlphaTween*> steps;
    for (int i = 0; i < 3; ++i) {
        w::Widget& widget = Make("step", &holder, {0, 0}, {10, 10});
        widget.setAlpha(0);
        steps.push_back(&widget.object().AddComponent<w::AlphaTween>([](w::AlphaTween& t) {
            t.from = 0;
            t.to = 1;
            t.duration = 0.25f;
        }));
    }
    int finished = 0;
    auto& sequence = holder.AddComponent<TweenSequence>([&](TweenSequence& s) {
        for (auto* step : steps)
            s.tweeners.emplace_back(step);
        // Kept disabled while it is put together, since enabling the sequence is what starts a
        // run.
        s.setEnabled(false);
    });
    sequence.onFinished.Add({[&] { ++finished; }});
    for (int run = 1; run <= 2; ++run) {
        // Each run begins with the children back at 0; otherwise the second pass could find values
        // of 1 left over from the first.
        for (auto* step : steps)
            step->setValue(0);
        sequence.setEnabled(true);
        EXPECT_TRUE(steps[0]->enabled());
        EXPECT_FALSE(steps[1]->enabled());
        // Twenty frames are a third of a second: the first quarter-second step is over and the
        // second is under way. The 60 that follow outlast the remaining steps.
        Frames(20);
        EXPECT_EQ(sequence.currentTweenIndex(), 1);
        EXPECT_EQ(steps[0]->value(), 1);
        EXPECT_LT(steps[1]->value(), 1);
        Frames(40);
        // On the second pass this expects exactly 2, so the run broken off in between must not
        // have been counted.
        EXPECT_EQ(finished, run);
        EXPECT_EQ(steps[2]->value(), 1);
        EXPECT_FALSE(sequence.enabled());
        if (run == 1) {  // stopped half-way through a run, which then does not finish
            sequence.setEnabled(true);
            Frames(5);
            // Five frames in, the first step is still playing. Disabling the sequence has to stop
            // that child too, or it would go on by itself.
            sequence.setEnabled(false);
            EXPECT_FALSE(steps[0]->enabled());
            Frames(60);
            EXPECT_EQ(finished, 1);
        }
    }
}

}  // namespace
}  // namespace Tavik
