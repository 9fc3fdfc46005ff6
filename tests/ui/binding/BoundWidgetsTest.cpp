// What each bound widget makes of its value.
#include <string>

#include "BindingFixture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Toggle.h"
#include "ui/binding/BindSceneObjectToggle.h"
#include "ui/binding/BindUIButton.h"
#include "ui/binding/BindUILabel.h"
#include "ui/binding/BindUIProgressBar.h"
#include "ui/binding/BindUISpan.h"
#include "ui/binding/BindUISprite.h"
#include "ui/binding/BindUIToggle.h"
#include "ui/tween/TweenLabelCounter.h"
#include "ui/tween/TweenProgressBar.h"
#include "ui/widgets/UISpan.h"
#include "ui/widgets/WidgetSetup.h"

namespace Tavik::testing {
namespace {

using engine::widgets::Label;

TEST_F(BindingTest, ALabelShowsItsValueThroughItsFormatAndAgainAfterALanguageChange) {
    ConnectWidgetToolkit();
    engine::widgets::Localization::LoadTable("KEY,en,ko\n@coins,{0} coins,코인 {0}\n");
    PlayerState& state = PlayerState::instance();
    Label& plain = Make<Label>("plain", nullptr, {0, 0}, {200, 40});
    Label& localized = Make<Label>("localized", nullptr, {0, 50}, {200, 40});
    // Binding alone fills the label: the current value arrives without a SetData.
    Bind<BindUILabel>(plain.object(), "NAME", [&](BindUILabel& b) { b.uiLabel = &plain; });
    Bind<BindUILabel>(localized.object(), "COIN", [&](BindUILabel& b) {
        b.uiLabel = &localized;
        // A key of the table above, not a format itself. Its text in the current language is the
        // format, so "{0} coins" with 500 gives "500 coins".
        b.format = "@coins";
    });
    EXPECT_EQ(plain.text, "gorp");
    EXPECT_EQ(localized.text, "500 coins");

    state.SetData("COIN", 20);
    EXPECT_EQ(localized.text, "20 coins");
    // No value changes here. The label has to format the 20 it already holds anew with the Korean
    // text.
    engine::widgets::Localization::setLanguage("ko");
    EXPECT_EQ(localized.text, "코인 20");
}

TEST_F(BindingTest, ACountingLabelShowsTheFirstValueAtOnceAndCountsToTheNext) {
    struct Case {
        // At 0 the count lasts 1 s whatever the distance; above 0 the duration grows with the
        // distance, up to a limit.
        float amountPerDuration;
        float seconds;
    };
    for (const Case c : {Case{0, 1}, Case{100, 2.1f}}) {
        SCOPED_TRACE(c.amountPerDuration);
        PlayerState& state = PlayerState::instance();
        // The context is shared by both passes, and the first one leaves the coins at 800.
        state.SetData("COIN", 500);
        Label& label = Make<Label>("coins", nullptr, {0, 0}, {200, 40});
        auto& counter = label.object().AddComponent<TweenLabelCounter>([&](TweenLabelCounter& t) {
            t.uiLabel = &label;
            // Kept off so that it does not count by itself; the binding sets it going when a later
            // value arrives.
            t.setEnabled(false);
        });
        auto& bind = Bind<BindUILabel>(label.object(), "COIN", [&](BindUILabel& b) {
            b.uiLabel = &label;
            b.tweenLabel = &counter;
            b.amountPerDuration = c.amountPerDuration;
        });
        EXPECT_EQ(label.text, "500");
        EXPECT_TRUE(bind.isInited());

        state.SetData("COIN", 800);  // 300 to go: 1 s, or 300 / 100 = 3 s held to 2.1 s
        EXPECT_FLOAT_EQ(counter.duration, c.seconds);
        // About half of the duration, so the count must be somewhere between the two values.
        Frames(static_cast<int>(c.seconds * 30));
        EXPECT_GT(counter.currentCount, 500);
        EXPECT_LT(counter.currentCount, 800);
        // The other half. The two extra frames make up for the cast, which drops the fraction:
        // 2.1f * 30 is just below 63 and becomes 62.
        Frames(static_cast<int>(c.seconds * 30) + 2);
        EXPECT_EQ(label.text, "800");
        // Removes the label and its binding at once, so that they do not react to the coins in the
        // next pass.
        engine::DestroyImmediate(label.object());
    }
}

TEST_F(BindingTest, FlagsSwitchObjectsButtonsTogglesAndSpans) {
    PlayerState& state = PlayerState::instance();  // ADS_OFF is true
    engine::Object& shown = Child("shown");
    engine::Object& hidden = Child("hidden");
    // Two setters on one key: the flag is true, so the plain one shows its object and the reversed
    // one hides its own.
    Bind<BindSceneObjectToggle>(Child("a"), "ADS_OFF", [&](auto& b) { b.go = &shown; });
    Bind<BindSceneObjectToggle>(Child("b"), "ADS_OFF", [&](auto& b) {
        b.go = &hidden;
        b.reversed = true;
    });
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());

    auto& button = Make("button", nullptr, {0, 0}, {50, 50}).object().AddComponent<engine::widgets::Button>();
    auto& shownButton =
        Make("shown button", nullptr, {0, 0}, {50, 50}).object().AddComponent<engine::widgets::Button>();
    // With the default control type the flag sets whether the button is enabled; its object stays
    // active.
    Bind<BindUIButton>(Child("c"), "ADS_OFF", [&](auto& b) {
        b.uiButton = &button;
        b.reversed = true;
    });
    Bind<BindUIButton>(Child("d"), "ADS_OFF", [&](auto& b) {
        b.uiButton = &shownButton;
        // Here the whole object is switched on and off instead of the button's enabled state.
        b.controlType = BindUIButton::ControlType::toggleActive;
        b.reversed = true;
    });
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(shownButton.object().activeSelf());

    auto& toggle = Make("toggle", nullptr, {0, 0}, {50, 50}).object().AddComponent<engine::widgets::Toggle>();
    int playerChanges = 0;
    // Counts the toggle's own change callbacks. The binding must set the value without running
    // them, or a data change would look like a tap by the player.
    toggle.onChange.Add({[&] { ++playerChanges; }});
    Bind<BindUIToggle>(Child("e"), "ADS_OFF", [&](auto& b) { b.uiToggle = &toggle; });
    EXPECT_TRUE(toggle.value());

    engine::Object& banner = Child("banner");
    banner.setLocalPosition({0, -400, 0});
    auto& span = banner.AddComponent<UISpan>([](UISpan& s) {
        // A bottom span in the banner's place moves up to make room for it: with a banner y goes
        // from -400 to -256, without one it stays at -400.
        s.type = UISpan::SpanType::bottom;
        s.isBannerLocation = true;
    });
    Bind<BindUISpan>(Child("f"), "ADS_OFF", [&](auto& b) {
        b.uiSpan = &span;
        b.reversed = true;  // ads off: no banner
    });
    EXPECT_EQ(banner.localPosition().y, -400);

    // One change reaches all the setters above before SetData returns, so no frame is run before
    // the checks.
    state.SetData("ADS_OFF", false);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(shownButton.object().activeSelf());
    EXPECT_FALSE(toggle.value());
    EXPECT_EQ(playerChanges, 0);  // set as code sets it
    EXPECT_EQ(banner.localPosition().y, -400 + 144);
}

TEST_F(BindingTest, AProgressBarIsClampedAndMayRunBackward) {
    PlayerState& state = PlayerState::instance();
    // Builds a bar with its own setter on the same object. Both bars listen to "SHARE", so each
    // SetData below moves the two together.
    auto bar = [&](const char* name, bool reversed) -> engine::widgets::ProgressBar& {
        engine::widgets::Widget& fill = Make(name, nullptr, {0, 0}, {100, 10});
        auto& b = fill.object().AddComponent<engine::widgets::ProgressBar>([&](auto& p) { p.foreground = &fill; });
        Bind<BindUIProgressBar>(fill.object(), "SHARE", [&](BindUIProgressBar& s) {
            s.uiProgress = &b;
            s.reversed = reversed;
        });
        return b;
    };
    engine::widgets::ProgressBar& forward = bar("forward", false);
    engine::widgets::ProgressBar& backward = bar("backward", true);
    // Clamped to 1 before it is reversed: the backward bar shows 1 - 1 = 0, not -0.7.
    state.SetData("SHARE", 1.7f);
    EXPECT_EQ(forward.value(), 1);
    EXPECT_EQ(backward.value(), 0);
    state.SetData("SHARE", 0.25f);
    EXPECT_EQ(forward.value(), 0.25f);
    EXPECT_EQ(backward.value(), 0.75f);

    // With a tween the first value shows at once and a later one is moved to.
    state.SetData("SHARE", 0.2f);
    engine::widgets::Widget& fill = Make("tweened", nullptr, {0, 0}, {100, 10});
    auto& tweened = fill.object().AddComponent<engine::widgets::ProgressBar>([&](auto& p) { p.foreground = &fill; });
    // Off at first, like the label counter, so that it does not move the bar before the binding
    // asks for it.
    auto& tween = fill.object().AddComponent<TweenProgressBar>([](TweenProgressBar& t) { t.setEnabled(false); });
    auto& bind = Bind<BindUIProgressBar>(fill.object(), "SHARE", [&](BindUIProgressBar& s) {
        s.uiProgress = &tweened;
        s.tweenProgress = &tween;
    });
    EXPECT_FLOAT_EQ(tweened.value(), 0.2f);
    state.SetData("SHARE", 0.8f);
    // currValue() is the value aimed at and jumps at once, while the bar itself still lags behind.
    EXPECT_FLOAT_EQ(bind.currValue(), 0.8f);
    EXPECT_LT(tweened.value(), 0.8f);
    // Enough frames for the tween to reach its end.
    Frames(70);
    EXPECT_FLOAT_EQ(tweened.value(), 0.8f);
}

TEST_F(BindingTest, ASpriteIsNamedAfterItsValueAndRedrawnOnlyForANewName) {
    PlayerState& state = PlayerState::instance();
    state.SetData("NAME", std::string("knob"));
    auto& sprite = Make<engine::widgets::SpriteWidget>("icon", nullptr, {0, 0}, {10, 10},
                                                       [](auto& s) { s.setSprite("ui/white"); });
    auto& bind = Bind<BindUISprite>(sprite.object(), "NAME", [&](BindUISprite& b) {
        b.uiSprite = &sprite;
        // The value is a text and is used as the sprite name as it stands.
        b.isNumeric = false;
        b.pixelPerfect = true;
    });
    EXPECT_EQ(sprite.spriteName(), "knob");
    // pixelPerfect replaces the 10 x 10 the widget was made with by the sprite's own size.
    EXPECT_EQ(sprite.size, glm::vec2(56, 56));

    // Changed behind the binding's back, so that a redraw would show as a return to "knob".
    sprite.setSpriteName("box");
    bind.setEnabled(false);
    bind.setEnabled(true);  // the same name again: left as it is
    EXPECT_EQ(sprite.spriteName(), "box");
    // An unknown name leaves the picture as it was, yet the binding remembers it: its spriteName()
    // and the widget's differ from here on.
    state.SetData("NAME", std::string("no such sprite"));
    EXPECT_EQ(sprite.spriteName(), "box");
    EXPECT_EQ(bind.spriteName(), "no such sprite");

    EXPECT_EQ(bind.GetSpriteName("7", "icon_{0:00}"), "icon_7");  // a text ignores number formats
    bind.isNumeric = true;
    // As a number the text "7" is padded to the two digits of the format; below, the int 12 is
    // padded to three.
    EXPECT_EQ(bind.GetSpriteName("7", "icon_{0:00}"), "icon_07");
    EXPECT_EQ(bind.GetSpriteName(12, "icon_{0:000}"), "icon_012");
    // An empty format passes the value through unchanged.
    EXPECT_EQ(bind.GetSpriteName("7", ""), "7");
}

}  // namespace
}  // namespace Tavik::testing
