/*
 * Hands out references to the lists held by the GameSettings instance, without copying. Entry i
 * belongs to threshold i of the matching score list: the third unlock key goes with score 10.
 */
#include "game/data/SocialAchieveKeys.h"

#include "game/data/GameSettings.h"

namespace SocialAchieveKeys {

const std::vector<std::string>& ACHIEVE_UNLOCK_KEYS() {
    return GameSettings::instance().achieveUnlockKeys;
}
const std::vector<std::string>& ACHIEVE_FIND_KEYS() {
    return GameSettings::instance().achieveFindKeys;
}
const std::vector<std::string>& ACHIEVE_SCORE_KEYS() {
    return GameSettings::instance().achieveScoreKeys;
}
const std::string& LEADER_SCORE() {
    return GameSettings::instance().leaderScore;
}

}  // namespace SocialAchieveKeys
