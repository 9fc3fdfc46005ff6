#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/math/BigInteger.h"

namespace Tavik {

/// An arbitrary-precision decimal: a big-integer mantissa times a power of ten, kept in normal
/// form (a zero mantissa has exponent 0; otherwise the mantissa does not end in a 0 digit).
///
/// Sums, differences and products are exact. Division works to `DIGITS_RESOLUTION` significant
/// digits and truncates. A sum or difference of numbers whose exponents lie more than ten million
/// apart would need that many digits and throws `std::overflow_error` instead. A number is undefined when it came from
/// a non-finite double, from a division by zero or from an operation on an undefined number; like a not-a-number, it is
/// neither equal to, unequal to, less nor greater than anything, itself included.
class BigNumber {
public:
    static inline int DIGITS_RESOLUTION = 20;

    BigNumber() = default;
    BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded = false);
    /// Decimal text: an optional "-", digits with at most one ".", and an optional exponent
    /// "e" followed by a 32-bit integer ("1.5", "-.05", "2.5E-3"). A lone "-" or "." reads as 0.
    /// Anything else, an empty text or one with a space throws `std::invalid_argument` with
    /// "Not Valid String for BigInteger Class".
    explicit BigNumber(std::string_view number);
    /// A non-finite value gives an undefined number. With `useDoubleToString` the value is read
    /// from its shortest text form ("0.1"); otherwise it is the exact value the double holds
    /// (0.1 has 55 significant digits).
    explicit BigNumber(double value, bool useDoubleToString = false);

    bool IsUndefined() const { return isUndefinded; }
    const BigInteger& numBase() const { return mantissa; }
    const BigInteger& numExp() const { return exponent; }

    void CopyFrom(const BigNumber& value) { *this = value; }
    /// Brings the number to normal form; the constructors and operators already do.
    void Simplify();
    bool Equals(const BigNumber& other) const { return *this == other; }
    /// Whether the exact value of `value` equals the value of its shortest text form.
    static bool IsToStringCorrect(double value);

    /// Plain decimal text without exponent or leading zero: "1.5", ".5", "-.05", "1000";
    /// "undefined" for an undefined number.
    std::string ToString() const;
    std::size_t GetHashCode() const;

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    friend bool operator==(const BigNumber& a, const BigNumber& b);
    friend bool operator!=(const BigNumber& a, const BigNumber& b);
    friend bool operator<(const BigNumber& a, const BigNumber& b);
    friend bool operator<=(const BigNumber& a, const BigNumber& b);
    friend bool operator>(const BigNumber& a, const BigNumber& b);
    friend bool operator>=(const BigNumber& a, const BigNumber& b);

private:
    static BigNumber Undefined() { return BigNumber(BigInteger(0), BigInteger(0), true); }
    /// The sign of a - b; both defined.
    static int Compare(const BigNumber& a, const BigNumber& b);

    BigInteger mantissa;
    BigInteger exponent;
    bool isUndefinded = false;
};

}  // namespace Tavik

template <>
struct std::hash<Tavik::BigNumber> {
    std::size_t operator()(const Tavik::BigNumber& value) const { return value.GetHashCode(); }
};
