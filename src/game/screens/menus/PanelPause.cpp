#include "game/screens/menus/PanelPause.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/G.h"
#include "game/data/GameData.h"
#include "game/screens/PanelType.h"
#include "game/screens/results/ResultFlow.h"
#include "services/device/VibrationControl.h"
#include "ui/panels/UINavigationController.h"

namespace {

void Report(AnalyticHelper::PauseActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::OPTION_ACTION, AnalyticHelper::Name(action));
}

}  // namespace

void PanelPause::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnResume", btnResume)("btnRestart", btnRestart)("btnSFX", btnSFX)("btnBGM", btnBGM)(
        "btnVIBRATE", btnVIBRATE);
}

void PanelPause::ShowSettings() {
    GameData& data = GameData::instance();
    if (btnSFX)
        btnSFX->Set(data.useSFX(), false, true);
    if (btnBGM)
        btnBGM->Set(data.useBGM(), false, true);
    if (btnVIBRATE)
        btnVIBRATE->Set(data.useVibrate(), false, true);
}

void PanelPause::StartPanel() {
    ShowSettings();
    PanelBase::StartPanel();
}

void PanelPause::OnStart() {
    if (btnClose)
        btnClose->onClick.Add({this, &PanelPause::OnClick_Close});
    if (btnResume)
        btnResume->onClick.Add({this, &PanelPause::OnClick_Resume});
    if (btnRestart)
        btnRestart->onClick.Add({this, &PanelPause::OnClick_Restart});
    if (btnSFX)
        btnSFX->onChange.Add({this, &PanelPause::OnClick_SFX});
    if (btnBGM)
        btnBGM->onChange.Add({this, &PanelPause::OnClick_BGM});
    if (btnVIBRATE)
        btnVIBRATE->onChange.Add({this, &PanelPause::OnClick_VIBRATE});
}

void PanelPause::OnClick_Close() {
    OnClick_Resume();
}

void PanelPause::OnClick_Resume() {
    if (willDispose())
        return;
    Report(AnalyticHelper::PauseActions::resume);
    Close();
}

void PanelPause::OnClick_SFX() {
    GameData::instance().ToggleSFX();
}

void PanelPause::OnClick_BGM() {
    GameData::instance().ToggleBGM();
}

void PanelPause::OnClick_VIBRATE() {
    GameData::instance().ToggleVIBRATE();
    if (btnVIBRATE && btnVIBRATE->value())
        Tavik::VibrationControl::Vibrate(Tavik::VibrationStyle::SUCCESS);
}

void PanelPause::OnClick_Restart() {
    if (willDispose())
        return;
    Report(AnalyticHelper::PauseActions::restart);
    Tavik::UINavigationController* navigation = navigationController();
    Tavik::UIPanelController* confirm = navigation ? PanelType::PushIfShipped(*navigation, PanelType::CONFIRM_RESTART) : nullptr;
    if (confirm)
        confirm->onClose.Add({this, &PanelPause::OnClose_PanelConfirmRestart}, true);
    else
        OnClose_PanelConfirmRestart(true);
}

void PanelPause::OnClose_PanelConfirmRestart(bool restart) {
    if (!restart)
        return;
    GameData::instance().ClearGameData();
    OpenAdInterstitial();
}

void PanelPause::OpenAdInterstitial() {
    if (GameData::instance().IsNoAds()) {
        OnClosedAdInterstitial();
        return;
    }
    ResultFlow::OpenAdInterstitial(*this, AnalyticHelper::InterstitialAdLocations::pause,
                                   {this, &PanelPause::OnCompleteAdInterstitial});
}

void PanelPause::OnCompleteAdInterstitial(bool success) {
    ResultFlow::CountInterstitial(success);
    OnClosedAdInterstitial();
}

void PanelPause::OnClosedAdInterstitial() {
    G::isPaused = false;
    canRestart = true;
    Close();
}

void PanelPause::OnBeforeClosing() {
    SetCloseResult(canRestart);
}

void PanelPause::OnAfterClosing() {
    PanelBase::OnAfterClosing();
    G::isPaused = false;
}
