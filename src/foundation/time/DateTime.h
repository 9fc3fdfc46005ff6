#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tavik {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar moment as 100-nanosecond ticks since 0001-01-01 00:00 of its own clock, and which
/// clock that is: universal time, the device's local time, or unknown. Two date-times are equal
/// when their ticks are, whatever their kinds, as the stored arrays compare them.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    /// Throws `std::out_of_range` for a date outside the years 1 to 9999 or a time outside a day.
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 std::int64_t fractionTicks = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    /// The round-trip text: "2026-01-05T10:20:30.1234567" followed by "Z" for universal time,
    /// the local offset such as "+09:00" for local time, nothing for an unknown clock.
    std::string ToRoundTripString() const;
    /// Reads the round-trip text back, the kind included; a text with an offset becomes the
    /// device's local time. None for anything else.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    /// The round-trip text, or a date alone ("2026-01-05") for its midnight of an unknown clock;
    /// white space around either is allowed. None for anything else.
    static std::optional<DateTime> Parse(std::string_view text);

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
};

/// A signed length of time in 100-nanosecond ticks.
struct TimeSpan {
    std::int64_t ticks = 0;

    /// The constant text: an optional "-", days and "." when there are any, "hh:mm:ss", and "."
    /// with seven digits when there is a fraction: "1.02:03:04.5000000", "-00:00:01".
    std::string ToConstantString() const;
    static std::optional<TimeSpan> ParseConstant(std::string_view text);

    bool operator==(const TimeSpan& other) const = default;
};

}  // namespace Tavik
