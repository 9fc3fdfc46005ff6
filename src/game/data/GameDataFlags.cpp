// One-time flags and the pacing of interstitials, the review prompt and cross-promotion.

#include "foundation/time/TimeUtil.h"
#include "game/data/GameData.h"
#include "game/data/GameDataKeys.h"
#include "game/data/GameSettings.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Prefs = Tavik::EncryptedPrefStore;
using namespace GameDataKeys;

namespace {

// A flag counts as set only when exactly 1 is stored. A missing key reads as 0, so a flag never
// written is unset.
bool IsSet(std::string_view key) {
    return Prefs::GetInt(key, 0) == 1;
}

// Builds the full key for families of values that share a prefix, so the tutorial step first_shoot
// is kept under _TUTORIAL__first_shoot.
std::string Joined(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name);
}

}  // namespace

bool GameData::IsAgreementShow() const {
    return IsSet(AGREEMENT_SHOW);
}
void GameData::SetAgreementShow() {
    Prefs::SetInt(AGREEMENT_SHOW, 1);
}

bool GameData::IsSetTutorialFlag(std::string_view flag) const {
    return IsSet(Joined(TUTORIAL, flag));
}
void GameData::SetTutorialFlag(std::string_view flag) {
    Prefs::SetInt(Joined(TUTORIAL, flag), 1);
}

bool GameData::IsFirstClear() const {
    return IsSet(FIRST_CLEAR);
}
void GameData::SetFirstClearFlag() {
    Prefs::SetInt(FIRST_CLEAR, 1);
}

bool GameData::IsSecondStart() const {
    return IsSet(SECOND_START);
}
void GameData::SetSecondStartFlag() {
    Prefs::SetInt(SECOND_START, 1);
}

// --- Interstitials ---

void GameData::ResetInterstitial(int count) {
    Prefs::SetInt(WAIT_INTERSTITIAL_COUNT, count);
    // The failure count starts over together with the pacing count, so failures from before a
    // reset don't bring the next one nearer.
    interstitialFailureCount.Reset(0);
}

int GameData::GetInterstitialCount() const {
    return Prefs::GetInt(WAIT_INTERSTITIAL_COUNT, 0);
}

void GameData::IncrInterstitialCount() {
    Prefs::SetInt(WAIT_INTERSTITIAL_COUNT, GetInterstitialCount() + 1);
}

void GameData::IncrInterstitialFailureCount(bool canReset, int count) {
    const int limit = GameSettings::instance().interstitialFailureCount;
    // A limit of 0 or less turns this fallback off, and failures are then not even counted.
    if (limit <= 0)
        return;
    // The count is raised before canReset is looked at, so failures without it still add up. With
    // a limit of 3, three failures without canReset change only the count, and a fourth with it
    // resets at once.
    if (interstitialFailureCount.Incr(1) >= limit && canReset)
        ResetInterstitial(count);
}

bool GameData::CanShowInterstitial() const {
    return GetInterstitialCount() >= GameSettings::instance().interstitialCount;
}

// --- The review prompt ---

bool GameData::IsConfirmedReview() const {
    return Prefs::GetString(REVIEW_CONFIRMED_VERSION, "") == "Y";
}
void GameData::SetConfirmedReview() {
    Prefs::SetString(REVIEW_CONFIRMED_VERSION, "Y");
}

int GameData::GetReviewWaitCount() const {
    // Until a count is stored the wait begins at the settings' initial value, while
    // ResetReviewWaitCount begins it at 0. With an initial count of 3 and a required 5, the first
    // wait takes two increments and later ones five.
    return Prefs::GetInt(REVIEW_COUNT, GameSettings::instance().reviewInitialCount);
}
void GameData::IncrReviewWaitCount() {
    Prefs::SetInt(REVIEW_COUNT, GetReviewWaitCount() + 1);
}

void GameData::ResetReviewWaitCount() {
    Prefs::SetInt(REVIEW_COUNT, 0);
    Prefs::SetInt(REVIEW_OPEN_TIME, Tavik::TimeUtil::GetTimeStamp());
}

namespace {

/// Confirmed, or opened too recently.
bool ReviewHeldBack(const GameData& data) {
    if (data.IsConfirmedReview())
        return true;
    // -1 means the prompt was never opened, which leaves only the confirmation to hold it back.
    const int open = Prefs::GetInt(REVIEW_OPEN_TIME, -1);
    // The sum is made in long long because a timestamp plus the quiet time could overflow an int.
    return open >= 0 && static_cast<long long>(Tavik::TimeUtil::GetTimeStamp()) <
                            static_cast<long long>(open) + GameSettings::instance().reviewIgnoireTime;
}

}  // namespace

bool GameData::CanShowReview() const {
    return !ReviewHeldBack(*this) && GetReviewWaitCount() >= GameSettings::instance().reviewCount;
}

bool GameData::CanShowReview(AnalyticHelper::ReviewLocations location) {
    if (ReviewHeldBack(*this))
        return false;
    switch (location) {
        case AnalyticHelper::ReviewLocations::result: {
            const int cleared = GetLastClearedLevel();
            // Cleared levels 3, 10 and 20 pass, 13 does not.
            return cleared == 3 || (cleared != -1 && cleared % 10 == 0);
        }
        case AnalyticHelper::ReviewLocations::ingame:
            if (!IsSetTutorialFlag(AnalyticHelper::Name(AnalyticHelper::TutorialTypes::first_clear_level)) ||
                Prefs::GetInt(REVIEW_EX_FIRST_CLEAR_STAGE, 0) != 0)
                return false;
            // Answering true uses up the single in-game chance, so ask only when the prompt will
            // really be shown.
            Prefs::SetInt(REVIEW_EX_FIRST_CLEAR_STAGE, 1);
            return true;
    }
    return false;
}

// --- Cross-promotion ---

void GameData::ResetCrossPromotionCount(std::string_view location) {
    Prefs::SetInt(Joined(CROSSPROMOTION_COUNT, location), 0);
}

int GameData::GetCrossPromotionCount(std::string_view location) const {
    // A location never counted reads as -1, so its first increment stores 0 and only the second
    // makes CanShowCrossPromotion true. After a reset to 0, one increment is enough.
    return Prefs::GetInt(Joined(CROSSPROMOTION_COUNT, location), -1);
}

void GameData::IncrCrossPromotionCount(std::string_view location) {
    Prefs::SetInt(Joined(CROSSPROMOTION_COUNT, location), GetCrossPromotionCount(location) + 1);
}

bool GameData::CanShowCrossPromotion(std::string_view location) const {
    return GameSettings::instance().alwaysShowCrossPromotion || GetCrossPromotionCount(location) > 0;
}
