/*
 * Puts the bound flag, inverted when reversed is set, on a toggle; a toggle already in that state
 * is left untouched.
 */
#include "ui/binding/BindUIToggle.h"

#include "engine/widgets/Toggle.h"

namespace Tavik {

void BindUIToggle::Describe(engine::Fields& fields) {
    DataSetter::Describe(fields);
    fields("uiToggle", uiToggle)("reversed", reversed);
}

void BindUIToggle::OnValueChanged(bool value) {
    engine::widgets::Toggle* toggle = uiToggle.TryGet();
    const bool on = value != reversed;
    if (toggle && toggle->value() != on)
        toggle->setValue(on);
}

}  // namespace Tavik
