#pragma once

#include "foundation/text/TextForm.h"

/// Small operations on maps.
namespace Tavik::DictionaryExtension {

template <class Map>
bool IsNullOrEmpty(const Map& dict) {
    return dict.empty();
}

/// Whether `key` is held with a value that is present and whose text is not empty.
template <class Map, class Key>
bool Has(const Map& dict, const Key& key) {
    const auto it = dict.find(key);
    return it != dict.end() && !IsAbsent(it->second) && !ToText(it->second).empty();
}

/// The value under `key`, or `defaultValue` when there is none.
template <class Map, class Key>
typename Map::mapped_type Get(const Map& dict, const Key& key, typename Map::mapped_type defaultValue) {
    const auto it = dict.find(key);
    return it != dict.end() ? it->second : defaultValue;
}

}  // namespace Tavik::DictionaryExtension
