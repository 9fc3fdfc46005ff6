#pragma once

#include "engine/core/Ref.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets

/// The panel after a lost level ("game_over"). It ends the visit to the game scene: an interstitial
/// while ads are on, then the title scene; restart asks the title to open the next level at once.
class PanelGameOver : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    engine::Ref<engine::widgets::Button> btnExit;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Restart();
    void GoBack() override;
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
    engine::Ref<engine::widgets::Button> btnClose;
    /// Buys the revive for `priceRevive` coins.
    engine::Ref<engine::widgets::Button> btnCoin;
    /// Shows the price; may be absent.
    engine::Ref<engine::widgets::Label> lblPrice;
    bool canRevive = false;
    int priceRevive = 0;

    void Describe(engine::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Coin();
    void OnCompleteBuy(bool success);

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnBeforeClosing() override;
};
