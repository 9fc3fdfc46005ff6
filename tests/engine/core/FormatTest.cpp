/*
 * Checks the engine's text formatting by example: tables pair calls of Format, FormatWith and
 * FormatValue with the exact text they must give. The strings are made while a table is being
 * built, so Check only compares finished results, and a call that throws ends its test before a
 * row is compared. The last test feeds in patterns that must throw FormatError.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Format.h"

namespace {

using engine::Format;
using engine::FormatError;

struct Case {
    std::string got;
    const char* expected;
};

// A mismatch does not stop the loop, so one run shows all wrong rows. The failure points here and
// not at the row, which has to be recognised by the printed texts.
void Check(std::initializer_list<Case> cases) {
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Format, PlainArguments) {
    struct Named {
        std::string ToString() const { return "named"; }
    };
    // In {{{0}}} the doubled braces are literal ones around the item, so 5 gives {5}. The integer
    // limits would lose digits on a way through double.
    Check({
        {Format("{0} and {1}, {0}", 7, "x"), "7 and x, 7"},
        {Format("{0}/{1}", true, false), "True/False"},
        {Format("{0}{1}", 'c', std::string("s")), "cs"},
        {Format("{0}", Named{}), "named"},
        {Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {Format("{{{0}}} {{}}", 5), "{5} {}"},
        {Format("no items"), "no items"},
    });
}

TEST(Format, DefaultFloatingForms) {
    // A float shows at most seven significant digits: 16777216 has eight and becomes 1.677722E+07.
    // A double of fifteen whole digits is still written out, 1E+15 is not.
    Check({
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0}", 1.0f / 3), "0.3333333"},
        {Format("{0}", 0.3f + 0.6f), "0.9"},  // seven digits hide the float's error
        {Format("{0}", 16777216.0f), "1.677722E+07"},
        {Format("{0}", 0.1), "0.1"},
        {Format("{0}", 123.456), "123.456"},
        {Format("{0}", 1e15), "1E+15"},
        {Format("{0}", 123456789012345.0), "123456789012345"},
        {Format("{0}", 0.0001), "0.0001"},
        {Format("{0}", 1e-5), "1E-05"},
        {Format("{0}", 5e-324), "5E-324"},
        {Format("{0}", -2.5), "-2.5"},
        {Format("{0}", -0.0), "0"},
        {Format("{0} {1} {2}", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                -std::numeric_limits<double>::infinity()),
         "NaN Infinity -Infinity"},
    });
}

TEST(Format, CustomPatterns) {
    // Commas at the end of the whole digits divide by a thousand each, so 2500000 under two of
    // them is 2.5. The pattern 00.00e-00 wants two whole digits, which makes 0.00012346 first
    // 12.346e-05 and then 12.35e-05. The sign is settled after rounding: -0.04 loses its minus.
    Check({
        {Format("{0:00}:{1:00}", 5, 123), "05:123"},
        {Format("{0:00}", -7), "-07"},
        {Format("{0:000}", 0), "000"},
        {Format("{0:0.000}", 1.5), "1.500"},
        {Format("{0:#,0}", 1234567), "1,234,567"},
        {Format("{0:#,0}", -1000), "-1,000"},
        {Format("{0:#,0}", 0), "0"},
        {Format("{0:#,##0.00}", 1234.5), "1,234.50"},
        {Format("{0:#.##}", 0.5), ".5"},
        {Format("{0:0.##}", 1.0), "1"},
        {Format("{0:0.0#}", 2.25), "2.25"},
        {Format("{0:0,}", 15300), "15"},
        {Format("{0:0,,.0}", 2500000), "2.5"},
        {Format("{0:0%}", 0.42), "42%"},
        {Format("{0:(###) ###-####}", int64_t{1234567890}), "(123) 456-7890"},
        {Format("{0:'#'0} {0:\\#0} {0:\"x;\"0}", 5), "#5 #5 x;5"},
        {Format("{0:0.00E+0}", 1234.0), "1.23E+3"},
        {Format("{0:00.00e-00}", 0.00012346), "12.35e-05"},
        {Format("{0:0.0E+0}", 9.96), "1.0E+1"},
        {Format("{0:0;(0);zero}", 5), "5"},
        {Format("{0:0;(0);zero}", -5), "(5)"},
        {Format("{0:0;(0);zero}", 0), "zero"},
        {Format("{0:0;(0);zero}", 0.2), "zero"},  // rounds to zero
        {Format("{0:0;;zero}", -5), "-5"},        // an empty negative section falls back to the first
        {Format("{0:0.0}", -0.04), "0.0"},
    });
}

TEST(Format, StandardSpecifiers) {
    // D does not count the minus among its digits, so -7 under D3 is -007. Hex shows the two's
    // complement in the argument's own width: -2 as int8_t is FE, -1 as int is eight Fs.
    Check({
        {Format("{0:N0}", 1234567), "1,234,567"},
        {Format("{0:N2}", 1234.5), "1,234.50"},
        {Format("{0:N3}", -1.0), "-1.000"},
        {Format("{0:n0}", -0.4), "0"},
        {Format("{0:N0}", std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
        {Format("{0:F2}", 1), "1.00"},
        {Format("{0:F}", 3.14159), "3.14"},
        {Format("{0:F1}", 1e22), "10000000000000000000000.0"},
        {Format("{0:F0}", 1180591620717411303424.0), "1180591620717411303424"},  // 2^70, exactly
        {Format("{0:D3} {1:D3} {2:D}", 7, -7, 1234), "007 -007 1234"},
        {Format("{0:P0} {1:P1} {2:P}", 0.5, 0.1234, 1), "50% 12.3% 100.00%"},
        {Format("{0:E3}", 1234567.0), "1.235E+006"},
        {Format("{0:e2}", -0.000123), "-1.23e-004"},
        {Format("{0:E}", 0), "0.000000E+000"},
        {Format("{0:G3} {1:G2} {2:G}", 3.14159, 12345, 0.5), "3.14 1.2E+04 0.5"},
        {Format("{0:R} {1:R}", 0.3f + 0.6f, 0.1), "0.90000004 0.1"},
        {Format("{0:X} {1:x4} {2:X2}", 255, 255, uint8_t{10}), "FF 00ff 0A"},
        {Format("{0:X} {1:X} {2:X}", -1, int8_t{-2}, int64_t{-1}), "FFFFFFFF FE FFFFFFFFFFFFFFFF"},
    });
}

TEST(Format, HalvesRoundToEven) {
    // Scaling comes before the tie is judged: 1500 under a trailing comma is 1.5, 2500 is 2.5, and
    // both give 2.
    Check({
        {Format("{0:0} {1:0} {2:0} {3:0}", 0.5, 1.5, 2.5, -2.5), "0 2 2 -2"},
        {Format("{0:0.000} {1:0.000}", 0.0625, 0.1875), "0.062 0.188"},
        {Format("{0:N0} {1:F0}", 1234567.5, 3.5f), "1,234,568 4"},
        {Format("{0:0,} {1:0,}", 1500, 2500), "2 2"},
        {Format("{0:0%}", 0.125), "12%"},
        {Format("{0:E0}", 25.0), "2E+001"},
        // Not halves at all: the stored values lie just below or above.
        {Format("{0:F2}", 2.675), "2.67"},
        {Format("{0:0.0} {1:0.0}", 0.15, 0.15f), "0.1 0.2"},
    });
}

TEST(Format, AlignmentAndSeparators) {
    // The decimal mark comes first, the group mark second, as 1.234,50 shows.
    const engine::NumberSeparators comma{",", "."};
    // A positive width pads on the left, a negative one on the right, after the number has been
    // formatted.
    Check({
        {Format("[{0,5}|{1,-4}|{2 , 3}]", 42, "ab", 1), "[   42|ab  |  1]"},
        {Format("[{0,6:0.0}]", 2.25), "[   2.2]"},
        {Format("[{0,3}]", "\u00e9t\u00e9"), "[\u00e9t\u00e9]"},  // counted in characters
        {Format("[{0,2}]", "long"), "[long]"},
        {engine::FormatWith(comma, "{0:N2} {1:0.000} {2}", 1234.5, 1.5f, 0.25), "1.234,50 1,500 0,25"},
        {engine::FormatValue(2.5, "0.00"), "2.50"},
    });
}

TEST(Format, BadPatternsThrow) {
    // The one argument is a double, so {1} is out of range and the integer letters D and X are
    // refused.
    for (const char* pattern : {"{", "{0", "}", "a}b", "{0}}", "{}", "{a}", "{-1}", "{1}", "{0,}", "{0:0'}", "{0:{0}}",
                                "{0:Z}", "{0:N100}", "{0:D2}", "{0:X}", "{9999999}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
    // The same two letters pass with an integer: above it was the type that was refused, not the
    // pattern.
    EXPECT_NO_THROW(Format("{0:D2}{0:X}", 3));
}

}  // namespace
