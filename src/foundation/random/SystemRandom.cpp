#include "foundation/random/SystemRandom.h"

namespace Tavik {

void SystemRandom::Seed(std::uint32_t seed) {
    const auto signedSeed = static_cast<std::int64_t>(static_cast<std::int32_t>(seed));
    rng.seed(static_cast<std::uint64_t>(signedSeed));
}

float SystemRandom::Next() {
    const double unit = static_cast<double>(rng() >> 11) * 0x1p-53;
    return static_cast<float>(unit);
}

}  // namespace Tavik
