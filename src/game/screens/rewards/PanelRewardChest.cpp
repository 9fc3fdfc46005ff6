/*
 * Opens a chest and shows what was in it, as a claim panel or as a repeated prize.
 * `VPanelRewardChest` is filled by `Init`, waits for the claim press, plays the chest clip and
 * then shows its buttons, from which the player leaves or takes the video offer. `opening`,
 * `isReady` and `coinBurstEnabled` keep these steps in order. `PanelRewardChest` adds the grant to
 * that flow; `PanelRewardChestMore` grants its prize too, but plays the clip as soon as it starts.
 */
#include "game/screens/rewards/PanelRewardChest.h"

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "game/data/AchieveHelper.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/screens/rewards/RewardLook.h"
#include "game/screens/widgets/WidgetProductBuy.h"
#include "ui/animation/AnimationEndListener.h"

namespace {

using AnalyticHelper::EventNames;
using AnalyticHelper::RewardActions;

// Takes null, so callers can pass the `TryGet` of a widget that may not be bound.
void SetShown(engine::Object* object, bool on) {
    if (object)
        object->setActive(on);
}

/// Plays the chest's opening clip and calls `opened` when it ends, or at once without a clip.
void PlayChest(Tavik::AnimationEndListener* anim, engine::Callback<> opened) {
    // The panels show their buttons and become ready inside `opened`, so without a clip the direct
    // call is what makes them usable.
    if (anim)
        anim->Play(std::move(opened));
    else
        opened();
}

}  // namespace

// --- The claim panel ------------------------------------------------------------------------------

void VPanelRewardChest::Describe(engine::Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    fields("lblAmount", lblAmount)("sprReward", sprReward)("animChest", animChest)("widButtons", widButtons)(
        "btnAd", btnAd)("btnClaimFree", btnClaimFree);
}

void VPanelRewardChest::OnCreated() {
    VPanelCompleteBuy::OnCreated();
    SetShown(widButtons.TryGet(), false);
}

void VPanelRewardChest::Init(const ProductInfo& offered) {
    VPanelCompleteBuy::Init(offered);
    Init(ChestProduct{offered.type, offered.amount});
}

void VPanelRewardChest::Init(const ChestProduct& prize) {
    reward = prize;
    // Builds a product from the prize when none is set, as after a call with a bare
    // `ChestProduct`; one that is already set is kept.
    if (product.type == ProductItemType::none)
        product = ProductInfo(prize.type, 0, prize.amount, Money::NOT_AVAILABLE);
    if (lblAmount)
        lblAmount->text = RewardLook::PlusAmount(prize.amount);
    RewardLook::DrawSprite(sprReward.TryGet(), prize.type);
    if (btnAd) {
        // The video's prize comes from its own `PickReward` call and need not match the one shown.
        // The callback below reports `btnAd->product()` for that reason.
        const ChestProduct again = PickReward();
        btnAd->Init(ProductInfo(again.type, 0, again.amount, Money::DEFAULT_PRICE_AD),
                    AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::chest),
                    {this,
                     [] {
                         AnalyticHelper::ReportButtonAction(EventNames::CHEST_GET,
                                                            AnalyticHelper::Name(RewardActions::more));
                     }},
                    {this,
                     [this](bool success) {
                         if (!success)
                             return;
                         AnalyticHelper::ReportBuy(btnAd->product(), AnalyticHelper::BuyLocations::chest);
                         GameData::instance().ResetInterstitial(0);
                         AchieveHelper::WatchAd();
                     }},
                    {this, &VPanelRewardChest::OnCompleteBuy});
    }
    if (btnClaimFree)
        btnClaimFree->onClick.Add({this, &VPanelRewardChest::OnClick_ClaimFree});
    // While this is set, `OnClick_Close` and `GoBack` do nothing, so the panel cannot close in the
    // middle of the coin burst.
    coinBurstEnabled = prize.type == ProductItemType::coin;
    SetCoinTotal(GameData::instance().GetCoin());
}

void VPanelRewardChest::OnStart() {
    VPanelCompleteBuy::OnStart();
    // Has to come before the automatic claim below: without a clip that call starts the burst at
    // once, and the burst needs the total and amount given here.
    if (reward.type == ProductItemType::coin)
        ResetCoinButst(GameData::instance().GetCoin(), reward.amount);
    // With no claim button there is no press to wait for, so the chest opens by itself.
    if (!btnClaimFree)
        OnClick_ClaimFree();
}

void VPanelRewardChest::OnClick_ClaimFree() {
    // `opening` covers the clip and `isReady` the time after it, so repeated presses neither
    // replay the clip nor report the claim again.
    if (opening || isReady)
        return;
    opening = true;
    AnalyticHelper::ReportButtonAction(EventNames::CHEST_GET, AnalyticHelper::Name(RewardActions::claim_free));
    if (btnClaimFree)
        btnClaimFree->object().setActive(false);
    PlayChest(animChest.TryGet(), {this, [this] {
                                       if (reward.type == ProductItemType::coin)
                                           PlayCoinButst();
                                       SetShown(widButtons.TryGet(), true);
                                       isReady = true;
                                   }});
}

void VPanelRewardChest::OnClick_Close() {
    if (coinBurstEnabled || willDispose())
        return;
    AnalyticHelper::ReportButtonAction(EventNames::CHEST_GET, AnalyticHelper::Name(RewardActions::close));
    SetCloseResult(false);
    Close();
}

void VPanelRewardChest::GoBack() {
    // The back action can arrive while the chest is still shut, so it waits for `isReady` as well
    // as for the coins.
    if (isReady && !coinBurstEnabled)
        OnClick_Close();
}

void VPanelRewardChest::OnCompleteBuy(bool success) {
    if (!success)
        return;
    Game::passInterstitial = true;
    // True after a finished video, against false from `OnClick_Close`, lets the opener tell the
    // two apart. No item is granted in this method.
    SetCloseResult(true);
    Close();
}

void PanelRewardChest::Init(const ChestProduct& prize) {
    VPanelRewardChest::Init(prize);
    // The base class only shows the prize. It is granted while the panel is being filled, so the
    // claim press that follows just plays the opening.
    GameData::instance().IncrItem(prize.type, prize.amount, true);
}

// --- The repeated prize ---------------------------------------------------------------------------

void PanelRewardChestMore::Describe(engine::Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    fields("lblAmount", lblAmount)("sprReward", sprReward)("animChest", animChest)("widButtons", widButtons);
}

void PanelRewardChestMore::OnCreated() {
    VPanelCompleteBuy::OnCreated();
    SetShown(widButtons.TryGet(), false);
}

void PanelRewardChestMore::Init(const ProductInfo& offered) {
    VPanelCompleteBuy::Init(offered);
    Init(ChestProduct{offered.type, offered.amount});
}

void PanelRewardChestMore::Init(const ChestProduct& prize) {
    if (product.type == ProductItemType::none)
        product = ProductInfo(prize.type, 0, prize.amount, Money::NOT_AVAILABLE);
    // Granted on filling here as well, so `Init` must run once per prize.
    GameData::instance().IncrItem(prize.type, prize.amount, true);
    if (lblAmount)
        lblAmount->text = RewardLook::PlusAmount(prize.amount);
    RewardLook::DrawSprite(sprReward.TryGet(), prize.type);
    coinBurstEnabled = prize.type == ProductItemType::coin;
    SetCoinTotal(GameData::instance().GetCoin());
}

void PanelRewardChestMore::OnStart() {
    VPanelCompleteBuy::OnStart();
    // Goes by `product`, because this class does not store the prize passed to `Init`.
    const bool coins = product.type == ProductItemType::coin;
    if (coins)
        ResetCoinButst(GameData::instance().GetCoin(), product.amount);
    // There is no claim step. The counter is set up first because, without a clip, the burst
    // starts inside this call.
    PlayChest(animChest.TryGet(), {this, [this, coins] {
                                       if (coins)
                                           PlayCoinButst();
                                       SetShown(widButtons.TryGet(), true);
                                       isReady = true;
                                   }});
}

void PanelRewardChestMore::GoBack() {
    // Ignored until the chest is open and the coins are done; after that it acts as the base
    // class's close handler.
    if (isReady && !coinBurstEnabled)
        VPanelCompleteBuy::OnClick_Close();
}
