#pragma once

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "services/analytics/AnalyticsImpl.h"

namespace Tavik {

/// Base of the back ends that send: it builds, for every operation, the one event name and the
/// parameters in their order that every analytics service of the program receives, and hands
/// them to `_CustomEvent`. Keys marked "when given" below are left out when their text is empty.
///
/// | operation | event | parameters |
/// |---|---|---|
/// | TrackClientError / TrackServerError | ERROR_CLIENT / ERROR_SEREVR | cid, where, description when given |
/// | RecordCustomException | as TrackClientError, code CUSTOM_EXCEPTION | where = "name: reason", description =
/// readable stack | | TrackLogin | LOGIN | user_id, platform when given | | TrackView | PAGE_VIEW | cid, extra when
/// given | | TrackPromotionClickDownload / Installed | PROMOTION_CLICK / PROMOTION_INSTALLED | cid | | TrackSocial |
/// SOCIAL | cid, amount | | TrackWatchAds / Complete | WATCH / WATCH_COMPLETE | the caller's map with cid written into
/// it | | TrackBuy | BUY | cid, where when given, amount | | TrackBuyComplete / TrackUse | BUY_COMPLETE / USE | cid,
/// success = 1, where when given, amount | | TrackTutorial / Start / End | TUTORIAL_COMPLETE | cid = TUTO_id /
/// TUTO_SE_id, success 1 / 0 / 1 | | TrackPlaying / Start | GAME_PLAYING | cid = PLAYING_id, success = 1 (not for
/// Start) | | TrackPlayingEnd | GAME_CLEAR | the caller's map with cid, success 1 or 0, score with two decimals | |
/// TrackCustomEvent | its name | the caller's map as it is |
class SendingImpl : public AnalyticsImpl {
public:
    AnalyticParameterType parameterType() const override { return AnalyticParameterType::StringString; }

    using AnalyticsImpl::TrackCustomEvent;
    using AnalyticsImpl::TrackPlayingEnd;
    using AnalyticsImpl::TrackWatchAds;
    using AnalyticsImpl::TrackWatchAdsComplete;

    void TrackClientError(const std::string& code, const std::string& where, const std::string& desc = {}) override;
    void TrackServerError(const std::string& code, const std::string& where, const std::string& desc = {}) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTrace) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const StackTrace& stackTrace) override;
    void SetUserId(const std::string& uid, const std::string& name = {}) override;
    void TrackLogin(const std::string& uid, const std::string& platformType = {}) override;
    void TrackView(const std::string& view, const std::string& extra = {}) override;
    void TrackPromotionClickDownload(const std::string& appId) override;
    void TrackPromotionInstalled(const std::string& appId) override;
    void TrackSocial(const std::string& action, int amount = 1) override;
    void TrackWatchAds(const std::string& view) override;
    void TrackWatchAds(const std::string& view, StringMap* map) override;
    void TrackWatchAdsComplete(const std::string& view) override;
    void TrackWatchAdsComplete(const std::string& view, StringMap* map) override;
    void TrackBuy(const std::string& item, int amount = 1, const std::string& where = {}) override;
    void TrackBuyComplete(const std::string& item, int amount = 1, const std::string& where = {}) override;
    void TrackUse(const std::string& item, int amount = 1, const std::string& where = {}) override;
    void TrackTutorial(int tutorialId) override;
    void TrackTutorialStart(int tutorialId) override;
    void TrackTutorialEnd(int tutorialId) override;
    void TrackPlaying(int gameId) override;
    void TrackPlayingStart(int gameId) override;
    void TrackPlayingEnd(int gameId, float score, bool clear) override;
    void TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map) override;
    void TrackCustomEvent(const std::string& eventName) override;
    void TrackCustomEvent(const std::string& eventName, const StringMap& map) override;

    /// The marks the score is written with: the device's own decimal mark unless set.
    static void SetNumberSeparators(engine::NumberSeparators separators);
    static engine::NumberSeparators numberSeparators();

protected:
    /// Where every event leaves.
    virtual void _CustomEvent(const std::string& eventName, const StringMap& map) = 0;
    /// An error event; by default an ordinary event.
    virtual void SendError(const std::string& eventName, const std::string& code, const std::string& where,
                           const StringMap& map);
    virtual void SendUserId(const std::string& uid) = 0;
};

}  // namespace Tavik
