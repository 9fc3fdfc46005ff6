// A small screen made the way the game makes its panels: a card with a title, a toggle, a
// slider, a progress bar, a text field and two buttons. Setting GORPY_WIDGET_SCREENSHOT to a
// file name saves what it draws there as a PNG.
#include <cstdlib>

#include "WidgetDrawing.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetFont.h"

namespace engine::widgets {
namespace {

// The tints below serve both as sprite colours and as expected pixels, so changing one keeps the
// two in step. The sky and card colours are written out in Build and again in the test, and must
// be changed in both places.
constexpr Color kInk = gfx::ColorFromBytes(64, 70, 86);
constexpr Color kOrange = gfx::ColorFromBytes(255, 150, 48);
constexpr Color kGreen = gfx::ColorFromBytes(88, 190, 84);
constexpr Color kBlue = gfx::ColorFromBytes(72, 150, 255);
constexpr Color kTrack = gfx::ColorFromBytes(220, 224, 232);

class SettingsScreenTest : public WidgetDrawTest {
protected:
    // Null until Build makes the font, which has to come before the title, the count and the
    // button captions that take it.
    WidgetFont* bold = nullptr;

    // Make leaves raycastTarget alone here, so a sprite that is to take the pointer has it set by
    // its caller.
    SpriteWidget& Sprite(const char* name, Object* parent, glm::vec2 at, glm::vec2 size, const char* sprite,
                         Color color, int depth, SpriteType type = SpriteType::Sliced) {
        return Make<SpriteWidget>(name, parent, at, size, [&](SpriteWidget& s) {
            s.setSprite(sprite);
            s.spriteType = type;
            s.color = color;
            s.setDepth(depth);
        });
    }

    // The position is the centre of the text's box: "Sound" at x = -90 and 200 wide starts at x =
    // -190. With Shrink, fontSize is an upper limit, and longer text is drawn smaller to fit.
    Label& Text(const char* name, Object* parent, glm::vec2 at, glm::vec2 size, const char* text, int fontSize,
                Color color, int depth, gfx::TextAlign align = gfx::TextAlign::Left) {
        return Make<Label>(name, parent, at, size, [&](Label& l) {
            l.text = text;
            l.fontSize = fontSize;
            l.color = color;
            l.alignment = align;
            l.verticalAlignment = gfx::TextVerticalAlign::Middle;
            l.overflow = gfx::TextOverflow::Shrink;
            l.setDepth(depth);
        });
    }

    // The caption is a child of the face, so it moves with it, and its depth of 11 keeps it over
    // the face's 10. The Button sits on the face, which is also the raycast target.
    Button& MakeButton(const char* name, Object* parent, glm::vec2 at, const char* caption, Color color) {
        SpriteWidget& face = Sprite(name, parent, at, {190, 88}, "ui/button", color, 10);
        face.raycastTarget = true;
        Label& l =
            Text("caption", &face.object(), {0, 6}, {160, 60}, caption, 34, Color::White(), 11, gfx::TextAlign::Center);
        l.setFont(bold);
        l.effect = LabelEffect::Shadow;
        l.effectColor = {0, 0, 0, 0.25f};
        l.effectDistance = {0, 3};
        return face.object().AddComponent<Button>([](Button& b) { b.pressScale = 0.95f; });
    }

    // The card's panel stands at the root's centre, so positions given to its direct children are
    // also the points the test samples.
    void Build() {
        Object& fonts = engine->activeScene().CreateObject("fonts");
        bold = &fonts.AddComponent<WidgetFont>([](WidgetFont& f) { f.file = "DejaVuSans-Bold.ttf"; });

        SpriteWidget& sky =
            Sprite("sky", nullptr, {0, 0}, {540, 960}, "ui/white", gfx::ColorFromBytes(38, 48, 84), -10);
        // Zero offsets on all four sides make the sky cover the screen.
        sky.AnchorTo(AnchorTarget::Screen, {0, 0, 0, 0});
        Sprite("glow", nullptr, {0, 40}, {760, 760}, "ui/glow", {0.55f, 0.7f, 1, 0.35f}, -9, SpriteType::Simple);

        // Panel depth is compared before widget depth, so this 10 puts the whole card over the sky
        // and glow on the root's panel of depth 0. Widget depths inside it start again from 0.
        Panel& card = MakePanel("settings", 10);
        Object& c = card.object();
        // The shadow's bottom edge is at -10 - 320 = -330 and the card's at -315, so 15 units show
        // below; its top, at 310, stays hidden.
        Sprite("shadow", &c, {0, -10}, {470, 640}, "ui/panel", {0, 0, 0, 0.3f}, 0);
        Sprite("card", &c, {0, 0}, {460, 630}, "ui/panel", gfx::ColorFromBytes(250, 247, 240), 1);
        // It spans y = 250 to 350 and the card ends at 315, so the top 35 units stand out above
        // the card.
        Sprite("ribbon", &c, {0, 300}, {380, 100}, "ui/button", kOrange, 2);
        Label& title =
            Text("title", &c, {0, 306}, {340, 70}, "SETTINGS", 42, Color::White(), 3, gfx::TextAlign::Center);
        title.setFont(bold);
        title.effect = LabelEffect::Outline;
        title.effectColor = gfx::ColorFromBytes(178, 86, 16);
        title.effectDistance = {2, 2};

        // Sound: a toggle.
        Text("sound", &c, {-90, 190}, {200, 60}, "Sound", 32, kInk, 3);
        SpriteWidget& box = Sprite("box", &c, {150, 190}, {64, 64}, "ui/box", kTrack, 3);
        box.raycastTarget = true;
        SpriteWidget& tick = Sprite("tick", &box.object(), {0, 2}, {48, 48}, "ui/check", kGreen, 4, SpriteType::Simple);
        box.object().AddComponent<Toggle>([&](Toggle& t) {
            t.checkmark = &tick;
            t.startsOn = true;
        });

        // Music: a slider.
        Text("music", &c, {-90, 100}, {200, 60}, "Music", 32, kInk, 3);
        SpriteWidget& track = Sprite("track", &c, {95, 100}, {190, 26}, "ui/bar", kTrack, 3);
        track.raycastTarget = true;
        SpriteWidget& fill = Sprite("fill", &track.object(), {0, 0}, {190, 26}, "ui/bar", kBlue, 4);
        SpriteWidget& knob =
            Sprite("knob", &track.object(), {0, 0}, {48, 48}, "ui/knob", Color::White(), 5, SpriteType::Simple);
        Slider& slider = track.object().AddComponent<Slider>([&](Slider& s) {
            s.foreground = &fill;
            s.thumb = &knob.object();
        });
        // The track runs from x = 0 to 190, so the fill ends near 0.65 * 190 = 123.5. The test
        // relies on this: x = 20 is blue and x = 175 is still track.
        slider.setValue(0.65f);

        // Level: a progress bar with its count over it.
        Text("level", &c, {-90, 10}, {200, 60}, "Level 7", 32, kInk, 3);
        SpriteWidget& bar = Sprite("bar", &c, {95, 10}, {190, 34}, "ui/bar", kTrack, 3);
        SpriteWidget& done = Sprite("done", &bar.object(), {0, 0}, {190, 34}, "ui/bar", kGreen, 4);
        // 0.7 matches the count's "420 / 600", which is fixed text and does not follow the value.
        bar.object().AddComponent<ProgressBar>([&](ProgressBar& p) { p.foreground = &done; }).setValue(0.7f);
        Label& count =
            Text("count", &bar.object(), {0, 1}, {180, 30}, "420 / 600", 20, Color::White(), 6, gfx::TextAlign::Center);
        count.setFont(bold);
        count.effect = LabelEffect::Shadow;
        count.effectColor = {0, 0, 0, 0.3f};

        // A name: a text field with its placeholder.
        SpriteWidget& field = Sprite("field", &c, {0, -90}, {380, 70}, "ui/field", kTrack, 3);
        field.raycastTarget = true;
        Label& typed = Text("typed", &field.object(), {0, 0}, {340, 50}, "Your name", 28, kInk, 4);
        field.object().AddComponent<TextInput>([&](TextInput& t) {
            t.label = &typed;
            t.placeholderColor = gfx::ColorFromBytes(150, 156, 170);
        });

        // Faces 190 wide at -105 and 105 leave a gap of 20 between them and 30 to the card's
        // sides.
        MakeButton("cancel", &c, {-105, -220}, "Cancel", gfx::ColorFromBytes(150, 160, 178));
        MakeButton("ok", &c, {105, -220}, "OK", kGreen);
    }
};

TEST_F(SettingsScreenTest, LooksLikeAFinishedScreen) {
    Build();
    // This picture is dropped; the checks look at the second frame.
    Frame();
    gfx::Image image = Frame();
    if (const char* file = std::getenv("GORPY_WIDGET_SCREENSHOT"))
        image.SavePng(file);

    // This point is below the glow, whose lower edge is at 40 - 380 = -340 and which would tint
    // the sky.
    EXPECT_PIXEL(image, glm::vec2(-200, -400), gfx::ColorFromBytes(38, 48, 84));  // the sky
    EXPECT_PIXEL(image, glm::vec2(0, 220), gfx::ColorFromBytes(250, 247, 240));   // the card
    // Inside the OK face but left of its short centred caption, so no glyph covers it.
    EXPECT_PIXEL(image, glm::vec2(40, -195), kGreen);                             // the OK button's face
    EXPECT_PIXEL(image, glm::vec2(20, 100), kBlue);                               // the music fill
    EXPECT_PIXEL(image, glm::vec2(175, 100), kTrack);                             // beyond it, the track
    EXPECT_PIXEL(image, glm::vec2(-150, 335), kOrange);                           // the top of the ribbon
    // The screen has 23 sprites and labels, so the limit holds only while neighbours share draw
    // calls. Glyphs and sprites come from different textures, so depths that alternate between
    // them add calls.
    EXPECT_LE(graphics->stats().drawCalls, 12);
}

}  // namespace
}  // namespace engine::widgets
