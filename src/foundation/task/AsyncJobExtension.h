#pragma once

#include <chrono>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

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

}  // namespace Tavik::AsyncJobExtension
