/*
 * Places a pushed panel in the stack and switches it on or off as the top panel changes. A push
 * sets the depths, then builds the backdrop, whose widget and button later calls use. After that,
 * each change of the top panel runs a before step, the show or hide itself and an after step. Two
 * records link these passes: `hiddenByStack` marks a panel that the stack switched off, and
 * `disabledTargets` holds the objects to switch on again.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/EventListener.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "ui/panels/IWidgetFollower.h"
#include "ui/panels/ToolkitChild.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace Tavik {

namespace {

void SetLocalZ(engine::Object& object, float z) {
    glm::vec3 position = object.localPosition();
    position.z = z;
    object.setLocalPosition(position);
}

}  // namespace

void UIPanelController::OnPanelPushed(std::string type, UINavigationController& controller, int newDepth, int panelZ,
                                      std::optional<PanelBackdropType> backdropType) {
    panelType = std::move(type);
    navigation = &controller;
    depth = newDepth;
    if (auto* panel = uiPanel.TryGet()) {
        // Read before the panel moves, because nested panels keep their distance from the old
        // depth: going from 10 to 50 takes a nested panel at 13 to 53.
        const int oldDepth = panel->depth();
        panel->setDepth(newDepth);
        if (config.fixChildPanelDepth) {
            for (engine::widgets::Panel* nested : object().GetComponentsInChildren<engine::widgets::Panel>(true))
                if (nested != panel)
                    nested->setDepth(newDepth + (nested->depth() - oldDepth));
        }
        SetLocalZ(panel->object(), static_cast<float>(panelZ));
    }
    // A push that names `None` gets no backdrop even if the config has one; only an absent value
    // falls back to the config.
    MakeBackdrop(backdropType.value_or(config.backdropType));
    controller.ToggleBlockerPanel(true);
}

void UIPanelController::MakeBackdrop(PanelBackdropType type) {
    if (type == PanelBackdropType::None)
        return;
    engine::Object* prefab = PanelBackdropTemplates::instance().GetTemplate(type);
    if (!prefab)
        return;
    engine::Object& backdrop = AddToolkitChild(object(), *prefab);
    auto* widget = backdrop.GetComponent<engine::widgets::Widget>();
    if (widget) {
        widget->AnchorTo(engine::widgets::AnchorTarget::Parent, {-10, -10, 10, 10});
        widget->setDepth(BACKDROP_DEPTH_2D);
    }
    SetLocalZ(backdrop, BACKDROP_DEPTH_3D);
    if (widget && config.fixBackdropSize) {
        if (auto* box = backdrop.GetComponent<engine::BoxCollider>()) {
            // Set after anchoring, so the collider's size is written last; fractions are dropped,
            // making 640.8 into 640.
            widget->setWidth(std::trunc(box->size().x));
            widget->setHeight(std::trunc(box->size().y));
        }
    }
    backdropWidget = widget;
    backdropTouch = backdrop.GetComponent<engine::widgets::Button>();
    if (!widget)
        return;
    for (std::size_t i = 0; i < renderQueueModifiers.size(); ++i) {
        auto* follower = dynamic_cast<IWidgetFollower*>(renderQueueModifiers[i].TryGet());
        if (!follower) {
            engine::Log::Warning("renderQueueModifiers[{0}] is NULL", i);
            continue;
        }
        follower->SetTarget(widget);
    }
}

// Only adjusts the depths of an object supplied by the caller. It is not recorded, so `backdrop()`
// and the touch handling keep referring to the one from `MakeBackdrop`.
void UIPanelController::SetBackdrop(engine::Object& backdrop, bool checkRenderQueueModifiers) {
    (void)checkRenderQueueModifiers;
    if (auto* widget = backdrop.GetComponent<engine::widgets::Widget>())
        widget->setDepth(BACKDROP_DEPTH_2D);
    SetLocalZ(backdrop, BACKDROP_DEPTH_3D);
}

engine::widgets::Widget* UIPanelController::backdrop() const {
    return backdropWidget.TryGet();
}

void UIPanelController::CatchFallThroughTouchEvent(engine::Callback<> callback, bool onClick) {
    engine::widgets::Button* button = backdropTouch.TryGet();
    if (!button)
        return;
    if (onClick) {
        // Replaces every click handler on the button, whoever added it; an empty callback just
        // leaves it without any.
        button->onClick.Clear();
        if (callback)
            button->onClick.Add(std::move(callback));
        return;
    }
    engine::widgets::EventListener& listener = engine::widgets::EventListener::For(button->object());
    // Unlike the click branch, this removes only the handler added here earlier, so other press
    // listeners stay.
    if (backdropPress)
        listener.onPress.Remove(backdropPress);
    backdropPress = {};
    if (!callback)
        return;
    backdropPress = engine::Callback<bool>(this, [callback](bool pressed) {
        if (pressed)
            callback();
    });
    listener.onPress.Add(backdropPress);
}

void UIPanelController::ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig) {
    ApplyTopPanelConfig(topPanelConfig, topPanelConfig.hidePreviousPanels);
}

// The address decides whether this panel is the top one, so passing a copy of its config would
// send it down the hide path.
void UIPanelController::ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig, bool coveredByHider) {
    const bool visible = object().activeSelf();
    if (&topPanelConfig == &config) {
        BeforeShow(visible);
        Show();
        AfterShow(object().activeSelf());
        return;
    }
    // Runs even when the panel itself stays visible, so the auto-hide targets of an `alwaysShow`
    // panel are still switched off.
    BeforeHide(visible);
    if (topPanelConfig.hidePreviousPanels) {
        // With A below hider B and plain C on top, `coveredByHider` keeps A hidden; once B leaves,
        // A is reactivated without `OnShow`, since it is still covered.
        Hide();
    } else if (hiddenByStack && !coveredByHider) {
        // The panel that hid it has left: it is covered, but no longer hidden.
        hiddenByStack = false;
        object().setActive(true);
    }
    AfterHide(object().activeSelf());
}

void UIPanelController::Show() {
    if (object().activeSelf()) {
        OnShow(false);
        return;
    }
    hiddenByStack = false;
    object().setActive(true);
    OnShow(true);
}

void UIPanelController::Hide() {
    if (config.alwaysShow)
        return;
    // A panel that was already inactive is not marked `hiddenByStack`, so the stack will not wake
    // it later.
    if (!object().activeSelf()) {
        OnHide(false);
        return;
    }
    hiddenByStack = true;
    object().setActive(false);
    OnHide(true);
}

void UIPanelController::BeforeShow(bool visible) {
    (void)visible;
    for (const auto& target : disabledTargets)
        if (target)
            SceneObjectExtension::ToggleActive(*target, true);
    disabledTargets.clear();
}

void UIPanelController::BeforeHide(bool visible) {
    (void)visible;
    // A filled list means the targets are already off from an earlier hide, and it must survive
    // until `BeforeShow` uses it. Only targets found active are recorded: with A on and B off,
    // showing again turns on A alone.
    if (!disabledTargets.empty() || autoHideTargets.empty())
        return;
    for (const auto& target : autoHideTargets) {
        if (!target || !target->activeSelf())
            continue;
        disabledTargets.push_back(target);
        target->setActive(false);
    }
}

}  // namespace Tavik
