#pragma once

#include <cstdint>

namespace engine {

/// A small, fast, seedable generator (xoshiro128**). The same seed gives the same sequence on
/// every machine. `Shared()` is the engine's one generator, seeded at start-up.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed);

    std::uint32_t NextUInt();
    /// In [0, 1].
    float Value();
    /// In [min, max), or min when max <= min.
    int Range(int min, int max);
    /// In [min, max].
    float Range(float min, float max);

    static Random& Shared();
    /// A second sequence, for what only shows: effects draw from it, so that the game's chances
    /// never depend on how it looks.
    static Random& Looks();

private:
    std::uint32_t s[4];
};

}  // namespace engine
