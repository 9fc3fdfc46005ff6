#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "foundation/task/Task.h"

/// Delayed calls on the task runner.
namespace Tavik::TaskUtil {

/// Calls `action` once after `delay` seconds of game time (slowed and stopped with the time scale),
/// or of real time with `realtime`. Stopping the returned task first cancels the call. An action
/// whose owner is destroyed meanwhile is not called.
Task DelayCall(float delay, engine::Callback<> action, bool realtime = false);

/// The routines behind `DelayCall`: one timed wait, then the call.
engine::Routine WaitTime(float delay, engine::Callback<> action);
engine::Routine WaitRealtime(float delay, engine::Callback<> action);

}  // namespace Tavik::TaskUtil
