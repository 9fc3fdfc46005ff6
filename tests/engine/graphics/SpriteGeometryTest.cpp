#include <algorithm>
#include <set>
#include <vector>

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

}  // namespace
}  // namespace engine::gfx
