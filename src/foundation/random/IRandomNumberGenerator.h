#pragma once

#include <cstdint>
#include <string_view>

namespace Tavik {

/// A seedable source of floats in the unit interval. The generators behind it are
/// interchangeable; `PRNG<T>` turns any of them into ranges, choices and distributions.
class IRandomNumberGenerator {
public:
    virtual ~IRandomNumberGenerator() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    /// Generators that have no use for a text seed ignore it.
    virtual void Seed(std::string_view seed) = 0;
    /// In [0, 1]; whether 1 itself can come depends on the generator.
    virtual float Next() = 0;
};

}  // namespace Tavik
