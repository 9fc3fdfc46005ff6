#pragma once

#include "engine/animation/Ease.h"

namespace Tavik {

/// A value eased from `start` to `end` over `duration` seconds, read at any elapsed time.
struct TweenVar {
    float start = 0;
    float end = 0;
    float duration = 0;
    engine::Ease ease = engine::Ease::Linear;

    TweenVar(float start, float end, float duration, engine::Ease ease)
        : start(start), end(end), duration(duration), ease(ease) {}

    /// The eased value at `elapsed` seconds, not clamped: past the duration the ease carries on.
    /// A duration of 0 or less is over at once and gives `end`.
    float Update(float elapsed) const {
        if (!(duration > 0))
            return end;
        return engine::Eases::EasedValue(start, end, elapsed / duration, ease);
    }
};

}  // namespace Tavik
