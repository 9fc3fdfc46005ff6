/*
 * Expands patterns such as "{0,8:F2}" into text. `FormatList` separates literal text from items
 * and pads each result; `FormatValue` turns an argument into a sign and a decimal magnitude, then
 * picks a standard letter format or a custom placeholder layout. Rounding works on decimal digits
 * instead of on the double, so it sees the exact stored value: 2.675 is held slightly below that
 * and shows as 2.67 with two decimals. The minus sign is added after rounding, because it depends
 * on what is left to show. Malformed patterns and specifiers end in a `FormatError`.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// A non-negative number as decimal digits: value = 0.d1d2d3... x 10^point. The digits carry no
// leading or trailing zeros; zero has no digits at all.
struct Decimal {
    // 1200 is "12" with point 4, 12.5 is "125" with point 2, and 0.05 is "5" with point -1. The
    // zero test and the digit counts below rely on this trimmed form.
    std::string digits;
    int point = 0;

    bool IsZero() const { return digits.empty(); }

    // The digit at a decimal position: 0 is the units, 1 the tens, -1 the tenths.
    char DigitAt(int position) const {
        // Positions outside the stored digits read as '0', so callers can ask for padding without
        // a check. For 12.5, position -1 gives index 2 - 1 + 1 = 2, the '5'.
        const int index = point - 1 - position;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }
    // Both counts are clamped because the mark can lie outside the digits: 0.05 has no integer
    // digits and 1 - (-1) = 2 fraction digits, while 1200 has four and none.
    int IntegerDigits() const { return IsZero() ? 0 : std::max(point, 0); }
    int FractionDigits() const { return IsZero() ? 0 : std::max(static_cast<int>(digits.size()) - point, 0); }
};

void Trim(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    // Empty or all-zero digits become the one form of zero, with the point reset as well.
    if (first == std::string::npos) {
        d = {};
        return;
    }
    d.digits.erase(0, first);
    // Dropping leading zeros has to move the point, while dropping trailing ones does not: "0001"
    // with point 1 becomes "1" with point -2, still 0.001.
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromUnsigned(uint64_t value) {
    Decimal d;
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    d.digits.assign(buffer, end);
    d.point = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Little multi-word integer in base 10^9, just enough to expand a double exactly.
class Digits9 {
public:
    // Limbs are stored lowest first, and zero has none.
    explicit Digits9(uint64_t value) {
        while (value > 0) {
            limbs.push_back(static_cast<uint32_t>(value % kBase));
            value /= kBase;
        }
    }
    void Multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (auto& limb : limbs) {
            // A limb below 10^9 times a 32-bit factor, plus the carry, stays well under 2^64. The
            // final carry can exceed one limb, which is why it is split in a loop afterwards.
            const uint64_t product = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry > 0) {
            limbs.push_back(static_cast<uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }
    std::string ToString() const {
        if (limbs.empty())
            return {};
        std::string text = std::to_string(limbs.back());
        for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it) {
            const std::string part = std::to_string(*it);
            // Each limb below the top one stands for exactly nine digits. Limbs {5, 1} read
            // "1000000005"; without the padding the inner zeros would be lost.
            text.append(9 - part.size(), '0');
            text += part;
        }
        return text;
    }

private:
    static constexpr uint64_t kBase = 1'000'000'000;
    std::vector<uint32_t> limbs;
};

// The exact decimal value of a finite double, sign dropped.
Decimal Exact(double value) {
    value = std::fabs(value);
    if (value == 0)
        return {};
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    // The fraction lies in [0.5, 1) and has at most 53 significant bits, so scaling by 2^53 gives
    // a whole number without loss.
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    // Removing factors of two keeps the multiplications below short: 0.375 ends up as 3 x 2^-3.
    while ((mantissa & 1) == 0 && exponent < 0) {
        mantissa >>= 1;
        ++exponent;
    }
    Digits9 number(mantissa);
    Decimal d;
    if (exponent >= 0) {
        // The power is applied in steps that fit a 32-bit factor; at most 2^28 is left after the
        // loop.
        for (; exponent >= 29; exponent -= 29)
            number.Multiply(1u << 29);
        number.Multiply(1u << exponent);
        d.digits = number.ToString();
        d.point = static_cast<int>(d.digits.size());
    } else {
        // m x 2^-k = m x 5^k / 10^k
        const int k = -exponent;
        int left = k;
        // 5^13 is the largest power of five that fits in 32 bits, so the remainder, at most 5^12,
        // fits too.
        for (; left >= 13; left -= 13)
            number.Multiply(1'220'703'125u);  // 5^13
        uint32_t rest = 1;
        for (; left > 0; --left)
            rest *= 5;
        number.Multiply(rest);
        d.digits = number.ToString();
        // Dividing by 10^k only moves the point. For 0.375, 3 x 125 = 375 with k = 3 gives point
        // 0; for 0.0625, 625 with k = 4 gives point -1.
        d.point = static_cast<int>(d.digits.size()) - k;
    }
    Trim(d);
    return d;
}

// The shortest digits that read back as the same value (of the float, for a float).
Decimal Shortest(double value, bool single) {
    // A float is narrowed before formatting; as a double it would yield the longer digits needed
    // to tell doubles apart.
    const std::string text =
        single ? fmt::format("{}", std::fabs(static_cast<float>(value))) : fmt::format("{}", std::fabs(value));
    Decimal d;
    int exponent = 0;
    bool afterPoint = false;
    int integerDigits = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            d.digits += c;
            if (!afterPoint)
                ++integerDigits;
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == 'e') {
            // `from_chars` does not accept a leading '+', so that is stepped over, while a '-' is
            // left for it to read.
            std::from_chars(text.data() + i + (text[i + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
            break;
        }
    }
    // "1.5e+20" gives digits "15" and point 1 + 20 = 21. "0.001" gives "0001" and point 1, which
    // trimming turns into "1" and -2.
    d.point = integerDigits + exponent;
    Trim(d);
    return d;
}

// Keeps the first `keep` digits, rounding the rest away: to the nearest, halves to even.
void RoundDigits(Decimal& d, int keep) {
    const int count = static_cast<int>(d.digits.size());
    if (keep >= count)
        return;
    // The value is then below a tenth of the unit being rounded to, so it can only become zero.
    if (keep < 0) {
        d = {};
        return;
    }
    const char next = d.digits[keep];
    bool up = next > '5';
    if (next == '5') {
        // No trailing zeros are kept, so any digit after this one makes it more than a half.
        const bool moreThanHalf = keep + 1 < count;
        // With no digit kept, the one before counts as an even zero: rounded to whole numbers 0.5
        // gives 0, 2.5 gives 2 and 3.5 gives 4.
        const bool odd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
        up = moreThanHalf || odd;
    }
    d.digits.resize(keep);
    if (up) {
        // The carry runs left through nines. If it passes the front, a new 1 is put there and the
        // point moves: 9.96 kept to two digits becomes "00", then "100" with point 2, which is 10.
        // When no digit was kept, the loop is skipped and 0.75 becomes 1 the same way.
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    Trim(d);
}

void RoundToFraction(Decimal& d, int fraction) {
    // The point plus the decimals is the number of leading digits to keep: 12.345 to two decimals
    // keeps 2 + 2 = 4.
    if (!d.IsZero())
        RoundDigits(d, d.point + fraction);
}

void Scale(Decimal& d, int powerOfTen) {
    if (!d.IsZero())
        d.point += powerOfTen;
}

// One numeric argument, ready for layout. The sign is kept apart from the magnitude, so negative
// and positive numbers round alike.
struct Number {
    Decimal magnitude;  // exact
    double value = 0;   // the value itself, for floating-point arguments
    bool negative = false;
    bool integral = false;
    bool single = false;
};

[[noreturn]] void Fail(std::string_view what, std::string_view where) {
    throw FormatError(fmt::format("{} in \"{}\"", what, where));
}

// Writes digits of the integer part from `from` down to `to` (positions), with groups.
void AppendIntegerDigits(std::string& out, const Decimal& d, int from, int to, bool group,
                         const NumberSeparators& separators) {
    for (int p = from; p >= to; --p) {
        out += d.DigitAt(p);
        // A separator follows positions 3, 6 and so on but not the units, so 1234567 gets one
        // after the 1 and one after the 4.
        if (group && p > 0 && p % 3 == 0)
            out += separators.group;
    }
}

std::string Fixed(Decimal d, int fraction, bool group, const NumberSeparators& separators) {
    RoundToFraction(d, fraction);
    std::string out;
    // At least the units digit is written, so 0.5 shows as "0.5" and not ".5".
    AppendIntegerDigits(out, d, std::max(d.IntegerDigits(), 1) - 1, 0, group, separators);
    if (fraction > 0) {
        out += separators.decimal;
        for (int p = -1; p >= -fraction; --p)
            out += d.DigitAt(p);
    }
    return out;
}

void AppendExponent(std::string& out, char letter, int exponent, bool alwaysSign, int minDigits) {
    out += letter;
    if (exponent < 0)
        out += '-';
    else if (alwaysSign)
        out += '+';
    const std::string digits = std::to_string(std::abs(exponent));
    // The padding counts digits only, not the sign: exponent 5 with a minimum of three gives
    // "+005".
    out.append(std::max(minDigits - static_cast<int>(digits.size()), 0), '0');
    out += digits;
}

// "d.ddd" followed by the exponent, with `decimals` digits after the mark (trailing zeros kept).
std::string Scientific(Decimal d, int decimals, char letter, int minExponentDigits,
                       const NumberSeparators& separators) {
    RoundDigits(d, decimals + 1);
    // The exponent is read after rounding, since rounding can raise it: 9.99 with one decimal
    // becomes 10, shown as "1.0" with exponent 1.
    const int exponent = d.IsZero() ? 0 : d.point - 1;
    std::string out(1, d.IsZero() ? '0' : d.digits[0]);
    if (decimals > 0) {
        out += separators.decimal;
        for (int i = 1; i <= decimals; ++i)
            out += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    }
    AppendExponent(out, letter, exponent, true, minExponentDigits);
    return out;
}

// Significant digits without trailing zeros, in fixed form unless the exponent is -5 or less or at
// least `limit`.
std::string General(const Decimal& d, int limit, char letter, const NumberSeparators& separators) {
    if (d.IsZero())
        return "0";
    const int exponent = d.point - 1;
    // 0.0001 has exponent -4 and stays fixed; 0.00001 has -5 and becomes "1E-05".
    if (exponent > -5 && exponent < limit)
        return Fixed(d, d.FractionDigits(), false, separators);
    return Scientific(d, static_cast<int>(d.digits.size()) - 1, letter, 2, separators);
}

// The minus sign goes only on a number that does not show as zero.
std::string WithSign(const Number& n, std::string body, const Decimal& shown) {
    // `shown` has to be the value after rounding: -0.4 without decimals prints "0", not "-0". The
    // same test hides the sign of a negative zero.
    if (n.negative && !shown.IsZero())
        body.insert(body.begin(), '-');
    return body;
}

std::string Default(const Number& n, char letter, const NumberSeparators& separators) {
    // Integers print in full whatever their size. A float is cut to seven digits, which hides the
    // tail of its exact expansion (0.100000001490116... prints as 0.1), and a double uses its
    // shortest digits.
    if (n.integral)
        return WithSign(n, Fixed(n.magnitude, 0, false, separators), n.magnitude);
    Decimal d;
    if (n.single) {
        d = n.magnitude;
        RoundDigits(d, 7);
    } else {
        d = Shortest(n.value, false);
    }
    return WithSign(n, General(d, n.single ? 7 : 15, letter, separators), d);
}

std::string Hexadecimal(const FormatArg& arg, bool upper, int precision, std::string_view specifier) {
    uint64_t bits = arg.unsignedValue();
    if (arg.kind() == FormatArg::Kind::Signed) {
        bits = static_cast<uint64_t>(arg.signedValue());
        // Widening a negative value fills the upper bits with ones, and the mask removes them: an
        // 8-bit -1 gives FF. A 64-bit value skips this because shifting by 64 is undefined.
        if (arg.bits() < 64)
            bits &= (uint64_t{1} << arg.bits()) - 1;
    } else if (arg.kind() != FormatArg::Kind::Unsigned) {
        Fail("hexadecimal needs an integer", specifier);
    }
    std::string digits = upper ? fmt::format("{:X}", bits) : fmt::format("{:x}", bits);
    if (static_cast<int>(digits.size()) < precision)
        digits.insert(0, precision - digits.size(), '0');
    return digits;
}

std::string Standard(const Number& n, char letter, int precision, std::string_view specifier,
                     const NumberSeparators& separators) {
    const bool lower = letter >= 'a' && letter <= 'z';
    const char upper = lower ? static_cast<char>(letter - 'a' + 'A') : letter;
    Decimal d = n.magnitude;
    switch (upper) {
        case 'D': {
            if (!n.integral)
                Fail("\"D\" needs an integer", specifier);
            std::string digits = Fixed(d, 0, false, separators);
            // Zeros go in before the sign, so -5 with "D3" gives "-005". A missing precision
            // arrives as -1 and adds none.
            if (static_cast<int>(digits.size()) < precision)
                digits.insert(0, precision - digits.size(), '0');
            return WithSign(n, digits, d);
        }
        case 'F':
        case 'N':
        case 'P': {
            const int decimals = precision < 0 ? 2 : precision;
            if (upper == 'P')
                Scale(d, 2);
            // `Fixed` rounds its own copy, but `WithSign` needs the rounded value too, so it is
            // rounded here first; the second rounding changes nothing. With "P1", 0.125 has been
            // scaled to 12.5 by now.
            RoundToFraction(d, decimals);
            std::string body = Fixed(d, decimals, upper != 'F', separators);
            if (upper == 'P')
                body += '%';
            return WithSign(n, body, d);
        }
        case 'E': {
            const int decimals = precision < 0 ? 6 : precision;
            RoundDigits(d, decimals + 1);
            return WithSign(n, Scientific(d, decimals, lower ? 'e' : 'E', 3, separators), d);
        }
        case 'G':
            if (precision <= 0)
                return Default(n, lower ? 'e' : 'E', separators);
            // The precision is also the limit for fixed form: 12345 with "G3" rounds to 12300,
            // whose exponent 4 is not below 3, giving "1.23E+04".
            RoundDigits(d, precision);
            return WithSign(n, General(d, precision, lower ? 'e' : 'E', separators), d);
        case 'R':
            if (n.integral)
                return Default(n, 'E', separators);
            // Unlike the default form, a float keeps all the digits needed to read it back:
            // 16777216 gives "1.6777216E+07" here and "1.677722E+07" there.
            d = Shortest(n.value, n.single);
            return WithSign(n, General(d, n.single ? 7 : 15, 'E', separators), d);
        default: Fail("unknown standard format", specifier);
    }
}

// The parts of one custom section that decide how the number is rounded and laid out.
struct Layout {
    int digitCount = 0;       // all digit placeholders
    int decimalPos = -1;      // placeholders before the decimal mark
    // The start value is larger than any real index, so a section without a "0" asks for no
    // minimum of integer digits.
    int firstZero = 1 << 30;  // index of the first "0" placeholder
    int lastZero = 0;         // one past the index of the last "0" placeholder
    bool grouping = false;
    int thousandsScale = 0;  // commas that divide by a thousand
    int percents = 0;
    bool scientific = false;
};

// Length of a scientific exponent ("E+00") starting at `at`, or 0 when the letter is a literal.
size_t ExponentLength(std::string_view section, size_t at) {
    // The length includes the letter: "E+00" gives 4 and "e0" gives 2, while "E+" without a zero
    // gives 0.
    size_t j = at + 1;
    if (j < section.size() && (section[j] == '+' || section[j] == '-'))
        ++j;
    if (j >= section.size() || section[j] != '0')
        return 0;
    while (j < section.size() && section[j] == '0')
        ++j;
    return j - at;
}

// Index of the closing quote of a literal opened at `at`.
size_t ClosingQuote(std::string_view section, size_t at, std::string_view specifier) {
    const size_t end = section.find(section[at], at + 1);
    if (end == std::string_view::npos)
        Fail("unterminated quote", specifier);
    return end;
}

// First of two scans over a section. It has to skip quotes, escapes and the exponent exactly as
// `Render` does, or the placeholder counts would not match the digits written later.
Layout Analyze(std::string_view section, std::string_view specifier) {
    Layout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        switch (section[i]) {
            case '#': ++layout.digitCount; break;
            case '0':
                layout.firstZero = std::min(layout.firstZero, layout.digitCount);
                layout.lastZero = ++layout.digitCount;
                break;
            case '.':
                if (layout.decimalPos < 0)
                    layout.decimalPos = layout.digitCount;
                break;
            case ',':
                // A run of commas after the last integer placeholder scales; one between placeholders groups.
                if (layout.digitCount > 0 && layout.decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // Another comma at the same placeholder count extends the run. If
                        // placeholders came in between, the earlier run was a grouping one and a
                        // new run starts, so "#,#," both groups and scales.
                        if (thousandPos == layout.digitCount) {
                            ++thousandCount;
                            break;
                        }
                        layout.grouping = true;
                    }
                    thousandPos = layout.digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': ++layout.percents; break;
            case '\'':
            case '"': i = ClosingQuote(section, i, specifier); break;
            case '\\': ++i; break;
            case 'E':
            case 'e':
                if (!layout.scientific) {
                    if (const size_t length = ExponentLength(section, i)) {
                        layout.scientific = true;
                        // Leaves the index on the last zero of the exponent, so those zeros are
                        // not counted as digit placeholders.
                        i += length - 1;
                    }
                }
                break;
            default: break;
        }
    }
    if (layout.decimalPos < 0)
        layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // Only now is the place of the decimal mark known. In "0,," the run ends at the mark and
        // divides by a million; in "#,##0" it lies before it and groups.
        if (thousandPos == layout.decimalPos)
            layout.thousandsScale = thousandCount;
        else
            layout.grouping = true;
    }
    return layout;
}

std::string Render(std::string_view section, Decimal v, Decimal& shown, std::string_view specifier,
                   const NumberSeparators& separators) {
    const Layout layout = Analyze(section, specifier);
    int exponent = 0;
    if (layout.scientific) {
        if (!v.IsZero()) {
            // The mantissa gets as many integer digits as there are placeholders before the mark:
            // 1234 under "0.0E+0" has exponent 4 - 1 = 3 and shows as 1.2E+3.
            exponent = v.point - layout.decimalPos;
            v.point = layout.decimalPos;
            RoundDigits(v, layout.digitCount);
            if (v.point > layout.decimalPos) {  // 9.99 rounded up to 10.0
                exponent += v.point - layout.decimalPos;
                v.point = layout.decimalPos;
            }
        }
    } else {
        // Each percent sign multiplies by 100 and each scaling comma divides by 1000. This comes
        // before rounding, so 12345678 under "0,," becomes 12.345678 and then 12.
        Scale(v, 2 * layout.percents - 3 * layout.thousandsScale);
        RoundToFraction(v, layout.digitCount - layout.decimalPos);
    }
    // The caller needs the rounded value to decide on the minus sign and the zero section.
    shown = v;

    // Digits are forced from the first "0" up to the mark and from the mark up to the last "0".
    // "#00" needs at least two integer digits, so 7 shows as "07"; "0.00#" needs at least two
    // decimals.
    const int minInt = layout.firstZero < layout.decimalPos ? layout.decimalPos - layout.firstZero : 0;
    const int showInt = std::max(v.IntegerDigits(), minInt);
    const int minFrac = layout.lastZero > layout.decimalPos ? layout.lastZero - layout.decimalPos : 0;
    const int showFrac = std::max(v.FractionDigits(), minFrac);

    std::string out;
    bool started = false;
    bool pointSeen = false;
    bool exponentWritten = false;
    int placeholder = 0;
    // Digits that have no placeholder of their own come out before the first one.
    auto start = [&] {
        if (started)
            return;
        started = true;
        // 1234 under "#" has one placeholder, so positions 3 to 1 are written here and the
        // placeholder adds the units. A section with neither placeholder nor decimal mark never
        // gets here and prints only its literals.
        if (showInt > layout.decimalPos)
            AppendIntegerDigits(out, v, showInt - 1, layout.decimalPos, layout.grouping, separators);
    };
    for (size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '#':
            case '0': {
                start();
                if (placeholder < layout.decimalPos) {
                    const int position = layout.decimalPos - 1 - placeholder;
                    // A placeholder above the highest shown digit prints nothing: 7 under "##0"
                    // skips two and writes "7".
                    if (position < showInt)
                        AppendIntegerDigits(out, v, position, position, layout.grouping, separators);
                } else if (placeholder - layout.decimalPos < showFrac) {
                    out += v.DigitAt(layout.decimalPos - 1 - placeholder);
                }
                ++placeholder;
                break;
            }
            case '.':
                if (!pointSeen) {
                    pointSeen = true;
                    // A section such as ".00" has no placeholder before the mark, so the integer
                    // digits have to come out here: 12.5 gives "12.50".
                    start();
                    if (showFrac > 0)
                        out += separators.decimal;
                }
                break;
            case ',': break;
            case '\'':
            case '"': {
                const size_t end = ClosingQuote(section, i, specifier);
                out.append(section.substr(i + 1, end - i - 1));
                i = end;
                break;
            }
            case '\\':
                if (i + 1 < section.size())
                    out += section[++i];
                break;
            case 'E':
            case 'e':
                if (!exponentWritten && layout.scientific) {
                    if (const size_t length = ExponentLength(section, i)) {
                        exponentWritten = true;
                        const bool plus = section[i + 1] == '+';
                        // The number of zeros is the length without the letter and without a sign,
                        // if there is one: "E+00" gives 4 - 1 - 1 = 2.
                        const int digits = static_cast<int>(length) - 1 - (section[i + 1] == '0' ? 0 : 1);
                        AppendExponent(out, c, exponent, plus, digits);
                        i += length - 1;
                        break;
                    }
                }
                out += c;
                break;
            default: out += c; break;
        }
    }
    return out;
}

std::vector<std::string_view> Sections(std::string_view specifier) {
    std::vector<std::string_view> sections;
    size_t begin = 0;
    for (size_t i = 0; i < specifier.size(); ++i) {
        const char c = specifier[i];
        // A semicolon that is escaped or quoted does not split. The whole specifier is scanned, so
        // an unterminated quote fails even in a section that would not be used.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            i = ClosingQuote(specifier, i, specifier);
        } else if (c == ';') {
            sections.push_back(specifier.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    sections.push_back(specifier.substr(begin));
    if (sections.size() > 3)
        sections.resize(3);
    return sections;
}

std::string Custom(const Number& n, std::string_view specifier, const NumberSeparators& separators) {
    const auto sections = Sections(specifier);
    const bool hasZeroSection = sections.size() >= 3 && !sections[2].empty();
    size_t chosen = 0;
    bool sign = true;
    // The negative section replaces the minus sign: -5 under "0;(0)" gives "(5)". If that section
    // is missing or empty, the first one is used and the sign is added below.
    if (n.negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = 1;
        sign = false;
    } else if (n.magnitude.IsZero() && hasZeroSection) {
        chosen = 2;
    }
    Decimal shown;
    std::string out = Render(sections[chosen], n.magnitude, shown, specifier, separators);
    // A value that rounds to zero is rendered again with the zero section: 0.001 under
    // "0.0;-0.0;nil" gives "nil".
    if (shown.IsZero() && !n.magnitude.IsZero() && hasZeroSection)
        return Render(sections[2], {}, shown, specifier, separators);
    if (sign && n.negative && !shown.IsZero())
        out.insert(out.begin(), '-');
    return out;
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Number of characters, not bytes, so that padding lines up for any text.
size_t CodePoints(std::string_view text) {
    // Counts the bytes that do not continue a UTF-8 sequence, so a two-byte letter counts once.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

constexpr int kLimit = 1'000'000;

// Reads a non-negative decimal number at `at`; fails on no digits or on one past `kLimit`.
int ReadNumber(std::string_view pattern, size_t& at) {
    if (at >= pattern.size() || !IsDigit(pattern[at]))
        Fail("expected a number", pattern);
    int value = 0;
    while (at < pattern.size() && IsDigit(pattern[at])) {
        value = value * 10 + (pattern[at++] - '0');
        // Checking after each digit keeps the multiplication within an int however many digits
        // follow. The largest number accepted is 999999.
        if (value >= kLimit)
            Fail("number too large", pattern);
    }
    return value;
}

void SkipBlanks(std::string_view pattern, size_t& at) {
    while (at < pattern.size() && pattern[at] == ' ')
        ++at;
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view specifier, const NumberSeparators& separators) {
    Number n;
    switch (value.kind()) {
        // Booleans and text return at once, so a specifier has no effect on them.
        case FormatArg::Kind::Bool: return value.boolValue() ? "True" : "False";
        case FormatArg::Kind::Text: return std::string(value.text());
        case FormatArg::Kind::Signed: {
            const int64_t v = value.signedValue();
            n.negative = v < 0;
            // Negating as unsigned also works for the smallest 64-bit integer, whose magnitude
            // does not fit in the signed type.
            n.magnitude = FromUnsigned(n.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
            n.integral = true;
            break;
        }
        case FormatArg::Kind::Unsigned:
            n.magnitude = FromUnsigned(value.unsignedValue());
            n.integral = true;
            break;
        case FormatArg::Kind::Single:
        case FormatArg::Kind::Double: {
            const double v = value.doubleValue();
            // NaN and the infinities have to leave before `Exact`, which needs a finite value.
            if (std::isnan(v))
                return "NaN";
            if (std::isinf(v))
                return v < 0 ? "-Infinity" : "Infinity";
            n.value = v;
            n.negative = std::signbit(v);
            n.magnitude = Exact(v);
            n.single = value.kind() == FormatArg::Kind::Single;
            break;
        }
    }
    if (specifier.empty())
        return Default(n, 'E', separators);
    // One letter followed only by digits is a standard format, so "E0" is read as one and not as a
    // custom exponent. Anything else, such as "0.0", is a custom layout.
    if (IsLetter(specifier[0]) && std::all_of(specifier.begin() + 1, specifier.end(), IsDigit)) {
        // Leaves room for two digits, so the precision is at most 99.
        if (specifier.size() > 3)
            Fail("precision too large", specifier);
        const int precision = specifier.size() > 1 ? std::stoi(std::string(specifier.substr(1))) : -1;
        if (specifier[0] == 'X' || specifier[0] == 'x')
            return Hexadecimal(value, specifier[0] == 'X', precision, specifier);
        return Standard(n, specifier[0], precision, specifier, separators);
    }
    return Custom(n, specifier, separators);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args, const NumberSeparators& separators) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const size_t brace = pattern.find_first_of("{}", i);
        if (brace == std::string_view::npos) {
            out.append(pattern.substr(i));
            break;
        }
        out.append(pattern.substr(i, brace - i));
        i = brace;
        const char c = pattern[i];
        // Pairs are taken from the left, so "{{{0}}}" is an escaped brace, an item and another
        // escaped brace: 5 gives "{5}".
        if (i + 1 < pattern.size() && pattern[i + 1] == c) {  // "{{" or "}}"
            out += c;
            i += 2;
            continue;
        }
        if (c == '}')
            Fail("unmatched '}'", pattern);

        ++i;
        SkipBlanks(pattern, i);
        const int index = ReadNumber(pattern, i);
        SkipBlanks(pattern, i);
        int width = 0;
        bool left = false;
        if (i < pattern.size() && pattern[i] == ',') {
            ++i;
            SkipBlanks(pattern, i);
            if (i < pattern.size() && pattern[i] == '-') {
                left = true;
                ++i;
            }
            width = ReadNumber(pattern, i);
            SkipBlanks(pattern, i);
        }
        std::string_view specifier;
        if (i < pattern.size() && pattern[i] == ':') {
            // The first brace after the colon ends the specifier, even inside quotes, so a
            // specifier cannot contain braces.
            const size_t end = pattern.find_first_of("{}", i + 1);
            if (end == std::string_view::npos || pattern[end] == '{')
                Fail("unterminated format item", pattern);
            specifier = pattern.substr(i + 1, end - i - 1);
            i = end;
        }
        if (i >= pattern.size() || pattern[i] != '}')
            Fail("unterminated format item", pattern);
        ++i;
        if (index >= static_cast<int>(args.size()))
            Fail(fmt::format("no argument {{{}}}", index), pattern);

        const std::string text = FormatValue(args[index], specifier, separators);
        const size_t length = CodePoints(text);
        // The width is a minimum: longer text is kept whole, and the comparison avoids an unsigned
        // subtraction below zero. With 5, "{0,4}" puts three spaces before it and "{0,-4}" three
        // after.
        const size_t pad = static_cast<size_t>(width) > length ? width - length : 0;
        if (!left)
            out.append(pad, ' ');
        out += text;
        if (left)
            out.append(pad, ' ');
    }
    return out;
}

}  // namespace engine
