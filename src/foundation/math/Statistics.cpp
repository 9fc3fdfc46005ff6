/*
 * Reduces a span of floats to one figure without changing it; the variance without a given mean
 * runs over the values twice, and the deviations are roots of the variances.
 */
#include "foundation/math/Statistics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Tavik::Statistics {

float Mean(std::span<const float> values) {
    float sum = 0;
    for (float v : values)
        sum += v;
    return sum / static_cast<float>(values.size());
}

float Median(std::span<const float> values) {
    if (values.empty())
        throw std::invalid_argument("Median of no values");
    std::vector<float> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    // Four values give index 1, the second smallest.
    return sorted[(sorted.size() - 1) / 2];
}

float Variance(std::span<const float> values, float mean) {
    float sum = 0;
    for (float v : values)
        sum += (mean - v) * (mean - v);
    // 2, 4 and 6 about the mean 4 give 8 / 2 = 4.
    return sum / (static_cast<float>(values.size()) - 1);
}

float Variance(std::span<const float> values) {
    return Variance(values, Mean(values));
}
float StdDev(std::span<const float> values) {
    return std::sqrt(Variance(values));
}
float StdDev(std::span<const float> values, float mean) {
    return std::sqrt(Variance(values, mean));
}

}  // namespace Tavik::Statistics
