#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/task/Task.h"
#include "ui/panels/IBackButtonTarget.h"
#include "ui/panels/PanelBackdropTemplates.h"
#include "ui/panels/UIPanelControllerConfig.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class Element;
class Panel;
class Widget;
class WidgetTween;
}  // namespace engine::widgets

namespace Tavik {

class UINavigationController;

/// Base of every screen panel. A panel is a template holding a toolkit panel and its children;
/// the scene's navigation controller copies it under the UI root and puts it on its stack, or
/// finds it in the scene as the scene's root panel. The navigation controller alone places and
/// removes panels.
///
/// Life cycle, each step once: created (`Prepare`, then `OnCreated`) -> placed by the navigation
/// controller (depth, z, backdrop; the input blocker goes on) -> started (`StartPanel`) -> opening
/// at the end of the frame in which it started: the first tween of each visible child plays
/// forward -> opened when the first of those tweens ends (blocker off, `OnStart`, `onStart`) ->
/// closing (`Close`: the tweens play in reverse) -> closed when the first ends (`OnClose`, the
/// panel leaves the stack, `onClose` with the close result, `onClosed`, `OnAfterClosing`) ->
/// destroyed at the end of that frame (`OnDisposed`). No flag is ever cleared: a closed panel is
/// never reused. Between opened and closing it is shown and hidden as panels come and go above it.
///
/// While it closes a panel takes no touch (the input blocker is on until it has left the stack)
/// and no back key (`CanGoBack` answers false). Overrides of the hooks call the base where the
/// base is not empty.
class UIPanelController : public engine::Component, public IBackButtonTarget {
public:
    /// Widget depth of a backdrop inside its panel.
    static constexpr int BACKDROP_DEPTH_2D = -1;
    /// Local z of a backdrop inside its panel.
    static constexpr int BACKDROP_DEPTH_3D = 100;

    /// The panel's own toolkit panel: placement gives it the panel's depth and z.
    engine::Ref<engine::widgets::Panel> uiPanel;
    UIPanelControllerConfig config;
    /// Components (`IWidgetFollower`) whose renderers keep their order with the backdrop.
    std::vector<engine::Ref<engine::Component>> renderQueueModifiers;
    /// Objects hidden while another panel is on top.
    std::vector<engine::Ref<engine::Object>> autoHideTargets;

    /// Run when the opening has completed.
    engine::CallbackList<> onStart;
    /// Run when the closing has completed, with the panel's close result; the panel has left the
    /// stack by then, so a handler may push the next panel.
    engine::CallbackList<bool> onClose;
    /// Run after `onClose`.
    engine::CallbackList<> onClosed;

    void Describe(engine::Fields& fields) override;

    // Back key -----------------------------------------------------------------------------------

    /// True unless the panel is closing or destroyed. Overrides answer false then too.
    bool CanGoBack() override;
    /// Closes the panel with its tweens.
    void GoBack() override;

    // Placement by the navigation controller -----------------------------------------------------

    /// Places the panel: stores its type, controller and depth; sets the depth of `uiPanel` (and,
    /// with `fixChildPanelDepth`, of the toolkit panels nested in it, by their offset); puts
    /// `uiPanel` at local z `panelZ`; makes the backdrop of `backdropType`, or of the config when
    /// none is given; and switches the input blocker on until the opening completes.
    void OnPanelPushed(std::string panelType, UINavigationController& navigationController, int panelDepth, int panelZ,
                       std::optional<PanelBackdropType> backdropType = std::nullopt);
    /// The show and hide pass: with the panel's own config it is shown as the top panel; with
    /// another it is covered, and deactivated when that config hides previous panels. A covered
    /// panel that the stack deactivated comes back once no panel above it hides those below.
    void ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig);
    /// Activates the panel's object (`OnShow(true)`), or only tells it (`OnShow(false)`) when it is
    /// active already.
    void Show();
    /// Deactivates the panel's object (`OnHide(true)`), or only tells it (`OnHide(false)`) when it
    /// is inactive already. A panel with `alwaysShow` is left alone, without `OnHide`.
    void Hide();
    /// Called by the navigation controller whenever the panel becomes the top of the stack.
    virtual void OnBecameTopPanel() {}

    const std::string& GetPanelType() const { return panelType; }
    const UIPanelControllerConfig& GetConfig() const { return config; }
    /// The scene's navigation controller; null until the panel is placed.
    UINavigationController* navigationController() const;
    int panelDepth() const { return depth; }
    /// A description of the panel's state for debug reports.
    virtual std::string GetPanelDescription() { return {}; }

    bool isOpenning() const { return openning; }
    bool isOpened() const { return opened; }
    bool isClosing() const { return closing; }
    bool isClosed() const { return closed; }
    /// True once `Close` was called or the panel was destroyed.
    bool isDestroyed() const { return destroyed; }
    /// True once the panel is closing or destroyed.
    bool willDispose() const { return closing || destroyed; }
    /// The result handed to `onClose`; false unless the panel set another.
    bool closeResult() const { return result; }

protected:
    // Life cycle hooks ---------------------------------------------------------------------------

    /// Collects the visible children, their tweens and, with `deactivateOnStart`, the rects to fade
    /// in (hiding them meanwhile). Runs when the panel's component is created.
    virtual void Prepare();
    /// Right after `Prepare`.
    virtual void OnCreated() {}
    /// Once, when the engine starts the panel: opens it unless `manuallyStart`.
    virtual void StartPanel();
    /// When the panel's object is destroyed: stops a pending opening and drops the panel's
    /// references.
    virtual void OnDisposed();
    /// At the start of the opening, after the children are shown.
    virtual void OnBeforeOpenning() {}
    /// When the opening has completed, before `onStart`.
    virtual void OnStart() {}
    /// At the start of the closing.
    virtual void OnBeforeClosing() {}
    /// First step of the closing completion.
    virtual void OnClose() {}
    /// Last step of the closing completion; the base empties `onStart`, `onClose` and `onClosed`.
    virtual void OnAfterClosing();

    /// Before the panel is shown as the top panel; the base shows again the auto-hide targets that
    /// the last covering hid. `visible` is the panel's own active flag before the pass.
    virtual void BeforeShow(bool visible);
    /// From `Show`; `stateChanged` tells whether the panel was activated.
    virtual void OnShow(bool stateChanged) { (void)stateChanged; }
    /// After the show pass, with the active flag after it.
    virtual void AfterShow(bool visible) { (void)visible; }
    /// Before the panel is treated as covered; the base hides the auto-hide targets that are
    /// active, once, until the panel is shown again.
    virtual void BeforeHide(bool visible);
    /// From `Hide`; `stateChanged` tells whether the panel was deactivated.
    virtual void OnHide(bool stateChanged) { (void)stateChanged; }
    /// After the covered treatment, with the active flag after it.
    virtual void AfterHide(bool visible) { (void)visible; }

    // Operations for screens ---------------------------------------------------------------------

    /// Starts the opening at the end of this frame; a second call, or a call once the panel is
    /// closing, does nothing.
    void Open();
    /// Closes the panel once: the tweens play in reverse and the closing completes when the first
    /// ends, or at once with `closeImmediate` or without tweens. Later calls only mark the panel
    /// destroyed. A panel closed before its opening began never opens.
    void Close(bool closeImmediate = false);
    /// Sets the result that `onClose` receives; set it before the closing completes.
    void SetCloseResult(bool closeResult);
    /// Binds `callback` to touches on the backdrop: with `onClick` it becomes the backdrop
    /// button's only click callback (an empty one leaves a click that does nothing); without, it
    /// runs when the backdrop is pressed down (an empty one removes that). Nothing without a
    /// backdrop button.
    void CatchFallThroughTouchEvent(engine::Callback<> callback, bool onClick = true);
    /// Puts an object that the panel made itself where a backdrop goes: its widget at depth
    /// `BACKDROP_DEPTH_2D`, its local z at `BACKDROP_DEPTH_3D`.
    void SetBackdrop(engine::Object& backdrop, bool checkRenderQueueModifiers = false);
    /// The widget of the panel's backdrop, or null while it has none.
    engine::widgets::Widget* backdrop() const;
    /// A started task that waits for the end of a frame `frame` times (not at all for 0 or less)
    /// and then calls `handle` once.
    Task StartAfterDelay(engine::Callback<> handle, int frame = 1);

    void Created() final;
    void Started() final;
    void Destroyed() final;

private:
    friend class UINavigationController;

    struct FadedRect {
        engine::Ref<engine::Component> component;
        engine::widgets::Element* element = nullptr;
        float originAlpha = 1;
    };

    /// The show and hide pass as the navigation controller runs it: `coveredByHider` tells whether a
    /// panel above this one hides the panels below it.
    void ApplyTopPanelConfig(const UIPanelControllerConfig& topPanelConfig, bool coveredByHider);
    void DoOpen();
    void CompleteOpening();
    void CompleteClosing();
    void MakeBackdrop(PanelBackdropType type);

    std::string panelType;
    engine::Ref<UINavigationController> navigation;
    int depth = 0;

    std::vector<engine::Ref<engine::Object>> visiableChildren;
    std::vector<engine::Ref<engine::widgets::WidgetTween>> uiTweeners;
    std::vector<FadedRect> uiRects;
    std::vector<engine::Ref<engine::Object>> disabledTargets;

    bool openning = false;
    bool opened = false;
    bool closing = false;
    bool closed = false;
    bool destroyed = false;
    bool openingBegun = false;
    bool blockedWhileClosing = false;
    bool hiddenByStack = false;
    bool result = false;
    Task openningTask;

    engine::Ref<engine::widgets::Widget> backdropWidget;
    engine::Ref<engine::widgets::Button> backdropTouch;
    engine::Callback<bool> backdropPress;
};

}  // namespace Tavik
