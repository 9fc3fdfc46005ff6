#pragma once

#include <memory>

#include "services/analytics/AnalyticsImpl.h"

namespace Tavik {

/// The program's one way to analytics: every call goes to the back end that `Init` installed.
/// Calls before `Init` are ignored. Safe from any thread, the logging thread included: a call holds
/// its own reference to the back end, so a later `Init` never pulls it away mid-call.
namespace AnalyticControl {

/// Installs `impl` and initialises it with `options`.
void Init(std::shared_ptr<AnalyticsImpl> impl, const StringMap& options = {});
/// Installs a new `KestrelImpl`, initialised with `options` (the service key under "API_KEY").
void Init(const StringMap& options = {});
/// The back end in use, or none before `Init`.
std::shared_ptr<AnalyticsImpl> impl();

void TrackClientError(const std::string& code, const std::string& where, const std::string& desc = {});
void TrackServerError(const std::string& code, const std::string& where, const std::string& desc = {});
void RecordCustomException(const std::string& name, const std::string& reason, const std::string& stackTrace);
void RecordCustomException(const std::string& name, const std::string& reason, const StackTrace& stackTrace);
void SetUserId(const std::string& uid, const std::string& name = {});
void TrackLogin(const std::string& uid, const std::string& platformType = {});
void TrackView(const std::string& view, const std::string& extra = {});
void TrackPromotionClickDownload(const std::string& appId);
void TrackPromotionInstalled(const std::string& appId);
void TrackSocial(const std::string& action, int amount = 1);
void TrackWatchAds(const std::string& view);
void TrackWatchAds(const std::string& view, ValueMap* map);
void TrackWatchAds(const std::string& view, StringMap* map);
void TrackWatchAdsComplete(const std::string& view);
void TrackWatchAdsComplete(const std::string& view, ValueMap* map);
void TrackWatchAdsComplete(const std::string& view, StringMap* map);
void TrackBuy(const std::string& item, int amount = 1, const std::string& where = {});
void TrackBuyComplete(const std::string& item, int amount = 1, const std::string& where = {});
void TrackUse(const std::string& item, int amount = 1, const std::string& where = {});
void TrackTutorial(int tutorialId);
void TrackTutorialStart(int tutorialId);
void TrackTutorialEnd(int tutorialId);
void TrackPlaying(int gameId);
void TrackPlayingStart(int gameId);
void TrackPlayingEnd(int gameId, float score, bool clear);
void TrackPlayingEnd(int gameId, float score, bool clear, ValueMap* map);
void TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map);
void TrackCustomEvent(const std::string& eventName);
void TrackCustomEvent(const std::string& eventName, const ValueMap& map);
void TrackCustomEvent(const std::string& eventName, const StringMap& map);

}  // namespace AnalyticControl
}  // namespace Tavik
