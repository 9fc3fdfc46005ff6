/*
 * Turns a sprite and the shape it is laid over into textured quads. A simple shape becomes one
 * stretched quad or the sprite's cover; sliced and tiled shapes become a grid, with each axis
 * split into spans and each pair of spans giving a cell. Counting and writing make the same choice
 * of cover or grid and skip the same cells, because `DrawSprite` reserves the counted quads in the
 * batcher before they are written.
 */
#include "engine/graphics/Sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace engine::gfx {

namespace {

// One strip along an axis: positions p0..p1 in local units, texture coordinates t0..t1.
struct Span {
    float p0, p1, t0, t1;
    // Set on the stretched or tiled middle and left false on borders; `Skipped` uses it to leave
    // the middle out of a frame.
    bool centre = false;
};

constexpr int kMaxTiles = 64;  // per axis; finer tiling than this is drawn stretched at the end
constexpr int kMaxSpans = kMaxTiles + 2;

// Splits one axis of the rectangle into spans. `lo` and `hi` are the border widths in pixels,
// `texel0`/`texel1` the sprite's texture coordinates on this axis, `pixels` its size in pixels.
int Spans(SpriteDrawMode mode, float length, float lo, float hi, float pixels, float texel0, float texel1,
          float pixelsPerUnit, std::array<Span, kMaxSpans>& out) {
    // A sprite without pixels on this axis comes here too, since `pixels` is a divisor below.
    if (mode == SpriteDrawMode::Simple || pixels <= 0) {
        out[0] = {0, length, texel0, texel1};
        return 1;
    }
    float perPixel = (texel1 - texel0) / pixels;
    // For 100 pixels over texels 0 to 0.5, `perPixel` is 0.005, so a border of 10 pixels ends at
    // 0.05.
    float tLo = texel0 + lo * perPixel;
    float tHi = texel1 - hi * perPixel;
    float a = lo / pixelsPerUnit;
    float b = hi / pixelsPerUnit;
    // Length 1 with borders of 1.5 and 0.5 gives k = 0.5, so they become 0.75 and 0.25 and no
    // centre is left.
    if (a + b > length && a + b > 0) {
        float k = length / (a + b);
        a *= k;
        b *= k;
    }
    int n = 0;
    if (a > 0)
        out[n++] = {0, a, texel0, tLo};
    float centre = length - a - b;
    if (centre > 0) {
        float tile = (pixels - lo - hi) / pixelsPerUnit;
        if (mode == SpriteDrawMode::Sliced || tile <= 0) {
            out[n++] = {a, a + centre, tLo, tHi, true};
        } else {
            float p = a;
            int tiles = 0;
            // Length 2.5 without borders and a tile of 1 gives 0 to 1, 1 to 2 and 2 to 2.5, the
            // last with half the texture range. The small margin keeps rounding from adding a
            // sliver at the end.
            while (p < a + centre - 1e-6f) {
                // The 64th span takes all that remains, which bounds the loop and keeps `n` within
                // the array.
                if (++tiles == kMaxTiles) {
                    out[n++] = {p, a + centre, tLo, tHi, true};
                    break;
                }
                float end = std::min(p + tile, a + centre);
                out[n++] = {p, end, tLo, tLo + (tHi - tLo) * (end - p) / tile, true};
                p = end;
            }
        }
    }
    if (b > 0)
        out[n++] = {length - b, length, tHi, texel1};
    return n;
}

struct Layout {
    std::array<Span, kMaxSpans> xs, ys;
    int nx = 0, ny = 0;
    bool hollow = false;
};

// Borders are ordered left, bottom, right, top, so the x axis takes x and z, the y axis y and w. A
// `pixelsPerUnit` of zero or less becomes 1, as `Spans` divides by it.
Layout MakeLayout(const Sprite& sprite, const SpriteShape& shape) {
    Layout l;
    glm::vec4 uv = sprite.uv();
    float ppu = shape.pixelsPerUnit > 0 ? shape.pixelsPerUnit : 1;
    l.nx = Spans(shape.mode, shape.size.x, sprite.border.x, sprite.border.z, sprite.rect.width, uv.x, uv.z, ppu, l.xs);
    l.ny = Spans(shape.mode, shape.size.y, sprite.border.y, sprite.border.w, sprite.rect.height, uv.y, uv.w, ppu, l.ys);
    l.hollow = !shape.fillCenter && shape.mode != SpriteDrawMode::Simple;
    return l;
}

bool Skipped(const Layout& l, int i, int j) {
    return l.hollow && l.xs[i].centre && l.ys[j].centre;
}

const std::vector<glm::vec2>* Cover(const Sprite& sprite, const SpriteShape& shape) {
    if (shape.mode != SpriteDrawMode::Simple || !shape.trim || !sprite.cover || sprite.cover->empty())
        return nullptr;
    return sprite.cover.get();
}

float Mix(float a, float b, float t) {
    return a * (1 - t) + b * t;  // exact at both ends
}

}  // namespace

// Without a texture the full range is given. In a texture 100 pixels high, a rect at y 10 with
// height 20 gets v from 0.7 to 0.9.
glm::vec4 Sprite::uv() const {
    if (!texture)
        return {0, 0, 1, 1};
    float w = static_cast<float>(texture->width());
    float h = static_cast<float>(texture->height());
    // rect.y counts from the top; v = 0 is the bottom row.
    return {rect.x / w, (h - rect.y - rect.height) / h, (rect.x + rect.width) / w, (h - rect.y) / h};
}

std::vector<glm::vec2> CoverQuads(const std::vector<glm::vec4>& rects, glm::vec2 size) {
    // Every corner that lies on each horizontal line, in pixels from the top.
    std::map<float, std::vector<float>> corners;
    for (const glm::vec4& r : rects)
        for (float y : {r.y, r.y + r.w}) {
            corners[y].push_back(r.x);
            corners[y].push_back(r.x + r.z);
        }
    for (auto& [y, xs] : corners)
        std::sort(xs.begin(), xs.end());
    // Lists an edge's ends and the corners between them. The strict comparisons drop repeats:
    // corners 0, 4, 4, 10 on an edge from 0 to 10 give 0, 4, 10. Corners count as on the edge only
    // when their y is exactly equal.
    auto chain = [&](float y, float x0, float x1) {
        std::vector<float> xs{x0};
        for (float x : corners[y])
            if (x > xs.back() && x < x1)
                xs.push_back(x);
        xs.push_back(x1);
        return xs;
    };
    auto at = [&](float x, float y) { return glm::vec2(x / size.x, (size.y - y) / size.y); };
    std::vector<glm::vec2> quads;
    for (const glm::vec4& r : rects) {
        const float top = r.y, bottom = r.y + r.w;
        const std::vector<float> t = chain(top, r.x, r.x + r.z), b = chain(bottom, r.x, r.x + r.z);
        // Zips the two edges together: a quad while both have a piece left, then triangles.
        std::size_t i = 0, j = 0;
        // With top 0, 4, 10 and bottom 0, 10 this gives a quad joining 0 to 4 above with 0 to 10
        // below, then a triangle of top 4, bottom 10 and top 10.
        while (i + 1 < t.size() || j + 1 < b.size()) {
            const glm::vec2 b0 = at(b[j], bottom), t0 = at(t[i], top);
            if (i + 1 < t.size() && j + 1 < b.size()) {
                quads.insert(quads.end(), {b0, at(b[j + 1], bottom), at(t[i + 1], top), t0});
                ++i;
                ++j;
            } else if (j + 1 < b.size()) {
                quads.insert(quads.end(), {b0, at(b[j + 1], bottom), t0, b0});
                ++j;
            } else {
                quads.insert(quads.end(), {t0, b0, at(t[i + 1], top), t0});
                ++i;
            }
        }
    }
    return quads;
}

bool CanTrim(const Material* material) {
    return material == nullptr || !material->shader() || material->shader()->mainTexelSizeLocation() < 0;
}

// Has to take the same branches as `WriteSpriteQuads`; a smaller count here would let that one
// write past the reserved vertices.
int SpriteQuadCount(const Sprite& sprite, const SpriteShape& shape) {
    if (const std::vector<glm::vec2>* cover = Cover(sprite, shape))
        return static_cast<int>(cover->size() / 4);
    Layout l = MakeLayout(sprite, shape);
    int count = 0;
    for (int j = 0; j < l.ny; ++j)
        for (int i = 0; i < l.nx; ++i)
            if (!Skipped(l, i, j))
                ++count;
    return count;
}

void WriteQuad(Vertex* out, const glm::mat4& m, glm::vec4 r, glm::vec4 uv, std::uint32_t color) {
    const glm::vec2 corners[4] = {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
    const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i = 0; i < 4; ++i) {
        glm::vec4 p = m * glm::vec4(corners[i], 0.0f, 1.0f);
        out[i].position = glm::vec3(p);
        out[i].uv = uvs[i];
        out[i].color = color;
    }
}

void WriteSpriteQuads(const Sprite& sprite, const SpriteShape& shape, const glm::mat4& localToWorld, Color color,
                      Vertex* out) {
    std::uint32_t packed = PackPremultiplied(color);
    glm::vec2 origin = -shape.pivot * shape.size;
    if (const std::vector<glm::vec2>* cover = Cover(sprite, shape)) {
        const glm::vec4 uv = sprite.uv();
        for (std::size_t i = 0; i + 3 < cover->size(); i += 4, out += 4)
            for (int k = 0; k < 4; ++k) {
                const glm::vec2 c = (*cover)[i + static_cast<std::size_t>(k)];
                glm::vec2 p = c * shape.size;
                if (shape.flipX)
                    p.x = shape.size.x - p.x;
                if (shape.flipY)
                    p.y = shape.size.y - p.y;
                out[k].position = glm::vec3(localToWorld * glm::vec4(origin + p, 0.0f, 1.0f));
                // Texture coordinates come from the unflipped fraction while the position is
                // mirrored, which is what turns the picture over.
                out[k].uv = {Mix(uv.x, uv.z, c.x), Mix(uv.y, uv.w, c.y)};
                out[k].color = packed;
            }
        return;
    }
    Layout l = MakeLayout(sprite, shape);
    for (int j = 0; j < l.ny; ++j) {
        for (int i = 0; i < l.nx; ++i) {
            const Span& sx = l.xs[i];
            const Span& sy = l.ys[j];
            if (Skipped(l, i, j))
                continue;
            float x0 = sx.p0, x1 = sx.p1, y0 = sy.p0, y1 = sy.p1;
            // Mirrors within the rectangle: at width 10, a left border from 0 to 2 goes to 10 and
            // 8, so it lands on the right.
            if (shape.flipX) {
                x0 = shape.size.x - sx.p0;
                x1 = shape.size.x - sx.p1;
            }
            if (shape.flipY) {
                y0 = shape.size.y - sy.p0;
                y1 = shape.size.y - sy.p1;
            }
            WriteQuad(out, localToWorld, {origin.x + x0, origin.y + y0, origin.x + x1, origin.y + y1},
                      {sx.t0, sy.t0, sx.t1, sy.t1}, packed);
            out += 4;
        }
    }
}

void DrawSprite(Batcher& batcher, const DrawState& state, const DrawOrder& order, const Sprite& sprite,
                const SpriteShape& shape, const glm::mat4& localToWorld, Color color) {
    int quads = SpriteQuadCount(sprite, shape);
    // A sliced or tiled shape of zero width or height can end up with no spans; then no run is
    // added.
    if (quads == 0)
        return;
    DrawState s = state;
    if (s.texture == nullptr)
        s.texture = sprite.texture.get();
    WriteSpriteQuads(sprite, shape, localToWorld, color, batcher.Add(s, order, quads));
}

}  // namespace engine::gfx
