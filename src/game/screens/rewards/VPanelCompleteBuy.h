#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class Label;
}  // namespace engine::widgets
namespace Tavik {
class UILocalize2;
}
class WidgetCoinBurst;

/// The base of every panel that shows a reward just granted. A coin reward plays a coin burst: the
/// queued rewards become balances as it starts, and neither the close button nor the back key
/// closes the panel until it has finished (the input blocker is on meanwhile). Whatever is still
/// queued becomes a balance when the panel closes.
class VPanelCompleteBuy : public PanelBase {
public:
    /// May be absent.
    engine::Ref<engine::widgets::Button> btnClose;
    /// The coin counter with its burst; may be absent.
    engine::Ref<WidgetCoinBurst> widCoinBurst;
    /// The reward shown.
    ProductInfo product;
    /// A coin burst is pending or playing.
    bool coinBurstEnabled = false;

    void Describe(engine::Fields& fields) override;

    /// Shows the reward: the counter takes the balance, and a coin reward readies its burst.
    virtual void Init(const ProductInfo& product);
    /// Closes the panel (result false) unless a coin burst is pending or playing.
    virtual void OnClick_Close();

    void SetCoinTotal(int amount);
    void ResetCoinButst(int before, int amount);
    /// Starts the burst (nothing while one plays): the input blocker goes on and the queued
    /// rewards become balances; when it finishes the blocker goes off, the panel may close and
    /// `onFinished` runs. Without a burst widget all of that happens at once.
    void PlayCoinButst(engine::Callback<> onFinished = {});

    void GoBack() override { OnClick_Close(); }

protected:
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    void OnCoinBurstFinished(engine::Callback<> onFinished);
};

/// The feedback of a coin reward: "+amount", then the burst, then the buttons.
class PanelSkillCoin : public VPanelCompleteBuy {
public:
    engine::Ref<engine::widgets::Label> lblAmount;
    engine::Ref<engine::Object> widButtons;

    void Describe(engine::Fields& fields) override;
    /// Gives the reward (queued) and shows it.
    void Init(const ProductInfo& product) override;

protected:
    void OnStart() override;
};

/// The feedback of a new character, with a button that makes it the one in use.
class PanelRewardUnit : public VPanelCompleteBuy {
public:
    engine::Ref<engine::widgets::Button> btnSelect;
    engine::Ref<engine::Object> widPivot;
    int unitId = 0;

    void Describe(engine::Fields& fields) override;
    void Init(const ProductInfo& product) override { VPanelCompleteBuy::Init(product); }
    /// Owns the unit (marked new) and shows it.
    void Init(int unitId);
    /// Selects the unit and closes.
    void OnClick_Select();

protected:
    void OnStart() override;
    /// Applies nothing: this panel grants no queued reward.
    void OnBeforeClosing() override {}
};

/// Tells the player what is missing for a purchase or a chest.
class VPanelNotEnough : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    /// Its localized text takes the missing amount as its argument; may be absent.
    engine::Ref<Tavik::UILocalize2> lblNeed;
    ProductInfo product;
    int amount = 0;

    void Describe(engine::Fields& fields) override;

    virtual void Init(const ProductInfo& product);
    virtual void Init(int amount);

protected:
    void OnStart() override;
};

/// Not enough coins.
class PanelNeedCoin : public VPanelNotEnough {
public:
    using VPanelNotEnough::Init;
    void Init(const ProductInfo& product) override { this->product = product; }
};

/// A chest that is not ready yet.
class PanelNeedChest : public VPanelNotEnough {};
