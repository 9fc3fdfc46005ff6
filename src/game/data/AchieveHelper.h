#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

/// Links the achievements to the player's state. An achievement's reward of 1000 or less is a
/// unit that it unlocks; above 1000 it is a decoration, numbered by the reward minus 1000.
namespace AchieveHelper {

/// What a reward's achievement has reached.
class AchieveStatus {
public:
    int rewardId = 0;
    int achieveId = 0;
    std::string desc;
    int current = 0;
    int total = 0;
    float progress = 0;
    int pose = -1;
    int unit = -1;

    /// "R:{0} , A:{1} , {2}/{3} ({4})" of reward, achievement, current, total and progress.
    std::string ToString() const;
    static void UpdateItemInfo(AchieveStatus& status) { (void)status; }
};

/// Each reward id mapped back to its achievement (the last achievement with that reward wins).
const std::map<int, int>& rewardIdToSettingId();

/// Builds `rewardIdToSettingId` from the achievement settings. Start-up calls it.
void Init();
/// The rewards of the achievements, in order, without the rewards of 0 or less. Writes the
/// achievement progress store.
std::vector<int> GetRewards(const std::vector<int>& achieveIds);
/// The rewards of the achievements unlocked since the last check, or none when there are none;
/// the units among them are added to the player's units. The progress store is written either way.
std::optional<std::vector<int>> GetNewUnlocked();
/// The decorations of every achievement unlocked now.
std::vector<int> GetUnlockedDecos();
/// The progress of the achievement behind a reward; a reward that no achievement gives, or an
/// achievement without targets, has progress 0.
AchieveStatus GetAchieveStatus(int rewardId);
float GetDecoProgress();
/// Called when a rewarded video was watched; achievements do not count them.
void WatchAd();

}  // namespace AchieveHelper
