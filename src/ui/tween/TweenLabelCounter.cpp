/*
 * Turns a tween's progress into a whole number, writes it to a label and reports changes. Begin
 * sets the range, and Apply then stores each new number in currentCount. That field is also where
 * a restart without a start value picks up, and what Apply compares against to decide whether to
 * notify.
 */
#include "ui/tween/TweenLabelCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/widgets/Label.h"
#include "ui/localization/Localization2.h"

namespace Tavik {

void TweenLabelCounter::Describe(engine::Fields& fields) {
    WidgetTween::Describe(fields);
    fields("from", from)("to", to)("uiLabel", uiLabel)("format", format);
}

TweenLabelCounter& TweenLabelCounter::Begin(engine::Object& object, float duration, int from, int to) {
    TweenLabelCounter& tween = WidgetTween::Begin<TweenLabelCounter>(object, duration);
    tween.currentCount = from;
    tween.from = from;
    tween.to = to;
    // Comes after the range is set, because a finish on the spot has to show the new end value.
    tween.FinishAtOnce();
    return tween;
}

TweenLabelCounter& TweenLabelCounter::Begin(engine::Object& object, float duration, int to) {
    const auto* existing = object.GetComponent<TweenLabelCounter>();
    // The old count is read before the other overload overwrites it; an object without a counter
    // starts from 0.
    return Begin(object, duration, existing ? existing->currentCount : 0, to);
}

void TweenLabelCounter::IncrCount(float amount) {
    if (factor() < 1)
        setFactor(factor() + speed() * amount);
}

void TweenLabelCounter::Created() {
    currentCount = from;
}

void TweenLabelCounter::Apply(float f, bool isFinished) {
    (void)isFinished;
    const int previous = currentCount;
    // In double precision every int and every difference of two ints is exact, so the end is `to`.
    const double at = std::ceil((static_cast<double>(to) - from) * f + from);
    // From 0 to 10 at f = 0.25 gives 2.5, shown as 3. A factor outside 0..1 can carry the result
    // past the int range, where the cast would be undefined, hence the clamp first.
    currentCount = static_cast<int>(std::clamp(at, static_cast<double>(std::numeric_limits<int>::min()),
                                               static_cast<double>(std::numeric_limits<int>::max())));
    if (engine::widgets::Label* label = uiLabel.TryGet()) {
        if (format.empty())
            label->text = std::to_string(currentCount);
        else if (format.front() == '@')
            label->text = engine::Format(Localization2::Get(format), std::to_string(currentCount));
        else
            label->text = engine::Format(format, currentCount);
    }
    // Runs after the label is written, so listeners find the new text in place; it also runs when
    // there is no label.
    if (currentCount != previous)
        onChange.Invoke();
}

}  // namespace Tavik
