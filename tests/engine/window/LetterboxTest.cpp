#include <gtest/gtest.h>

#include "engine/window/Letterbox.h"

namespace engine {

void PrintTo(const PixelRect& r, std::ostream* out) {
    *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

struct Case {
    int width, height;
    PixelRect expected;
};

TEST(Letterbox, KeepsTheDesignAreaBetweenNineBySixteenAndNineByTwentyOne) {
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // exactly 9:16
        {900, 2100, {0, 0, 900, 2100}},    // exactly 9:21
        {1080, 2340, {0, 0, 1080, 2340}},  // 9:19.5, in the range
        {960, 960, {210, 0, 540, 960}},    // square: bars at the sides
        {1920, 1080, {656, 0, 608, 1080}},
        {900, 3000, {0, 450, 900, 2100}},  // too tall: bars above and below
        {541, 960, {0, 0, 540, 960}},      // a pixel too wide: the odd pixel is a bar
        {0, 960, {0, 0, 0, 0}},            // minimised
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LetterboxRect(c.width, c.height), c.expected) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace engine
