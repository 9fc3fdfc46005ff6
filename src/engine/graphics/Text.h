#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/ColorBytes.h"

namespace engine::gfx {

class Font;
class GlyphCache;
class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

enum class TextOverflow {
    Overflow,  ///< one line per line break; nothing is wrapped or cut
    Wrap,      ///< lines wrap at the box's width; the text may run below the box
    Shrink,    ///< wraps, then takes a smaller size until the text fits the box
    Clamp,     ///< wraps, then drops the lines that end below the box
};

/// How a text is laid out. Sizes are in pixels.
struct TextStyle {
    std::shared_ptr<Font> font;
    int size = 24;
    /// Shrinking stops at this size, even when the text still does not fit.
    int minSize = 4;
    float lineSpacing = 0;  ///< added between lines
    float characterSpacing = 0;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    TextOverflow overflow = TextOverflow::Wrap;
    /// The box the text is laid out in. A width of 0 never wraps; a height of 0 never cuts or
    /// shrinks for height.
    glm::vec2 box{0, 0};
};

/// One character placed for drawing.
struct PlacedGlyph {
    glm::vec4 rect{0, 0, 0, 0};  ///< x0, y0, x1, y1 from the box's top-left corner, y up
    glm::vec4 uv{0, 0, 0, 0};
    const Texture* page = nullptr;
    int line = 0;
};

/// A text laid out: where each visible character goes. Lay out again only when the text or the
/// style changes; keep the object, since its buffers are reused.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    glm::vec2 size{0, 0};  ///< of the text itself: widest line by all lines
    int lines = 0;
    int fontSize = 0;  ///< the size used, below the style's after shrinking
    bool fits = true;  ///< false when the text is wider or taller than the box even so

    // Working buffers, kept from one layout to the next.
    std::vector<char32_t> characters;
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0;
    };
    std::vector<Line> lineSpans;
};

/// Decodes UTF-8; bytes that are not UTF-8 become U+FFFD.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

/// Lays out `text` in the box of `style`. Lines break at line breaks, and when they wrap, after
/// spaces and between ideographs; a word longer than the line is broken where it must be.
void LayoutText(std::string_view text, const TextStyle& style, GlyphCache& glyphs, TextLayout& out);

/// Draws a laid-out text, one run per glyph page, with each glyph moved by `offset` pixels and
/// placed by `localToWorld` (which maps the box's top-left corner and pixels to the world).
/// An outline is the text drawn in its colour at eight offsets under the text itself; a shadow is
/// one copy below and to the side: call this for those first, with their colour and offset.
void DrawText(Batcher& batcher, const DrawState& state, const DrawOrder& order, const TextLayout& layout,
              const glm::mat4& localToWorld, glm::vec2 offset, Color color);

/// The eight offsets of an outline of `width` pixels, for `DrawText`.
std::vector<glm::vec2> OutlineOffsets(float width);

}  // namespace engine::gfx
