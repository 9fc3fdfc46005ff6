/*
 * Drives a scene's life from creation to scene change and routes the back key and application
 * pauses. `Created` sets the scene up and ends in the `OnAwake` hook, where the concrete scenes
 * apply the sound options. `ApplicationPaused` filters the platform's events and passes them to
 * the virtual pause and resume methods, which the scenes override to stay silent while an ad is
 * open. The flags in `G` are shared by all scenes, so a pause noted by one is seen by the next.
 */
#include "game/screens/scenes/SceneBase.h"

#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "game/data/G.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/screens/ingame/PanelGame.h"
#include "services/ads/AdControl.h"
#include "storage/eventbus/EventBus.h"
#include "ui/audio/AudioKitUtil.h"
#include "ui/panels/BackButtonController.h"
#include "ui/panels/PanelTemplates.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

namespace {

/// The in-game screen when it is the very panel in front (not a panel derived from it).
PanelGame* FrontGameScreen(Tavik::UINavigationController& navigation) {
    Tavik::UIPanelController* top = navigation.topPanel();
    // The null test must come first, since `typeid` on a dereferenced null pointer throws.
    // Comparing types exactly shuts out derived panels, which a `dynamic_cast` would let through.
    if (!top || typeid(*top) != typeid(PanelGame))
        return nullptr;
    // The screen is looked up by its template name, so the result is null when that entry is not a
    // `PanelGame`.
    return dynamic_cast<PanelGame*>(navigation.GetPanel(Tavik::PanelTemplates::STATIC));
}

}  // namespace

void SceneBase::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("navigationController", navigationController);
}

void SceneBase::Created() {
    // Checked before anything else because the steps below use the controller without testing it.
    if (!navigationController)
        throw std::logic_error("No UINavigationController found.");
    G::InitEngineSetting();
    object().AddComponent<Tavik::BackButtonController>().Init(*this);
    // Hooked up before the arrival is announced and before `OnAwake`, so a scene change asked for
    // from there on already finds the clean-up in place.
    navigationController->onBeforeChangeScene.Add({this, &SceneBase::OnBeforeChangeScene}, true);
    navigationController->OnChangeScene();
    OnAwake();
}

void SceneBase::Started() {
    OnStart();
}

void SceneBase::Destroyed() {
    OnDestroy();
}

void SceneBase::OnBeforeChangeScene() {
    // Listeners and tweens can refer to objects of the scene about to go, so both are dropped
    // before the next one loads.
    Tavik::EventBusSystem::EventBus::Clear();
    engine::Tweens::KillAll(false);
}

void SceneBase::GoBack() {
    Tavik::UINavigationController* navigation = navigationController.TryGet();
    if (!navigation)
        return;
    if (!navigation->hasOpenedPanel()) {
        // A missing record counts as one that forbids going back, so the key quits the application
        // then too.
        const auto& record = Tavik::UINavigationController::scene();
        if (record && record->canGoBack)
            navigation->ChangeScene(record->backScene, false);
        else
            engine::Engine::Get().Quit();
        return;
    }
    Tavik::UIPanelController* top = navigation->topPanel();
    // A top panel that refuses the back key swallows it: the scene neither changes nor quits.
    if (top && top->CanGoBack())
        top->GoBack();
}

void SceneBase::ProcApplicationPause() {
    Tavik::AudioKitUtil::Pause();
}

void SceneBase::ProcApplicationResume() {
    Tavik::AudioKitUtil::Resume();
}

void SceneBase::OnProc_ApplicationPause(bool paused) {
    if (paused)
        ProcApplicationPause();
    else
        ProcApplicationResume();
}

void SceneBase::ApplicationPaused(bool paused) {
    if (paused) {
        // Set ahead of the test below, so the resume that follows a real pause is not taken for
        // the start-up one. Pause sets it, the matching resume passes the test and clears it; a
        // resume with no pause before it is skipped while `isFirstLoaded` holds.
        G::isPaused = true;
        pausedAt = static_cast<float>(engine::Time::realtimeSinceStartup());
    }
    // The resume that arrives once right after the process starts is not a return from a pause.
    if (!G::isPaused && !paused && G::isFirstLoaded) {
        G::isFirstLoaded = false;
        return;
    }
    if (paused) {
        ProcApplicationPause();
    } else {
        G::isPaused = false;
        ProcApplicationResume();
    }
}

void SceneSplash::OnAwake() {
    GameData::instance().UpdateSound();
}

void SceneSplash::ProcApplicationResume() {
    // While an ad is open the sound stays paused, so the game is not heard over it.
    if (!G::isOpenedAds)
        SceneBase::ProcApplicationResume();
}

void SceneTitle::OnAwake() {
    GameData::instance().UpdateSound();
}

void SceneTitle::ProcApplicationResume() {
    if (!G::isOpenedAds)
        SceneBase::ProcApplicationResume();
}

void SceneGame::OnAwake() {
    GameData& data = GameData::instance();
    data.UpdateSound();
    data.ResetInGameData();
    Tavik::AdControl::instance().FetchAll();
}

void SceneGame::GoBack() {
    Tavik::UINavigationController* navigation = navigationController.TryGet();
    if (!navigation)
        return;
    // Open panels keep the shared behaviour; its quit and back-scene branch is out of reach from
    // here, since it needs no panel open.
    if (navigation->hasOpenedPanel()) {
        SceneBase::GoBack();
        return;
    }
    if (!Game::isStarted)
        return;
    // Null when another panel is in front, and the key then does nothing.
    if (PanelGame* screen = FrontGameScreen(*navigation))
        screen->OnAppPause();
}

void SceneGame::ProcApplicationPause() {
    // Pauses sound alone; the in-game screen is told on the way back, in `ProcApplicationResume`.
    Tavik::AudioKitUtil::Pause();
}

void SceneGame::ProcApplicationResume() {
    // Returns before both steps, so an open ad holds back the run as well as the sound.
    if (G::isOpenedAds)
        return;
    Tavik::AudioKitUtil::Resume();
    // Sound resumes in any case, but outside a run there is nothing for the in-game screen to
    // resume.
    if (!Game::isStarted)
        return;
    if (Tavik::UINavigationController* navigation = navigationController.TryGet())
        if (PanelGame* screen = FrontGameScreen(*navigation))
            screen->OnAppResume();
}
