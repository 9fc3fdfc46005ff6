#include "services/analytics/SendingImpl.h"

#include <clocale>
#include <mutex>

#include <langinfo.h>
#include <locale.h>

#include "storage/device/EngineUtil.h"

namespace Tavik {
namespace {

std::string Id(std::string_view name) {
    return std::string(name);
}

void AddWhenGiven(StringMap& map, std::string_view key, const std::string& value) {
    if (!value.empty())
        map.Set(key, value);
}

/// The decimal mark of the user's locale, "." when it cannot be read.
std::string DeviceDecimalMark() {
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return ".";
    const char* mark = nl_langinfo_l(RADIXCHAR, locale);
    std::string result = mark && *mark ? mark : ".";
    freelocale(locale);
    return result;
}

std::mutex separatorsMutex;
engine::NumberSeparators& Separators() {
    static engine::NumberSeparators separators{DeviceDecimalMark(), ","};
    return separators;
}

}  // namespace

void SendingImpl::SetNumberSeparators(engine::NumberSeparators separators) {
    std::lock_guard lock(separatorsMutex);
    Separators() = std::move(separators);
}

engine::NumberSeparators SendingImpl::numberSeparators() {
    std::lock_guard lock(separatorsMutex);
    return Separators();
}

void SendingImpl::SendError(const std::string& eventName, const std::string&, const std::string&,
                            const StringMap& map) {
    _CustomEvent(eventName, map);
}

void SendingImpl::TrackClientError(const std::string& code, const std::string& where, const std::string& desc) {
    StringMap map{{"cid", code}, {"where", where}};
    AddWhenGiven(map, "description", desc);
    SendError(Id(EVENT_ERROR_CLIENT), code, where, map);
}

void SendingImpl::TrackServerError(const std::string& code, const std::string& where, const std::string& desc) {
    StringMap map{{"cid", code}, {"where", where}};
    AddWhenGiven(map, "description", desc);
    SendError(Id(EVENT_ERROR_SEREVR), code, where, map);
}

void SendingImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                        const std::string& stackTrace) {
    TrackClientError(Id(EVENT_CUSTOM_EXCEPTION), name + ": " + reason, EngineUtil::ParseStackTraceToString(stackTrace));
}

void SendingImpl::RecordCustomException(const std::string& name, const std::string& reason,
                                        const StackTrace& stackTrace) {
    RecordCustomException(name, reason, stackTrace.ToString());
}

void SendingImpl::SetUserId(const std::string& uid, const std::string&) {
    SendUserId(uid);
}

void SendingImpl::TrackLogin(const std::string& uid, const std::string& platformType) {
    StringMap map{{"user_id", uid}};
    AddWhenGiven(map, "platform", platformType);
    _CustomEvent(Id(EVENT_LOGIN), map);
}

void SendingImpl::TrackView(const std::string& view, const std::string& extra) {
    StringMap map{{"cid", view}};
    AddWhenGiven(map, "extra", extra);
    _CustomEvent(Id(EVENT_PAGE_VIEW), map);
}

void SendingImpl::TrackPromotionClickDownload(const std::string& appId) {
    _CustomEvent(Id(EVENT_PROMOTION_CLICK), {{"cid", appId}});
}

void SendingImpl::TrackPromotionInstalled(const std::string& appId) {
    _CustomEvent(Id(EVENT_PROMOTION_INSTALLED), {{"cid", appId}});
}

void SendingImpl::TrackSocial(const std::string& action, int amount) {
    _CustomEvent(Id(EVENT_SOCIAL), {{"cid", action}, {"amount", std::to_string(amount)}});
}

void SendingImpl::TrackWatchAds(const std::string& view) {
    StringMap map;
    TrackWatchAds(view, &map);
}

void SendingImpl::TrackWatchAds(const std::string& view, StringMap* map) {
    StringMap fresh;
    StringMap& params = map ? *map : fresh;
    params.Set("cid", view);
    _CustomEvent(Id(EVENT_WATCH), params);
}

void SendingImpl::TrackWatchAdsComplete(const std::string& view) {
    StringMap map;
    TrackWatchAdsComplete(view, &map);
}

void SendingImpl::TrackWatchAdsComplete(const std::string& view, StringMap* map) {
    StringMap fresh;
    StringMap& params = map ? *map : fresh;
    params.Set("cid", view);
    _CustomEvent(Id(EVENT_WATCH_COMPLETE), params);
}

void SendingImpl::TrackBuy(const std::string& item, int amount, const std::string& where) {
    StringMap map{{"cid", item}};
    AddWhenGiven(map, "where", where);
    map.Set("amount", std::to_string(amount));
    _CustomEvent(Id(EVENT_BUY), map);
}

void SendingImpl::TrackBuyComplete(const std::string& item, int amount, const std::string& where) {
    StringMap map{{"cid", item}, {"success", "1"}};
    AddWhenGiven(map, "where", where);
    map.Set("amount", std::to_string(amount));
    _CustomEvent(Id(EVENT_BUY_COMPLETE), map);
}

void SendingImpl::TrackUse(const std::string& item, int amount, const std::string& where) {
    StringMap map{{"cid", item}, {"success", "1"}};
    AddWhenGiven(map, "where", where);
    map.Set("amount", std::to_string(amount));
    _CustomEvent(Id(EVENT_USE), map);
}

void SendingImpl::TrackTutorial(int tutorialId) {
    _CustomEvent(Id(EVENT_TUTORIAL_COMPLETE), {{"cid", "TUTO_" + std::to_string(tutorialId)}, {"success", "1"}});
}

void SendingImpl::TrackTutorialStart(int tutorialId) {
    _CustomEvent(Id(EVENT_TUTORIAL_COMPLETE), {{"cid", "TUTO_SE_" + std::to_string(tutorialId)}, {"success", "0"}});
}

void SendingImpl::TrackTutorialEnd(int tutorialId) {
    _CustomEvent(Id(EVENT_TUTORIAL_COMPLETE), {{"cid", "TUTO_SE_" + std::to_string(tutorialId)}, {"success", "1"}});
}

void SendingImpl::TrackPlaying(int gameId) {
    _CustomEvent(Id(EVENT_GAME_PLAYING), {{"cid", "PLAYING_" + std::to_string(gameId)}, {"success", "1"}});
}

void SendingImpl::TrackPlayingStart(int gameId) {
    _CustomEvent(Id(EVENT_GAME_PLAYING), {{"cid", "PLAYING_" + std::to_string(gameId)}});
}

void SendingImpl::TrackPlayingEnd(int gameId, float score, bool clear) {
    StringMap map;
    TrackPlayingEnd(gameId, score, clear, &map);
}

void SendingImpl::TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map) {
    StringMap fresh;
    StringMap& params = map ? *map : fresh;
    params.Set("cid", "PLAYING_" + std::to_string(gameId));
    params.Set("success", clear ? "1" : "0");
    params.Set("score", engine::FormatValue(score, "0.00", numberSeparators()));
    _CustomEvent(Id(EVENT_GAME_CLEAR), params);
}

void SendingImpl::TrackCustomEvent(const std::string& eventName) {
    _CustomEvent(eventName, {});
}

void SendingImpl::TrackCustomEvent(const std::string& eventName, const StringMap& map) {
    _CustomEvent(eventName, map);
}

}  // namespace Tavik
