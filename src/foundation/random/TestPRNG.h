#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "foundation/random/IRandomNumberGenerator.h"

namespace Tavik {

/// Times the interchangeable generators against one another when it starts: the engine's, the
/// standard library's, the Mersenne Twister, Xor128 and xorshift-128+, each seeded with 1, in that
/// order. One line a generator goes to the information log: its time as a percentage of the
/// first one's, and the share of repeated values among `count` draws.
class TestPRNG : public engine::Component {
public:
    int count = 1000000;

    void Describe(engine::Fields& fields) override {
        Component::Describe(fields);
        fields("count", count);
    }

    /// Draws `count` values from `rng` and logs the line. A draw of 0 or less names the generator
    /// in the log, and the values after it are not counted. The first run's time becomes the
    /// measure of the others.
    /// Returns the time spent drawing, in steady-clock ticks.
    std::int64_t Bench(IRandomNumberGenerator& rng);

    /// The first benchmark's time; -1 before it.
    std::int64_t maxTime() const { return firstTime; }

protected:
    void Started() override;

private:
    std::int64_t firstTime = -1;
};

}  // namespace Tavik
