// Library tweens on widgets and on the time scale, and the ease codes.
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/tween/MotionTweenExtension.h"
#include "ui/tween/MotionTweenUtil.h"
#include "ui/tween/TweenVar.h"

namespace Tavik {
namespace {

namespace w = engine::widgets;
using engine::Ease;

TEST(EaseCodes, MapOneBelowTheLibrarysNumbers) {
    struct Case {
        Ease ease;
        int code;
    };
    for (const Case c :
         {Case{Ease::Linear, 0}, Case{Ease::InSine, 1}, Case{Ease::OutQuad, 5}, Case{Ease::InOutBounce, 30}}) {
        EXPECT_EQ(MotionTweenUtil::ConvertEaseType(c.ease), c.code);
        EXPECT_EQ(MotionTweenUtil::ConvertEaseType(c.code), c.ease == Ease::Linear ? Ease::Linear : c.ease);
    }
    // Eases without a code fall back to 0, the code of Linear, so converting them there and back
    // does not return the original ease.
    for (Ease other : {Ease::Unset, Ease::Flash, Ease::Custom})
        EXPECT_EQ(MotionTweenUtil::ConvertEaseType(other), 0);
    for (int code : {31, -1, 99})
        EXPECT_EQ(MotionTweenUtil::ConvertEaseType(code), Ease::Linear);
}

TEST(TweenVarTest, EasesBetweenItsEndsWithoutClamping) {
    const TweenVar linear(10, 20, 2, Ease::Linear);
    EXPECT_FLOAT_EQ(linear.Update(1), 15);
    // Time 3 of a duration of 2 carries on along the line: 10 + 10 × 1.5 = 25. A duration of 0
    // gives the end value straight away.
    EXPECT_FLOAT_EQ(linear.Update(3), 25);
    EXPECT_FLOAT_EQ(TweenVar(0, 1, 1, Ease::InQuad).Update(0.5f), 0.25f);
    EXPECT_EQ(TweenVar(0, 1, 0, Ease::Linear).Update(0), 1);
}

class MotionTweenTest : public w::WidgetTest {};

TEST_F(MotionTweenTest, WidgetTweensRunFromTheValueNowAndDieWithTheWidget) {
    w::Widget& badge = Make("badge", nullptr, {0, 0}, {10, 10});
    badge.color = {1, 0, 0, 1};
    MotionTweenExtension::AnimateColor(badge, {0, 0, 1, 1}, 0.5f).SetEase(Ease::Linear);
    MotionTweenExtension::AnimateAlpha(*panel, 0.5f, 1).SetEase(Ease::Linear);
    auto& bar = badge.object().AddComponent<w::ProgressBar>([&](w::ProgressBar& b) { b.foreground = &badge; });
    bar.setValue(0);
    MotionTweenExtension::AnimateProgress(bar, 1, 0.5f).SetEase(Ease::Linear);
    // Fifteen frames are a quarter of a second: half of the two half-second tweens, but only a
    // quarter of the panel's, which is then at 1 - 0.5 × 0.25 = 0.875.
    Frames(15);
    EXPECT_NEAR(badge.color.b, 0.5f, 0.05f);
    EXPECT_NEAR(panel->alpha(), 0.875f, 0.05f);
    EXPECT_NEAR(bar.value(), 0.5f, 0.05f);
    // The colour and progress tweens both act on components of this one object, so destroying it
    // must end both.
    engine::DestroyImmediate(badge.object());
    Frames(1);
    EXPECT_EQ(engine::Tweens::Count(), 1u);  // the panel's
    Frames(60);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.5f);
}

TEST_F(MotionTweenTest, TimeScaleTweensAndDelayedCallsRunOnRealTime) {
    MotionTweenUtil::AnimateTimeScale(0, 0.5f).SetEase(Ease::Linear);
    bool called = false;
    MotionTweenUtil::DelayCall(0.75f, {[&] { called = true; }});
    Frames(15);
    EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.05f);
    // After 35 frames, about 0.58 s, the scale's half second is over but the call's 0.75 s is not;
    // 50 frames pass it. Measured in game time the call would never come, as the clock stands
    // still once the scale is 0.
    Frames(20);
    EXPECT_EQ(engine::Time::timeScale(), 0);  // reached, though the game has stopped
    EXPECT_FALSE(called);
    Frames(15);
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace Tavik
