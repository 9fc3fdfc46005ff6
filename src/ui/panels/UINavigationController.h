#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/collections/CircularBuffer.h"
#include "ui/panels/LoadingControllerBase.h"
#include "ui/panels/PanelBackdropTemplates.h"
#include "ui/panels/SceneInfo.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Panel;
class Root;
}  // namespace engine::widgets

namespace Tavik {

class ToastMessage;
class TranstionControllerBase;
class UIPanelController;

/// The navigation service of one scene, a component on the object of the scene's UI root: the
/// panel stack, scene changes behind the transition cover and the loading screen, the input
/// blocker, the back key's default decision and toasts. Screens reach the running scene's
/// controller through their panel's `navigationController()` or `instance()`.
///
/// The stack holds the scene's root panel at the bottom and the panel in front at the top. The
/// root is either found in the scene (a static root, of type "STATIC") or pushed by type when the
/// controller is created (`isDynamicRoot`). Each push puts the new panel 5 depth units and 600
/// units of z in front of the previous one.
///
/// The scene records, the pending auto-push and the three history rings are shared by the whole
/// process and outlive scene loads: the navigation history (40 entries: every stack, blocker,
/// loading and scene event, "PNL:..." and "SCN:..."), the scene history (10 scene keys) and the
/// panel history (20 entries: the "PNL:" events without that prefix).
class UINavigationController : public engine::Component {
public:
    static constexpr int STATIC_PANEL_DEPTH_2D = 50;
    static constexpr int DYNAMIC_PANEL_DEPTH_2D = 150;
    static constexpr int STEP_PANEL_DEPTH_2D = 5;
    static constexpr int STEP_PANEL_DEPTH_3D = -600;

    /// The root panel is pushed from the template table under `rootPanelType` rather than found
    /// in the scene.
    bool isDynamicRoot = false;
    std::string rootPanelType;
    /// The scene's transition cover, loading screen and input blocker; each may be absent.
    engine::Ref<TranstionControllerBase> transtionPanel;
    engine::Ref<LoadingControllerBase> loadingPanel;
    engine::Ref<engine::widgets::Panel> blockerPanel;

    /// One-shot hooks run just before the next scene load, then emptied.
    engine::CallbackList<> onBeforeChangeScene;

    void Describe(engine::Fields& fields) override;

    /// The controller of the most recently created scene, or null.
    static UINavigationController* instance();

    // Panel stack --------------------------------------------------------------------------------

    /// Copies the template of `type` under the UI root and puts it on top: the panels below are
    /// covered, the new one is shown, placed (with the backdrop of `backdropType`, else its
    /// config's) and becomes the top. Its `Prepare` and `OnCreated` run inside this call; it opens
    /// by itself at the end of the frame in which the engine starts it. A type without a template,
    /// or whose template carries no panel, is logged and changes nothing: the result is null.
    UIPanelController* PushPanel(std::string_view type, std::optional<PanelBackdropType> backdropType = std::nullopt);
    /// Removes the top panel at once (no closing tweens or hooks) and makes the next one top.
    /// Throws `std::logic_error` "No root panel found." before a root exists. Null when the stack
    /// is empty.
    UIPanelController* PopPanel();
    /// Removes `panel` at once. The top is popped as by `PopPanel()`; one further down is taken
    /// out leaving the depths, the top and the panels' shown states as they are. Null, with
    /// nothing removed, when the panel is not on the stack.
    UIPanelController* PopPanel(UIPanelController& panel);
    /// Pops until the top panel is of `type`, then makes it top again; the removed panels, top
    /// first. With a type that no panel has, the stack is emptied, the root included.
    std::vector<UIPanelController*> PopToPanel(std::string_view type);
    /// Pops every panel above the bottom one; the next push is placed as the first above the root.
    std::vector<UIPanelController*> PopToRootPanel();

    /// The panel in front, or null when the stack is empty.
    UIPanelController* topPanel();
    /// The type of the last pushed panel, or of the top after a pop; none before either.
    const std::optional<std::string>& topPanelType() const { return lastPanelType; }
    /// Whether the stack holds a panel whose type is not "STATIC".
    bool hasOpenedPanel();
    /// The first panel of `type` from the top down, or with `reverse` from the bottom up; null
    /// when none matches.
    UIPanelController* GetPanel(std::string_view type, bool reverse = false);
    /// Whether `panel` is the top panel; always false in a scene with a loading screen, so screens
    /// compare with `topPanel()` there.
    bool IsTopPanel(const UIPanelController& panel);
    UIPanelController* rootPanel() const;
    /// The number of panels on the stack.
    int panelCount();

    // Input blocker ------------------------------------------------------------------------------

    /// Shows or hides the full-screen panel that swallows touches; nothing without one.
    void ToggleBlockerPanel(bool isOn);
    engine::Object* GetBlockerPanel() const;
    bool hasBlockerPanel() const;
    bool isOpenedBlocker() const { return blockerShown; }

    // Back key -----------------------------------------------------------------------------------

    /// The default answer to the back key: nothing while the blocker is shown; on the root panel,
    /// a change to the scene's back scene, or quitting the application when the scene has none
    /// (or no record); otherwise the top panel is removed at once when it takes the key.
    void GoBack();

    // Scene change -------------------------------------------------------------------------------

    /// Changes to the scene of key `type`: the login handlers are forgotten, the toasts dropped,
    /// the screen covered; then, behind the loading screen when the arriving scene's record uses
    /// one, the change is recorded, `onBeforeChangeScene` runs and the scene loads. A key without
    /// a record changes nothing beyond the first two steps. `panelType` names a panel that the
    /// arriving scene pushes on its static root once that has opened ("UNKNOWN": none).
    void ChangeScene(std::string_view type, bool async = false);
    void ChangeScene(std::string_view type, std::string_view panelType, bool async = false);
    void ChangeScene(std::string_view type, const char* panelType, bool async = false) {
        ChangeScene(type, std::string_view(panelType), async);
    }
    /// Changes to the scene table's title scene; logged and ignored when the table names none.
    void ChangeSceneToTitle(bool async = false);
    /// Changes to the current scene again; logged and ignored in the first scene of the process,
    /// which has no record.
    void ReloadScene(bool async = false);
    /// Called once by each new scene's controller when it is created: hides the cover and, unless
    /// this is the first scene of the process, fades it away, with the loading screen kept up as
    /// Opened when the scene uses one.
    void OnChangeScene();
    /// Closes the loading screen of a started scene, then calls `callback`.
    void OnInitializedScene(engine::Callback<> callback = {});

    /// Activates the loading screen and starts its change to `state`; without one, calls back at once.
    void OpenLoadingPanel(LoadingState state, engine::Callback<> callback = {});
    /// Shows (starting the change to Opening) or hides the loading screen; nothing without one.
    void ToggleLoadingPanel(bool isOn);
    LoadingControllerBase* GetLoadingPanel() const;
    bool hasLoadingPanel() const;

    /// The current scene's record; none until the first change of the process.
    static const std::optional<SceneInfo>& scene() { return currSceneInfo; }
    /// The record of the scene before the current one.
    static const std::optional<SceneInfo>& prevScene() { return prevSceneInfo; }

    /// What the scene change calls first so that a login finishing later never calls into a scene
    /// that is gone; the program connects it to the game service.
    static void SetLoginHandleClearer(std::function<void()> clearLoginHandle);

    // Toasts -------------------------------------------------------------------------------------

    /// Shows a copy of the template at a resource path, or of a template object, with `message`
    /// (empty: the template's own text). Newer toasts push older ones down by their height; each
    /// is removed when it ends. A path that loads nothing, or a template without a
    /// `ToastMessage`, is logged and shows nothing.
    void ShowToastMessage(std::string_view templatePath);
    void ShowToastMessage(std::string_view message, std::string_view templatePath);
    void ShowToastMessage(const engine::Object& prefab);
    void ShowToastMessage(std::string_view message, const engine::Object& prefab);
    /// Stops every toast and forgets them; their objects go with the scene.
    void ClearToastMessages();
    /// The container the toasts are made in.
    engine::Object* toastMessageRoot() const;
    /// The toasts shown, oldest first.
    std::vector<ToastMessage*> toastMessages() const;

    // Histories ----------------------------------------------------------------------------------

    static const CircularBuffer<std::string>& GetNavigationHistory() { return navigationHistory; }
    static const CircularBuffer<std::string>& GetSceneHistory() { return sceneHistory; }
    static const CircularBuffer<std::string>& GetPanelHistory() { return panelHistory; }
    static int GetNavigationHistoryCount() { return navigationHistory.Count(); }
    static int GetSceneHistoryCount() { return sceneHistory.Count(); }
    static int GetPanelHistoryCount() { return panelHistory.Count(); }
    /// The entries joined by ", ", as the ring writes itself.
    static std::string GetNavigationHistoryLog() { return navigationHistory.ToString(); }
    static std::string GetSceneHistoryLog() { return sceneHistory.ToString(); }
    static std::string GetPanelHistoryLog() { return panelHistory.ToString(); }

protected:
    void Created() override;

private:
    friend class UIPanelController;

    void SetUpStaticRoot();
    void PushAutoPanel();
    void MakeToastLayer();
    /// Drops panels that were destroyed behind the controller's back.
    void Prune();
    /// Logs the removal of `panel` and asks for its destruction.
    void Discard(UIPanelController& panel);
    /// The show pass from the top down and the top's notice, after the top changed.
    void RefreshTop();
    void CheckRoot() const;
    /// Takes a panel that finished closing off the stack, and lifts the blocker it held unless
    /// another panel is still waiting to open.
    void RemoveClosedPanel(UIPanelController& panel, bool liftBlocker);
    void LiftBlockerUnlessOpening();
    /// Lifts the blocker when one of the removed panels had not opened yet.
    void LiftBlockerFor(const std::vector<UIPanelController*>& removed);
    void ProceedChange(std::string type, bool async);
    void LoadScene(bool async);
    void Uncover();

    static void Record(std::string_view panelEntry);

    engine::Ref<engine::widgets::Root> uiRoot;
    std::optional<std::string> lastPanelType;
    bool blockerShown = false;
    int staticDepth = STATIC_PANEL_DEPTH_2D;
    int dynamicDepth = DYNAMIC_PANEL_DEPTH_2D;
    engine::Ref<UIPanelController> root;
    std::vector<engine::Ref<UIPanelController>> panels;
    engine::Ref<engine::Object> toastRoot;
    std::vector<engine::Ref<ToastMessage>> toasts;

    static inline engine::Ref<UINavigationController> current;
    static inline std::optional<SceneInfo> prevSceneInfo;
    static inline std::optional<SceneInfo> currSceneInfo;
    static inline bool hasAutoPushPanel = false;
    static inline std::string autoPushPanel = "UNKNOWN";
    static inline CircularBuffer<std::string> navigationHistory{40};
    static inline CircularBuffer<std::string> sceneHistory{10};
    static inline CircularBuffer<std::string> panelHistory{20};
    static inline std::function<void()> loginHandleClearer;
};

}  // namespace Tavik
