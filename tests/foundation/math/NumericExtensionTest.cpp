/*
 * Checks the arbitrary-size integer, the number texts and division built on it, and some small
 * numeric helpers. Many values are powers of ten far beyond int64 or double, where a detour
 * through a built-in type would lose digits or overflow. Exceptions are part of what is checked:
 * zero divisors, malformed text and results that do not fit.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "foundation/math/NumericExtension.h"
#include "foundation/math/NumericType.h"

namespace {

using Tavik::BigInteger;
namespace NE = Tavik::NumericExtension;

BigInteger Ten(unsigned power) {
    return BigInteger::Pow(10, power);
}

TEST(BigInteger, ArithmeticTruncatesAndRefusesZero) {
    const BigInteger big = BigInteger::Parse("-123456789012345678901234567890");
    EXPECT_EQ(big.ToString(), "-123456789012345678901234567890");
    EXPECT_EQ((big * big / big).ToString(), big.ToString());
    // Division cuts towards zero and the remainder takes the dividend's sign, so that -3 * 2 + -1
    // is -7 again.
    EXPECT_EQ((BigInteger(-7) / 2).ToInt64(), -3);
    EXPECT_EQ((BigInteger(-7) % 2).ToInt64(), -1);
    EXPECT_LT(big, 0);
    EXPECT_THROW(BigInteger(1) / 0, std::domain_error);
    EXPECT_THROW(BigInteger::Parse("12a"), std::invalid_argument);
    EXPECT_THROW(BigInteger::Parse("-"), std::invalid_argument);
    EXPECT_THROW(Ten(30).ToInt64(), std::overflow_error);
    // Nearest, not truncated: doubles are 4 apart here.
    EXPECT_EQ(BigInteger::Parse("18014398509481987").ToDouble(), 18014398509481988.0);
    EXPECT_EQ(Ten(400).ToDouble(), HUGE_VAL);
}

TEST(NumericExtension, FormatNumber) {
    EXPECT_EQ(NE::FormatNumber(0), "0");
    EXPECT_EQ(NE::FormatNumber(-1234), "-1,234");
    EXPECT_EQ(NE::FormatNumber(1234567), "1,234,567");
    // The figure before a unit runs into the thousands: 1,234,567 / 1,000 rounds to 1,235M. The
    // next unit starts at 999,950,000, shown as 1,000B, while one less is still 999,950M. Letter
    // pairs advance every three powers of ten, from aa at 10^15 through bz at 10^168 to ca at
    // 10^171, and beyond cz the text turns scientific.
    const std::pair<BigInteger, const char*> cases[] = {
        {999999, "999,999"},          {-2500000, "-2,500,000"}, {1000000, "1,000M"},   {1234567, "1,235M"},
        {12345678, "12,346M"},        {999949999, "999,950M"},  {999950000, "1,000B"}, {int64_t{2500000000}, "2,500B"},
        {Ten(15), "1,000aa"},         {Ten(168), "1,000bz"},    {Ten(171), "1,000ca"}, {Ten(246), "1,000cz"},
        {Ten(249) * 5, "5.000E+249"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(NE::FormatNumber(n), text) << n.ToString();
}

TEST(NumericExtension, DivideBeyondTheDoubleRange) {
    // Both operands would become infinity as doubles, and infinity divided by infinity is NaN, so
    // the quotient cannot come from converting each one first.
    EXPECT_DOUBLE_EQ(NE::DivideAndReturnDouble(Ten(400), Ten(399)), 10.0);
    EXPECT_DOUBLE_EQ(NE::DivideAndReturnDouble(Ten(400) * 3, Ten(401)), 0.3);
    const double tiny = NE::DivideAndReturnDouble(-1, Ten(400));
    EXPECT_EQ(tiny, 0.0);
    // The result is too small for a double but keeps its sign. Negative zero equals 0.0, so only
    // signbit shows it.
    EXPECT_TRUE(std::signbit(tiny));
    EXPECT_EQ(NE::DivideAndReturnDouble(7, 2), 3.5);
    EXPECT_EQ(NE::DivideAndReturnDouble(Ten(700), -1), -HUGE_VAL);
    EXPECT_THROW(NE::DivideAndReturnDouble(Ten(400), 0), std::domain_error);
}

TEST(NumericExtension, SmallHelpers) {
    EXPECT_EQ(NE::MapRange(5, 0, 10, 0, 3), 2);  // 1.5 to even
    EXPECT_EQ(NE::MapRange(5.0f, 0.0f, 10.0f, 0.0f, 3.0f), 1.5f);
    EXPECT_THROW(NE::MapRange(5, 3, 3, 0, 1), std::overflow_error);
    EXPECT_TRUE(NE::SafeEquals(1.0f, 1.0005f));
    EXPECT_FALSE(NE::SafeEquals(1.0f, 1.002f));
    EXPECT_TRUE(NE::Between(3, 3, 4));
    EXPECT_EQ(NE::RoundTo(7, 3), 6);
    EXPECT_EQ(NE::GetExponent(7), "M");
    // Zero counts as one bit. Negative numbers are measured in whole bytes of two's complement:
    // -128 still fits in 8 bits, -129 needs 16.
    for (auto [n, bits] : {std::pair{0, 1}, {1, 1}, {128, 8}, {255, 8}, {256, 9}, {-1, 8}, {-128, 8}, {-129, 16}})
        EXPECT_EQ(NE::BitCount(n), bits) << n;
    // The inverse times the number leaves 1: 3 * 4 = 12 = 11 + 1, and below 10 * 12 = 120 = 7 * 17
    // + 1.
    EXPECT_EQ(NE::ModInverse(3, 11), 4);
    EXPECT_EQ(NE::ModInverse(10, 17), 12);
}

TEST(NumericType, ComparesByValue) {
    const Tavik::NumericType<int> a(3), b(3), c(4);
    EXPECT_TRUE(a == b && a <= b && a >= b);
    EXPECT_FALSE(a != b);
    EXPECT_TRUE(a < c && c > a && a != c);
    EXPECT_EQ(c.ToString(), "4");
    // A type that is not a number compiles and is refused only when the object is constructed.
    EXPECT_THROW(Tavik::NumericType<std::string>("x"), Tavik::NumericTypeExpectedException);
}

}  // namespace
