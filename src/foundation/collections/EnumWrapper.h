#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Tavik {

/// One value for each member of an enumeration whose members are 0 to Count - 1. A key outside
/// that range throws `std::out_of_range`.
template <class TEnum, class TValue, std::size_t Count>
requires std::is_enum_v<TEnum>
class EnumWrapper {
public:
    TValue& operator[](TEnum key) { return data[Index(key)]; }
    const TValue& operator[](TEnum key) const { return data[Index(key)]; }

private:
    static std::size_t Index(TEnum key) {
        const auto index = static_cast<long long>(key);
        if (index < 0 || index >= static_cast<long long>(Count))
            throw std::out_of_range("EnumWrapper has no member " + std::to_string(index));
        return static_cast<std::size_t>(index);
    }

    std::array<TValue, Count> data{};
};

}  // namespace Tavik
