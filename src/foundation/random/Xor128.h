#pragma once

#include "foundation/random/IRandomNumberGenerator.h"

namespace Tavik {

/// Marsaglia's xorshift generator on four 32-bit words. `Next` can round up to exactly 1.
class Xor128 final : public IRandomNumberGenerator {
public:
    explicit Xor128(std::uint32_t seed = 1) { Seed(seed); }

    /// x = seed and the other words 0, then 64 steps thrown away. A seed of 0 would leave every
    /// word 0 for ever, so it counts as 1.
    void Seed(std::uint32_t seed) override;
    /// Seeds with the XOR of the text's UTF-16 code units ("AB" seeds as 3). An empty text is
    /// replaced by 8 capital letters drawn from the engine's shared random.
    void Seed(std::string_view seed) override;
    float Next() override;
    /// Sets every word to 0: from then on `Next` answers 0 until the generator is seeded again.
    void Reset();

private:
    std::uint32_t Step();

    std::uint32_t x = 0, y = 0, z = 0, w = 0;
};

}  // namespace Tavik
