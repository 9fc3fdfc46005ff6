/*
 * Shows or hides the bound object as the flag changes; value != reversed inverts the flag when
 * reversed is set, and an unset object is skipped.
 */
#include "ui/binding/BindSceneObjectToggle.h"

#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik {

void BindSceneObjectToggle::Describe(engine::Fields& fields) {
    DataSetter::Describe(fields);
    fields("go", go)("reversed", reversed);
}

void BindSceneObjectToggle::OnValueChanged(bool value) {
    if (engine::Object* target = go.TryGet())
        SceneObjectExtension::ToggleActive(*target, value != reversed);
}

}  // namespace Tavik
