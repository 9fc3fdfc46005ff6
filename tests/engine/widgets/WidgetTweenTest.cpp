// Widget tweens forward and back, their finished list, and their starts.
#include "WidgetFixture.h"
#include "engine/widgets/FrameAnimation.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"

namespace engine::widgets {
namespace {

class WidgetTweenTest : public WidgetTest {
protected:
    Widget& badge = Make("badge", nullptr, {0, 0}, {50, 50});
    int finished = 0;

    AlphaTween& Fade(float duration) {
        AlphaTween& t = badge.object().AddComponent<AlphaTween>([&](AlphaTween& a) {
            a.from = 0;
            a.to = 1;
            a.duration = duration;
            a.setEnabled(false);
        });
        t.onFinished.Add([this] { ++finished; });
        return t;
    }
};

TEST_F(WidgetTweenTest, PlaysForwardToItsEndThenBackAndFinishesEachTime) {
    AlphaTween& t = Fade(0.5f);
    t.PlayForward();
    Frames(15);  // a quarter second
    EXPECT_NEAR(badge.alpha(), 0.5f, 0.02f);
    EXPECT_EQ(finished, 0);
    Frames(20);
    EXPECT_EQ(badge.alpha(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(t.enabled());

    t.PlayReverse();
    Frames(15);
    EXPECT_NEAR(badge.alpha(), 0.5f, 0.02f);
    Frames(20);
    EXPECT_EQ(badge.alpha(), 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(WidgetTweenTest, ATweenReversedAtItsStartStillFinishes) {
    AlphaTween& t = Fade(1);
    t.ResetToBeginning();
    t.PlayReverse();
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(t.factor(), 0);
    EXPECT_EQ(badge.alpha(), 0);

    // So does one played towards the end it already stands at, and its list may play it again.
    t.setFactor(1);
    t.onFinished.Add([&] { t.PlayReverse(); }, true);
    t.PlayForward();
    Frames(1);
    EXPECT_EQ(finished, 2);
    Frames(70);
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(badge.alpha(), 0);
}

TEST_F(WidgetTweenTest, DelayEasesAndStylesShapeTheRun) {
    AlphaTween& t = Fade(1);
    t.delay = 0.5f;
    t.ease = TweenEase::SineIn;
    t.ResetToBeginning();
    t.PlayForward();
    Frames(30);
    EXPECT_EQ(badge.alpha(), 0);  // still waiting
    Frames(30);
    EXPECT_GT(badge.alpha(), 0.2f);
    EXPECT_LT(badge.alpha(), 0.35f);  // eased in: behind the straight half

    t.ease = TweenEase::Linear;
    t.style = TweenStyle::PingPong;
    t.delay = 0;
    t.ResetToBeginning();
    Frames(90);  // up and halfway down again
    EXPECT_NEAR(badge.alpha(), 0.5f, 0.03f);
    EXPECT_EQ(t.direction(), -1);
    EXPECT_TRUE(t.enabled());
    EXPECT_EQ(finished, 0);
}

TEST_F(WidgetTweenTest, BeginStartsFromTheCurrentValueAndForgetsOldCallbacks) {
    badge.object().setLocalPosition({10, 20, 0});
    PositionTween& move = PositionTween::Begin(badge.object(), 1, {110, 20, 0});
    move.onFinished.Add([this] { ++finished; });
    Frames(30);
    EXPECT_NEAR(badge.object().localPosition().x, 60, 1);
    PositionTween& again = PositionTween::Begin(badge.object(), 0, {0, 0, 0});  // at once
    EXPECT_EQ(&again, &move);
    EXPECT_EQ(badge.object().localPosition(), glm::vec3(0, 0, 0));
    Frames(5);
    EXPECT_EQ(finished, 0);

    ScaleTween::Begin(badge.object(), 0.5f, {2, 2, 1});
    ColorTween::Begin(badge.object(), 0.5f, {1, 0, 0, 1});
    Frames(40);
    EXPECT_EQ(badge.object().localScale(), glm::vec3(2, 2, 1));
    EXPECT_EQ(badge.color, (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace engine::widgets

namespace engine::widgets {
namespace {

TEST_F(WidgetTest, AFrameAnimationFlipsThroughTheAtlasByName) {
    SpriteWidget& s =
        Make<SpriteWidget>("flip", nullptr, {0, 0}, {10, 10}, [](SpriteWidget& w) { w.setSprite("ui/white"); });
    FrameAnimation& a = s.object().AddComponent<FrameAnimation>([](FrameAnimation& f) {
        f.prefix = "b";  // bar, box, button
        f.rate = 10;
        f.loop = false;
    });
    ASSERT_EQ(a.frameCount(), 3);
    a.Restart();
    EXPECT_EQ(s.spriteName(), "bar");
    EXPECT_EQ(s.size, glm::vec2(64, 32));  // snapped to the sprite
    Frames(1, 0.15);
    EXPECT_EQ(s.spriteName(), "box");
    Frames(1, 0.1);  // 0.15 s gathered: one more frame, a little left over
    EXPECT_EQ(s.spriteName(), "button");
    EXPECT_TRUE(a.isPlaying());
    Frames(1, 0.1);  // the end: it stops on the last frame
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(s.spriteName(), "button");
}

}  // namespace
}  // namespace engine::widgets
