/*
 * Keeps the scene's panels as a stack, `panels`, with the top panel last. `Created` puts in the
 * root, found in the scene or pushed from a template; later pushes append, and removals go through
 * `Discard`, followed by `RefreshTop` when the top was taken. Running counters give new panels
 * their 2D depth, while the 3D depth follows from the place in the stack. A removed panel's object
 * lives until the end of the frame, so returned pointers are good only until then.
 */
#include "ui/panels/UINavigationController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Root.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/ToolkitChild.h"
#include "ui/panels/TranstionControllerBase.h"
#include "ui/panels/UIPanelController.h"

namespace Tavik {

void UINavigationController::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("isDynamicRoot", isDynamicRoot)("rootPanelType", rootPanelType)("transtionPanel", transtionPanel)(
        "loadingPanel", loadingPanel)("blockerPanel", blockerPanel);
}

UINavigationController* UINavigationController::instance() {
    return current.TryGet();
}

void UINavigationController::Record(std::string_view panelEntry) {
    // `Record("+stage_ready")` adds "PNL:+stage_ready" to `navigationHistory` and "+stage_ready"
    // to `panelHistory`.
    navigationHistory.Add("PNL:" + std::string(panelEntry));
    panelHistory.Add(std::string(panelEntry));
}

void UINavigationController::Created() {
    // All of this is set before the root goes in: the root's setup adds to the depths, `PushPanel`
    // parents under `uiRoot`, and `instance()` already answers while the panel is set up.
    current = this;
    staticDepth = STATIC_PANEL_DEPTH_2D;
    dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    uiRoot = object().GetComponent<engine::widgets::Root>();
    if (isDynamicRoot)
        PushPanel(rootPanelType);
    else
        SetUpStaticRoot();
    MakeToastLayer();
}

namespace {

/// The first enabled panel on `object` or below it, skipping objects switched off themselves. While
/// a scene is being built the objects below are not yet active in the hierarchy, so their own flags
/// are what counts.
UIPanelController* FindRootPanel(engine::Object& object) {
    if (!object.activeSelf())
        return nullptr;
    for (UIPanelController* panel : object.GetComponents<UIPanelController>())
        if (panel->enabled())
            return panel;
    // The object's own panels come first, then each child's whole branch in order, so the search
    // is depth first.
    for (engine::Object* child : object.children())
        if (UIPanelController* found = FindRootPanel(*child))
            return found;
    return nullptr;
}

}  // namespace

void UINavigationController::SetUpStaticRoot() {
    UIPanelController* found = FindRootPanel(object());
    if (!found)
        CheckRoot();
    root = found;
    staticDepth += STEP_PANEL_DEPTH_2D;
    panels.emplace_back(found);
    Record("+$" + found->object().name());
    found->OnPanelPushed(std::string(PanelTemplates::STATIC), *this, staticDepth,
                         static_cast<int>(panels.size()) * STEP_PANEL_DEPTH_3D);
    found->OnBecameTopPanel();
    // The automatic push waits for the root's `onStart`; the loading panel is switched on here and
    // off again in `PushAutoPanel`.
    if (hasAutoPushPanel) {
        ToggleLoadingPanel(true);
        found->onStart.Add({this, &UINavigationController::PushAutoPanel}, true);
    }
}

void UINavigationController::PushAutoPanel() {
    // The request is copied and cleared before the push, so code that runs during the push finds
    // none pending, and a new request made there is not overwritten.
    const std::string type = autoPushPanel;
    hasAutoPushPanel = false;
    autoPushPanel = std::string(PanelTemplates::UNKNOWN);
    PushPanel(type);
    ToggleLoadingPanel(false);
}

void UINavigationController::CheckRoot() const {
    if (!root)
        throw std::logic_error("No root panel found.");
}

// Drops references that have become empty, so the loops that follow it can dereference every
// entry.
void UINavigationController::Prune() {
    std::erase_if(panels, [](const engine::Ref<UIPanelController>& p) { return !p; });
}

UIPanelController* UINavigationController::PushPanel(std::string_view type,
                                                     std::optional<PanelBackdropType> backdropType) {
    const PanelTemplate* row = PanelTemplates::instance().GetTemplate(type);
    engine::Object* prefab = row && !row->panelTemplate.empty() ? &row->panelTemplate.get() : nullptr;
    // Both template checks come before the first change, so a failed push leaves stack, depths and
    // history as they were.
    if (!prefab) {
        engine::Log::Error("[TAVIK::UINavigationController] PushPanel:: no panel template for '{}'", type);
        return nullptr;
    }
    if (!prefab->GetComponent<UIPanelController>()) {
        engine::Log::Error("[TAVIK::UINavigationController] PushPanel:: the template of '{}' carries no panel", type);
        return nullptr;
    }
    Prune();
    lastPanelType = std::string(type);
    engine::Object& parent = uiRoot ? uiRoot->object() : object();
    engine::Object& copy = AddToolkitChild(parent, *prefab);
    auto* panel = copy.GetComponent<UIPanelController>();
    if (!root)
        root = panel;
    // Going from the top down, `hider` tells each panel whether one above it hides those before
    // it. With A below B, where only B hides, pushing a plain C gives B false and A true.
    bool hider = panel->config.hidePreviousPanels;
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        (*it)->ApplyTopPanelConfig(panel->config, hider);
        hider = hider || (*it)->config.hidePreviousPanels;
    }
    panel->ApplyTopPanelConfig(panel->config);
    dynamicDepth += STEP_PANEL_DEPTH_2D;
    // Listed before `OnPanelPushed`, so that the size counts the new panel: the third one gets 3 *
    // STEP_PANEL_DEPTH_3D.
    panels.emplace_back(panel);
    Record("+" + std::string(type));
    panel->OnPanelPushed(std::string(type), *this, dynamicDepth, static_cast<int>(panels.size()) * STEP_PANEL_DEPTH_3D,
                         backdropType);
    panel->OnBecameTopPanel();
    return panel;
}

// Does not touch `panels`; callers take the panel out of the list first.
void UINavigationController::Discard(UIPanelController& panel) {
    panel.destroyed = true;  // its object goes at the end of the frame; it must not open meanwhile
    Record("-" + panel.GetPanelType());
    engine::Destroy(panel.object());
}

void UINavigationController::RefreshTop() {
    if (panels.empty())
        return;
    UIPanelController& top = *panels.back();
    lastPanelType = top.GetPanelType();
    // Starts false, unlike in `PushPanel`, because here the top panel is itself in the list and
    // has nothing above it. Its own flag counts from the next panel down.
    bool hider = false;
    for (auto it = panels.rbegin(); it != panels.rend(); ++it) {
        (*it)->ApplyTopPanelConfig(top.config, hider);
        hider = hider || (*it)->config.hidePreviousPanels;
    }
    top.OnBecameTopPanel();
}

UIPanelController* UINavigationController::PopPanel() {
    CheckRoot();
    Prune();
    if (panels.empty())
        return nullptr;
    UIPanelController* panel = panels.back().get();
    panels.pop_back();
    Discard(*panel);
    dynamicDepth -= STEP_PANEL_DEPTH_2D;
    RefreshTop();
    // The panel can still be read, as its object goes at the end of the frame. One removed before
    // it had opened may have been what the blocker was waiting for.
    if (!panel->isOpened())
        LiftBlockerUnlessOpening();
    return panel;
}

UIPanelController* UINavigationController::PopPanel(UIPanelController& panel) {
    CheckRoot();
    Prune();
    if (!panels.empty() && panels.back() == &panel)
        return PopPanel();
    auto it = std::find(panels.begin(), panels.end(), &panel);
    if (it == panels.end())
        return nullptr;
    // The panel lies below the top, so `dynamicDepth` stays: the panels above keep their depths,
    // and the next push must still land over them.
    panels.erase(it);
    Discard(panel);
    if (!panel.isOpened())
        LiftBlockerUnlessOpening();
    return &panel;
}

void UINavigationController::RemoveClosedPanel(UIPanelController& panel, bool liftBlocker) {
    Prune();
    const bool wasTop = !panels.empty() && panels.back() == &panel;
    auto it = std::find(panels.begin(), panels.end(), &panel);
    // A panel that is not in the list is only destroyed, with no history entry and no change of
    // depth.
    if (it == panels.end()) {
        engine::Destroy(panel.object());
    } else {
        panels.erase(it);
        Discard(panel);
        if (wasTop) {
            dynamicDepth -= STEP_PANEL_DEPTH_2D;
            RefreshTop();
        }
    }
    if (liftBlocker)
        LiftBlockerUnlessOpening();
}

void UINavigationController::LiftBlockerUnlessOpening() {
    // A remaining panel that is neither opened nor about to be disposed of keeps the blocker up;
    // one that is closing does not.
    for (const auto& p : panels)
        if (p && !p->isOpened() && !p->willDispose())
            return;
    ToggleBlockerPanel(false);
}

void UINavigationController::LiftBlockerFor(const std::vector<UIPanelController*>& removed) {
    // One unopened panel among those removed is enough to look at the blocker again; if all had
    // opened, it is left alone.
    if (std::any_of(removed.begin(), removed.end(), [](UIPanelController* p) { return !p->isOpened(); }))
        LiftBlockerUnlessOpening();
}

std::vector<UIPanelController*> UINavigationController::PopToPanel(std::string_view type) {
    Prune();
    std::vector<UIPanelController*> removed;
    // The panel of the given type stays. With STATIC, a, b, c, asking for "a" returns c, then b,
    // and lowers the depth two steps. If no panel has the type, the stack is emptied, root
    // included.
    while (!panels.empty() && panels.back()->GetPanelType() != type) {
        UIPanelController* panel = panels.back().get();
        panels.pop_back();
        Discard(*panel);
        removed.push_back(panel);
        dynamicDepth -= STEP_PANEL_DEPTH_2D;
    }
    RefreshTop();
    LiftBlockerFor(removed);
    return removed;
}

std::vector<UIPanelController*> UINavigationController::PopToRootPanel() {
    Prune();
    std::vector<UIPanelController*> removed;
    // The bottom entry stays whatever its type; the result lists the removed panels from the top
    // down.
    while (panels.size() > 1) {
        UIPanelController* panel = panels.back().get();
        panels.pop_back();
        Discard(*panel);
        removed.push_back(panel);
    }
    dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    RefreshTop();
    LiftBlockerFor(removed);
    return removed;
}

UIPanelController* UINavigationController::topPanel() {
    Prune();
    return panels.empty() ? nullptr : panels.back().get();
}

bool UINavigationController::hasOpenedPanel() {
    Prune();
    // The test is by type, not by `isOpened()`, so a panel still opening counts, and so does a
    // root that was pushed from a template.
    return std::any_of(panels.begin(), panels.end(),
                       [](const auto& p) { return p->GetPanelType() != PanelTemplates::STATIC; });
}

UIPanelController* UINavigationController::GetPanel(std::string_view type, bool reverse) {
    Prune();
    // `reverse` means from the bottom up, while the default looks from the top down. With a, b, a
    // on the stack, "a" gives the first entry when reversed and the last otherwise.
    if (reverse) {
        for (const auto& p : panels)
            if (p->GetPanelType() == type)
                return p.get();
        return nullptr;
    }
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if ((*it)->GetPanelType() == type)
            return it->get();
    return nullptr;
}

bool UINavigationController::IsTopPanel(const UIPanelController& panel) {
    if (hasLoadingPanel())
        return false;
    return topPanel() == &panel;
}

UIPanelController* UINavigationController::rootPanel() const {
    return root.TryGet();
}

int UINavigationController::panelCount() {
    Prune();
    return static_cast<int>(panels.size());
}

void UINavigationController::ToggleBlockerPanel(bool isOn) {
    engine::widgets::Panel* blocker = blockerPanel.TryGet();
    if (!blocker)
        return;
    blockerShown = isOn;
    SceneObjectExtension::ToggleActive(blocker->object(), isOn);
    // Recorded on every call that gets here, even when the blocker was already in the wanted
    // state.
    Record(std::string(isOn ? "+" : "-") + "CommonBlocker");
}

engine::Object* UINavigationController::GetBlockerPanel() const {
    engine::widgets::Panel* blocker = blockerPanel.TryGet();
    return blocker ? &blocker->object() : nullptr;
}

// Tells whether a blocker is assigned, not whether it is up; `blockerShown` holds that.
bool UINavigationController::hasBlockerPanel() const {
    return static_cast<bool>(blockerPanel);
}

void UINavigationController::GoBack() {
    // While the blocker is up the request is dropped, not kept for later.
    if (blockerShown)
        return;
    if (!hasOpenedPanel()) {
        // With only the static root left, back acts on the scene: a record with canGoBack=True and
        // backScene=Splash changes to "Splash", while canGoBack=False or no record quits.
        if (currSceneInfo && currSceneInfo->canGoBack)
            ChangeScene(currSceneInfo->backScene);
        else
            engine::Engine::Get().Quit();
        return;
    }
    UIPanelController* top = topPanel();
    // A top panel that refuses keeps the request from going further: nothing is popped and the
    // scene stays.
    if (top && top->CanGoBack())
        PopPanel();
}

}  // namespace Tavik
