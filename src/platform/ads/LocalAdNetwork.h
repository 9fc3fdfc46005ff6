#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Tracked.h"
#include "platform/ads/AdCard.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/Timeline.h"

namespace engine {
class Engine;
}

namespace platform::ads {

/// How one ad format of the local network behaves; tests change it to stage slow networks,
/// missing fill and failures.
struct FormatScript {
    double loadSeconds = 0.5;  ///< from `Load` to its answer
    bool fill = true;          ///< false: loading fails with "no fill"
    bool answers = true;       ///< false: a load never answers, as on a stalled network
    bool atOnce = false;       ///< true: the load answers inside `Load`, as for an ad the network holds
};

/// The ad network that stands in where no real one exists: it serves placeholder cards of our own.
/// It works for a player (ads load after a short wait, a banner strip shows, an interstitial can be
/// closed at once, a rewarded video of four seconds counts down and grants its reward when watched
/// to the end) and a test can script it: delays, missing fill, failures, a late reward, and events
/// raised on a thread of its own.
///
/// Time moves in `Update`, which `Attach` has the frame loop call with the real time since
/// start-up. Cards are handed to the viewer set with `SetViewer`; without one, a full-screen card
/// closes by itself (an interstitial after `unattendedSeconds`, a video when its countdown ends), so
/// that a run without a screen still gets its answers.
class LocalAdNetwork : public AdNetwork, public engine::Tracked, public std::enable_shared_from_this<LocalAdNetwork> {
public:
    struct Script {
        double initSeconds = 0.2;
        FormatScript banner;
        FormatScript interstitial;
        FormatScript video;
        /// false: the interstitial closes without ever having opened.
        bool interstitialOpens = true;
        /// false: showing a video fails.
        bool videoShows = true;
        double videoSeconds = 4;
        /// When not negative, the reward of a video watched to its end is reported this long after
        /// the video closed instead of before it.
        double rewardLateBy = -1;
        double unattendedSeconds = 1;
        /// Raise every event and the initialisation answer on the network's own thread.
        bool eventsFromWorker = false;
    };

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    Script script;

    /// Has `engine` call `Update` once a frame while both live.
    void Attach(engine::Engine& engine);
    /// Runs what is due at `now` (seconds on one monotonic clock). Events raised on the worker
    /// thread have been delivered when it returns.
    void Update(double now);

    using CardViewer = std::function<void(const std::shared_ptr<AdCard>&)>;
    /// Receives every card as it opens; the viewer draws it while `isOpen()`.
    void SetViewer(CardViewer viewer);
    /// The full-screen card on screen, or none.
    std::shared_ptr<AdCard> fullScreenCard() const { return fullScreen; }
    /// The banner strip while it shows, or none.
    std::shared_ptr<AdCard> bannerCard() const;

    /// The adapters that initialisation reports and the test view lists.
    std::vector<AdapterStatus> adapters() const;
    /// Every consent call received, one line each ("Heron required=1 consent=1").
    const std::vector<std::string>& consentCalls() const { return consentLog; }
    int loadsStarted() const { return loads; }
    /// Calls of `Show` on interstitials and videos, shown or not.
    int showsAsked() const { return shows; }

    void Initialize(InitCompletion completion) override;
    /// Its cards are drawn inside the window, which goes on running under them.
    void SetAppPauseOnFullScreen(bool) override {}
    std::shared_ptr<BannerView> CreateBanner(std::string_view adUnit, BannerSize size,
                                             BannerPosition position) override;
    std::shared_ptr<InterstitialAd> CreateInterstitial(std::string_view adUnit) override;
    std::shared_ptr<RewardedAd> CreateRewarded(std::string_view adUnit) override;
    MediationConsent& consent() override;
    void OpenTestSuite() override;

private:
    template <class Interface, class Events>
    class Ad;
    class Banner;
    class Interstitial;
    class Rewarded;
    class Partners;
    class Worker;

    /// Runs `action` at `now + delay` (in `Update`).
    void After(double delay, std::function<void()> action);
    /// Counts a load and answers it as `format` says: with fill or without, or never.
    void ScheduleLoad(const FormatScript& format, std::function<void(bool fill)> answer);
    /// Raises an event: at once, or on the worker thread.
    void Raise(std::function<void()> event);
    void OpenCard(const std::shared_ptr<AdCard>& card);
    void Tick(double now);

    Timeline timeline;
    CardViewer viewer;
    std::shared_ptr<AdCard> fullScreen;
    std::weak_ptr<Banner> shownBanner;
    std::unique_ptr<Partners> partners;
    std::unique_ptr<Worker> worker;
    std::vector<std::string> consentLog;
    int loads = 0;
    int shows = 0;
};

}  // namespace platform::ads
