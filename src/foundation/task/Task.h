#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "foundation/task/TaskManager.h"

namespace Tavik {

/// A handle on a routine run by the task runner: start, stop, pause, and a `Finished` event that
/// tells whether it was stopped. Copies share the task. Dropping every handle leaves the task
/// running.
class Task {
public:
    using FinishedHandler = engine::Callback<bool>;

    /// An empty handle: not running, and its operations do nothing.
    Task() = default;
    explicit Task(engine::Routine routine, bool autoStart = true);

    bool Running() const { return task && task->Running(); }
    bool Paused() const { return task && task->Paused(); }
    void Start();
    /// Stopping before the routine's current wait ends keeps it from going on: `Finished(true)`
    /// comes when that wait ends. Stopping a finished task changes its flags only.
    void Stop();
    void Pause();
    void Unpause();

    /// Raised once when the routine ends: false when it ran to its end, true when it was stopped.
    /// A routine that throws ends without it.
    engine::CallbackList<bool>& Finished() { return *finished; }

    const std::shared_ptr<TaskManager::TaskState>& state() const { return task; }

private:
    std::shared_ptr<TaskManager::TaskState> task;
    std::shared_ptr<engine::CallbackList<bool>> finished = std::make_shared<engine::CallbackList<bool>>();
};

}  // namespace Tavik
