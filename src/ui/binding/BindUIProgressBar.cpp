/*
 * Shows a bound number on a progress bar, directly or through a tween. The first tweened value is
 * placed at once; later ones move from the present value, over a time from CountDuration.
 */
#include "ui/binding/BindUIProgressBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/binding/CountDuration.h"
#include "ui/tween/TweenProgressBar.h"

namespace Tavik {

void BindUIProgressBar::Describe(engine::Fields& fields) {
    DataSetter::Describe(fields);
    fields("uiProgress", uiProgress)("tweenProgress", tweenProgress)("reversed", reversed)("duration", duration);
    fields("amountPerDuration", amountPerDuration)("durationMin", durationMin)("durationMax", durationMax);
}

void BindUIProgressBar::OnValueChanged(float value) {
    // Reversing comes before clamping, so 1.2 reversed becomes -0.2 and then 0.
    const float x = std::clamp(reversed ? 1 - value : value, 0.0f, 1.0f);
    engine::widgets::ProgressBar* bar = uiProgress.TryGet();
    TweenProgressBar* tween = tweenProgress.TryGet();
    if (!tween) {
        if (bar && bar->value() != x)
            bar->setValue(x);
    } else if (!inited) {
        tween->from = x;
        tween->to = x;
        tween->Sample(1, true);
        inited = true;
    } else {
        // Starts from the value the bar holds now, not the last target, which an unfinished move
        // may not have reached.
        const float now = bar ? bar->value() : tween->value();
        const float d = CountDuration(std::abs(x - now), duration, amountPerDuration, durationMin, durationMax);
        TweenProgressBar::Begin(tween->object(), d, now, x);
    }
    // Holds the target, even while a tween is still on its way there.
    current = x;
}

}  // namespace Tavik
