/*
 * Turns numbers, above all BigInteger values, into short display text and carries out the
 * arithmetic that needs. FormatNumber finds the decimal exponent from the digit string, divides by
 * a power of a thousand through DivideAndReturnDouble and appends a suffix from the exponents
 * table. The constants and the table are built on first use and live until the program ends, so
 * references and views into them stay valid.
 */
#include "foundation/math/NumericExtension.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"
#include "foundation/math/Rounding.h"

namespace Tavik::NumericExtension {
namespace {

// Digits with a "," between groups of three, after any sign.
std::string Grouped(std::string digits) {
    const size_t first = digits[0] == '-' ? 1 : 0;
    // Works from the right, so earlier insertions don't shift the places still to come. Starting
    // after the sign keeps "-123456" from becoming "-,123,456".
    for (size_t i = digits.size(); i > first + 3; i -= 3)
        digits.insert(i - 3, 1, ',');
    return digits;
}

// Rounds positive decimal digits to `keep` significant digits, halves to even; answers whether
// the rounding carried into a new leading digit.
bool RoundSignificant(std::string& digits, size_t keep) {
    if (digits.size() <= keep) {
        digits.append(keep - digits.size(), '0');
        return false;
    }
    const char next = digits[keep];
    // A non-zero digit further on means the value is above the halfway point. To four digits,
    // 12345 is a tie and stays at the even 1234, 12355 goes to 1236, and 123451 rounds up to 1235.
    const bool rest = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool odd = (digits[keep - 1] - '0') % 2 == 1;
    digits.resize(keep);
    if (next < '5' || (next == '5' && !rest && !odd))
        return false;
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    // Reached only when every kept digit was a 9: 99996 becomes 0000, then 1000, and the caller
    // has to raise its exponent.
    digits.insert(digits.begin(), '1');
    digits.resize(keep);
    return true;
}

}  // namespace

const BigInteger& bnDoublePrecision() {
    static const BigInteger value = BigInteger::Pow(10, doubleMaxScale);
    return value;
}
const BigInteger& bnDoubleMaxValue() {
    static const BigInteger value = BigInteger::FromDouble(DBL_MAX);
    return value;
}
const BigInteger& bnDoubleMinValue() {
    static const BigInteger value = -bnDoubleMaxValue();
    return value;
}

const std::array<std::string, 83>& exponents() {
    static const std::array<std::string, 83> table = [] {
        std::array<std::string, 83> t{"", "K", "M", "B", "T"};
        // The five named entries and three runs of 26 letter pairs fill all 83 places; "aa" stands
        // for 10^15.
        size_t i = 5;
        for (char first : {'a', 'b', 'c'}) {
            for (char second = 'a'; second <= 'z'; ++second)
                t[i++] = std::string{first, second};
        }
        return t;
    }();
    return table;
}

bool SafeEquals(float a, float b, float threshold) {
    return std::fabs(a - b) <= threshold;
}
bool Between(int n, int min, int max) {
    return min <= n && n <= max;
}
bool Between(float n, float min, float max) {
    return min <= n && n <= max;
}

float MapRange(float n, float min1, float max1, float min2, float max2) {
    return (n - min1) / (max1 - min1) * (max2 - min2) + min2;
}

int MapRange(int n, int min1, int max1, int min2, int max2) {
    return RoundToInt(MapRange(static_cast<float>(n), static_cast<float>(min1), static_cast<float>(max1),
                               static_cast<float>(min2), static_cast<float>(max2)));
}

bool Tolerance(float n, float other, float tolerance) {
    return std::fabs(n - other) <= tolerance;
}

std::string FormatNumber(std::int64_t n) {
    return engine::Format("{0:N0}", n);
}

std::string FormatNumber(const BigInteger& n) {
    // Negative values of any size also take this path and are written out in full.
    if (n < 1'000'000)
        return Grouped(n.ToString());
    // The exponent of the "E3" form, whose mantissa keeps four significant digits.
    std::string digits = n.ToString();
    int exponent = static_cast<int>(digits.size()) - 1;
    // 999999999 starts with exponent 8, but its four digits round to 1000 and carry, so it is
    // divided by 10^9 and gets "B" rather than showing a thousand of "M".
    if (RoundSignificant(digits, 4))
        ++exponent;
    // Past the last suffix, from an exponent of 249, the four rounded digits are written in
    // scientific form. This also keeps the table index in bounds.
    if (exponent / 3 >= static_cast<int>(exponents().size()))
        return engine::Format("{0}.{1}E+{2:000}", digits.substr(0, 1), digits.substr(1), exponent);
    const double quotient = DivideAndReturnDouble(n, BigInteger::Pow(10, RoundTo(exponent, 3)));
    std::string text = engine::Format("{0:N3}", quotient);
    for (auto& c : text) {
        if (c == '.')
            c = ',';
    }
    return text + exponents()[exponent / 3];
}

bool SafeCastToDouble(const BigInteger& value) {
    return bnDoubleMinValue() <= value && value <= bnDoubleMaxValue();
}

double DivideAndReturnDouble(const BigInteger& x, const BigInteger& y) {
    // In this path a zero y gives an infinity or a NaN; in the one below, the BigInteger division
    // throws.
    if (SafeCastToDouble(x) && SafeCastToDouble(y))
        return x.ToDouble() / y.ToDouble();
    const bool negative = (x.Sign() < 0 && y.Sign() > 0) || (y.Sign() < 0 && x.Sign() > 0);
    // Scaling x up first keeps fractional digits through the integer division. The loop takes the
    // same number of tens off again, from q until it fits a double and from result after that.
    BigInteger q = x * bnDoublePrecision() / y;
    if (q.IsZero())
        return negative ? -0.0 : 0.0;
    bool converted = false;
    double result = 0;
    for (int round = 0; round < doubleMaxScale; ++round) {
        if (!converted) {
            if (SafeCastToDouble(q)) {
                result = q.ToDouble();
                converted = true;
            } else {
                q /= 10;
            }
        }
        result /= 10;
    }
    if (converted)
        return result;
    // No round found q within the double range.
    return negative ? -HUGE_VAL : HUGE_VAL;
}

int BitCount(const BigInteger& value) {
    // The shortest little-endian two's-complement bytes: enough to hold the magnitude and a sign bit.
    const BigInteger magnitude = value.Sign() < 0 ? -value - 1 : value;
    // A full top byte needs one more for the sign: 255 takes two bytes with a top byte of 0, so
    // the count is 8. -1 takes one byte, 255, and also counts 8. Zero would count 0 and is
    // reported as 1.
    const int bytes = static_cast<int>(magnitude.BitLength() / 8) + 1;
    const unsigned last = BigInteger::LowBits(BigInteger::ShiftRightFloor(value, 8 * (bytes - 1)), 8);
    int highest = 0;
    for (unsigned b = last; b != 0; b >>= 1)
        ++highest;
    const int count = 8 * (bytes - 1) + highest;
    return count == 0 ? 1 : count;
}

BigInteger ModInverse(const BigInteger& value, const BigInteger& mod) {
    if (mod.IsZero())
        throw std::domain_error("ModInverse modulo zero");
    // Extended Euclid: a and i run down to the common divisor while d and v track the matching
    // multiples of value. For 3 modulo 7, v ends at -2 and is moved up to 5, and 3 * 5 = 15 leaves
    // 1. The result is an inverse only for a positive value that shares no factor with mod.
    BigInteger i = mod, v = 0, d = 1, a = value;
    while (a > 0) {
        const BigInteger t = i / a;
        BigInteger x = a;
        a = i % x;
        i = x;
        x = d;
        d = v - t * x;
        v = x;
    }
    v %= mod;
    if (v < 0)
        v = (v + mod) % mod;
    return v;
}

int RoundTo(int n, int to) {
    if (to == 0)
        throw std::domain_error("RoundTo a multiple of zero");
    // The division truncates, so this goes toward zero: to a multiple of 3, 8 gives 6 and -8 gives
    // -6.
    return to * (n / to);
}

std::string_view GetExponent(int exp) {
    const int index = exp / 3;
    return index >= 0 && index < static_cast<int>(exponents().size()) ? std::string_view(exponents()[index])
                                                                      : std::string_view();
}

}  // namespace Tavik::NumericExtension
