/*
 * Shows granted rewards and tells the player what is lacking. For coins, `Init` stores the product
 * and readies the burst with the balance as it stood, `OnStart` of the coin panel plays it, and
 * `OnCoinBurstFinished` lifts the input blocker and the closing lock. `GameData` holds the rewards
 * meanwhile: they are queued at `Init` and applied when the burst starts or the panel closes. The
 * character panel and the not-enough panels use no burst of their own.
 */
#include "game/screens/rewards/VPanelCompleteBuy.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/data/GameData.h"
#include "game/screens/rewards/RewardLook.h"
#include "game/screens/widgets/WidgetCoinBurst.h"
#include "ui/localization/UILocalize2.h"
#include "ui/panels/UINavigationController.h"

void VPanelCompleteBuy::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("widCoinBurst", widCoinBurst);
}

void VPanelCompleteBuy::Init(const ProductInfo& reward) {
    product = reward;
    const int balance = GameData::instance().GetCoin();
    SetCoinTotal(balance);
    if (reward.type == ProductItemType::coin)
        ResetCoinButst(balance, reward.amount);
}

void VPanelCompleteBuy::SetCoinTotal(int amount) {
    if (widCoinBurst)
        widCoinBurst->SetCoinTotal(amount);
}

void VPanelCompleteBuy::ResetCoinButst(int before, int amount) {
    // Locks closing until `OnCoinBurstFinished` clears the flag, so a panel that readies a burst
    // must also play it, even when it has no burst widget.
    coinBurstEnabled = true;
    if (widCoinBurst)
        widCoinBurst->Init(before, amount);
}

void VPanelCompleteBuy::PlayCoinButst(engine::Callback<> onFinished) {
    // A call made during the burst is dropped along with its `onFinished`; the first call's
    // callback still runs.
    if (widCoinBurst && widCoinBurst->isPlaying())
        return;
    Tavik::UINavigationController* navigation = navigationController();
    if (navigation)
        navigation->ToggleBlockerPanel(true);
    // Applied before the animation starts, so the balance does not depend on the burst reaching
    // its end.
    GameData::instance().ApplyRewardQueue();
    if (!widCoinBurst) {
        OnCoinBurstFinished(std::move(onFinished));
        return;
    }
    widCoinBurst->ResetRenderQueueModifierTarget(backdrop());
    widCoinBurst->Play({this, [this, onFinished] { OnCoinBurstFinished(onFinished); }});
}

void VPanelCompleteBuy::OnCoinBurstFinished(engine::Callback<> onFinished) {
    if (Tavik::UINavigationController* navigation = navigationController())
        navigation->ToggleBlockerPanel(false);
    // Cleared before the callback runs, so that `onFinished` may itself close the panel through
    // `OnClick_Close`.
    coinBurstEnabled = false;
    onFinished();
}

void VPanelCompleteBuy::OnClick_Close() {
    if (coinBurstEnabled)
        return;
    SetCloseResult(false);
    Close();
}

void VPanelCompleteBuy::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &VPanelCompleteBuy::OnClick_Close});
}

void VPanelCompleteBuy::OnBeforeClosing() {
    PanelBase::OnBeforeClosing();
    // A reward that is not coins readies no burst, so without this step it could stay in the queue
    // after the panel is gone.
    GameData::instance().ApplyRewardQueue();
}

// --- Coins ----------------------------------------------------------------------------------------

void PanelSkillCoin::Describe(engine::Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    fields("lblAmount", lblAmount)("widButtons", widButtons);
}

void PanelSkillCoin::Init(const ProductInfo& reward) {
    // Must come before the grant: the base reads the balance the burst counts from. With 100 coins
    // and a reward of 50, the burst is readied with 100 and 50.
    VPanelCompleteBuy::Init(reward);
    GameData::instance().IncrItem(reward.type, reward.amount, true);
    if (lblAmount)
        lblAmount->text = RewardLook::PlusAmount(reward.amount);
    SetCoinTotal(GameData::instance().GetCoin());
    if (widButtons)
        widButtons->setActive(false);
}

void PanelSkillCoin::OnStart() {
    VPanelCompleteBuy::OnStart();
    // The buttons hidden in `Init` return only through this callback; without a burst widget it
    // runs within this call.
    PlayCoinButst({this, [this] {
                       if (widButtons)
                           widButtons->setActive(true);
                   }});
}

// --- A new character ------------------------------------------------------------------------------

void PanelRewardUnit::Describe(engine::Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    fields("btnSelect", btnSelect)("widPivot", widPivot)("unitId", unitId);
}

// Does not go through the base `Init`, so `product` keeps its default and no burst locks the close
// button.
void PanelRewardUnit::Init(int id) {
    unitId = id;
    GameData::instance().AddUnit(id);
}

void PanelRewardUnit::OnClick_Select() {
    GameData::instance().SetSelectedUnit(unitId);
    // The same result as a plain close: the choice is kept in `GameData`, and whoever reads the
    // result cannot tell the two apart.
    SetCloseResult(false);
    Close();
}

void PanelRewardUnit::OnStart() {
    VPanelCompleteBuy::OnStart();
    if (btnSelect)
        btnSelect->onClick.Add({this, &PanelRewardUnit::OnClick_Select});
}

// --- Not enough -----------------------------------------------------------------------------------

void VPanelNotEnough::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("lblNeed", lblNeed);
}

void VPanelNotEnough::Init(const ProductInfo& wanted) {
    product = wanted;
}

void VPanelNotEnough::Init(int missing) {
    amount = missing;
    if (lblNeed)
        lblNeed->setText(std::to_string(missing));
}

void VPanelNotEnough::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, [this] {
                                   SetCloseResult(false);
                                   Close();
                               }});
}
