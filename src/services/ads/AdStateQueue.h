#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <optional>

#include "services/ads/AdControl.h"

namespace Tavik {

/// The events of one ad as the network raised them, oldest first. The network may append from any
/// thread; the back end reads and removes on the main thread. Each ad has its own queue, shared with
/// its event handlers, so a late event of a replaced ad never reaches its successor.
class AdStateQueue {
public:
    void Push(AdControl::AdState state) {
        std::lock_guard lock(mutex);
        states.push_back(state);
    }
    std::optional<AdControl::AdState> Front() const {
        std::lock_guard lock(mutex);
        if (states.empty())
            return std::nullopt;
        return states.front();
    }
    /// Removes the oldest state when it is still `state`.
    void PopIf(AdControl::AdState state) {
        std::lock_guard lock(mutex);
        if (!states.empty() && states.front() == state)
            states.pop_front();
    }
    void Clear() {
        std::lock_guard lock(mutex);
        states.clear();
    }

    /// Set by the network's threads: the ad has opened, or its reward was reported.
    std::atomic<bool> opened{false};
    std::atomic<bool> rewarded{false};

private:
    mutable std::mutex mutex;
    std::deque<AdControl::AdState> states;
};

}  // namespace Tavik
