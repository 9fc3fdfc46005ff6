#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"

namespace engine::gfx {
namespace {

// A 100 x 60 pixel sprite with borders 10 (left), 20 (bottom), 30 (right), 5 (top), and no
// texture, so that its texture coordinates run over (0, 0)-(1, 1).
Sprite Framed() {
    Sprite s;
    s.rect = {0, 0, 100, 60};
    s.border = {10, 20, 30, 5};
    s.pivot = {0, 0};
    return s;
}

std::vector<Vertex> Quads(const Sprite& sprite, const SpriteShape& shape) {
    std::vector<Vertex> v(static_cast<std::size_t>(SpriteQuadCount(sprite, shape)) * 4);
    WriteSpriteQuads(sprite, shape, glm::mat4(1.0f), Color::White(), v.data());
    return v;
}

std::set<float> Xs(const std::vector<Vertex>& v) {
    std::set<float> xs;
    for (const Vertex& p : v)
        xs.insert(p.position.x);
    return xs;
}

TEST(SpriteGeometry, SlicedKeepsBordersAtTheirPixelSize) {
    SpriteShape shape{SpriteDrawMode::Sliced, {300, 200}, {0, 0}, 1};
    std::vector<Vertex> v = Quads(Framed(), shape);
    EXPECT_EQ(v.size(), 9u * 4);
    EXPECT_EQ(Xs(v), (std::set<float>{0, 10, 270, 300}));
    // The right column samples the right border's texels: u from 70/100 to 1.
    float minU = 1;
    for (const Vertex& p : v)
        if (p.position.x >= 270)
            minU = std::min(minU, p.uv.x);
    EXPECT_FLOAT_EQ(minU, 0.7f);
}

TEST(SpriteGeometry, BordersShrinkInProportionWhenTheRectangleIsSmaller) {
    SpriteShape shape{SpriteDrawMode::Sliced, {20, 200}, {0, 0}, 1};
    std::vector<Vertex> v = Quads(Framed(), shape);
    // 10 + 30 = 40 pixels of border in 20 units: halved, and no centre column.
    EXPECT_EQ(Xs(v), (std::set<float>{0, 5, 20}));
}

TEST(SpriteGeometry, PivotAndPixelsPerUnitPlaceTheRectangle) {
    Sprite s = Framed();
    SpriteShape shape{SpriteDrawMode::Sliced, {3, 2}, {0.5f, 0.5f}, 100};
    std::vector<Vertex> v = Quads(s, shape);
    EXPECT_EQ(Xs(v), (std::set<float>{-1.5f, -1.4f, 1.2f, 1.5f}));
}

TEST(SpriteGeometry, TiledRepeatsTheCentreAndCutsTheLastTile) {
    Sprite s;
    s.rect = {0, 0, 40, 40};
    s.pivot = {0, 0};
    SpriteShape shape{SpriteDrawMode::Tiled, {100, 40}, {0, 0}, 1};
    std::vector<Vertex> v = Quads(s, shape);
    EXPECT_EQ(v.size(), 3u * 4);  // 40 + 40 + 20
    EXPECT_EQ(Xs(v), (std::set<float>{0, 40, 80, 100}));
    float lastU = 0;
    for (const Vertex& p : v)
        if (p.position.x == 100)
            lastU = p.uv.x;
    EXPECT_FLOAT_EQ(lastU, 0.5f);  // half a tile
}

TEST(SpriteGeometry, AHollowFrameLeavesOnlyTheCentreOut) {
    SpriteShape shape{SpriteDrawMode::Sliced, {300, 200}, {0, 0}, 1};
    shape.fillCenter = false;
    EXPECT_EQ(SpriteQuadCount(Framed(), shape), 8);
    shape.mode = SpriteDrawMode::Tiled;
    Sprite s = Framed();
    // Tiled centre of 60 x 35 pixels over 260 x 175: 5 columns by 5 rows left out.
    EXPECT_EQ(SpriteQuadCount(s, shape), (5 + 2) * (5 + 2) - 5 * 5);
}

TEST(SpriteGeometry, FlippingMirrorsPositionsNotTextureCoordinates) {
    Sprite s;
    s.rect = {0, 0, 10, 10};
    s.pivot = {0, 0};
    SpriteShape shape{SpriteDrawMode::Simple, {10, 10}, {0, 0}, 1};
    shape.flipX = true;
    std::vector<Vertex> v = Quads(s, shape);
    for (const Vertex& p : v)
        EXPECT_FLOAT_EQ(p.position.x, 10 - p.uv.x * 10);
}

// Three rectangles of a 16 x 16 sprite, stacked: a wide one, a narrow one below it, and two
// beside each other below that, whose corners fall inside the edges of the ones above.
std::vector<glm::vec4> Stacked() {
    return {{0, 0, 16, 4}, {4, 4, 8, 6}, {2, 10, 5, 6}, {8, 10, 6, 6}};
}

TEST(SpriteGeometry, CoverQuadsSplitEveryEdgeThatAnotherCornerTouches) {
    const std::vector<glm::vec2> corners = CoverQuads(Stacked(), {16, 16});
    ASSERT_EQ(corners.size() % 4, 0u);
    // In pixels; the fractions of a 16-pixel sprite are exact.
    std::vector<glm::vec2> px;
    for (glm::vec2 c : corners)
        px.push_back(c * 16.0f);
    double area = 0;
    std::vector<std::pair<glm::vec2, glm::vec2>> edges;
    for (std::size_t q = 0; q < px.size(); q += 4) {
        const glm::vec2 a = px[q], b = px[q + 1], c = px[q + 2], d = px[q + 3];
        // The batcher draws a quad as (a, b, c) and (c, d, a).
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        area += std::abs((d.x - c.x) * (a.y - c.y) - (a.x - c.x) * (d.y - c.y)) / 2;
        for (auto [from, to] : {std::pair{a, b}, {b, c}, {c, d}, {d, a}})
            if (from != to)
                edges.emplace_back(from, to);
    }
    EXPECT_EQ(area, 16 * 4 + 8 * 6 + 5 * 6 + 6 * 6);
    for (const auto& [from, to] : edges)
        for (glm::vec2 p : px) {
            const float cross = (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
            const float along = glm::dot(p - from, to - from);
            EXPECT_FALSE(cross == 0 && along > 0 && along < glm::dot(to - from, to - from))
                << "corner " << p.x << ", " << p.y << " inside the edge " << from.x << ", " << from.y << " - " << to.x
                << ", " << to.y;
        }
}

TEST(SpriteGeometry, ASimpleSpriteDrawsItsCoverWhereTheShapeAllows) {
    Sprite s;
    s.rect = {0, 0, 16, 16};
    s.pivot = {0, 0};
    s.cover = std::make_shared<const std::vector<glm::vec2>>(CoverQuads({{0, 0, 4, 16}}, {16, 16}));
    SpriteShape shape{SpriteDrawMode::Simple, {32, 32}, {0, 0}, 1};
    std::vector<Vertex> v = Quads(s, shape);
    ASSERT_EQ(v.size(), 4u);  // the left quarter, stretched with the sprite
    EXPECT_EQ(Xs(v), (std::set<float>{0, 8}));
    for (const Vertex& p : v)
        EXPECT_FLOAT_EQ(p.uv.x, p.position.x / 32);
    shape.flipX = true;
    EXPECT_EQ(Xs(Quads(s, shape)), (std::set<float>{24, 32}));
    shape.trim = false;
    EXPECT_EQ(Xs(Quads(s, shape)), (std::set<float>{0, 32}));
    shape.trim = true;
    shape.mode = SpriteDrawMode::Sliced;  // slices know nothing of the cover
    EXPECT_EQ(Xs(Quads(s, shape)), (std::set<float>{0, 32}));
}

}  // namespace
}  // namespace engine::gfx
