// The small widgets: the rounded sprite's geometry, the state buttons, the toggle followers, the
// random tween replay and the grid's second layout.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetFixture.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/math/MathUtil.h"
#include "ui/widgets/UIButton2.h"
#include "ui/widgets/UIButtonToggleTarget.h"
#include "ui/widgets/UIButtonWidget.h"
#include "ui/widgets/UIGridReposition.h"
#include "ui/widgets/UIRoundSprite.h"
#include "ui/widgets/UIToggledComponents2.h"
#include "ui/widgets/UITweenRandomPlay.h"

namespace Tavik {
namespace {

namespace w = engine::widgets;
using State = w::Button::State;

// Shared setup for these tests. Both helpers build on the widget fixture's own factories, so the
// sprites and flags they make belong to the scene of the running test.
class SmallWidgetsTest : public w::WidgetTest {
protected:
    // Sprite, type and radius are all set in the setup callback. The widget is 200 by 60 around
    // the origin, so its drawing rect is -100, -30, 100, 30, the numbers the outline test counts
    // from.
    UIRoundSprite& Round(float radius, w::SpriteType type = w::SpriteType::Simple) {
        return Make<UIRoundSprite>("round", nullptr, {0, 0}, {200, 60}, [&](UIRoundSprite& s) {
            s.setSprite("ui/white");
            s.spriteType = type;
            s.setRound(radius);
        });
    }
    // Makes a bare object whose own active flag is the thing under test. The starting state
    // matters: a button or toggle that does nothing must leave the flag visibly different from
    // what a test expects.
    engine::Object& Flag(const char* name, bool active = true) {
        engine::Object& o = Child(name);
        o.setActive(active);
        return o;
    }
};

// The count follows from the shape: each end is built from as many slivers as a corner has
// segments, and one quad fills the flat middle. That gives 2 * segments + 1, so 5 segments make 11
// quads and the cap of 20 makes 41.
TEST_F(SmallWidgetsTest, ARoundSpriteCutsItsEndsIntoQuarterCircles) {
    struct Case {
        float round;
        w::SpriteType type;
        int quads;
    };
    // The two counts for the toolkit's own drawing are measured on ordinary sprites of the same
    // size and image. The first two cases then compare against the toolkit itself and keep holding
    // if it changes how it fills.
    const int plain =
        Make<w::SpriteWidget>("plain", nullptr, {0, 0}, {200, 60}, [](w::SpriteWidget& s) { s.setSprite("ui/white"); })
            .geometry()
            .quadCount();
    const int sliced = Make<w::SpriteWidget>("sliced", nullptr, {0, 0}, {200, 60},
                                             [](w::SpriteWidget& s) {
                                                 s.setSprite("ui/white");
                                                 s.spriteType = w::SpriteType::Sliced;
                                             })
                           .geometry()
                           .quadCount();
    const Case cases[] = {
        {0, w::SpriteType::Simple, plain},    // no radius: the toolkit's quad
        {10, w::SpriteType::Sliced, sliced},  // not Simple: the toolkit's fill
        {1, w::SpriteType::Simple, 3},        // one straight cut a corner
        {10, w::SpriteType::Simple, 11},      // 5 segments a corner
        {100, w::SpriteType::Simple, 41},     // capped at 20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round " << c.round);
        UIRoundSprite& s = Round(c.round, c.type);
        EXPECT_EQ(s.geometry().quadCount(), c.quads);
        engine::DestroyImmediate(s.object());
    }
}

// Checks vertex positions by index, so it depends on the order in which the quads are written:
// five slivers of the left end (0 to 19), the middle quad (20 to 23), then five slivers of the
// right end (24 to 43).
TEST_F(SmallWidgetsTest, TheRoundedOutlineRunsFromTheEdgeMidpointToTheFlatMiddle) {
    UIRoundSprite& s = Round(10);
    const glm::vec4 rect = s.drawingRect();  // -100, -30, 100, 30
    const glm::vec4 uv = s.drawingUVs();
    // The share of the texture's width that 10 of the 200 units take up. Cutting the corners must
    // not stretch the image, so the flat part has to begin this far in from either side.
    const float q = 10 * (uv.z - uv.x) / 200;
    const auto& v = s.geometry().vertices();
    // 11 quads of 4 vertices. It is an assertion that stops the test, because the lines below
    // index up to v[24] without checking.
    ASSERT_EQ(v.size(), 44u);
    // The first sliver starts on the left edge, at the height of the corner's centre.
    EXPECT_NEAR(v[0].position.x, rect.x, 1e-4);
    // With a radius of 10 the left edge is straight only from y -20 to y 20, and the first
    // sliver's outer side covers exactly that stretch.
    EXPECT_NEAR(v[0].position.y, rect.y + 10, 1e-4);
    EXPECT_NEAR(v[1].position.y, rect.w - 10, 1e-4);
    EXPECT_NEAR(v[0].uv.x, uv.x, 1e-6);
    // Every point of the fan lies on the corner's circle.
    for (int i = 0; i < 20; ++i) {
        glm::vec2 p(v[i].position);
        // A sliver reaches from the lower corner to the upper one, so its points belong to two
        // circles. The sign of y picks the centre: (-90, -20) below the middle and (-90, 20) above
        // it.
        glm::vec2 centre(rect.x + 10, p.y < 0 ? rect.y + 10 : rect.w - 10);
        EXPECT_NEAR(glm::length(p - centre), 10, 1e-3) << i;
    }
    // The middle quad spans the flat part, in place and in texture space.
    const auto* middle = &v[20];
    // The corners of a quad run bottom left, top left, top right, which is why index 1 is checked
    // for the top and index 2 for the right side.
    EXPECT_FLOAT_EQ(middle[0].position.x, rect.x + 10);
    EXPECT_FLOAT_EQ(middle[2].position.x, rect.z - 10);
    EXPECT_FLOAT_EQ(middle[0].position.y, rect.y);
    EXPECT_FLOAT_EQ(middle[1].position.y, rect.w);
    EXPECT_NEAR(middle[0].uv.x, uv.x + q, 1e-6);
    EXPECT_NEAR(middle[2].uv.x, uv.z - q, 1e-6);
    // The right end mirrors the left.
    EXPECT_NEAR(v[24].position.x, rect.z, 1e-4);
    EXPECT_NEAR(v[24].uv.x, uv.z, 1e-6);

    // Setting the radius back to 0 on a live sprite must rebuild the geometry, leaving the one
    // plain quad and none of the slivers.
    s.setRound(0);
    EXPECT_EQ(s.geometry().quadCount(), 1);
}

// The two objects are swapped on a change of state, in both directions. Asking for the current
// state again must not touch them, so code that hid the normal object by hand is not overruled.
TEST_F(SmallWidgetsTest, AButtonShowsItsDisabledObjectOnlyWhenItsStateChanges) {
    engine::Object& normal = Flag("normal");
    engine::Object& disabled = Flag("disabled", false);
    UIButton2& button =
        Make<w::Widget>("button", nullptr, {0, 0}, {50, 50}).object().AddComponent<UIButton2>([&](UIButton2& b) {
            b.normalWidget = &normal;
            b.disabledWidget = &disabled;
        });
    Frames(1);
    button.setIsEnabled(false);
    EXPECT_FALSE(normal.activeSelf());
    EXPECT_TRUE(disabled.activeSelf());
    button.setIsEnabled(true);
    EXPECT_TRUE(normal.activeSelf());
    EXPECT_FALSE(disabled.activeSelf());

    normal.setActive(false);  // the state it already has leaves the objects alone
    button.SetState(State::Normal, true);
    EXPECT_FALSE(normal.activeSelf());
}

// A button can be disabled while its colour is still on the way to the pressed one. It must then
// end on the resting colour at once, since a fade left halfway would keep the widget tinted.
TEST_F(SmallWidgetsTest, AButtonSwitchedOffMidPressComesBackAtRest) {
    w::Widget& face = Make<w::Widget>("button", nullptr, {0, 0}, {50, 50});
    face.color = {0.2f, 0.4f, 0.6f, 1};
    UIButton2& button = face.object().AddComponent<UIButton2>();
    Frames(1);
    button.OnPress(true);
    // Two frames are enough to start the fade but not to finish it, so the colour lies between
    // rest and pressed when the button is switched off.
    Frames(2);  // the fade toward the pressed colour is under way
    // The press has put the tween on the button's own object. The check for null comes first
    // because the tween is dereferenced below.
    auto* fade = face.object().GetComponent<w::ColorTween>();
    ASSERT_NE(fade, nullptr);
    button.setEnabled(false);
    EXPECT_EQ(button.state(), State::Normal);
    // The tween has to stop as well as jump back; if it were still enabled it could carry on
    // toward the pressed colour in the next frame.
    EXPECT_FALSE(fade->enabled());
    EXPECT_EQ(fade->value(), engine::Color(0.2f, 0.4f, 0.6f, 1));
}

// All three objects start active, so the first case already has to hide two of them. After that
// exactly one is shown, and Pressed, which has no object here, falls back to the normal one.
TEST_F(SmallWidgetsTest, AStateButtonShowsTheObjectOfItsStateOrTheNormalOne) {
    engine::Object& normal = Flag("normal");
    engine::Object& hover = Flag("hover");
    engine::Object& disabled = Flag("disabled");
    UIButtonWidget& button = Make<w::Widget>("button", nullptr, {0, 0}, {50, 50})
                                 .object()
                                 .AddComponent<UIButtonWidget>([&](UIButtonWidget& b) {
                                     b.normalWidget = &normal;
                                     b.hoverWidget = &hover;
                                     b.disabledWidget = &disabled;  // no pressed one
                                 });
    struct Case {
        State state;
        bool normal, hover, disabled;
    };
    // Normal comes last so that it is entered as a change from Disabled.
    const Case cases[] = {{State::Hover, false, true, false},
                          {State::Pressed, true, false, false},
                          {State::Disabled, false, false, true},
                          {State::Normal, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        button.SetState(c.state, true);
        EXPECT_EQ(normal.activeSelf(), c.normal);
        EXPECT_EQ(hover.activeSelf(), c.hover);
        EXPECT_EQ(disabled.activeSelf(), c.disabled);
    }
}

// The toggle target listens to the button on its own object, so the button is added first. The
// target starts active: the first tap hides it and the second brings it back.
TEST_F(SmallWidgetsTest, EachClickFlipsTheTarget) {
    engine::Object& target = Flag("target");
    Make<w::Widget>("button", nullptr, {0, 0}, {50, 50})
        .object()
        .AddComponent<w::Button>()
        .object()
        .AddComponent<UIButtonToggleTarget>([&](UIButtonToggleTarget& t) { t.target = &target; });
    Tap({0, 0});
    EXPECT_FALSE(target.activeSelf());
    Tap({0, 0});
    EXPECT_TRUE(target.activeSelf());
}

// Turning the toggle on shows the first list and hides the second; turning it off does the
// reverse. The third tap turns the toggle on again, but with the follower disabled both objects
// keep the state of the second tap.
TEST_F(SmallWidgetsTest, AToggleSwitchesItsListsWhileTheFollowerIsEnabled) {
    engine::Object& on = Flag("on", false);
    engine::Object& off = Flag("off");
    engine::Object& box = Make<w::Widget>("toggle", nullptr, {0, 0}, {50, 50}).object();
    box.AddComponent<w::Toggle>();
    auto& follower = box.AddComponent<UIToggledComponents2>([&](UIToggledComponents2& f) {
        f.activate = {&on};
        f.deactivate = {&off};
    });
    Tap({0, 0});
    EXPECT_TRUE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    Tap({0, 0});
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());

    follower.setEnabled(false);
    Tap({0, 0});
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
}

TEST_F(SmallWidgetsTest, APingPongTweenPlaysForwardBackAndPausesBeforeTheNextPass) {
    // Fixes the random pause, so that its length is the same in each run.
    MathUtil::rnd().Seed(5);
    w::Widget& glow = Make<w::Widget>("glow", nullptr, {0, 0}, {10, 10});
    auto& fade = glow.object().AddComponent<w::AlphaTween>([](w::AlphaTween& t) {
        t.from = 0;
        t.to = 1;
        t.duration = 0.5f;
        t.style = w::TweenStyle::PingPong;
        // The frame counts below assume the tween runs on the scaled game time that the fixture
        // steps.
        t.ignoreTimeScale = false;
    });
    auto& replay = glow.object().AddComponent<UITweenRandomPlay>([&](UITweenRandomPlay& r) { r.tween = &fade; });
    // The replay component remembers the tween's style and sets the tween itself to Once. Each
    // pass then really ends, which gives the component the moment at which to reverse or pause.
    EXPECT_EQ(replay.style(), w::TweenStyle::PingPong);
    EXPECT_EQ(fade.style, w::TweenStyle::Once);

    Frames(33);  // a little over the forward pass: the reverse one follows at once
    EXPECT_EQ(replay.direction(), -1);
    EXPECT_TRUE(fade.enabled());
    EXPECT_EQ(fade.direction(), -1);
    Frames(33);  // the reverse pass is over; a pause of 2 to 5 seconds follows
    EXPECT_EQ(replay.direction(), 1);
    EXPECT_FALSE(fade.enabled());
    // Counts the frames of the pause. At 60 frames a second, 2 to 5 seconds are 120 to 300 frames,
    // and the bounds below allow one frame more on either side.
    int paused = 0;
    // The limit of 400 lies above the longest pause, so a tween that is not started again fails
    // the upper bound instead of hanging the test.
    while (!fade.enabled() && paused < 400) {
        Frames(1);
        ++paused;
    }
    EXPECT_GE(paused, 2 * 60 - 1);
    EXPECT_LE(paused, 5 * 60 + 1);
    EXPECT_EQ(fade.direction(), 1);
}

TEST_F(SmallWidgetsTest, ALoopingTweenIsReplayedFromItsStartAfterAPause) {
    w::Widget& glow = Make<w::Widget>("glow", nullptr, {0, 0}, {10, 10});
    auto& fade = glow.object().AddComponent<w::AlphaTween>([](w::AlphaTween& t) {
        t.from = 0;
        t.to = 1;
        t.duration = 0.5f;
        t.style = w::TweenStyle::Loop;
        t.ignoreTimeScale = false;
    });
    glow.object().AddComponent<UITweenRandomPlay>([&](UITweenRandomPlay& r) {
        r.tween = &fade;
        // Equal ends leave nothing to chance: the pause is exactly one second and no seed is
        // needed.
        r.delayRangeMin = r.delayRangeMax = 1;
    });
    // 33 frames are about 0.55 seconds, just past the pass of 0.5. A tween still looping by itself
    // would be enabled here.
    Frames(33);
    EXPECT_FALSE(fade.enabled());
    Frames(62);  // the pause of one second is over and the pass runs again
    EXPECT_TRUE(fade.enabled());
    // 95 frames in all are about 1.58 seconds, and the second pass began near 1.5. It has
    // therefore covered under a fifth of its way, which shows that it restarted from the
    // beginning.
    EXPECT_LT(fade.factor(), 0.5f);
}

// The extra layout belongs to the component's first frame alone: it switches itself off
// afterwards, and enabling it again does not repeat the work. A direct call to Reposition still
// lays the grid out.
TEST_F(SmallWidgetsTest, AGridIsLaidOutAgainAtTheEndOfItsFirstFrameOnly) {
    engine::Object& grid = Child("grid");
    auto& layout = grid.AddComponent<w::Grid>([](w::Grid& g) {
        g.cellSize = {10, 10};
        g.perLine = 2;
    });
    engine::Object& a = Child("a", &grid);
    engine::Object& b = Child("b", &grid);
    int layouts = 0;
    // The counter is attached before any frame has run, so it also sees the layouts made at the
    // start.
    layout.onReposition.Add([&] { ++layouts; });
    auto& again = grid.AddComponent<UIGridReposition>();
    // The component found the grid on its own object, as nothing assigned it.
    EXPECT_EQ(again.widGrid.TryGet(), &layout);
    Frames(1);
    EXPECT_NE(b.localPosition(), a.localPosition());
    EXPECT_FALSE(again.enabled());
    const int first = layouts;  // the grid's own start lays out as well
    EXPECT_EQ(first, 3);

    // A position that cells of 10 by 10 would not give to the second of two children, so it
    // survives only if no layout runs.
    b.setLocalPosition({99, 99, 0});
    again.setEnabled(true);
    Frames(1);
    EXPECT_EQ(b.localPosition(), glm::vec3(99, 99, 0));
    EXPECT_EQ(layouts, first);
    again.Reposition();
    EXPECT_NE(b.localPosition(), glm::vec3(99, 99, 0));
}

}  // namespace
}  // namespace Tavik
