#include "foundation/random/EngineRandom.h"

#include "engine/core/Random.h"

namespace Tavik {

void EngineRandom::Seed(std::uint32_t seed) {
    engine::Random::Shared().Seed(seed);
}

float EngineRandom::Next() {
    return engine::Random::Shared().Value();
}

}  // namespace Tavik
