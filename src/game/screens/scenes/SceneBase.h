#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/panels/IBackButtonTarget.h"

namespace Tavik {
class UINavigationController;
}

/// The controller of one scene: the first of the game's components to run in a scene. When it is
/// created it checks that the scene's navigation controller is set, runs the process's one-time
/// start-up, takes the back key, hooks the scene change and tells the navigation controller that
/// the scene has arrived; then it answers the back key and the application's pause and resume for
/// the whole scene. Each scene carries exactly one.
class SceneBase : public engine::Component, public Tavik::IBackButtonTarget {
public:
    /// The scene's navigation service; required.
    engine::Ref<Tavik::UINavigationController> navigationController;
    /// Real seconds since start at the last application pause.
    float pausedAt = 0;

    void Describe(engine::Fields& fields) override;

    /// Always true: the scene decides in `GoBack` what the key does.
    bool CanGoBack() override { return true; }
    /// With nothing but the root panel open: the scene record's back scene, or quitting when the
    /// record forbids going back. Otherwise the top panel's own back action, when it takes one.
    void GoBack() override;

    /// Runs once just before the next scene loads: the event bus is emptied and every tween killed.
    virtual void OnBeforeChangeScene();
    /// Pauses all sound.
    virtual void ProcApplicationPause();
    /// Resumes all sound.
    virtual void ProcApplicationResume();
    /// The pause hook by hand: `ProcApplicationPause` when `paused`, else `ProcApplicationResume`.
    void OnProc_ApplicationPause(bool paused);

protected:
    /// Hooks of the concrete scenes: when created, before the first frame, when destroyed.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnDestroy() {}

    /// Throws `std::logic_error` "No UINavigationController found." without a navigation controller;
    /// nothing else runs then.
    void Created() final;
    void Started() final;
    void Destroyed() final;
    void ApplicationPaused(bool paused) final;
};

/// The splash scene's controller.
class SceneSplash : public SceneBase {
public:
    void ProcApplicationResume() override;

protected:
    void OnAwake() override;
};

/// The title scene's controller.
class SceneTitle : public SceneBase {
public:
    void ProcApplicationResume() override;

protected:
    void OnAwake() override;
};

/// The game scene's controller. The back key never leaves the scene: with no panel open it pauses a
/// run through the in-game screen, and outside a run it does nothing.
class SceneGame : public SceneBase {
public:
    void GoBack() override;
    void ProcApplicationPause() override;
    void ProcApplicationResume() override;

protected:
    /// Applies the sound options, starts a fresh run and preloads one interstitial and one rewarded
    /// video.
    void OnAwake() override;
};
