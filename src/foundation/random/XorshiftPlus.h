#pragma once

#include "foundation/random/IRandomNumberGenerator.h"

namespace Tavik {

/// The xorshift-128+ generator (shifts 23, 17, 26). Only the constructor seeds it: `Seed` calls
/// change nothing. `Next` is in [0, 1).
class XorshiftPlus final : public IRandomNumberGenerator {
public:
    /// A seed of 0 counts as 1.
    explicit XorshiftPlus(std::uint32_t seed = 1);
    void Seed(std::uint32_t) override {}
    void Seed(std::string_view) override {}
    float Next() override;

private:
    std::uint64_t A;
    std::uint64_t B;
};

}  // namespace Tavik
