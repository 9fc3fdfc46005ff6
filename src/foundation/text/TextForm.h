#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Format.h"

namespace Tavik {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// The text form of a value, as "{0}" writes it: "True" / "False", numbers with ".", a float with
/// at most seven significant digits. An absent value (an empty optional, a null pointer) gives the
/// empty text; a pointer otherwise gives the text of what it points at.
template <class T>
std::string ToText(const T& value) {
    if constexpr (IsOptional<T>::value) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_pointer_v<T>) {
        return value ? ToText(*value) : std::string();
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else {
        return engine::FormatValue(engine::FormatArg(value), {});
    }
}

/// Whether a value counts as absent: an empty optional or a null pointer.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else if constexpr (std::is_pointer_v<T> || std::is_same_v<T, std::nullptr_t>)
        return value == nullptr;
    else
        return false;
}

}  // namespace Tavik
