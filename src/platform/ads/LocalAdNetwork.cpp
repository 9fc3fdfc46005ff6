/*
 * Imitates an ad network inside the program: ads load, open placeholder cards and raise their
 * events as `script` directs. `Load` gets its answer through `ScheduleLoad`, at once or by way of
 * `timeline`; `Show` passes an `AdCard` to `OpenCard`, which gives it to the viewer or, without
 * one, sees to its closing. Events go through `Raise`, which runs them on the calling thread or on
 * the worker. `Update` has to be called regularly, because it moves the timeline and the video
 * countdown. Ads hold the network weakly, so it must be owned by a `shared_ptr`.
 */
#include "platform/ads/LocalAdNetwork.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform::ads {
namespace {

/// The handlers of one ad. Raising holds the lock, so once `Clear` has returned no handler runs.
template <class Events>
class Handlers {
public:
    void Set(Events events) {
        std::lock_guard lock(mutex);
        current = std::move(events);
    }
    void Clear() {
        std::lock_guard lock(mutex);
        current = Events{};
    }
    // An event without a handler is skipped. The mutex is not recursive, so a handler must not
    // subscribe, unsubscribe or do anything that raises another event of the same ad on the same
    // thread.
    template <class Member, class... A>
    void Call(Member Events::*member, const A&... args) {
        std::lock_guard lock(mutex);
        if (current.*member)
            (current.*member)(args...);
    }

private:
    std::mutex mutex;
    Events current;
};

// A load goes from Idle through Loading to Loaded, or back to Idle when there is no fill.
// Full-screen ads go on to Showing and Done, while a banner stays Loaded when shown, so it can be
// hidden and shown again. A new `Load` starts over at Loading from any phase.
enum class AdPhase { Idle, Loading, Loaded, Showing, Done };

const AdError noFill{3, "No fill"};

}  // namespace

/// The network's own thread for events, as a real network raises them.
class LocalAdNetwork::Worker {
public:
    Worker() : thread([this] { Loop(); }) {}
    // Jobs already queued still run before the join returns, because `Loop` leaves only when the
    // queue is empty.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }
    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
        }
        wake.notify_all();
    }
    // Blocks until the queue is empty and the last job has returned. Calling it from a job would
    // wait for that job itself.
    void WaitIdle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return jobs.empty() && !busy; });
    }

private:
    void Loop() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty())
                return;
            auto job = std::move(jobs.front());
            jobs.pop_front();
            // The job has left the queue but has not run yet; without this flag `WaitIdle` would
            // take the empty queue for idle.
            busy = true;
            // Jobs run unlocked, so a handler may post further events and other threads are not
            // held up meanwhile.
            lock.unlock();
            job();
            lock.lock();
            busy = false;
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    // Declared last so that the mutex, the conditions and the flags exist before the thread starts
    // to use them in `Loop`.
    std::thread thread;
};

/// What every ad of the local network shares: its handlers, its loading and the load's answer, and
/// for the full-screen formats the card that the player closes. A load answers only the latest
/// `Load` of an ad that is still there; a dropped ad raises nothing again.
template <class Interface, class Events>
class LocalAdNetwork::Ad : public Interface, public std::enable_shared_from_this<Ad<Interface, Events>> {
public:
    void Subscribe(Events events) override { handlers.Set(std::move(events)); }
    void Unsubscribe() override { handlers.Clear(); }
    void Load(const AdRequest&) override {
        auto net = network.lock();
        if (!net || destroyed)
            return;
        // Set before the load is scheduled: a script that answers at once calls `Loaded` inside
        // `ScheduleLoad`, and its phase must not be overwritten.
        phase = AdPhase::Loading;
        // Numbers the loads so that an older answer is ignored. After two calls the tickets are 1
        // and 2; the answer to ticket 1 finds `generation` at 2 and is dropped.
        const int ticket = ++generation;
        // A weak pointer, so that a load under way does not keep a released ad alive.
        std::weak_ptr<Ad> weak = this->shared_from_this();
        net->ScheduleLoad(net->script.*format, [weak, ticket](bool fill) {
            auto ad = weak.lock();
            if (ad && !ad->destroyed && ticket == ad->generation)
                ad->Loaded(fill);
        });
    }

protected:
    using Format = FormatScript Script::*;
    // `which` selects this format's part of the script. It is looked up at each `Load`, so a
    // change to the script applies from the next load on.
    Ad(LocalAdNetwork& owner, std::string unit, Format which)
        : network(owner.weak_from_this()), adUnit(std::move(unit)), format(which) {}

    bool loaded() const { return !destroyed && phase == AdPhase::Loaded; }

    /// Raises one of the ad's events through the network: at once, or on its thread.
    template <class Member, class... A>
    void Raise(LocalAdNetwork& net, Member Events::*event, A... args) {
        // The event owns the ad and copies of its arguments, since it may run later on the worker.
        // The handler is looked up only then, so an `Unsubscribe` in between silences it.
        auto self = this->shared_from_this();
        net.Raise([self, event, args...] { self->handlers.Call(event, args...); });
    }

    /// Puts the ad on screen as a full-screen card: it opens now and raises `closed` when the
    /// player closes it, unless the ad has been dropped by then.
    void ShowCard(LocalAdNetwork& net, CardKind kind, std::string title) {
        // Leaving Loaded uses the ad up: it has to be loaded again before it can open another
        // card.
        phase = AdPhase::Showing;
        Raise(net, &Events::opening);
        card = std::make_shared<AdCard>(kind, std::move(title), adUnit);
        std::weak_ptr<Ad> weak = this->shared_from_this();
        // The card stores this callback, so a shared pointer to the card in it would be a cycle
        // that keeps the card alive.
        std::weak_ptr<AdCard> shown = card;
        card->onClose = [weak, shown] {
            auto ad = weak.lock();
            auto owner = ad ? ad->network.lock() : nullptr;
            auto closing = shown.lock();
            if (!owner || !closing || ad->destroyed)
                return;
            ad->phase = AdPhase::Done;
            ad->Raise(*owner, &Events::closed);
            ad->Closed(*owner, *closing);
        };
        // Comes before `OpenCard`, because a viewer may read the countdown as soon as it gets the
        // card.
        Prepare(net, *card);
        net.OpenCard(card);
    }
    /// Fills in what a format adds to its card before it opens.
    virtual void Prepare(LocalAdNetwork&, AdCard&) {}
    /// Runs after `closed` has been raised for a card the player closed.
    virtual void Closed(LocalAdNetwork&, const AdCard&) {}

    /// The ad is gone for good: no handler runs again and its card leaves the screen.
    void Drop() {
        // Set first, so that pending load answers, countdown ends and late rewards find the ad
        // dropped and do nothing.
        destroyed = true;
        handlers.Clear();
        if (card)
            card->open = false;
    }

public:  // the network reads them, a banner's card and position among them
    std::weak_ptr<LocalAdNetwork> network;
    std::string adUnit;
    Handlers<Events> handlers;
    std::shared_ptr<AdCard> card;
    AdPhase phase = AdPhase::Idle;
    bool destroyed = false;

private:
    void Loaded(bool fill) {
        auto net = network.lock();
        if (!net)
            return;
        phase = fill ? AdPhase::Loaded : AdPhase::Idle;
        if (fill)
            Raise(*net, &Events::loaded);
        else
            Raise(*net, &Events::failedToLoad, noFill);
    }

    Format format;
    int generation = 0;
};

class LocalAdNetwork::Banner : public Ad<BannerView, BannerEvents> {
public:
    Banner(LocalAdNetwork& owner, std::string unit, BannerPosition at)
        : Ad(owner, std::move(unit), &Script::banner), position(at) {
        // One card serves the banner for its whole life. It starts closed, and `Show` and `Hide`
        // only switch its `open` flag.
        card = std::make_shared<AdCard>(CardKind::Banner, "Placeholder banner", adUnit);
        card->open = false;
        card->at = at;
    }
    void Show() override {
        auto net = network.lock();
        if (!net || !loaded())
            return;
        net->shownBanner = std::static_pointer_cast<Banner>(shared_from_this());
        // A banner already on screen is not handed to the viewer again, which would give it a
        // second view.
        if (!card->open) {
            card->open = true;
            net->OpenCard(card);
        }
    }
    void Hide() override { card->open = false; }
    void Destroy() override { Drop(); }

    BannerPosition position;
};

class LocalAdNetwork::Interstitial : public Ad<InterstitialAd, InterstitialEvents> {
public:
    Interstitial(LocalAdNetwork& owner, std::string unit) : Ad(owner, std::move(unit), &Script::interstitial) {}
    bool IsLoaded() const override { return loaded(); }
    void Show() override {
        auto net = network.lock();
        if (!net)
            return;
        // Counts attempts, so a `Show` before the ad has loaded is included.
        ++net->shows;
        if (!loaded())
            return;
        // Here the script plays an ad that never appears: `closed` is raised without `opening`,
        // and the ad is used up.
        if (!net->script.interstitialOpens) {
            phase = AdPhase::Done;
            Raise(*net, &InterstitialEvents::closed);
            return;
        }
        ShowCard(*net, CardKind::Interstitial, "Placeholder interstitial");
    }
    void Destroy() override { Drop(); }
};

class LocalAdNetwork::Rewarded : public Ad<RewardedAd, RewardedEvents> {
public:
    Rewarded(LocalAdNetwork& owner, std::string unit) : Ad(owner, std::move(unit), &Script::video) {}
    void Unsubscribe() override { Drop(); }  // a dropped video is gone for good
    bool IsLoaded() const override { return loaded(); }
    void Show() override {
        auto net = network.lock();
        if (!net || destroyed)
            return;
        ++net->shows;
        if (phase != AdPhase::Loaded || !net->script.videoShows) {
            // Chosen before `phase` changes below; afterwards both cases would read as not loaded.
            const AdError error = phase != AdPhase::Loaded ? AdError{1, "Not loaded"} : AdError{2, "Could not show"};
            phase = AdPhase::Done;
            Raise(*net, &RewardedEvents::failedToShow, error);
            return;
        }
        ShowCard(*net, CardKind::RewardedVideo, "Placeholder rewarded video");
    }

private:
    void Prepare(LocalAdNetwork& net, AdCard& shown) override {
        shown.length = net.script.videoSeconds;
        shown.remaining = net.script.videoSeconds;
        // The countdown is kept as an end time on the timeline. A 5 s video opened at 10 ends at
        // 15, so a tick at 12.5 leaves 2.5 s.
        shown.endsAt = net.timeline.now() + net.script.videoSeconds;
        std::weak_ptr<Ad> weak = shared_from_this();
        shown.onCountdownEnd = [weak] {
            auto ad = weak.lock();
            auto owner = ad ? ad->network.lock() : nullptr;
            // A negative `rewardLateBy` grants the reward as the countdown ends, while the card is
            // still open. Zero or more leaves it to `Closed`, so only one of the two grants it.
            if (owner && !ad->destroyed && owner->script.rewardLateBy < 0)
                static_cast<Rewarded&>(*ad).Grant(*owner);
        };
    }
    void Closed(LocalAdNetwork& net, const AdCard& closed) override {
        // With `rewardLateBy` at 0.5 the reward is due half a second after the close. A video
        // closed early has earned nothing and stops here.
        if (!closed.rewardEarned() || net.script.rewardLateBy < 0)
            return;
        std::weak_ptr<Ad> weak = shared_from_this();
        net.After(net.script.rewardLateBy, [weak] {
            auto ad = weak.lock();
            auto owner = ad ? ad->network.lock() : nullptr;
            if (owner && !ad->destroyed)
                static_cast<Rewarded&>(*ad).Grant(*owner);
        });
    }
    void Grant(LocalAdNetwork& net) { Raise(net, &RewardedEvents::earnedReward, Reward{"reward", 1}); }
};

class LocalAdNetwork::Partners : public MediationConsent {
public:
    explicit Partners(LocalAdNetwork& owner) : network(owner) {}
    void SetHeronConsent(bool consentRequired, std::string_view consent) override {
        Note("Heron required=" + Flag(consentRequired) + " consent=" + std::string(consent));
    }
    void SetLarkConsent(bool consent) override { Note("Lark consent=" + Flag(consent)); }
    void SetPloverConsent(bool consent) override { Note("Plover consent=" + Flag(consent)); }
    void SetWrenConsent(bool consent) override { Note("Wren consent=" + Flag(consent)); }
    std::string CorvidConsentMessageVersion() const override { return "3"; }
    void SetCorvidConsent(bool accepted, std::string_view messageVersion) override {
        Note(std::string("Corvid status=") + (accepted ? "accepted" : "denied") +
             " version=" + std::string(messageVersion));
    }

private:
    static std::string Flag(bool on) { return on ? "1" : "0"; }
    // Keeps each consent call as a line of text: `SetHeronConsent(true, "0")` becomes "Heron
    // required=1 consent=0".
    void Note(std::string line) {
        // Logged first, because the next line moves the text away.
        engine::Log::Info("[LocalAdNetwork] consent: " + line);
        network.consentLog.push_back(std::move(line));
    }
    LocalAdNetwork& network;
};

LocalAdNetwork::LocalAdNetwork() : partners(std::make_unique<Partners>(*this)) {}

// Defined here, where `Worker` and `Partners` are complete types, as deleting them through their
// owning pointers requires.
LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::Attach(engine::Engine& engine) {
    engine.AddStage(engine::Stage::Animation,
                    engine::Callback<>(this, [this] { Update(engine::Time::realtimeSinceStartup()); }));
}

void LocalAdNetwork::Update(double now) {
    Tick(now);
    // Waits for the events raised so far, so their handlers have finished before the frame goes
    // on.
    if (worker)
        worker->WaitIdle();
}

void LocalAdNetwork::Tick(double now) {
    // The timeline moves first, so the countdown below is worked out from the new time.
    timeline.Advance(now);
    if (fullScreen && fullScreen->kind() == CardKind::RewardedVideo && fullScreen->isOpen() &&
        !fullScreen->rewardEarned()) {
        fullScreen->remaining = std::max(0.0, fullScreen->endsAt - timeline.now());
        if (fullScreen->remaining <= 0) {
            // Set before the callbacks, because `Closed` reads it to decide whether a late reward
            // is due.
            fullScreen->earned = true;
            // A handler that runs at once may open another card and replace `fullScreen`; this
            // copy still holds the one that ended.
            auto card = fullScreen;
            if (card->onCountdownEnd)
                card->onCountdownEnd();
            // With a viewer the card waits for the player to close it. Without one it closes here,
            // after any reward granted at the countdown's end.
            if (!viewer)
                card->Close();
        }
    }
    // Also lets go of cards closed or dropped since the last tick.
    if (fullScreen && !fullScreen->isOpen())
        fullScreen.reset();
}

void LocalAdNetwork::After(double delay, std::function<void()> action) {
    timeline.After(delay, std::move(action));
}

void LocalAdNetwork::ScheduleLoad(const FormatScript& format, std::function<void(bool)> answer) {
    ++loads;
    // The load is counted but its answer never comes, so the ad stays in Loading.
    if (!format.answers)
        return;
    if (format.atOnce) {
        answer(format.fill);
        return;
    }
    // `fill` is copied now, so a later change to the script does not alter a load under way.
    After(format.loadSeconds, [answer, fill = format.fill] { answer(fill); });
}

void LocalAdNetwork::Raise(std::function<void()> event) {
    if (!script.eventsFromWorker) {
        event();
        return;
    }
    // The thread is started by the first event that needs it.
    if (!worker)
        worker = std::make_unique<Worker>();
    worker->Post(std::move(event));
}

void LocalAdNetwork::SetViewer(CardViewer cardViewer) {
    viewer = std::move(cardViewer);
}

void LocalAdNetwork::OpenCard(const std::shared_ptr<AdCard>& card) {
    if (card->kind() != CardKind::Banner) {
        // Closing the earlier card runs its `onClose`, so that ad raises `closed` before the new
        // card reaches the viewer.
        if (fullScreen && fullScreen != card)
            fullScreen->Close();  // one full-screen ad at a time: the one before closes
        fullScreen = card;
    }
    if (viewer) {
        viewer(card);
        return;
    }
    switch (card->kind()) {
        case CardKind::Interstitial: {
            std::weak_ptr<AdCard> weak = card;
            After(script.unattendedSeconds, [weak] {
                if (auto c = weak.lock())
                    c->Close();
            });
            break;
        }
        case CardKind::TestSuite: card->Close(); break;
        case CardKind::Banner:
        case CardKind::RewardedVideo: break;  // a video closes itself when its countdown ends
    }
}

// Gives the card of the banner shown last, or null once that banner is hidden, dropped or
// released.
std::shared_ptr<AdCard> LocalAdNetwork::bannerCard() const {
    auto banner = shownBanner.lock();
    return banner && banner->card->isOpen() ? banner->card : nullptr;
}

std::vector<AdapterStatus> LocalAdNetwork::adapters() const {
    return {
        {"LocalAdNetwork", AdapterState::Ready, "Placeholder cards of this program"},
        {"Heron", AdapterState::Ready, "Mediation partner (placeholder)"},
        {"Lark", AdapterState::Ready, "Mediation partner (placeholder)"},
        {"Plover", AdapterState::NotReady, "Mediation partner (placeholder)"},
        {"Wren", AdapterState::Ready, "Mediation partner (placeholder)"},
        {"Corvid", AdapterState::NotReady, "Mediation partner (placeholder)"},
    };
}

void LocalAdNetwork::Initialize(InitCompletion completion) {
    if (!completion)
        return;
    auto list = adapters();
    // The delay runs on the timeline, so the completion needs `Update` to be called. It then goes
    // through `Raise` like an ad's event, with its own copy of the list.
    After(script.initSeconds, [this, completion, list] { Raise([completion, list] { completion(list); }); });
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(std::string_view adUnit, BannerSize, BannerPosition position) {
    // Ads must be made by `make_shared`: they call `shared_from_this`, which throws for an object
    // that no `shared_ptr` owns.
    return std::make_shared<Banner>(*this, std::string(adUnit), position);
}

std::shared_ptr<InterstitialAd> LocalAdNetwork::CreateInterstitial(std::string_view adUnit) {
    return std::make_shared<Interstitial>(*this, std::string(adUnit));
}

std::shared_ptr<RewardedAd> LocalAdNetwork::CreateRewarded(std::string_view adUnit) {
    return std::make_shared<Rewarded>(*this, std::string(adUnit));
}

MediationConsent& LocalAdNetwork::consent() {
    return *partners;
}

void LocalAdNetwork::OpenTestSuite() {
    auto card = std::make_shared<AdCard>(CardKind::TestSuite, "Mediation test suite (placeholder)", "");
    // `listed` and `rows` are filled in the same order, such as "Plover: not ready" for the fourth
    // adapter, and before the card opens, so a viewer finds them complete.
    card->listed = adapters();
    for (const auto& adapter : card->listed) {
        card->rows.push_back(adapter.name + ": " + (adapter.state == AdapterState::Ready ? "ready" : "not ready"));
        engine::Log::Info("[LocalAdNetwork] test suite: " + card->rows.back());
    }
    OpenCard(card);
}

}  // namespace platform::ads
