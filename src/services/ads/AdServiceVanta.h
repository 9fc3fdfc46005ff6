#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/task/Task.h"
#include "platform/ads/AdNetwork.h"
#include "services/ads/AdServiceImpl.h"
#include "services/ads/AdStateQueue.h"

namespace Tavik {

/// The ad back end on the ad network with mediation (the network installed on the platform): one
/// banner, one interstitial and one rewarded video at a time. The network's events are only
/// recorded (queued per ad, or a flag) wherever they arrive; per-frame checkers on the main thread
/// act on them: they show the ad when a caller waits, enforce the caller's load timeout and deliver
/// exactly one result. After each result the next ad of that format loads in the background.
///
/// One request shows its ad once. A banner hidden while it loads stays hidden when it arrives.
/// Without an installed network, show requests answer false at once and nothing loads.
class AdServiceVanta : public AdServiceImpl {
public:
    AdServiceVanta();
    ~AdServiceVanta() override;

    bool isInited() const override { return inited; }
    void setIsInited(bool value) override { inited = value; }
    /// Stores the consent; in a consent-regulated country also passes it to the mediation partners.
    void SetGDPRConsent(bool confirm) override;
    void Init(const AdOptions& options, bool isNoAds, bool checkGDPRConsent, bool autoFetch,
              engine::Callback<bool> onInitialized) override;

    bool isVisibleBanner() const override { return bannerReady && bannerVisible; }
    void SetFirstBannerDelay(int duration) override;
    void SetBannerPosition(AdBannerPositionType position) override { adBannerPositionType = position; }
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;

    bool isRequestInterstitialTimeout() const override { return requestInterstitialTimeout; }
    void setIsRequestInterstitialTimeout(bool value) override { requestInterstitialTimeout = value; }
    void ShowInterstitial(engine::Callback<bool> onComplete, int timeout) override;
    void CancelInterstitial() override;
    void FetchInterstitial() override;

    bool isRequestVideoTimeout() const override { return requestVideoTimeout; }
    void setIsRequestVideoTimeout(bool value) override { requestVideoTimeout = value; }
    void ShowRewardVideo(engine::Callback<bool> onComplete, int timeout) override;
    void CancelRewardVideo() override;
    void FetchRewardVideo() override;

    void SetNoAds(bool on) override;
    void OpenTestSuite() override;

    /// The test device's identifier: the upper-case MD5 of the platform's secure device id, or the
    /// empty text where the platform has none.
    std::string GetTestDeviceId();

private:
    bool CanRequest() const;
    platform::ads::AdRequest NewRequest() const;
    std::string Unit(std::string_view key) const;

    void CreateBanner();
    void DestroyBanner();
    engine::Routine BannerChecker(std::shared_ptr<AdStateQueue> queue);
    engine::Routine LazyShowBanner();

    void CreateInterstitial();
    void DestroyInterstitial();
    void StartInterstitialChecker();
    void StopInterstitialChecker();
    engine::Routine InterstitialChecker(std::shared_ptr<platform::ads::InterstitialAd> watched,
                                        std::shared_ptr<AdStateQueue> queue);
    void DeliverInterstitial(bool result);

    void CreateRewardVideo();
    void DestroyRewardVideo();
    void StartVideoChecker();
    void StopVideoChecker();
    engine::Routine VideoChecker(std::shared_ptr<platform::ads::RewardedAd> watched,
                                 std::shared_ptr<AdStateQueue> queue);
    engine::Routine VideoRewardWait(std::shared_ptr<AdStateQueue> queue);
    void DeliverVideo(bool result);

    std::shared_ptr<platform::ads::AdNetwork> network;
    bool inited = false;
    AdOptions options;
    bool isNoAds = false;
    std::string deviceId;

    bool bannerReady = false;
    bool bannerVisible = false;
    bool bannerWanted = false;
    std::shared_ptr<platform::ads::BannerView> banner;
    std::shared_ptr<AdStateQueue> bannerStates;
    Task bannerTask;
    int bannerAvailableTime = 0;
    bool isPastBannerDelay = false;
    Task taskLazyShowBanner;
    AdBannerPositionType adBannerPositionType = AdBannerPositionType::Bottom;

    Task interstitialTask;
    std::shared_ptr<AdStateQueue> interstitialStates;
    engine::Callback<bool> onCloseInterstitialAd;
    bool interstitialShownForRequest = false;
    std::shared_ptr<platform::ads::InterstitialAd> interstitial;
    bool checkInterstitialTimeout = false;
    int interstitialLoadTimeout = 0;
    double interstitialLoadStartedTime = 0;
    bool requestInterstitialTimeout = false;

    Task videoTask;
    std::shared_ptr<AdStateQueue> videoStates;
    Task videoRewardTask;
    engine::Callback<bool> onCloseRewardVideoAd;
    bool videoShownForRequest = false;
    std::shared_ptr<platform::ads::RewardedAd> video;
    bool checkVideoTimeout = false;
    int videoLoadTimeout = 0;
    double videoLoadStartedTime = 0;
    bool requestVideoTimeout = false;
};

}  // namespace Tavik
