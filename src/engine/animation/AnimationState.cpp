/*
 * Keeps one state's play head, mode and events consistent for the `Animation` that steps it, using
 * `fresh` to mark a new start and `eventVersion` to mark a changed event list.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>

namespace engine {

AnimationState::AnimationState(std::string name, std::shared_ptr<const AnimationClip> clip, WrapMode wrap)
    : stateName(std::move(name)), clipData(std::move(clip)), mode(WrapMode::Once), eventList(clipData->events) {
    setWrapMode(wrap);
}

void AnimationState::setTime(float seconds) {
    timeValue = seconds;
    fresh = true;
}

float AnimationState::normalizedTime() const {
    return length() > 0 ? timeValue / length() : 0;
}

void AnimationState::setNormalizedTime(float value) {
    setTime(value * length());
}

void AnimationState::setWrapMode(WrapMode value) {
    if (value == WrapMode::Default)
        value = clipData->wrapMode;
    // A clip may itself say `Default`, so the fallback is `Once` and `mode` never holds `Default`.
    mode = value == WrapMode::Default ? WrapMode::Once : value;
}

void AnimationState::setEnabled(bool value) {
    // Enabling a state that already plays must not count as a start, or its events would run
    // again.
    if (value && !isEnabled)
        fresh = true;
    isEnabled = value;
}

void AnimationState::AddEvent(ClipEvent event) {
    auto at = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    eventList.insert(at, std::move(event));
    ++eventVersion;
}

void AnimationState::ClearEvents() {
    eventList.clear();
    ++eventVersion;
}

}  // namespace engine
