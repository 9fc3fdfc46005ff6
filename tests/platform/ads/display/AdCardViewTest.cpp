// The local ad network's cards as the player sees them. Setting GORPY_OVERLAY_SCREENSHOTS to a
// folder saves what each test draws there.
#include <memory>
#include <string>
#include <vector>

#include "platform/OverlayDrawing.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdCardView.h"
#include "platform/ads/LocalAdNetwork.h"

using namespace platform::ads;

namespace {

// Computed before any fixture exists, so Over has to work without an engine.
const engine::Color dimmed = OverlayDrawTest::Over({0.05f, 0.06f, 0.09f, 1}, 0.8f);

// Puts the ad network and its card views on a drawn test screen. The network is attached to the
// engine, so Run and Frame move its time on and no test calls Update. Points are measured from the
// middle of the screen with y upwards.
class AdCardViewTest : public OverlayDrawTest {
protected:
    void SetUp() override {
        // The base class goes first because Attach needs its engine. Connect makes the views the
        // network's viewer, and from then on cards wait for the player.
        OverlayDrawTest::SetUp();
        network = std::make_shared<LocalAdNetwork>();
        network->Attach(*engine);
        AdCardView::Connect(*network);
    }
    void TearDown() override {
        // The network is let go while the engine it is attached to is still there.
        network.reset();
        OverlayDrawTest::TearDown();
    }

    std::shared_ptr<InterstitialAd> LoadedInterstitial() {
        auto ad = network->CreateInterstitial("unit/interstitial");
        ad->Subscribe({[this] { heard.push_back("loaded"); },
                       {},
                       [this] { heard.push_back("opening"); },
                       [this] { heard.push_back("closed"); }});
        ad->Load({});
        Run(0.6);
        return ad;
    }
    std::shared_ptr<RewardedAd> LoadedVideo() {
        auto ad = network->CreateRewarded("unit/video");
        ad->Subscribe({[this] { heard.push_back("loaded"); },
                       {},
                       [this] { heard.push_back("opening"); },
                       {},
                       [this](const Reward&) { heard.push_back("reward"); },
                       [this] { heard.push_back("closed"); }});
        ad->Load({});
        Run(0.6);
        return ad;
    }

    std::shared_ptr<LocalAdNetwork> network;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(AdCardViewTest, AnInterstitialIsAPlaceholderCardThatClosesAtOnce) {
    auto ad = LoadedInterstitial();
    ad->Show();
    Frame();
    const engine::gfx::Image image = Shot("interstitial");
    EXPECT_PIXEL(image, glm::vec2(-262, -472), dimmed);      // the game, dimmed behind the card
    EXPECT_PIXEL(image, glm::vec2(-150, -250), look::face);  // the card
    EXPECT_PIXEL(image, glm::vec2(-198, 298), look::amber);  // the "AD" badge
    EXPECT_PIXEL(image, glm::vec2(202, 298), look::ink);     // the close button

    // The tap at x 180 and the pixel checked at x 202 are both on the close button.
    Tap({180, 298});
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"}));
    EXPECT_FALSE(network->fullScreenCard());
    // A new frame has to be drawn for this check: the network dropping its card does not by itself
    // prove that the view went too.
    EXPECT_PIXEL(Frame(), glm::vec2(-150, -250), engine::Color::Black()) << "the card has left the screen";
}

TEST_F(AdCardViewTest, ARewardedVideoCountsDownAndRewardsOnlyAVideoWatchedToTheEnd) {
    auto ad = LoadedVideo();
    ad->Show();
    // Half of the 4 s video. The bar fills from the left, so x -120 is in the played half and x
    // 120 in the other.
    Run(2.0);
    const engine::gfx::Image half = Shot("rewarded-counting");
    EXPECT_PIXEL(half, glm::vec2(-120, -210), look::blue) << "half the video played";
    EXPECT_PIXEL(half, glm::vec2(120, -210), look::track);
    EXPECT_EQ(network->fullScreenCard()->countdown(), 2);
    // The back key does the work of the close button, here with 2 s still to play.
    Back();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "closed"})) << "closed early: no reward";

    heard.clear();
    ad = LoadedVideo();
    ad->Show();
    // Just past the 4 s, so the reward is due. With a view connected the card stays open after it,
    // while an unattended one would close by itself.
    Run(4.2);
    const engine::gfx::Image done = Shot("rewarded-earned");
    EXPECT_PIXEL(done, glm::vec2(120, -210), look::blue) << "the bar is full";
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "reward"}))
        << "the card waits for the player once the reward is earned";
    Tap({180, 298});
    EXPECT_EQ(heard.back(), "closed");
}

TEST_F(AdCardViewTest, ABannerIsAStripAtItsEdgeThatTheBackKeyLeavesAlone) {
    // Both edges go through the same checks with the sign of y turned round. Each pass destroys
    // its banner, so the black pixel at the other edge in the second pass also shows that the
    // first banner is gone.
    for (const BannerPosition at : {BannerPosition::Bottom, BannerPosition::Top}) {
        const bool top = at == BannerPosition::Top;
        auto banner = network->CreateBanner("unit/banner", StandardBanner, at);
        banner->Load({});
        Run(0.6);
        banner->Show();
        Frame();
        const engine::gfx::Image image = Shot(top ? "banner-top" : "banner-bottom");
        const float edge = top ? 470.0f : -470.0f;
        EXPECT_PIXEL(image, glm::vec2(-262, edge), look::strip);
        // The card is narrower than the strip: at x -262 the strip's own colour shows, at x 120
        // the card covers it.
        EXPECT_PIXEL(image, glm::vec2(120, top ? 458.0f : -458.0f), look::face) << "the card on the strip";
        EXPECT_PIXEL(image, glm::vec2(-262, -edge), engine::Color::Black()) << "nothing at the other edge";

        Back();
        EXPECT_TRUE(network->bannerCard());
        // A full-screen card uses the key up, but a banner must let it through, or the game could
        // not be left while one is showing.
        EXPECT_TRUE(input->backPressed()) << "the key is the game's";
        banner->Hide();
        EXPECT_PIXEL(Frame(), glm::vec2(-262, edge), engine::Color::Black()) << "hidden";
        banner->Destroy();
    }
}

TEST_F(AdCardViewTest, TheTestSuiteListsTheAdaptersAndClosesByItsButtonOrTheBackKey) {
    network->OpenTestSuite();
    Frame();
    const engine::gfx::Image image = Shot("test-suite");
    const auto adapters = network->adapters();
    // Stops the test here on another count, as the rows below are found by position alone.
    ASSERT_EQ(adapters.size(), 6u);
    for (std::size_t i = 0; i < adapters.size(); ++i) {
        // Rows run downwards 80 apart: the first is at 212, the sixth at 212 - 400 = -188, above
        // the close button at -296.
        const float y = 212 - 80 * static_cast<float>(i);
        const bool ready = adapters[i].state == platform::ads::AdapterState::Ready;
        EXPECT_PIXEL(image, glm::vec2(88, y), ready ? look::green : look::grey) << adapters[i].name;
    }
    Back();
    EXPECT_FALSE(network->fullScreenCard());

    // Opened a second time because the back key has already closed the first one, and the button
    // needs a card of its own.
    network->OpenTestSuite();
    Frame();
    Tap({-80, -296});
    EXPECT_FALSE(network->fullScreenCard());
    EXPECT_PIXEL(Frame(), glm::vec2(0, 0), engine::Color::Black());
}
