#pragma once

#include "game/field/PlayerRecord.h"

/// The player's state as play reads and writes it: the level records and the run's score of
/// `GameData`.
class GamePlayerRecord : public PlayerRecord {
public:
    DLevel GetLevel(int levelId) override;
    void SetScoreMax(int score) override;
    void IncrScore(int amount) override;

    /// Installs the process's one record for play, unless one is installed already.
    static void Connect();
};
