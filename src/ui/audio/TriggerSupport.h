#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "foundation/task/Task.h"
#include "ui/audio/ICounterProgress.h"

namespace engine::widgets {
class Toggle;
}

/// What the sound and vibration triggers share: how they read hovers and presses, and how they
/// hook themselves to a toggle or a counting label on their object.
namespace Tavik::TriggerSupport {

/// The hover and press rule: when `filterRepeats`, a state equal to the last one seen is ignored
/// (false), else it is remembered. Hover and press share the remembered state.
inline bool AcceptState(bool& lastState, bool state, bool filterRepeats) {
    if (!filterRepeats)
        return true;
    if (state == lastState)
        return false;
    lastState = state;
    return true;
}

/// Whether a selection change counts: a deselection always, a selection only with a game
/// controller, which this game does not have.
inline bool AcceptSelect(bool selected) {
    return !selected;
}

engine::widgets::Toggle* FindToggle(const engine::Object& object);
ICounterProgress* FindCounter(const engine::Object& object);

/// Calls `hookUp` once at the end of the current frame.
Task AtEndOfFrame(engine::Callback<> hookUp);

}  // namespace Tavik::TriggerSupport
