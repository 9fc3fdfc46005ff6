/*
 * Runs a purchase from click to outcome and keeps the button, its children and the labels in step
 * with what can be bought. A click passes OnClick_Buy and BuyProduct, then splits into the video
 * and the coin route, which meet again in OnComplete_BuyProduct. The routes end in Complete,
 * directly or when a pushed panel closes, and that call alone clears waitingBuy; a new exit that
 * skips it would leave the button ignoring clicks.
 */
#include "game/screens/widgets/WidgetProductBuy.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/math/NumericExtension.h"
#include "foundation/reflection/InspectorAttributes.h"
#include "game/data/GameData.h"
#include "game/screens/PanelType.h"
#include "game/screens/results/PanelAd.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "ui/audio/AudioKitUtil.h"
#include "ui/panels/UINavigationController.h"
#include "ui/panels/UIPanelController.h"

bool IsPanelTypeSet(std::string_view type) {
    return !type.empty() && type != "UNKNOWN";
}

void WidgetProductBuy::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("btnBuy", btnBuy)("useDisableState", useDisableState)("usePredicateFunc", usePredicateFunc)(
        "widEnabledChildren", widEnabledChildren)("widDisabledChildren", widDisabledChildren)(
        "usePurchasedSound", usePurchasedSound)("sndPurchased", sndPurchased)("confirmPanelType", confirmPanelType)(
        "notEnoughPanelType", notEnoughPanelType)("completeFeedbackPanelType", completeFeedbackPanelType);
    for (const char* field : {"confirmPanelType", "notEnoughPanelType", "completeFeedbackPanelType"})
        Tavik::Inspector::Attach(fields, field, Tavik::PopupConstantsAttribute(typeid(PanelType)));
}

// A repeated Init does not touch waitingBuy, so a purchase still running reports to the new
// callbacks.
void WidgetProductBuy::Init(const ProductInfo& product, std::string_view adLocation, engine::Callback<> click,
                            engine::Callback<bool> purchased, engine::Callback<bool> complete) {
    productInfo = product;
    location = std::string(adLocation);
    onClick = std::move(click);
    onPurchased = std::move(purchased);
    onComplete = std::move(complete);
    if (!inited && btnBuy)
        btnBuy->onClick.Add({this, &WidgetProductBuy::OnClick_Buy});
    UpdateStatus();
    inited = true;
}

void WidgetProductBuy::SetProduct(const ProductInfo& product) {
    productInfo = product;
    // UpdateStatus is virtual, so the price and count labels of the derived widgets follow the new
    // product too.
    UpdateStatus();
}

void WidgetProductBuy::SetBuyPredicate(Predicate predicate) {
    // An empty predicate becomes one that accepts everything, so canBuy can be called without a
    // check. The shown state changes only at the next UpdateStatus.
    canBuy = predicate ? std::move(predicate) : [](const ProductInfo&) { return true; };
}

bool WidgetProductBuy::isEnabled() const {
    return btnBuy && btnBuy->isEnabled();
}

bool WidgetProductBuy::CanBuy() {
    return GameData::instance().CanBuy(productInfo.price);
}

bool WidgetProductBuy::IsBuyable() {
    // usePredicateFunc affects only this test for the shown state; BuyProduct asks the predicate
    // in either case.
    return CanBuy() && (!usePredicateFunc || canBuy(productInfo));
}

int WidgetProductBuy::VideosLeft() const {
    if (productInfo.price.amount <= 0)
        return 0;
    // A price of 3 with 1 view counted leaves 2. The count can pass the price, as with 5 views,
    // and is then held at 0.
    return std::max(0, productInfo.price.amount - GameData::instance().GetRewardAdViewCount(productInfo.id));
}

void WidgetProductBuy::UpdateStatus() {
    // The button comes first because UpdateChildrenState reads its state back.
    if (useDisableState && btnBuy)
        btnBuy->setIsEnabled(IsBuyable());
    UpdateChildrenState();
}

bool WidgetProductBuy::UpdateChildrenState() {
    // Without useDisableState the button can be enabled for a product that is not buyable, so the
    // test is made directly. With it, a missing button counts as disabled.
    const bool state = useDisableState ? isEnabled() : IsBuyable();
    for (auto& child : widEnabledChildren)
        if (child)
            child->setActive(state);
    for (auto& child : widDisabledChildren)
        if (child)
            child->setActive(!state);
    return state;
}

void WidgetProductBuy::OnClick_Buy() {
    if (waitingBuy)
        return;
    // A panel that is leaving takes nothing more: a late tap never pays twice.
    if (auto* panel = object().GetComponentInParent<Tavik::UIPanelController>(); panel && panel->willDispose())
        return;
    // Set before onClick, so a Click made from inside that callback is ignored.
    waitingBuy = true;
    onClick();
    // Only the price is tested here, so a predicate's refusal does not lead to the not-enough
    // panel. BuyProduct handles that refusal and reports it through onPurchased, which is not
    // called when the price cannot be paid.
    if (CanBuy()) {
        BuyProduct();
        return;
    }
    if (productInfo.price.type != MoneyType::ad && IsPanelTypeSet(notEnoughPanelType)) {
        if (auto* navigation = Tavik::UINavigationController::instance()) {
            if (auto* panel = navigation->PushPanel(notEnoughPanelType)) {
                // The purchase is not retried after this panel closes, whatever its result; the
                // player has to click again.
                panel->onClose.Add({this, [this](bool) { Complete(false); }}, true);
                return;
            }
        }
    }
    Complete(false);
}

void WidgetProductBuy::BuyProduct() {
    if (!canBuy(productInfo)) {
        onPurchased(false);
        Complete(false);
        return;
    }
    if (productInfo.price.type == MoneyType::ad)
        BuyProduct_Ad();
    else
        BuyProduct_Money();
}

void WidgetProductBuy::BuyProduct_Ad() {
    Tavik::UINavigationController* navigation = Tavik::UINavigationController::instance();
    Tavik::UIPanelController* panel = navigation ? navigation->PushPanel(PanelType::AD_VIDEO) : nullptr;
    if (!panel) {
        OnComplete_BuyProduct(false);
        return;
    }
    // Hooked before Init, so a close that happens during Init is still heard.
    panel->onClose.Add({this, &WidgetProductBuy::OnComplete_BuyProduct_Ad}, true);
    if (auto* video = dynamic_cast<PanelAdRewardVideo*>(panel))
        video->Init(location);
}

void WidgetProductBuy::OnComplete_BuyProduct_Ad(bool success) {
    if (success && productInfo.price.amount > 0) {
        // A product that costs several videos is bought by the one that reaches the price; the
        // count is kept, so every later video of it succeeds at once.
        const int watched = GameData::instance().IncrRewardAdViewCount(productInfo.id);
        // With a price of 3, returned counts of 1 and 2 turn a watched video into a false outcome,
        // and 3 makes it true. For an amount of 0 or less the panel's own result stands.
        success = watched >= productInfo.price.amount;
    }
    OnComplete_BuyProduct(success);
}

void WidgetProductBuy::BuyProduct_Money() {
    if (IsPanelTypeSet(confirmPanelType)) {
        // There is no confirmation step: refuse rather than wait for an answer that never comes.
        OnComplete_BuyProduct(false);
        return;
    }
    // The payment itself decides the outcome: a false from DecrMoney is reported as a failed
    // purchase.
    OnComplete_BuyProduct(GameData::instance().DecrMoney(productInfo.price));
}

void WidgetProductBuy::OnComplete_BuyProduct_Money(bool success) {
    OnComplete_BuyProduct(success);
}

void WidgetProductBuy::OnComplete_BuyProduct(bool success) {
    // The owner hears the outcome before the state is refreshed, so anything it grants or changes
    // in the callback already counts in UpdateStatus.
    onPurchased(success);
    UpdateStatus();
    if (!success) {
        Complete(false);
        return;
    }
    if (usePurchasedSound && !sndPurchased.itemId.empty())
        Tavik::AudioKitUtil::Play(sndPurchased);
    if (IsPanelTypeSet(completeFeedbackPanelType)) {
        Tavik::UINavigationController* navigation = Tavik::UINavigationController::instance();
        if (auto* panel = navigation ? navigation->PushPanel(completeFeedbackPanelType) : nullptr) {
            panel->onClose.Add({this, [this](bool) { Complete(true); }}, true);
            // Another panel type works as feedback too; it just isn't given the product.
            if (auto* feedback = dynamic_cast<VPanelCompleteBuy*>(panel))
                feedback->Init(productInfo);
            return;
        }
    }
    Complete(true);
}

void WidgetProductBuy::Complete(bool success) {
    // Cleared before the callback, so the owner can start the next purchase from inside
    // onComplete.
    waitingBuy = false;
    onComplete(success);
}

void WidgetProductBuyAd::Describe(engine::Fields& fields) {
    WidgetProductBuy::Describe(fields);
    fields("lblCount", lblCount)("lblCounts", lblCounts);
}

void WidgetProductBuyAd::UpdateStatus() {
    WidgetProductBuy::UpdateStatus();
    // Without a positive amount there is nothing to count down, and the labels keep their text.
    if (product().price.amount <= 0)
        return;
    const std::string left = std::to_string(VideosLeft());
    if (lblCount)
        lblCount->text = left;
    for (auto& label : lblCounts)
        if (label)
            label->text = left;
}

void WidgetProductBuyMoney::Describe(engine::Fields& fields) {
    WidgetProductBuy::Describe(fields);
    fields("lblPrice", lblPrice)("lblPrices", lblPrices);
}

void WidgetProductBuyMoney::UpdateStatus() {
    WidgetProductBuy::UpdateStatus();
    const std::string price = Tavik::NumericExtension::FormatNumber(product().price.amount);
    if (lblPrice)
        lblPrice->text = price;
    for (auto& label : lblPrices)
        if (label)
            label->text = price;
}
