#include "foundation/random/XorshiftPlus.h"

namespace Tavik {

XorshiftPlus::XorshiftPlus(std::uint32_t seed) {
    const std::uint64_t s = seed == 0 ? 1 : seed;
    A = 181353 * s;
    B = 7 * s;
}

float XorshiftPlus::Next() {
    std::uint64_t s1 = A;
    const std::uint64_t s0 = B;
    A = s0;
    s1 ^= s1 << 23;
    B = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    // The top 24 bits of the sum fill a float's mantissa exactly.
    return static_cast<float>((B + s0) >> 40) * 0x1p-24f;
}

}  // namespace Tavik
