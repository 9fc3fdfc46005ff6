/*
 * Supplies the do-nothing defaults for back ends and the bridge between the two map forms. A
 * map-taking method converts only when parameterType() names the opposite form, then makes a
 * virtual call to that overload, where a derived class's override picks it up. If that overload is
 * not overridden either, its base version finds that the type does not match and returns, so the
 * two forms do not call each other in a loop.
 */
#include "services/analytics/AnalyticsImpl.h"

namespace Tavik {
namespace {

// A null map becomes an empty one, so the overload called next gets a valid pointer.
StringMap Converted(const ValueMap* map) {
    return map ? ToStringMap(*map) : StringMap{};
}
ValueMap Converted(const StringMap* map) {
    return map ? ToValueMap(*map) : ValueMap{};
}

}  // namespace

// Ignores the options and returns the object itself so that calls can be chained; overrides may
// narrow the return type to their own class.
AnalyticsImpl& AnalyticsImpl::Init(const StringMap&) {
    return *this;
}

// Empty instead of pure virtual, so a back end overrides only the events it handles, and classes
// that override nothing can still be created.
void AnalyticsImpl::TrackClientError(const std::string&, const std::string&, const std::string&) {}
void AnalyticsImpl::TrackServerError(const std::string&, const std::string&, const std::string&) {}
void AnalyticsImpl::RecordCustomException(const std::string&, const std::string&, const std::string&) {}
void AnalyticsImpl::RecordCustomException(const std::string&, const std::string&, const StackTrace&) {}
void AnalyticsImpl::SetUserId(const std::string&, const std::string&) {}
void AnalyticsImpl::TrackLogin(const std::string&, const std::string&) {}
void AnalyticsImpl::TrackView(const std::string&, const std::string&) {}
void AnalyticsImpl::TrackPromotionClickDownload(const std::string&) {}
void AnalyticsImpl::TrackPromotionInstalled(const std::string&) {}
void AnalyticsImpl::TrackSocial(const std::string&, int) {}
void AnalyticsImpl::TrackWatchAds(const std::string&) {}
void AnalyticsImpl::TrackWatchAdsComplete(const std::string&) {}
void AnalyticsImpl::TrackBuy(const std::string&, int, const std::string&) {}
void AnalyticsImpl::TrackBuyComplete(const std::string&, int, const std::string&) {}
void AnalyticsImpl::TrackUse(const std::string&, int, const std::string&) {}
void AnalyticsImpl::TrackTutorial(int) {}
void AnalyticsImpl::TrackTutorialStart(int) {}
void AnalyticsImpl::TrackTutorialEnd(int) {}
void AnalyticsImpl::TrackPlaying(int) {}
void AnalyticsImpl::TrackPlayingStart(int) {}
void AnalyticsImpl::TrackPlayingEnd(int, float, bool) {}
void AnalyticsImpl::TrackCustomEvent(const std::string&) {}

void AnalyticsImpl::TrackWatchAds(const std::string& view, ValueMap* map) {
    if (parameterType() == AnalyticParameterType::StringString) {
        // The converted map is a local copy: what the other overload writes into it is not carried
        // back to the caller's map, and the pointer is valid only during the call.
        StringMap converted = Converted(map);
        TrackWatchAds(view, &converted);
    }
}

void AnalyticsImpl::TrackWatchAds(const std::string& view, StringMap* map) {
    if (parameterType() == AnalyticParameterType::StringObject) {
        ValueMap converted = Converted(map);
        TrackWatchAds(view, &converted);
    }
}

void AnalyticsImpl::TrackWatchAdsComplete(const std::string& view, ValueMap* map) {
    if (parameterType() == AnalyticParameterType::StringString) {
        StringMap converted = Converted(map);
        TrackWatchAdsComplete(view, &converted);
    }
}

void AnalyticsImpl::TrackWatchAdsComplete(const std::string& view, StringMap* map) {
    if (parameterType() == AnalyticParameterType::StringObject) {
        ValueMap converted = Converted(map);
        TrackWatchAdsComplete(view, &converted);
    }
}

void AnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, ValueMap* map) {
    if (parameterType() == AnalyticParameterType::StringString) {
        StringMap converted = Converted(map);
        TrackPlayingEnd(gameId, score, clear, &converted);
    }
}

// With type StringObject, an entry "stage" = "4" reaches the ValueMap overload as the text "4",
// not as a number.
void AnalyticsImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map) {
    if (parameterType() == AnalyticParameterType::StringObject) {
        ValueMap converted = Converted(map);
        TrackPlayingEnd(gameId, score, clear, &converted);
    }
}

// The map comes by reference, so there is no null case, and the converted temporary lives until
// the inner call returns.
void AnalyticsImpl::TrackCustomEvent(const std::string& eventName, const ValueMap& map) {
    if (parameterType() == AnalyticParameterType::StringString)
        TrackCustomEvent(eventName, ToStringMap(map));
}

void AnalyticsImpl::TrackCustomEvent(const std::string& eventName, const StringMap& map) {
    if (parameterType() == AnalyticParameterType::StringObject)
        TrackCustomEvent(eventName, ToValueMap(map));
}

}  // namespace Tavik
