/*
 * Takes the level chest and the star chest through claiming, waiting and repeating a prize. The
 * constructor writes the panel templates and the scene as text; a test then puts progress into
 * GameData, calls Load and finds the chest widgets by path. A tap on a chest pushes a claim panel
 * when a milestone has been reached and a not-enough panel while the next one is still ahead.
 * Results are read from GameData, the panel stack and the active state object, with Frames or
 * Seconds run in between to let panels open, pay out and close.
 */
#include "engine/widgets/ProgressBar.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/rewards/PanelRewardChest.h"
#include "game/screens/widgets/WidgetChest.h"
#include "game/screens/widgets/WidgetProductBuy.h"
#include "services/ads/AdControl.h"

namespace {

// State objects shared by both chests. Normal carries a Label because lblLevel and lblProgress
// point at it. The text is indented by six spaces here, and Indent adds eight to reach the
// fourteen that a child of Level or Star needs.
const char* kStates =
    "      - { name: Normal, components: [ { type: Label } ] }\n"
    "      - { name: Ready, components: [ { type: Widget } ] }\n"
    "      - { name: Locked, components: [ { type: Widget } ] }\n";

/// The two chests on the static root of a scene, with their claim, repeated-prize and not-ready
/// panels. A claim panel's chest clip is left out, so the chest opens as soon as it is tapped.
class ChestTest : public ScreensTest {
protected:
    ChestTest() {
        const std::string claim =
            "type: PanelRewardChest, btnClose: \"@Buttons/Close\", widButtons: \"@Buttons\", btnAd: \"@Buttons/Ad\","
            " btnClaimFree: \"@Free\", lblAmount: \"@Amount\"";
        // The Ad object is both the button and the product widget that listens to it. Its
        // completeFeedbackPanelType names the panel pushed after a watched video, which is how the
        // repeated prize gets on screen.
        const std::string claimChildren =
            "  - { name: Amount, components: [ { type: Label } ] }\n"
            "  - { name: Free, components: [ { type: Button } ] }\n"
            "  - name: Buttons\n"
            "    children:\n"
            "      - { name: Close, components: [ { type: Button } ] }\n"
            "      - name: Ad\n"
            "        components:\n"
            "          - { type: Button }\n"
            "          - { type: WidgetProductBuy, btnBuy: \"@Buttons/Ad\", completeFeedbackPanelType: "
            "reward_chest_more }\n";
        // Both claim panels are built from the same text, so only the panel type tells which chest
        // opened one.
        Panel("reward_level_claim", claim, claimChildren);
        Panel("reward_star_claim", claim, claimChildren);
        Panel("reward_chest_more",
              "type: PanelRewardChestMore, btnClose: \"@Buttons/Close\", widButtons: \"@Buttons\", lblAmount: "
              "\"@Amount\"",
              "  - { name: Amount, components: [ { type: Label } ] }\n"
              "  - name: Buttons\n"
              "    children: [ { name: Close, components: [ { type: Button } ] } ]\n");
        Panel("reward_level_no", "type: PanelNeedChest");
        Panel("reward_star_no", "type: PanelNeedChest");
        Panel("ad_video", "type: PanelAdRewardVideo, timeout: 10");
        // Button and chest sit on one object, and the paths must match the names below it. The
        // star's bar uses its own object as foreground.
        Scene("Main", "- { type: PanelBase, uiPanel: \"@UI Root/Root\" }",
              std::string("          - name: Level\n"
                          "            components:\n"
                          "              - { type: Button }\n"
                          "              - { type: WidgetChestLevel, btnOpen: \"@UI Root/Root/Level\", widNormal: "
                          "\"@UI Root/Root/Level/Normal\", widReady: \"@UI Root/Root/Level/Ready\", widLocked: \"@UI "
                          "Root/Root/Level/Locked\", lblLevel: \"@UI Root/Root/Level/Normal\" }\n"
                          "            children:\n") +
                  Indent(kStates) +
                  "          - name: Star\n"
                  "            components:\n"
                  "              - { type: Button }\n"
                  "              - { type: WidgetChestStar, btnOpen: \"@UI Root/Root/Star\", widNormal: \"@UI "
                  "Root/Root/Star/Normal\", widReady: \"@UI Root/Root/Star/Ready\", widLocked: \"@UI "
                  "Root/Root/Star/Locked\", "
                  "lblProgress: \"@UI Root/Root/Star/Normal\", barProgress: \"@UI Root/Root/Star/Bar\" }\n"
                  "            children:\n" +
                  Indent(kStates) +
                  "              - name: Bar\n"
                  "                components: [ { type: Widget, size: [100, 10] }, { type: ProgressBar, foreground: "
                  "\"@UI Root/Root/Star/Bar\" } ]\n");
    }
    // Puts eight spaces before each line so that a fragment can be nested deeper in the scene
    // text. The last line needs its newline too, because the loop moves on to the position after
    // the newline it has found.
    static std::string Indent(const std::string& lines) {
        std::string out;
        std::size_t start = 0;
        while (start < lines.size()) {
            const std::size_t end = lines.find('\n', start);
            out += "        " + lines.substr(start, end - start + 1);
            start = end + 1;
        }
        return out;
    }
    // The result is dereferenced unchecked, so the name must be Level or Star and T the widget
    // placed on that object.
    template <class T>
    T& Chest(const char* name) {
        return *Find(std::string("UI Root/Root/") + name)->GetComponent<T>();
    }
    // Gives the first active state in the order Normal, Ready, Locked, or "none" when the chest
    // shows none of them.
    std::string State(const char* chest) {
        for (const char* state : {"Normal", "Ready", "Locked"})
            if (Find(std::string("UI Root/Root/") + chest + "/" + state)->activeSelf())
                return state;
        return "none";
    }
};

TEST_F(ChestTest, TheHighestMilestoneReachedIsClaimedFirstThenTheChestWaitsForTheNext) {
    // Level 12 is past milestones 5 and 10 but short of 20, so two prizes are waiting at once.
    GameData::instance().SetLastClearedLevel(12, true);
    Load();
    auto& chest = Chest<WidgetChestLevel>("Level");
    chest.Init();
    EXPECT_EQ(State("Level"), "Ready");
    // The ids are kept in ascending order although claiming starts from the highest.
    EXPECT_EQ(chest.rewardIds, (std::vector<int>{5, 10}));

    // Holds the balance after each claim, not the prize: 500, then 500 + 300 = 800.
    std::vector<int> coins;
    for (int claim = 0; claim < 2; ++claim) {
        chest.OnClick_Open();
        auto* panel = Top<VPanelRewardChest>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->GetPanelType(), "reward_level_claim");
        Frames(3);
        panel->GoBack();
        EXPECT_EQ(TopType(), "reward_level_claim") << "the back key waits for the chest to open";
        Click(*panel, "Free");
        Seconds(4);
        // The flag has to be down by now, since the back key below is expected to close the panel
        // this time.
        EXPECT_FALSE(panel->coinBurstEnabled);
        // Read before the panel closes, so the prize must already be in the balance.
        coins.push_back(GameData::instance().GetCoin());
        panel->GoBack();
        Frames(30);
        EXPECT_EQ(TopType(), "STATIC");
    }
    EXPECT_EQ(coins, (std::vector<int>{500, 800})) << "milestone 10 (500 coins), then 5 (300)";
    EXPECT_EQ(GameData::instance().claimedRewardLevel(), (std::vector<int>{10, 5}));
    EXPECT_EQ(State("Level"), "Normal");
    EXPECT_EQ(chest.nextRewardId, 20);

    // With 5 and 10 taken above, claiming 20 to 50 uses up the remaining milestones. The chest
    // then turns Locked, whereas it was Normal while 20 was still to come.
    GameData::instance().SetLastClearedLevel(50, true);
    for (int id : {20, 30, 40, 50})
        GameData::instance().ClaimRewardLevel(id);
    // The claims went straight to GameData, so the chest is told to read its state again.
    chest.UpdateState();
    EXPECT_EQ(State("Level"), "Locked");
    chest.OnClick_Open();
    EXPECT_EQ(TopType(), "STATIC") << "a locked chest opens nothing";
}

TEST_F(ChestTest, AWaitingChestShowsItsProgressAndWhatIsMissing) {
    GameData& data = GameData::instance();
    // Milestones 10 and 20 are taken, so 25 stars count towards 30: the label reads 25/30, the bar
    // stands near 0.83 and 5 stars are missing.
    data.IncrStar(25);
    data.ClaimRewardStar(10);
    data.ClaimRewardStar(20);
    data.SetLastClearedLevel(3, true);
    Load();
    auto& star = Chest<WidgetChestStar>("Star");
    auto& level = Chest<WidgetChestLevel>("Level");
    star.UpdateState();
    level.UpdateState();
    EXPECT_EQ(State("Star"), "Normal");
    EXPECT_EQ(Find("UI Root/Root/Star/Normal")->GetComponent<engine::widgets::Label>()->text, "25/30");
    EXPECT_NEAR(star.barProgress->value(), 25.0f / 30, 1e-4);
    EXPECT_EQ(Find("UI Root/Root/Level/Normal")->GetComponent<engine::widgets::Label>()->text, "at Level 5");

    star.OnClick_Open();
    auto* notReady = Top<VPanelNotEnough>();
    ASSERT_TRUE(notReady);
    EXPECT_EQ(notReady->GetPanelType(), "reward_star_no");
    EXPECT_EQ(notReady->amount, 5) << "the stars still missing";
    notReady->GoBack();
    Frames(30);
    level.OnClick_Open();
    ASSERT_TRUE(Top<VPanelNotEnough>());
    // The same number with another meaning: the star panel gets the difference, 30 - 25, while the
    // level panel gets the milestone itself, 5, and not the 2 levels left from 3.
    EXPECT_EQ(Top<VPanelNotEnough>()->amount, 5) << "the level to reach";
    EXPECT_TRUE(Reported("TITLE_ACTION button=shop"));
}

TEST_F(ChestTest, AWatchedVideoGivesThePrizeAgainAndTheClaimPanelClosesAfterIt) {
    Tavik::AdControl::instance().Init({{"VIDEO", "unit/video"}}, false, true, false);
    GameData::instance().SetLastClearedLevel(5, true);
    Load();
    Chest<WidgetChestLevel>("Level").OnClick_Open();
    auto* claim = Top<VPanelRewardChest>();
    Frames(3);
    // The free claim comes first and pays 300; the video offer is used on a panel that has already
    // paid once.
    Click(*claim, "Free");
    Seconds(4);
    ASSERT_EQ(GameData::instance().GetCoin(), 300);
    std::vector<bool> closed;
    // Collects each close result, so the test sees both that the panel closed once and that it
    // reported true.
    claim->onClose.Add({[&](bool result) { closed.push_back(result); }});
    Click(*claim, "Buttons/Ad");
    EXPECT_EQ(TopType(), "ad_video");
    // Long enough for the video to end, its panel to close and the feedback panel to take its
    // place.
    Seconds(6);
    auto* more = Top<PanelRewardChestMore>();
    ASSERT_TRUE(more) << TopType();
    EXPECT_EQ(Text(*more, "Amount"), "+300");
    Seconds(4);
    // The second payment equals the first: 300 + 300 = 600.
    EXPECT_EQ(GameData::instance().GetCoin(), 600);
    EXPECT_TRUE(more->isReady);
    EXPECT_TRUE(closed.empty()) << "the claim panel waits for the repeated prize";
    // One click ends both panels: the repeated prize closes, then the claim panel behind it closes
    // by itself. The 60 frames leave time for the two.
    Click(*more, "Buttons/Close");
    Frames(60);
    EXPECT_EQ(TopType(), "STATIC");
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_TRUE(Game::passInterstitial);
    EXPECT_TRUE(Reported("CHEST_GET button=more"));
}

TEST_F(ChestTest, AClaimPanelWithoutItsFreeButtonOpensTheChestByItself) {
    // Takes the place of the constructor's template of the same type, so it must be written before
    // Load. Without btnClaimFree no click is needed to start the opening.
    Panel("reward_level_claim", "type: PanelRewardChest, widButtons: \"@Buttons\"",
          "  - { name: Buttons, components: [ { type: Widget } ] }\n");
    GameData::instance().SetLastClearedLevel(5, true);
    Load();
    Chest<WidgetChestLevel>("Level").OnClick_Open();
    auto* claim = Top<VPanelRewardChest>();
    Seconds(4);
    EXPECT_TRUE(claim->isReady);
    // The buttons are on show once the panel is ready.
    EXPECT_TRUE(Child(*claim, "Buttons")->activeSelf());
    EXPECT_EQ(GameData::instance().GetCoin(), 300);
}

}  // namespace
