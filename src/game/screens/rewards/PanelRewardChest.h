#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class Label;
class SpriteWidget;
}  // namespace engine::widgets
namespace Tavik {
class AnimationEndListener;
}
class WidgetProductBuy;

/// The claim panel of a milestone chest. The player taps to open the chest; when its clip ends a
/// coin prize counts into the balance and the buttons appear: close, or one rewarded video for the
/// same prize again (shown by the repeated-prize panel, after which this panel closes with true).
/// The panel cannot be left before the chest is open.
class VPanelRewardChest : public VPanelCompleteBuy {
public:
    engine::Ref<engine::widgets::Label> lblAmount;
    engine::Ref<engine::widgets::SpriteWidget> sprReward;
    /// The chest's opening clip; may be absent.
    engine::Ref<Tavik::AnimationEndListener> animChest;
    /// The close and video buttons.
    engine::Ref<engine::Object> widButtons;
    /// The video offer; may be absent. Its feedback panel type must name the repeated-prize panel.
    engine::Ref<WidgetProductBuy> btnAd;
    /// May be absent: the chest then opens by itself once the panel has opened.
    engine::Ref<engine::widgets::Button> btnClaimFree;
    /// The chest is open.
    bool isReady = false;
    ChestProduct reward;

    void Describe(engine::Fields& fields) override;

    /// As the feedback panel of a product button.
    void Init(const ProductInfo& product) override;
    /// Shows the prize and offers the video.
    virtual void Init(const ChestProduct& reward);
    /// The prize offered again for a video.
    virtual ChestProduct PickReward() { return reward; }

    void OnClick_ClaimFree();
    void OnClick_Close() override;
    void OnCompleteBuy(bool success);
    /// Only once the chest is open and its coins have arrived.
    void GoBack() override;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    bool opening = false;
};

/// The claim panel as the chests push it: initialising it grants the prize (queued).
class PanelRewardChest : public VPanelRewardChest {
public:
    using VPanelRewardChest::Init;
    void Init(const ChestProduct& reward) override;
};

/// The repeated prize of a chest after a watched video: grants the prize once more (queued), opens
/// the chest by itself and counts the coins in.
class PanelRewardChestMore : public VPanelCompleteBuy {
public:
    engine::Ref<engine::widgets::Label> lblAmount;
    engine::Ref<engine::widgets::SpriteWidget> sprReward;
    engine::Ref<Tavik::AnimationEndListener> animChest;
    engine::Ref<engine::Object> widButtons;
    bool isReady = false;

    void Describe(engine::Fields& fields) override;

    void Init(const ProductInfo& product) override;
    void Init(const ChestProduct& reward);
    void GoBack() override;

protected:
    void OnCreated() override;
    void OnStart() override;
};
