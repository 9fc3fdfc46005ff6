#include "engine/window/Letterbox.h"

#include <cstdint>

namespace engine {

namespace {
constexpr std::int64_t kDesignWidth = 9;
constexpr std::int64_t kWidestHeight = 16;
constexpr std::int64_t kTallestHeight = 21;

// Nearest whole number of a / b for positive b, halves to even.
int DivideRounded(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    std::int64_t r = a % b;
    if (2 * r > b || (2 * r == b && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}
}  // namespace

PixelRect LetterboxRect(int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    const std::int64_t w = width;
    const std::int64_t h = height;
    if (w * kWidestHeight > h * kDesignWidth) {
        // Wider than 9:16: full height, bars at the sides.
        int used = DivideRounded(h * kDesignWidth, kWidestHeight);
        return {(width - used) / 2, 0, used, height};
    }
    if (w * kTallestHeight < h * kDesignWidth) {
        // Taller than 9:21: full width, bars above and below.
        int used = DivideRounded(w * kTallestHeight, kDesignWidth);
        return {0, (height - used) / 2, width, used};
    }
    return {0, 0, width, height};
}

}  // namespace engine
