#pragma once

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/math/Statistics.h"
#include "foundation/text/TextForm.h"

/// Small operations on arrays (any random-access sequence: vectors, arrays, spans). Random choices
/// draw from the engine's shared generator unless a generator is given.
namespace Tavik::ArrayExtension {

template <std::ranges::sized_range L>
bool IsNullOrEmpty(const L& list) {
    return std::ranges::empty(list);
}

template <std::ranges::input_range L, class T>
bool Has(const L& list, const T& item) {
    return std::ranges::find(list, item) != std::ranges::end(list);
}

/// The element at a wrapping index: -1 is the last element, the length the first. An empty list
/// or an index below minus the length throws `std::out_of_range`.
template <std::ranges::random_access_range L>
decltype(auto) Get(L&& list, int index) {
    const auto length = static_cast<long long>(std::ranges::size(list));
    long long i = index;
    if (i < 0)
        i += length;
    if (length == 0 || i < 0)
        throw std::out_of_range("Get at " + std::to_string(index) + " of " + std::to_string(length));
    return std::ranges::begin(list)[static_cast<std::ptrdiff_t>(i % length)];
}

/// Index of the first element equal to `item` among `count` elements from `startIndex` (a negative
/// count: to the end); -1 when absent. A range outside the list throws `std::out_of_range`.
template <std::ranges::random_access_range L, class T>
int IndexOf(const L& list, const T& item, int startIndex = 0, int count = -1) {
    const int size = static_cast<int>(std::ranges::size(list));
    if (count < 0)
        count = size - startIndex;
    if (startIndex < 0 || count < 0 || startIndex > size - count)
        throw std::out_of_range("IndexOf outside the list");
    for (int i = startIndex; i < startIndex + count; ++i) {
        if (std::ranges::begin(list)[i] == item)
            return i;
    }
    return -1;
}

/// Index of the last element equal to `item`, searching backwards from `startIndex` (default: the
/// last element) over `count` elements (a negative count: down to the first); -1 when absent.
template <std::ranges::random_access_range L, class T>
int LastIndexOf(const L& list, const T& item, std::optional<int> startIndex = std::nullopt, int count = -1) {
    const int size = static_cast<int>(std::ranges::size(list));
    if (size == 0)
        return -1;
    const int start = startIndex.value_or(size - 1);
    if (count < 0)
        count = start + 1;
    if (start < 0 || start >= size || count > start + 1)
        throw std::out_of_range("LastIndexOf outside the list");
    for (int i = start; i > start - count; --i) {
        if (std::ranges::begin(list)[i] == item)
            return i;
    }
    return -1;
}

/// A uniformly chosen element, or a value-initialised one (0, null) for an empty list.
template <std::ranges::random_access_range L>
std::ranges::range_value_t<L> Choice(const L& list, engine::Random& rnd) {
    const int size = static_cast<int>(std::ranges::size(list));
    if (size == 0)
        return {};
    return std::ranges::begin(list)[rnd.Range(0, size)];
}
template <std::ranges::random_access_range L>
std::ranges::range_value_t<L> Choice(const L& list) {
    return Choice(list, engine::Random::Shared());
}

/// In place: for each index i but the last, swaps it with a uniform index in [i, count).
template <std::ranges::random_access_range L>
void Shuffle(L&& list, engine::Random& rnd) {
    const int size = static_cast<int>(std::ranges::size(list));
    for (int i = 0; i + 1 < size; ++i) {
        const int j = rnd.Range(i, size);
        using std::swap;
        swap(std::ranges::begin(list)[i], std::ranges::begin(list)[j]);
    }
}
template <std::ranges::random_access_range L>
void Shuffle(L&& list) {
    Shuffle(list, engine::Random::Shared());
}

/// A new array: the old elements, then `item`.
template <class T>
std::vector<T> Add(const std::vector<T>& list, T item) {
    std::vector<T> out;
    out.reserve(list.size() + 1);
    out.insert(out.end(), list.begin(), list.end());
    out.push_back(std::move(item));
    return out;
}

/// The elements after the first `offset`, at most `count` of them.
template <std::ranges::random_access_range L>
std::vector<std::ranges::range_value_t<L>> Splice(const L& list, int offset, int count) {
    const auto size = static_cast<long long>(std::ranges::size(list));
    const long long from = std::clamp<long long>(offset, 0, size);
    const long long to = std::clamp<long long>(from + std::max(count, 0), from, size);
    return {std::ranges::begin(list) + from, std::ranges::begin(list) + to};
}

/// Whether neither holds an element that the other lacks; order and repetition do not count.
template <std::ranges::input_range A, std::ranges::input_range B>
bool SimilarTo(const A& list1, const B& list2) {
    for (const auto& a : list1) {
        if (!Has(list2, a))
            return false;
    }
    for (const auto& b : list2) {
        if (!Has(list1, b))
            return false;
    }
    return true;
}

template <std::ranges::input_range L, class T>
bool Contains(const L& list, const T& item) {
    return Has(list, item);
}

/// The items' texts with `separator` between them; an absent item counts as empty text.
template <std::ranges::input_range L>
std::string Join(const L& list, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& item : list) {
        if (!first)
            out += separator;
        first = false;
        out += ToText(item);
    }
    return out;
}
inline std::string Join(std::initializer_list<std::string_view> list, std::string_view separator) {
    return Join(std::span<const std::string_view>(list.begin(), list.size()), separator);
}

/// A new array with the elements of `list` followed by those of `append`.
template <class T>
std::vector<T> Concat(const std::vector<T>& list, const std::vector<T>& append) {
    std::vector<T> out(list);
    out.insert(out.end(), append.begin(), append.end());
    return out;
}

template <std::ranges::forward_range L, class T>
void Fill(L&& list, const T& item) {
    std::ranges::fill(list, item);
}

inline float Mean(std::span<const float> values) {
    return Statistics::Mean(values);
}
inline float Median(std::span<const float> values) {
    return Statistics::Median(values);
}
inline float Variance(std::span<const float> values) {
    return Statistics::Variance(values);
}
inline float Variance(std::span<const float> values, float mean) {
    return Statistics::Variance(values, mean);
}
inline float StdDev(std::span<const float> values) {
    return Statistics::StdDev(values);
}
inline float StdDev(std::span<const float> values, float mean) {
    return Statistics::StdDev(values, mean);
}

}  // namespace Tavik::ArrayExtension
