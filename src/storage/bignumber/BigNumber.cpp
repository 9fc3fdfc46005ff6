/*
 * Computes with decimals held as a mantissa and a power of ten. Text and doubles are turned into
 * that pair and brought to normal form, and arithmetic results pass through the constructor that
 * does the same, because equality and hashing compare the two parts directly. Addition and
 * subtraction go through Align to share one exponent; ordering does so only when magnitudes match.
 * The operators deal with undefined operands before they touch the digits.
 */
#include "storage/bignumber/BigNumber.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/format.h>

namespace Tavik {

namespace {

const char* const invalidText = "Not Valid String for BigInteger Class";

/// The longest power of ten an operation may build to line up two exponents.
constexpr std::int64_t maxAlignDigits = 10'000'000;

/// 10^n for an exponent difference.
BigInteger Pow10(const BigInteger& n) {
    // The limit is checked before the narrowing below, so the count fits both the 64-bit and the
    // unsigned type. Callers subtract the smaller exponent from the larger, which keeps n from
    // being negative.
    if (n > BigInteger(maxAlignDigits))
        throw std::overflow_error("BigNumber exponents too far apart");
    const std::int64_t count = n.ToInt64();
    return BigInteger::Pow(BigInteger(10), static_cast<unsigned>(count));
}

std::size_t DigitCount(const BigInteger& value) {
    return BigInteger::Abs(value).ToString().size();
}

/// The whole text as a 32-bit integer with an optional sign.
bool ReadInt32(std::string_view text, std::int32_t& out) {
    // std::from_chars accepts a leading "-" but no "+", so the plus of "e+5" is taken off here.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end must be reached as well: for "3x" the parse succeeds but stops at the "x", and the
    // text is rejected.
    return error == std::errc() && end == text.data() + text.size();
}

/// The mantissas of a and b brought to the smaller of their exponents, which is returned.
BigInteger Align(const BigNumber& a, const BigNumber& b, BigInteger& ma, BigInteger& mb) {
    ma = a.numBase();
    mb = b.numBase();
    // The number with the larger exponent is scaled up, so no digit is lost. For 1.5 + 0.25, 15e-1
    // becomes 150e-2 beside 25e-2, and the sum is 175e-2.
    if (a.numExp() > b.numExp()) {
        ma *= Pow10(a.numExp() - b.numExp());
        return b.numExp();
    }
    mb *= Pow10(b.numExp() - a.numExp());
    return a.numExp();
}

}  // namespace

BigNumber::BigNumber(BigInteger numBase, BigInteger numExp, bool isUndefinded)
    : mantissa(std::move(numBase)), exponent(std::move(numExp)), isUndefinded(isUndefinded) {
    Simplify();
}

BigNumber::BigNumber(std::string_view number) {
    if (number.empty() || number.find(' ') != std::string_view::npos)
        throw std::invalid_argument(invalidText);
    std::string text(number);
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative)
        ++i;
    // Digits are gathered without the point, and exp records where it stood. "2.5E-3" gives digits
    // "25" and exp -1, then -4 after the shift, which is 0.0025.
    std::string digits;
    std::int64_t exp = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'e') {
            std::int32_t shift = 0;
            if (!ReadInt32(std::string_view(text).substr(i + 1), shift))
                throw std::invalid_argument(invalidText);
            exp += shift;
            // ReadInt32 has consumed the whole rest of the text, so nothing is left to scan.
            break;
        }
        if (c >= '0' && c <= '9') {
            digits += c;
            if (point)
                --exp;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            throw std::invalid_argument(invalidText);
        }
    }
    mantissa = digits.empty() ? BigInteger(0) : BigInteger::Parse(digits);
    if (negative)
        mantissa = -mantissa;
    exponent = BigInteger(exp);
    Simplify();
}

BigNumber::BigNumber(double value, bool useDoubleToString) {
    if (!std::isfinite(value)) {
        isUndefinded = true;
        return;
    }
    // A finite value's text, including a form such as "1e+30", goes through the text constructor,
    // which also brings it to normal form.
    if (useDoubleToString) {
        *this = BigNumber(std::string_view(fmt::format("{}", value)));
        return;
    }
    // Splits the double into sign, 11 exponent bits and 52 fraction bits, then rebuilds it exactly
    // as m * 2^power. For 0.75, biased is 1022, the fraction shrinks to 1 with k = 1, m is 3 and
    // power is -2.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased == 0 && fraction == 0)
        return;
    // k counts the fraction bits that remain after trailing zero bits are dropped, which keeps m
    // and the powers below small. A zero fraction skips the loop, so k is then set to 0 and m
    // becomes 1.
    int k = 52;
    while (fraction != 0 && (fraction & 1) == 0) {
        fraction >>= 1;
        --k;
    }
    if (fraction == 0)
        k = 0;
    // Normal numbers have an implicit leading 1 bit, added here as 2^k. Subnormal numbers lack it
    // and use exponent -1022 instead of -1023, which the factor 2 makes up for.
    const BigInteger m = biased != 0 ? BigInteger(fraction) + BigInteger::Pow(BigInteger(2), static_cast<unsigned>(k))
                                     : BigInteger(fraction) * BigInteger(2);
    const int power = biased - k - 1023;
    if (power > 0) {
        mantissa = m * BigInteger::Pow(BigInteger(2), static_cast<unsigned>(power));
    } else {
        const int n = -power;
        // A negative power of two is a finite decimal, since 2^-n = 5^n * 10^-n. For 0.75, 3 * 25
        // gives 75 with exponent -2.
        mantissa = m * BigInteger::Pow(BigInteger(5), static_cast<unsigned>(n));
        exponent = BigInteger(-n);
    }
    if (negative)
        mantissa = -mantissa;
    Simplify();
}

void BigNumber::Simplify() {
    if (isUndefinded)
        return;
    // Zero must leave here: it is divisible by ten for ever, so the loop below would not end.
    if (mantissa.IsZero()) {
        exponent = BigInteger(0);
        return;
    }
    const BigInteger ten(10);
    // Moves trailing zeros into the exponent one at a time: 1500e0 becomes 15e2.
    while ((mantissa % ten).IsZero()) {
        mantissa /= ten;
        exponent += BigInteger(1);
    }
}

// True for 0.5, where both readings give 5e-1, and false for 0.1. A non-finite value gives false
// too, because undefined numbers never compare equal.
bool BigNumber::IsToStringCorrect(double value) {
    return BigNumber(value, false) == BigNumber(value, true);
}

std::string BigNumber::ToString() const {
    if (isUndefinded)
        return "undefined";
    std::string digits = BigInteger::Abs(mantissa).ToString();
    const std::int64_t exp = exponent.ToInt64();
    if (exp >= 0) {
        digits.append(static_cast<std::size_t>(exp), '0');
    } else if (static_cast<std::uint64_t>(-exp) <= digits.size()) {
        // The point goes -exp digits from the right: 15e-1 gives "1.5" and 5e-1 gives ".5".
        digits.insert(digits.size() - static_cast<std::size_t>(-exp), ".");
    } else {
        // Too few digits to reach the point, so zeros fill the gap: 5e-2 becomes "05", then ".05".
        digits.insert(0, static_cast<std::size_t>(-exp) - digits.size(), '0');
        digits.insert(0, ".");
    }
    return mantissa.Sign() < 0 ? "-" + digits : digits;
}

std::size_t BigNumber::GetHashCode() const {
    return std::hash<BigInteger>()(mantissa) + std::hash<BigInteger>()(exponent) + std::hash<bool>()(isUndefinded);
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return BigNumber::Undefined();
    BigInteger ma, mb;
    BigInteger exp = Align(a, b, ma, mb);
    return BigNumber(ma + mb, std::move(exp));
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return BigNumber::Undefined();
    BigInteger ma, mb;
    BigInteger exp = Align(a, b, ma, mb);
    return BigNumber(ma - mb, std::move(exp));
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return BigNumber::Undefined();
    // No alignment is needed, so exponents far apart do not throw here: 15e-1 * 2e-1 is 30e-2,
    // simplified to 3e-1.
    return BigNumber(a.mantissa * b.mantissa, a.exponent + b.exponent);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded || b.mantissa.IsZero())
        return BigNumber::Undefined();
    const auto dA = static_cast<std::int64_t>(DigitCount(a.mantissa));
    const auto dB = static_cast<std::int64_t>(DigitCount(b.mantissa));
    const std::int64_t u = dA - dB;
    BigInteger scaled = a.mantissa;
    std::int64_t lowered = 0;
    // Integer division alone would leave too few digits, so the dividend is first extended by
    // powers of ten, counted in lowered. For 1 / 8 at a resolution of 20, lowered ends at 21 and
    // the quotient is 125 followed by 18 zeros, which simplifies to 125e-3.
    if (u < BigNumber::DIGITS_RESOLUTION) {
        const BigInteger bAbs = BigInteger::Abs(b.mantissa);
        const BigInteger ten(10);
        for (std::int64_t i = 0; i < BigNumber::DIGITS_RESOLUTION - u; ++i) {
            // One step more when a, at b's length, is still below b: the quotient would lose a digit.
            if (dA + i == dB && BigInteger::Abs(scaled) < bAbs) {
                scaled *= ten;
                ++lowered;
            }
            scaled *= ten;
            ++lowered;
        }
    }
    return BigNumber(scaled / b.mantissa, a.exponent - BigInteger(lowered) - b.exponent);
}

int BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
    const int sa = a.mantissa.Sign();
    const int sb = b.mantissa.Sign();
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;
    // Numbers of different orders of magnitude compare without lining up their digits.
    const BigInteger orderA = BigInteger(DigitCount(a.mantissa)) + a.exponent;
    const BigInteger orderB = BigInteger(DigitCount(b.mantissa)) + b.exponent;
    // The order is the position of the leading digit: 1500 (15e2) has 4 and 99 has 2. Multiplying
    // by the sign reverses the answer for negative numbers, so -1500 is less than -99.
    if (orderA != orderB)
        return (orderA > orderB ? 1 : -1) * sa;
    BigInteger ma, mb;
    // With equal orders the exponents differ only by as much as the digit counts do, so the
    // scaling stays in proportion to the mantissas: 1.5 and 1.25 compare as 150 and 125.
    Align(a, b, ma, mb);
    return ma < mb ? -1 : ma > mb ? 1 : 0;
}

bool operator==(const BigNumber& a, const BigNumber& b) {
    if (a.isUndefinded || b.isUndefinded)
        return false;
    return a.exponent == b.exponent && a.mantissa == b.mantissa;
}

bool operator!=(const BigNumber& a, const BigNumber& b) {
    // Without this check the negation below would report an undefined number as unequal.
    if (a.isUndefinded || b.isUndefinded)
        return false;
    return !(a == b);
}

bool operator<(const BigNumber& a, const BigNumber& b) {
    return !a.isUndefinded && !b.isUndefinded && BigNumber::Compare(a, b) < 0;
}

bool operator<=(const BigNumber& a, const BigNumber& b) {
    // Not the negation of ">": both are false when an operand is undefined, and Compare itself
    // does not look at that flag.
    return !a.isUndefinded && !b.isUndefinded && BigNumber::Compare(a, b) <= 0;
}

bool operator>(const BigNumber& a, const BigNumber& b) {
    return !a.isUndefinded && !b.isUndefinded && BigNumber::Compare(a, b) > 0;
}

bool operator>=(const BigNumber& a, const BigNumber& b) {
    return !a.isUndefinded && !b.isUndefinded && BigNumber::Compare(a, b) >= 0;
}

}  // namespace Tavik
