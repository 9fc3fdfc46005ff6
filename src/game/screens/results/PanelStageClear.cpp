/*
 * Runs the end of a cleared level. Creating the panel vibrates, raises the interstitial count and
 * sets the first-clear flag; `Init` then works out the stars, and `OnStart` plays the clip for
 * them. The review prompt follows the clip, or comes at once without one. Both buttons and the
 * back action share one exit, which goes through the interstitial when one is due and ends at the
 * title scene.
 */
#include "game/screens/results/PanelStageClear.h"

#include "engine/core/Format.h"
#include "engine/widgets/Button.h"
#include "game/data/GameData.h"
#include "game/field/GameModel.h"
#include "game/screens/PanelType.h"
#include "game/screens/SceneType.h"
#include "game/screens/results/ResultFlow.h"
#include "game/screens/widgets/WidgetMission.h"
#include "services/device/VibrationControl.h"
#include "ui/animation/AnimationEndListener.h"
#include "ui/panels/UINavigationController.h"

void PanelStageClear::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnContinue", btnContinue)("animStar", animStar)("widMission", widMission);
}

void PanelStageClear::OnCreated() {
    PanelBase::OnCreated();
    Tavik::VibrationControl::Vibrate(Tavik::VibrationStyle::SUCCESS);
    GameData& data = GameData::instance();
    data.IncrInterstitialCount();
    data.SetFirstClearFlag();
}

void PanelStageClear::Init(const GameModel& model) {
    // Has to be known before `OnStart`, which puts it into the clip name: 2 stars play
    // "LAni_Clear_Star_02".
    star = model.GetEarnedStar(GameData::instance().GetScore());
    if (widMission)
        widMission->Init(model.GetShootLimit(), model.GetMission());
}

void PanelStageClear::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelStageClear::OnClick_Close});
    if (btnContinue)
        btnContinue->onClick.Add({this, &PanelStageClear::OnClick_Continue});
    if (animStar)
        animStar->Play(engine::Format("LAni_Clear_Star_{0:00}", star), {this, &PanelStageClear::OpenReview});
    else
        OpenReview();
}

void PanelStageClear::OpenReview() {
    // The clip may end after the player has chosen to leave; the prompt is then dropped.
    if (leaving || !GameData::instance().CanShowReview(AnalyticHelper::ReviewLocations::result))
        return;
    if (Tavik::UINavigationController* navigation = navigationController())
        PanelType::PushIfShipped(*navigation, PanelType::REVIEW);
}

void PanelStageClear::OnClick_Close() {
    OpenAdInterstitial();
}

void PanelStageClear::OnClick_Continue() {
    OpenAdInterstitial();
}

void PanelStageClear::OpenAdInterstitial() {
    if (leaving)
        return;
    // Set before the ad opens and not cleared again, so a second press cannot push another ad or
    // change the scene twice.
    leaving = true;
    GameData& data = GameData::instance();
    if (data.IsNoAds() || !data.CanShowInterstitial()) {
        OnClosedAdInterstitial();
        return;
    }
    ResultFlow::OpenAdInterstitial(*this, AnalyticHelper::InterstitialAdLocations::result,
                                   {this, &PanelStageClear::OnCompleteAdInterstitial});
}

void PanelStageClear::OnCompleteAdInterstitial(bool success) {
    // A failed ad changes only the pacing; the way to the title is the same.
    ResultFlow::CountInterstitial(success);
    OnClosedAdInterstitial();
}

void PanelStageClear::OnClosedAdInterstitial() {
    if (Tavik::UINavigationController* navigation = navigationController())
        navigation->ChangeScene(SceneType::TITLE);
}
