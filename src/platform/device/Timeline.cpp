/*
 * Keeps bookings unsorted and searches for the earliest before each run.
 */
#include "platform/device/Timeline.h"

#include <algorithm>

namespace platform {

void Timeline::After(double delay, std::function<void()> action) {
    booked.push_back({clock + std::max(0.0, delay), next++, std::move(action)});
}

void Timeline::Advance(double now) {
    clock = std::max(clock, now);
    for (;;) {
        auto first = std::min_element(booked.begin(), booked.end(), [](const Booked& a, const Booked& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (first == booked.end() || first->due > clock)
            return;
        // The action is moved out and its entry erased first, because running it may book more
        // work and invalidate the iterator.
        auto action = std::move(first->action);
        booked.erase(first);
        action();
    }
}

}  // namespace platform
