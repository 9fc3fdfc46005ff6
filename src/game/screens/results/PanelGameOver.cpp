#include "game/screens/results/PanelGameOver.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/G.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/data/GameSettings.h"
#include "game/screens/results/ResultFlow.h"
#include "ui/panels/UINavigationController.h"

namespace {

void ReportFail(AnalyticHelper::ResultActions action) {
    AnalyticHelper::ReportButtonAction(AnalyticHelper::EventNames::STAGE_RESULT_FAIL_ACTION,
                                       AnalyticHelper::Name(action));
}

}  // namespace

void PanelGameOver::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnExit", btnExit);
}

void PanelGameOver::OnStart() {
    if (btnClose)
        btnClose->onClick.Add({this, &PanelGameOver::OnClick_Close});
    if (btnExit)
        btnExit->onClick.Add({this, &PanelGameOver::OnClick_Restart});
}

void PanelGameOver::OnClick_Close() {
    if (leaving)
        return;
    leaving = true;
    ReportFail(AnalyticHelper::ResultActions::exit);
    if (GameData::instance().IsNoAds()) {
        OnClosedAdInterstitial();
        return;
    }
    ResultFlow::OpenAdInterstitial(*this, AnalyticHelper::InterstitialAdLocations::result,
                                   {this, &PanelGameOver::OnCompleteAdInterstitial});
}

void PanelGameOver::OnClick_Restart() {
    Game::openGameReady = true;
    OnClick_Close();
}

void PanelGameOver::GoBack() {
    OnClick_Close();
}

void PanelGameOver::OnCompleteAdInterstitial(bool success) {
    ResultFlow::CountInterstitial(success);
    OnClosedAdInterstitial();
}

void PanelGameOver::OnClosedAdInterstitial() {
    G::isPaused = false;
    if (Tavik::UINavigationController* navigation = navigationController())
        navigation->ChangeScene("Title");
}

void PanelGameContinue::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnCoin", btnCoin)("lblPrice", lblPrice);
}

void PanelGameContinue::OnCreated() {
    priceRevive = GameSettings::instance().GetPriceRevive(GameData::instance().GetReviveCount());
    if (lblPrice)
        lblPrice->text = std::to_string(priceRevive);
}

void PanelGameContinue::OnStart() {
    if (btnClose)
        btnClose->onClick.Add({this, &PanelGameContinue::OnClick_Close});
    if (btnCoin)
        btnCoin->onClick.Add({this, &PanelGameContinue::OnClick_Coin});
}

void PanelGameContinue::OnClick_Close() {
    if (willDispose())
        return;
    ReportFail(AnalyticHelper::ResultActions::exit);
    G::isPaused = false;
    Close();
}

void PanelGameContinue::OnClick_Coin() {
    if (willDispose())
        return;
    ReportFail(AnalyticHelper::ResultActions::revive);
    GameData& data = GameData::instance();
    const bool paid = data.DecrMoney(Money{MoneyType::coin, priceRevive});
    if (paid) {
        AnalyticHelper::ReportUse(ProductInfo(ProductItemType::coin, 0, priceRevive, Money()));
        const ProductInfo revive(ProductItemType::revive, 0, 1, Money{MoneyType::coin, priceRevive});
        AnalyticHelper::ReportBuy(revive, AnalyticHelper::BuyLocations::result);
        AnalyticHelper::ReportUse(revive);
        AnalyticHelper::ReportGameContinue(Game::mode, data.GetCurrPlayingLevel(), AnalyticHelper::ContinueTypes::coin);
    }
    OnCompleteBuy(paid);
}

void PanelGameContinue::OnCompleteBuy(bool success) {
    if (!success)
        return;
    GameData::instance().IncrReviveCount();
    canRevive = true;
    Close();
}

void PanelGameContinue::OnBeforeClosing() {
    SetCloseResult(canRevive);
}
