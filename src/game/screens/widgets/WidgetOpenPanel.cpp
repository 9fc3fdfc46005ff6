/*
 * Opens a panel on a click and tells the owner when it has opened and closed. Each click pushes a
 * panel, hooks its close and, if onOpened is set, starts a short delay; the close handler and the
 * delayed call share one flag, so a panel closed early is never announced as open.
 */
#include "game/screens/widgets/WidgetOpenPanel.h"

#include <memory>

#include "engine/widgets/Button.h"
#include "foundation/reflection/InspectorAttributes.h"
#include "foundation/task/TaskUtil.h"
#include "game/screens/PanelType.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

void WidgetOpenPanel::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("btnOpen", btnOpen)("panelType", panelType);
    Tavik::Inspector::Attach(fields, "panelType", Tavik::PopupConstantsAttribute(typeid(PanelType)));
}

void WidgetOpenPanel::Created() {
    if (auto* button = btnOpen.TryGet())
        button->onClick.Add(engine::Callback<>(this, &WidgetOpenPanel::OnClick_Open));
}

bool WidgetOpenPanel::isEnabled() const {
    const auto* button = btnOpen.TryGet();
    return button != nullptr && button->isEnabled();
}

void WidgetOpenPanel::setIsEnabled(bool enabled) {
    if (auto* button = btnOpen.TryGet())
        button->setIsEnabled(enabled);
}

void WidgetOpenPanel::OnClick_Open() {
    auto* navigation = Tavik::UINavigationController::instance();
    Tavik::UIPanelController* panel = navigation ? navigation->PushPanel(panelType) : nullptr;
    if (panel == nullptr)
        return;
    // Each click watches its own panel.
    auto closed = std::make_shared<bool>(false);
    // The flag is shared by pointer because either handler may run last. onClosed is looked up at
    // closing time, so one set after the click is still called.
    panel->onClose.Add(engine::Callback<bool>(this,
                                              [this, closed](bool) {
                                                  *closed = true;
                                                  if (onClosed)
                                                      onClosed();
                                              }),
                       true);
    if (onOpened)
        Tavik::TaskUtil::DelayCall(0.1f, engine::Callback<>(this, [this, closed] {
                                       // onOpened is tested again because the owner may have
                                       // cleared it during the delay. A panel closed after 0.05 s
                                       // has set the flag, so only onClosed has run.
                                       if (!*closed && onOpened)
                                           onOpened();
                                   }));
}
