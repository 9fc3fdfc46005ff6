/*
 * Holds one shared back end behind a mutex and forwards free-function calls to it. Init prepares a
 * back end first and publishes it afterwards; from then on a tracking call takes a snapshot
 * through impl() and calls the same-named method on it with the lock already released. Nothing is
 * queued, so what arrives while no back end is published is lost. Arguments pass through
 * unchanged, and converting maps or building events is left to the back end.
 */
#include "services/analytics/AnalyticControl.h"

#include <mutex>

#include "services/analytics/KestrelImpl.h"

namespace Tavik::AnalyticControl {
namespace {

// Guards only the pointer below, not the back end's own work, which may run on several threads at
// once.
std::mutex mutex;
// Empty until the first Init completes, and never reset to empty afterwards, since a null argument
// is turned away.
std::shared_ptr<AnalyticsImpl> current;

}  // namespace

void Init(std::shared_ptr<AnalyticsImpl> impl, const StringMap& options) {
    // A null back end leaves the one in use in place, so this call cannot switch analytics off.
    if (!impl)
        return;
    // Runs before the lock is taken: the mutex is not recursive, so a back end that logs during
    // its Init, and through the log hook comes back to impl(), would otherwise deadlock. Until the
    // swap below, other threads still reach whatever was installed before.
    impl->Init(options);
    std::lock_guard lock(mutex);
    current = std::move(impl);
}

void Init(const StringMap& options) {
    Init(std::make_shared<KestrelImpl>(), options);
}

std::shared_ptr<AnalyticsImpl> impl() {
    // The lock covers only the copy of the pointer; the copy's reference count is what keeps the
    // back end alive for the caller.
    std::lock_guard lock(mutex);
    return current;
}

void TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    if (auto backEnd = impl())
        backEnd->TrackClientError(code, where, desc);
}

void TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    if (auto backEnd = impl())
        backEnd->TrackServerError(code, where, desc);
}

void RecordCustomException(const std::string& name, const std::string& reason, const std::string& stackTrace) {
    if (auto backEnd = impl())
        backEnd->RecordCustomException(name, reason, stackTrace);
}

void RecordCustomException(const std::string& name, const std::string& reason, const StackTrace& stackTrace) {
    if (auto backEnd = impl())
        backEnd->RecordCustomException(name, reason, stackTrace);
}

void SetUserId(const std::string& uid, const std::string& name) {
    if (auto backEnd = impl())
        backEnd->SetUserId(uid, name);
}

void TrackLogin(const std::string& uid, const std::string& platformType) {
    if (auto backEnd = impl())
        backEnd->TrackLogin(uid, platformType);
}

void TrackView(const std::string& view, const std::string& extra) {
    if (auto backEnd = impl())
        backEnd->TrackView(view, extra);
}

void TrackPromotionClickDownload(const std::string& appId) {
    if (auto backEnd = impl())
        backEnd->TrackPromotionClickDownload(appId);
}

void TrackPromotionInstalled(const std::string& appId) {
    if (auto backEnd = impl())
        backEnd->TrackPromotionInstalled(appId);
}

void TrackSocial(const std::string& action, int amount) {
    if (auto backEnd = impl())
        backEnd->TrackSocial(action, amount);
}

void TrackWatchAds(const std::string& view) {
    if (auto backEnd = impl())
        backEnd->TrackWatchAds(view);
}

// The pointer is forwarded without being read here, so null is passed on too. A literal nullptr
// does not compile, as it fits the StringMap overload equally well; pass a typed null pointer.
void TrackWatchAds(const std::string& view, ValueMap* map) {
    if (auto backEnd = impl())
        backEnd->TrackWatchAds(view, map);
}

void TrackWatchAds(const std::string& view, StringMap* map) {
    if (auto backEnd = impl())
        backEnd->TrackWatchAds(view, map);
}

void TrackWatchAdsComplete(const std::string& view) {
    if (auto backEnd = impl())
        backEnd->TrackWatchAdsComplete(view);
}

void TrackWatchAdsComplete(const std::string& view, ValueMap* map) {
    if (auto backEnd = impl())
        backEnd->TrackWatchAdsComplete(view, map);
}

void TrackWatchAdsComplete(const std::string& view, StringMap* map) {
    if (auto backEnd = impl())
        backEnd->TrackWatchAdsComplete(view, map);
}

// Defaults are filled in from this namespace's header, not by the back end: TrackBuy("x") arrives
// there as amount 1 with an empty where.
void TrackBuy(const std::string& item, int amount, const std::string& where) {
    if (auto backEnd = impl())
        backEnd->TrackBuy(item, amount, where);
}

void TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    if (auto backEnd = impl())
        backEnd->TrackBuyComplete(item, amount, where);
}

void TrackUse(const std::string& item, int amount, const std::string& where) {
    if (auto backEnd = impl())
        backEnd->TrackUse(item, amount, where);
}

void TrackTutorial(int tutorialId) {
    if (auto backEnd = impl())
        backEnd->TrackTutorial(tutorialId);
}

void TrackTutorialStart(int tutorialId) {
    if (auto backEnd = impl())
        backEnd->TrackTutorialStart(tutorialId);
}

void TrackTutorialEnd(int tutorialId) {
    if (auto backEnd = impl())
        backEnd->TrackTutorialEnd(tutorialId);
}

void TrackPlaying(int gameId) {
    if (auto backEnd = impl())
        backEnd->TrackPlaying(gameId);
}

void TrackPlayingStart(int gameId) {
    if (auto backEnd = impl())
        backEnd->TrackPlayingStart(gameId);
}

void TrackPlayingEnd(int gameId, float score, bool clear) {
    if (auto backEnd = impl())
        backEnd->TrackPlayingEnd(gameId, score, clear);
}

void TrackPlayingEnd(int gameId, float score, bool clear, ValueMap* map) {
    if (auto backEnd = impl())
        backEnd->TrackPlayingEnd(gameId, score, clear, map);
}

void TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map) {
    if (auto backEnd = impl())
        backEnd->TrackPlayingEnd(gameId, score, clear, map);
}

void TrackCustomEvent(const std::string& eventName) {
    if (auto backEnd = impl())
        backEnd->TrackCustomEvent(eventName);
}

void TrackCustomEvent(const std::string& eventName, const ValueMap& map) {
    if (auto backEnd = impl())
        backEnd->TrackCustomEvent(eventName, map);
}

void TrackCustomEvent(const std::string& eventName, const StringMap& map) {
    if (auto backEnd = impl())
        backEnd->TrackCustomEvent(eventName, map);
}

}  // namespace Tavik::AnalyticControl
