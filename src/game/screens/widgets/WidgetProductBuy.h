#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"
#include "ui/audio/AudioKitItemInfo.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets

/// The button through which anything is bought, for coins or for watched rewarded videos. It holds
/// a product with its price, shows whether it can be bought, pays the price (the balance, or the
/// rewarded-video panel), shows a feedback panel, and tells its owner the outcome through three
/// callbacks. The owner grants what was bought.
///
/// From an accepted click until `onComplete` the widget is waiting (`isWaitingBuy`) and ignores
/// further clicks; the wait spans the video panel, the not-enough panel and the feedback panel.
class WidgetProductBuy : public engine::Component {
public:
    using Predicate = std::function<bool(const ProductInfo&)>;

    /// The clickable button.
    engine::Ref<engine::widgets::Button> btnBuy;
    /// The button is disabled while the product cannot be bought.
    bool useDisableState = false;
    /// The owner's predicate (`SetBuyPredicate`) takes part in the buyable test.
    bool usePredicateFunc = false;
    /// Shown while buyable, and while not.
    std::vector<engine::Ref<engine::Object>> widEnabledChildren;
    std::vector<engine::Ref<engine::Object>> widDisabledChildren;
    bool usePurchasedSound = false;
    Tavik::AudioKitItemInfo sndPurchased;
    /// Panel types; empty or "UNKNOWN" means none. No confirmation flow exists: a product whose
    /// `confirmPanelType` is set can never be bought for coins (its purchase answers false).
    std::string confirmPanelType;
    /// Pushed when a coin price is short.
    std::string notEnoughPanelType;
    /// Pushed after a purchase, given the product; the owner hears `onComplete` when it closes.
    std::string completeFeedbackPanelType;

    void Describe(engine::Fields& fields) override;

    /// Stores the product, its ad placement and the owner's callbacks, and shows the state. May be
    /// called again to change the product; the click is bound on the first call only.
    /// `onClick` runs at every accepted click, before any step of the purchase; `onPurchased` with
    /// the purchase's outcome; `onComplete` when everything, feedback included, is over.
    void Init(const ProductInfo& product, std::string_view adLocation, engine::Callback<> onClick,
              engine::Callback<bool> onPurchased, engine::Callback<bool> onComplete);
    void SetProduct(const ProductInfo& product);
    void SetBuyPredicate(Predicate canBuy);
    /// The same as a click of the button.
    void Click() { OnClick_Buy(); }

    bool isInit() const { return inited; }
    bool isWaitingBuy() const { return waitingBuy; }
    /// The button's enabled state.
    bool isEnabled() const;
    const ProductInfo& product() const { return productInfo; }
    const std::string& adLocation() const { return location; }

    /// The price can be paid now: a video needs the network, coins a balance that covers them.
    virtual bool CanBuy();
    /// Applies the buyable state to the button and the children.
    virtual void UpdateStatus();
    /// Shows the enabled or disabled children; returns the state shown.
    virtual bool UpdateChildrenState();

    void OnClick_Buy();
    void BuyProduct();
    void BuyProduct_Ad();
    void BuyProduct_Money();
    void OnComplete_BuyProduct_Ad(bool success);
    void OnComplete_BuyProduct_Money(bool success);
    void OnComplete_BuyProduct(bool success);

protected:
    /// The buyable test: `CanBuy`, and the owner's predicate when it is used.
    bool IsBuyable();
    /// The watched videos of this product still needed; 0 for a price of one video.
    int VideosLeft() const;

private:
    /// Ends the wait and tells the owner.
    void Complete(bool success);

    bool inited = false;
    bool waitingBuy = false;
    ProductInfo productInfo;
    std::string location;
    Predicate canBuy = [](const ProductInfo&) { return true; };
    engine::Callback<> onClick;
    engine::Callback<bool> onPurchased;
    engine::Callback<bool> onComplete;
};

/// A product button that also shows the videos still to watch.
class WidgetProductBuyAd : public WidgetProductBuy {
public:
    engine::Ref<engine::widgets::Label> lblCount;
    std::vector<engine::Ref<engine::widgets::Label>> lblCounts;

    void Describe(engine::Fields& fields) override;
    void UpdateStatus() override;
};

/// A product button that also shows its coin price.
class WidgetProductBuyMoney : public WidgetProductBuy {
public:
    engine::Ref<engine::widgets::Label> lblPrice;
    std::vector<engine::Ref<engine::widgets::Label>> lblPrices;

    void Describe(engine::Fields& fields) override;
    void UpdateStatus() override;
};

/// A panel type named by a product button: empty and "UNKNOWN" name none.
bool IsPanelTypeSet(std::string_view type);
