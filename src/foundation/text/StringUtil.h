#pragma once

#include <concepts>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "foundation/text/TextForm.h"

/// Formatting, concatenation and joining of texts.
namespace Tavik::StringUtil {

/// A composite pattern ("{0}", "{1:00}") filled with the arguments; see `engine::Format`.
template <class... Args>
requires(std::constructible_from<engine::FormatArg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
    return engine::Format(format, args...);
}
/// The same over a list of arguments; an empty pattern or no arguments give the empty text.
std::string Format(std::string_view format, std::span<const engine::FormatArg> args);

/// The texts of the values in order; an absent value adds nothing.
template <class... Values>
std::string Concat(const Values&... values) {
    std::string out;
    ((out += ToText(values)), ...);
    return out;
}
/// The texts of a list's elements in order.
template <std::ranges::input_range L>
requires(!std::is_convertible_v<const L&, std::string_view>) std::string Concat(const L& values) {
    std::string out;
    for (const auto& v : values)
        out += ToText(v);
    return out;
}

/// The items' texts with `separator` between neighbours.
template <std::ranges::input_range L>
std::string Join(std::string_view separator, const L& values) {
    std::string out;
    bool first = true;
    for (const auto& v : values) {
        if (!first)
            out += separator;
        first = false;
        out += ToText(v);
    }
    return out;
}

/// Joins path parts with "/": leading empty parts vanish, later empty ones leave their slash
/// ("a", "", "b" gives "a//b").
template <std::ranges::input_range L>
std::string Combine(const L& parts) {
    std::string out;
    for (const auto& part : parts) {
        if (out.empty())
            out = ToText(part);
        else
            out += "/" + ToText(part);
    }
    return out;
}
std::string Combine(std::initializer_list<std::string_view> parts);

}  // namespace Tavik::StringUtil
