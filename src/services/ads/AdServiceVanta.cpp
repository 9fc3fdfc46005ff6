/*
 * Turns the ad network's callbacks into answers to show requests. Init takes the installed
 * network; from then on an ad's callbacks write only to its AdStateQueue, and a checker routine
 * handles at most one queued state per frame. A full-screen show request stores its callback, then
 * shows a loaded ad or starts a load, whose AdLoaded state triggers the show. A closing or failing
 * state, or the load timeout, delivers the result, and the stored callback then fetches the next
 * ad. Init must come first, since shows and fetches test what it sets.
 */
#include "services/ads/AdServiceVanta.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/time/TimeUtil.h"
#include "platform/device/MainThreadQueue.h"
#include "storage/convert/ConvertUtil.h"
#include "storage/device/EngineUtil.h"

namespace Tavik {
namespace {

using State = AdControl::AdState;
namespace ads = platform::ads;

double RealNow() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace

AdServiceVanta::AdServiceVanta() = default;

AdServiceVanta::~AdServiceVanta() {
    // The routines stop before the ads are released, because they use these members.
    taskLazyShowBanner.Stop();
    bannerTask.Stop();
    StopInterstitialChecker();
    StopVideoChecker();
    if (banner) {
        banner->Unsubscribe();
        banner->Destroy();
    }
    if (interstitial) {
        interstitial->Unsubscribe();
        interstitial->Destroy();
    }
    if (video)
        video->Unsubscribe();
}

// Start-up and consent ----------------------------------------------------------------------

void AdServiceVanta::Init(const AdOptions& adOptions, bool noAds, bool checkGDPRConsent, bool autoFetch,
                          engine::Callback<bool> onInitialized) {
    options = adOptions;
    isNoAds = noAds;
    if (onInitialized)
        _onInitialized.Add(std::move(onInitialized));
    // With checkGDPRConsent false, a regulated country gets its consent stored as granted here;
    // with true, the stored value stays as it is. The network member is not yet set on a first
    // Init, which is why SetGDPRConsent can look up the installed network itself.
    if (EngineUtil::IsGDPRCountry() && !checkGDPRConsent)
        SetGDPRConsent(true);
    network = ads::AdNetwork::Installed();
    if (network) {
        network->SetAppPauseOnFullScreen(true);
        // The token is captured beside this because the answer may come after this object is gone;
        // the posted function tests it before touching any member.
        auto life = lifeToken();
        network->Initialize([this, life](const std::vector<ads::AdapterStatus>& adapters) {
            // The network may answer on a thread of its own: hand the answer to the main thread.
            platform::MainThreadQueue::Shared().Post([this, life, adapters] {
                if (!life->alive)
                    return;
                for (const auto& adapter : adapters) {
                    const bool ready = adapter.state == ads::AdapterState::Ready;
                    engine::Log::Info("[TAVIK::AdServiceVanta] ++ Init:: Adapter(" + adapter.name +
                                      (ready ? ") is initialized" : ") not ready"));
                }
                // The event reports true whatever the adapters' states are; an adapter that is not
                // ready is only logged.
                RaiseInitialized(true);
            });
        });
    }
    // This does not wait for the network's answer. It must precede FetchAll, whose fetches return
    // early in CanRequest while inited is false.
    inited = true;
    if (autoFetch)
        FetchAll();
}

void AdServiceVanta::SetGDPRConsent(bool confirm) {
    // The value is stored in every country; only the hand-over to the partners below depends on
    // the region.
    AdServiceImpl::SetGDPRConsent(confirm);
    if (!EngineUtil::IsGDPRCountry())
        return;
    auto current = network ? network : ads::AdNetwork::Installed();
    if (!current)
        return;
    auto& partners = current->consent();
    partners.SetHeronConsent(true, confirm ? "1" : "0");
    partners.SetLarkConsent(confirm);
    partners.SetPloverConsent(confirm);
    partners.SetWrenConsent(confirm);
    partners.SetCorvidConsent(confirm, partners.CorvidConsentMessageVersion());
}

bool AdServiceVanta::CanRequest() const {
    // Guards shows and fetches of both full-screen formats. The banner has its own test in
    // ShowBanner, and isNoAds affects only the banner in this class.
    return inited && network && EngineUtil::CanUseInternet();
}

ads::AdRequest AdServiceVanta::NewRequest() const {
    ads::AdRequest request;
    // A consent that was never stored reads as not given, so in a regulated country such a request
    // carries the extra too.
    if (EngineUtil::IsGDPRCountry() && !GetGDPRConsent())
        request.AddExtra("npa", "1");
    return request;
}

std::string AdServiceVanta::Unit(std::string_view key) const {
    // The map's transparent comparator lets find take the string_view without building a string. A
    // missing key gives an empty unit.
    const auto it = options.find(key);
    return it != options.end() ? it->second : std::string();
}

// Banner ------------------------------------------------------------------------------------

void AdServiceVanta::SetFirstBannerDelay(int duration) {
    // A delay of 30 set at timestamp 1000 gives 1030: ShowBanner at 1010 starts the waiting
    // routine, at 1030 it goes straight on.
    bannerAvailableTime = TimeUtil::GetTimeStamp() + duration;
    isPastBannerDelay = false;
}

void AdServiceVanta::ShowBanner(bool forceReload) {
    if (!inited || isNoAds || !network)
        return;
    // Recorded before the delay and the load, because BannerChecker reads it when the banner
    // arrives.
    bannerWanted = true;
    if (forceReload) {
        bannerReady = false;
        bannerVisible = false;
        DestroyBanner();
    }
    if (bannerAvailableTime <= 0 || isPastBannerDelay || TimeUtil::GetTimeStamp() >= bannerAvailableTime) {
        taskLazyShowBanner.Stop();
        taskLazyShowBanner = {};
        // Both tests are needed: HideBanner(true) drops the banner but leaves bannerReady as it
        // was. A ready banner is shown again without a new load; otherwise BannerChecker shows the
        // new one once it has loaded.
        if (banner && bannerReady) {
            banner->Show();
            bannerVisible = true;
        } else {
            CreateBanner();
        }
    } else if (!taskLazyShowBanner.Running()) {
        // One waiting routine serves any number of early calls.
        taskLazyShowBanner = Task(LazyShowBanner());
    }
}

engine::Routine AdServiceVanta::LazyShowBanner() {
    for (;;) {
        // The deadline is read again each frame, so a SetFirstBannerDelay call during the wait
        // moves it.
        if (bannerAvailableTime == 0 || isPastBannerDelay || TimeUtil::GetTimeStamp() >= bannerAvailableTime) {
            ShowBanner(true);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void AdServiceVanta::HideBanner(bool forceDestroy) {
    if (!inited)
        return;
    // A load in progress goes on, but BannerChecker finds this flag cleared and hides the banner
    // on arrival. Stopping the lazy task likewise keeps a delayed show from undoing the hide.
    bannerWanted = false;
    taskLazyShowBanner.Stop();
    taskLazyShowBanner = {};
    if (bannerReady && bannerVisible) {
        bannerVisible = false;
        banner->Hide();
    }
    if (forceDestroy)
        DestroyBanner();
}

void AdServiceVanta::CreateBanner() {
    DestroyBanner();
    // The position is read only here, so SetBannerPosition takes effect with the next banner
    // created, not on the one on screen.
    banner = network->CreateBanner(
        Unit("BANNER"), ads::StandardBanner,
        adBannerPositionType == AdBannerPositionType::Top ? ads::BannerPosition::Top : ads::BannerPosition::Bottom);
    // The callbacks hold this queue and not the service, so a late event of a replaced banner
    // lands in its old queue and cannot change the state of the new one.
    auto queue = bannerStates = std::make_shared<AdStateQueue>();
    banner->Subscribe({[queue] { queue->Push(State::AdLoaded); },
                       [queue](const ads::AdError&) { queue->Push(State::AdFailedToLoad); },
                       [queue] { queue->Push(State::AdOpening); }});
    bannerTask = Task(BannerChecker(queue));
    banner->Load(NewRequest());
}

void AdServiceVanta::DestroyBanner() {
    // The checker goes first because it calls Show and Hide on the banner that is reset below.
    bannerTask.Stop();
    bannerTask = {};
    if (!banner)
        return;
    banner->Unsubscribe();
    banner->Destroy();
    banner.reset();
    bannerStates.reset();
}

// Unlike the full-screen checkers, this one does not end after a result: it keeps handling load
// events until DestroyBanner or the destructor stops it.
engine::Routine AdServiceVanta::BannerChecker(std::shared_ptr<AdStateQueue> queue) {
    for (;;) {
        co_await engine::EndOfFrame{};
        const auto state = queue->Front();
        if (!state)
            continue;
        queue->PopIf(*state);
        if (*state == State::AdLoaded) {
            bannerReady = true;
            // Both flags are read at arrival, not when the load began, so a hide or a
            // SetNoAds(true) in between counts.
            bannerVisible = bannerWanted && !isNoAds;
            if (bannerVisible)
                banner->Show();
            else
                banner->Hide();
        } else if (*state == State::AdFailedToLoad) {
            bannerReady = false;
            bannerVisible = false;
        }
    }
}

void AdServiceVanta::SetNoAds(bool on) {
    // Switching this off again only clears the flag; the banner returns with the next ShowBanner.
    isNoAds = on;
    if (on)
        HideBanner(true);
}

// Interstitial ------------------------------------------------------------------------------

void AdServiceVanta::ShowInterstitial(engine::Callback<bool> onComplete, int timeout) {
    interstitialLoadTimeout = timeout;
    requestInterstitialTimeout = false;
    if (!CanRequest()) {
        onComplete(false);
        return;
    }
    // The caller gets its answer first, then the next ad loads. Background loads have no such
    // callback, which is how the checker tells them apart.
    onCloseInterstitialAd = engine::Callback<bool>(this, [this, onComplete](bool result) {
        onComplete(result);
        FetchInterstitial();
    });
    interstitialShownForRequest = false;
    if (interstitial && interstitial->IsLoaded()) {
        if (!interstitialTask.Running()) {
            engine::Log::Warning("[TAVIK::AdServiceVanta] ++ShowInterstitial:: interstitialTask == null");
            StartInterstitialChecker();
        }
        // Set before Show because the AdLoaded state of this ad may still be queued; the checker
        // would otherwise show it a second time.
        interstitialShownForRequest = true;
        interstitial->Show();
    } else {
        // Only a load started by a show request arms the timeout. An ad still loading in the
        // background is replaced, so the time counts from a fresh load.
        checkInterstitialTimeout = true;
        interstitialLoadStartedTime = RealNow();
        CreateInterstitial();
    }
}

void AdServiceVanta::CreateInterstitial() {
    DestroyInterstitial();
    interstitial = network->CreateInterstitial(Unit("INTERSTITIAL"));
    // The checker and its empty queue are ready before the load starts, so that no event of this
    // ad can be dropped, however soon the network answers.
    StartInterstitialChecker();
    auto queue = interstitialStates;
    interstitial->Subscribe({[queue] { queue->Push(State::AdLoaded); },
                             [queue](const ads::AdError&) { queue->Push(State::AdFailedToLoad); },
                             [queue] {
                                 // The close handler reads this flag: a close after an opening
                                 // becomes AdClosed and answers true, a close without one becomes
                                 // AdFailedToShow and answers false.
                                 queue->opened = true;
                                 queue->Push(State::AdOpening);
                             },
                             [queue] { queue->Push(queue->opened ? State::AdClosed : State::AdFailedToShow); }});
    interstitial->Load(NewRequest());
}

void AdServiceVanta::StartInterstitialChecker() {
    StopInterstitialChecker();
    interstitialStates = std::make_shared<AdStateQueue>();
    interstitialTask = Task(InterstitialChecker(interstitial, interstitialStates));
}

void AdServiceVanta::StopInterstitialChecker() {
    interstitialTask.Stop();
    interstitialTask = {};
}

void AdServiceVanta::DestroyInterstitial() {
    StopInterstitialChecker();
    if (!interstitial)
        return;
    interstitial->Unsubscribe();
    interstitial->Destroy();
    interstitial.reset();
}

void AdServiceVanta::FetchInterstitial() {
    if (!CanRequest())
        return;
    // Without a waiting callback the checker leaves the ad loaded and unshown, ready for a later
    // show request. An ad that is already loaded is kept.
    onCloseInterstitialAd = {};
    interstitialShownForRequest = false;
    if (!interstitial || !interstitial->IsLoaded())
        CreateInterstitial();
}

void AdServiceVanta::CancelInterstitial() {
    StopInterstitialChecker();
    // The callback is dropped uncalled, so a cancelled request gets no answer. DestroyInterstitial
    // then discards even a loaded ad, and the fetch starts a new one if requests are possible.
    onCloseInterstitialAd = {};
    DestroyInterstitial();
    FetchInterstitial();
}

void AdServiceVanta::DeliverInterstitial(bool result) {
    // The callback is moved out before the call because it runs FetchInterstitial, which clears
    // the member. An empty one, as after a failed background load, is skipped.
    auto callback = std::move(onCloseInterstitialAd);
    onCloseInterstitialAd = {};
    if (callback)
        callback(result);
}

// The ad and its queue are parameters, not read from the members, because delivering a result can
// put a new ad and queue into the members while this routine is still at work.
engine::Routine AdServiceVanta::InterstitialChecker(std::shared_ptr<ads::InterstitialAd> watched,
                                                    std::shared_ptr<AdStateQueue> queue) {
    for (;;) {
        co_await engine::EndOfFrame{};
        bool finished = false;
        if (const auto state = queue->Front()) {
            // Any event ends the load timeout, so an ad that has loaded may stay open for as long
            // as the user likes. An event queued in the frame of the deadline wins, since the
            // queue is looked at first.
            checkInterstitialTimeout = false;
            switch (*state) {
                case State::AdLoaded:
                    if (onCloseInterstitialAd && !interstitialShownForRequest && watched) {
                        interstitialShownForRequest = true;
                        watched->Show();
                    }
                    break;
                case State::AdFailedToLoad:
                case State::AdFailedToShow:
                    finished = true;
                    // A waiting request leads to one more load after this. If that background load
                    // fails too, there is no callback left to fetch again, so failures do not
                    // repeat without end.
                    DeliverInterstitial(false);
                    break;
                case State::AdClosed:
                    finished = true;
                    DeliverInterstitial(true);
                    break;
                default: break;
            }
            queue->PopIf(*state);
        } else if (checkInterstitialTimeout && RealNow() - interstitialLoadStartedTime >= interstitialLoadTimeout) {
            // With a timeout of 5 and a load started at 100.0, this branch runs in the first frame
            // at or after 105.0. The flag is set before the delivery so that the caller can read
            // it in its callback.
            requestInterstitialTimeout = true;
            checkInterstitialTimeout = false;
            finished = true;
            DeliverInterstitial(false);
        }
        if (finished) {
            // The callback may already have created the next ad; destroying without this test
            // would throw that load away.
            if (interstitial == watched)
                DestroyInterstitial();
            co_return;
        }
    }
}

// Rewarded video ----------------------------------------------------------------------------

void AdServiceVanta::ShowRewardVideo(engine::Callback<bool> onComplete, int timeout) {
    videoLoadTimeout = timeout;
    requestVideoTimeout = false;
    if (!CanRequest()) {
        onComplete(false);
        return;
    }
    onCloseRewardVideoAd = engine::Callback<bool>(this, [this, onComplete](bool result) {
        onComplete(result);
        FetchRewardVideo();
    });
    videoShownForRequest = false;
    if (video && video->IsLoaded()) {
        if (!videoTask.Running()) {
            engine::Log::Warning("[TAVIK::AdServiceVanta] ++ShowRewardVideo:: videoTask == null");
            StartVideoChecker();
        }
        // As with the interstitial, this precedes Show so that a queued AdLoaded state does not
        // show the video twice.
        videoShownForRequest = true;
        video->Show();
    } else {
        checkVideoTimeout = true;
        videoLoadStartedTime = RealNow();
        CreateRewardVideo();
    }
}

void AdServiceVanta::CreateRewardVideo() {
    DestroyRewardVideo();
    video = network->CreateRewarded(Unit("VIDEO"));
    StartVideoChecker();
    auto queue = videoStates;
    // The reward sets a flag and is not queued, since it may come before or after the close. A
    // close with the reward becomes AdClosed; one without it becomes AdWaitReward, which gives a
    // late reward time to arrive.
    video->Subscribe({[queue] { queue->Push(State::AdLoaded); },
                      [queue](const ads::AdError&) { queue->Push(State::AdFailedToLoad); },
                      [queue] { queue->Push(State::AdOpening); },
                      [queue](const ads::AdError&) { queue->Push(State::AdFailedToShow); },
                      [queue](const ads::Reward&) { queue->rewarded = true; },
                      [queue] { queue->Push(queue->rewarded ? State::AdClosed : State::AdWaitReward); }});
    video->Load(NewRequest());
}

void AdServiceVanta::StartVideoChecker() {
    StopVideoChecker();
    videoStates = std::make_shared<AdStateQueue>();
    videoTask = Task(VideoChecker(video, videoStates));
}

void AdServiceVanta::StopVideoChecker() {
    videoTask.Stop();
    videoTask = {};
    // The wait for a late reward ends with the checker, as it would push its result to a queue
    // that nobody reads.
    videoRewardTask.Stop();
    videoRewardTask = {};
    if (videoStates) {
        videoStates->Clear();
        videoStates->rewarded = false;
    }
}

void AdServiceVanta::DestroyRewardVideo() {
    StopVideoChecker();
    if (!video)
        return;
    video->Unsubscribe();
    video.reset();
}

void AdServiceVanta::FetchRewardVideo() {
    if (!CanRequest())
        return;
    // As in FetchInterstitial, an empty callback marks a background load that must not show
    // itself.
    onCloseRewardVideoAd = {};
    videoShownForRequest = false;
    if (!video || !video->IsLoaded())
        CreateRewardVideo();
}

void AdServiceVanta::CancelRewardVideo() {
    StopVideoChecker();
    onCloseRewardVideoAd = {};
    DestroyRewardVideo();
    FetchRewardVideo();
}

void AdServiceVanta::DeliverVideo(bool result) {
    // Moved out first because the callback runs FetchRewardVideo, which clears the member.
    auto callback = std::move(onCloseRewardVideoAd);
    onCloseRewardVideoAd = {};
    if (callback)
        callback(result);
}

engine::Routine AdServiceVanta::VideoRewardWait(std::shared_ptr<AdStateQueue> queue) {
    // The reward gets five checks, 0.1 seconds apart. One that comes 0.25 seconds after the close
    // is seen at the third check and answers true; with none by the fifth, the request is answered
    // false.
    for (int i = 0; i < 5; ++i) {
        co_await engine::RealSeconds(0.1);
        if (queue->rewarded) {
            queue->Push(State::AdClosed);
            co_return;
        }
    }
    queue->Push(queue->rewarded ? State::AdClosed : State::AdFailedToShow);
}

engine::Routine AdServiceVanta::VideoChecker(std::shared_ptr<ads::RewardedAd> watched,
                                             std::shared_ptr<AdStateQueue> queue) {
    for (;;) {
        co_await engine::EndOfFrame{};
        bool finished = false;
        if (const auto state = queue->Front()) {
            checkVideoTimeout = false;
            switch (*state) {
                case State::AdLoaded:
                    if (onCloseRewardVideoAd && !videoShownForRequest && watched) {
                        videoShownForRequest = true;
                        watched->Show();
                    }
                    break;
                case State::AdWaitReward:
                    videoRewardTask.Stop();
                    // This state is not final: the checker keeps running until VideoRewardWait
                    // pushes the outcome to the same queue. The load timeout cannot cut the wait
                    // short, as it was switched off above.
                    videoRewardTask = Task(VideoRewardWait(queue));
                    break;
                case State::AdFailedToLoad:
                case State::AdFailedToShow:
                    finished = true;
                    DeliverVideo(false);
                    break;
                case State::AdClosed:
                    finished = true;
                    DeliverVideo(true);
                    break;
                default: break;
            }
            // The queue may have been cleared by now, because delivering a result can lead through
            // FetchRewardVideo to StopVideoChecker.
            queue->PopIf(*state);
        } else if (checkVideoTimeout && RealNow() - videoLoadStartedTime >= videoLoadTimeout) {
            requestVideoTimeout = true;
            checkVideoTimeout = false;
            finished = true;
            DeliverVideo(false);
        }
        if (finished) {
            // As for the interstitial, a video that the callback has just started to load must
            // survive this clean-up.
            if (video == watched)
                DestroyRewardVideo();
            co_return;
        }
    }
}

// Debugging ---------------------------------------------------------------------------------

void AdServiceVanta::OpenTestSuite() {
    if (network)
        network->OpenTestSuite();
}

std::string AdServiceVanta::GetTestDeviceId() {
    // The secure device id is read through the phone's runtime; where there is none (as here) the
    // test device stays unnamed.
    if (deviceId.empty() && EngineUtil::GetCurrentActivity()) {
        std::string id = ConvertUtil::MD5Sum(EngineUtil::GetUniqueIdentifier());
        // The parameter is unsigned char because toupper is undefined for negative values other
        // than EOF. The result is kept in deviceId, so later calls skip the hashing.
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
        deviceId = id;
    }
    return deviceId;
}

}  // namespace Tavik
