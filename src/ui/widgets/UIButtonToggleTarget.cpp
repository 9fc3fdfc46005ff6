/*
 * Hooks a click handler onto the button beside it at start, and each click then flips the target's
 * active state.
 */
#include "ui/widgets/UIButtonToggleTarget.h"

#include "engine/widgets/Button.h"
#include "foundation/scene/SceneObjectExtension.h"

namespace Tavik {

void UIButtonToggleTarget::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("target", target);
}

void UIButtonToggleTarget::Started() {
    auto* button = object().GetComponent<engine::widgets::Button>();
    if (button == nullptr || !target)
        return;
    button->onClick.Add(engine::Callback<>(this, &UIButtonToggleTarget::OnClick));
}

void UIButtonToggleTarget::OnClick() {
    // The target is looked up at each click, so a replaced one is followed and a destroyed one is
    // ignored.
    if (engine::Object* o = target.TryGet())
        SceneObjectExtension::ToggleActive(*o);
}

}  // namespace Tavik
