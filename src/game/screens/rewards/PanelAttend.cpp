/*
 * Grants a daily prize over a cycle of days and shows it. `PanelAttend::Init` queues the prize,
 * paints the cells and records the visit; closing the calendar or finishing the video then leads
 * through `ShowReward` to `PanelRewardAttend`, and the calendar closes after it. The queue in
 * `GameData` is applied only as the calendar closes. `PanelAttendView` paints the same kind of
 * cells from the stored counter, grants nothing, and loads the title scene when its countdown
 * ends.
 */
#include "game/screens/rewards/PanelAttend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/math/Rounding.h"
#include "foundation/time/TimeUtil.h"
#include "game/data/AchieveHelper.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/Constants.h"
#include "game/data/GameData.h"
#include "game/screens/PanelType.h"
#include "game/screens/SceneType.h"
#include "game/screens/rewards/RewardLook.h"
#include "game/screens/widgets/WidgetProductBuy.h"
#include "services/achievements/AchieveControl.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "ui/panels/UINavigationController.h"

namespace {

using AnalyticHelper::EventNames;
using AnalyticHelper::RewardActions;

const std::vector<ChestProduct>& DayRewards(int day) {
    // Static, so that the reference returned for a day without an entry stays valid; callers see
    // an empty list and need no check of their own.
    static const std::vector<ChestProduct> none;
    const auto found = Constants::ATTEND_REWARDS.find(day);
    return found == Constants::ATTEND_REWARDS.end() ? none : found->second;
}

}  // namespace

int AttendVisitDay(int lastGrantedDay) {
    const int day = lastGrantedDay + 1;
    // In a cycle of seven days a counter of 3 gives day 4; 7 gives 8, which wraps to 1; -1 gives
    // 0, which becomes 1 as well.
    return day < 1 || day > Constants::ATTEND_DAYS ? 1 : day;
}

// --- A day ----------------------------------------------------------------------------------------

void AttendItemCol::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields("lblDay", lblDay)("sprReward", sprReward)("lblAmount", lblAmount)("sprReward2", sprReward2)(
        "lblAmount2", lblAmount2)("widClaimed", widClaimed)("widOpened", widOpened)("widLocked", widLocked);
}

void AttendItemCol::Init(int day, const std::vector<ChestProduct>& rewards, AttendState state) {
    const std::string title = engine::Format("DAY {0}", day);
    for (auto& label : lblDay)
        if (label)
            label->text = title;
    // A cell has widgets for two prizes, so further entries are not drawn. With fewer, the unused
    // labels and sprites keep what they had.
    if (!rewards.empty())
        DrawReward(rewards[0], lblAmount, sprReward);
    if (rewards.size() > 1)
        DrawReward(rewards[1], lblAmount2, sprReward2);
    // All markers go off first, so that whatever the layout had active, only the one for `state`
    // is left on.
    for (auto* widget : {widClaimed.TryGet(), widOpened.TryGet(), widLocked.TryGet()})
        if (widget)
            widget->setActive(false);
    engine::Object* shown = state == AttendState::Claimed  ? widClaimed.TryGet()
                            : state == AttendState::Opened ? widOpened.TryGet()
                                                           : widLocked.TryGet();
    if (shown)
        shown->setActive(true);
}

void AttendItemCol::DrawReward(const ChestProduct& reward,
                               const std::vector<engine::Ref<engine::widgets::Label>>& labels,
                               const std::vector<engine::Ref<engine::widgets::SpriteWidget>>& sprites) {
    const std::string amount = engine::Format("X{0}", reward.amount);
    for (auto& label : labels)
        if (label)
            label->text = amount;
    for (auto& sprite : sprites)
        RewardLook::DrawSprite(sprite.TryGet(), reward.type);
}

// --- The calendar ---------------------------------------------------------------------------------

void PanelAttend::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("btnAd", btnAd)("items", items);
}

void PanelAttend::Init(int visitCount, std::string_view today) {
    // Comes before any use of the count: the prize, the cell states and the stored counter must
    // all mean the same day.
    if (visitCount < 1 || visitCount > Constants::ATTEND_DAYS)
        visitCount = 1;
    GameData& data = GameData::instance();
    // Kept in the member because the video grants the same list again and `ShowReward` draws it
    // later.
    rewards = DayRewards(visitCount);
    // The day is granted here, not on closing, so a second call of `Init` would grant it twice.
    for (const ChestProduct& reward : rewards)
        data.IncrItem(reward.type, reward.amount, true);

    for (int day = 1; day <= Constants::ATTEND_DAYS; ++day) {
        // Days count from 1 and cells from 0. A layout with fewer cells, or with an unbound one,
        // just leaves those days out.
        if (day > static_cast<int>(items.size()) || !items[day - 1])
            continue;
        // On day 3, days 1 and 2 are claimed, day 3 is opened and day 4 onwards is locked.
        const auto state = day == visitCount  ? AttendItemCol::AttendState::Opened
                           : day < visitCount ? AttendItemCol::AttendState::Claimed
                                              : AttendItemCol::AttendState::Locked;
        items[day - 1]->Init(day, DayRewards(day), state);
    }

    // The offer carries only the first prize, while `OnCompleteBuy` grants the whole list again. A
    // day without prizes gets no offer.
    if (btnAd && !rewards.empty()) {
        const ProductInfo offer(rewards[0].type, 0, rewards[0].amount, Money::DEFAULT_PRICE_AD);
        btnAd->Init(offer, AnalyticHelper::Name(AnalyticHelper::RewardAdLocations::attend),
                    {this,
                     [] {
                         AnalyticHelper::ReportButtonAction(EventNames::ATTEND_ACTION,
                                                            AnalyticHelper::Name(RewardActions::more));
                     }},
                    {this,
                     [](bool success) {
                         if (success)
                             AchieveHelper::WatchAd();
                     }},
                    {this, &PanelAttend::OnCompleteBuy});
    }

    // The visit is recorded together with the grant and does not wait for the panel to close. The
    // counter takes the day just granted, which is the value `AttendVisitDay` counts on from and
    // `PanelAttendView` reads.
    Tavik::EncryptedPrefStore::SetString(ATTEND_VISIT_KEY, today);
    auto& achievements = Tavik::Achievement::AchieveControl::instance();
    achievements.Set(ATTEND_COUNTER, {}, {}, false, visitCount, false);
    achievements.Flush();
}

void PanelAttend::OnClick_Close() {
    // The back action comes through here too. Once the prize panel is up, neither way may open a
    // second one.
    if (showingReward || willDispose())
        return;
    AnalyticHelper::ReportButtonAction(EventNames::ATTEND_ACTION, AnalyticHelper::Name(RewardActions::close));
    ShowReward(1);
}

void PanelAttend::OnCompleteBuy(bool success) {
    if (!success || showingReward || willDispose())
        return;
    GameData& data = GameData::instance();
    // `Init` has already queued the prize once, so this is the second helping: 50 coins have now
    // been granted twice, and the multiplier 2 below shows them as 100.
    for (const ChestProduct& reward : rewards)
        data.IncrItem(reward.type, reward.amount, true);
    ShowReward(2);
}

void PanelAttend::ShowReward(int multiply) {
    Tavik::UINavigationController* navigation = navigationController();
    Tavik::UIPanelController* panel = navigation ? navigation->PushPanel(PanelType::REWARD_ATTEND) : nullptr;
    // Used both when the prize panel closes and when none could be opened. The prize is already
    // queued by then, so skipping its display loses nothing.
    auto closeThis = [this] {
        SetCloseResult(true);
        Close();
    };
    if (!panel) {
        closeThis();
        return;
    }
    // Set only when a prize panel is really up; from then on close presses and late video results
    // are ignored, and the calendar waits for that panel's `onClose`.
    showingReward = true;
    panel->onClose.Add({this, [closeThis](bool) { closeThis(); }}, true);
    if (auto* reward = dynamic_cast<PanelRewardAttend*>(panel))
        reward->Init(rewards, multiply);
}

void PanelAttend::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, &PanelAttend::OnClick_Close});
}

void PanelAttend::OnBeforeClosing() {
    PanelBase::OnBeforeClosing();
    // Applied this late so that a prize added by the video is in the queue as well.
    GameData::instance().ApplyRewardQueue();
}

// --- The prize ------------------------------------------------------------------------------------

void PanelRewardAttend::Describe(engine::Fields& fields) {
    VPanelCompleteBuy::Describe(fields);
    fields("widReward", widReward)("lblAmount", lblAmount)("sprReward", sprReward)("widRewards", widRewards)(
        "lblAmounts", lblAmounts)("sprRewards", sprRewards)("widButtons", widButtons);
}

void PanelRewardAttend::Init(const std::vector<ChestProduct>& prizes, int multiply) {
    // An empty list is not single either: the group for several prizes is shown, with nothing
    // drawn into it.
    const bool single = prizes.size() == 1;
    if (widReward)
        widReward->setActive(single);
    if (widRewards)
        widRewards->setActive(!single);
    if (single) {
        DrawReward(prizes[0], multiply, lblAmount.TryGet(), sprReward.TryGet());
    } else {
        // Prizes are matched to widgets by index; one beyond the end of a list gets null in place
        // of that widget.
        for (std::size_t i = 0; i < prizes.size(); ++i)
            DrawReward(prizes[i], multiply, i < lblAmounts.size() ? lblAmounts[i].TryGet() : nullptr,
                       i < sprRewards.size() ? sprRewards[i].TryGet() : nullptr);
    }
    // Starts from 0 on each call and adds up every coin prize: 100 and 50 coins with `multiply` 2
    // give 300. Other prize types do not count.
    coinIncrAmount = 0;
    for (const ChestProduct& prize : prizes)
        if (prize.type == ProductItemType::coin)
            coinIncrAmount += multiply * prize.amount;
    coinBurstEnabled = coinIncrAmount > 0;
    SetCoinTotal(GameData::instance().GetCoin());
    // With coins to count, the buttons stay hidden until the burst started in `OnStart` has
    // finished; otherwise they show at once.
    if (widButtons)
        widButtons->setActive(!coinBurstEnabled);
}

void PanelRewardAttend::Init(const ProductInfo& reward) {
    VPanelCompleteBuy::Init(reward);
    // A list of one selects the single layout, and the multiplier 1 shows the amount as it is.
    Init({ChestProduct{reward.type, reward.amount}}, 1);
}

void PanelRewardAttend::DrawReward(const ChestProduct& reward, int multiply, engine::widgets::Label* label,
                                   engine::widgets::SpriteWidget* sprite) {
    if (label)
        label->text = RewardLook::PlusAmount(multiply * reward.amount);
    RewardLook::DrawSprite(sprite, reward.type);
}

void PanelRewardAttend::OnStart() {
    VPanelCompleteBuy::OnStart();
    // Decided by `Init`, which therefore has to run before the panel starts.
    if (!coinBurstEnabled)
        return;
    ResetCoinButst(GameData::instance().GetCoin(), coinIncrAmount);
    PlayCoinButst({this, [this] {
                       if (widButtons)
                           widButtons->setActive(true);
                   }});
}

// --- The read-only calendar -----------------------------------------------------------------------

void PanelAttendView::Describe(engine::Fields& fields) {
    PanelBase::Describe(fields);
    fields("btnClose", btnClose)("items", items)("showRemainTime", showRemainTime)("lblRemainTime", lblRemainTime);
}

void PanelAttendView::OnCreated() {
    PanelBase::OnCreated();
    int claimed = Tavik::Achievement::AchieveControl::instance().Get(ATTEND_COUNTER, {}, {});
    if (claimed >= Constants::ATTEND_DAYS || claimed < 0)
        claimed = 0;  // a finished cycle starts again at day 1
    for (int day = 1; day <= Constants::ATTEND_DAYS; ++day) {
        if (day > static_cast<int>(items.size()) || !items[day - 1])
            continue;
        // With a counter of 3, days 1 to 3 are claimed, day 4 is opened and the rest are locked.
        // Opened means the next prize here, whereas in `PanelAttend` it is the one just granted.
        const auto state = day <= claimed       ? AttendItemCol::AttendState::Claimed
                           : day == claimed + 1 ? AttendItemCol::AttendState::Opened
                                                : AttendItemCol::AttendState::Locked;
        items[day - 1]->Init(day, DayRewards(day), state);
    }
    if (showRemainTime) {
        // The time left and the clock are read together as one pair. `Frame` works from this pair
        // and does not ask for the time left again, so the countdown reaches 0 instead of jumping
        // to the length of a new day.
        remain = Tavik::TimeUtil::GetTodayRemain();
        startTime = static_cast<float>(engine::Time::realtimeSinceStartup());
        if (lblRemainTime)
            lblRemainTime->object().setActive(true);
    } else if (lblRemainTime) {
        lblRemainTime->object().setActive(false);
    }
}

void PanelAttendView::OnStart() {
    PanelBase::OnStart();
    if (btnClose)
        btnClose->onClick.Add({this, [this] {
                                   SetCloseResult(false);
                                   Close();
                               }});
}

void PanelAttendView::Frame() {
    // Five calls out of six stop here; the label need not be rebuilt on every frame.
    if (!showRemainTime || ++tick < 6)
        return;
    tick = 0;
    const double passed = engine::Time::realtimeSinceStartup() - startTime;
    // Taken from the time passed, not counted down step by step, so slow frames add no drift. With
    // 100 at the start and 30.4 passed, 69.6 rounds to 70; a late frame below zero is held at 0.
    const int left = std::max(0, Tavik::RoundToInt(remain - passed));
    if (lblRemainTime)
        lblRemainTime->text = Tavik::TimeUtil::ConvertTime_HHMMSS(left);
    if (left == 0) {
        // Turned off first, so that later frames return at the top and the scene change is asked
        // for only once.
        showRemainTime = false;
        if (Tavik::UINavigationController* navigation = navigationController())
            navigation->ChangeScene(SceneType::TITLE);
    }
}
