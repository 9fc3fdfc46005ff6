#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Tracked.h"

namespace Tavik {

enum class AdBannerPositionType { Bottom = 0, Top = 1 };

/// The ad options: "BANNER", "INTERSTITIAL" and "VIDEO" hold the network's ad-unit identifiers.
using AdOptions = std::map<std::string, std::string, std::less<>>;

/// Base of the ad back ends. Every operation here does what an unsupported platform does: no
/// banner, every show answered false at once. A back end overrides what it supports.
///
/// The show contract on which the ad panels rely: `ShowInterstitial` and `ShowRewardVideo` first
/// clear their format's timeout flag, then answer exactly once (false at once before `Init` or
/// offline), unless cancelled, in which case they never answer. A false answer after the caller's
/// load timeout passed sets the timeout flag, which stays set until the next show request of that
/// format. Results always arrive on the main thread.
class AdServiceImpl : public engine::Tracked {
public:
    static constexpr std::string_view PF_KEY_GDPR_CONSENT = "_GDPR_CONSENT";

    ~AdServiceImpl() override = default;

    /// Initialised and online.
    virtual bool available() const;
    virtual bool isInited() const { return false; }
    virtual void setIsInited(bool) {}
    /// Stores 1 or 0 under "_GDPR_CONSENT".
    virtual void SetGDPRConsent(bool confirm);
    virtual void Init(const AdOptions& options, bool isNoAds, bool checkGDPRConsent, bool autoFetch,
                      engine::Callback<bool> onInitialized);
    virtual bool isVisibleBanner() const { return false; }
    virtual void SetFirstBannerDelay(int) {}
    virtual void SetBannerPosition(AdBannerPositionType) {}
    virtual void ShowBanner(bool) {}
    virtual void HideBanner(bool) {}
    virtual bool isRequestInterstitialTimeout() const { return false; }
    virtual void setIsRequestInterstitialTimeout(bool) {}
    virtual bool CanShowInterstitial() { return true; }
    virtual void ShowInterstitial(engine::Callback<bool> onComplete, int timeout);
    virtual void CancelInterstitial() {}
    virtual void FetchInterstitial() {}
    virtual bool isRequestVideoTimeout() const { return false; }
    virtual void setIsRequestVideoTimeout(bool) {}
    virtual bool CanShowRewardVideo() { return true; }
    virtual void ShowRewardVideo(engine::Callback<bool> onComplete, int timeout);
    virtual void CancelRewardVideo() {}
    virtual void FetchRewardVideo() {}
    /// `FetchInterstitial`, then `FetchRewardVideo`.
    virtual void FetchAll();
    virtual void SetNoAds(bool) {}
    virtual void OpenTestSuite() {}

    /// Raised once, with true, when the back end has initialised; every listener is then removed.
    engine::Relay<bool>& onInitialized() { return _onInitialized; }
    /// Whether the stored consent reads 1 (a missing one is stored as 0).
    bool GetGDPRConsent() const;

protected:
    /// Raises `onInitialized` with `result` and removes every listener.
    void RaiseInitialized(bool result);

    engine::Relay<bool> _onInitialized;
};

}  // namespace Tavik
