/*
 * Picks the start value for a progress bar tween: the bar an existing tween already moves comes
 * before the object's own, and 0 serves without either.
 */
#include "ui/tween/TweenProgressBar.h"

namespace Tavik {

TweenProgressBar& TweenProgressBar::Begin(engine::Object& object, float duration, float to) {
    const auto* bar = object.GetComponent<engine::widgets::ProgressBar>();
    const auto* existing = object.GetComponent<TweenProgressBar>();
    float start = bar ? bar->value() : 0.0f;
    if (existing && existing->slider)
        start = existing->value();
    return BeginOn<TweenProgressBar>(object, duration, start, to);
}

}  // namespace Tavik
