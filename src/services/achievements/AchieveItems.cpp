/*
 * Holds the lookups over the tracked items, by id and by hash, and over the authoring vocabulary.
 * An item built in code computes its own hash from its texts, while one read through Describe
 * keeps the hash it was given. Searches are linear, and the item pointers they return point into
 * the `items` vector.
 */
#include "services/achievements/AchieveItems.h"

#include <algorithm>

#include "services/achievements/AchieveUtil.h"

namespace Tavik::Achievement {

// The hash is computed from the parameters, not the members, so it does not depend on the order in
// which members are initialised. An empty action or name counts as not given, which matches how
// the hash treats it.
AchieveItem::AchieveItem(int itemId, std::string_view itemCategory, std::string_view itemAction,
                         std::string_view itemName)
    : id(itemId),
      hash(AchieveUtil::MakeAchieveItemHash(itemCategory, itemAction, itemName)),
      category(itemCategory),
      hasAction(!itemAction.empty()),
      action(itemAction),
      hasName(!itemName.empty()),
      name(itemName) {}

void AchieveItem::Describe(engine::Fields& fields) {
    fields("id", id)("hash", hash)("type", type)("category", category)("hasAction", hasAction)("action", action)(
        "hasName", hasName)("name", name);
}

// The pointer is valid until `items` is resized or reassigned; null means that no item has the id.
const AchieveItem* AchieveItems::Get(int itemId) const {
    for (const auto& item : items)
        if (item.id == itemId)
            return &item;
    return nullptr;
}

const AchieveItem* AchieveItems::GetByHash(int hash) const {
    for (const auto& item : items)
        if (item.hash == hash)
            return &item;
    return nullptr;
}

bool AchievePropertyKeys::IsExistsCategory(std::string_view category) const {
    return std::any_of(categories.begin(), categories.end(), [&](const auto& k) { return k.category == category; });
}
bool AchievePropertyKeys::IsExistsAction(std::string_view action) const {
    return std::any_of(actions.begin(), actions.end(), [&](const auto& k) { return k.action == action; });
}
bool AchievePropertyKeys::IsExistsName(std::string_view name) const {
    return std::any_of(names.begin(), names.end(), [&](const auto& k) { return k.name == name; });
}

}  // namespace Tavik::Achievement
