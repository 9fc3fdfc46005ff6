#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/Money.h"

/// What a product or a reward gives. The member names are also the item names that analytics
/// reports.
enum class ProductItemType : std::int32_t {
    none = 0,
    unit = 1,
    revive = 2,
    reward = 3,
    coin = 4,
    bomb = 5,
    missile = 6,
};

/// The member's name ("coin", "bomb"...); "none" for a value outside the list.
std::string_view ProductItemTypeName(ProductItemType type);

/// One entry of a reward table.
struct ChestProduct {
    ProductItemType type = ProductItemType::none;
    int amount = 0;

    friend bool operator==(const ChestProduct&, const ChestProduct&) = default;
};

/// Something the player can get: what, how much, and its price. `id` keys the per-product count
/// of rewarded videos watched for it.
class ProductInfo {
public:
    ProductItemType type = ProductItemType::none;
    int id = 0;
    int amount = 0;
    Money price;

    ProductInfo() = default;
    ProductInfo(ProductItemType type, int id, int amount, Money price)
        : type(type), id(id), amount(amount), price(price) {}

    /// The name of `type`.
    std::string ToString() const { return std::string(ProductItemTypeName(type)); }
};
