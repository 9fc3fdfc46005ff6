#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Tavik {

/// One sound item of the sound index, as content names it.
struct AudioKitItemInfo {
    /// The category that holds the item; its volume is the category's.
    std::string categoryName;
    std::string itemId;
    /// Played as the one music track rather than as a sound effect.
    bool isMusic = false;

    void Describe(engine::Fields& fields) {
        fields("categoryName", categoryName)("itemId", itemId)("isMusic", isMusic);
    }
};

/// One row of a keyed sound table: a key as content writes it and its item.
struct AudioKitItemEntry {
    std::string key;
    AudioKitItemInfo value;

    void Describe(engine::Fields& fields) { fields("key", key)("value", value); }
};

}  // namespace Tavik
