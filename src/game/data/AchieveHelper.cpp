/*
 * Turns achievement ids into rewards and rewards back into achievement progress. Init fills one
 * shared map from the settings; until it has run, GetAchieveStatus finds nothing and answers with
 * defaults. Both unlock queries go through GetRewards, so even listing the decorations flushes the
 * achievement control.
 */
#include "game/data/AchieveHelper.h"

#include "engine/core/Format.h"
#include "game/data/GameData.h"
#include "services/achievements/AchieveControl.h"
#include "services/achievements/AchieveSettings.h"

using Tavik::Achievement::AchieveControl;
using Tavik::Achievement::AchieveSettings;

namespace AchieveHelper {
namespace {

constexpr int kDecorationBase = 1000;

// Built on first use, so it does not depend on the start-up order of other globals. Callers of
// rewardIdToSettingId hold a reference to this same map and see a later Init.
std::map<int, int>& table() {
    static std::map<int, int> map;
    return map;
}

}  // namespace

std::string AchieveStatus::ToString() const {
    return engine::Format("R:{0} , A:{1} , {2}/{3} ({4})", rewardId, achieveId, current, total, progress);
}

const std::map<int, int>& rewardIdToSettingId() {
    return table();
}

void Init() {
    auto& map = table();
    map.clear();
    for (const auto& setting : AchieveSettings::instance().items)
        map[setting.rewardId] = setting.id;
}

std::vector<int> GetRewards(const std::vector<int>& achieveIds) {
    AchieveControl& control = AchieveControl::instance();
    std::vector<int> rewards;
    for (int id : achieveIds)
        if (const int reward = control.GetReward(id); reward > 0)
            rewards.push_back(reward);
    // One flush after the loop covers the whole batch, and it runs for an empty list too.
    control.Flush();
    return rewards;
}

std::optional<std::vector<int>> GetNewUnlocked() {
    std::vector<int> rewards = GetRewards(AchieveControl::instance().GetNewUnlockedAchieveIds());
    if (rewards.empty())
        return std::nullopt;
    GameData& data = GameData::instance();
    for (int reward : rewards)
        if (reward <= kDecorationBase)
            data.AddUnit(reward);
    return rewards;
}

std::vector<int> GetUnlockedDecos() {
    std::vector<int> decos;
    for (int reward : GetRewards(AchieveSettings::instance().GetUnlockedAchieveIds()))
        if (reward > kDecorationBase)
            decos.push_back(reward - kDecorationBase);
    return decos;
}

AchieveStatus GetAchieveStatus(int rewardId) {
    AchieveStatus status;
    status.rewardId = rewardId;
    const auto& map = table();
    const auto found = map.find(rewardId);
    if (found == map.end())
        return status;
    // Set before the settings lookup, so the id is reported even when no setting is found and the
    // counts stay 0.
    status.achieveId = found->second;
    if (auto* setting = AchieveSettings::instance()[found->second]) {
        status.current = setting->current();
        status.total = setting->total();
        // Converted to float before dividing, as 3 of 4 would otherwise give 0 and not 0.75.
        status.progress =
            status.total > 0 ? static_cast<float>(status.current) / static_cast<float>(status.total) : 0.0f;
        status.desc = setting->description;
    }
    return status;
}

float GetDecoProgress() {
    return 0;
}

void WatchAd() {}

}  // namespace AchieveHelper
