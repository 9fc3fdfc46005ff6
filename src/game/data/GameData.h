#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/AnalyticHelper.h"
#include "game/data/DLevel.h"
#include "game/data/LevelTable.h"
#include "game/data/Money.h"
#include "game/data/ProductInfo.h"
#include "storage/binding/DataContext.h"
#include "storage/secure/SafeValues.h"

namespace engine::gfx {
struct Sprite;
}

/// The player's state: options, the ads-off setting, coins and items with their reward queues,
/// owned units, level progress, the scores of the run and the best score, stars and claimed chests,
/// the pacing counters of interstitials, the review prompt and cross-promotion, and the one-time
/// flags. It owns the level table.
///
/// There is one, made on the first `GameData::instance()`; it lives for the process. Creation
/// reads every stored value (storing the default of each one missing) and loads the level table.
/// Every change is written through to the hashed preference store at once; a stored value that
/// fails its check reads as its default. What widgets show is published as named values ("COIN",
/// "SCORE_NOW"...), each only when it changes.
///
/// Main thread only.
class GameData : public Tavik::DataContextOf<GameData> {
public:
    /// Where the level table is read from, beside the program and in its working copy.
    static constexpr std::string_view GAME_TABLE_FILE = "GameTable.bytes";
    /// The stored data version of the working copy of the level table.
    static constexpr std::string_view FB_DATA_VERSION = "_FB_DATA_VERSION";

    /// A state read afresh from the store, apart from the process's one: what the next start of
    /// the program will find. For tools and tests; the game uses `instance()`.
    static std::unique_ptr<GameData> Load();

    // --- The level table ---

    /// Loads the level table once; later calls return at once. Throws
    /// `std::runtime_error("Identifier failed")` when neither the working copy nor the packaged
    /// file is a level table; nothing is kept then, and the next use of the table tries again.
    /// A working copy that does not read is replaced from the packaged file once. The table's data
    /// version is stored only after a load succeeded, so a new release refreshes the working copy
    /// once, and a failed refresh is tried again at the next start.
    void LoadGameTable();
    void CheckGameTable();
    void Init_FB();
    bool isLoadedFB() const { return GT.has_value(); }
    /// The loaded table; loads it when needed.
    const LevelTable& gameTable();
    /// Number of levels; loads the table when needed.
    int levelTotal();
    /// The level with number `id`, built afresh from the table (loaded when needed). Throws
    /// `std::out_of_range` for a number the table lacks, and `std::invalid_argument` for a level
    /// that cannot be played as stored: missing missions, fewer than three star thresholds, or a
    /// stage that does not parse, uses no ball grade, names a grade outside 1 to 7 or lays out no
    /// ring.
    DLevel GetLevel(int id);

    // --- Options ---

    void ToggleSFX();
    void ToggleBGM();
    void ToggleVIBRATE();
    /// Applies the sound options to the audio: the switches of sound effects and music, and the
    /// volumes of the categories "SFX" and "BGM" (their own volumes, remembered at the first call
    /// that finds them, or 0 while the option is off).
    void UpdateSound();
    void UpdateVibrate();
    bool useSFX() const { return useSFXValue.Get(); }
    bool useBGM() const { return useBGMValue.Get(); }
    bool useVibrate() const { return useVIBRATEValue.Get(); }
    bool IsNoAds() const { return noAds.Get(); }
    /// Stores the ads-off setting, publishes "NO_ADS" and tells the ad service.
    void ToggleNoAds(bool on);

    // --- Coins and items ---

    int GetCoin() const { return coin.Get(); }
    int GetCoinQueue() const { return coinQueue.Get(); }
    int GetItemBomb() const { return itemBomb.Get(); }
    int GetItemMissile() const { return itemMissile.Get(); }
    /// Adds `amount` (which may be negative) to the balance, or with `addToQueue` to the queue that
    /// `ApplyMoneyQueue` moves into the balance later. A decrease larger than the balance answers
    /// false and changes nothing.
    bool IncrCoin(int amount, bool addToQueue);
    bool IncrItemBomb(int amount, bool addToQueue);
    bool IncrItemMissile(int amount, bool addToQueue);
    /// Coins, bombs and missiles; any other kind answers false.
    bool IncrItem(ProductItemType type, int amount, bool addToQueue);
    bool HasItem(ProductItemType type) const;
    /// Takes one bomb or missile away; false when there is none, or for another kind.
    bool UseItem(ProductItemType type);
    /// An ad price can be paid while the network is reachable, a coin price while the balance
    /// covers it; any other price cannot.
    bool CanBuy(Money price) const;
    bool CanBuy(int amount) const;
    bool IncrMoney(Money money, bool addToQueue);
    bool DecrMoney(Money money);
    /// Move what is queued (when above 0) into the balances and publish them. Reward screens call
    /// `ApplyRewardQueue` when their animation ends; creation applies what a previous run left.
    void ApplyItemQueue();
    void ApplyMoneyQueue();
    void ApplyRewardQueue();
    int GetRewardAdViewCount(int id) const;
    /// Returns the new count.
    int IncrRewardAdViewCount(int id);

    // --- Units ---

    const std::vector<int>& GetUnits() const { return units; }
    bool IsUnlockedUnit(int id) const;
    int GetSelectedUnit() const { return selectedUnit.Get(); }
    int SetSelectedUnit(int id);
    /// Adds a unit not owned yet, and marks it new.
    void AddUnit(int id);
    const std::vector<int>& GetNewUnits() const { return newUnits; }
    void ClearNewUnits();
    void ClearNewUnit(int id);
    bool HasBuyableUnit() const { return false; }
    /// The thumbnail sprite of a unit ("Block_tn/Tex_Block_tn_007" for unit 7), or null with an
    /// error in the log when the content lacks it.
    static const engine::gfx::Sprite* GetUnitThumbnail(int id);
    static std::string UnitThumbnailPath(int id);

    // --- Levels and score ---

    /// The level after the highest cleared one (1 when none is).
    int GetNextLevel() const;
    int GetCurrPlayingLevel() const { return currPlayingLevel.Get(); }
    int GetLastPlayedLevel() const { return lastPlayedLevel.Get(); }
    int GetLastClearedLevel() const { return lastClearedLevel.Get(); }
    /// Stores `initialLevel - 1` first when nothing has been cleared.
    int GetLastClearedLevel(int initialLevel);
    void SetLastPlayedLevel(int level);
    /// Stores `level` when it is higher than the stored one or `force` is set; publishes
    /// "NEXT_LEVEL" in every case.
    void SetLastClearedLevel(int level, bool force);
    /// The score at which the run's score bar is full; 0: no bar.
    void SetScoreMax(int max) { scoreMax = max; }
    int GetScoreMax() const { return scoreMax; }
    int GetScore() const { return inGameScore.Get(); }
    int GetScoreBest() const { return scoreBest.Get(); }
    int GetInGameScoreBest() const { return inGameScoreBest.Get(); }
    void SetScore(int amount);
    void IncrScore(int amount);
    /// Keeps the run's best as the best score when it beats it, and posts it to the leaderboard.
    void UpdateBestScore();
    bool isBestScore() const { return bestScore; }
    /// The end of a run: the best score, then the rewards of achievements newly unlocked.
    void FlushInGameData(bool isClear);
    /// Rewards of the achievements unlocked at the end of the last run, or none.
    const std::optional<std::vector<int>>& newUnlockedReward() const { return newUnlocked; }
    /// The start of a run: scores, the score bar, revives and the run flags.
    void ResetInGameData();
    int GetStar() const { return stars.Get(); }
    void IncrStar(int amount);
    const std::vector<int>& claimedRewardLevel() const { return claimedLevel; }
    const std::vector<int>& claimedRewardStar() const { return claimedStar; }
    void ClaimRewardLevel(int id);
    void ClaimRewardStar(int id);
    int GetHeart() const { return heart.Get(); }
    void IncrHeart(int amount);
    int GetReviveCount() const { return reviveCount.Get(); }
    void IncrReviveCount();
    void ResetReviveCount(int count);
    /// Publishes "PRICE_REVIVE", the price of the next revive.
    void UpdateRevivePrice();
    int GetInterstitialFailureCount() const { return interstitialFailureCount.Get(); }
    int GetEarnedCoin() const { return inGameEarnedCoin.Get(); }

    /// The saved in-game slot; "" when empty or unreadable.
    std::string GetGameData() const;
    void SetGameData(std::string_view text);
    void ClearGameData();
    void MakeSnapshot() {}
    void Init_Product() {}

    // --- Flags and pacing ---

    bool IsAgreementShow() const;
    void SetAgreementShow();
    /// Tutorial steps by their type names ("first_shoot", "first_clear_level"...).
    bool IsSetTutorialFlag(std::string_view flag) const;
    void SetTutorialFlag(std::string_view flag);
    bool IsFirstClear() const;
    void SetFirstClearFlag();
    bool IsSecondStart() const;
    void SetSecondStartFlag();
    void ResetInterstitial(int count);
    int GetInterstitialCount() const;
    void IncrInterstitialCount();
    /// Counts a failed interstitial; after the settings' number of failures, and with `canReset`,
    /// the pacing count starts again at `count`.
    void IncrInterstitialFailureCount(bool canReset, int count);
    bool CanShowInterstitial() const;
    bool IsConfirmedReview() const;
    void SetConfirmedReview();
    int GetReviewWaitCount() const;
    void IncrReviewWaitCount();
    /// Starts the review wait afresh from now.
    void ResetReviewWaitCount();
    bool CanShowReview() const;
    /// In game the prompt is allowed once, after the first level was cleared; on the result panel
    /// after level 3 and every tenth level; never once confirmed, nor within the settings' quiet
    /// time after it was opened.
    bool CanShowReview(AnalyticHelper::ReviewLocations location);
    void ResetCrossPromotionCount(std::string_view location);
    int GetCrossPromotionCount(std::string_view location) const;
    void IncrCrossPromotionCount(std::string_view location);
    bool CanShowCrossPromotion(std::string_view location) const;

    /// Declared for tutorials; nothing sets or reads them.
    Tavik::SafeInt tutorialLevel;
    Tavik::SafeInt tutorialScore;

protected:
    void Init() override;

private:
    friend class Tavik::DataContextOf<GameData>;
    GameData();

    bool ChangeBalance(Tavik::SafeInt& balance, Tavik::SafeInt& queue, std::string_view name, int amount,
                       bool addToQueue);
    void ApplyQueue(Tavik::SafeInt& balance, Tavik::SafeInt& queue, std::string_view name);
    void PublishScore();
    void AddClaimed(std::vector<int>& list, std::string_view key, int id);

    std::vector<int> units;
    Tavik::SafeInt selectedUnit;
    std::vector<int> newUnits;
    std::optional<LevelTable> GT;
    Tavik::SafeBool noAds;
    Tavik::SafeInt interstitialFailureCount;
    Tavik::SafeInt itemBomb, itemMissile;
    Tavik::SafeInt itemBombQueue, itemMissileQueue;
    Tavik::SafeInt coin, coinQueue;
    std::optional<std::vector<int>> newUnlocked;
    bool bestScore = false;
    std::vector<int> claimedLevel, claimedStar;
    Tavik::SafeInt currPlayingLevel;
    Tavik::SafeInt lastPlayedLevel, lastClearedLevel;
    Tavik::SafeInt scoreBest;
    Tavik::SafeInt inGameScoreBest, inGameScore;
    int scoreMax = 0;
    Tavik::SafeInt inGameEarnedCoin, reviveCount;
    Tavik::SafeInt heart, stars;
    Tavik::SafeBool useSFXValue, useBGMValue, useVIBRATEValue;
    float sfxVolume = -1;
    float bgmVolume = -1;
};
