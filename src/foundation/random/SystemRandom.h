#pragma once

#include <random>

#include "foundation/random/IRandomNumberGenerator.h"

namespace Tavik {

/// The standard library's Mersenne Twister behind the common interface. `Next` is a double in
/// [0, 1) narrowed to float, so it can round up to exactly 1.
class SystemRandom final : public IRandomNumberGenerator {
public:
    explicit SystemRandom(std::uint32_t seed = 1) { Seed(seed); }
    /// Starts a fresh sequence from the seed, read as a signed 32-bit number.
    void Seed(std::uint32_t seed) override;
    void Seed(std::string_view) override {}
    float Next() override;

private:
    std::mt19937_64 rng;
};

}  // namespace Tavik
