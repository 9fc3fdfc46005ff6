#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/graphics/Batcher.h"
#include "engine/graphics/ColorBytes.h"
#include "engine/graphics/Rect.h"

namespace engine::gfx {

class Material;
class Texture;

/// A picture cut from a texture, usually one entry of an atlas.
struct Sprite {
    std::shared_ptr<Texture> texture;
    std::string name;
    /// Where it lies in the texture, in pixels, with y from the top of the texture (as the atlas
    /// index writes it).
    Rect rect;
    /// Widths of the edges that slicing keeps unstretched, in pixels: left, bottom, right, top.
    glm::vec4 border{0, 0, 0, 0};
    /// The point of the picture that sits on its owner's position, from (0, 0) at the bottom-left
    /// to (1, 1) at the top-right.
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    /// Where a picture with wide clear parts (a ring, a disc) can show: quads, four corners each
    /// in order around it, as fractions of the sprite from (0, 0) at the bottom-left to (1, 1) at
    /// the top-right (a triangle repeats its first corner last). Every sample outside them reads
    /// only clear texels, so the sprite drawn as these quads looks the same and shades fewer
    /// pixels. Null: the whole rectangle. `CoverQuads` makes them.
    std::shared_ptr<const std::vector<glm::vec2>> cover;

    /// The sprite's size in units at its pixels per unit.
    glm::vec2 unitSize() const { return glm::vec2(rect.width, rect.height) / pixelsPerUnit; }
    /// Texture coordinates of the bottom-left and top-right corners (u0, v0, u1, v1).
    glm::vec4 uv() const;
};

enum class SpriteDrawMode {
    Simple,  ///< the picture stretched over the rectangle
    Sliced,  ///< corners kept, edges stretched along, centre stretched both ways
    Tiled,   ///< corners kept, edges and centre repeated at the picture's own size
};

/// How a sprite is laid over a rectangle of its owner's local space.
struct SpriteShape {
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    /// The rectangle's size in local units.
    glm::vec2 size{1, 1};
    /// Where the local origin lies in the rectangle, (0, 0) bottom-left to (1, 1) top-right.
    glm::vec2 pivot{0.5f, 0.5f};
    /// Sprite pixels per local unit, for border widths and tile sizes (widgets measure in pixels
    /// and pass 1; world sprites pass the sprite's own).
    float pixelsPerUnit = 100;
    bool flipX = false;
    bool flipY = false;
    bool fillCenter = true;  ///< sliced and tiled: false leaves the centre empty (a frame)
    /// Simple: draws the sprite's cover in place of its whole rectangle, where it has one. Off
    /// for a material that reads the texels around each one (see `CanTrim`).
    bool trim = true;
};

/// Whether sprites drawn with `material` (null: the default sprite material) may be drawn as
/// their cover. Not when its shader reads `_MainTex_TexelSize`: such a shader looks at the
/// texels around each one (an outline, a blur) and can draw where the picture is clear.
bool CanTrim(const Material* material);

/// The corners of `Sprite::cover` for a sprite of `size` pixels from rectangles of it that do not
/// overlap, (x, y, width, height) in pixels from its top-left (as an atlas index gives them). A
/// rectangle's edge that another's corner touches is split there, so that no corner lies in the
/// middle of a neighbour's edge: such a corner lands a hair off that edge once the sprite is
/// turned, and a pixel between the two is drawn twice or not at all.
std::vector<glm::vec2> CoverQuads(const std::vector<glm::vec4>& rects, glm::vec2 size);

/// How many quads `WriteSpriteQuads` writes for that sprite and shape.
int SpriteQuadCount(const Sprite& sprite, const SpriteShape& shape);

/// Writes the sprite's quads for the shape: 4 * `SpriteQuadCount` vertices, placed by
/// `localToWorld` at local z 0. When the rectangle is smaller than the borders, they shrink in
/// proportion. Tiles at the far edge are cut, with their texture coordinates cut to match.
void WriteSpriteQuads(const Sprite& sprite, const SpriteShape& shape, const glm::mat4& localToWorld, Color color,
                      Vertex* out);

/// The usual case in one call: counts, adds a run to the batcher and writes it.
void DrawSprite(Batcher& batcher, const DrawState& state, const DrawOrder& order, const Sprite& sprite,
                const SpriteShape& shape, const glm::mat4& localToWorld, Color color);

/// Writes one quad: a rectangle of local space (x0, y0)-(x1, y1) with texture coordinates
/// (u0, v0)-(u1, v1). Glyphs, particles and widgets without a sprite use it.
void WriteQuad(Vertex* out, const glm::mat4& localToWorld, glm::vec4 rect, glm::vec4 uv, std::uint32_t color);

}  // namespace engine::gfx
