#pragma once

#include <cstdint>
#include <string_view>

namespace Tavik::Achievement::AchieveUtil {

/// The stored keys depend on this exact hash of a text's UTF-16 code units: two accumulators
/// starting at 5381 take the odd and the even units as x = x * 33 ^ unit, and the hash is
/// a + b * 1566083941, all with 32-bit wrap-around, read as signed. It stops at a unit of 0.
/// The empty text hashes to 371857150, "visit_daily" to 22319507.
std::int32_t StringHash(std::string_view text);

/// The item hash: the category's hash, XORed with the action's and the name's when they are given
/// (an empty text counts as not given).
std::int32_t MakeAchieveItemHash(std::string_view category, std::string_view action = {}, std::string_view name = {});

}  // namespace Tavik::Achievement::AchieveUtil
