/*
 * Sells an item for a video or for coins; a separate shop panel follows at the end.
 * `PanelItemBuy::Init` gives both offers the same item at different prices, along with callbacks
 * for the press, for reporting the result and for completion. Both completions meet in
 * `OnCompleteBuy`, which adds the item and closes with true, while the close button and the back
 * action close with false.
 */
#include "game/screens/rewards/PanelItemBuy.h"

#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteWidget.h"
#include "game/data/AchieveHelper.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/screens/rewards/RewardLook.h"
#include "game/screens/widgets/WidgetProductBuy.h"

namespace {

using AnalyticHelper::BuyLocations;
using AnalyticHelper::EventNames;
using AnalyticHelper::InGameActions;

}  // namespace

void PanelItemBuy::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("sprReward", sprReward)("btnAd", btnAd)("btnCoin", btnCoin);
}

int PanelItemBuy::CoinPrice(ProductItemType type) {
    switch (type) {
        case ProductItemType::missile: return 500;
        case ProductItemType::bomb: return 300;
        default: return 0;
    }
}

void PanelItemBuy::Init(const ProductInfo& wanted) {
    // `OnCompleteBuy` adds what is stored here. The other overload only sets up the picture and
    // the offers, so an opener has to come in through this one.
    product = wanted;
    Init(ChestProduct{wanted.type, wanted.amount});
}

void PanelItemBuy::Init(const ChestProduct& reward) {
    if (reward.type == ProductItemType::missile || reward.type == ProductItemType::bomb)
        RewardLook::DrawSprite(sprReward.TryGet(), reward.type);
    // Copied so that the callbacks hold the type itself: `reward` may refer to a temporary that is
    // gone when a button is pressed.
    const ProductItemType type = reward.type;
    auto click = [type] {
        if (type == ProductItemType::bomb)
            AnalyticHelper::ReportButtonAction(EventNames::INGAME_ACTION,
                                               AnalyticHelper::Name(InGameActions::buy_bomb));
        else if (type == ProductItemType::missile)
            AnalyticHelper::ReportButtonAction(EventNames::INGAME_ACTION,
                                               AnalyticHelper::Name(InGameActions::buy_missile));
    };
    if (btnAd) {
        btnAd->Init(ProductInfo(type, 0, reward.amount, Money::DEFAULT_PRICE_AD),
                    AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::ingame), {this, click},
                    {this,
                     [this](bool success) {
                         if (!success)
                             return;
                         AnalyticHelper::ReportBuy(btnAd->product(), BuyLocations::ingame);
                         GameData::instance().ResetInterstitial(0);
                         AchieveHelper::WatchAd();
                     }},
                    {this, &PanelItemBuy::OnCompleteBuy});
    }
    // Goes by type alone, and is captured by value below because the callback runs after this
    // method has returned.
    const int price = CoinPrice(type);
    if (btnCoin) {
        btnCoin->Init(
            ProductInfo(type, 0, reward.amount, Money{MoneyType::coin, price}), "", {this, click},
            {this,
             [this, price](bool success) {
                 if (!success)
                     return;
                 // One coin purchase makes three reports. For a bomb: 300 coins used, the bomb
                 // bought, then the same bomb used.
                 AnalyticHelper::ReportUse(ProductInfo(ProductItemType::coin, 0, price, Money::NOT_AVAILABLE));
                 AnalyticHelper::ReportBuy(btnCoin->product(), BuyLocations::ingame);
                 AnalyticHelper::ReportUse(btnCoin->product());
             }},
            {this, &PanelItemBuy::OnCompleteBuy});
    }
}

void PanelItemBuy::OnCompleteBuy(bool success) {
    // A refused purchase leaves the panel open for another try, and a panel already going away
    // adds no item.
    if (!success || willDispose())
        return;
    Game::passInterstitial = true;
    // Passes false where the reward panels pass true: the item is added at once and not queued, so
    // it is there when the opener receives the result.
    GameData::instance().IncrItem(product.type, product.amount, false);
    SetCloseResult(true);
    Close();
}

void PanelItemBuy::OnClick_Close() {
    // Keeps a press during closing from reporting a cancel and turning the result of a purchase
    // into false.
    if (willDispose())
        return;
    AnalyticHelper::ReportButtonAction(EventNames::INGAME_ACTION, AnalyticHelper::Name(InGameActions::cancel_buy_item));
    SetCloseResult(false);
    Close();
}

void PanelItemBuy::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelItemBuy::OnClick_Close});
}

// --- The shop shell -------------------------------------------------------------------------------

void PanelShop::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnCoin", btnCoin)("btnAd", btnAd)("scrollView", scrollView);
}

void PanelShop::OnClick_Close() {
    SetCloseResult(false);
    Close();
}

// Tied to the closing itself and not to the button, so the marks are cleared on other ways of
// closing too.
void PanelShop::OnBeforeClosing() {
    PanelBase::OnBeforeClosing();
    GameData::instance().ClearNewUnits();
}
