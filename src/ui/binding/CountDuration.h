#pragma once

#include <algorithm>

namespace Tavik {

/// How long a bound label counts, or a bound bar moves, over `distance`: `duration` seconds, or
/// with `amountPerDuration` above 0 that long for every `amountPerDuration` of the distance; then
/// held within `durationMin` and `durationMax` where those are above 0.
inline float CountDuration(float distance, float duration, float amountPerDuration, float durationMin,
                           float durationMax) {
    float d = 1;
    if (amountPerDuration > 0)
        d = distance / amountPerDuration;
    d *= duration;
    if (durationMin > 0)
        d = std::max(durationMin, d);
    if (durationMax > 0)
        d = std::min(durationMax, d);
    return d;
}

}  // namespace Tavik
