/*
 * Converts between tick counts, calendar fields and texts for date-times and time spans. Calendar
 * work goes through a day number: `DaysFromCivil` and `CivilFromDays` count from 1970, and
 * `kUnixEpochDays` moves that count to the year 1, where ticks begin. The parsers walk a `Reader`
 * over the text and return an empty optional as soon as a piece does not fit, also turning the
 * exception of `FromCalendar` into one. Local times take their offset from the system's time zone
 * data, so their results depend on the device.
 */
#include "foundation/time/DateTime.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace Tavik {

namespace {

constexpr std::int64_t kTicksPerDay = 86400 * DateTime::TicksPerSecond;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March here, so January and February belong to the year before and a
    // leap day falls at the very end of its year.
    y -= m <= 2;
    // Division cuts towards zero, so negative years are shifted first to round down: year -1
    // becomes -400 / 400, era -1. That keeps `yoe` within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, counted from March, plus the day. April is month 1 and gives (153 +
    // 2) / 5 = 31, the length of March.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 itself, era 4 gives 584388 and `doe` is 135080, which add up to 719468 and so
    // give day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
    std::int64_t year;
    unsigned month, day;
};

// Reverses `DaysFromCivil` with the same March-based years and 400-year eras; the constants of the
// two must stay in step.
Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day closing the fourth
    // year: (1460 - 1) / 365 is 3, while 1460 / 365 would already give year 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverse of the month formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157
    // / 153 = 1, April.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted to the year before, so they get their calendar year back
    // here.
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

bool IsLeap(std::int64_t y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned DaysInMonth(std::int64_t y, unsigned m) {
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // `m` must be 1 to 12, as it indexes the table.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// The device's offset from universal time, in seconds, at a universal moment given in seconds
// since 1970.
long LocalOffsetAt(std::int64_t unixSeconds) {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // Writes into the caller's structure instead of a static one shared between threads. A moment
    // that cannot be converted counts as having no offset.
    if (!localtime_r(&t, &local))
        return 0;
    return local.tm_gmtoff;
}

// The offset for a local wall-clock time: found by trying the offset of the moment it would be
// with no offset, then correcting once (enough for the one-hour steps of daylight saving).
long LocalOffsetForWallTime(std::int64_t wallSeconds) {
    long offset = LocalOffsetAt(wallSeconds);
    return LocalOffsetAt(wallSeconds - offset);
}

// Division rounded down instead of towards zero: -7 by 2 gives -4. Moments before 1970 or before
// the year 1 need this to land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// A cursor over a text that reads fixed-width numbers.
struct Reader {
    std::string_view text;
    std::size_t at = 0;

    // Takes exactly `count` digits. The position moves only on success, but `out` may already hold
    // a partial value after a failure.
    bool Digits(std::size_t count, std::int64_t& out) {
        if (at + count > text.size())
            return false;
        out = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const char c = text[at + i];
            if (c < '0' || c > '9')
                return false;
            out = out * 10 + (c - '0');
        }
        at += count;
        return true;
    }
    // Steps over the character only when it matches, so a failed test leaves the position free for
    // another one, as with "+" and "-".
    bool Char(char c) {
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }
    // "." and one to seven digits, scaled to ticks.
    bool Fraction(std::int64_t& ticks) {
        ticks = 0;
        // A missing fraction is valid and counts as zero; a "." without a digit behind it is not.
        if (!Char('.'))
            return true;
        std::size_t count = 0;
        // Stops after seven digits, the resolution of a tick. An eighth stays unread and makes the
        // callers' later checks refuse the text.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && count < 7) {
            ticks = ticks * 10 + (text[at++] - '0');
            ++count;
        }
        if (count == 0)
            return false;
        // Fills up to seven places: ".5" reads 5, then six steps make it 5000000 ticks, half a
        // second.
        for (; count < 7; ++count)
            ticks *= 10;
        return true;
    }
    bool AtEnd() const { return at == text.size(); }
};

}  // namespace

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second,
                                std::int64_t fractionTicks, DateTimeKind kind) {
    // The order matters: the month is checked before `DaysInMonth` uses it as an index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        static_cast<unsigned>(day) > DaysInMonth(year, static_cast<unsigned>(month)) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 || fractionTicks >= TicksPerSecond)
        throw std::out_of_range("Not a date and time of the calendar");
    // 0001-01-01 lies 719162 days before 1970, so the sum is 0 for the first day of the calendar.
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    return {days * kTicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + fractionTicks, kind};
}

std::string DateTime::ToRoundTripString() const {
    // `ticks` is an open field and can hold a value outside the calendar; past this check the
    // divisions below work on non-negative numbers.
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("Not a date and time of the calendar");
    const std::int64_t days = ticks / kTicksPerDay;
    const std::int64_t inDay = ticks % kTicksPerDay;
    const Civil date = CivilFromDays(days - kUnixEpochDays);
    const std::int64_t seconds = inDay / TicksPerSecond;
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%07lld", static_cast<long long>(date.year),
                  date.month, date.day, static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                  static_cast<long long>(inDay % TicksPerSecond));
    std::string out = text;
    if (kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (kind == DateTimeKind::Local) {
        // The ticks of a local time count on the local clock, so these are wall-clock seconds, not
        // universal ones, and the offset has to be looked up accordingly.
        const std::int64_t wall = FloorDiv(ticks, TicksPerSecond) - kUnixEpochDays * 86400;
        const long offset = LocalOffsetForWallTime(wall);
        // The sign is split off first, so that hours and minutes both come from a positive number:
        // -19800 seconds give 330 minutes and "-05:30".
        const long minutes = (offset < 0 ? -offset : offset) / 60;
        std::snprintf(text, sizeof text, "%c%02ld:%02ld", offset < 0 ? '-' : '+', minutes / 60, minutes % 60);
        out += text;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
    Reader r{text};
    std::int64_t year, month, day, hour, minute, second, fraction;
    if (!r.Digits(4, year) || !r.Char('-') || !r.Digits(2, month) || !r.Char('-') || !r.Digits(2, day) ||
        !r.Char('T') || !r.Digits(2, hour) || !r.Char(':') || !r.Digits(2, minute) || !r.Char(':') ||
        !r.Digits(2, second) || !r.Fraction(fraction))
        return std::nullopt;
    DateTime value;
    // The digits may still spell an impossible date such as February 30, which `FromCalendar`
    // reports by throwing.
    try {
        value = FromCalendar(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                             static_cast<int>(hour), static_cast<int>(minute), static_cast<int>(second), fraction);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    // No suffix means an unknown clock, the kind `FromCalendar` gives by default.
    if (r.AtEnd())
        return value;
    if (r.Char('Z')) {
        if (!r.AtEnd())
            return std::nullopt;
        value.kind = DateTimeKind::Utc;
        return value;
    }
    // Reading this character is in range because the end of the text was ruled out above. The sign
    // is noted before `Char` steps over it.
    const bool negative = text[r.at] == '-';
    std::int64_t offsetHours, offsetMinutes;
    if (!(r.Char('+') || r.Char('-')) || !r.Digits(2, offsetHours) || !r.Char(':') || !r.Digits(2, offsetMinutes) ||
        !r.AtEnd() || offsetHours > 14 || offsetMinutes > 59)
        return std::nullopt;
    // A moment with an offset is read as the device's local time of that moment.
    const std::int64_t offset = (negative ? -1 : 1) * (offsetHours * 3600 + offsetMinutes * 60);
    // The written time is ahead of universal time by its offset: 10:00+09:00 is 01:00 universal.
    // The device's own offset at that moment is then added, so the offset in the text does not
    // survive.
    const std::int64_t utcTicks = value.ticks - offset * TicksPerSecond;
    const std::int64_t utcSeconds = FloorDiv(utcTicks, TicksPerSecond) - kUnixEpochDays * 86400;
    const std::int64_t localTicks = utcTicks + LocalOffsetAt(utcSeconds) * TicksPerSecond;
    // Near the first and last day of the calendar the shift can leave the range.
    if (localTicks < 0 || localTicks > MaxTicks)
        return std::nullopt;
    return DateTime{localTicks, DateTimeKind::Local};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The cast is required, since `isspace` is undefined for negative values other than EOF, and
    // `char` may be signed.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // The full form goes first; the reader below starts again at the beginning for a date alone.
    if (auto full = ParseRoundTrip(text))
        return full;
    Reader r{text};
    std::int64_t year, month, day;
    if (!r.Digits(4, year) || !r.Char('-') || !r.Digits(2, month) || !r.Char('-') || !r.Digits(2, day) || !r.AtEnd())
        return std::nullopt;
    try {
        return FromCalendar(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string TimeSpan::ToConstantString() const {
    // The magnitude of the smallest value does not fit; its digits are written from the negative.
    const bool negative = ticks < 0;
    // Unsigned subtraction wraps, so even the smallest value yields its true magnitude, 2^63.
    const unsigned long long magnitude =
        negative ? 0ull - static_cast<unsigned long long>(ticks) : static_cast<unsigned long long>(ticks);
    const unsigned long long perSecond = DateTime::TicksPerSecond;
    const unsigned long long seconds = magnitude / perSecond, fraction = magnitude % perSecond;
    const unsigned long long days = seconds / 86400;
    char text[64];
    // `n` is the write position; each later piece starts there and overwrites the terminating zero
    // of the last.
    int n = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0)
        n += std::snprintf(text + n, sizeof text - n, "%llu.", days);
    n += std::snprintf(text + n, sizeof text - n, "%02llu:%02llu:%02llu", seconds / 3600 % 24, seconds / 60 % 60,
                       seconds % 60);
    if (fraction > 0)
        std::snprintf(text + n, sizeof text - n, ".%07llu", fraction);
    return text;
}

std::optional<TimeSpan> TimeSpan::ParseConstant(std::string_view text) {
    Reader r{text};
    const bool negative = r.Char('-');
    // Days are optional: "d.hh:mm:ss" or "hh:mm:ss".
    std::int64_t days = 0;
    // A "." before the first ":" ends the days, a later one starts the fraction. In "1.02:03:04.5"
    // the dot is at 1 and the colon at 4; in "02:03:04.5" they are at 8 and 2.
    const std::size_t dot = text.find('.', r.at), colon = text.find(':', r.at);
    if (dot != std::string_view::npos && dot < colon) {
        const auto digits = text.substr(r.at, dot - r.at);
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), days);
        if (error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        r.at = dot + 1;
    }
    std::int64_t hours, minutes, seconds, fraction;
    // 10675199 is the largest number of whole days whose ticks fit 64 bits.
    if (!r.Digits(2, hours) || !r.Char(':') || !r.Digits(2, minutes) || !r.Char(':') || !r.Digits(2, seconds) ||
        !r.Fraction(fraction) || !r.AtEnd() || hours > 23 || minutes > 59 || seconds > 59 || days > 10675199)
        return std::nullopt;
    // Computed in 128 bits, because the last permitted day with a late hour already exceeds 64
    // bits; the limit is tested afterwards.
    const __int128 magnitude =
        ((((__int128)days * 24 + hours) * 60 + minutes) * 60 + seconds) * DateTime::TicksPerSecond + fraction;
    // The negative side reaches one tick further, so the text of the smallest value can be read
    // back.
    const __int128 limit = (__int128)INT64_MAX + (negative ? 1 : 0);
    if (magnitude > limit)
        return std::nullopt;
    return TimeSpan{static_cast<std::int64_t>(negative ? -magnitude : magnitude)};
}

}  // namespace Tavik
