/*
 * Carries the game from one scene to the next and drives the loading screen on both sides of the
 * load. The controller of the old scene runs ChangeScene, ProceedChange and LoadScene; the
 * controller of the new scene runs OnChangeScene and OnInitializedScene. The two share no
 * instance, so the scene records, the pending panel push and the histories sit in static members.
 * The cover and the loading screen report the end of their changes through callbacks, and each
 * callback holds the next step of the change.
 */
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "foundation/scene/SceneObjectExtension.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/TranstionControllerBase.h"
#include "ui/panels/UINavigationController.h"

namespace Tavik {

void UINavigationController::SetLoginHandleClearer(std::function<void()> clearLoginHandle) {
    loginHandleClearer = std::move(clearLoginHandle);
}

void UINavigationController::ChangeScene(std::string_view type, bool async) {
    ChangeScene(type, PanelTemplates::UNKNOWN, async);
}

void UINavigationController::ChangeScene(std::string_view type, std::string_view panelType, bool async) {
    // The key may point into the current record, which the change replaces.
    std::string key(type);
    if (loginHandleClearer)
        loginHandleClearer();
    ClearToastMessages();
    // Both values are overwritten on each call, so a change that names no panel also cancels a
    // push still pending from an earlier one.
    hasAutoPushPanel = panelType != PanelTemplates::UNKNOWN;
    autoPushPanel = std::string(panelType);
    if (!SceneInfos::instance().GetSceneInfo(key))
        return;
    if (auto* cover = transtionPanel.TryGet()) {
        // The lambda holds its own copy of the key because it may run after this call has
        // returned. Returning right away keeps ProceedChange from running a second time for the
        // same change.
        cover->Exit(engine::Callback<>(this, [this, key, async] { ProceedChange(key, async); }));
        return;
    }
    ProceedChange(std::move(key), async);
}

void UINavigationController::ChangeSceneToTitle(bool async) {
    const SceneInfo* title = SceneInfos::instance().titleSceneInfo();
    if (!title) {
        engine::Log::Warning(
            "[TAVIK::UINavigationController] ChangeSceneToTitle:: the scene table names no title scene");
        return;
    }
    ChangeScene(std::string(title->name), async);
}

void UINavigationController::ReloadScene(bool async) {
    if (!currSceneInfo) {
        engine::Log::Warning("[TAVIK::UINavigationController] ReloadScene:: the first scene has no record to reload");
        return;
    }
    ChangeScene(std::string(currSceneInfo->name), async);
}

void UINavigationController::ProceedChange(std::string type, bool async) {
    const SceneInfo* info = SceneInfos::instance().GetSceneInfo(type);
    if (!info)
        return;
    // The old record has to be saved before the next line replaces it. Going from scene A to B
    // leaves A as previous and B as current; reloading B then leaves B in both. On the first
    // change of the process the previous record stays empty.
    prevSceneInfo = currSceneInfo;
    currSceneInfo = *info;
    if (currSceneInfo->useLoading && hasLoadingPanel())
        OpenLoadingPanel(LoadingState::Opening, engine::Callback<>(this, [this, async] { LoadScene(async); }));
    else
        LoadScene(async);
    navigationHistory.Add("SCN:" + type);
    sceneHistory.Add(type);
}

void UINavigationController::LoadScene(bool async) {
    // The engine loads at the end of the frame either way; the assets that only the old scene used
    // are released on arrival (`OnChangeScene`).
    (void)async;
    // The hooks run after ProceedChange has switched the records, so a hook that reads `scene()`
    // gets the arriving scene and `prevScene()` the one being left.
    onBeforeChangeScene.Invoke();
    onBeforeChangeScene.Clear();
    if (currSceneInfo)
        engine::Engine::Get().LoadScene(currSceneInfo->sceneName);
}

namespace {

// The new scene's renderers and widgets hold what they show once they have drawn; only then can
// what the old scene alone used (atlas textures, say) be told apart and let go, without dropping
// and reading again what both scenes show.
engine::Routine ReleaseUnusedAfterDrawing() {
    co_await engine::EndOfFrame{};
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace

void UINavigationController::OnChangeScene() {
    engine::Engine::Get().routines().Start(ReleaseUnusedAfterDrawing(), this);
    if (auto* cover = transtionPanel.TryGet())
        cover->ToggleVisible(false);
    // No record means that no change has gone through ProceedChange yet, so this scene was not
    // entered from behind a cover and there is nothing to fade away.
    if (!currSceneInfo)
        return;
    // The record was set before the load and describes the scene that has just arrived. The
    // loading screen takes the Opened state first, and the cover fades only from its callback, so
    // the cover lifts on a loading screen that is already up.
    if (currSceneInfo->useLoading && hasLoadingPanel())
        OpenLoadingPanel(LoadingState::Opened, {this, &UINavigationController::Uncover});
    else
        Uncover();
}

void UINavigationController::Uncover() {
    if (auto* cover = transtionPanel.TryGet())
        cover->Enter(engine::Callback<>(this, [this] {
            if (auto* shown = transtionPanel.TryGet())
                shown->ToggleVisible(false);
        }));
}

void UINavigationController::OnInitializedScene(engine::Callback<> callback) {
    if (currSceneInfo && currSceneInfo->useLoading && hasLoadingPanel()) {
        OpenLoadingPanel(LoadingState::Closing, engine::Callback<>(this, [this, callback] {
                             // The screen is hidden only once its Closing change has reported
                             // back, and the caller's callback runs after that, so it finds the
                             // loading screen switched off.
                             ToggleLoadingPanel(false);
                             callback();
                         }));
        return;
    }
    // With no closing change to wait for, a loading screen left active in the scene is still
    // switched off. The first scene of the process has no record and keeps its screen as it is.
    if (currSceneInfo)
        ToggleLoadingPanel(false);
    callback();
}

void UINavigationController::OpenLoadingPanel(LoadingState state, engine::Callback<> callback) {
    LoadingControllerBase* loading = loadingPanel.TryGet();
    if (!loading) {
        callback();
        return;
    }
    SceneObjectExtension::ToggleActive(loading->object(), true);
    loading->Init(state, std::move(callback));
    Record("+CommonLoading");
}

void UINavigationController::ToggleLoadingPanel(bool isOn) {
    LoadingControllerBase* loading = loadingPanel.TryGet();
    if (!loading)
        return;
    SceneObjectExtension::ToggleActive(loading->object(), isOn);
    if (isOn)
        loading->Init(LoadingState::Opening);
    Record(std::string(isOn ? "+" : "-") + "CommonLoading");
}

LoadingControllerBase* UINavigationController::GetLoadingPanel() const {
    return loadingPanel.TryGet();
}

bool UINavigationController::hasLoadingPanel() const {
    return static_cast<bool>(loadingPanel);
}

}  // namespace Tavik
