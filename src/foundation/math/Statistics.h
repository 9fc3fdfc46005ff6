#pragma once

#include <span>

/// Single-precision statistics over a sequence of floats, shared by the maths utility and the
/// collection extensions.
namespace Tavik::Statistics {

/// The sum divided by the count: NaN for no values.
float Mean(std::span<const float> values);
/// The element at (n - 1) / 2 of the sorted values (the lower middle for an even count); the input
/// keeps its order. No values throw `std::invalid_argument`.
float Median(std::span<const float> values);
/// The sample variance, divided by n - 1: NaN for fewer than two values.
float Variance(std::span<const float> values, float mean);
float Variance(std::span<const float> values);
float StdDev(std::span<const float> values);
float StdDev(std::span<const float> values, float mean);

}  // namespace Tavik::Statistics
