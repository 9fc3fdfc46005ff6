#pragma once

#include <cstdint>
#include <type_traits>

/// Flag operations on enumerations whose members are bits, done on their 32-bit values.
namespace Tavik::EnumExtension {

template <class T>
requires std::is_enum_v<T> T SetFlag(T flags, T flag) {
    return static_cast<T>(static_cast<std::int32_t>(flags) | static_cast<std::int32_t>(flag));
}

template <class T>
requires std::is_enum_v<T> T UnsetFlag(T flags, T flag) {
    return static_cast<T>(static_cast<std::int32_t>(flags) & ~static_cast<std::int32_t>(flag));
}

template <class T>
requires std::is_enum_v<T> T ToggleFlag(T flags, T flag) {
    return static_cast<T>(static_cast<std::int32_t>(flags) ^ static_cast<std::int32_t>(flag));
}

/// Whether every bit of `flag` is set in `flags`.
template <class T>
requires std::is_enum_v<T>
bool HasFlag(T flags, T flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

template <class T>
requires std::is_enum_v<T> T ConvertTo(std::int32_t value) {
    return static_cast<T>(value);
}

}  // namespace Tavik::EnumExtension
