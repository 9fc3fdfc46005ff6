#pragma once

#include "game/data/DLevel.h"

/// What play reads and writes of the player's state: the level records and the score of the run.
/// The program installs the player's state at start-up; without one, levels cannot be set and
/// scores go nowhere.
class PlayerRecord {
public:
    virtual ~PlayerRecord() = default;

    /// The level with this number; throws `std::out_of_range` when there is none.
    virtual DLevel GetLevel(int levelId) = 0;
    /// The score at which the star bar is full.
    virtual void SetScoreMax(int score) = 0;
    virtual void IncrScore(int amount) = 0;

    /// The installed record, or null.
    static PlayerRecord* Installed() { return installed; }
    /// Installs a record that outlives its use; null removes it.
    static void Install(PlayerRecord* record) { installed = record; }

private:
    static inline PlayerRecord* installed = nullptr;
};
