#pragma once

#include <concepts>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/collections/ArrayExtension.h"
#include "foundation/text/Parse.h"
#include "foundation/text/TextForm.h"

/// Small operations on lists. Those that lists share with arrays are the same operations.
namespace Tavik::ListExtension {

using ArrayExtension::Choice;
using ArrayExtension::Get;
using ArrayExtension::Has;
using ArrayExtension::IsNullOrEmpty;
using ArrayExtension::Mean;
using ArrayExtension::Median;
using ArrayExtension::Shuffle;
using ArrayExtension::Splice;
using ArrayExtension::StdDev;
using ArrayExtension::Variance;

/// Exchanges two elements. Nothing happens for an empty list or a `dstIndex` outside the list; a
/// `srcIndex` outside it throws `std::out_of_range`.
template <class T>
void Swap(std::vector<T>& list, int srcIndex, int dstIndex) {
    if (list.empty() || dstIndex < 0 || dstIndex >= static_cast<int>(list.size()))
        return;
    using std::swap;
    swap(list.at(static_cast<std::size_t>(srcIndex)), list[static_cast<std::size_t>(dstIndex)]);
}

/// Calls `action` on each element by index, reading the count again before every call, so that
/// the action may add or remove elements.
template <class T, class F>
void ForEach(std::vector<T>& list, F&& action) {
    for (std::size_t i = 0; i < list.size(); ++i)
        action(list[i]);
}

/// A new list of copies of the elements; an element type with its own `Clone()` is copied through it.
template <class T>
std::vector<T> Clone(const std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        if constexpr (requires {
                          { item.Clone() } -> std::convertible_to<T>;
                      })
            out.push_back(item.Clone());
        else
            out.push_back(item);
    }
    return out;
}

/// Each element's text read as an int, an empty text giving 0; other texts that are no number throw.
template <std::ranges::input_range L>
std::vector<int> ToIntArray(const L& list) {
    std::vector<int> out;
    for (const auto& item : list) {
        const std::string text = ToText(item);
        out.push_back(text.empty() ? 0 : Parse::Int(text));
    }
    return out;
}

template <std::ranges::input_range L>
std::vector<float> ToFloatArray(const L& list) {
    std::vector<float> out;
    for (const auto& item : list) {
        const std::string text = ToText(item);
        out.push_back(text.empty() ? 0.0f : Parse::Float(text));
    }
    return out;
}

template <std::ranges::input_range L>
std::vector<std::string> ToStringArray(const L& list) {
    std::vector<std::string> out;
    for (const auto& item : list)
        out.push_back(ToText(item));
    return out;
}

}  // namespace Tavik::ListExtension
