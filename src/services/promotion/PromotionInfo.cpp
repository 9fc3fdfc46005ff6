/*
 * Fills a promotion entry from its JSON object, overwriting every field.
 */
#include "services/promotion/PromotionInfo.h"

#include <algorithm>

namespace Tavik {

void PromotionInfo::Update(const JsonObject& entry) {
    using namespace Json::JsonExtensions;
    appBundleId = GetString(entry, "a");
    appId = GetString(entry, "i");
    appScheme = GetString(entry, "s");
    // Absent, zero and negative weights all become 1.
    weight = std::max(1, GetInt(entry, "w", 0));
    appName = GetString(entry, "n");
    appDesc = GetString(entry, "d");
    appLink = GetString(entry, "l");
    imgThumb = GetString(entry, "t");
    imgBanner = GetString(entry, "b");
    imgPopup = GetString(entry, "p");
    vidClip = GetString(entry, "c");
    // A number outside the enumerators is kept and equals none of them.
    reward = static_cast<PromotionReward>(GetInt(entry, "r", 0));
    extra = GetString(entry, "e");
}

}  // namespace Tavik
