#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/math/BigInteger.h"

/// Number utilities: display texts of counts and big integers with short suffixes, a big-integer
/// division that yields a double beyond the double range, tolerance tests and range mapping.
namespace Tavik::NumericExtension {

inline constexpr int doubleMaxScale = 308;
/// 10^308, the scale of `DivideAndReturnDouble`.
const BigInteger& bnDoublePrecision();
/// The largest finite double and its negative, as big integers.
const BigInteger& bnDoubleMaxValue();
const BigInteger& bnDoubleMinValue();

/// Suffixes by exponent / 3: "", "K", "M", "B", "T", then "aa" to "az", "ba" to "bz", "ca" to "cz".
const std::array<std::string, 83>& exponents();

bool SafeEquals(float a, float b, float threshold = 0.001f);
bool Between(int n, int min, int max);
bool Between(float n, float min, float max);
/// Maps n linearly from [min1, max1] onto [min2, max2]; an empty input range gives a non-finite value.
float MapRange(float n, float min1, float max1, float min2, float max2);
/// The same in single precision, rounded half to even; a result that is no int throws `std::overflow_error`.
int MapRange(int n, int min1, int max1, int min2, int max2);
bool Tolerance(float n, float other, float tolerance);

/// All digits with comma groups: 1234567 gives "1,234,567".
std::string FormatNumber(std::int64_t n);
/// Below a million the digit-grouped form; from there four significant digits with a comma as the
/// mark and a suffix: 1,234,567 gives "1,235M", 10^15 gives "1,000aa". Past the last suffix
/// (10^249 on) the scientific form "1.000E+249".
std::string FormatNumber(const BigInteger& n);

/// x / y as a double, also when x or y lie beyond the double range; y = 0 throws `std::domain_error`
/// unless both fit a double (then the division is the double one).
double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y);
/// Significant bits of the shortest two's-complement byte form: 255 gives 8, 256 gives 9, 0 and 1
/// give 1, -1 gives 8.
int BitCount(const BigInteger& value);
/// The inverse of value modulo mod by the extended Euclidean algorithm. When the two are not
/// coprime the answer is no inverse; nothing checks that. mod = 0 throws `std::domain_error`.
BigInteger ModInverse(const BigInteger& value, const BigInteger& mod);

/// to x (n / to), the division truncating toward zero: RoundTo(7, 3) is 6.
int RoundTo(int n, int to);
/// The suffix of an exponent; past the table the empty text.
std::string_view GetExponent(int exp);
bool SafeCastToDouble(const BigInteger& value);

}  // namespace Tavik::NumericExtension
