/*
 * Packs a colour into one integer of premultiplied bytes, alpha highest.
 */
#include "engine/graphics/ColorBytes.h"

#include <cmath>

namespace engine::gfx {

namespace {
std::uint32_t Byte(float v) {
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    return static_cast<std::uint32_t>(std::lrint(v * 255.0f));
}
}  // namespace

std::uint32_t PackPremultiplied(const Color& c) {
    // Clamped before multiplying, so an alpha of 2 cannot brighten the channels.
    float alpha = c.a < 0 ? 0 : (c.a > 1 ? 1 : c.a);
    return Byte(c.r * alpha) | (Byte(c.g * alpha) << 8) | (Byte(c.b * alpha) << 16) | (Byte(alpha) << 24);
}

}  // namespace engine::gfx
