/*
 * Covers countdown texts, relative phrases and calendar conversions on fixed inputs, then the
 * calls that take no moment and ask the engine's clock. Those calls need a live engine, so the
 * last test builds one on a manual clock. There the dates and day limits follow UTC, and the local
 * offset shows only in the time zone text.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "foundation/time/TimeUtil.h"

namespace {

namespace TU = Tavik::TimeUtil;

/// A moment `ms` milliseconds after the epoch.
Tavik::DateTime AfterEpoch(std::int64_t ms) {
    // One millisecond is 10,000 ticks of 100 ns.
    return {TU::UNIX_EPOCH.ticks + ms * 10'000, Tavik::DateTimeKind::Utc};
}

TEST(TimeUtil, Countdowns) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // Hours appear from 3600 seconds on, or earlier when the second argument asks for them, and
    // they are not wrapped at 24. Fractions are dropped, so 59.9 shows 59. A negative time shows
    // as zero unless the third argument is false, which gives dashes.
    const Case cases[] = {
        {TU::ConvertTime_HHMMSS(59), "00:59"},
        {TU::ConvertTime_HHMMSS(3600), "01:00:00"},
        {TU::ConvertTime_HHMMSS(61, true), "00:01:01"},
        {TU::ConvertTime_HHMMSS(0), "00:00"},
        {TU::ConvertTime_HHMMSS(360000), "100:00:00"},
        {TU::ConvertTime_HHMMSS(-5, false, false), "--:--"},
        {TU::ConvertTime_HHMMSS(-5, true, false), "--:--:--"},
        {TU::ConvertTime_HHMMSS(-30), "00:00"},
        {TU::ConvertTime_HHMMSS(59.9f), "00:59"},
        {TU::ConvertTime_HHMMSS(-0.5f, true), "00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(TimeUtil, RelativePhrases) {
    // The sign picks "ago" or "from now". Each upper limit belongs to the smaller unit: 60 seconds
    // is still less than a minute, 3600 is 60 minutes and 86400 is 24 hours. Units are cut, not
    // rounded, so 119 seconds is one minute.
    const std::pair<int, const char*> cases[] = {
        {0, " less than a minute ago"},
        {60, " less than a minute ago"},
        {119, " about a minute ago"},
        {-61, " about a minute from now"},
        {300, " 5 minutes ago"},
        {3600, " 60 minutes ago"},
        {-7200, " about 2 hours from now"},
        {86400, " about 24 hours ago"},
        {90000, " a day ago"},
        {172800, " 2 days ago"},
    };
    for (auto [seconds, phrase] : cases)
        EXPECT_EQ(TU::ConvertTimeAgo(seconds), phrase) << seconds;
}

TEST(TimeUtil, Calendar) {
    // Halves go to the even second: 2.5 gives 2, 3.5 gives 4, and -1.5 below gives -2.
    EXPECT_EQ(TU::GetTimeStamp(AfterEpoch(2500)), 2);
    EXPECT_EQ(TU::GetTimeStamp(AfterEpoch(3500)), 4);
    // 2^40 seconds does not fit an int, so the result stops at INT_MAX.
    EXPECT_EQ(TU::GetTimeStamp(TU::ConvertTimeStampToDateTime(int64_t{1} << 40)), INT_MAX);
    // The date is packed into an int, so the leading zero of year 05 is lost.
    EXPECT_EQ(TU::GetYYMMDD(1135987200), 51231);  // 2005-12-31
    EXPECT_EQ(TU::GetTimeStamp(TU::GetDateTimeFromYYYYMMDD("20260105")), 1767571200);
    EXPECT_THROW(TU::GetDateTimeFromYYYYMMDD("20260230"), std::invalid_argument);
    EXPECT_THROW(TU::GetDateTimeFromYYYYMMDD("2026015"), std::invalid_argument);
    EXPECT_THROW(TU::GetDateTimeFromYYYYMMDD("00000101"), std::invalid_argument);
    // Before the epoch the day still starts at its midnight.
    EXPECT_EQ(TU::GetYYMMDD(-1), 691231);
    EXPECT_EQ(TU::GetTimeStamp(AfterEpoch(-1500)), -2);
}

TEST(TimeUtil, ReadsTheEnginesClock) {
    // One second after midnight UTC on 2026-01-05, in a zone nine hours ahead.
    engine::ManualClock clock(1767571201000, 9 * 3600);
    engine::Engine engine(clock);
    EXPECT_EQ(TU::GetYYYYMMDD(), "20260105");
    EXPECT_EQ(TU::GetYYMMDD(), 260105);
    EXPECT_EQ(TU::GetTimeStamp(), 1767571201);
    // Whatever the name suggests, the answer is in seconds, as a floating-point number.
    EXPECT_EQ(TU::GetTimeStampMS(), 1767571201.0);
    // Counted to midnight UTC: 86400 - 1. In the local zone it is already 09:00:01, which would
    // leave far less.
    EXPECT_EQ(TU::GetTodayRemain(), 86399);
    EXPECT_EQ(TU::GetTimeStamp(TU::GetYesterday()), 1767571200 - 86400);
    EXPECT_EQ(TU::GetTimeStamp(TU::GetDay(3)), 1767571200 + 3 * 86400);
    EXPECT_EQ(TU::GetRemain(TU::GetTomorrow()), 86399);
    EXPECT_EQ(TU::GetTimeZoneOffset(), "+09:00");
    clock.SetLocalOffset(-(5 * 3600 + 30 * 60));
    EXPECT_EQ(TU::GetTimeZoneOffset(), "-05:30");
    clock.SetLocalOffset(0);
    // Only an offset above zero gets a plus sign, so zero is written with a minus.
    EXPECT_EQ(TU::GetTimeZoneOffset(), "-00:00");
}

}  // namespace
