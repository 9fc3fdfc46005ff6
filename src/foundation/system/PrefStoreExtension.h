#pragma once

#include <string_view>

/// A flag in the device's plain preference store (not the hashed store), as the integer 1 or 0
/// under the caller's key.
namespace Tavik::PrefStoreExtension {

void SetBool(std::string_view key, bool value);
/// True exactly when the key holds the integer 1; `defaultValue` when the key is missing. Never
/// writes.
bool GetBool(std::string_view key, bool defaultValue = false);

}  // namespace Tavik::PrefStoreExtension
