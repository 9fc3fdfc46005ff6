/*
 * Plays the interstitial and the reward video panel against a scripted local ad network and checks
 * the one answer each gives through onClose. The fixture's viewer collects the ad cards, so a test
 * decides when an ad is closed. Conditions such as a slow load or no connection are set before
 * Show, which opens the panel and records its answer in results.
 */
#include <cstdlib>

#include "game/data/G.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/results/PanelAd.h"
#include "services/ads/AdControl.h"

namespace {

/// The two ad panels on the local network, whose cards the test closes itself.
class AdPanelTest : public ScreensTest {
protected:
    AdPanelTest() {
        const std::string views =
            "  - { name: Loading, components: [ { type: Widget } ] }\n"
            "  - { name: Failed, components: [ { type: Widget } ] }\n";
        // The card fades out over a third of a second when the panel closes.
        const std::string fading =
            "  - { name: Card, components: [ { type: Widget }, { type: AlphaTween, enabled: false, from: 0, to: 1,"
            " duration: 0.3 } ] }\n";
        // The timeout is one second here and ten for the video, so a test can outlast the first
        // while a video load of three seconds stays within the second.
        Panel("ad_interstitial",
              "type: PanelAdInterstitial, widLoading: \"@Loading\", widFailed: \"@Failed\", timeout: 1",
              views + fading);
        Panel("ad_video",
              "type: PanelAdRewardVideo, widLoading: \"@Loading\", widFailed: \"@Failed\", btnCancel: \"@Cancel\","
              " timeout: 10",
              views + "  - { name: Cancel, components: [ { type: Button } ] }\n");
        network->SetViewer([this](const std::shared_ptr<platform::ads::AdCard>& card) { cards.push_back(card); });
        Load();
        Tavik::AdControl::instance().Init({{"INTERSTITIAL", "unit/i"}, {"VIDEO", "unit/v"}}, false, true, false);
        Frames(30);
    }
    // The name given to Init comes back in the reported events as "name=result". The callback adds
    // to the same list for every panel shown, so answers appear in the order of closing.
    template <class T>
    T* Show(const std::string& type) {
        T* panel = Push<T>(type);
        panel->Init("result");
        panel->onClose.Add({[this](bool ok) { results.push_back(ok); }});
        return panel;
    }

    std::vector<std::shared_ptr<platform::ads::AdCard>> cards;
    std::vector<bool> results;
};

TEST_F(AdPanelTest, OfflineThePanelClosesAtOnceWithFalseAndWithoutTheFailureView) {
    setenv("GORPY_ONLINE", "0", 1);
    // Held by a Ref and not a plain pointer, so that the check after the wait can also tell
    // whether the panel still exists.
    engine::Ref<PanelAdInterstitial> panel = Show<PanelAdInterstitial>("ad_interstitial");
    EXPECT_TRUE(G::isOpenedAds);
    // 0.4 seconds is below the timeout of 1, so the panel cannot be closing because of the
    // timeout.
    Seconds(0.4);  // opening
    ASSERT_TRUE(panel && panel->isClosing());
    EXPECT_FALSE(Child(*panel, "Failed")->activeSelf());
    Frames(30);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(G::isOpenedAds);
    EXPECT_TRUE(Reported("VIDEO_SHOW name=result"));
}

TEST_F(AdPanelTest, ALoadSlowerThanTheTimeoutShowsTheFailureViewWhileClosing) {
    // Five seconds of loading against a timeout of one: at 1.5 seconds the panel is already
    // closing, though its answer is not checked until 30 frames later.
    network->script.interstitial.loadSeconds = 5;
    auto* panel = Show<PanelAdInterstitial>("ad_interstitial");
    Seconds(1.5);
    ASSERT_TRUE(panel->isClosing());
    EXPECT_TRUE(Child(*panel, "Failed")->activeSelf());
    EXPECT_FALSE(Child(*panel, "Loading")->activeSelf());
    Frames(30);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdPanelTest, AVideoAnswersWithItsRewardAndACancelOrEarlyCloseGivesNothing) {
    // Watched to its end.
    Show<PanelAdRewardVideo>("ad_video");
    Seconds(1);
    ASSERT_EQ(cards.size(), 1u);
    // With the second before it, the card has been open for up to 5.5 seconds, enough to earn the
    // reward. The second video is closed after about one second and earns none.
    Seconds(4.5);
    cards.back()->Close();
    Seconds(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(Reported("AD_END name=result"));

    // Closed before the reward.
    analytics->events.clear();
    // The events were cleared just before, since the AD_END of the first video would otherwise
    // still be found by the last check.
    Show<PanelAdRewardVideo>("ad_video");
    Seconds(1);
    ASSERT_EQ(cards.size(), 2u);
    cards.back()->Close();
    Seconds(1);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Reported("AD_END"));
}

TEST_F(AdPanelTest, AVideoCancelledWhileItLoadsAnswersFalseAndNeverShows) {
    network->script.video.loadSeconds = 3;
    auto* waiting = Show<PanelAdRewardVideo>("ad_video");
    Frames(3);
    Click(*waiting, "Cancel");
    // Waits beyond the three seconds of loading, so that a card arriving late would show up in
    // cards.
    Seconds(5);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(cards.empty());
    EXPECT_FALSE(G::isOpenedAds);
}

// Both handlers are called directly, with no frame between them. The first answer stands, and
// results holds exactly one entry, not a second false.
TEST_F(AdPanelTest, ALateCancelCannotUndoAnEarnedReward) {
    auto* panel = Show<PanelAdRewardVideo>("ad_video");
    Frames(3);
    panel->OnComplete(true);
    panel->OnClick_Cancel();  // in the same frame, as the panel leaves
    Frames(30);
    EXPECT_EQ(results, std::vector<bool>{true});
}

}  // namespace
