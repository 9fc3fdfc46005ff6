/*
 * Threads append under the mutex, and Drain takes the whole list out before running it, so the
 * lock is not held while posted work runs.
 */
#include "platform/device/MainThreadQueue.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

MainThreadQueue& MainThreadQueue::Shared() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    if (!work)
        return;
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Swapping leaves pending empty, so work that posts again neither deadlocks on the mutex
        // nor changes the batch being iterated.
        batch.swap(pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& error) {
            engine::Log::Exception(error, "MainThreadQueue");
        }
    }
}

void MainThreadQueue::Attach(engine::Engine& engine) {
    engine.AddStage(engine::Stage::Events, engine::Callback<>(this, [this] { Drain(); }));
}

bool MainThreadQueue::empty() const {
    std::lock_guard lock(mutex);
    return pending.empty();
}

}  // namespace platform
