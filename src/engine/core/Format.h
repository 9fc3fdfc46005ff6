#pragma once

/// Run-time formatting of composite patterns: "{0}", "{1,5}", "{0:00}", "{0:0.000}", "{0:#,0}",
/// "{0:N2}", "{{" and "}}". Patterns come from content and code alike, so they are read at run time,
/// and a bad one throws `FormatError` instead of printing something half right.
///
/// Numbers are written with "." and "," whatever the machine's locale; `FormatWith` takes other marks
/// for text that a player reads in their own convention. Rounding is of the exact value of the number
/// (a float by its own value, not by a widened guess), to the nearest, halves to the even neighbour.
/// A value that rounds to zero is written without a minus sign.
///
/// Format specifiers (the text after ":"):
/// - none: integers in full, bools as "True" / "False", a double in its shortest exact form, a float
///   with at most seven significant digits; both switch to "1E+16" style for very large or small values.
/// - standard: "D" (integers, minimum digits), "X"/"x" (integers, hexadecimal, negative numbers in the
///   two's complement of their own width), "F" fixed, "N" fixed with digit groups, "P" percent ("50%"),
///   "E"/"e" scientific ("1.235E+006"), "G" general, "R" round trip; each letter may carry up to two
///   digits of precision ("N0", "F2", "D3"). F, N and P default to two decimals, E to six.
/// - custom: "0" (digit or zero), "#" (digit if any), "." (decimal mark), "," (digit groups, or divide
///   by a thousand when it stands just left of the decimal mark or at the end), "%" (times a hundred),
///   "E+0" style exponents, 'quoted' or "quoted" literals, "\" escapes, and up to three sections split by
///   ";" for positive, negative and zero values. Other characters are copied as they stand.
/// Bools and texts ignore the specifier. An alignment "{0,5}" pads on the left to five characters,
/// "{0,-5}" on the right.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

namespace engine {

/// A pattern or a format specifier that cannot be read, or a specifier that does not suit its value.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The marks that numbers are written with.
struct NumberSeparators {
    std::string decimal = ".";
    std::string group = ",";
};

/// Anything that offers its own text form.
template <class T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

/// One argument of a pattern. Built implicitly from numbers, bools, characters, texts, values with a
/// `ToString()` and values that fmt can print. A text argument refers to the caller's text, so an
/// argument must not outlive what it was made from.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Single, Double, Bool, Text };

    template <class T>
    requires std::same_as<T, bool> FormatArg(T value) : kind_(Kind::Bool), bool_(value) {}

    FormatArg(char value) : kind_(Kind::Text), owned_(1, value), owns_(true) {}

    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value) : kind_(Kind::Signed), signed_(value), bits_(sizeof(T) * 8) {}

    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : kind_(Kind::Unsigned), unsigned_(value), bits_(sizeof(T) * 8) {}

    template <std::floating_point T>
    FormatArg(T value)
        : kind_(std::same_as<T, float> ? Kind::Single : Kind::Double), double_(static_cast<double>(value)) {}

    FormatArg(const char* text) : kind_(Kind::Text), view_(text ? text : "") {}
    FormatArg(std::string_view text) : kind_(Kind::Text), view_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), view_(text) {}

    template <HasToString T>
    requires(!std::convertible_to<const T&, std::string_view>) FormatArg(const T& value)
        : kind_(Kind::Text), owned_(value.ToString()), owns_(true) {}

    template <class T>
    requires(!HasToString<T> && !std::is_arithmetic_v<T> && !std::convertible_to<const T&, std::string_view> &&
             fmt::is_formattable<T>::value) FormatArg(const T& value)
        : kind_(Kind::Text), owned_(fmt::format("{}", value)), owns_(true) {}

    Kind kind() const { return kind_; }
    std::string_view text() const { return owns_ ? std::string_view(owned_) : view_; }
    int64_t signedValue() const { return signed_; }
    uint64_t unsignedValue() const { return unsigned_; }
    double doubleValue() const { return double_; }
    bool boolValue() const { return bool_; }
    /// Width in bits of an integer argument, for the two's complement of "X".
    int bits() const { return bits_; }

private:
    Kind kind_ = Kind::Text;
    bool bool_ = false;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    double double_ = 0;
    int bits_ = 0;
    std::string_view view_;
    std::string owned_;
    bool owns_ = false;
};

/// Fills `pattern` with `args`; an index without an argument is a `FormatError`.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args,
                       const NumberSeparators& separators = {});

/// One value written with one specifier, as "{0:specifier}" would write it: `FormatValue(2.5, "0.00")`.
std::string FormatValue(const FormatArg& value, std::string_view specifier, const NumberSeparators& separators = {});

/// `Format("{0:00}:{1:00}", 5, 7)` gives "05:07".
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

/// As `Format`, with the decimal and group marks given.
template <class... Args>
std::string FormatWith(const NumberSeparators& separators, std::string_view pattern, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(pattern, list, separators);
}

}  // namespace engine
