/*
 * Turns a number or a text into four words of state and steps them to draw floats. Both seedings
 * end in the numeric `Seed`, so a text whose units cancel out ("AA" folds to 0) starts like the
 * seed 1.
 */
#include "foundation/random/Xor128.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Text.h"

namespace Tavik {

std::uint32_t Xor128::Step() {
    const std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
    return w;
}

void Xor128::Seed(std::uint32_t seed) {
    x = seed == 0 ? 1 : seed;
    y = z = w = 0;
    for (int i = 0; i < 64; ++i)
        Step();
}

void Xor128::Seed(std::string_view seed) {
    std::string drawn;
    if (seed.empty()) {
        for (int i = 0; i < 8; ++i)
            drawn += static_cast<char>('A' + engine::Random::Shared().Range(0, 26));
        // `seed` now views `drawn`, which is declared outside the branch so that it outlives the
        // decoding below.
        seed = drawn;
    }
    std::vector<char32_t> points;
    engine::gfx::DecodeUtf8(seed, points);
    std::uint32_t folded = 0;
    for (char32_t c : points) {
        if (c > 0xFFFF) {
            // U+1F600 gives the surrogates 0xD83D and 0xDE00, which are folded one after the
            // other.
            const std::uint32_t v = c - 0x10000;
            folded ^= 0xD800 + (v >> 10);
            folded ^= 0xDC00 + (v & 0x3FF);
        } else {
            folded ^= c;
        }
    }
    Seed(folded);
}

float Xor128::Next() {
    return static_cast<float>(Step()) * 0x1p-32f;
}

void Xor128::Reset() {
    x = y = z = w = 0;
}

}  // namespace Tavik
