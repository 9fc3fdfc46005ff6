#pragma once

#include <cstdint>

#include "engine/core/Color.h"

namespace engine::gfx {

/// A colour premultiplied and packed as the bytes r, g, b, a in memory order, each clamped to
/// [0, 255]: what a vertex carries.
std::uint32_t PackPremultiplied(const Color& color);

/// A colour from 8-bit channels, as art tools write them.
constexpr Color ColorFromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

}  // namespace engine::gfx
