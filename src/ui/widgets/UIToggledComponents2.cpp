/*
 * Subscribes to the toggle on the same object at creation and, on each change, pushes its value to
 * one list of objects and the inverse to another. An object without a toggle at that moment gets
 * no subscription.
 */
#include "ui/widgets/UIToggledComponents2.h"

#include "engine/widgets/Toggle.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik {

void UIToggledComponents2::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("activate", activate)("deactivate", deactivate);
}

void UIToggledComponents2::Created() {
    if (auto* toggle = object().GetComponent<engine::widgets::Toggle>())
        toggle->onChange.Add(engine::Callback<>(this, &UIToggledComponents2::OnChange));
}

void UIToggledComponents2::OnChange() {
    const engine::widgets::Toggle* toggle = engine::widgets::Toggle::current();
    if (!enabled() || toggle == nullptr)
        return;
    const bool on = toggle->value();
    for (auto& ref : activate)
        if (engine::Object* o = ref.TryGet())
            SceneObjectExtension::ToggleActive(*o, on);
    // This list is applied last, so an object named in both lists ends with the inverted value.
    for (auto& ref : deactivate)
        if (engine::Object* o = ref.TryGet())
            SceneObjectExtension::ToggleActive(*o, !on);
}

}  // namespace Tavik
