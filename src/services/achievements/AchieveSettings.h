#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"

namespace Tavik::Achievement {

enum class AchieveCondition { Greater = 0, GreaterOrEquals = 1, Less = 2, LessOrEquals = 3, Equals = 4 };

/// One unlock condition: the counter of an item compared with a target. A condition on an item
/// that is not tracked is never met.
struct AchieveProperty {
    int itemId = 0;
    AchieveCondition condition = AchieveCondition::GreaterOrEquals;
    int target = 0;
    int _hash = 0;  ///< the item's hash once looked up; 0 until then

    void Describe(engine::Fields& fields) { fields("itemId", itemId)("condition", condition)("target", target); }

    /// The tracked item's hash (looked up once), or 0 when no item has `itemId`.
    int hash();
    /// The counter of the item.
    int current();
    bool isActive();
};

/// One achievement: every condition must hold for it to be unlocked (one without conditions is
/// unlocked from the start).
struct AchieveSetting {
    int id = 0;
    std::vector<AchieveProperty> relatedProperties;
    int rewardId = 0;
    std::string description;
    int _total = -1;

    AchieveSetting() = default;
    AchieveSetting(int id, std::vector<AchieveProperty> relatedProperties, int rewardId)
        : id(id), relatedProperties(std::move(relatedProperties)), rewardId(rewardId) {}

    void Describe(engine::Fields& fields) {
        fields("id", id)("relatedProperties", relatedProperties)("rewardId", rewardId)("description", description);
    }

    bool isUnlocked();
    /// The sum of the conditions' counters.
    int current();
    /// The sum of the conditions' targets, computed once.
    int total();
    /// `current / total`; a total of 0 gives an infinite or undefined ratio.
    float progress();
};

/// The achievements, authored in "settings/AchieveSettings.yaml". When two share an id, the first
/// is the one found by id.
class AchieveSettings : public SingletonSO<AchieveSettings> {
public:
    std::vector<AchieveSetting> items;

    void Describe(engine::Fields& fields) override { fields("items", items); }

    std::vector<int> GetUnlockedAchieveIds();
    std::vector<int> GetLockedAchieveIds();
    /// Every id of the table, in table order.
    std::vector<int> ids();
    AchieveSetting* operator[](int id);
    /// Rebuilds the table from `items`.
    void PrepareTable();

private:
    void EnsureTable();
    std::vector<int> order;
    std::unordered_map<int, std::size_t> table;
};

}  // namespace Tavik::Achievement
