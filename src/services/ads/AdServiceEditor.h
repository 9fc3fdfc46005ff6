#pragma once

#include "foundation/task/Task.h"
#include "services/ads/AdServiceImpl.h"

namespace Tavik {

/// An ad back end without any network: after `Init`, every show answers true half a second of
/// real time later; before `Init` it answers false at once, and a cancel drops the pending answer.
/// The banner is only a flag that follows the first-banner delay.
class AdServiceEditor : public AdServiceImpl {
public:
    ~AdServiceEditor() override;

    bool isInited() const override { return inited; }
    void setIsInited(bool value) override { inited = value; }
    void Init(const AdOptions& options, bool isNoAds, bool checkGDPRConsent, bool autoFetch,
              engine::Callback<bool> onInitialized) override;
    bool isVisibleBanner() const override { return bannerVisible; }
    void SetFirstBannerDelay(int duration) override;
    void SetBannerPosition(AdBannerPositionType) override {}
    void ShowBanner(bool forceReload) override;
    void HideBanner(bool forceDestroy) override;
    void ShowInterstitial(engine::Callback<bool> onComplete, int timeout) override;
    void CancelInterstitial() override;
    void ShowRewardVideo(engine::Callback<bool> onComplete, int timeout) override;
    void CancelRewardVideo() override;
    void SetNoAds(bool on) override { isNoAds = on; }
    void OpenTestSuite() override {}

private:
    engine::Routine LazyShowBanner();
    bool DelayOver() const;

    bool inited = false;
    AdOptions options;
    bool isNoAds = false;
    bool bannerVisible = false;
    int bannerAvailableTime = 0;
    bool isPastBannerDelay = false;
    Task taskLazyShowBanner;
    Task interstitialAnswer;
    Task videoAnswer;
};

}  // namespace Tavik
