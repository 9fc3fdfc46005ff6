#include "services/analytics/MultiAnalyticsImpl.h"

namespace Tavik {

MultiAnalyticsImpl& MultiAnalyticsImpl::AddImpl(std::shared_ptr<AnalyticsImpl> impl) {
    list.push_back(std::move(impl));
    return *this;
}

MultiAnalyticsImpl& MultiAnalyticsImpl::Init(const StringMap&) {
    return *this;
}

void MultiAnalyticsImpl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    for (const auto& impl : list)
        impl->TrackClientError(code, where, desc);
}

void MultiAnalyticsImpl::TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    for (const auto& impl : list)
        impl->TrackServerError(code, where, desc);
}

void MultiAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const std::string& stackTrace) {
    for (const auto& impl : list)
        impl->RecordCustomException(name, reason, stackTrace);
}

void MultiAnalyticsImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                               const StackTrace& stackTrace) {
    for (const auto& impl : list)
        impl->RecordCustomException(name, reason, stackTrace);
}

void MultiAnalyticsImpl::SetUserId(const std::string& uid, const std::string& name) {
    for (const auto& impl : list)
        impl->SetUserId(uid, name);
}

void MultiAnalyticsImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    for (const auto& impl : list)
        impl->TrackLogin(uid, platformType);
}

void MultiAnalyticsImpl::TrackView(const std::string& view, const std::string& extra) {
    for (const auto& impl : list)
        impl->TrackView(view, extra);
}

void MultiAnalyticsImpl::TrackPromotionClickDownload(const std::string& appId) {
    for (const auto& impl : list)
        impl->TrackPromotionClickDownload(appId);
}

void MultiAnalyticsImpl::TrackPromotionInstalled(const std::string& appId) {
    for (const auto& impl : list)
        impl->TrackPromotionInstalled(appId);
}

void MultiAnalyticsImpl::TrackSocial(const std::string& action, int amount) {
    for (const auto& impl : list)
        impl->TrackSocial(action, amount);
}

void MultiAnalyticsImpl::TrackWatchAds(const std::string& view) {
    for (const auto& impl : list)
        impl->TrackWatchAds(view);
}

void MultiAnalyticsImpl::TrackWatchAds(const std::string& view, ValueMap* map) {
    for (const auto& impl : list)
        impl->TrackWatchAds(view, map);
}

void MultiAnalyticsImpl::TrackWatchAds(const std::string& view, StringMap* map) {
    for (const auto& impl : list)
        impl->TrackWatchAds(view, map);
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view) {
    for (const auto& impl : list)
        impl->TrackWatchAdsComplete(view);
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view, ValueMap* map) {
    for (const auto& impl : list)
        impl->TrackWatchAdsComplete(view, map);
}

void MultiAnalyticsImpl::TrackWatchAdsComplete(const std::string& view, StringMap* map) {
    for (const auto& impl : list)
        impl->TrackWatchAdsComplete(view, map);
}

void MultiAnalyticsImpl::TrackBuy(const std::string& item, int amount, const std::string& where) {
    for (const auto& impl : list)
        impl->TrackBuy(item, amount, where);
}

void MultiAnalyticsImpl::TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    for (const auto& impl : list)
        impl->TrackBuyComplete(item, amount, where);
}

void MultiAnalyticsImpl::TrackUse(const std::string& item, int amount, const std::string& where) {
    for (const auto& impl : list)
        impl->TrackUse(item, amount, where);
}

void MultiAnalyticsImpl::TrackTutorial(int tutorialId) {
    for (const auto& impl : list)
        impl->TrackTutorial(tutorialId);
}

void MultiAnalyticsImpl::TrackTutorialStart(int tutorialId) {
    for (const auto& impl : list)
        impl->TrackTutorialStart(tutorialId);
}

void MultiAnalyticsImpl::TrackTutorialEnd(int tutorialId) {
    for (const auto& impl : list)
        impl->TrackTutorialEnd(tutorialId);
}

void MultiAnalyticsImpl::TrackPlaying(int gameId) {
    for (const auto& impl : list)
        impl->TrackPlaying(gameId);
}

void MultiAnalyticsImpl::TrackPlayingStart(int gameId) {
    for (const auto& impl : list)
        impl->TrackPlayingStart(gameId);
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear) {
    for (const auto& impl : list)
        impl->TrackPlayingEnd(gameId, score, clear);
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, ValueMap* map) {
    for (const auto& impl : list)
        impl->TrackPlayingEnd(gameId, score, clear, map);
}

void MultiAnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map) {
    for (const auto& impl : list)
        impl->TrackPlayingEnd(gameId, score, clear, map);
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName) {
    for (const auto& impl : list)
        impl->TrackCustomEvent(eventName);
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName, const ValueMap& map) {
    for (const auto& impl : list)
        impl->TrackCustomEvent(eventName, map);
}

void MultiAnalyticsImpl::TrackCustomEvent(const std::string& eventName, const StringMap& map) {
    for (const auto& impl : list)
        impl->TrackCustomEvent(eventName, map);
}

}  // namespace Tavik
