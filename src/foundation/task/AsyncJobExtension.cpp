#include "foundation/task/AsyncJobExtension.h"

#include "engine/core/Time.h"

namespace Tavik::AsyncJobExtension {

engine::CallbackList<const std::string&>& OnStartLog() {
    static engine::CallbackList<const std::string&> event;
    return event;
}
engine::CallbackList<const std::string&>& OnFinishLog() {
    static engine::CallbackList<const std::string&> event;
    return event;
}
engine::CallbackList<const std::string&>& OnStartTimeLog() {
    static engine::CallbackList<const std::string&> event;
    return event;
}
engine::CallbackList<const std::string&, std::chrono::duration<double>>& OnFinishTimeLog() {
    static engine::CallbackList<const std::string&, std::chrono::duration<double>> event;
    return event;
}

engine::Routine WithLog(engine::Routine job, std::string message) {
    OnStartLog().Invoke(message);
    while (job.Step()) {
        const engine::Wait wait = job.pending();
        const bool completed = co_await wait;
        job.SetCompleted(completed);
    }
    OnFinishLog().Invoke(message);
}

engine::Routine WithTimeLog(engine::Routine job, std::string message) {
    const double start = engine::Time::realtimeSinceStartup();
    OnStartTimeLog().Invoke(message);
    while (job.Step()) {
        const engine::Wait wait = job.pending();
        const bool completed = co_await wait;
        job.SetCompleted(completed);
    }
    OnFinishTimeLog().Invoke(message, std::chrono::duration<double>(engine::Time::realtimeSinceStartup() - start));
}

}  // namespace Tavik::AsyncJobExtension
