#pragma once

#include <string>

#include "services/http/JsonExtensions.h"

namespace Tavik {

enum class PromotionReward { None = 0, Click = 1, Install = 2 };

/// One of the maker's other apps, as one entry of the promotion list names it with one-letter
/// keys. Absent texts read empty; the weight is at least 1.
class PromotionInfo {
public:
    std::string appBundleId;                         ///< "a": the package name
    std::string appId;                               ///< "i": the store identifier
    std::string appScheme;                           ///< "s"
    int weight = 1;                                  ///< "w"
    std::string appName;                             ///< "n"
    std::string appDesc;                             ///< "d"
    std::string appLink;                             ///< "l": the web link
    std::string imgThumb;                            ///< "t"
    std::string imgBanner;                           ///< "b"
    std::string imgPopup;                            ///< "p"
    std::string vidClip;                             ///< "c": the clip address
    PromotionReward reward = PromotionReward::None;  ///< "r"
    std::string extra;                               ///< "e"

    PromotionInfo() = default;
    /// Throws `JsonError` when "w" or "r" is present and not an integer.
    explicit PromotionInfo(const JsonObject& entry) { Update(entry); }
    /// Reads every field again from an entry.
    void Update(const JsonObject& entry);
};

}  // namespace Tavik
