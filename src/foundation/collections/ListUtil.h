#pragma once

#include <optional>
#include <vector>

/// Builders of integer sequences.
namespace Tavik::ListUtil {

/// `length` copies of `value`.
std::vector<int> Populate(int length, int value);
/// start, start + step, start + 2 step ... of `length` elements. With `except` (even an empty one)
/// the distinct values of that sequence that are not in it, in order of first occurrence.
std::vector<int> NumericArray(int length, int start = 0, int step = 1,
                              const std::optional<std::vector<int>>& except = std::nullopt);
std::vector<int> NumericList(int length, int start = 0, int step = 1,
                             const std::optional<std::vector<int>>& except = std::nullopt);

}  // namespace Tavik::ListUtil
