/*
 * Checks the words the game sends to analytics and the link between achievements and rewards. Enum
 * members turn into text through Name, the report functions build events from that text, and
 * recorders put in place of the analytics service collect the results. The achievement tests
 * define a few conditions on one counted item, raise its count, and see which rewards reach the
 * player state. That state must also survive a restart.
 */
#include <gtest/gtest.h>

#include "game/data/AchieveHelper.h"
#include "game/data/AnalyticHelper.h"
#include "game/data/GameDataFixture.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchieveItems.h"
#include "services/achievements/AchieveSettings.h"
#include "services/analytics/RecordingAnalytics.h"

using namespace AnalyticHelper;
using namespace Tavik::Achievement;

namespace {

// The text equals the member's name, so renaming a member changes what analytics receives. A value
// outside the enum, such as 99, gives an empty text instead of failing.
TEST(AnalyticHelper, MembersTravelByTheirNames) {
    const struct {
        std::string_view name, expected;
    } cases[] = {
        {Name(EventNames::AD_CLICK), "AD_CLICK"},
        {Name(EventNames::STAGE_RESULT_CLEAR_ACTION), "STAGE_RESULT_CLEAR_ACTION"},
        {Name(EventNames::LEVELUP_ODD), "LEVELUP_ODD"},
        {Name(InterstitialAdLocations::levelup_odd), "levelup_odd"},
        {Name(RewardAdLocations::buy_missile), "buy_missile"},
        {Name(RewardAdLocations::level), "level"},
        {Name(CrossPromotionLocations::ingame), "ingame"},
        {Name(AgreementActions::option_privacypolicy), "option_privacypolicy"},
        {Name(ReviewActions::star5), "star5"},
        {Name(ReviewLocations::result), "result"},
        {Name(BuyLocations::chest), "chest"},
        {Name(RewardActions::claim_free), "claim_free"},
        {Name(TitleActions::cancel_select), "cancel_select"},
        {Name(TitleActions::start_l3), "start_l3"},
        {Name(OptionActions::achievement), "achievement"},
        {Name(ShopActions::gatcha), "gatcha"},
        {Name(TutorialTypes::first_clear_level), "first_clear_level"},
        {Name(InGameActions::cancel_missile), "cancel_missile"},
        {Name(InGameActions::cancel_buy_item), "cancel_buy_item"},
        {Name(PauseActions::rank), "rank"},
        {Name(PauseActions::option), "option"},
        {Name(PauseActions::exit), "exit"},
        {Name(ResultActions::replay), "replay"},
        {Name(ContinueTypes::ad), "ad"},
        {Name(static_cast<EventNames>(99)), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.name, c.expected);
}

TEST(AnalyticHelper, ReportsCarryTheGamesWords) {
    auto events = RecordingAnalytics::Install();
    ReportGameStart(GameMode::Default, 12);
    ReportTutorialAction(TutorialTypes::first_clear_level, false);
    ReportGameContinue(GameMode::Default, 3, ContinueTypes::coin);
    ReportButtonAction(EventNames::INGAME_ACTION, Name(InGameActions::click_bomb));
    ReportCrossPromotionView("title", "com.example.app");
    ReportRewardAdEnd(RewardAdLocations::revive);
    // The whole list is compared, so the order, the parameter names and the absence of further
    // events are checked together.
    EXPECT_EQ(events->events, (std::vector<std::string>{
                                  "STAGE_START level=12",
                                  "TUTORIAL_END type=first_clear_level",
                                  "STAGE_CONTINUE level=3 name=coin",
                                  "INGAME_ACTION button=click_bomb",
                                  "CROSSPROMOTION_VIEW name=title app=com.example.app",
                                  "AD_END name=revive",
                              }));
}

/// Records buys and uses as "BUY item amount location".
class TradeRecorder : public Tavik::AnalyticsImpl {
public:
    std::vector<std::string> lines;
    void TrackBuy(const std::string& item, int amount, const std::string& where) override {
        lines.push_back("BUY " + item + " " + std::to_string(amount) + " " + where);
    }
    void TrackUse(const std::string& item, int amount, const std::string& where) override {
        lines.push_back("USE " + item + " " + std::to_string(amount) + " " + where);
    }
};

TEST(AnalyticHelper, BuysAndUsesNameTheItem) {
    auto trades = std::make_shared<TradeRecorder>();
    Tavik::AnalyticControl::Init(trades);
    ReportBuy(ProductInfo(ProductItemType::bomb, 0, 1, Money::DEFAULT_PRICE_COIN), BuyLocations::ingame);
    // Without a location the text after the amount is empty, which is why the expected line ends
    // in a space.
    ReportUse(ProductInfo(ProductItemType::coin, 0, 200, {}));
    EXPECT_EQ(trades->lines, (std::vector<std::string>{"BUY bomb 1 ingame", "USE coin 200 "}));
}

// Sets up achievements on top of the player state from GameDataTest. Track must run before a test
// raises a count, since it defines the item and the conditions that the count is measured against.
class AchieveHelperTest : public GameDataTest {
protected:
    /// Achievements on one counted item: unit 3 at 1, decoration 5 at 2, nothing at 4; and one
    /// without conditions.
    void Track() {
        AchieveItems::instance().items = {AchieveItem(1, "visit_daily")};
        // The last argument is the reward: a plain number is a unit, and 1000 more than a number
        // is a decoration, so 1005 means decoration 5. A reward of 0 gives nothing.
        AchieveSettings::instance().items = {
            AchieveSetting(1, {{1, AchieveCondition::GreaterOrEquals, 1}}, 3),
            AchieveSetting(2, {{1, AchieveCondition::GreaterOrEquals, 2}}, 1005),
            AchieveSetting(3, {{1, AchieveCondition::GreaterOrEquals, 4}}, 0),
            AchieveSetting(4, {}, 9),
        };
        // The order matters: the lookup table is built from the items just assigned, then the
        // control starts on it, and the helper comes last because it builds on both.
        AchieveSettings::instance().PrepareTable();
        AchieveControl::instance().Init();
        AchieveHelper::Init();
    }
};

TEST_F(AchieveHelperTest, NewlyUnlockedUnitsJoinTheOwnedOnes) {
    Track();
    GameData& d = GameData::instance();
    // Nothing has been counted yet. The achievement without conditions must not count as reached
    // either, or reward 9 would turn up here.
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), std::nullopt);
    // A count of 2 meets the conditions at 1 and 2 but not the one at 4, so rewards 3 and 1005
    // unlock together.
    AchieveControl::instance().Set("visit_daily", "", "", false, 2);
    d.FlushInGameData(true);
    EXPECT_EQ(d.newUnlockedReward(), (std::vector<int>{3, 1005}));
    // Unit 1 is owned from the start and unit 3 joins it.
    EXPECT_EQ(d.GetUnits(), (std::vector<int>{1, 3})) << "the decoration is no unit";
    EXPECT_EQ(AchieveHelper::GetUnlockedDecos(), std::vector<int>{5});
    EXPECT_EQ(AchieveHelper::GetNewUnlocked(), std::nullopt) << "each is new once";
    // A restart loads the state again, so this shows that the new unit was stored and not just
    // held in memory.
    EXPECT_EQ(Restart()->GetUnits(), (std::vector<int>{1, 3}));
}

TEST_F(AchieveHelperTest, StatusOfARewardsAchievement) {
    Track();
    GameData::instance();
    AchieveControl::instance().Set("visit_daily", "", "", false, 1);
    // Looked up by reward, not by achievement: reward 1005 belongs to achievement 2, which needs
    // 2. With a count of 1 the progress is 1/2 = 0.5.
    const auto status = AchieveHelper::GetAchieveStatus(1005);
    EXPECT_EQ(status.achieveId, 2);
    EXPECT_EQ(status.current, 1);
    EXPECT_EQ(status.total, 2);
    EXPECT_FLOAT_EQ(status.progress, 0.5f);
    EXPECT_EQ(status.ToString(), "R:1005 , A:2 , 1/2 (0.5)");
    const auto unknown = AchieveHelper::GetAchieveStatus(77);
    // A reward that no achievement gives yields id 0, no progress and pose -1 instead of an error.
    EXPECT_EQ(unknown.achieveId, 0);
    EXPECT_EQ(unknown.progress, 0);
    EXPECT_EQ(unknown.pose, -1);
    // Without conditions the total is nothing, so progress must be a plain 0 and not the result of
    // dividing by zero.
    EXPECT_EQ(AchieveHelper::GetAchieveStatus(9).progress, 0) << "nothing to reach";
}

}  // namespace
