/*
 * Tests the ad service against a simulated network whose load times, failures and event threads
 * are set through its script. A request goes from AdControl to the network, which loads an ad and
 * puts up a card; closing the card leads back to the caller's callback with true or false. Time
 * moves only through Run(), so the durations decide which side of a delay or timeout a check falls
 * on. The answers are collected in a list, which shows a missing or doubled answer as well as a
 * wrong one.
 */
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdControl.h"
#include "services/ads/AdServiceEditor.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

using namespace Tavik;
using platform::ads::AdCard;
using platform::ads::CardKind;
using platform::ads::LocalAdNetwork;

namespace {

const AdOptions options{{"BANNER", "unit/banner"}, {"INTERSTITIAL", "unit/interstitial"}, {"VIDEO", "unit/video"}};

/// The ad service on the local network, with a viewer that keeps the cards on screen until the
/// test closes them.
class AdTest : public ServicesTest {
protected:
    // The network is installed before a test can call Init(). The viewer keeps a shared pointer to
    // each card it gets, and the cards wait for the test to close them.
    AdTest() {
        platform::ads::AdNetwork::Install(network);
        network->Attach(engine);
        network->SetViewer([this](const std::shared_ptr<AdCard>& card) { cards.push_back(card); });
    }
    ~AdTest() override { platform::ads::AdNetwork::Install(nullptr); }

    // Initialises on first use and leaves an existing back end alone, so a test that needs other
    // arguments or an Init callback calls AdControl::Init itself beforehand.
    AdControl& Ads() {
        auto& ads = AdControl::instance();
        if (!ads.impl())
            ads.Init(options, false, true, false);
        return ads;
    }
    // Stores the answer and the thread it came on, so a test can check number, order and thread of
    // the callbacks.
    engine::Callback<bool> Record() {
        return engine::Callback<bool>([this](bool ok) {
            results.push_back(ok);
            threads.push_back(std::this_thread::get_id());
        });
    }
    // The full-screen card now showing, or null if there is none; a banner is reached through
    // bannerCard() instead.
    std::shared_ptr<AdCard> Card() { return network->fullScreenCard(); }

    std::shared_ptr<LocalAdNetwork> network = std::make_shared<LocalAdNetwork>();
    std::vector<std::shared_ptr<AdCard>> cards;
    std::vector<bool> results;
    std::vector<std::thread::id> threads;
};

}  // namespace

TEST_F(AdTest, RewardedVideoGrantsItsRewardOnlyWhenWatchedToTheEnd) {
    struct Case {
        double closeAfter;
        bool rewarded;
    };
    // The countdown is 4 s. Waiting 4.2 s passes it even if none of the earlier 0.6 s counted, and
    // 2.0 s falls short even if all of it did (2.6 s).
    for (const Case c : {Case{4.2, true}, Case{2.0, false}, Case{0.0, false}}) {
        results.clear();
        Ads().ShowRewardVideo(Record(), 10);
        Run(0.6);
        ASSERT_TRUE(Card()) << "the video loads and shows for the waiting caller";
        EXPECT_EQ(Card()->kind(), CardKind::RewardedVideo);
        EXPECT_EQ(Card()->countdown(), 4);
        // Holding the pointer keeps this card reachable for the checks and for Close(), whatever
        // the network shows next.
        const auto card = Card();
        Run(c.closeAfter);
        EXPECT_EQ(card->rewardEarned(), c.rewarded);
        card->Close();
        Run(1.0);
        EXPECT_EQ(results, std::vector<bool>{c.rewarded}) << "closed after " << c.closeAfter;
        EXPECT_FALSE(AdControl::instance().isRequestVideoTimeout());
    }
    const int loads = network->loadsStarted();
    Run(1.0);
    EXPECT_EQ(network->loadsStarted(), loads) << "one background load follows each result, no more";
}

TEST_F(AdTest, ARewardReportedSoonAfterTheClosingStillCounts) {
    // The service waits a short while after closing for a late reward: 0.3 s is still in time, 0.7
    // s is not. The 4.8 s below cover loading plus the 4 s countdown, so the reward is due in both
    // cases.
    for (const auto& [lateBy, rewarded] : {std::pair{0.3, true}, std::pair{0.7, false}}) {
        results.clear();
        network->script.rewardLateBy = lateBy;
        Ads().ShowRewardVideo(Record(), 10);
        Run(4.8);
        ASSERT_TRUE(Card());
        Card()->Close();
        Run(1.5);
        EXPECT_EQ(results, std::vector<bool>{rewarded}) << "reward " << lateBy << " s after the closing";
    }
}

TEST_F(AdTest, APreloadedInterstitialShowsAtOnceAndCanBeClosedAtOnce) {
    Ads().FetchInterstitial();
    Run(1.0);
    const int loads = network->loadsStarted();
    // No frame runs between this call and the check, so the preloaded ad has to appear within the
    // call itself.
    Ads().ShowInterstitial(Record(), 5);
    ASSERT_TRUE(Card()) << "shown in the same call";
    EXPECT_EQ(Card()->kind(), CardKind::Interstitial);
    Card()->Close();
    Run(0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(network->showsAsked(), 1);
    EXPECT_EQ(network->loadsStarted(), loads + 1) << "the next interstitial loads right after";
}

TEST_F(AdTest, OneRequestShowsItsAdOnce) {
    Ads().FetchInterstitial();
    network->Update(engine::Time::realtimeSinceStartup() + 1);  // loaded, its event not yet handled
    // The network already has the ad while the service hasn't yet handled the loaded event. The
    // call and the event could both show it, and a second show would raise showsAsked() to 2.
    Ads().ShowInterstitial(Record(), 5);
    Run(0.2);
    EXPECT_EQ(network->showsAsked(), 1);
    Card()->Close();
    Run(0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdTest, AnAdThatLoadsInsideItsLoadCallIsNotLost) {
    // The loaded event arrives before the load call has returned, so the service must already know
    // of the waiting caller by then.
    network->script.interstitial.atOnce = true;
    Ads().ShowInterstitial(Record(), 2);
    Run(0.1);
    ASSERT_TRUE(Card());
    Card()->Close();
    Run(0.1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdTest, FailuresAnswerFalseOnce) {
    network->script.interstitialOpens = false;
    Ads().ShowInterstitial(Record(), 5);
    Run(1.0);
    EXPECT_EQ(results, std::vector<bool>{false}) << "closed without having opened";

    results.clear();
    network->script.video.fill = false;
    Ads().ShowRewardVideo(Record(), 5);
    Run(1.0);
    EXPECT_EQ(results, std::vector<bool>{false}) << "no fill";
    EXPECT_FALSE(AdControl::instance().isRequestVideoTimeout());

    results.clear();
    // Loading now takes 3 s against a limit of 2 s. After 2.1 s the caller has its false and the
    // timeout flag is set, unlike the no-fill case above; the further 3 s let the ad arrive too
    // late.
    network->script.video = {3.0, true, true};
    Ads().ShowRewardVideo(Record(), 2);
    Run(2.1);
    EXPECT_EQ(results, std::vector<bool>{false}) << "the load timeout";
    EXPECT_TRUE(AdControl::instance().isRequestVideoTimeout());
    Run(3.0);
    EXPECT_EQ(results.size(), 1u) << "the late ad brings no second answer";
    EXPECT_FALSE(Card());
}

TEST_F(AdTest, NetworkEventsFromAnotherThreadAreHandledOnTheMainThread) {
    network->script.eventsFromWorker = true;
    bool initialised = false;
    // Called directly because Ads() passes no callback. Ads() below then finds this back end and
    // doesn't initialise again.
    AdControl::instance().Init(options, false, true, false, engine::Callback<bool>([&](bool ok) { initialised = ok; }));
    Ads().ShowRewardVideo(Record(), 10);
    Run(4.8);
    ASSERT_TRUE(Card());
    Card()->Close();
    Run(0.5);
    EXPECT_TRUE(initialised);
    EXPECT_EQ(results, std::vector<bool>{true});
    // Comparing the whole list checks two things at once: one answer was given, and it came on the
    // thread running the test.
    EXPECT_EQ(threads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_F(AdTest, WithoutABackEndOrOfflineShowsAnswerFalseAtOnce) {
    auto& ads = AdControl::instance();
    ads.SetGDPRConsent(true);
    EXPECT_FALSE(EncryptedPrefStore::HasKey(AdServiceImpl::PF_KEY_GDPR_CONSENT)) << "nothing stored before Init";
    ads.ShowInterstitial(Record(), 5);
    ads.ShowRewardVideo(Record(), 5);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_FALSE(ads.isRequestInterstitialTimeout() || ads.isRequestVideoTimeout());

    EXPECT_FALSE(Ads().GetGDPRConsent());
    // The fallback 7 tells a stored 0 from a missing key, which would read as 7.
    EXPECT_EQ(EncryptedPrefStore::GetInt(AdServiceImpl::PF_KEY_GDPR_CONSENT, 7), 0) << "a first start stores 0";

    setenv("GORPY_ONLINE", "0", 1);
    results.clear();
    Ads().ShowRewardVideo(Record(), 5);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(Ads().isRequestVideoTimeout());
    EXPECT_EQ(network->loadsStarted(), 0);
}

TEST_F(AdTest, CancellingDuringTheRewardWaitAnswersNothing) {
    Ads().ShowRewardVideo(Record(), 10);
    Run(2.0);
    Card()->Close();
    // Nine frames let the service notice the closing, but end before the wait for a late reward
    // does. Cancelling now must drop the callback and still start the next load.
    Run(0.15);  // the reward wait has begun
    const int loads = network->loadsStarted();
    Ads().CancelRewardVideo();
    Run(1.0);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(network->loadsStarted(), loads + 1) << "a new video loads";
}

TEST_F(AdTest, BannerFollowsTheFirstDelayHidingAndTheAdsOffSwitch) {
    auto& ads = Ads();
    ads.SetFirstBannerDelay(3);
    ads.ShowBanner(false);
    Run(2.0);
    EXPECT_EQ(network->loadsStarted(), 0) << "nothing inside the first-banner delay";
    // Four seconds have now passed since the request, one more than the delay.
    Run(2.0);
    EXPECT_TRUE(ads.isVisibleBanner());
    EXPECT_TRUE(network->bannerCard());

    // Once loaded, the banner can be shown and hidden within one frame; the last call decides.
    ads.HideBanner(false);
    ads.ShowBanner(false);
    ads.HideBanner(false);
    EXPECT_FALSE(ads.isVisibleBanner());
    EXPECT_FALSE(network->bannerCard());

    ads.ShowBanner(true);
    ads.HideBanner(false);  // hidden while it loads
    Run(1.0);
    EXPECT_FALSE(ads.isVisibleBanner());
    EXPECT_FALSE(network->bannerCard()) << "a banner hidden while loading stays hidden";

    // The banner hidden during its load was kept, so six frames are enough to show it.
    ads.ShowBanner(false);
    Run(0.1);
    EXPECT_TRUE(ads.isVisibleBanner());
    ads.SetNoAds(true);
    EXPECT_FALSE(network->bannerCard());
    // The count is taken after ads are switched off, so it shows that even ShowBanner(true), which
    // loaded a banner above, starts no load now.
    const int loads = network->loadsStarted();
    ads.ShowBanner(true);
    Run(1.0);
    EXPECT_FALSE(ads.isVisibleBanner());
    EXPECT_EQ(network->loadsStarted(), loads);

    ads.ShowInterstitial(Record(), 5);
    Run(1.0);
    EXPECT_TRUE(Card()) << "the ads-off switch leaves interstitials alone";
}

TEST_F(AdTest, AdsOffWhileTheDelayedBannerWaitsStopsIt) {
    auto& ads = Ads();
    ads.SetFirstBannerDelay(2);
    ads.ShowBanner(false);
    ads.SetNoAds(true);
    Run(3.0);
    EXPECT_EQ(network->loadsStarted(), 0);
    EXPECT_FALSE(ads.isVisibleBanner());
}

TEST_F(AdTest, ConsentReachesThePartnersInConsentCountries) {
    // The locale must be set and read again before Init(), which already passes consent on to the
    // partners.
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EngineUtil::CheckLocale();
    ASSERT_TRUE(EngineUtil::IsGDPRCountry());
    auto& ads = AdControl::instance();
    ads.Init(options, false, false, false);
    EXPECT_TRUE(ads.GetGDPRConsent()) << "consent is taken as given when the game does not ask";
    ads.SetGDPRConsent(false);
    EXPECT_FALSE(ads.GetGDPRConsent());
    const auto& calls = network->consentCalls();
    ASSERT_EQ(calls.size(), 10u);
    // Five partners are told twice: calls 0 to 4 come from Init(), calls 5 to 9 from
    // SetGDPRConsent(false). The size check above keeps begin() + 5 within the list.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 5, calls.end()),
              (std::vector<std::string>{"Heron required=1 consent=0", "Lark consent=0", "Plover consent=0",
                                        "Wren consent=0", "Corvid status=denied version=3"}));
    unsetenv("LC_ALL");
}

TEST_F(AdTest, TheTestSuiteListsTheAdapters) {
    Ads().OpenTestSuite();
    ASSERT_TRUE(Card());
    EXPECT_EQ(Card()->kind(), CardKind::TestSuite);
    EXPECT_EQ(Card()->lines().front(), "LocalAdNetwork: ready");
    EXPECT_EQ(Card()->lines().size(), network->adapters().size());
}

TEST_F(AdTest, EditorBackEndAnswersTrueAfterHalfASecondUnlessCancelled) {
    auto editor = std::make_unique<AdServiceEditor>();
    editor->ShowInterstitial(Record(), 5);
    EXPECT_EQ(results, std::vector<bool>{false}) << "before Init";
    results.clear();

    auto& ads = AdControl::instance();
    // The control takes ownership, so `editor` is null from here on. Both requests then wait side
    // by side: no answer at 0.4 s, two at 0.6 s.
    ads.Init(std::move(editor), options, false, true, false);
    ads.ShowInterstitial(Record(), 5);
    ads.ShowRewardVideo(Record(), 5);
    Run(0.4);
    EXPECT_TRUE(results.empty());
    Run(0.2);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ads.isRequestInterstitialTimeout() || ads.isRequestVideoTimeout());

    results.clear();
    ads.ShowRewardVideo(Record(), 5);
    ads.CancelRewardVideo();
    Run(1.0);
    EXPECT_TRUE(results.empty());
}
