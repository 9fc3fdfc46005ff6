#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/singleton/SingletonMB.h"

namespace Tavik::Achievement {

/// Progress of tracked items and the achievements it unlocks. An item is named by a category with
/// an optional action and name; without `matchAll`, a triple reaches every tracked item that covers
/// it, from the most specific to the category alone (c+a+n, c+a, c+n, c). Counters change in memory
/// until a flush; `GetNewUnlockedAchieveIds` flushes.
class AchieveControl : public SingletonMB<AchieveControl> {
public:
    /// Loads the counters and takes the achievements unlocked now as known, so that they are
    /// never reported as new.
    void Init();
    void Flush();
    void Clear();

    /// The tracked hashes that cover the triple, most specific first; memoised for the process.
    const std::vector<int>& GetAvailableHashes(std::string_view category, std::string_view action = {},
                                               std::string_view name = {});
    /// The counter of the item with that id, 0 when no item has it.
    int Get(int itemId);
    /// The counter of the first matching item, or -1 when no tracked item matches.
    int Get(std::string_view category, std::string_view action, std::string_view name, bool matchAll = false);
    int GetByHash(int hash);

    /// Stores `progress` for every matching item. With `checkUnlock` the ids newly unlocked after
    /// each update are returned (and the counters flushed); without, nothing is returned.
    std::optional<std::vector<int>> Set(std::string_view category, std::string_view action, std::string_view name,
                                        bool matchAll = false, int progress = 0, bool checkUnlock = false);
    /// `key` itself is the counter's key (it is not looked up as an item id).
    std::optional<std::vector<int>> Set(int key, int progress = 0, bool checkUnlock = false);
    std::optional<std::vector<int>> Incr(std::string_view category, std::string_view action, std::string_view name,
                                         bool matchAll = false, int amount = 0, bool checkUnlock = false);
    std::optional<std::vector<int>> Incr(int key, int amount = 0, bool checkUnlock = false);

    /// The achievements unlocked since the last check, each once; flushes the counters.
    std::vector<int> GetNewUnlockedAchieveIds();
    /// The reward of an achievement, 0 when none has that id.
    int GetReward(int id);

    const std::vector<int>& unlocked() const { return unlockedAchieveIds; }

private:
    std::vector<int> Matching(std::string_view operation, std::string_view category, std::string_view action,
                              std::string_view name, bool matchAll);
    template <class Update>
    std::optional<std::vector<int>> Apply(const std::vector<int>& hashes, bool checkUnlock, Update update);

    std::vector<int> unlockedAchieveIds;
    std::unordered_map<int, std::vector<int>> availableHasheLookup;
    std::vector<int> availableHashes;
};

}  // namespace Tavik::Achievement
