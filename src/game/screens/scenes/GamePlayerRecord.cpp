/*
 * Forwards play's level and score calls to `GameData` and keeps no state itself.
 */
#include "game/screens/scenes/GamePlayerRecord.h"

#include "game/data/GameData.h"

DLevel GamePlayerRecord::GetLevel(int levelId) {
    return GameData::instance().GetLevel(levelId);
}

void GamePlayerRecord::SetScoreMax(int score) {
    GameData::instance().SetScoreMax(score);
}

void GamePlayerRecord::IncrScore(int amount) {
    GameData::instance().IncrScore(amount);
}

void GamePlayerRecord::Connect() {
    // Static, because `Install` is given its address and the record must outlive this call.
    static GamePlayerRecord record;
    if (!PlayerRecord::Installed())
        PlayerRecord::Install(&record);
}
