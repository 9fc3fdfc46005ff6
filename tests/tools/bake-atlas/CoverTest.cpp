#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Cover.h"

namespace bake {
namespace {

using engine::Color;
using engine::gfx::Image;

// How many boxes hold the pixel (x, y).
int Holding(const std::vector<PixelBox>& boxes, int x, int y) {
    int n = 0;
    for (const PixelBox& b : boxes)
        n += x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height ? 1 : 0;
    return n;
}

TEST(Cover, ARingIsCoveredWithItsEdgePixelsAndNotItsMiddle) {
    // A ring 100 pixels across with a line 6 wide and a soft outer edge, and one stray dot.
    Image ring(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const float dx = static_cast<float>(x) - 49.5f, dy = static_cast<float>(y) - 49.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r >= 42 && r < 48)
                ring.SetPixel(x, y, Color(1, 1, 1, r > 47 ? 0.02f : 1));
        }
    ring.SetPixel(50, 50, Color(1, 0, 0, 0.01f));
    const std::vector<PixelBox> boxes = Cover(ring);
    ASSERT_FALSE(boxes.empty());
    int covered = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const int n = Holding(boxes, x, y);
            ASSERT_LE(n, 1) << "boxes overlap at " << x << ", " << y;
            covered += n;
            bool near = false;  // the pixel or one of its neighbours shows
            for (int ny = std::max(0, y - 1); ny <= std::min(99, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(99, x + 1); ++nx)
                    near = near || ring.at(nx, ny)[3] > 0;
            if (near) {
                ASSERT_EQ(n, 1) << "not covered: " << x << ", " << y;
            }
        }
    EXPECT_EQ(Holding(boxes, 40, 40), 0);  // clear, between the ring and the dot
    EXPECT_LT(covered, 100 * 100 / 2);
}

TEST(Cover, APictureWithLittleToLeaveOutHasNoCover) {
    Image solid(64, 64, Color::White());
    EXPECT_TRUE(Cover(solid).empty());
    Image clear(64, 64);
    EXPECT_TRUE(Cover(clear).empty());
    Image framed(64, 64, Color::White());  // a one-pixel clear margin saves too little
    for (int i = 0; i < 64; ++i)
        for (int p : {0, 63}) {
            framed.SetPixel(i, p, Color::Clear());
            framed.SetPixel(p, i, Color::Clear());
        }
    EXPECT_TRUE(Cover(framed).empty());
}

}  // namespace
}  // namespace bake
