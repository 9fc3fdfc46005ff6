#include "foundation/task/TaskManager.h"

namespace Tavik {

std::shared_ptr<TaskManager::TaskState> TaskManager::CreateTask(engine::Routine routine) {
    return std::make_shared<TaskState>(std::move(routine));
}

void TaskManager::TaskState::Start() {
    running = true;
    TaskManager::instance().StartRoutine(CallWrapper(shared_from_this()));
}

engine::Routine TaskManager::TaskState::CallWrapper(std::shared_ptr<TaskState> self) {
    while (self->running) {
        if (self->paused) {
            co_await engine::NextFrame{};
            continue;
        }
        bool more = false;
        try {
            more = self->routine.Step();
        } catch (...) {
            // The runner logs the failure; the task is over, though it raises no `Finished`.
            self->running = false;
            throw;
        }
        if (!more) {
            self->running = false;
            break;
        }
        const engine::Wait wait = self->routine.pending();
        const bool completed = co_await wait;
        self->routine.SetCompleted(completed);
    }
    self->Finished.Invoke(self->stopped);
}

}  // namespace Tavik
