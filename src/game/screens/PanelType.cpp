/*
 * Looks the type up in the panel template table first and pushes the panel only when a row exists.
 */
#include "game/screens/PanelType.h"

#include "ui/panels/PanelTemplates.h"
#include "ui/panels/UINavigationController.h"

Tavik::UIPanelController* PanelType::PushIfShipped(Tavik::UINavigationController& navigation, std::string_view type) {
    if (!Tavik::PanelTemplates::instance().GetTemplate(type))
        return nullptr;
    return navigation.PushPanel(type);
}
