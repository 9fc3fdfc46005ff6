/*
 * Turns a product type into its name by using the enum value as an index into a fixed table.
 */
#include "game/data/ProductInfo.h"

#include <array>

std::string_view ProductItemTypeName(ProductItemType type) {
    // The order must follow the values of ProductItemType, 0 to 6.
    static constexpr std::array<std::string_view, 7> names{"none", "unit", "revive", "reward",
                                                           "coin", "bomb", "missile"};
    // A negative value becomes a huge unsigned one, so the single upper bound check catches it
    // too.
    const auto i = static_cast<std::size_t>(type);
    return i < names.size() ? names[i] : names[0];
}
