/*
 * On every state set, even an unchanged one, switches all the state objects off and then one back
 * on, after the base button has done its own work.
 */
#include "ui/widgets/UIButtonWidget.h"

#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik {

void UIButtonWidget::Describe(engine::Fields& fields) {
    Button::Describe(fields);
    fields("normalWidget", normalWidget)("hoverWidget", hoverWidget)("pressedWidget", pressedWidget);
    fields("disabledWidget", disabledWidget);
}

void UIButtonWidget::SetState(State s, bool immediate) {
    Button::SetState(s, immediate);
    engine::Ref<engine::Object>* all[] = {&normalWidget, &hoverWidget, &pressedWidget, &disabledWidget};
    // All go off before one goes on, so an object shared by several states ends up active; hiding
    // the others afterwards could switch it off again.
    for (auto* ref : all)
        if (engine::Object* o = ref->TryGet())
            SceneObjectExtension::ToggleActive(*o, false);
    engine::Object* shown = nullptr;
    switch (s) {
        case State::Normal: break;
        case State::Hover: shown = hoverWidget.TryGet(); break;
        case State::Pressed: shown = pressedWidget.TryGet(); break;
        case State::Disabled: shown = disabledWidget.TryGet(); break;
    }
    // Normal arrives here with nothing chosen as well, so this one fallback serves it and the
    // states without an object.
    if (shown == nullptr)
        shown = normalWidget.TryGet();
    if (shown != nullptr)
        SceneObjectExtension::ToggleActive(*shown, true);
}

}  // namespace Tavik
