/*
 * Checks a clip and puts it into the form players rely on, with events in time order and a length
 * worked out where none was given.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {

void AnimationClip::Prepare() {
    float last = 0;
    for (const ClipCurve& c : curves) {
        if (!c.curve.IsOrdered())
            throw std::invalid_argument(
                fmt::format("clip '{}': the keys of '{}' are not in time order", name, c.property));
        if (c.property.empty())
            throw std::invalid_argument(fmt::format("clip '{}': a curve names no property", name));
        last = std::max(last, c.curve.endTime());
    }
    for (const ClipEvent& e : events) {
        // Must come before the sort, because a time that is not a number has no place in an
        // ordering.
        if (!std::isfinite(e.time))
            throw std::invalid_argument(fmt::format("clip '{}': an event time is not a number", name));
        if (e.function.empty())
            throw std::invalid_argument(fmt::format("clip '{}': an event at {} names no function", name, e.time));
        last = std::max(last, e.time);
    }
    // Stable, so events at the same time keep the order content gave them.
    std::stable_sort(events.begin(), events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    if (!std::isfinite(length) || length < 0)
        throw std::invalid_argument(fmt::format("clip '{}': its length is not a positive number", name));
    // Keys ending at 1.5 and an event at 2 give a length of 2; a length given by content is kept,
    // even a shorter one.
    if (length == 0)
        length = last;
}

}  // namespace engine
