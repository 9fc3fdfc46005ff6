/*
 * Times a cover with a delayed call. `Enter` and `Exit` both go through `Wait`, which activates
 * the object, and end in `OnFinished`.
 */
#include "ui/panels/TranstionControllerBase.h"

#include <utility>

#include "engine/core/Object.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "foundation/task/TaskUtil.h"

namespace Tavik {

void TranstionControllerBase::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("enterDuration", enterDuration)("exitDuration", exitDuration);
}

void TranstionControllerBase::ToggleVisible(bool visible) {
    SceneObjectExtension::ToggleActive(object(), visible);
}

void TranstionControllerBase::Enter(engine::Callback<> callback) {
    Wait(enterDuration, std::move(callback));
}

void TranstionControllerBase::Exit(engine::Callback<> callback) {
    Wait(exitDuration, std::move(callback));
}

void TranstionControllerBase::Wait(float seconds, engine::Callback<> callback) {
    // With the default durations, an `Enter` made 0.1 s into an `Exit` drops the exit's callback
    // here, and its own comes 1.1 s after the exit began.
    onFinished = std::move(callback);
    object().setActive(true);
    // Only the latest request ends in a call.
    delayCall.Stop();
    delayCall = TaskUtil::DelayCall(seconds, {this, &TranstionControllerBase::OnFinished});
}

void TranstionControllerBase::OnFinished() {
    // Cleared before the call, so a callback that starts another `Enter` or `Exit` does not lose
    // the new one.
    engine::Callback<> callback = std::exchange(onFinished, {});
    callback();
}

}  // namespace Tavik
