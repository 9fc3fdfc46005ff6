// Text layout measured without a window: line breaking, shrinking and cutting.
#include <gtest/gtest.h>

#include "engine/graphics/Font.h"
#include "engine/graphics/Text.h"

namespace engine::gfx {
namespace {

// A broken sequence yields one replacement character per byte, not one for the whole: the two
// bytes of a euro sign that lost its third give two.
TEST(Utf8, DecodesAndReplacesWhatIsNotUtf8) {
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"\xFF"
         "a",
         U"\uFFFD"
         "a"},
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // an overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"x\xE2\x82", U"x\uFFFD\uFFFD"},          // cut short
    };
    std::vector<char32_t> out;
    for (const Case& c : cases) {
        // The same vector serves every case and is not cleared here, so the comparison relies on
        // the decoder replacing what the previous case left.
        DecodeUtf8(c.bytes, out);
        EXPECT_EQ(std::u32string(out.begin(), out.end()), c.expected) << c.bytes;
    }
}

class TextLayoutTest : public ::testing::Test {
protected:
    // A width or height of 0 sets no limit: under Wrap, "one\ntwo" at width 0 still gives just the
    // two lines its newline asks for.
    TextStyle Style(float width, float height = 0, TextOverflow overflow = TextOverflow::Wrap) {
        TextStyle s;
        s.font = FontLibrary::Shared().Default();
        s.size = 20;
        s.box = {width, height};
        s.overflow = overflow;
        return s;
    }
    TextLayout Lay(std::string_view text, const TextStyle& style) {
        TextLayout layout;
        LayoutText(text, style, GlyphCache::Shared(), layout);
        return layout;
    }
    // Measured on one unbroken line at size 20, so the limits built from it follow the font
    // instead of fixed numbers.
    float Width(std::string_view text) { return Lay(text, Style(0, 0, TextOverflow::Overflow)).size.x; }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndKeepsEveryLineInsideTheBox) {
    float twoWords = Width("one two");
    // One unit of slack lets "one two" fit but not a third word, so the lines are "one two", "one
    // two" and "one".
    TextLayout layout = Lay("one two  one two one", Style(twoWords + 1));
    EXPECT_EQ(layout.lines, 3);
    EXPECT_NEAR(layout.size.x, twoWords, 0.5f);  // the spaces at the breaks are not counted
    EXPECT_TRUE(layout.fits);

    EXPECT_EQ(Lay("one two one two", Style(twoWords + 1, 0, TextOverflow::Overflow)).lines, 1);
    EXPECT_EQ(Lay("one\ntwo", Style(0)).lines, 2);
    // Empty text still counts as one line.
    EXPECT_EQ(Lay("", Style(100)).lines, 1);
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineBreaksWhereItMust) {
    float limit = Width("abcdef");
    TextLayout layout = Lay("abcdefghijklmnopqrstuvwxyz", Style(limit));
    // At six letters a line, 26 letters would need five lines; four is the bound because narrow
    // letters may let more fit on a line.
    EXPECT_GE(layout.lines, 4);
    EXPECT_LE(layout.size.x, limit + 0.01f);
    // Ideographs break between themselves, with no spaces.
    EXPECT_GT(
        Lay("\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E\u65E5\u672C\u8A9E", Style(Width("\u65E5\u672C\u8A9E") + 1)).lines, 2);
}

TEST_F(TextLayoutTest, ShrinkTakesTheLargestSizeThatFits) {
    TextStyle style = Style(120, 40, TextOverflow::Shrink);
    style.size = 40;
    const char* text = "Shrinks to fit its box";
    TextLayout layout = Lay(text, style);
    EXPECT_LT(layout.fontSize, 40);
    EXPECT_TRUE(layout.fits);
    EXPECT_LE(layout.size.y, 40.01f);
    // One size larger does not fit.
    TextStyle larger = style;
    larger.size = layout.fontSize + 1;
    // Wrap lays the text out at the size given, so the result tells whether that size fits; Shrink
    // would reduce it again.
    larger.overflow = TextOverflow::Wrap;
    EXPECT_FALSE(Lay(text, larger).fits);
    // Text that fits keeps its size.
    style.box.y = 60;
    // The box is now 60 high because a line set at size 40 can stand taller than 40.
    EXPECT_EQ(Lay("Hi", style).fontSize, 40);
}

TEST_F(TextLayoutTest, ShrinkStopsAtTheSmallestSizeAndSaysItDoesNotFit) {
    TextStyle style = Style(30, 10, TextOverflow::Shrink);
    style.minSize = 12;
    TextLayout layout = Lay("far too much text for so small a box", style);
    EXPECT_EQ(layout.fontSize, 12);
    EXPECT_FALSE(layout.fits);
}

TEST_F(TextLayoutTest, ClampDropsTheLinesBelowTheBox) {
    TextStyle style = Style(0, 0, TextOverflow::Clamp);
    float oneLine = Lay("a", style).size.y;
    // Room for two and a half lines: the third would be cut through, so it goes as a whole and two
    // remain.
    style.box = {200, oneLine * 2.5f};
    TextLayout layout = Lay("1\n2\n3\n4\n5", style);
    EXPECT_EQ(layout.lines, 2);
    EXPECT_FALSE(layout.fits);
    EXPECT_LE(layout.size.y, style.box.y);
}

}  // namespace
}  // namespace engine::gfx
