/*
 * Chains child tweens by listening to them: one handler sits on every child's finished list, and
 * each report advances a shared counter that picks the next child to enable.
 */
#include "ui/tween/TweenSequence.h"

#include "engine/core/Object.h"

namespace Tavik {

void TweenSequence::Describe(engine::Fields& fields) {
    WidgetTween::Describe(fields);
    fields("tweeners", tweeners);
}

TweenSequence& TweenSequence::Begin(engine::Object& object, float duration) {
    return WidgetTween::Begin<TweenSequence>(object, duration);
}

void TweenSequence::Created() {
    for (auto& tween : tweeners) {
        if (engine::widgets::WidgetTween* t = tween.TryGet()) {
            t->onFinished.Add({this, &TweenSequence::OnChildFinished});
            // Children stay off until the sequence turns them on, so none plays by itself.
            t->setEnabled(false);
        }
    }
}

void TweenSequence::Enabled() {
    WidgetTween::Enabled();
    current = 0;
    PlayChild(0);
}

void TweenSequence::Disabled() {
    for (auto& tween : tweeners)
        if (engine::widgets::WidgetTween* t = tween.TryGet())
            t->setEnabled(false);
}

void TweenSequence::OnChildFinished() {
    ++current;
    // With 3 children the third report makes `current` 3, which is above 2, so the chain is over.
    if (current > static_cast<int>(tweeners.size()) - 1) {
        // Off before the handlers run: a handler that enables the sequence again is not undone
        // afterwards.
        setEnabled(false);
        onFinished.Invoke();
        return;
    }
    PlayChild(current);
}

void TweenSequence::PlayChild(int index) {
    if (index >= static_cast<int>(tweeners.size()))
        return;
    if (engine::widgets::WidgetTween* t = tweeners[index].TryGet()) {
        // From its beginning: a child that finished a run before would otherwise end at once.
        t->ResetToBeginning();
        t->setEnabled(true);
    }
}

}  // namespace Tavik
