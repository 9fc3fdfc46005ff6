// Text as pixels: where the ink falls for each alignment, and an outline around it.
#include "Drawing.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Text.h"

namespace drawing {
namespace {

struct Ink {
    // The bounds start inside out, so the first matching pixel sets all four. With no match they
    // stay that way and count is 0; check count before trusting the bounds.
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    int count = 0;
};

Ink FindInk(const Image& image, Color ink) {
    Ink found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Image rows run from the top, while the tests measure y from the bottom, so the row
            // is flipped here.
            Color c = image.Pixel(x, image.height() - 1 - y);
            if (Near(c, ink, 0.1f)) {
                found.left = std::min(found.left, x);
                found.right = std::max(found.right, x);
                found.bottom = std::min(found.bottom, y);
                found.top = std::max(found.top, y);
                ++found.count;
            }
        }
    }
    return found;
}

class TextDrawTest : public DrawingTest {
protected:
    // Lays out and draws white text in a box whose top-left corner is at (5, 150).
    TextLayout Draw(std::string_view text, TextAlign align, TextVerticalAlign vertical = TextVerticalAlign::Top,
                    float outline = 0) {
        TextStyle style;
        style.font = graphics->fonts().Default();
        style.size = 16;
        style.box = {80, 140};
        style.align = align;
        style.verticalAlign = vertical;
        TextLayout layout;
        LayoutText(text, style, graphics->glyphs(), layout);
        glm::mat4 box(1.0f);
        box[3] = glm::vec4(5, 150, 0, 1);
        // The outline is the same layout drawn in red once for each offset. All the copies share
        // one sort key, so the white text has to be added last to lie on top.
        if (outline > 0)
            for (glm::vec2 offset : OutlineOffsets(outline))
                DrawText(graphics->batcher(), {}, {}, layout, box, offset, Color{1, 0, 0, 1});
        DrawText(graphics->batcher(), {}, {}, layout, box, {0, 0}, Color::White());
        View view = PixelView();
        graphics->Render(view);
        return layout;
    }
};

TEST_F(TextDrawTest, AlignmentPlacesTheInkInTheBox) {
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        int left, right, bottom, top;  // where the ink must lie (inclusive bounds)
    };
    // The box spans x 5 to 85 and y 10 to 150. Left and right text must each keep to its own half,
    // split at 45, and centred text must lie around the middle (45, 80).
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, 5, 45, 125, 150},
        {TextAlign::Right, TextVerticalAlign::Top, 45, 85, 125, 150},
        {TextAlign::Center, TextVerticalAlign::Middle, 25, 65, 65, 95},
        {TextAlign::Left, TextVerticalAlign::Bottom, 5, 45, 10, 35},
    };
    for (const Case& c : cases) {
        BeginFrame();
        TextLayout layout = Draw("Ag", c.align, c.vertical);
        Ink ink = FindInk(Capture(), Color::White());
        // Must come before the bounds: with no ink at all, left and bottom are huge and right and
        // top are -1, so all four checks below would pass.
        ASSERT_GT(ink.count, 20);
        EXPECT_GE(ink.left, c.left);
        EXPECT_LE(ink.right, c.right);
        EXPECT_GE(ink.bottom, c.bottom);
        EXPECT_LE(ink.top, c.top);
        EXPECT_EQ(layout.glyphs.size(), 2u);
    }
}

TEST_F(TextDrawTest, WrappedLinesStackDownward) {
    TextLayout layout = Draw("top line and bottom line", TextAlign::Left);
    ASSERT_GE(layout.lines, 2);
    Ink ink = FindInk(Capture(), Color::White());
    // One line of size 16 cannot be 30 pixels high, so the ink itself must cover more than one
    // line.
    EXPECT_GT(ink.top - ink.bottom, 30);
    EXPECT_LE(ink.right, 85);
}

TEST_F(TextDrawTest, AnOutlineSurroundsTheTextInItsOwnColour) {
    Draw("O", TextAlign::Center, TextVerticalAlign::Middle, 2);
    Image shot = Capture();
    Ink white = FindInk(shot, Color::White());
    Ink red = FindInk(shot, Color{1, 0, 0, 1});
    ASSERT_GT(white.count, 10);
    ASSERT_GT(red.count, 10);
    // White covers the red beneath it, so only red that sticks out past the letter on all four
    // sides passes.
    EXPECT_LT(red.left, white.left);
    EXPECT_GT(red.right, white.right);
    EXPECT_GT(red.top, white.top);
    EXPECT_LT(red.bottom, white.bottom);
}

}  // namespace
}  // namespace drawing
