#pragma once

#include <string>
#include <vector>

/// The game service's identifiers: the best-score leaderboard, and the achievements of the
/// unlock, find and score thresholds (one identifier per threshold, in order). The identifiers
/// belong to the game-service account and come from the game settings.
namespace SocialAchieveKeys {

inline const std::vector<int> ACHIEVE_UNLOCK_SCORES{5, 8, 10, 15, 20, 25, 30, 35, 40, 45};
inline const std::vector<int> ACHIEVE_FIND_SCORES{10, 20, 50, 100, 150, 200, 500, 1000, 5000, 10000};
inline const std::vector<int> ACHIEVE_SCORE_SCORES{1000, 2000, 3000, 5000, 10000, 15000, 20000, 30000, 50000, 100000};

const std::vector<std::string>& ACHIEVE_UNLOCK_KEYS();
const std::vector<std::string>& ACHIEVE_FIND_KEYS();
const std::vector<std::string>& ACHIEVE_SCORE_KEYS();
const std::string& LEADER_SCORE();

}  // namespace SocialAchieveKeys
