/*
 * Tests the attendance calendar of seven days, its prize panel and the view of the next prize.
 * Opening the calendar claims the day and queues the prize; closing it, or watching a video,
 * brings up the prize panel, and the calendar leaves after that one. The attendance counter, the
 * visit date and the coins outlive the panels and are what the tests read back. Helpers build the
 * seven cells as template text, shared by the calendar and the view.
 */
#include "foundation/time/TimeUtil.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/rewards/PanelAttend.h"
#include "services/achievements/AchieveControl.h"
#include "services/ads/AdControl.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace {

/// Seven calendar cells, each with its day, amounts and state widgets.
std::string Days(const std::string& panel) {
    std::string out;
    for (int day = 1; day <= 7; ++day) {
        const std::string name = "Day" + std::to_string(day);
        // Opens a quote that each use has to close: for day 3, at followed by "/Day\"" gives the
        // quoted path "@Day3/Day".
        const std::string at = "\"@" + name;
        out += "  - name: " + name +
               "\n"
               "    components:\n"
               "      - { type: AttendItemCol, lblDay: [" +
               at + "/Day\"], lblAmount: [" + at + "/Amount\"], lblAmount2: [" + at + "/Amount2\"], widClaimed: " + at +
               "/Claimed\", widOpened: " + at + "/Opened\", widLocked: " + at +
               "/Locked\" }\n"
               "    children:\n";
        for (const char* child : {"Day", "Amount", "Amount2"})
            out += std::string("      - { name: ") + child + ", components: [ { type: Label } ] }\n";
        for (const char* child : {"Claimed", "Opened", "Locked"})
            out += std::string("      - { name: ") + child + ", components: [ { type: Widget } ] }\n";
    }
    (void)panel;
    return out;
}

// Gives the list of paths from "@Day1" to "@Day7", in day order. The names have to match the cells
// that Days writes.
std::string DayList() {
    std::string out = "items: [";
    for (int day = 1; day <= 7; ++day)
        out += std::string(day > 1 ? ", " : "") + "\"@Day" + std::to_string(day) + "\"";
    return out + "]";
}

class AttendTest : public ScreensTest {
protected:
    AttendTest() {
        Panel("attend", "type: PanelAttend, btnClose: \"@Close\", btnAd: \"@Ad\", " + DayList(),
              Days("attend") +
                  "  - { name: Close, components: [ { type: Button } ] }\n"
                  "  - { name: Ad, components: [ { type: Button }, { type: WidgetProductBuy, btnBuy: \"@Ad\" } ] }\n");
        // One and Two are alternative views, for a day with a single prize and for a day with two.
        // The close button sits inside Buttons, hence its path "Buttons/Close".
        Panel(
            "reward_attend",
            "type: PanelRewardAttend, btnClose: \"@Buttons/Close\", widButtons: \"@Buttons\", widCoinBurst: \"@Coins\","
            " widReward: \"@One\", lblAmount: \"@One/Amount\", widRewards: \"@Two\","
            " lblAmounts: [\"@Two/A\", \"@Two/B\"]",
            "  - { name: Coins, components: [ { type: WidgetCoinBurst, lblCoin: \"@Coins\" }, { type: Label } ] }\n"
            "  - name: One\n"
            "    children: [ { name: Amount, components: [ { type: Label } ] } ]\n"
            "  - name: Two\n"
            "    children: [ { name: A, components: [ { type: Label } ] }, { name: B, components: [ { type: Label } ] "
            "} ]\n"
            "  - name: Buttons\n"
            "    children: [ { name: Close, components: [ { type: Button } ] } ]\n");
        Panel("ad_video", "type: PanelAdRewardVideo, timeout: 10");
        Panel("attend_view", "type: PanelAttendView, lblRemainTime: \"@Remain\", " + DayList(),
              Days("attend_view") + "  - { name: Remain, components: [ { type: Label } ] }\n");
        Load();
    }
    // The date is passed in as fixed text, so the stored visit key does not depend on the clock.
    // The day is not limited here: a value outside 1 to 7 goes on to the panel.
    PanelAttend* OpenDay(int day) {
        auto* attend = Push<PanelAttend>("attend");
        attend->Init(day, "20260101");
        Frames(3);
        return attend;
    }
    // Returns the first active state in the order Claimed, Opened, Locked, or "none" if no state
    // widget is active.
    std::string CellState(engine::Component& panel, int day) {
        for (const char* state : {"Claimed", "Opened", "Locked"})
            if (Child(panel, "Day" + std::to_string(day) + "/" + state)->activeSelf())
                return state;
        return "none";
    }
    /// Closes the prize panel once its coins are in, and the calendar after it.
    void TakePrize() {
        // The prize panel must already be on top when this is called. A failed ASSERT leaves only
        // this helper, and the calling test goes on.
        Seconds(4);
        auto* prize = Top<PanelRewardAttend>();
        ASSERT_TRUE(prize);
        Click(*prize, "Buttons/Close");
        Frames(60);
    }
    int Counter() { return Tavik::Achievement::AchieveControl::instance().Get(ATTEND_COUNTER, {}, {}); }
};

// The prize does not depend on the prize panel: the 300 coins are queued on opening, and they are
// counted as owned once that panel has been closed.
TEST_F(AttendTest, OpeningTheCalendarClaimsTheDayAndClosingItShowsThePrize) {
    auto* attend = OpenDay(1);
    EXPECT_EQ(Tavik::EncryptedPrefStore::GetString(ATTEND_VISIT_KEY, ""), "20260101");
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(GameData::instance().GetCoinQueue(), 300) << "the prize is granted, queued";
    EXPECT_EQ(Text(*attend, "Day1/Day"), "DAY 1");
    EXPECT_EQ(Text(*attend, "Day1/Amount"), "X300");
    EXPECT_EQ(CellState(*attend, 1), "Opened");
    EXPECT_EQ(CellState(*attend, 2), "Locked");

    Click(*attend, "Close");
    auto* prize = Top<PanelRewardAttend>();
    ASSERT_TRUE(prize);
    EXPECT_EQ(Text(*prize, "One/Amount"), "+300");
    EXPECT_EQ(prize->coinIncrAmount, 300);
    TakePrize();
    EXPECT_EQ(TopType(), "STATIC") << "the calendar closes after its prize";
    EXPECT_EQ(GameData::instance().GetCoin(), 300);
    EXPECT_TRUE(Reported("ATTEND_ACTION button=close"));
}

TEST_F(AttendTest, AVideoGrantsThePrizeASecondTimeAndShowsItDoubled) {
    Tavik::AdControl::instance().Init({{"VIDEO", "unit/video"}}, false, true, false);
    Frames(30);
    auto* attend = OpenDay(3);
    // Opening day 3 shows the days before it as claimed.
    EXPECT_EQ(CellState(*attend, 2), "Claimed");
    Click(*attend, "Ad");
    Seconds(6);
    auto* prize = Top<PanelRewardAttend>();
    ASSERT_TRUE(prize) << TopType();
    // The day's own prize is 500 coins; the video adds another 500, so the panel shows 1000 and
    // the same sum ends up in the balance.
    EXPECT_EQ(Text(*prize, "One/Amount"), "+1000");
    TakePrize();
    EXPECT_EQ(GameData::instance().GetCoin(), 1000);
    EXPECT_EQ(TopType(), "STATIC");
}

// The seventh day gives three bombs and three missiles, so the view for two prizes is used and no
// coins are involved.
TEST_F(AttendTest, TheLastDayShowsBothPrizesAndADayOutsideTheCalendarIsDayOne) {
    auto* attend = OpenDay(7);
    EXPECT_EQ(Text(*attend, "Day7/Amount"), "X3");
    EXPECT_EQ(Text(*attend, "Day7/Amount2"), "X3");
    Click(*attend, "Close");
    auto* prize = Top<PanelRewardAttend>();
    ASSERT_TRUE(prize);
    EXPECT_FALSE(Child(*prize, "One")->activeSelf());
    EXPECT_EQ(Text(*prize, "Two/A"), "+3");
    EXPECT_EQ(Text(*prize, "Two/B"), "+3");
    EXPECT_FALSE(prize->coinBurstEnabled) << "no coins, no burst";
    TakePrize();
    EXPECT_EQ(GameData::instance().GetItemBomb(), 3);
    EXPECT_EQ(GameData::instance().GetItemMissile(), 3);

    // Day 9 is treated as day 1. The queue holds exactly that day's 300 coins, because day 7 added
    // none.
    OpenDay(9);
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(GameData::instance().GetCoinQueue(), 300);
    // The counter holds the days already claimed and the result is the next one: 3 gives 4, while
    // 7 wraps round to 1.
    EXPECT_EQ(AttendVisitDay(7), 1);
    EXPECT_EQ(AttendVisitDay(-1), 1) << "an untracked counter starts the cycle";
    EXPECT_EQ(AttendVisitDay(3), 4);
}

TEST_F(AttendTest, TheViewShowsTheNextPrizeAndReloadsTheTitleAtMidnight) {
    // A counter of 7 stands for a finished cycle, so the view has to offer day 1 again.
    Tavik::Achievement::AchieveControl::instance().Set(ATTEND_COUNTER, {}, {}, false, 7);
    // Ten seconds before the next UTC midnight.
    clock.ShiftUtc((Tavik::TimeUtil::GetTodayRemain() - 10) * 1000LL);
    auto* view = Open<PanelAttendView>("attend_view");
    EXPECT_EQ(CellState(*view, 1), "Opened") << "a finished cycle starts again";
    EXPECT_EQ(CellState(*view, 2), "Locked");
    Seconds(1);
    EXPECT_EQ(Text(*view, "Remain"), "00:09");
    // Together with the second before it, eleven seconds have passed, one more than was left, so
    // midnight is behind and the title scene has been loaded.
    Seconds(10);
    EXPECT_EQ(Tavik::UINavigationController::scene()->name, "Title");
}

}  // namespace
