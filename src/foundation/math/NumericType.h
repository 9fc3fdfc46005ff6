#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Format.h"
#include "foundation/reflection/Exceptions.h"

namespace Tavik {

/// Whether T is one of the built-in numbers: the signed and unsigned integers of 8 to 64 bits and
/// the two floating-point types (not bool, not the character types).
template <class T>
inline constexpr bool IsNumericType = (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                                       !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                                       !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>) ||
                                      std::is_same_v<T, float> || std::is_same_v<T, double>;

/// One number of any built-in numeric type, compared by its own type. Made for another type it
/// throws `NumericTypeExpectedException`.
template <class T>
class NumericType {
public:
    explicit NumericType(T obj) : value(std::move(obj)) {
        if constexpr (!IsNumericType<T>)
            throw NumericTypeExpectedException(
                "The type inputted into the NumericType generic must be a numeric type.");
    }

    const T& GetValue() const { return value; }
    std::any GetValueAsObject() const { return value; }
    void SetValue(T newValue) { value = std::move(newValue); }

    bool Equals(const NumericType& other) const { return *this == other; }
    std::size_t GetHashCode() const { return std::hash<T>()(value); }
    std::string ToString() const { return engine::Format("{0}", value); }

    friend bool operator<(const NumericType& a, const NumericType& b) {
        if constexpr (IsNumericType<T>)
            return a.value < b.value;
        else
            throw NumericTypeExpectedException("Please compare valid numeric types with numeric generics.");
    }
    friend bool operator>(const NumericType& a, const NumericType& b) {
        if constexpr (IsNumericType<T>)
            return a.value > b.value;
        else
            throw NumericTypeExpectedException("Please compare valid numeric types.");
    }
    friend bool operator==(const NumericType& a, const NumericType& b) { return !(a > b) && !(a < b); }
    friend bool operator<=(const NumericType& a, const NumericType& b) { return a == b || a < b; }
    friend bool operator>=(const NumericType& a, const NumericType& b) { return a == b || a > b; }

private:
    T value;
};

}  // namespace Tavik
