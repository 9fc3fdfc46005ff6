#pragma once

#include <string>
#include <string_view>

#include "services/analytics/AnalyticMaps.h"

namespace Tavik {

/// The form of parameter map that a back end takes natively.
enum class AnalyticParameterType { Any = 0, StringString = 1, StringObject = 2 };

/// The kinds of analytics back end. Nothing reads it: the class created decides.
enum class AnalyticServiceType { Loom = 0, Marlin = 1, Halcyon = 2, Engine = 3, Kestrel = 4 };

/// A captured stack trace, for the second form of `RecordCustomException`.
struct StackTrace {
    std::string text;
    const std::string& ToString() const { return text; }
};

/// Base of every analytics back end. Every operation does nothing here, except the map-taking
/// ones, which convert the map into the form that `parameterType()` names and call the other form:
/// a back end overrides only the form it takes and receives calls made in the other form already
/// converted. A back end of type `Any` that overrides neither form drops such calls.
///
/// The operations that take a map by pointer may write into the caller's map (the event id goes
/// in as "cid"); an absent map stands for a new empty one.
///
/// Back ends must be safe to call from the logging thread: the process's log hook reports from it.
class AnalyticsImpl {
public:
    static constexpr std::string_view EVENT_ERROR_CLIENT = "ERROR_CLIENT";
    static constexpr std::string_view EVENT_ERROR_SEREVR = "ERROR_SEREVR";
    static constexpr std::string_view EVENT_CUSTOM_EXCEPTION = "CUSTOM_EXCEPTION";
    static constexpr std::string_view EVENT_LOGIN = "LOGIN";
    static constexpr std::string_view EVENT_PAGE_VIEW = "PAGE_VIEW";
    static constexpr std::string_view EVENT_PROMOTION_CLICK = "PROMOTION_CLICK";
    static constexpr std::string_view EVENT_PROMOTION_INSTALLED = "PROMOTION_INSTALLED";
    static constexpr std::string_view EVENT_SOCIAL = "SOCIAL";
    static constexpr std::string_view EVENT_WATCH = "WATCH";
    static constexpr std::string_view EVENT_WATCH_COMPLETE = "WATCH_COMPLETE";
    static constexpr std::string_view EVENT_BUY = "BUY";
    static constexpr std::string_view EVENT_BUY_COMPLETE = "BUY_COMPLETE";
    static constexpr std::string_view EVENT_USE = "USE";
    static constexpr std::string_view EVENT_TUTORIAL_COMPLETE = "TUTORIAL_COMPLETE";
    static constexpr std::string_view EVENT_GAME_PLAYING = "GAME_PLAYING";
    static constexpr std::string_view EVENT_GAME_CLEAR = "GAME_CLEAR";

    virtual ~AnalyticsImpl() = default;

    virtual AnalyticParameterType parameterType() const { return AnalyticParameterType::Any; }
    virtual AnalyticsImpl& Init(const StringMap& options = {});

    virtual void TrackClientError(const std::string& code, const std::string& where, const std::string& desc = {});
    virtual void TrackServerError(const std::string& code, const std::string& where, const std::string& desc = {});
    virtual void RecordCustomException(const std::string& name, const std::string& reason,
                                       const std::string& stackTrace);
    virtual void RecordCustomException(const std::string& name, const std::string& reason,
                                       const StackTrace& stackTrace);
    /// `name` is not sent.
    virtual void SetUserId(const std::string& uid, const std::string& name = {});
    virtual void TrackLogin(const std::string& uid, const std::string& platformType = {});
    virtual void TrackView(const std::string& view, const std::string& extra = {});
    virtual void TrackPromotionClickDownload(const std::string& appId);
    virtual void TrackPromotionInstalled(const std::string& appId);
    virtual void TrackSocial(const std::string& action, int amount = 1);
    virtual void TrackWatchAds(const std::string& view);
    virtual void TrackWatchAds(const std::string& view, ValueMap* map);
    virtual void TrackWatchAds(const std::string& view, StringMap* map);
    virtual void TrackWatchAdsComplete(const std::string& view);
    virtual void TrackWatchAdsComplete(const std::string& view, ValueMap* map);
    virtual void TrackWatchAdsComplete(const std::string& view, StringMap* map);
    virtual void TrackBuy(const std::string& item, int amount = 1, const std::string& where = {});
    virtual void TrackBuyComplete(const std::string& item, int amount = 1, const std::string& where = {});
    virtual void TrackUse(const std::string& item, int amount = 1, const std::string& where = {});
    virtual void TrackTutorial(int tutorialId);
    virtual void TrackTutorialStart(int tutorialId);
    virtual void TrackTutorialEnd(int tutorialId);
    virtual void TrackPlaying(int gameId);
    virtual void TrackPlayingStart(int gameId);
    virtual void TrackPlayingEnd(int gameId, float score, bool clear);
    virtual void TrackPlayingEnd(int gameId, float score, bool clear, ValueMap* map);
    virtual void TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map);
    virtual void TrackCustomEvent(const std::string& eventName);
    virtual void TrackCustomEvent(const std::string& eventName, const ValueMap& map);
    virtual void TrackCustomEvent(const std::string& eventName, const StringMap& map);
};

// The back ends that override nothing: every call is dropped.
class LoomImpl : public AnalyticsImpl {};
class MarlinImpl : public AnalyticsImpl {};
class HalcyonImpl : public AnalyticsImpl {};
class EngineImpl : public AnalyticsImpl {};

}  // namespace Tavik
