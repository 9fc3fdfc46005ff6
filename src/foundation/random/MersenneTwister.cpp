#include "foundation/random/MersenneTwister.h"

namespace Tavik {

MersenneTwister::MersenneTwister(std::uint32_t seed) {
    mt[0] = seed;
    for (std::uint32_t i = 1; i < mt.size(); ++i)
        mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
}

void MersenneTwister::Regenerate() {
    constexpr std::size_t n = 624;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t y = (mt[i] & 0x80000000u) | (mt[(i + 1) % n] & 0x7FFFFFFFu);
        mt[i] = mt[(i + 397) % n] ^ (y >> 1);
        if (y & 1u)
            mt[i] ^= 0x9908B0DFu;
    }
}

std::uint32_t MersenneTwister::NextWord() {
    if (index == 0)
        Regenerate();
    std::uint32_t y = mt[static_cast<std::size_t>(index)];
    index = (index + 1) % 624;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

float MersenneTwister::Next() {
    return static_cast<float>(NextWord()) * 0x1p-32f;
}

}  // namespace Tavik
