/*
 * Runs five generators through one timed routine by way of their common interface, so that the
 * virtual call weighs on their timings alike. The order of the list matters: the first run sets
 * the time by which the later shares are divided. That time stays in the component, so a later
 * call of `Bench` is measured against it too.
 */
#include "foundation/random/TestPRNG.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/random/EngineRandom.h"
#include "foundation/random/MersenneTwister.h"
#include "foundation/random/SystemRandom.h"
#include "foundation/random/Xor128.h"
#include "foundation/random/XorshiftPlus.h"
#include "foundation/reflection/TypeName.h"

namespace Tavik {

void TestPRNG::Started() {
    EngineRandom engineRandom(1);
    SystemRandom systemRandom(1);
    MersenneTwister mersenne(1);
    Xor128 xor128(1);
    XorshiftPlus xorshiftPlus(1);
    for (IRandomNumberGenerator* rng : std::initializer_list<IRandomNumberGenerator*>{
             &engineRandom, &systemRandom, &mersenne, &xor128, &xorshiftPlus})
        Bench(*rng);
}

std::int64_t TestPRNG::Bench(IRandomNumberGenerator& rng) {
    using Clock = std::chrono::steady_clock;
    // `typeid` on a reference to a polymorphic object gives the class of the object itself, so the
    // log tells the generators apart.
    const std::string name = ShortTypeName(typeid(rng));
    // The draws are timed as one run and only then checked, so that the clock measures the
    // generator and not the set.
    std::vector<float> drawn(static_cast<std::size_t>(std::max(count, 0)));
    const auto begin = Clock::now();
    for (float& v : drawn)
        v = rng.Next();
    const auto elapsed = Clock::now() - begin;
    std::unordered_set<float> distinct;
    for (float v : drawn) {
        if (v <= 0) {
            engine::Log::Info(name);
            break;
        }
        distinct.insert(v);
    }
    const std::int64_t ticks = elapsed.count();
    // -1 means that no run has been timed. A first time of 0 ticks is kept as well, and the shares
    // are then logged as 0 instead of dividing by it.
    if (firstTime < 0)
        firstTime = ticks;
    const double share = firstTime > 0 ? static_cast<double>(ticks) / static_cast<double>(firstTime) * 100.0 : 0.0;
    // With 1000000 draws of which 900000 are distinct, this gives 10%.
    const double repeat = count > 0 ? (1.0 - static_cast<double>(distinct.size()) / count) * 100.0 : 0.0;
    engine::Log::Info(engine::Format(" - {0}: {1:0.00}% / repeat={2:0.00}%", name, share, repeat));
    return ticks;
}

}  // namespace Tavik
