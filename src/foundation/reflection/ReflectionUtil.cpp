/*
 * Converts a value of unknown type into a requested type, or into text. `Sort` first reduces the
 * many possible source types to a few kinds in a `Loose`, and one converter for each family of
 * targets then switches on that kind. The converters answer with an empty optional when a value
 * does not fit, and `Put` turns that into false without touching the output. A new source type
 * therefore has to be added to `Sort` and to the converters that should accept it.
 */
#include "foundation/reflection/ReflectionUtil.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

#include "foundation/math/BigInteger.h"
#include "foundation/math/NumericExtension.h"
#include "foundation/text/Parse.h"
#include "foundation/text/TextForm.h"
#include "foundation/time/DateTime.h"

namespace Tavik::ReflectionUtil {
namespace {

// A loosely typed value sorted into what the conversions understand.
struct Loose {
    enum class Kind { Other, Bool, Char, Signed, Unsigned, Floating, Text, Big, Date } kind = Kind::Other;
    bool flag = false;
    char character = 0;
    std::int64_t sint = 0;
    std::uint64_t uint = 0;
    double real = 0;
    // Remembers that `real` came from a float. Widened to double, 0.1f is 0.10000000149011612, so
    // `ToString` goes back to float before making the text.
    bool single = false;
    std::string text;
    // Points into the `std::any` given to `Sort` and owns nothing, so the `Loose` must not outlive
    // that value.
    const BigInteger* big = nullptr;
    DateTime date;
};

template <class T>
bool Take(const std::any& raw, Loose& out, Loose::Kind kind) {
    const T* value = std::any_cast<T>(&raw);
    if (!value)
        return false;
    out.kind = kind;
    // `bool` and `char` are tested first because they are integral types too and would otherwise
    // land in `sint` or `uint`.
    if constexpr (std::is_same_v<T, bool>)
        out.flag = *value;
    else if constexpr (std::is_same_v<T, char>)
        out.character = *value;
    else if constexpr (std::is_floating_point_v<T>) {
        out.real = *value;
        out.single = std::is_same_v<T, float>;
    } else if constexpr (std::is_signed_v<T>)
        out.sint = *value;
    else
        out.uint = *value;
    return true;
}

Loose Sort(const std::any& raw) {
    using K = Loose::Kind;
    Loose l;
    // `any_cast` does not convert between integer types, so each built-in one is tried in turn.
    // Both `long` and `long long` are needed, since they are distinct types even where they have
    // the same size.
    if (Take<bool>(raw, l, K::Bool) || Take<char>(raw, l, K::Char) || Take<signed char>(raw, l, K::Signed) ||
        Take<short>(raw, l, K::Signed) || Take<int>(raw, l, K::Signed) || Take<long>(raw, l, K::Signed) ||
        Take<long long>(raw, l, K::Signed) || Take<unsigned char>(raw, l, K::Unsigned) ||
        Take<unsigned short>(raw, l, K::Unsigned) || Take<unsigned>(raw, l, K::Unsigned) ||
        Take<unsigned long>(raw, l, K::Unsigned) || Take<unsigned long long>(raw, l, K::Unsigned) ||
        Take<float>(raw, l, K::Floating) || Take<double>(raw, l, K::Floating))
        return l;
    if (const auto* s = std::any_cast<std::string>(&raw)) {
        l.kind = K::Text;
        l.text = *s;
    } else if (const auto* v = std::any_cast<std::string_view>(&raw)) {
        l.kind = K::Text;
        l.text = std::string(*v);
    } else if (const auto* p = std::any_cast<const char*>(&raw)) {
        l.kind = K::Text;
        // A null pointer counts as empty text, because building a `std::string` from null is not
        // allowed.
        l.text = *p ? *p : "";
    } else if (const auto* b = std::any_cast<BigInteger>(&raw)) {
        l.kind = K::Big;
        l.big = b;
    } else if (const auto* d = std::any_cast<DateTime>(&raw)) {
        l.kind = K::Date;
        l.date = *d;
    }
    return l;
}

template <class T>
std::optional<T> Narrow(long double value) {
    // The test is written as a negated "inside the range" so that NaN, for which both comparisons
    // are false, is refused too. 300 for an `unsigned char` gives nothing instead of wrapping to
    // 44.
    if (!(value >= static_cast<long double>(std::numeric_limits<T>::lowest()) &&
          value <= static_cast<long double>(std::numeric_limits<T>::max())))
        return std::nullopt;
    return static_cast<T>(value);
}

template <class T>
std::optional<T> ToInteger(const Loose& l) {
    using K = Loose::Kind;
    switch (l.kind) {
        case K::Bool: return static_cast<T>(l.flag ? 1 : 0);
        // Going through `unsigned char` makes the result independent of whether `char` is signed:
        // the byte 0xE9 gives 233, which fits an `int` but not a `signed char`.
        case K::Char: return Narrow<T>(static_cast<unsigned char>(l.character));
        case K::Signed: return Narrow<T>(static_cast<long double>(l.sint));
        case K::Unsigned: return Narrow<T>(static_cast<long double>(l.uint));
        case K::Floating:
            if (!std::isfinite(l.real))
                return std::nullopt;
            // Rounds to the nearest whole number before the range check. In the default rounding
            // mode ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
            return Narrow<T>(std::nearbyint(static_cast<long double>(l.real)));
        case K::Text: {
            const std::string_view body = Parse::TrimWhite(l.text);
            std::string_view digits = body;
            // `std::from_chars` does not accept a leading plus, so one is removed: "+5" reads as
            // 5. The check for a minus keeps "+-5" from passing as -5, and a lone "+" is left in
            // place to fail.
            if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-')
                digits.remove_prefix(1);
            T value{};
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // The whole text has to be consumed, so "12abc" is refused instead of reading as 12.
            // Numbers outside the range of T come back as an error as well.
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
                return std::nullopt;
            return value;
        }
        default: return std::nullopt;
    }
}

template <class T>
std::optional<T> ToFloating(const Loose& l) {
    using K = Loose::Kind;
    switch (l.kind) {
        case K::Bool: return static_cast<T>(l.flag ? 1 : 0);
        case K::Signed: return static_cast<T>(l.sint);
        case K::Unsigned: return static_cast<T>(l.uint);
        case K::Floating: return static_cast<T>(l.real);
        case K::Text:
            if constexpr (std::is_same_v<T, float>)
                return Parse::Float(l.text);
            else
                return Parse::Double(l.text);
        default: return std::nullopt;
    }
}

std::optional<std::string> ToString(const Loose& l) {
    using K = Loose::Kind;
    switch (l.kind) {
        case K::Bool: return ToText(l.flag);
        case K::Char: return std::string(1, l.character);
        case K::Signed: return ToText(l.sint);
        case K::Unsigned: return ToText(l.uint);
        case K::Floating: return l.single ? ToText(static_cast<float>(l.real)) : ToText(l.real);
        case K::Text: return l.text;
        case K::Big: return NumericExtension::FormatNumber(*l.big);
        case K::Date: return l.date.ToRoundTripString();
        default: return std::nullopt;
    }
}

// Any number other than zero is true, NaN included. A `char` has no truth value here and gives
// nothing.
std::optional<bool> ToBool(const Loose& l) {
    using K = Loose::Kind;
    switch (l.kind) {
        case K::Bool: return l.flag;
        case K::Signed: return l.sint != 0;
        case K::Unsigned: return l.uint != 0;
        case K::Floating: return l.real != 0;
        case K::Text: return Parse::Bool(l.text);
        default: return std::nullopt;
    }
}

std::optional<char> ToChar(const Loose& l) {
    using K = Loose::Kind;
    switch (l.kind) {
        case K::Char: return l.character;
        // The accepted range follows the platform's `char`: 200 fits only where it is unsigned.
        case K::Signed: return Narrow<char>(static_cast<long double>(l.sint));
        case K::Unsigned: return Narrow<char>(static_cast<long double>(l.uint));
        case K::Text:
            // Counts bytes, not characters, so a letter that takes two bytes in UTF-8 is refused.
            if (l.text.size() == 1)
                return l.text[0];
            return std::nullopt;
        default: return std::nullopt;
    }
}

template <class T>
bool Put(std::optional<T> value, std::any& out) {
    if (!value)
        return false;
    // `out` then holds exactly a T, the type that the caller's `any_cast` must name.
    out = *value;
    return true;
}

template <class T>
bool Integer(const Loose& l, const std::type_info& target, std::any& out) {
    // The type test comes first, so the conversion runs only for the one T that matches. If it
    // fails, the other attempts in `Convert` fail on their type test and the result is false.
    return target == typeid(T) && Put(ToInteger<T>(l), out);
}

}  // namespace

namespace detail {

// The targets are tried in a deliberate order. Text comes first because it is the one target that
// big integers and dates can reach; after the `DateTime` target, which accepts text alone, those
// two kinds are turned away. The integer types come last, as a chain that also answers false for a
// target nobody handles.
bool Convert(const std::any& raw, const std::type_info& target, std::any& out) {
    const Loose l = Sort(raw);
    if (l.kind == Loose::Kind::Other)
        return false;
    if (target == typeid(std::string))
        return Put(ToString(l), out);
    if (target == typeid(DateTime))
        return l.kind == Loose::Kind::Text && Put(DateTime::Parse(l.text), out);
    if (l.kind == Loose::Kind::Big || l.kind == Loose::Kind::Date)
        return false;
    if (target == typeid(bool))
        return Put(ToBool(l), out);
    if (target == typeid(char))
        return Put(ToChar(l), out);
    // A `char` is refused for floating-point targets although integers accept it: 'A' becomes the
    // `int` 65 but not 65.0.
    if (target == typeid(float))
        return l.kind != Loose::Kind::Char && Put(ToFloating<float>(l), out);
    if (target == typeid(double))
        return l.kind != Loose::Kind::Char && Put(ToFloating<double>(l), out);
    return Integer<signed char>(l, target, out) || Integer<short>(l, target, out) || Integer<int>(l, target, out) ||
           Integer<long>(l, target, out) || Integer<long long>(l, target, out) ||
           Integer<unsigned char>(l, target, out) || Integer<unsigned short>(l, target, out) ||
           Integer<unsigned>(l, target, out) || Integer<unsigned long>(l, target, out) ||
           Integer<unsigned long long>(l, target, out);
}

}  // namespace detail

// Gives empty text for no value and for types that `Sort` does not know, so callers cannot tell
// these from an empty string. A big integer is written with its own `ToString` here, whereas
// `Convert` uses `FormatNumber`.
std::string TextOf(const std::any& value) {
    if (!value.has_value())
        return {};
    const Loose l = Sort(value);
    if (l.kind == Loose::Kind::Big)
        return l.big->ToString();
    try {
        return ToString(l).value_or(std::string());
    } catch (const std::out_of_range&) {
        return {};  // a date-time outside the calendar
    }
}

}  // namespace Tavik::ReflectionUtil
