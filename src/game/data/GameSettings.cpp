/*
 * Binds the tuning values to their names in the settings and derives two results from them: the
 * coin price of a revive and today's address of the cross-promotion list. Describe hands the
 * fields to a visitor by name, and the two const methods read whatever values the fields then
 * hold.
 */
#include "game/data/GameSettings.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "foundation/time/TimeUtil.h"

// Each string is the key its field goes by, so changing one separates the field from values
// written under the old key.
void GameSettings::Describe(engine::Fields& fields) {
    fields("TEST_DISABLE_ADS", TEST_DISABLE_ADS)("TEST_DISABLE_TUTORIAL", TEST_DISABLE_TUTORIAL)(
        "TEST_DISABLE_READY", TEST_DISABLE_READY)("TEST_DRAW_COLLISION_GRID", TEST_DRAW_COLLISION_GRID);
    fields("version", version)("buildNumber", buildNumber)("iosTrackId", iosTrackId)("useDebugControls",
                                                                                     useDebugControls);
    fields("useCrossPromotion", useCrossPromotion)("crossPromotionDataUri", crossPromotionDataUri)(
        "useCrossPromotionTest", useCrossPromotionTest)("crossPromotionDataTestUri", crossPromotionDataTestUri)(
        "alwaysShowCrossPromotion", alwaysShowCrossPromotion)("forceShowAgreement", forceShowAgreement);
    fields("firstBannerDelay", firstBannerDelay)("interstitialFailureCount", interstitialFailureCount)(
        "interstitialCount", interstitialCount)("interstitialScore", interstitialScore);
    fields("reviewInitialCount", reviewInitialCount)("reviewCount", reviewCount)("reviewIgnoireTime",
                                                                                 reviewIgnoireTime);
    fields("timeLimitSceneToTitle", timeLimitSceneToTitle)("continueMaxCount", continueMaxCount)(
        "continueMinScore", continueMinScore)("priceRevive", priceRevive)("reviveMax", reviveMax);
    fields("initialUnits", initialUnits)("initialItemBomb", initialItemBomb)("initialItemMissile", initialItemMissile)(
        "shopAdRewardAmount", shopAdRewardAmount);
    fields("leaderScore", leaderScore)("achieveUnlockKeys", achieveUnlockKeys)("achieveFindKeys", achieveFindKeys)(
        "achieveScoreKeys", achieveScoreKeys);
}

int GameSettings::GetPriceRevive(int index) const {
    // Must come before the clamp: with an empty table last would be -1, and std::clamp is
    // undefined when its upper bound lies below its lower one.
    if (priceRevive.empty())
        return 0;
    const int last = static_cast<int>(priceRevive.size()) - 1;
    // With the default table and reviveMax 4, index 2 gives 500 and index 7 is held at 3, giving
    // 1000. The clamp also covers a reviveMax of 0, which would yield -1, and a table shorter than
    // reviveMax.
    const int at = std::clamp(std::min(reviveMax - 1, index), 0, last);
    return priceRevive[static_cast<std::size_t>(at)];
}

std::string GameSettings::crossPromotionDataUrl() const {
    // The std::string() branch makes the whole expression a temporary copy, and binding it to a
    // const reference keeps it alive until the method returns.
    const std::string& pattern = !useCrossPromotion
                                     ? std::string()
                                     : (useCrossPromotionTest ? crossPromotionDataTestUri : crossPromotionDataUri);
    // Without this return, a switched-off promotion would still produce an address made of the
    // date suffix alone.
    if (pattern.empty())
        return pattern;
    return engine::Format(pattern, "12") + "?c=" + Tavik::TimeUtil::GetYYYYMMDD();
}
