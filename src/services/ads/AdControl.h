#pragma once

#include <memory>

#include "foundation/singleton/SingletonMB.h"
#include "services/ads/AdServiceImpl.h"

namespace Tavik {

/// The game's one entry to ads: every call goes to the back end that `Init` installed; without one
/// every call is ignored and every show answers false at once.
class AdControl : public SingletonMB<AdControl> {
public:
    /// The ad events a back end queues from the network, one queue per format.
    enum class AdState {
        None = 0,
        AdLoaded = 1,
        AdFailedToLoad = 2,
        AdOpening = 3,
        AdFailedToShow = 4,
        UserEarnedReward = 5,
        AdClosed = 6,
        AdWaitReward = 7,
    };

    /// The back end, or none before `Init`.
    AdServiceImpl* impl() const { return backEnd.get(); }

    bool available() const;
    bool isInited() const;
    /// The back end's initialised event, or none without a back end.
    engine::Relay<bool>* onInitialized();
    bool GetGDPRConsent() const;
    /// Stores the consent (and passes it on to the networks); nothing without a back end.
    void SetGDPRConsent(bool confirm);
    /// Installs `impl` (dropping the one before with whatever it had loaded) and initialises it.
    void Init(std::unique_ptr<AdServiceImpl> impl, const AdOptions& options, bool disabledDefaultAd,
              bool checkGDPRConsent, bool autoFetch, engine::Callback<bool> onInitialized = {});
    /// Installs a new `AdServiceVanta` on the installed ad network and initialises it.
    void Init(const AdOptions& options, bool disabledDefaultAd, bool checkGDPRConsent, bool autoFetch,
              engine::Callback<bool> onInitialized = {});
    bool isVisibleBanner() const;
    void SetFirstBannerDelay(int duration);
    void SetBannerPosition(AdBannerPositionType position);
    void ShowBanner(bool forceReload);
    void HideBanner(bool forceDestroy);
    bool isRequestInterstitialTimeout() const;
    bool CanShowInterstitial();
    void ShowInterstitial(engine::Callback<bool> onComplete, int timeout);
    void CancelInterstitial();
    void FetchInterstitial();
    bool isRequestVideoTimeout() const;
    bool CanShowRewardVideo();
    void ShowRewardVideo(engine::Callback<bool> onComplete, int timeout);
    void CancelRewardVideo();
    void FetchRewardVideo();
    void FetchAll();
    void SetNoAds(bool on);
    void OpenTestSuite();

private:
    std::unique_ptr<AdServiceImpl> backEnd;
};

}  // namespace Tavik
