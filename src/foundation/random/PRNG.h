#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/random/IRandomNumberGenerator.h"

namespace Tavik {

/// Ranges, coin flips, choices, random texts and triangular and normal draws on top of any
/// generator. Each draw below takes one `value` (one `Next()` of the generator) unless it says
/// otherwise. Wherever a lower and an upper end are named they may come in either order.
template <class T>
requires std::is_base_of_v<IRandomNumberGenerator, T>
class PRNG {
public:
    static constexpr std::string_view AVAILABLE_ALPHANUM_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr std::string_view AVAILABLE_ALPHA_CHARS = AVAILABLE_ALPHANUM_CHARS.substr(0, 52);
    static constexpr std::string_view AVAILABLE_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`~!@#$%^&*()-_=+|[]{};:',./<>?";

    explicit PRNG(T generator) : rnd(std::move(generator)) {}

    T& generator() { return rnd; }
    float value() { return rnd.Next(); }

    int Range(int max) { return Range(0, max); }
    /// Both ends included; `min` without a draw when the ends are equal. A draw of exactly 1 gives
    /// the upper end, never one past it.
    int Range(int min, int max) {
        if (min == max)
            return min;
        const std::int64_t lower = std::min(min, max);
        const std::int64_t upper = std::max(min, max);
        const double span = static_cast<double>(upper - lower + 1);
        const auto offset = static_cast<std::int64_t>(std::floor(static_cast<double>(value()) * span));
        return static_cast<int>(std::min(lower + offset, upper));
    }
    float Range(float max) { return Range(0.0f, max); }
    /// From the lower end towards the upper; `min` without a draw when the ends are equal.
    float Range(float min, float max) {
        if (min == max)
            return min;
        const float lower = std::min(min, max);
        const float upper = std::max(min, max);
        return lower + (upper - lower) * value();
    }
    /// One draw spread over [min1, max1] followed by (min2, max2].
    int Range(int min1, int max1, int min2, int max2) {
        const int a = Range((max1 - min1) + (max2 - min2));
        const int v = min1 + a;
        return v > max1 ? v + (min2 - max1) : v;
    }
    float Range(float min1, float max1, float min2, float max2) {
        const float v = min1 + Range((max1 - min1) + (max2 - min2));
        return v > max1 ? v + (min2 - max1) : v;
    }

    bool RandomBool() { return Range(0, 1) == 1; }
    /// False without a draw for a chance of 0 or less.
    bool RandomBool(float chance) { return chance > 0 && chance >= value(); }
    int RandomPN() { return RandomBool() ? 1 : -1; }
    int RandomPN(float chance) { return RandomBool(chance) ? 1 : -1; }

    /// A uniform element; an empty list throws `std::out_of_range`.
    int Choice(std::span<const int> nums) {
        if (nums.empty())
            throw std::out_of_range("Choice of no values");
        return nums[static_cast<std::size_t>(Range(0, static_cast<int>(nums.size()) - 1))];
    }
    /// An index drawn by weight with r = `Range(max)`: the first positive weight whose running sum
    /// exceeds r, else the last positive one. Without a positive weight it throws
    /// `std::invalid_argument`.
    int Choice(std::span<const int> weight, int max) {
        const int r = Range(max);
        int last = -1;
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < weight.size(); ++i) {
            if (weight[i] <= 0)
                continue;
            last = static_cast<int>(i);
            sum += weight[i];
            if (r < sum)
                return last;
        }
        if (last < 0)
            throw std::invalid_argument("Choice without a positive weight");
        return last;
    }

    /// `length` characters of `AVAILABLE_CHARS`; empty for a length of 0 or less.
    std::string RandomString(int length) {
        std::string out;
        for (int i = 0; i < length; ++i)
            out += AVAILABLE_CHARS[static_cast<std::size_t>(Range(0, static_cast<int>(AVAILABLE_CHARS.size()) - 1))];
        return out;
    }

    /// A draw between `low` and `high` whose density peaks at `mode` (the middle when none). Equal
    /// ends give `low`.
    float Triangular(float low = 0, float high = 1, std::optional<float> mode = std::nullopt) {
        float u = value();
        if (high == low)
            return low;
        float c = mode ? (*mode - low) / (high - low) : 0.5f;
        if (u > c) {
            u = 1 - u;
            c = 1 - c;
            std::swap(low, high);
        }
        return low + (high - low) * std::sqrt(u * c);
    }

    /// A normal draw by the Box-Muller transform: one call draws two values and makes two
    /// results, the second kept for the next call.
    float Gauss(float mu, float sigma) {
        std::optional<float> z = std::exchange(gaussNext, std::nullopt);
        if (!z) {
            const float a = value() * 3.1415927f * 2.0f;
            // 1 - value is 0 for a draw of exactly 1; the smallest normal float stands in for it.
            const float rest = std::max(1.0f - value(), std::numeric_limits<float>::min());
            const float r = std::sqrt(-2.0f * std::log(rest));
            z = std::cos(a) * r;
            gaussNext = std::sin(a) * r;
        }
        return *z * sigma + mu;
    }

private:
    T rnd;
    std::optional<float> gaussNext;
};

}  // namespace Tavik
