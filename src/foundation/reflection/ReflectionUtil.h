#pragma once

#include <any>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Format.h"
#include "foundation/reflection/Exceptions.h"
#include "foundation/reflection/TypeName.h"

/// Turns loosely typed values (bound values, keys read from tables) into the type asked for.
///
/// Conversions run between bools, characters, integers, floating-point numbers and texts: numbers
/// narrow with a range check and round halves to even, texts are read with "." as the mark, bools
/// read "True" / "False" in any case, and a big integer becomes its short display text ("1,500",
/// "1,235M"). Date-times (`Tavik::DateTime`) turn into their round-trip text
/// ("2026-01-05T10:20:30.0000000Z") and are read back from it, or from a date alone
/// ("2026-01-05"); they convert to no number. Any other value converts only to its own type.
namespace Tavik::ReflectionUtil {

namespace detail {
/// Fills `out` (an empty optional of the target type) when `raw` converts; the target is named by
/// `target`.
bool Convert(const std::any& raw, const std::type_info& target, std::any& out);
}  // namespace detail

/// The text of a loosely typed value; the empty text for none and for types it does not know.
std::string TextOf(const std::any& value);

/// The converted value, or none (and false) when the value does not convert; never throws.
template <class T>
bool TryConvertValue(const std::any& rawValue, std::optional<T>& convertedValue) {
    convertedValue.reset();
    if (!rawValue.has_value())
        return false;
    if (rawValue.type() == typeid(T)) {
        convertedValue = std::any_cast<T>(rawValue);
        return true;
    }
    std::any out;
    try {
        if (!detail::Convert(rawValue, typeid(T), out) || out.type() != typeid(T))
            return false;
    } catch (...) {
        return false;
    }
    convertedValue = std::any_cast<T>(std::move(out));
    return true;
}

/// For no value, a value-initialised T; else the converted value, or the raw value unchanged when
/// it does not convert.
template <class T>
std::any ConvertValue(const std::any& rawValue) {
    if (!rawValue.has_value())
        return T{};
    std::optional<T> converted;
    if (TryConvertValue(rawValue, converted))
        return std::move(*converted);
    return rawValue;
}

/// `ConvertValue` as a T; a value that does not convert throws `InvalidCastException` with
/// "Can't cast value '<text>' to type '<T>'".
template <class T>
T GetValue(const std::any& rawValue) {
    std::any converted = ConvertValue<T>(rawValue);
    if (converted.type() != typeid(T))
        throw InvalidCastException(
            engine::Format("Can't cast value '{0}' to type '{1}'", TextOf(rawValue), FullTypeName<T>()));
    return std::any_cast<T>(std::move(converted));
}

}  // namespace Tavik::ReflectionUtil
