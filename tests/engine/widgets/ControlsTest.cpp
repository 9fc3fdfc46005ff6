// Buttons, toggles, bars and sliders as the player works them.
#include "WidgetFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Toggle.h"

namespace engine::widgets {
namespace {

using Phase = PointerEvent::Phase;

TEST_F(WidgetTest, AButtonRunsItsClickListInOrderOnlyForAClickOnIt) {
    Widget& face = Make("ok", nullptr, {0, 0}, {200, 80});
    Button& button = face.object().AddComponent<Button>();
    std::vector<std::string> calls;
    // Button::current() names the button whose list is running, so a handler can tell who called
    // it.
    button.onClick.Add([&] { calls.push_back(Button::current() == &button ? "first" : "?"); });
    // The true makes this entry one-shot: it is removed after its first run. The second tap
    // therefore adds only "first", which brings the count to 3.
    button.onClick.Add([&] { calls.push_back("second"); }, true);

    Tap({0, 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    Tap({90, 30});  // inside, near the corner; the one-shot entry is gone
    EXPECT_EQ(calls.size(), 3u);

    // Pressed, then released off the button: no click.
    Pointer(Phase::Down, {0, 0});
    Frames(1);
    Pointer(Phase::Up, {0, 200});
    Frames(1);
    EXPECT_EQ(calls.size(), 3u);

    button.setIsEnabled(false);
    Tap({0, 0});
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(button.state(), Button::State::Disabled);
    button.setIsEnabled(true);
    Tap({0, 0});
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(WidgetTest, AButtonShowsItsStateOnItsTarget) {
    SpriteWidget& face =
        Make<SpriteWidget>("play", nullptr, {0, 0}, {200, 80}, [](SpriteWidget& s) { s.setSprite("ui/button"); });
    // The colour at rest, which the button has to bring back once the pointer has left.
    face.color = {1, 0.5f, 0, 1};
    Button& button = face.object().AddComponent<Button>([](Button& b) {
        b.pressedSprite = "panel";
        b.pressScale = 0.9f;
        b.fadeDuration = 0.1f;
    });
    Frames(1);
    Pointer(Phase::Down, {0, 0});
    // Enough frames to outlast the fade of 0.1, so the checks see final values and not a mixture.
    Frames(20);
    EXPECT_EQ(button.state(), Button::State::Pressed);
    EXPECT_EQ(face.color, button.pressedColor);
    EXPECT_EQ(face.spriteName(), "panel");
    EXPECT_NEAR(face.object().localScale().x, 0.9f, 1e-4f);

    Pointer(Phase::Up, {0, 0});
    Frames(20);
    // The mouse is still over it: hover, then back to the colour it had at rest once it leaves.
    EXPECT_EQ(button.state(), Button::State::Hover);
    Pointer(Phase::Move, {0, 300});
    Frames(20);
    EXPECT_EQ(button.state(), Button::State::Normal);
    EXPECT_EQ(face.color, (Color{1, 0.5f, 0, 1}));
    // The sprite was set as "ui/button", but its name is given without the folder.
    EXPECT_EQ(face.spriteName(), "button");
    EXPECT_NEAR(face.object().localScale().x, 1.0f, 1e-4f);
}

TEST_F(WidgetTest, ATogglesChangeListHearsThePlayerButNotTheCode) {
    // Builds a box with a checkmark on top. The mark is no raycast target, so a tap in the middle
    // reaches the toggle's box. The fade lasts 0 so that alpha can be checked right after a
    // change, with no frames between.
    auto make = [&](const char* name, float x, int group) -> Toggle& {
        Widget& box = Make(name, nullptr, {x, 0}, {60, 60});
        Widget& mark = Make(("mark " + std::string(name)).c_str(), &box.object(), {0, 0}, {40, 40},
                            [](Widget& w) { w.raycastTarget = false; });
        return box.object().AddComponent<Toggle>([&](Toggle& t) {
            t.group = group;
            t.checkmark = &mark;
            t.fadeDuration = 0;
        });
    };
    // Group 0 means no group, so this toggle can be switched off by a tap. The two in group 1
    // exclude each other, and one of them stays on.
    Toggle& sound = make("sound", -200, 0);
    Toggle& easy = make("easy", 0, 1);
    Toggle& hard = make("hard", 100, 1);
    std::vector<std::string> changes;
    // All three share the same handler, which finds its toggle through Toggle::current() and
    // writes "+" for on and "-" for off.
    for (Toggle* t : {&sound, &easy, &hard})
        t->onChange.Add([&changes] {
            Toggle* c = Toggle::current();
            changes.push_back(c->object().name() + (c->value() ? "+" : "-"));
        });

    // Values set from code update the toggle and its checkmark but skip the change list.
    sound.setValue(true);
    easy.setValue(true);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(sound.value());
    EXPECT_EQ(sound.checkmark->alpha(), 1.0f);

    Tap({-200, 0});  // the player turns the sound off
    EXPECT_EQ(changes, (std::vector<std::string>{"sound-"}));
    EXPECT_EQ(sound.checkmark->alpha(), 0.0f);

    changes.clear();
    Tap({100, 0});  // hard on turns easy off; both are the player's doing
    EXPECT_EQ(changes, (std::vector<std::string>{"easy-", "hard+"}));
    Tap({100, 0});  // the last one on in its group stays on
    EXPECT_TRUE(hard.value());
    EXPECT_EQ(changes.size(), 2u);

    changes.clear();
    easy.setValue(true);  // code switches the group: no callbacks anywhere
    EXPECT_FALSE(hard.value());
    EXPECT_TRUE(changes.empty());
}

TEST_F(WidgetTest, AProgressBarClampsSnapsAndShowsItsValue) {
    // A Filled sprite shows the value through fillAmount and keeps its width of 200. The thumb
    // therefore travels from -100 to 100; at 0.25 it stands at -50.
    SpriteWidget& fill = Make<SpriteWidget>("fill", nullptr, {0, 0}, {200, 20}, [](SpriteWidget& s) {
        s.setSprite("ui/white");
        s.spriteType = SpriteType::Filled;
    });
    Widget& thumb = Make("thumb", nullptr, {0, 0}, {10, 10});
    ProgressBar& bar = fill.object().AddComponent<ProgressBar>([&](ProgressBar& b) {
        b.foreground = &fill;
        b.thumb = &thumb.object();
    });
    int changes = 0;
    bar.onChange.Add([&] { ++changes; });

    struct Case {
        float set, expected;
        int steps;
    };
    // With steps of 0 the value is only clamped to 0..1. With n steps it snaps to the nearest of n
    // evenly spaced values, both ends included: 3 steps allow 0, 0.5 and 1, so 0.4 becomes 0.5 and
    // 0.8 becomes 1; 5 steps are 0.25 apart, so 0.1 becomes 0.
    const Case cases[] = {{0.25f, 0.25f, 0}, {1.7f, 1, 0}, {-3, 0, 0}, {0.4f, 0.5f, 3}, {0.8f, 1, 3}, {0.1f, 0, 5}};
    for (const Case& c : cases) {
        bar.steps = c.steps;
        bar.setValue(c.set);
        EXPECT_FLOAT_EQ(bar.value(), c.expected) << c.set;
        EXPECT_FLOAT_EQ(fill.fillAmount, c.expected);
        EXPECT_FLOAT_EQ(thumb.object().localPosition().x, -100 + 200 * c.expected);
    }
    // Each case ends on a value different from the one before it, so each makes one call. Unlike a
    // toggle, the bar does report changes made by code.
    EXPECT_EQ(changes, 6);
    bar.setValue(0);  // no change, no call
    EXPECT_EQ(changes, 6);

    bar.fillDirection = BarDirection::TopToBottom;
    // The bar still has 5 steps from the last case; 0.5 is one of them and passes unchanged.
    bar.setValue(0.5f);
    EXPECT_EQ(fill.fillDirection, FillDirection::Vertical);
    EXPECT_TRUE(fill.invert);
}

TEST_F(WidgetTest, ABarWhoseForegroundIsNotFilledShortensItFromTheFarEnd) {
    // Centred at 50 and 300 wide, the bar spans -100 to 200. With the pivot in the middle, a
    // change of width has to move the position as well to hold one edge still.
    SpriteWidget& fill = Make<SpriteWidget>("fill", nullptr, {50, 0}, {300, 30}, [](SpriteWidget& s) {
        s.setSprite("ui/button");
        s.spriteType = SpriteType::Sliced;
        s.pivot = {0.5f, 0.5f};
    });
    ProgressBar& bar = fill.object().AddComponent<ProgressBar>([&](ProgressBar& b) { b.foreground = &fill; });
    bar.setValue(0.5f);
    // The left edge stays at -100; the width halves.
    EXPECT_FLOAT_EQ(fill.width(), 150);
    EXPECT_FLOAT_EQ(fill.object().localPosition().x, -100 + 75);
    bar.fillDirection = BarDirection::RightToLeft;
    bar.setValue(0.25f);
    // A quarter of the full 300, not of the current 150, so the bar has to remember its full
    // width. The right edge is now the fixed one, at 200.
    EXPECT_FLOAT_EQ(fill.width(), 75);
    EXPECT_FLOAT_EQ(fill.object().localPosition().x, 200 - 37.5f);
}

TEST_F(WidgetTest, ASliderFollowsTheTouchAlongItself) {
    Widget& track = Make("track", nullptr, {0, 0}, {400, 40});
    // The fill covers the track, so it must let touches through to the slider beneath.
    Widget& fill = Make("fill", &track.object(), {0, 0}, {400, 40}, [](Widget& w) { w.raycastTarget = false; });
    Slider& slider = track.object().AddComponent<Slider>([&](Slider& s) {
        s.foreground = &fill;
        s.steps = 5;
    });
    // Set before the handler is added, so that seen records only what the touch does.
    slider.setValue(0);
    std::vector<float> seen;
    slider.onChange.Add([&] { seen.push_back(slider.value()); });
    Pointer(Phase::Down, {-100, 0});  // a quarter of the way
    Frames(1);
    // The track runs from -200 to 200, so 190 is 0.975 of the way and snaps to 1. The later move
    // to 500 is clamped to 1 as well; nothing changes, so there is no third entry.
    Pointer(Phase::Move, {190, 5});
    Frames(1);
    Pointer(Phase::Move, {500, 5});  // beyond the end
    Frames(1);
    Pointer(Phase::Up, {500, 5});
    Frames(1);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(fill.width(), 400);
}

}  // namespace
}  // namespace engine::widgets
