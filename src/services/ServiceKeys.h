#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"
#include "services/ads/AdServiceImpl.h"
#include "services/analytics/AnalyticMaps.h"

namespace Tavik {

/// The keys and identifiers of the game's accounts with its services, authored in
/// "settings/ServiceKeys.yaml". The shipped values belong to no real account.
class ServiceKeys : public SingletonSO<ServiceKeys> {
public:
    std::string analyticsApiKey;  ///< 20 upper-case letters and digits
    std::string adAppId;          ///< publisher prefix and number, "~" and ten digits
    std::string adBanner;         ///< publisher prefix and number, "/" and ten digits
    std::string adInterstitial;
    std::string adVideo;
    std::string adTestVideo;

    void Describe(engine::Fields& fields) override {
        fields("analyticsApiKey", analyticsApiKey)("adAppId", adAppId)("adBanner", adBanner)(
            "adInterstitial", adInterstitial)("adVideo", adVideo)("adTestVideo", adTestVideo);
    }

    /// "APP_ID", "BANNER", "INTERSTITIAL", "VIDEO" and "TEST_VIDEO".
    AdOptions adOptions() const {
        return {{"APP_ID", adAppId},
                {"BANNER", adBanner},
                {"INTERSTITIAL", adInterstitial},
                {"VIDEO", adVideo},
                {"TEST_VIDEO", adTestVideo}};
    }
    /// The analytics options: the key under "API_KEY".
    StringMap analyticsOptions() const { return {{"API_KEY", analyticsApiKey}}; }
};

}  // namespace Tavik
