/*
 * Checks that moments and time spans survive the trip to text and back tick for tick, and that
 * malformed or out-of-range texts give an empty result. The first test sets the time zone of the
 * whole process before it makes a local value, because the offset written for local times and the
 * conversion of foreign offsets both depend on it.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "foundation/time/DateTime.h"

using Tavik::DateTime;
using Tavik::DateTimeKind;
using Tavik::TimeSpan;

TEST(DateTime, RoundTripTextKeepsTheKind) {
    // POSIX gives the offset to add to local time to reach UTC, so -9 means east of Greenwich.
    // tzset makes the C library take up the new value.
    setenv("TZ", "KST-9", 1);  // nine hours ahead of universal time, no daylight saving
    tzset();
    // Ticks are 100 ns long and start at 0001-01-01: 719162 days of 864000000000 ticks each.
    EXPECT_EQ(DateTime::FromCalendar(1970, 1, 1).ticks, 621355968000000000);

    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime::FromCalendar(2026, 1, 5, 10, 20, 30, 1234567, DateTimeKind::Utc), "2026-01-05T10:20:30.1234567Z"},
        {DateTime{}, "0001-01-01T00:00:00.0000000"},
        {DateTime{DateTime::MaxTicks, DateTimeKind::Unspecified}, "9999-12-31T23:59:59.9999999"},
        {DateTime::FromCalendar(2024, 2, 29, 23, 0, 0, 0, DateTimeKind::Local), "2024-02-29T23:00:00.0000000+09:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToRoundTripString(), c.text);
        const auto back = DateTime::ParseRoundTrip(c.text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(back->ticks, c.value.ticks) << c.text;
        EXPECT_EQ(back->kind, c.value.kind) << c.text;
    }

    // A moment written with another offset is read as this device's local time.
    const auto moved = DateTime::ParseRoundTrip("2026-01-05T10:20:30.0000000-05:00");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->kind, DateTimeKind::Local);
    // 10:20:30 at -05:00 is 15:20:30 UTC, and nine hours more is 00:20:30 on the next day.
    EXPECT_EQ(moved->ticks, DateTime::FromCalendar(2026, 1, 6, 0, 20, 30).ticks);

    for (const char* text : {"", "2026-02-30T00:00:00.0000000", "2026-01-05 10:20:30.0000000",
                             "2026-01-05T10:20:30.1234567Q", "2026-01-05T24:00:00", "2026-01-05T10:20:30."})
        EXPECT_FALSE(DateTime::ParseRoundTrip(text)) << text;
}

TEST(TimeSpan, ConstantText) {
    const std::int64_t second = DateTime::TicksPerSecond;
    // The fraction is written only when it is not zero, and then with seven digits. INT64_MIN has
    // no positive counterpart in 64 bits, so the sign cannot be handled by simply negating the
    // ticks.
    for (auto [ticks, text] : {std::pair<std::int64_t, const char*>{0, "00:00:00"},
                               {-second, "-00:00:01"},
                               {((24 + 2) * 3600 + 3 * 60 + 4) * second + second / 2, "1.02:03:04.5000000"},
                               {1, "00:00:00.0000001"},
                               {INT64_MAX, "10675199.02:48:05.4775807"},
                               {INT64_MIN, "-10675199.02:48:05.4775808"}}) {
        EXPECT_EQ(TimeSpan{ticks}.ToConstantString(), text);
        EXPECT_EQ(TimeSpan::ParseConstant(text), TimeSpan{ticks}) << text;
    }
    // The text with 10675199 days fails on range, not on form: the largest span ends at 02:48:05
    // of that day.
    for (const char* text : {"", "1:2:3", "24:00:00", "00:60:00", "00:00:00.", "x", "10675199.23:00:00", "-.00:00:00"})
        EXPECT_FALSE(TimeSpan::ParseConstant(text)) << text;
}
