/*
 * Fans analytics calls out to a list of back ends. AddImpl builds the list, and a tracking method
 * wraps its arguments in a lambda for Each, which calls the same overload on the AnalyticsImpl it
 * is given. No map conversion or event building happens here, so back ends with different
 * parameter types can sit side by side, each adapting a map for itself.
 */
#include "services/analytics/MultiAnalyticsImpl.h"

namespace Tavik {

// Returns this object so that additions can be chained. The back end is added as it is, without
// being initialised.
MultiAnalyticsImpl& MultiAnalyticsImpl::AddImpl(std::shared_ptr<AnalyticsImpl> impl) {
    // The list shares ownership, so a back end lives at least as long as its entry. Duplicates are
    // not filtered: one added twice has two entries.
    list.push_back(std::move(impl));
    return *this;
}

// Does not pass the options on, so installing this object through AnalyticControl::Init does not
// initialise the back ends in the list. Each needs its own Init call with its own options, such as
// the "API_KEY" entry that KestrelImpl looks up.
MultiAnalyticsImpl& MultiAnalyticsImpl::Init(const StringMap&) {
    return *this;
}

void MultiAnalyticsImpl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    // The lambda captures by reference, which avoids copying the texts but requires that it is not
    // run after this method returns.
    Each([&](AnalyticsImpl& impl) { impl.TrackClientError(code, where, desc); });
}

void MultiAnalyticsImpl::TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    Each([&](AnalyticsImpl& impl) { impl.TrackServerError(code, where, desc); });
}

void MultiAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const std::string& stackTrace) {
    Each([&](AnalyticsImpl& impl) { impl.RecordCustomException(name, reason, stackTrace); });
}

void MultiAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const StackTrace& stackTrace) {
    Each([&](AnalyticsImpl& impl) { impl.RecordCustomException(name, reason, stackTrace); });
}

void MultiAnalyticsImpl::SetUserId(const std::string& uid, const std::string& name) {
    Each([&](AnalyticsImpl& impl) { impl.SetUserId(uid, name); });
}

void MultiAnalyticsImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    Each([&](AnalyticsImpl& impl) { impl.TrackLogin(uid, platformType); });
}

void MultiAnalyticsImpl::TrackView(const std::string& view, const std::string& extra) {
    Each([&](AnalyticsImpl& impl) { impl.TrackView(view, extra); });
}

void MultiAnalyticsImpl::TrackPromotionClickDownload(const std::string& appId) {
    Each([&](AnalyticsImpl& impl) { impl.TrackPromotionClickDownload(appId); });
}

void MultiAnalyticsImpl::TrackPromotionInstalled(const std::string& appId) {
    Each([&](AnalyticsImpl& impl) { impl.TrackPromotionInstalled(appId); });
}

void MultiAnalyticsImpl::TrackSocial(const std::string& action, int amount) {
    Each([&](AnalyticsImpl& impl) { impl.TrackSocial(action, amount); });
}

void MultiAnalyticsImpl::TrackWatchAds(const std::string& view) {
    Each([&](AnalyticsImpl& impl) { impl.TrackWatchAds(view); });
}

void MultiAnalyticsImpl::TrackWatchAds(const std::string& view, ValueMap* map) {
    // The same pointer goes to each back end called, so a key that one writes is visible to those
    // called later and to the caller. A StringString back end that relies on the AnalyticsImpl
    // conversion writes only into its own converted copy.
    Each([&](AnalyticsImpl& impl) { impl.TrackWatchAds(view, map); });
}

void MultiAnalyticsImpl::TrackWatchAds(const std::string& view, StringMap* map) {
    Each([&](AnalyticsImpl& impl) { impl.TrackWatchAds(view, map); });
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view) {
    Each([&](AnalyticsImpl& impl) { impl.TrackWatchAdsComplete(view); });
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view, ValueMap* map) {
    Each([&](AnalyticsImpl& impl) { impl.TrackWatchAdsComplete(view, map); });
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view, StringMap* map) {
    Each([&](AnalyticsImpl& impl) { impl.TrackWatchAdsComplete(view, map); });
}

void MultiAnalyticsImpl::TrackBuy(const std::string& item, int amount, const std::string& where) {
    Each([&](AnalyticsImpl& impl) { impl.TrackBuy(item, amount, where); });
}

void MultiAnalyticsImpl::TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    Each([&](AnalyticsImpl& impl) { impl.TrackBuyComplete(item, amount, where); });
}

void MultiAnalyticsImpl::TrackUse(const std::string& item, int amount, const std::string& where) {
    Each([&](AnalyticsImpl& impl) { impl.TrackUse(item, amount, where); });
}

void MultiAnalyticsImpl::TrackTutorial(int tutorialId) {
    Each([&](AnalyticsImpl& impl) { impl.TrackTutorial(tutorialId); });
}

// Start and end are forwarded independently; nothing here pairs them, so an end without a start
// goes through as well.
void MultiAnalyticsImpl::TrackTutorialStart(int tutorialId) {
    Each([&](AnalyticsImpl& impl) { impl.TrackTutorialStart(tutorialId); });
}

void MultiAnalyticsImpl::TrackTutorialEnd(int tutorialId) {
    Each([&](AnalyticsImpl& impl) { impl.TrackTutorialEnd(tutorialId); });
}

void MultiAnalyticsImpl::TrackPlaying(int gameId) {
    Each([&](AnalyticsImpl& impl) { impl.TrackPlaying(gameId); });
}

void MultiAnalyticsImpl::TrackPlayingStart(int gameId) {
    Each([&](AnalyticsImpl& impl) { impl.TrackPlayingStart(gameId); });
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear) {
    Each([&](AnalyticsImpl& impl) { impl.TrackPlayingEnd(gameId, score, clear); });
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, ValueMap* map) {
    // Null is forwarded as null and still selects the map overload, not the three-argument one;
    // the AnalyticsImpl conversion turns it into an empty map.
    Each([&](AnalyticsImpl& impl) { impl.TrackPlayingEnd(gameId, score, clear, map); });
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map) {
    Each([&](AnalyticsImpl& impl) { impl.TrackPlayingEnd(gameId, score, clear, map); });
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName) {
    Each([&](AnalyticsImpl& impl) { impl.TrackCustomEvent(eventName); });
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName, const ValueMap& map) {
    // The map is const here, unlike in the pointer forms, so back ends are not given a map to
    // write into; one that needs the text form converts it for itself.
    Each([&](AnalyticsImpl& impl) { impl.TrackCustomEvent(eventName, map); });
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName, const StringMap& map) {
    Each([&](AnalyticsImpl& impl) { impl.TrackCustomEvent(eventName, map); });
}

}  // namespace Tavik
