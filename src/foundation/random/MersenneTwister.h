#pragma once

#include <array>

#include "foundation/random/IRandomNumberGenerator.h"

namespace Tavik {

/// The MT19937 generator. Only the constructor seeds it: `Seed` calls change nothing. `Next` is
/// the tempered word times 2^-32, which can round up to exactly 1.
class MersenneTwister final : public IRandomNumberGenerator {
public:
    explicit MersenneTwister(std::uint32_t seed = 1);
    void Seed(std::uint32_t) override {}
    void Seed(std::string_view) override {}
    float Next() override;
    /// The tempered word before scaling.
    std::uint32_t NextWord();

private:
    void Regenerate();

    std::array<std::uint32_t, 624> mt;
    int index = 0;
};

}  // namespace Tavik
