#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"

namespace Tavik::Achievement {

enum class AchievePropertyType { Count = 0, Flag = 1 };

/// A tracked item: a category with an optional action and name, and its item hash, the key of its
/// counter. Authored items carry their hash, which must equal the item hash of their texts.
struct AchieveItem {
    int id = 0;
    int hash = 0;
    AchievePropertyType type = AchievePropertyType::Count;
    std::string category;
    bool hasAction = false;
    std::string action;
    bool hasName = false;
    std::string name;

    AchieveItem() = default;
    AchieveItem(int id, std::string_view category, std::string_view action = {}, std::string_view name = {});

    void Describe(engine::Fields& fields);
};

/// The tracked items, authored in "settings/AchieveItems.yaml". Lookups find the first match.
class AchieveItems : public SingletonSO<AchieveItems> {
public:
    std::vector<AchieveItem> items;

    void Describe(engine::Fields& fields) override { fields("items", items); }

    bool IsExists(int itemId) const { return Get(itemId) != nullptr; }
    bool IsExistsHash(int hash) const { return GetByHash(hash) != nullptr; }
    const AchieveItem* Get(int itemId) const;
    const AchieveItem* GetByHash(int hash) const;
    const AchieveItem* operator[](int itemId) const { return Get(itemId); }
};

/// The vocabulary the tables are authored in; nothing in the game reads it.
class AchievePropertyKeys : public SingletonSO<AchievePropertyKeys> {
public:
    struct CategoryKey {
        AchievePropertyType type = AchievePropertyType::Count;
        std::string category;
        void Describe(engine::Fields& fields) { fields("type", type)("category", category); }
    };
    struct ActionKey {
        std::vector<std::string> categories;
        std::string action;
        void Describe(engine::Fields& fields) { fields("categories", categories)("action", action); }
    };
    struct NameKey {
        std::string name;
        std::string desc;
        void Describe(engine::Fields& fields) { fields("name", name)("desc", desc); }
    };

    std::vector<CategoryKey> categories;
    std::vector<ActionKey> actions;
    std::vector<NameKey> names;

    void Describe(engine::Fields& fields) override {
        fields("categories", categories)("actions", actions)("names", names);
    }
    bool IsExistsCategory(std::string_view category) const;
    bool IsExistsAction(std::string_view action) const;
    bool IsExistsName(std::string_view name) const;
};

}  // namespace Tavik::Achievement
