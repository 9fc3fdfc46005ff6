#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "foundation/singleton/SingletonMB.h"

namespace Tavik {

/// Runs every task's routine. It lives on an object "_TaskManager" kept across scene loads, so
/// tasks outlive scene changes; destroying that object ends them without `Finished`.
class TaskManager : public SingletonMB<TaskManager> {
public:
    /// The state of one task: its routine and its flags.
    class TaskState : public std::enable_shared_from_this<TaskState> {
    public:
        using FinishedHandler = engine::Callback<bool>;
        /// Raised once when the runner ends the routine, with whether it was stopped.
        engine::CallbackList<bool> Finished;

        explicit TaskState(engine::Routine routine) : routine(std::move(routine)) {}

        bool Running() const { return running; }
        bool Paused() const { return paused; }
        /// Starts the routine on the runner; its first step runs inside this call. Start a task
        /// once: each call launches one more runner over the same routine.
        void Start();
        /// Takes effect when what the routine last waited for has completed: the routine is not
        /// advanced again and `Finished(true)` is raised then.
        void Stop() {
            stopped = true;
            running = false;
        }
        /// Holds the routine at its next resumption until `Unpause`.
        void Pause() { paused = true; }
        void Unpause() { paused = false; }

        /// The routine that steps the task's own routine and honours its waits.
        static engine::Routine CallWrapper(std::shared_ptr<TaskState> self);

    private:
        engine::Routine routine;
        bool running = false;
        bool paused = false;
        bool stopped = false;
    };

    /// A new state holding the routine, not started.
    static std::shared_ptr<TaskState> CreateTask(engine::Routine routine);
};

}  // namespace Tavik
