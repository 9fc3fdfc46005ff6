/*
 * Forwards a button's click to the navigation controller as a scene change, and passes the enabled
 * state through to that button.
 */
#include "game/screens/widgets/WidgetChangeScene.h"

#include "engine/widgets/Button.h"
#include "foundation/reflection/InspectorAttributes.h"
#include "game/screens/SceneType.h"
#include "ui/panels/UINavigationController.h"

void WidgetChangeScene::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("btnChange", btnChange)("sceneType", sceneType);
    Tavik::Inspector::Attach(fields, "sceneType", Tavik::PopupConstantsAttribute(typeid(SceneType)));
}

void WidgetChangeScene::Created() {
    if (auto* button = btnChange.TryGet())
        button->onClick.Add(engine::Callback<>(this, &WidgetChangeScene::OnClick_Change));
}

// A missing button reads as disabled, so a caller need not check the reference first.
bool WidgetChangeScene::isEnabled() const {
    const auto* button = btnChange.TryGet();
    return button != nullptr && button->isEnabled();
}

void WidgetChangeScene::setIsEnabled(bool enabled) {
    if (auto* button = btnChange.TryGet())
        button->setIsEnabled(enabled);
}

// Without a navigation controller the click is ignored. Click() also lands here and does not look
// at the enabled state.
void WidgetChangeScene::OnClick_Change() {
    if (auto* navigation = Tavik::UINavigationController::instance())
        navigation->ChangeScene(sceneType);
}
