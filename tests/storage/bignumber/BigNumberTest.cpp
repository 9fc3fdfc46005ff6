/*
 * Checks the decimal number type and the text encoding of integers. A BigNumber is a whole
 * mantissa times a power of ten, kept without trailing zeros, so equal values have equal parts
 * however they were written or computed; the tests therefore look at numBase and numExp as well as
 * the text. Results that have no value become an undefined number instead of an exception, while
 * unreadable text throws. Base27 takes its base from the length of the alphabet it is given.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "storage/bignumber/Base27.h"
#include "storage/bignumber/BigNumber.h"

namespace {

using Tavik::BigInteger;
using Tavik::BigNumber;

TEST(BigNumberTest, ReadsAndWritesDecimalText) {
    struct Case {
        const char* text;
        const char* mantissa;
        int exponent;
        const char* written;
    };
    // The exponent counts the decimals and then adds the written one: "2.5e-3" is 25 with -1 - 3 =
    // -4. Zeros at the end move into it, so "1200" is 12 with 2. A lone sign or point reads as
    // zero.
    const Case cases[] = {
        {"1.50", "15", -1, "1.5"},     {"0.5", "5", -1, ".5"},    {"-0.05", "-5", -2, "-.05"}, {"1e3", "1", 3, "1000"},
        {"2.5e-3", "25", -4, ".0025"}, {"1200", "12", 2, "1200"}, {"-", "0", 0, "0"},          {".", "0", 0, "0"},
        {"0.000", "0", 0, "0"},        {"3E+2", "3", 2, "300"},   {"12.5e1", "125", 0, "125"},
    };
    for (const auto& c : cases) {
        const BigNumber n(std::string_view(c.text));
        EXPECT_EQ(n.numBase(), BigInteger::Parse(c.mantissa)) << c.text;
        EXPECT_EQ(n.numExp(), BigInteger(c.exponent)) << c.text;
        EXPECT_EQ(n.ToString(), c.written) << c.text;
    }
    for (const char* bad : {"", "1 2", "1.2.3", "1e", "1ex", "abc", "1e99999999999", "--1"}) {
        try {
            // The braces matter: with parentheses this line would declare a function named n, and
            // nothing would be read.
            BigNumber n{std::string_view(bad)};
            ADD_FAILURE() << "read " << bad;
        } catch (const std::invalid_argument& e) {
            // The message is part of what is checked, which is why this is a try block and not
            // EXPECT_THROW.
            EXPECT_STREQ(e.what(), "Not Valid String for BigInteger Class");
        }
    }
}

TEST(BigNumberTest, DoublesConvertExactly) {
    const BigNumber tenth(0.1);
    // The nearest double to 0.1 lies slightly above it, and the plain conversion keeps all of its
    // digits. With `true` the number comes from the double's short text instead.
    EXPECT_EQ(tenth.ToString(), ".1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(BigNumber(0.1, true).ToString(), ".1");
    EXPECT_FALSE(BigNumber::IsToStringCorrect(0.1));
    EXPECT_TRUE(BigNumber::IsToStringCorrect(0.5));
    EXPECT_EQ(BigNumber(-3.0 * 1024).ToString(), "-3072");
    EXPECT_EQ(BigNumber(0.0).ToString(), "0");
    // This double is 2^-1074, which equals 5^1074 * 10^-1074. A power of five has no factor of ten
    // to strip, so the exponent stays at -1074.
    EXPECT_EQ(BigNumber(4.9406564584124654e-324).numExp(), BigInteger(-1074 + 0));  // the smallest subnormal
    EXPECT_TRUE(BigNumber(std::numeric_limits<double>::infinity()).IsUndefined());
    EXPECT_TRUE(BigNumber(std::nan(""), true).IsUndefined());
}

TEST(BigNumberTest, Arithmetic) {
    const BigNumber a(std::string_view("1.5")), b(std::string_view("0.25"));
    // The operands are brought to the smaller exponent first: 150 and 25 hundredths make 175 with
    // -2.
    const BigNumber sum = a + b;
    EXPECT_EQ(sum.numBase(), BigInteger(175));
    EXPECT_EQ(sum.numExp(), BigInteger(-2));
    EXPECT_EQ((a - b).ToString(), "1.25");
    EXPECT_EQ((b - a).ToString(), "-1.25");
    const BigNumber hundred(std::string_view("100"));
    const BigNumber square = hundred * hundred;
    EXPECT_EQ(square.numBase(), BigInteger(1));
    EXPECT_EQ(square.numExp(), BigInteger(4));

    // A quotient that does not end is cut after 21 digits here, while 10 / 4 comes out exact.
    const BigNumber third = BigNumber(std::string_view("1")) / BigNumber(std::string_view("3"));
    EXPECT_EQ(third.numBase().ToString(), std::string(21, '3'));
    EXPECT_EQ(third.numExp(), BigInteger(-21));
    EXPECT_EQ((BigNumber(std::string_view("10")) / BigNumber(std::string_view("4"))).ToString(), "2.5");
    EXPECT_EQ((BigNumber(std::string_view("-7")) / BigNumber(std::string_view("2"))).ToString(), "-3.5");
}

TEST(BigNumberTest, ComparisonsAndTheUndefinedNumber) {
    const BigNumber one(std::string_view("1")), two(std::string_view("2.0")), big(std::string_view("1e40"));
    EXPECT_TRUE(one < two && one <= two && two > one && two >= one && one != two);
    EXPECT_TRUE(two == BigNumber(std::string_view("20e-1")));
    EXPECT_TRUE(big > two && BigNumber(std::string_view("-1e40")) < one);
    EXPECT_TRUE(BigNumber(std::string_view(".001")) < BigNumber(std::string_view(".01")));
    // Both are stored as 2 with exponent 0; numbers that compare equal have to hash alike.
    EXPECT_EQ(two.GetHashCode(), BigNumber(std::string_view("20e-1")).GetHashCode());

    const BigNumber undefined = one / BigNumber(std::string_view("0"));
    ASSERT_TRUE(undefined.IsUndefined());
    EXPECT_EQ(undefined.ToString(), "undefined");
    EXPECT_TRUE((undefined + one).IsUndefined());
    EXPECT_TRUE((one * undefined).IsUndefined());
    // Unlike a NaN double, for which != is true, the undefined number gives false for != too, so
    // !(a == b) cannot stand in for a != b.
    for (const BigNumber& other : {one, undefined}) {
        EXPECT_FALSE(undefined == other);
        EXPECT_FALSE(undefined != other);
        EXPECT_FALSE(undefined < other);
        EXPECT_FALSE(undefined <= other);
        EXPECT_FALSE(undefined > other);
        EXPECT_FALSE(undefined >= other);
        EXPECT_FALSE(other < undefined);
        EXPECT_FALSE(other <= undefined);
    }
    EXPECT_FALSE(undefined.Equals(undefined));
}

TEST(Base27Test, EncodesAndDecodes) {
    const Tavik::Base27 digits("0123456789");
    EXPECT_EQ(digits.Encode(0), "0");
    EXPECT_EQ(digits.Encode(1234), "1234");
    EXPECT_EQ(digits.Decode("1234"), 1234);
    EXPECT_EQ(digits.Decode("001234"), 1234);

    const Tavik::Base27 letters("_abcdefghijklmnopqrstuvwxyz");
    // 26 is the last number of one sign, 27 the first of two and 728 = 27 * 27 - 1 the last of
    // two.
    for (std::int64_t n : {std::int64_t{0}, std::int64_t{26}, std::int64_t{27}, std::int64_t{728},
                           std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(letters.Decode(letters.Encode(n)), n) << n;
    EXPECT_EQ(letters.Encode(27), "a_");

    const Tavik::Base27 greek("αβγ");
    // The alphabet is split into characters, not bytes: three signs make base 3, and 5 = 1 * 3 + 2
    // gives the second and third.
    EXPECT_EQ(greek.Encode(5), "βγ");
    EXPECT_EQ(greek.Decode("βγ"), 5);

    // An alphabet needs at least two signs and no repeats, or a text could not be decoded to one
    // number.
    EXPECT_THROW(Tavik::Base27("x"), std::invalid_argument);
    EXPECT_THROW(Tavik::Base27("abca"), std::invalid_argument);
    EXPECT_THROW(digits.Encode(-1), std::invalid_argument);
    EXPECT_THROW(digits.Decode("12a"), std::invalid_argument);
    EXPECT_THROW(digits.Decode("99999999999999999999"), std::out_of_range);
}

}  // namespace
