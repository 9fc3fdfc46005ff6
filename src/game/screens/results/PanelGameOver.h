#pragma once

#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
}
class WidgetProductBuy;

/// The panel after a lost level ("game_over"). It ends the visit to the game scene: an
/// interstitial whenever ads are on, then the title scene. Restart asks the title to open the
/// preview of the next level at once.
class PanelGameOver : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    /// Restart.
    engine::Ref<engine::widgets::Button> btnExit;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Restart();
    void GoBack() override { OnClick_Close(); }
    void OnCompleteAdInterstitial(bool success);
    void OnClosedAdInterstitial();

protected:
    void OnStart() override;

private:
    bool leaving = false;
};

/// The panel offered after a lost level while revives are left ("game_continue"): a revive for
/// coins, or giving up. Its close result tells the in-game screen whether to play on.
class PanelGameContinue : public PanelBase {
public:
    /// Gives up.
    engine::Ref<engine::widgets::Button> btnClose;
    /// Product buttons: only `btnCoin` is offered; the other two are hidden.
    engine::Ref<WidgetProductBuy> btnAd;
    engine::Ref<WidgetProductBuy> btnCoin;
    engine::Ref<WidgetProductBuy> btnCoinOnly;
    /// The result.
    bool canRevive = false;
    /// The coin price of this revive.
    int priceRevive = 0;

    void Describe(engine::Fields& fields) override;

    /// One revive, priced by the revives bought so far in this run.
    ProductInfo ReviveProduct() const;
    void OnClick_Close();
    void OnCompleteBuy(bool success);

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnBeforeClosing() override;
};
