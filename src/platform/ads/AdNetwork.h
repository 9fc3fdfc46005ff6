#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/PluginSlot.h"

namespace platform::ads {

/// Why an ad did not load or show.
struct AdError {
    int code = 0;
    std::string message;
};

/// A request for one ad, with the network's text extras (such as "npa" = "1").
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;

    AdRequest& AddExtra(std::string key, std::string value) {
        extras.emplace_back(std::move(key), std::move(value));
        return *this;
    }
};

enum class AdapterState { NotReady, Ready };

/// One mediation adapter as the network's initialisation reports it.
struct AdapterStatus {
    std::string name;
    AdapterState state = AdapterState::NotReady;
    std::string description;
};

enum class BannerPosition { Top, Bottom };

struct BannerSize {
    int width = 320;
    int height = 50;
};
/// The network's standard banner.
inline constexpr BannerSize StandardBanner{320, 50};

struct Reward {
    std::string type;
    double amount = 0;
};

// The events of an ad. A network may raise them on any thread, so a handler must only record what
// happened (append to a locked queue, set a flag) and act later on the main thread. Once
// `Unsubscribe` has returned, no handler of that ad is called again.

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
};

struct InterstitialEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
};

struct RewardedEvents {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const AdError&)> failedToShow;
    std::function<void(const Reward&)> earnedReward;
    std::function<void()> closed;
};

/// A banner strip at the top or bottom of the screen. `Show` and `Hide` act on a loaded banner.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void Subscribe(BannerEvents events) = 0;
    virtual void Unsubscribe() = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Removes the banner for good; it raises nothing afterwards.
    virtual void Destroy() = 0;
};

/// A full-screen ad that the player can close at once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Subscribe(InterstitialEvents events) = 0;
    virtual void Unsubscribe() = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded ad; does nothing for one that has not loaded.
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

/// A full-screen video that grants a reward when it is watched to its end.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void Subscribe(RewardedEvents events) = 0;
    virtual void Unsubscribe() = 0;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    /// Shows a loaded ad; one that has not loaded fails to show.
    virtual void Show() = 0;
};

/// The consent calls of the five mediation partners, each in the shape its adapter takes.
class MediationConsent {
public:
    virtual ~MediationConsent() = default;
    /// Heron: whether consent applies, and the consent itself as "1" or "0".
    virtual void SetHeronConsent(bool consentRequired, std::string_view consent) = 0;
    /// Lark, Plover and Wren: a plain yes or no.
    virtual void SetLarkConsent(bool consent) = 0;
    virtual void SetPloverConsent(bool consent) = 0;
    virtual void SetWrenConsent(bool consent) = 0;
    /// Corvid: accepted or denied, together with the consent-message version it currently shows.
    virtual std::string CorvidConsentMessageVersion() const = 0;
    virtual void SetCorvidConsent(bool accepted, std::string_view messageVersion) = 0;
};

/// The ad network with mediation: one per process, installed at start-up.
class AdNetwork : public PluginSlot<AdNetwork> {
public:
    virtual ~AdNetwork() = default;

    using InitCompletion = std::function<void(const std::vector<AdapterStatus>&)>;
    /// Starts the network. The completion may come on any thread, once.
    virtual void Initialize(InitCompletion completion) = 0;
    /// Whether the application pauses while a full-screen ad shows (only some platforms honour it).
    virtual void SetAppPauseOnFullScreen(bool pause) = 0;

    virtual std::shared_ptr<BannerView> CreateBanner(std::string_view adUnit, BannerSize size,
                                                     BannerPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view adUnit) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewarded(std::string_view adUnit) = 0;

    virtual MediationConsent& consent() = 0;
    /// Opens the network's mediation test view, a debugging tool listing the adapters.
    virtual void OpenTestSuite() = 0;
};

}  // namespace platform::ads
