#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/ProductInfo.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "game/screens/scenes/PanelBase.h"

namespace engine {
class Object;
}
namespace engine::widgets {
class Button;
class Label;
class SpriteWidget;
}  // namespace engine::widgets
class WidgetProductBuy;

/// Where the day of the last calendar visit is kept, as "yyyyMMdd" in UTC.
inline constexpr std::string_view ATTEND_VISIT_KEY = "_VISIT";
/// The achievement counter that holds the day of the cycle last granted.
inline constexpr std::string_view ATTEND_COUNTER = "visit_daily";

/// The day of the cycle that a visit grants, from the counter of the day last granted: the next
/// one, and day 1 after the last day (or when the counter is not tracked).
int AttendVisitDay(int lastGrantedDay);

/// One day of the calendar: its number, its prize (one or two kinds) and whether it is claimed,
/// today's, or still to come.
class AttendItemCol : public engine::Component {
public:
    enum class AttendState { Claimed = 0, Opened = 1, Locked = 2 };

    std::vector<engine::Ref<engine::widgets::Label>> lblDay;
    std::vector<engine::Ref<engine::widgets::SpriteWidget>> sprReward;
    std::vector<engine::Ref<engine::widgets::Label>> lblAmount;
    std::vector<engine::Ref<engine::widgets::SpriteWidget>> sprReward2;
    std::vector<engine::Ref<engine::widgets::Label>> lblAmount2;
    engine::Ref<engine::Object> widClaimed;
    engine::Ref<engine::Object> widOpened;
    engine::Ref<engine::Object> widLocked;

    void Describe(engine::Fields& fields) override;

    void Init(int day, const std::vector<ChestProduct>& rewards, AttendState state);
    /// "X<amount>" on every label, the prize's picture on every sprite.
    void DrawReward(const ChestProduct& reward, const std::vector<engine::Ref<engine::widgets::Label>>& labels,
                    const std::vector<engine::Ref<engine::widgets::SpriteWidget>>& sprites);
};

/// The daily calendar ("attend"): seven days with today's prize. Initialising it grants the day
/// (queued), and records the visit so that it opens once a UTC day. Closing it shows the prize;
/// one rewarded video instead grants the prize a second time and shows it doubled. It closes with
/// true once the prize panel has closed.
class PanelAttend : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    /// The video offer.
    engine::Ref<WidgetProductBuy> btnAd;
    /// One cell a day, in day order.
    std::vector<engine::Ref<AttendItemCol>> items;
    /// Today's prize.
    std::vector<ChestProduct> rewards;

    void Describe(engine::Fields& fields) override;

    /// Called by the opener right after the push. A day outside the calendar is day 1.
    void Init(int visitCount, std::string_view today);
    void OnClick_Close();
    void OnCompleteBuy(bool success);
    void GoBack() override { OnClick_Close(); }

protected:
    void OnStart() override;
    void OnBeforeClosing() override;

private:
    /// Shows the prize panel with the prize times `multiply`; this panel closes after it.
    void ShowReward(int multiply);
    bool showingReward = false;
};

/// The prize of a calendar day, times one or two; coins count into the counter.
class PanelRewardAttend : public VPanelCompleteBuy {
public:
    engine::Ref<engine::Object> widReward;
    engine::Ref<engine::widgets::Label> lblAmount;
    engine::Ref<engine::widgets::SpriteWidget> sprReward;
    engine::Ref<engine::Object> widRewards;
    std::vector<engine::Ref<engine::widgets::Label>> lblAmounts;
    std::vector<engine::Ref<engine::widgets::SpriteWidget>> sprRewards;
    engine::Ref<engine::Object> widButtons;
    /// Coins of the prize shown.
    int coinIncrAmount = 0;

    void Describe(engine::Fields& fields) override;

    void Init(const std::vector<ChestProduct>& rewards, int multiply);
    /// As the feedback panel of a product button: that one prize, once.
    void Init(const ProductInfo& product) override;
    /// "+<multiply × amount>" and the prize's picture.
    void DrawReward(const ChestProduct& reward, int multiply, engine::widgets::Label* label,
                    engine::widgets::SpriteWidget* sprite);

protected:
    void OnStart() override;
};

/// A read-only calendar: the days claimed, the next prize and the time left until the next UTC
/// day. When that time runs out the title scene is loaded again, so that it checks the day anew.
class PanelAttendView : public PanelBase {
public:
    engine::Ref<engine::widgets::Button> btnClose;
    std::vector<engine::Ref<AttendItemCol>> items;
    bool showRemainTime = true;
    /// May be absent.
    engine::Ref<engine::widgets::Label> lblRemainTime;
    int remain = 0;
    float startTime = 0;
    int tick = 0;

    void Describe(engine::Fields& fields) override;

protected:
    void OnCreated() override;
    void OnStart() override;
    void Frame() override;
};
