/*
 * Packs a straight-alpha colour into premultiplied bytes, red lowest.
 */
#include "engine/graphics/Color.h"

#include <cmath>

namespace engine {

namespace {
std::uint32_t Byte(float v) {
    // NaN fails this comparison too, so it packs as 0.
    if (!(v > 0))
        return 0;
    if (v >= 1)
        return 255;
    return static_cast<std::uint32_t>(std::lrint(v * 255.0f));
}
}  // namespace

std::uint32_t Color::PackPremultiplied() const {
    float alpha = a < 0 ? 0 : (a > 1 ? 1 : a);
    return Byte(r * alpha) | (Byte(g * alpha) << 8) | (Byte(b * alpha) << 16) | (Byte(alpha) << 24);
}

}  // namespace engine
