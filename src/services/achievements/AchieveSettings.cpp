/*
 * Decides which achievements are unlocked by comparing the store's counters with the authored
 * targets. A property finds its item's hash, reads the counter and tests its condition; a setting
 * combines its properties, and the table collects the ids. Nothing about the unlocked state is
 * stored here, so each query reflects the counters of that moment.
 */
#include "services/achievements/AchieveSettings.h"

#include "services/achievements/AchieveItems.h"
#include "services/achievements/AchieveStore.h"

namespace Tavik::Achievement {

int AchieveProperty::hash() {
    // 0 doubles as "not looked up yet", so an unknown item is searched for again on each call.
    if (_hash == 0)
        if (const AchieveItem* item = AchieveItems::instance().Get(itemId))
            _hash = item->hash;
    return _hash;
}

int AchieveProperty::current() {
    return AchieveStore::Get(hash());
}

bool AchieveProperty::isActive() {
    // A missing item would read as counter 0, which would satisfy a condition such as Less than 5;
    // this test keeps it unmet.
    if (!AchieveItems::instance().IsExists(itemId))
        return false;
    const int value = current();
    switch (condition) {
        case AchieveCondition::Greater: return value > target;
        case AchieveCondition::GreaterOrEquals: return value >= target;
        case AchieveCondition::Less: return value < target;
        case AchieveCondition::LessOrEquals: return value <= target;
        case AchieveCondition::Equals: return value == target;
    }
    // Reached when an authored number matches no enumerator; such a condition is not met.
    return false;
}

bool AchieveSetting::isUnlocked() {
    for (auto& property : relatedProperties)
        if (!property.isActive())
            return false;
    return true;
}

int AchieveSetting::current() {
    int sum = 0;
    for (auto& property : relatedProperties)
        sum += property.current();
    return sum;
}

int AchieveSetting::total() {
    // -1 marks the sum as not computed. Once a sum of 0 or more is stored, later changes to the
    // targets do not show.
    if (_total < 0) {
        int sum = 0;
        for (const auto& property : relatedProperties)
            sum += property.target;
        _total = sum;
    }
    return _total;
}

// Sums are compared, not single conditions: counters 3 and 1 against targets 5 and 3 give 4 / 8 =
// 0.5. The ratio can exceed 1 when counters pass their targets.
float AchieveSetting::progress() {
    return static_cast<float>(current()) / static_cast<float>(total());
}

std::vector<int> AchieveSettings::GetUnlockedAchieveIds() {
    std::vector<int> unlocked;
    for (auto& setting : items)
        if (setting.isUnlocked())
            unlocked.push_back(setting.id);
    return unlocked;
}

std::vector<int> AchieveSettings::GetLockedAchieveIds() {
    std::vector<int> locked;
    for (auto& setting : items)
        if (!setting.isUnlocked())
            locked.push_back(setting.id);
    return locked;
}

void AchieveSettings::PrepareTable() {
    order.clear();
    table.clear();
    // emplace leaves an existing entry alone, so the first setting with an id wins and `order`
    // lists each id once.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (table.emplace(items[i].id, i).second)
            order.push_back(items[i].id);
}

// Builds the table on first use. After `items` changes, PrepareTable must be called, since a
// filled table is not rebuilt here.
void AchieveSettings::EnsureTable() {
    if (table.empty())
        PrepareTable();
}

std::vector<int> AchieveSettings::ids() {
    EnsureTable();
    return order;
}

AchieveSetting* AchieveSettings::operator[](int id) {
    EnsureTable();
    const auto it = table.find(id);
    // The bounds test covers a table built before `items` became shorter.
    return it != table.end() && it->second < items.size() ? &items[it->second] : nullptr;
}

}  // namespace Tavik::Achievement
