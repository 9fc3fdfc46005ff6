#pragma once

#include "engine/core/Ref.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine::widgets {
class Button;
class Toggle;
}  // namespace engine::widgets

/// The pause panel ("pause"): resume, restart, and the sound, music and vibration switches, each
/// stored at once. Its close result tells the in-game screen whether the player chose to restart.
class PanelPause : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::Button> btnResume;
    engine::Ref<engine::widgets::Button> btnRestart;
    engine::Ref<engine::widgets::Toggle> btnSFX;
    engine::Ref<engine::widgets::Toggle> btnBGM;
    engine::Ref<engine::widgets::Toggle> btnVIBRATE;
    bool canRestart = false;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Resume();
    void OnClick_Restart();
    void OnClick_SFX();
    void OnClick_BGM();
    void OnClick_VIBRATE();
    void OnClose_PanelConfirmRestart(bool restart);
    void OnCompleteAdInterstitial(bool success);
    void OnClosedAdInterstitial();

protected:
    void StartPanel() override;
    void OnStart() override;
    void OnBeforeClosing() override;
    void OnAfterClosing() override;

private:
    /// The switches take the stored settings.
    void ShowSettings();
    void OpenAdInterstitial();
};
