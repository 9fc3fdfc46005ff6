#pragma once

#include <cstdint>

#include "autoplay/LevelRun.h"

namespace autoplay {

/// Plays the whole program from the splash for `frames` frames with random touches, keys and
/// events, checking as it goes; returns the exit status and prints what went wrong.
int RunMonkey(const RunPlace& place, long long frames, std::uint32_t seed);

}  // namespace autoplay
