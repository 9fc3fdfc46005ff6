/*
 * Turns game events, given as category, action and name, into counter updates and reports which
 * achievements those updates unlock. Set and Incr find the matching item hashes through Matching,
 * and Apply runs the update on each hash in AchieveStore. When asked to check, Apply compares the
 * achievements unlocked now with the remembered list, which Init must have filled first. Counters
 * live in the store; this class keeps the remembered list and a cache of matching hashes.
 */
#include "services/achievements/AchieveControl.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "services/achievements/AchieveItems.h"
#include "services/achievements/AchieveSettings.h"
#include "services/achievements/AchieveStore.h"
#include "services/achievements/AchieveUtil.h"

namespace Tavik::Achievement {

// The order matters: the unlocked ids are worked out from the counters, so these must be loaded
// first.
void AchieveControl::Init() {
    AchieveStore::Load();
    unlockedAchieveIds = AchieveSettings::instance().GetUnlockedAchieveIds();
}

void AchieveControl::Flush() {
    AchieveStore::Flush();
}

// Empties the counters in memory; the persisted text and the remembered unlocked ids stay as they
// are.
void AchieveControl::Clear() {
    AchieveStore::Clear();
}

const std::vector<int>& AchieveControl::GetAvailableHashes(std::string_view category, std::string_view action,
                                                           std::string_view name) {
    const int key = AchieveUtil::MakeAchieveItemHash(category, action, name);
    // The result is cached under the hash of the full triple, including an empty result. Items
    // added to the table after the first query for a triple are therefore not seen for it.
    if (const auto it = availableHasheLookup.find(key); it != availableHasheLookup.end())
        return it->second;
    availableHashes = {AchieveUtil::MakeAchieveItemHash(category, action, name),
                       AchieveUtil::MakeAchieveItemHash(category, action, {}),
                       AchieveUtil::MakeAchieveItemHash(category, {}, name),
                       AchieveUtil::MakeAchieveItemHash(category, {}, {})};
    std::vector<int> found;
    const auto& items = AchieveItems::instance();
    // Omitted parts make candidates coincide: with a category and an action but no name, the four
    // hashes are c+a, c+a, c, c. Dropping repeats keeps one event from updating the same counter
    // twice.
    for (int hash : availableHashes)
        if (std::find(found.begin(), found.end(), hash) == found.end() && items.IsExistsHash(hash))
            found.push_back(hash);
    // References to unordered_map values survive later insertions, so the returned reference stays
    // good while other triples are being cached.
    return availableHasheLookup[key] = std::move(found);
}

// With `matchAll` just the exact triple counts, and a miss is logged as an error. Without it the
// broader items are included, and an empty result passes silently.
std::vector<int> AchieveControl::Matching(std::string_view operation, std::string_view category,
                                          std::string_view action, std::string_view name, bool matchAll) {
    if (!matchAll)
        return GetAvailableHashes(category, action, name);
    const int hash = AchieveUtil::MakeAchieveItemHash(category, action, name);
    if (AchieveItems::instance().IsExistsHash(hash))
        return {hash};
    engine::Log::Error(engine::Format(
        "[TAVIK::AchieveControl] {0}:: hashes.Count={1} , category={2} , action={3} , name={4} , matchAll={5}",
        operation, 0, category, action, name, matchAll));
    return {};
}

int AchieveControl::Get(int itemId) {
    const AchieveItem* item = AchieveItems::instance().Get(itemId);
    return item ? AchieveStore::Get(item->hash) : 0;
}

int AchieveControl::Get(std::string_view category, std::string_view action, std::string_view name, bool matchAll) {
    const auto hashes = Matching("Get", category, action, name, matchAll);
    // The front hash is the most specific match. -1 tells "nothing tracked" apart from a tracked
    // item whose counter is still 0.
    return hashes.empty() ? -1 : AchieveStore::Get(hashes.front());
}

int AchieveControl::GetByHash(int hash) {
    return AchieveStore::Get(hash);
}

// Checks after each single update, not once at the end, so ids come out in the order the updates
// unlocked them. With `checkUnlock` and no hashes the result is an empty list, not nullopt, and no
// check or flush takes place.
template <class Update>
std::optional<std::vector<int>> AchieveControl::Apply(const std::vector<int>& hashes, bool checkUnlock, Update update) {
    std::vector<int> unlockedNow;
    for (int hash : hashes) {
        update(hash);
        if (checkUnlock) {
            const auto fresh = GetNewUnlockedAchieveIds();
            unlockedNow.insert(unlockedNow.end(), fresh.begin(), fresh.end());
        }
    }
    if (!checkUnlock)
        return std::nullopt;
    return unlockedNow;
}

std::optional<std::vector<int>> AchieveControl::Set(std::string_view category, std::string_view action,
                                                    std::string_view name, bool matchAll, int progress,
                                                    bool checkUnlock) {
    return Apply(Matching("Set", category, action, name, matchAll), checkUnlock,
                 [progress](int hash) { AchieveStore::Set(hash, progress); });
}

std::optional<std::vector<int>> AchieveControl::Set(int key, int progress, bool checkUnlock) {
    // The braces make a list of one element, the key itself, so no item lookup takes place and an
    // untracked key gets a counter too.
    return Apply({key}, checkUnlock, [progress](int hash) { AchieveStore::Set(hash, progress); });
}

std::optional<std::vector<int>> AchieveControl::Incr(std::string_view category, std::string_view action,
                                                     std::string_view name, bool matchAll, int amount,
                                                     bool checkUnlock) {
    return Apply(Matching("Incr", category, action, name, matchAll), checkUnlock,
                 [amount](int hash) { AchieveStore::Incr(hash, amount); });
}

std::optional<std::vector<int>> AchieveControl::Incr(int key, int amount, bool checkUnlock) {
    return Apply({key}, checkUnlock, [amount](int hash) { AchieveStore::Incr(hash, amount); });
}

std::vector<int> AchieveControl::GetNewUnlockedAchieveIds() {
    // The old list is moved out because the member is refilled on the next line. Comparison is
    // with this last snapshot alone: with {1, 2} before and {1, 2, 5} now, the result is {5}.
    const std::vector<int> previous = std::move(unlockedAchieveIds);
    unlockedAchieveIds = AchieveSettings::instance().GetUnlockedAchieveIds();
    std::vector<int> fresh;
    for (int id : unlockedAchieveIds)
        if (std::find(previous.begin(), previous.end(), id) == previous.end() &&
            std::find(fresh.begin(), fresh.end(), id) == fresh.end())
            fresh.push_back(id);
    // Runs even when nothing new was unlocked, so each check also persists the counters.
    AchieveStore::Flush();
    return fresh;
}

int AchieveControl::GetReward(int id) {
    const AchieveSetting* setting = AchieveSettings::instance()[id];
    return setting ? setting->rewardId : 0;
}

}  // namespace Tavik::Achievement
