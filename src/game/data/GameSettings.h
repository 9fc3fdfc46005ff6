#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"

/// The game's tuning values: pacing of ads and of the review prompt, revive prices, what a new
/// player owns, the cross-promotion addresses, test switches, and the game service's identifiers
/// of the leaderboard and achievements. The defaults stand here; "settings/GameSettings.yaml" may give other
/// values. Read it through `GameSettings::instance()`; nothing changes it while the game runs.
class GameSettings : public Tavik::SingletonSO<GameSettings> {
public:
    /// At every start the ads-off setting is forced on.
    bool TEST_DISABLE_ADS = false;
    // Test switches that nothing reads.
    bool TEST_DISABLE_TUTORIAL = false;
    bool TEST_DISABLE_READY = false;
    bool TEST_DRAW_COLLISION_GRID = false;

    std::string version = "1";
    /// Handed to the review prompt at start-up: a new build starts its records afresh.
    int buildNumber = 1;
    std::string iosTrackId;
    /// Shows the debug and test controls of the title and pause panels.
    bool useDebugControls = false;

    bool useCrossPromotion = true;
    /// Address patterns of the cross-promotion list; "{0}" is filled in by `crossPromotionDataUrl`.
    /// Empty: the list is never fetched.
    std::string crossPromotionDataUri;
    bool useCrossPromotionTest = false;
    std::string crossPromotionDataTestUri;
    /// Show the cross-promotion widget whatever its counters say.
    bool alwaysShowCrossPromotion = true;
    bool forceShowAgreement = true;

    /// Seconds before the first banner.
    int firstBannerDelay = 60;
    /// Failed interstitials after which the interstitial count starts again; 0 or less: never.
    int interstitialFailureCount = 2;
    /// Count that the interstitial pacing must reach before an interstitial may show.
    int interstitialCount = 2;
    int interstitialScore = 10;

    int reviewInitialCount = 1;
    int reviewCount = 3;
    /// Seconds after the review prompt was opened during which it is not offered again.
    int reviewIgnoireTime = 10800;

    float timeLimitSceneToTitle = 600;
    int continueMaxCount = 1;
    int continueMinScore = 10;
    /// Coin price of the first, second, third and every later revive.
    std::vector<int> priceRevive{100, 200, 500, 1000};
    /// Revives allowed in one run.
    int reviveMax = 4;

    /// What a new player owns.
    std::vector<int> initialUnits{1};
    int initialItemBomb = 0;
    int initialItemMissile = 0;
    /// Coins that the shop's rewarded video grants.
    int shopAdRewardAmount = 150;

    // The game service's identifiers of this game's account. They ship as made-up values in the
    // content.
    /// The best-score leaderboard.
    std::string leaderScore;
    /// One achievement per threshold of the unlock, find and score lists.
    std::vector<std::string> achieveUnlockKeys;
    std::vector<std::string> achieveFindKeys;
    std::vector<std::string> achieveScoreKeys;

    void Describe(engine::Fields& fields) override;

    /// The coin price of revive number `index` + 1: prices stop rising at the last revive allowed,
    /// and an index outside the table takes its nearest entry (0 for an empty table).
    int GetPriceRevive(int index) const;
    /// The address the cross-promotion list is fetched from today: the pattern in use (none while
    /// cross-promotion is off) with "12" for "{0}", then "?c=" and today's UTC date as "yyyyMMdd",
    /// so that it changes once a day. Empty when there is no pattern.
    std::string crossPromotionDataUrl() const;
};
