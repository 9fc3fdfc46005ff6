/*
 * Applies a bound flag to a button, either to its enabled state or to its visibility.
 */
#include "ui/binding/BindUIButton.h"

#include "engine/widgets/Button.h"
#include "ui/widgets/WTKExtension.h"

namespace Tavik {

void BindUIButton::Describe(engine::Fields& fields) {
    DataSetter::Describe(fields);
    fields("uiButton", uiButton)("reversed", reversed)("controlType", controlType);
}

void BindUIButton::OnValueChanged(bool value) {
    engine::widgets::Button* button = uiButton.TryGet();
    if (!button)
        return;
    // Comparing with reversed inverts the flag only when reversed is true: true with reversed
    // gives off.
    const bool on = value != reversed;
    if (controlType == ControlType::toggleEnable)
        button->setIsEnabled(on);
    else
        WTKExtension::ToggleActive(*button, on);
}

}  // namespace Tavik
