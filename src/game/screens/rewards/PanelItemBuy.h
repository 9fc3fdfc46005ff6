#pragma once

#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Component;
}
namespace engine::widgets {
class Button;
class SpriteWidget;
}  // namespace engine::widgets
class WidgetProductBuy;

/// Buys one bomb or missile during play ("item_buy"): for coins (a missile 500, a bomb 300) or for
/// one rewarded video. The item is added at once, and the panel closes with true; a refused
/// purchase leaves it open. Closing it otherwise answers false.
class PanelItemBuy : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::SpriteWidget> sprReward;
    /// The video offer.
    engine::Ref<WidgetProductBuy> btnAd;
    /// The coin offer.
    engine::Ref<WidgetProductBuy> btnCoin;
    /// The item asked for.
    ProductInfo product;

    void Describe(engine::Fields& fields) override;

    /// Called by the opener right after the push, with a bomb or a missile.
    void Init(const ProductInfo& product);
    void Init(const ChestProduct& reward);
    void OnClick_Close();
    void OnCompleteBuy(bool success);
    void GoBack() override { OnClick_Close(); }

    /// The coin price of one item of `type`: 500 for a missile, 300 for a bomb, else 0.
    static int CoinPrice(ProductItemType type);

protected:
    void OnStart() override;
};

/// The shell of a shop panel that nothing opens: it binds no button itself, and closing it clears
/// the marks of newly owned units.
class PanelShop : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<WidgetProductBuy> btnCoin;
    engine::Ref<WidgetProductBuy> btnAd;
    /// The list of units.
    engine::Ref<engine::Component> scrollView;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnPurchasedGatcha(bool success) { (void)success; }
    void OnCompleteGatcha(bool success) { (void)success; }
    void OnCompleteAd(bool success) { (void)success; }

protected:
    void OnBeforeClosing() override;
};
