/*
 * Drives the local ad network with a hand-stepped clock and checks the order in which an ad's
 * callbacks fire. The fixture's helpers create an ad, subscribe handlers that append words to
 * `heard`, load it and step the clock until it is ready, so a test starts at Show(). Without a
 * viewer the network closes full-screen cards itself; after Watch() it hands each card to the
 * test, which then plays the part of the player. `now` is shared by the helpers and only grows,
 * since Update takes the running time and not a step.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/AdCard.h"
#include "platform/ads/LocalAdNetwork.h"

using namespace platform::ads;

namespace {

/// The network on its own clock, with the events of one interstitial and one video written down.
class LocalAdNetworkTest : public ::testing::Test {
protected:
    // Small steps let the network pass through its states one after another, as it would frame by
    // frame. Advance(0.6) makes about twelve updates, and Advance(0) makes none.
    void Advance(double seconds) {
        for (double t = 0; t < seconds; t += 0.05)
            network->Update(now += 0.05);
    }
    std::shared_ptr<InterstitialAd> Interstitial() {
        auto ad = network->CreateInterstitial("unit/interstitial");
        // Handlers are matched by position. The second one is left empty, so what it would be told
        // never shows up in `heard`.
        ad->Subscribe({[this] { heard.push_back("loaded"); },
                       {},
                       [this] { heard.push_back("opening"); },
                       [this] { heard.push_back("closed"); }});
        ad->Load({});
        Advance(0.6);
        return ad;
    }
    std::shared_ptr<RewardedAd> Video() {
        auto ad = network->CreateRewarded("unit/video");
        ad->Subscribe({[this] { heard.push_back("loaded"); },
                       {},
                       [this] { heard.push_back("opening"); },
                       [this](const AdError&) { heard.push_back("failed to show"); },
                       [this](const Reward&) { heard.push_back("reward"); },
                       [this] { heard.push_back("closed"); }});
        ad->Load({});
        Advance(0.6);
        return ad;
    }
    void Watch() {
        network->SetViewer([this](const std::shared_ptr<AdCard>& card) { viewed.push_back(card); });
    }

    std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
    std::vector<std::string> heard;
    // Shared ownership keeps a card readable after it has left the screen, which the tests use to
    // ask a closed card about its state.
    std::vector<std::shared_ptr<AdCard>> viewed;
    double now = 0;
};

}  // namespace

TEST_F(LocalAdNetworkTest, WithoutAViewerFullScreenCardsCloseByThemselves) {
    auto interstitial = Interstitial();
    interstitial->Show();
    Advance(0.9);
    EXPECT_TRUE(network->fullScreenCard()) << "an unattended interstitial stays a moment";
    // About 1.1 s have now passed since Show(), against 0.9 s at the check above, so the limit for
    // an unattended interstitial lies between the two.
    Advance(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));

    heard.clear();
    auto video = Video();
    video->Show();
    Advance(3.9);
    // 3.9 s of the 4 s video have played; the 0.1 s left is rounded up to 1. The next 0.2 s carry
    // it past the end.
    EXPECT_EQ(network->fullScreenCard()->countdown(), 1);
    Advance(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "reward", "closed"})) << "watched to the end";

    network->OpenTestSuite();
    // Passes both when there is no card at all and when a card remains but is already closed.
    EXPECT_FALSE(network->fullScreenCard() && network->fullScreenCard()->isOpen());
}

TEST_F(LocalAdNetworkTest, AWatchedCardWaitsForThePlayerAndAVideoClosedEarlyGrantsNothing) {
    Watch();
    auto video = Video();
    video->Show();
    ASSERT_EQ(viewed.size(), 1u);
    const auto card = viewed.back();
    EXPECT_EQ(card->kind(), CardKind::RewardedVideo);
    EXPECT_EQ(card->duration(), 4);
    // The first number is the time added, not the total: the checks fall at 0, 0.5 and 3.2 s,
    // leaving 4, 3.5 and 0.8 s, which round up to 4, 4 and 1.
    for (const auto& [after, countdown] : {std::pair{0.0, 4}, std::pair{0.5, 4}, std::pair{2.7, 1}}) {
        Advance(after);
        EXPECT_EQ(card->countdown(), countdown) << "whole seconds, rounded up";
    }
    // Closed at 3.2 s of 4. The further second would carry the clock past the video's end, so a
    // reward granted by time alone would be heard.
    card->Close();
    Advance(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_FALSE(card->rewardEarned());

    heard.clear();
    auto interstitial = Interstitial();
    interstitial->Show();
    Advance(5.0);
    EXPECT_TRUE(viewed.back()->isOpen()) << "a watched interstitial closes only when the player closes it";
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening"}));
}

TEST_F(LocalAdNetworkTest, OneFullScreenCardAtATimeAndADroppedAdLeavesTheScreenSilently) {
    Watch();
    auto interstitial = Interstitial();
    interstitial->Show();
    network->OpenTestSuite();
    ASSERT_EQ(viewed.size(), 2u);
    EXPECT_FALSE(viewed[0]->isOpen()) << "the card before closes";
    EXPECT_EQ(heard.back(), "closed");
    EXPECT_EQ(viewed[1]->lines().size(), viewed[1]->adapters().size());
    viewed[1]->Close();

    heard.clear();
    auto video = Video();
    video->Show();
    // Unsubscribing takes the card down at once, yet "closed" is not reported, unlike when another
    // card replaces it.
    video->Unsubscribe();
    EXPECT_FALSE(viewed.back()->isOpen());
    Advance(5.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening"})) << "nothing after the unsubscribe";
    video->Show();
    // The two are the interstitial and the first showing of the video. Neither the test suite nor
    // the Show() after the unsubscribe adds to the count.
    EXPECT_EQ(network->showsAsked(), 2) << "a dropped video is not shown again";

    auto banner = network->CreateBanner("unit/banner", StandardBanner, BannerPosition::Top);
    banner->Load({});
    Advance(0.6);
    banner->Show();
    ASSERT_TRUE(network->bannerCard());
    EXPECT_EQ(network->bannerCard()->position(), BannerPosition::Top);
    banner->Destroy();
    EXPECT_FALSE(network->bannerCard());
}
