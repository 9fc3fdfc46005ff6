#pragma once

#include <functional>
#include <vector>

namespace platform {

/// Work due at moments of one monotonic clock, for the local stand-ins of the device's services:
/// `After` books it, `Advance` runs what has come due, earliest first and, at equal moments, in the
/// order booked. Work booked while `Advance` runs is due no earlier than the current moment and
/// runs in the same call when it is due at once. Main thread only.
class Timeline {
public:
    void After(double delay, std::function<void()> action);
    /// Moves the clock to `now` (never back) and runs what is due.
    void Advance(double now);
    double now() const { return clock; }
    bool empty() const { return booked.empty(); }

private:
    struct Booked {
        double due;
        long order;
        std::function<void()> action;
    };
    std::vector<Booked> booked;
    long next = 0;
    double clock = 0;
};

}  // namespace platform
