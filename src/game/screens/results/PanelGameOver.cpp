/*
 * Handles the two panels that can follow a lost level. PanelGameContinue sells a revive for coins
 * and returns `canRevive` as its close result. PanelGameOver leaves for the title, through an
 * interstitial unless ads are off; both its buttons and the back key share OnClick_Close, and
 * `leaving` lets that exit run once.
 */
#include "game/screens/results/PanelGameOver.h"

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/G.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/screens/SceneType.h"
#include "game/screens/results/ResultFlow.h"
#include "game/screens/widgets/WidgetProductBuy.h"
#include "ui/panels/UINavigationController.h"

namespace {

using AnalyticHelper::EventNames;
using AnalyticHelper::ResultActions;

void ReportFail(ResultActions action) {
    AnalyticHelper::ReportButtonAction(EventNames::STAGE_RESULT_FAIL_ACTION, AnalyticHelper::Name(action));
}

}  // namespace

// --- Game over ------------------------------------------------------------------------------------

void PanelGameOver::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnExit", btnExit);
}

void PanelGameOver::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelGameOver::OnClick_Close});
    if (btnExit)
        btnExit->onClick.Add({this, &PanelGameOver::OnClick_Restart});
}

void PanelGameOver::OnClick_Close() {
    if (leaving)
        return;
    leaving = true;
    ReportFail(ResultActions::exit);
    // Without ads the exit goes straight to the last step, so no interstitial is counted.
    if (GameData::instance().IsNoAds()) {
        OnClosedAdInterstitial();
        return;
    }
    ResultFlow::OpenAdInterstitial(*this, AnalyticHelper::InterstitialAdLocations::result,
                                   {this, &PanelGameOver::OnCompleteAdInterstitial});
}

void PanelGameOver::OnClick_Restart() {
    if (leaving)
        return;
    // Set before OnClick_Close, which may change the scene at once; the title reads the flag when
    // it starts. The `leaving` test above keeps a restart tap from altering an exit already under
    // way.
    Game::openGameReady = true;
    OnClick_Close();
}

// The player goes on to the title whether or not the ad was shown; `success` matters only for the
// count.
void PanelGameOver::OnCompleteAdInterstitial(bool success) {
    ResultFlow::CountInterstitial(success);
    OnClosedAdInterstitial();
}

void PanelGameOver::OnClosedAdInterstitial() {
    // The pause flag is global and outlives this panel, so it is cleared before the next scene
    // begins.
    G::isPaused = false;
    if (Tavik::UINavigationController* navigation = navigationController())
        navigation->ChangeScene(SceneType::TITLE);
}

// --- Continue -------------------------------------------------------------------------------------

void PanelGameContinue::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnAd", btnAd)("btnCoin", btnCoin)("btnCoinOnly", btnCoinOnly);
}

// Reads `priceRevive`, so the product has its real price only after OnCreated has set it.
ProductInfo PanelGameContinue::ReviveProduct() const {
    return ProductInfo(ProductItemType::revive, 0, 1, Money{MoneyType::coin, priceRevive});
}

void PanelGameContinue::OnCreated() {
    PanelBase::OnCreated();
    // Nothing offers these two; a button that does nothing is not shown.
    for (auto* unused : {btnAd.TryGet(), btnCoinOnly.TryGet()})
        if (unused)
            unused->object().setActive(false);
    // Must come before btnCoin's Init, which receives the product by way of ReviveProduct. With
    // two revives already counted, the price is looked up for 2.
    priceRevive = GameSettings::instance().GetPriceRevive(GameData::instance().GetReviveCount());
    if (!btnCoin)
        return;
    btnCoin->Init(
        ReviveProduct(), "", {this, [] { ReportFail(ResultActions::revive); }},
        {this,
         [this](bool success) {
             if (!success)
                 return;
             // One purchase makes several reports: at a price of 50, the use of 50 coins, the
             // buying of one revive, its immediate use, and the continued game.
             AnalyticHelper::ReportUse(ProductInfo(ProductItemType::coin, 0, priceRevive, Money::NOT_AVAILABLE));
             AnalyticHelper::ReportBuy(ReviveProduct(), AnalyticHelper::BuyLocations::result);
             AnalyticHelper::ReportUse(ReviveProduct());
             AnalyticHelper::ReportGameContinue(Game::mode, GameData::instance().GetCurrPlayingLevel(),
                                                AnalyticHelper::ContinueTypes::coin);
         }},
        {this, &PanelGameContinue::OnCompleteBuy});
}

void PanelGameContinue::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelGameContinue::OnClick_Close});
}

void PanelGameContinue::OnClick_Close() {
    if (willDispose())
        return;
    ReportFail(ResultActions::exit);
    G::isPaused = false;
    Close();
}

// A failed purchase leaves the panel open, so the player can try again or give up.
void PanelGameContinue::OnCompleteBuy(bool success) {
    if (!success || willDispose())
        return;
    // Raises the count that prices the next revive: after the first purchase, the next panel looks
    // up the price for 1 instead of 0.
    GameData::instance().IncrReviveCount();
    // Has to precede Close, because OnBeforeClosing copies it into the close result.
    canRevive = true;
    Close();
}

// Both ways out pass through here; giving up leaves `canRevive` at false, which becomes the
// answer.
void PanelGameContinue::OnBeforeClosing() {
    PanelBase::OnBeforeClosing();
    SetCloseResult(canRevive);
}
