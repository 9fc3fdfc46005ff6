#pragma once

#include <memory>
#include <vector>

#include "services/analytics/AnalyticsImpl.h"

namespace Tavik {

/// A back end that hands every call to each back end of its list, in list order, with the same
/// overload and the arguments unchanged; each converts maps in its own base. The listed back ends
/// are not initialised by it. An exception from one stops the call there. The list is built before
/// the fan-out is installed and not changed afterwards.
class MultiAnalyticsImpl : public AnalyticsImpl {
public:
    MultiAnalyticsImpl& AddImpl(std::shared_ptr<AnalyticsImpl> impl);
    MultiAnalyticsImpl& Init(const StringMap& options = {}) override;
    const std::vector<std::shared_ptr<AnalyticsImpl>>& impls() const { return list; }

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
    void TrackWatchAds(const std::string& view, ValueMap* map) override;
    void TrackWatchAds(const std::string& view, StringMap* map) override;
    void TrackWatchAdsComplete(const std::string& view) override;
    void TrackWatchAdsComplete(const std::string& view, ValueMap* map) override;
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
    void TrackPlayingEnd(int gameId, float score, bool clear, ValueMap* map) override;
    void TrackPlayingEnd(int gameId, float score, bool clear, StringMap* map) override;
    void TrackCustomEvent(const std::string& eventName) override;
    void TrackCustomEvent(const std::string& eventName, const ValueMap& map) override;
    void TrackCustomEvent(const std::string& eventName, const StringMap& map) override;

private:
    /// Hands one call to each back end, in list order.
    template <class F>
    void Each(F call) const {
        for (const auto& impl : list)
            call(*impl);
    }

    std::vector<std::shared_ptr<AnalyticsImpl>> list;
};

}  // namespace Tavik
