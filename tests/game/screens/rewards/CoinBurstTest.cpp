/*
 * Checks how a coin reward is animated, counted and applied on the panels that show it. The
 * constructor writes panels with a moving counter, a frozen counter and no counter, loads the
 * scene and sets the balance to 1000. Init hands a product to a panel, which keeps
 * coinBurstEnabled up while the coins fly, and the balance, the label and the touch blocker are
 * then compared as time is stepped. One test drives WidgetCoinBurst by hand, and the last covers
 * the localized text of a not-enough panel.
 */
#include "game/screens/ScreensFixture.h"
#include "game/screens/rewards/VPanelCompleteBuy.h"
#include "game/screens/widgets/WidgetCoinBurst.h"
#include "ui/localization/LocalizationTable.h"

namespace {

/// A coin counter whose coins are pulled in by a vacuum at `suction` units a second from 300
/// units away, so a burst takes about 300 / suction seconds; 0 freezes them.
std::string Counter(float suction) {
    // The particle system emits nothing over time, so coins come only from a burst. System, vacuum
    // and burst control share the Burst object and refer to each other by its path.
    return "  - name: Coins\n"
           "    components:\n"
           "      - { type: WidgetCoinBurst, lblCoin: \"@Coins/Count\", coinBurst: \"@Coins/Burst\", countDuration: "
           "0.5 }\n"
           "    children:\n"
           "      - { name: Count, components: [ { type: Label } ] }\n"
           "      - name: Burst\n"
           "        components:\n"
           "          - { type: ParticleSystem, looping: false, playWhenEnabled: false, maxParticles: 60,"
           " rateOverTime: 0, shape: 1, useUnscaledTime: true }\n"
           "          - { type: VacuumParticles, autoPlay: false, suctionVel: " +
           std::to_string(suction) +
           ", shapeZ: 300, shapeRad: 50 }\n"
           "          - { type: ParticleBurstControl, ps: \"@Coins/Burst\", vp: \"@Coins/Burst\" }\n";
}

class CoinBurstTest : public ScreensTest {
protected:
    CoinBurstTest() {
        // A suction of 600 brings the coins in after about 300 / 600 = 0.5 seconds.
        Panel("skill_coin", "type: PanelSkillCoin, btnClose: \"@Close\", widCoinBurst: \"@Coins\"",
              Counter(600) + "  - { name: Close, components: [ { type: Button } ] }\n");
        Panel("frozen", "type: PanelSkillCoin, widCoinBurst: \"@Coins\"", Counter(0));
        Panel("bare", "type: PanelSkillCoin, btnClose: \"@Close\"",
              "  - { name: Close, components: [ { type: Button } ] }\n");
        // Written before Load, together with the panels. The {0} is filled with the amount given
        // to Init.
        Write("localization/Localization.csv", "KEY,en\n@need.stars,Collect {0} more stars\n");
        Panel("need_stars", "type: PanelNeedChest, lblNeed: \"@Need\"",
              "  - { name: Need, components: [ { type: Label }, { type: UILocalize2, key: \"@need.stars\" } ] }\n");
        Load();
        GameData::instance().IncrCoin(1000, false);
    }
    // std::stoi stops at the first character that is no digit, so this relies on a counter printed
    // without separators: "1,300" would read as 1.
    int Counted(engine::Component& panel) { return std::stoi(Text(panel, "Coins/Count")); }
};

TEST_F(CoinBurstTest, ACoinRewardCountsUpFromTheOldBalanceAndHoldsThePanelUntilItEnds) {
    auto* panel = Push<PanelSkillCoin>("skill_coin");
    panel->Init(ProductInfo{ProductItemType::coin, 0, 300, Money::NOT_AVAILABLE});
    EXPECT_EQ(GameData::instance().GetCoin(), 1000) << "the reward waits in the queue";
    EXPECT_EQ(Counted(*panel), 1000);
    std::vector<int> seen;
    // The limit of 120 frames ends the loop even if the burst never does; the check after it then
    // fails.
    for (int i = 0; i < 120 && panel->coinBurstEnabled; ++i) {
        Frames(1);
        seen.push_back(Counted(*panel));
        // Frame 11 lies within the burst, so both ways of closing are tried while the panel is
        // held.
        if (i == 10) {
            EXPECT_TRUE(blockerShown()) << "touches wait for the burst";
            Click(*panel, "Close");
            panel->GoBack();
            EXPECT_EQ(TopType(), "skill_coin") << "neither the button nor the back key closes it now";
        }
    }
    EXPECT_FALSE(panel->coinBurstEnabled);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int n) { return n > 1000 && n < 1300; }))
        << "the counter passes through the values between";
    // The counter may pause but never step back.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(Counted(*panel), 1300);
    EXPECT_EQ(GameData::instance().GetCoin(), 1300);
    EXPECT_FALSE(blockerShown());
    Click(*panel, "Close");
    Frames(30);
    EXPECT_EQ(TopType(), "STATIC");
}

TEST_F(CoinBurstTest, ABurstFinishesOnTheTotalWhateverItsParticlesDo) {
    // The coins never arrive: the burst still finishes.
    auto* frozen = Push<PanelSkillCoin>("frozen");
    frozen->Init(ProductInfo{ProductItemType::coin, 0, 200, Money::NOT_AVAILABLE});
    Frames(3);
    EXPECT_TRUE(frozen->coinBurstEnabled);
    // No coin arrives to report progress, so the finish has to come from the widget itself within
    // this time.
    Seconds(3.5);
    EXPECT_FALSE(frozen->coinBurstEnabled);
    EXPECT_EQ(Counted(*frozen), 1200);

    // Arrivals stop after 60 %: the finish comes half a second after the last report.
    WidgetCoinBurst& burst = *frozen->widCoinBurst;
    bool finished = false;
    // Starts at 1200 with 100 to add, so progress 0.6 means 1200 + 60 = 1260. Progress is reported
    // by hand because these coins do not move.
    burst.Init(1200, 100);
    burst.Play({[&] { finished = true; }});
    burst.OnBurstProgress(0.6f);
    // 0.4 seconds is still inside the half second of waiting; the 0.2 below brings it to 0.6 and
    // past it.
    Seconds(0.4);
    EXPECT_EQ(Counted(*frozen), 1260) << "the counter rolls to what has arrived";
    EXPECT_FALSE(finished);
    Seconds(0.2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Counted(*frozen), 1300);

    // A second burst on the same counter finishes as the first did.
    finished = false;
    burst.Init(1300, 50);
    burst.Play({[&] { finished = true; }});
    // Reporting the end directly skips the half-second wait: 0.2 seconds are enough to reach 1300
    // + 50.
    burst.OnBurstFinish();
    Seconds(0.2);
    EXPECT_TRUE(finished);
    EXPECT_EQ(Counted(*frozen), 1350);
}

TEST_F(CoinBurstTest, ARewardWithoutBurstClosesAtOnceAndIsAppliedOnClosing) {
    auto* bomb = Push<PanelSkillCoin>("bare");
    bomb->Init(ProductInfo{ProductItemType::bomb, 0, 1, Money::NOT_AVAILABLE});
    Frames(3);
    EXPECT_FALSE(bomb->coinBurstEnabled);
    // Read before the click on Close, so the bomb has already been handed over.
    EXPECT_EQ(GameData::instance().GetItemBomb(), 1) << "the burst of a panel without one finishes at once";
    Click(*bomb, "Close");
    Frames(30);
    EXPECT_EQ(TopType(), "STATIC");

    // Coins on a panel without a counter also finish at once, applied.
    auto* coins = Push<PanelSkillCoin>("bare");
    coins->Init(ProductInfo{ProductItemType::coin, 0, 50, Money::NOT_AVAILABLE});
    Frames(3);
    EXPECT_FALSE(coins->coinBurstEnabled);
    EXPECT_EQ(GameData::instance().GetCoin(), 1050);
    // A burst that ends at once must not leave touches blocked.
    EXPECT_FALSE(blockerShown());
}

TEST_F(CoinBurstTest, ANotEnoughPanelShowsTheMissingAmountInItsText) {
    Tavik::LocalizationTable::Current()->setLanguage("en");
    auto* need = Open<VPanelNotEnough>("need_stars");
    need->Init(4);
    // The text is read after a frame has passed.
    Frames(1);
    EXPECT_EQ(Text(*need, "Need"), "Collect 4 more stars");
}

}  // namespace
