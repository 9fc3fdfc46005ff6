/*
 * Builds the layer that toasts live in and keeps the list of those on display. A toast is copied
 * from its template into the container made by MakeToastLayer, pushes the earlier ones down, joins
 * the list and is then shown; its end callback takes it off the list and destroys it.
 * MakeToastLayer therefore has to run before a toast can appear.
 */
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "engine/widgets/Widget.h"
#include "foundation/scene/TemplateUtil.h"
#include "ui/panels/ToastMessage.h"
#include "ui/panels/ToolkitChild.h"
#include "ui/panels/UINavigationController.h"

namespace Tavik {

namespace {

// Stands for a missing object or panel when the smaller of two depths is taken.
constexpr int noPanelDepth = 1000;

int DepthOf(const engine::Object* object) {
    if (!object)
        return noPanelDepth;
    auto* panel = object->GetComponent<engine::widgets::Panel>();
    return panel ? panel->depth() : noPanelDepth;
}

}  // namespace

void UINavigationController::MakeToastLayer() {
    engine::Object& parent = uiRoot ? uiRoot->object() : object();
    engine::Object& layer = AddToolkitChild(parent, "_PanelToastMessage");
    auto& panel = layer.AddComponent<engine::widgets::Panel>();
    const engine::Object* loading = loadingPanel ? &loadingPanel->object() : nullptr;
    // Ten below the lower of the two keeps toasts behind both the loading screen and the blocker.
    // With a loading screen at 900 and no blocker the layer gets min(900, 1000) - 10 = 890; with
    // neither it gets 990.
    panel.setDepth(std::min(DepthOf(loading), DepthOf(GetBlockerPanel())) - 10);
    engine::Object& container = AddToolkitChild(layer, "_Container");
    container.AddComponent<engine::widgets::Widget>();
    toastRoot = &container;
}

engine::Object* UINavigationController::toastMessageRoot() const {
    return toastRoot.TryGet();
}

std::vector<ToastMessage*> UINavigationController::toastMessages() const {
    std::vector<ToastMessage*> shown;
    for (const auto& toast : toasts)
        if (toast)
            shown.push_back(toast.get());
    return shown;
}

void UINavigationController::ShowToastMessage(std::string_view templatePath) {
    ShowToastMessage({}, templatePath);
}

void UINavigationController::ShowToastMessage(std::string_view message, std::string_view templatePath) {
    if (engine::Object* prefab = TemplateUtil::Load(templatePath))
        ShowToastMessage(message, *prefab);
}

void UINavigationController::ShowToastMessage(const engine::Object& prefab) {
    ShowToastMessage({}, prefab);
}

void UINavigationController::ShowToastMessage(std::string_view message, const engine::Object& prefab) {
    engine::Object* container = toastRoot.TryGet();
    if (!prefab.GetComponent<ToastMessage>() || !container) {
        engine::Log::Error("[TAVIK::UINavigationController] ShowToastMessage:: '{}' is not a toast", prefab.name());
        return;
    }
    engine::Object& copy = AddToolkitChild(*container, prefab);
    auto* toast = copy.GetComponent<ToastMessage>();
    copy.setLocalRotation({1, 0, 0, 0});
    copy.setLocalScale({1, 1, 1});
    copy.setLocalPosition(prefab.localPosition());
    // The new toast is not in the list yet, so only earlier ones move. With toasts 40 high, one
    // shown at y 100 drops to 60 and then to 20 as two more arrive. Nothing moves back up when a
    // toast ends.
    for (const auto& older : toasts) {
        if (!older)
            continue;
        glm::vec3 position = older->object().localPosition();
        position.y -= toast->height();
        older->object().setLocalPosition(position);
    }
    // The toast joins the list before Show, so the end callback finds its entry to erase however
    // soon it runs.
    toasts.emplace_back(toast);
    if (!message.empty())
        toast->SetMessage(message);
    engine::Ref<ToastMessage> shown(toast);
    toast->Show(engine::Callback<>(this, [this, shown] {
        std::erase(toasts, shown);
        // The object may already be gone by the time the callback runs, so it is stopped and
        // destroyed only if the reference still holds.
        if (shown) {
            shown->Stop();
            engine::Destroy(shown->object());
        }
    }));
}

void UINavigationController::ClearToastMessages() {
    for (const auto& toast : toasts)
        if (toast)
            toast->Stop();
    // The container is left in place, so new toasts can be shown after a clear.
    toasts.clear();
}

}  // namespace Tavik
