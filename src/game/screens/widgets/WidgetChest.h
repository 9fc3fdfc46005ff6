#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class Label;
class ProgressBar;
}  // namespace engine::widgets

/// A milestone chest of the title screen: a prize of coins once for each milestone reached. It
/// waits (showing what is missing), is ready (a milestone reached and not claimed), or is locked
/// (every milestone claimed). A tap on a ready chest claims the highest milestone reached and not
/// claimed, at once in storage, and opens the claim panel with its prize; a tap on a waiting chest
/// shows what is still missing.
///
/// The two chests differ only in what they count; each subclass names its progress, its tables,
/// its claimed list and its two panels.
class VWidgetChest : public engine::Component {
public:
    engine::Ref<engine::widgets::Button> btnOpen;
    engine::Ref<engine::Object> widNormal;
    engine::Ref<engine::Object> widReady;
    engine::Ref<engine::Object> widLocked;
    /// The progress counted.
    int target = 0;
    /// The milestones reached, in table order.
    std::vector<int> availableRewardIds;
    /// The first milestone above the progress; 0 when none is left.
    int nextRewardId = 0;
    /// The milestones reached and not claimed.
    std::vector<int> rewardIds;

    void Describe(engine::Fields& fields) override;

    /// Binds the button; the title screen calls it when it starts.
    void Init();
    /// Recomputes the chest from the stored progress; runs when the widget is created and
    /// whenever a claim panel that it opened closes.
    void UpdateState();
    void OnClick_Open();

protected:
    void Created() override;

    virtual int Progress() const = 0;
    virtual const std::vector<int>& Targets() const = 0;
    virtual const std::map<int, ChestProduct>& Rewards() const = 0;
    virtual const std::vector<int>& Claimed() const = 0;
    virtual void Claim(int id) = 0;
    virtual std::string_view ClaimPanelType() const = 0;
    virtual std::string_view NotReadyPanelType() const = 0;
    /// What the not-ready panel is told.
    virtual int Missing() const = 0;
    /// Fills the waiting state's own widgets.
    virtual void ShowWaiting() = 0;

private:
    bool bound = false;
};

/// The chest that opens at numbers of cleared levels.
class WidgetChestLevel : public VWidgetChest {
public:
    /// "at Level <next milestone>".
    engine::Ref<engine::widgets::Label> lblLevel;

    void Describe(engine::Fields& fields) override;

protected:
    int Progress() const override;
    const std::vector<int>& Targets() const override;
    const std::map<int, ChestProduct>& Rewards() const override;
    const std::vector<int>& Claimed() const override;
    void Claim(int id) override;
    std::string_view ClaimPanelType() const override;
    std::string_view NotReadyPanelType() const override;
    /// The level to reach.
    int Missing() const override { return nextRewardId; }
    void ShowWaiting() override;
};

/// The chest that opens at numbers of collected stars.
class WidgetChestStar : public VWidgetChest {
public:
    /// The stars toward the next milestone; may be absent.
    engine::Ref<engine::widgets::ProgressBar> barProgress;
    /// "<stars>/<next milestone>".
    engine::Ref<engine::widgets::Label> lblProgress;

    void Describe(engine::Fields& fields) override;

protected:
    int Progress() const override;
    const std::vector<int>& Targets() const override;
    const std::map<int, ChestProduct>& Rewards() const override;
    const std::vector<int>& Claimed() const override;
    void Claim(int id) override;
    std::string_view ClaimPanelType() const override;
    std::string_view NotReadyPanelType() const override;
    /// The stars still missing.
    int Missing() const override { return nextRewardId - target; }
    void ShowWaiting() override;
};
