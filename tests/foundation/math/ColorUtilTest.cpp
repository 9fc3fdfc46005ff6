/*
 * Checks colour construction, channel edits, mixing and the conversion between RGB and HSL.
 * Results are compared channel by channel with a small tolerance, since fractions such as 0.2 have
 * no exact float value.
 */
#include <gtest/gtest.h>

#include "foundation/math/ColorUtil.h"

namespace {

namespace CU = Tavik::ColorUtil;
namespace CE = Tavik::ColorExtension;

void ExpectColor(const engine::Color& c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

TEST(ColorUtilTest, ChannelsAndCopies) {
    ExpectColor(CU::GetColor(255), 1, 1, 1, 1);
    ExpectColor(CU::GetColor(0, 0.5f), 0, 0, 0, 0.5f);
    // Integer channels are divided by 255: 51 gives 0.2 and 102 gives 0.4. Alpha is already a
    // fraction.
    ExpectColor(CU::GetColor(51, 102, 255, 0.25f), 0.2f, 0.4f, 1, 0.25f);

    const engine::Color c{0.1f, 0.5f, 1, 0.3f};
    // The default step is 0.2, and red stops at 0 instead of reaching -0.1. Alpha stays as it was.
    ExpectColor(CE::Darken(c), 0, 0.3f, 0.8f, 0.3f);
    ExpectColor(CE::Lighten(c), 0.3f, 0.7f, 1, 0.3f);
    ExpectColor(CE::WithA(c, 0.9f), 0.1f, 0.5f, 1, 0.9f);

    // The weight belongs to the first colour: a quarter red, three quarters blue.
    ExpectColor(CU::MixColor({1, 0, 0, 1}, {0, 0, 1, 1}, 0.25f), 0.25f, 0, 0.75f, 1);
    ExpectColor(CU::MixColor({1, 1, 1, 1}, {1, 1, 1, 1}, 2), 1, 1, 1, 1);  // clamped
}

TEST(ColorUtilTest, HslBothWays) {
    struct Case {
        engine::Color rgb;
        float h, s, l;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, 0, 1, 0.5f},      {{0.5f, 0.5f, 0.5f, 1}, 0, 0, 0.5f},
        {{1, 0, 0.5f, 1}, -30, 1, 0.5f},  // red largest, blue above green: a negative hue
        {{0, 1, 0, 1}, 120, 1, 0.5f},    {{0.2f, 0.4f, 0.8f, 1}, 220, 0.6f, 0.5f},
    };
    for (const auto& c : cases) {
        const Tavik::ColorHSL hsl = CU::RGBToHSL(c.rgb);
        EXPECT_NEAR(hsl.h, c.h, 1e-4f);
        EXPECT_NEAR(hsl.s, c.s, 1e-6f);
        EXPECT_NEAR(hsl.l, c.l, 1e-6f);
        // Back again, negative hue included.
        ExpectColor(CU::HSLToRGB(hsl), c.rgb.r, c.rgb.g, c.rgb.b, 1);
    }
    ExpectColor(CU::HSLToRGB(77, 0, 0.3f), 0.3f, 0.3f, 0.3f, 1);
    // Hues beyond a full turn wrap, so 480 is the green of 120.
    ExpectColor(CU::HSLToRGB(360 + 120, 1, 0.5f), 0, 1, 0, 1);
}

}  // namespace
