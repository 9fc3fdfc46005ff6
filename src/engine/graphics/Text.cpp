/*
 * Turns UTF-8 text into placed glyph rectangles and draws them. `LayoutText` decodes the
 * characters, breaks them into lines, at several sizes if the text has to shrink, and then places
 * each glyph with y falling from 0 at the top of the box. `DrawText` reads the finished layout
 * without changing it, so one layout can be drawn repeatedly with other offsets and colours.
 * Layouts hold plain pointers to glyph pages, which must still exist when drawing.
 */
#include "engine/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Font.h"
#include "engine/graphics/Sprite.h"

namespace engine::gfx {

namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Characters that may end a line without a space after them: CJK ideographs, kana and the like.
bool BreaksAround(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

struct Measured {
    float width = 0;
    float height = 0;
    int lines = 0;
};

// Breaks the characters into lines at one size; returns the block's measures.
Measured BreakLines(const TextStyle& style, int size, GlyphCache& glyphs, TextLayout& out) {
    const Font& font = *style.font;
    Font::Metrics metrics = font.MetricsAt(size);
    // Spacing is given for `style.size` and shrinks with the text: 2 at size 40 becomes 1 at size
    // 20.
    float scale = static_cast<float>(size) / static_cast<float>(style.size > 0 ? style.size : size);
    float spacing = style.characterSpacing * scale;
    bool wrap = style.overflow != TextOverflow::Overflow && style.box.x > 0;
    float limit = style.box.x;

    out.lineSpans.clear();
    const std::vector<char32_t>& chars = out.characters;
    std::size_t begin = 0;
    float x = 0;
    std::size_t breakAt = std::string::npos;  // index of the first character of the next line
    float widthAtBreak = 0;
    float inkWidth = 0;  // width without trailing spaces
    // A line covers `begin` up to but not including `end`; `next` is separate so that a newline or
    // trailing spaces belong to no line.
    auto endLine = [&](std::size_t end, float width, std::size_t next) {
        out.lineSpans.push_back({begin, end, width});
        begin = next;
    };
    for (std::size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'\n') {
            endLine(i, inkWidth, i + 1);
            x = inkWidth = 0;
            breakAt = std::string::npos;
            continue;
        }
        float advance = glyphs.Measure(font, size, c).advance + spacing;
        if (i > begin)
            advance += font.Kerning(chars[i - 1], c, size);
        // A space does not start a new line, however far it runs over. The test on `begin` lets a
        // line take its first character even when that alone is too wide; without it the loop
        // would retry the character forever.
        if (wrap && !IsSpace(c) && x + advance > limit && i > begin) {
            if (breakAt != std::string::npos && breakAt > begin) {
                // Back to the last break: the line keeps what came before it.
                std::size_t end = breakAt;
                while (end > begin && IsSpace(chars[end - 1]))
                    --end;
                endLine(end, widthAtBreak, breakAt);
                // One before the break, because the loop's increment follows: the characters after
                // the break are measured again on the new line.
                i = breakAt - 1;
            } else {
                endLine(i, inkWidth, i);
                i = i - 1;
            }
            x = inkWidth = 0;
            breakAt = std::string::npos;
            // Spaces that open a wrapped line are not drawn.
            while (begin < chars.size() && IsSpace(chars[begin])) {
                ++begin;
                ++i;
            }
            continue;
        }
        x += advance;
        if (!IsSpace(c))
            inkWidth = x;
        // A line may end after a space, after a character that `BreaksAround` accepts, or just
        // before such a character. The width saved with the break leaves out trailing spaces.
        if (IsSpace(c)) {
            breakAt = i + 1;
            widthAtBreak = inkWidth;
        } else if (BreaksAround(c)) {
            breakAt = i + 1;
            widthAtBreak = inkWidth;
        } else if (i + 1 < chars.size() && BreaksAround(chars[i + 1])) {
            breakAt = i + 1;
            widthAtBreak = inkWidth;
        }
    }
    // Runs for empty text too, so there is at least one line; "a" followed by a newline gives two.
    endLine(chars.size(), inkWidth, chars.size());

    Measured m;
    m.lines = static_cast<int>(out.lineSpans.size());
    for (const auto& line : out.lineSpans)
        m.width = std::max(m.width, line.width);
    float lineHeight = metrics.lineHeight + style.lineSpacing * scale;
    // Extra spacing goes between lines only: three lines of 20 with spacing 5 take 20 + 2 * 25 =
    // 70.
    m.height = metrics.lineHeight + static_cast<float>(m.lines - 1) * lineHeight;
    return m;
}

// A box side of zero or less sets no limit; the slack absorbs rounding in the summed widths.
bool Fits(const Measured& m, const TextStyle& style) {
    const float slack = 0.01f;
    return (style.box.x <= 0 || m.width <= style.box.x + slack) &&
           (style.box.y <= 0 || m.height <= style.box.y + slack);
}

}  // namespace

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    out.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned c = *p;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Catches a sequence cut off by the end of the text, which keeps the reads of `p[k]` in
        // range. Only one byte is skipped, so decoding picks up again at the next valid character.
        if (extra < 0 || end - p <= extra) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        // The mask keeps the lead byte's payload: five, four or three bits for one, two or three
        // extra bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t value = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if ((p[k] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            value = (value << 6) | (p[k] & 0x3F);
        }
        static const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        // Refuses values written in more bytes than they need, such as C0 80 for 0, as well as
        // surrogates and values beyond Unicode's range.
        if (!ok || value < smallest[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++p;
            continue;
        }
        out.push_back(value);
        p += extra + 1;
    }
}

void LayoutText(std::string_view text, const TextStyle& style, GlyphCache& glyphs, TextLayout& out) {
    out.glyphs.clear();
    out.size = {0, 0};
    out.lines = 0;
    out.fits = true;
    out.fontSize = style.size;
    if (!style.font || style.size <= 0) {
        out.lineSpans.clear();
        return;
    }
    DecodeUtf8(text, out.characters);

    int size = style.size;
    Measured m = BreakLines(style, size, glyphs, out);
    if (style.overflow == TextOverflow::Shrink && !Fits(m, style)) {
        // The largest size that fits, found by halving the range; measuring rasterises nothing.
        int lo = std::max(1, std::min(style.minSize, style.size));
        // `style.size` has just failed, so the search starts one below it. For sizes 10 to 19 it
        // tries 14 first, then 17 if that fits.
        int hi = style.size - 1;
        // If no size fits, the smallest one is used and `fits` comes out false.
        int best = lo;
        while (lo <= hi) {
            int mid = (lo + hi) / 2;
            if (Fits(BreakLines(style, mid, glyphs, out), style)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
        // The line spans still belong to the last size tried, which need not be the best one.
        m = BreakLines(style, size, glyphs, out);
    }
    out.fontSize = size;

    const Font& font = *style.font;
    Font::Metrics metrics = font.MetricsAt(size);
    float scale = static_cast<float>(size) / static_cast<float>(style.size);
    float lineHeight = metrics.lineHeight + style.lineSpacing * scale;
    float spacing = style.characterSpacing * scale;

    int shown = m.lines;
    if (style.overflow == TextOverflow::Clamp && style.box.y > 0) {
        // At least one line is shown, even in a box too low for it. With lines of 20 and a box of
        // 45, the second reaches 40 and is kept; a third would reach 60.
        shown = 1;
        while (shown < m.lines && metrics.lineHeight + static_cast<float>(shown) * lineHeight <= style.box.y + 0.01f)
            ++shown;
        m.height = metrics.lineHeight + static_cast<float>(shown - 1) * lineHeight;
        m.width = 0;
        for (int i = 0; i < shown; ++i)
            m.width = std::max(m.width, out.lineSpans[static_cast<std::size_t>(i)].width);
    }
    out.lines = shown;
    out.size = {m.width, m.height};
    // Clamped text can fit by its measures and still have lost lines, hence the second test.
    out.fits = Fits(m, style) && shown == static_cast<int>(out.lineSpans.size());

    // Without a box width, lines are centred or set right against the widest line.
    float boxWidth = style.box.x > 0 ? style.box.x : m.width;
    float top = 0;
    if (style.box.y > 0) {
        if (style.verticalAlign == TextVerticalAlign::Middle)
            top = -(style.box.y - m.height) * 0.5f;
        else if (style.verticalAlign == TextVerticalAlign::Bottom)
            top = -(style.box.y - m.height);
    }
    top = std::round(top);
    for (int li = 0; li < shown; ++li) {
        const TextLayout::Line& line = out.lineSpans[static_cast<std::size_t>(li)];
        float x = 0;
        if (style.align == TextAlign::Center)
            x = std::round((boxWidth - line.width) * 0.5f);
        else if (style.align == TextAlign::Right)
            x = std::round(boxWidth - line.width);
        float baseline = top - std::round(metrics.ascender) - static_cast<float>(li) * std::round(lineHeight);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            char32_t c = out.characters[i];
            // Kerning and spacing are added just as in `BreakLines`; if the two differed, the
            // measured widths would no longer match the placed text.
            if (i > line.begin)
                x += font.Kerning(out.characters[i - 1], c, size);
            const Glyph& g = glyphs.Get(font, size, c);
            if (g.page != nullptr) {
                // Rounds the drawn position but not `x` itself, so rounding errors do not add up
                // along the line.
                float x0 = std::round(x) + g.bearing.x;
                float y1 = baseline + g.bearing.y;
                out.glyphs.push_back({{x0, y1 - g.size.y, x0 + g.size.x, y1}, g.uv, g.page, li});
            }
            x += g.advance + spacing;
        }
    }
}

// Makes one run for each stretch of neighbouring glyphs on the same page, keeping their order:
// pages A, A, B, A take three runs. The page replaces any texture set in `state`.
void DrawText(Batcher& batcher, const DrawState& state, const DrawOrder& order, const TextLayout& layout,
              const glm::mat4& localToWorld, glm::vec2 offset, Color color) {
    std::uint32_t packed = PackPremultiplied(color);
    std::size_t i = 0;
    while (i < layout.glyphs.size()) {
        const Texture* page = layout.glyphs[i].page;
        std::size_t j = i + 1;
        while (j < layout.glyphs.size() && layout.glyphs[j].page == page)
            ++j;
        DrawState s = state;
        s.texture = page;
        Vertex* v = batcher.Add(s, order, static_cast<int>(j - i));
        for (std::size_t k = i; k < j; ++k, v += 4) {
            glm::vec4 r = layout.glyphs[k].rect;
            WriteQuad(v, localToWorld, {r.x + offset.x, r.y + offset.y, r.z + offset.x, r.w + offset.y},
                      layout.glyphs[k].uv, packed);
        }
        i = j;
    }
}

// The eight neighbours at distance `w` along each axis, without the centre; the diagonal ones lie
// about 1.41 times as far out.
std::vector<glm::vec2> OutlineOffsets(float w) {
    return {{-w, -w}, {0, -w}, {w, -w}, {-w, 0}, {w, 0}, {-w, w}, {0, w}, {w, w}};
}

}  // namespace engine::gfx
