// Level progress, the run's score, stars, chests, revives and the saved in-game slot.

#include <algorithm>

#include "game/data/AchieveHelper.h"
#include "game/data/BindingDataType.h"
#include "game/data/Game.h"
#include "game/data/GameData.h"
#include "game/data/GameDataKeys.h"
#include "game/data/GameSettings.h"
#include "game/data/SocialAchieveKeys.h"
#include "services/social/SocialControl.h"
#include "storage/prefs/EncryptedPrefStore.h"
#include "storage/secure/SafeData.h"

namespace Prefs = Tavik::EncryptedPrefStore;
using namespace GameDataKeys;

// A recorded -1 means that no level has been cleared yet and gives level 1, as a recorded 0 does;
// a cleared 7 gives 8.
int GameData::GetNextLevel() const {
    const int cleared = GetLastClearedLevel();
    return cleared == -1 ? 1 : cleared + 1;
}

// Seeds the record on first use: -1 is replaced by initialLevel - 1, so an initialLevel of 5
// stores 4 and makes 5 the next level. Once a level is recorded, the argument has no effect.
int GameData::GetLastClearedLevel(int initialLevel) {
    if (lastClearedLevel.Get() == -1)
        lastClearedLevel.Reset(initialLevel - 1);
    return lastClearedLevel.Get();
}

void GameData::SetLastPlayedLevel(int level) {
    currPlayingLevel.Reset(level);
    SetData(BindingDataType::LEVEL, level);
    // The highest level played only rises, while the current level follows every call: playing 4
    // after 9 publishes LEVEL 4 and leaves LAST_LEVEL at 9.
    if (lastPlayedLevel.Get() < level)
        SetData(BindingDataType::LAST_LEVEL, lastPlayedLevel.Reset(level));
}

// Replaying an earlier level cannot lower the record; only force can. NEXT_LEVEL is published
// either way, after the record has been settled.
void GameData::SetLastClearedLevel(int level, bool force) {
    if (force || level > lastClearedLevel.Get())
        lastClearedLevel.Reset(level);
    SetData(BindingDataType::NEXT_LEVEL, GetNextLevel());
}

void GameData::SetScore(int amount) {
    inGameScore.Reset(amount);
    PublishScore();
}

void GameData::IncrScore(int amount) {
    inGameScore.Incr(amount);
    PublishScore();
}

void GameData::PublishScore() {
    const int score = inGameScore.Get();
    SetData(BindingDataType::SCORE_NOW, score);
    // ResetInGameData leaves scoreMax at 0, so this guard prevents a division by zero until a
    // maximum is set. The share stays within 0 to 1: 150 of 200 gives 0.75, and 250 of 200 gives
    // 1.
    if (scoreMax > 0)
        SetData(BindingDataType::SCORE_NOW_P,
                std::clamp(static_cast<float>(score) / static_cast<float>(scoreMax), 0.0f, 1.0f));
    // ResetInGameData starts inGameScoreBest at the saved best, so this fires only when the run
    // passes it, not when it draws level.
    if (inGameScoreBest.Get() < score)
        SetData(BindingDataType::SCORE_BEST_INGAME, inGameScoreBest.Reset(score));
}

// bestScore tells whether this very call raised the record. Once the two bests are equal, a
// further call sets it back to false and reports nothing to the leaderboard.
void GameData::UpdateBestScore() {
    bestScore = scoreBest.Get() < inGameScoreBest.Get();
    if (!bestScore)
        return;
    const int best = scoreBest.Reset(inGameScoreBest.Get());
    SetData(BindingDataType::SCORE_BEST, best);
    Tavik::SocialControl::instance().SetScore(SocialAchieveKeys::LEADER_SCORE(), best);
}

void GameData::FlushInGameData(bool /*isClear*/) {
    UpdateBestScore();
    newUnlocked = AchieveHelper::GetNewUnlocked();
}

// Call FlushInGameData first if the run's best should count, because inGameScoreBest is
// overwritten with the saved best here.
void GameData::ResetInGameData() {
    inGameScoreBest.Reset(scoreBest.Get());
    bestScore = false;
    inGameScore.Reset(0);
    SetData(BindingDataType::SCORE_NOW, 0);
    // Published directly, since PublishScore leaves the share untouched while scoreMax is 0.
    SetData(BindingDataType::SCORE_NOW_P, 0.0f);
    scoreMax = 0;
    inGameEarnedCoin.Reset(0);
    SetData(BindingDataType::COIN_EARNED, 0);
    newUnlocked.reset();
    ResetReviveCount(0);
    Game::isStarted = false;
    Game::willDie = false;
    Game::continuedByAd = false;
    Game::passInterstitial = false;
    Game::continueCount = 0;
}

void GameData::IncrStar(int amount) {
    stars.Incr(amount);
}

// An id already in the list returns early, so claiming twice neither adds a duplicate nor writes
// to storage. A new id saves the whole list at once.
void GameData::AddClaimed(std::vector<int>& list, std::string_view key, int id) {
    if (std::find(list.begin(), list.end(), id) != list.end())
        return;
    list.push_back(id);
    Prefs::SetIntArray(key, list);
}

void GameData::ClaimRewardLevel(int id) {
    AddClaimed(claimedLevel, CLAIMED_REWARD_LEVEL, id);
}

void GameData::ClaimRewardStar(int id) {
    AddClaimed(claimedStar, CLAIMED_REWARD_STAR, id);
}

void GameData::IncrHeart(int amount) {
    SetData(BindingDataType::HEART, heart.Incr(amount));
}

void GameData::IncrReviveCount() {
    reviveCount.Incr(1);
    UpdateRevivePrice();
}

void GameData::ResetReviveCount(int count) {
    reviveCount.Reset(count);
    UpdateRevivePrice();
}

// Both methods that change reviveCount end here, so the published price is that of the next
// revive: a count of 0 asks for index 0, the first price.
void GameData::UpdateRevivePrice() {
    SetData(BindingDataType::PRICE_REVIVE, GameSettings::instance().GetPriceRevive(reviveCount.Get()));
}

std::string GameData::GetGameData() const {
    return Tavik::SafeData::Get(GAMEDATA, "", Tavik::SyncMode::Encrypt);
}

void GameData::SetGameData(std::string_view text) {
    Tavik::SafeData::Set(GAMEDATA, text, Tavik::SyncMode::Encrypt);
}

void GameData::ClearGameData() {
    Tavik::SafeData::Set(GAMEDATA, "", Tavik::SyncMode::Encrypt);
}
