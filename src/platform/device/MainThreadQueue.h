#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {
class Engine;
}

namespace platform {

/// Hands work from the device's own threads to the main thread. A plug-in that answers on a thread
/// of its own posts its answer here; the frame loop runs what was posted once a frame, in the order
/// it was posted, at the start of the frame.
class MainThreadQueue : public engine::Tracked {
public:
    /// The process's queue.
    static MainThreadQueue& Shared();

    /// Any thread. The work runs on the main thread at the next drain.
    void Post(std::function<void()> work);
    /// Main thread. Runs everything posted before this call; work posted while it runs waits for
    /// the next drain. An exception from one piece of work is logged and the rest still run.
    void Drain();
    /// Has `engine` drain this queue at the start of every frame while both live.
    void Attach(engine::Engine& engine);
    bool empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

}  // namespace platform
