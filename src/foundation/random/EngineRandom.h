#pragma once

#include "foundation/random/IRandomNumberGenerator.h"

namespace Tavik {

/// The engine's one shared generator behind the common interface. Seeding it, here or by
/// constructing one, reseeds every draw of the program that uses the engine's shared random.
class EngineRandom final : public IRandomNumberGenerator {
public:
    explicit EngineRandom(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed) override;
    /// Ignored.
    void Seed(std::string_view) override {}
    /// In [0, 1], both ends possible.
    float Next() override;
};

}  // namespace Tavik
