#pragma once

#include <chrono>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Job.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

/// Wrappers that report a job's start and end to listeners, for tracing long waits.
namespace Tavik::AsyncJobExtension {

engine::CallbackList<const std::string&>& OnStartLog();
engine::CallbackList<const std::string&>& OnFinishLog();
engine::CallbackList<const std::string&>& OnStartTimeLog();
engine::CallbackList<const std::string&, std::chrono::duration<double>>& OnFinishTimeLog();

/// Raises `OnStartLog`, runs the job with its own waits, then raises `OnFinishLog`. A job that
/// throws passes its failure on, without the finish event.
engine::Routine WithLog(engine::Routine job, std::string message);
/// The same with `OnStartTimeLog` and `OnFinishTimeLog`, which gets the real time the job took.
engine::Routine WithTimeLog(engine::Routine job, std::string message);

/// `WithLog` over a job that gives a value: the job it returns gives the same value.
template <class T>
engine::Job<T> WithLog(engine::Job<T> job, std::string message) {
    OnStartLog().Invoke(message);
    while (job.Step()) {
        const engine::Wait wait = job.pending();
        const bool completed = co_await wait;
        job.SetCompleted(completed);
    }
    OnFinishLog().Invoke(message);
    co_return job.result();
}

/// `WithTimeLog` over a job that gives a value: the job it returns gives the same value.
template <class T>
engine::Job<T> WithTimeLog(engine::Job<T> job, std::string message) {
    const double start = engine::Time::realtimeSinceStartup();
    OnStartTimeLog().Invoke(message);
    while (job.Step()) {
        const engine::Wait wait = job.pending();
        const bool completed = co_await wait;
        job.SetCompleted(completed);
    }
    OnFinishTimeLog().Invoke(message, std::chrono::duration<double>(engine::Time::realtimeSinceStartup() - start));
    co_return job.result();
}

}  // namespace Tavik::AsyncJobExtension
