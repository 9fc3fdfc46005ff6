/*
 * Extends the toolkit button with a swap of two objects on a state change and a colour reset when
 * it is switched off. Both overrides compare states around the call to the base class, so the
 * order of those calls matters.
 */
#include "ui/widgets/UIButton2.h"

#include "engine/widgets/WidgetTweens.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik {

void UIButton2::Describe(engine::Fields& fields) {
    Button::Describe(fields);
    fields("normalWidget", normalWidget)("disabledWidget", disabledWidget);
}

void UIButton2::SetState(State s, bool immediate) {
    // Must be read before the base call, which takes over the new state and would make the two
    // equal.
    const bool changed = s != state();
    Button::SetState(s, immediate);
    if (!changed)
        return;
    if (engine::Object* o = normalWidget.TryGet())
        SceneObjectExtension::ToggleActive(*o, s != State::Disabled);
    if (engine::Object* o = disabledWidget.TryGet())
        SceneObjectExtension::ToggleActive(*o, s == State::Disabled);
}

void UIButton2::Disabled() {
    const bool midway = isInitialized() && state() != State::Normal && state() != State::Disabled;
    Button::Disabled();
    if (!midway)
        return;
    if (engine::Object* t = target())
        if (auto* tween = t->GetComponent<engine::widgets::ColorTween>()) {
            // The colour is set first and the tween then stopped, so the fade cannot carry on from
            // where it was.
            tween->setValue(defaultColor());
            tween->setEnabled(false);
        }
}

}  // namespace Tavik
