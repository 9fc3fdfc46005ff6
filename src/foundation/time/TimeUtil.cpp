/*
 * Derives stamps, day numbers, countdowns and display texts from the engine's clock and from given
 * values. `Now` is the one place that reads the current moment, and the functions about today
 * build on it, so days change at universal midnight, not at the device's. Midnights are found by
 * writing a moment as eight digits and reading them back, which drops the time of day. Results
 * outside the calendar or the 32-bit range are held at the nearest end instead of wrapping.
 */
#include "foundation/time/TimeUtil.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace Tavik::TimeUtil {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t kTicksPerDay = DateTime::TicksPerSecond * DT_DAY;

// Whole seconds of a span in ticks, halves to even, held in the 32-bit range.
int RoundSeconds(std::int64_t ticks) {
    std::int64_t seconds = ticks / DateTime::TicksPerSecond;
    std::int64_t rest = ticks % DateTime::TicksPerSecond;
    // Moves a negative remainder into 0 to one second, so `seconds` is rounded down and one
    // rounding rule serves both signs.
    if (rest < 0) {
        --seconds;
        rest += DateTime::TicksPerSecond;
    }
    // 2.5 seconds stay at 2 and 3.5 become 4. For -0.5 the step above gives -1 with half a second
    // left, and as -1 is odd it goes up to 0.
    if (2 * rest > DateTime::TicksPerSecond || (2 * rest == DateTime::TicksPerSecond && seconds % 2 != 0))
        ++seconds;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT_MIN, INT_MAX));
}

// Takes ticks that arithmetic may have pushed out of the calendar and holds them at its first or
// last tick.
DateTime Utc(std::int64_t ticks) {
    return {std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), DateTimeKind::Utc};
}

year_month_day DateOf(DateTime moment) {
    // Days before the epoch are counted down, not towards it.
    const std::int64_t sinceEpoch = moment.ticks - UNIX_EPOCH.ticks;
    std::int64_t day = sinceEpoch / kTicksPerDay;
    // One tick before the epoch divides to day 0 with a remainder of -1, and belongs to day -1.
    if (sinceEpoch % kTicksPerDay < 0)
        --day;
    return year_month_day(sys_days(days(day)));
}

// Eight digits, padded with zeros, so callers can cut the year, month and day at fixed positions.
std::string Digits(DateTime moment) {
    const year_month_day date = DateOf(moment);
    return engine::Format("{0:0000}{1:00}{2:00}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                          static_cast<unsigned>(date.day()));
}

const std::string& Phrase(const char* key) {
    // `at` throws `std::out_of_range` for a key not in the table. The reference stays valid
    // because the table is static.
    return TIMEAGO_STRINGS().at(key);
}

}  // namespace

const std::map<std::string, std::string>& TIMEAGO_STRINGS() {
    static const std::map<std::string, std::string> table{
        {"prefixAgo", ""},
        {"prefixFromNow", ""},
        {"suffixAgo", "ago"},
        {"suffixFromNow", "from now"},
        {"seconds", "less than a minute"},
        {"minute", "about a minute"},
        {"minutes", "{0} minutes"},
        {"hour", "about an hour"},
        {"hours", "about {0} hours"},
        {"day", "a day"},
        {"days", "{0} days"},
        {"wordSeparator", " "},
    };
    return table;
}

DateTime Now() {
    // One millisecond is 10000 ticks.
    return Utc(UNIX_EPOCH.ticks + engine::Time::UtcNowMilliseconds() * (DateTime::TicksPerSecond / 1000));
}

int GetTimeStamp() {
    return GetTimeStamp(Now());
}
int GetTimeStamp(DateTime date) {
    // Only the ticks are compared, so the date is taken as universal time whatever its kind.
    return RoundSeconds(date.ticks - UNIX_EPOCH.ticks);
}

DateTime ConvertTimeStampToDateTime(std::int64_t seconds) {
    constexpr std::int64_t limit = DateTime::MaxTicks / DateTime::TicksPerSecond;
    // The seconds are limited before the multiplication, which keeps product and sum within 64
    // bits; `Utc` then holds the result in the calendar.
    return Utc(UNIX_EPOCH.ticks + std::clamp<std::int64_t>(seconds, -limit, limit) * DateTime::TicksPerSecond);
}

double GetTimeStampMS() {
    // The result is in seconds, with the milliseconds as its fraction: 1500 ms after the epoch
    // give 1.5.
    return static_cast<double>(Now().ticks - UNIX_EPOCH.ticks) / DateTime::TicksPerSecond;
}

int GetYYMMDD() {
    // Cutting two digits leaves yyMMdd, and as a number it loses leading zeros: "20050102" gives
    // 50102.
    return std::stoi(Digits(Now()).substr(2));
}
int GetYYMMDD(std::int64_t seconds) {
    return std::stoi(Digits(ConvertTimeStampToDateTime(seconds)).substr(2));
}

std::string GetYYYYMMDD() {
    return Digits(Now());
}

DateTime GetDateTimeFromYYYYMMDD(std::string_view text) {
    // Checking length and digits first means the `std::stoi` calls below get nothing but digits;
    // alone they would accept a sign or stop at a stray character.
    bool digits = text.size() == 8;
    for (char c : text)
        digits = digits && c >= '0' && c <= '9';
    if (!digits)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a date written yyyyMMdd");
    const int y = std::stoi(std::string(text.substr(0, 4)));
    const unsigned m = static_cast<unsigned>(std::stoi(std::string(text.substr(4, 2))));
    const unsigned d = static_cast<unsigned>(std::stoi(std::string(text.substr(6, 2))));
    const year_month_day date{std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)};
    // `ok` refuses days such as February 30 but accepts the year 0, which `FromCalendar` would
    // reject with a different exception type.
    if (!date.ok() || y < 1)
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a date");
    return DateTime::FromCalendar(y, static_cast<int>(m), static_cast<int>(d));
}

DateTime GetDay(int offsetDay) {
    const DateTime midnight = GetDateTimeFromYYYYMMDD(Digits(Now()));
    // No offset beyond the span of the calendar can stay inside it.
    constexpr std::int64_t span = DateTime::MaxTicks / kTicksPerDay + 1;
    // The offset is limited before multiplying so the product cannot overflow, and `Utc` stops a
    // far offset at the end of the calendar.
    return Utc(midnight.ticks + std::clamp<std::int64_t>(offsetDay, -span, span) * kTicksPerDay);
}
DateTime GetYesterday() {
    return GetDay(-1);
}
DateTime GetTomorrow() {
    return GetDay(1);
}

int GetTodayRemain() {
    return RoundSeconds(GetTomorrow().ticks - Now().ticks);
}
int GetRemain(DateTime date) {
    // Negative once the date has passed. The date is compared by its ticks, so it should be in
    // universal time.
    return RoundSeconds(date.ticks - Now().ticks);
}

std::string GetTimeZoneOffset() {
    const int total = static_cast<int>(std::nearbyint(engine::Time::LocalOffsetSeconds() / 60.0));
    // Hours and minutes are split from the magnitude, with the sign written separately: 330
    // minutes give "+5:30", the hour without padding.
    const int magnitude = std::abs(total);
    return engine::Format("{0}{1:00}:{2:00}", total > 0 ? "+" : "-", magnitude / 60, magnitude % 60);
}

std::string ConvertTimeAgo(int seconds) {
    const bool future = seconds < 0;
    const std::string& prefix = Phrase(future ? "prefixFromNow" : "prefixAgo");
    const std::string& suffix = Phrase(future ? "suffixFromNow" : "suffixAgo");
    // Widened before negating, since the smallest int has no positive counterpart in 32 bits.
    const long long n = future ? -static_cast<long long>(seconds) : seconds;
    std::string middle;
    // Sets `middle` from a count of whole units, the remainder already cut off; a count of 1 uses
    // the phrase without a number.
    auto counted = [&](long long count, const char* one, const char* many) {
        middle = count == 1 ? Phrase(one) : engine::Format(Phrase(many), count);
    };
    if (n > DT_DAY)
        counted(n / DT_DAY, "day", "days");
    else if (n > DT_HOUR)
        counted(n / DT_HOUR, "hour", "hours");
    else if (n > DT_MINUTE)
        counted(n / DT_MINUTE, "minute", "minutes");
    else
        middle = Phrase("seconds");
    const std::string& blank = Phrase("wordSeparator");
    return prefix + blank + middle + blank + suffix;
}

std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive) {
    // A negative time shows dashes in the shape of the requested format, or counts as zero when
    // `forcePositive` is set.
    if (seconds < 0) {
        if (!forcePositive)
            return forceDisplayHours ? "--:--:--" : "--:--";
        seconds = 0;
    }
    const int hours = seconds / 3600;
    // Minutes left after the full hours: 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5
    // seconds, "01:02:05".
    const int minutes = seconds / 60 - hours * 60;
    const int secs = seconds % 60;
    if (hours > 0 || forceDisplayHours)
        return engine::Format("{0:00}:{1:00}:{2:00}", hours, minutes, secs);
    return engine::Format("{0:00}:{1:00}", minutes, secs);
}

std::string ConvertTime_HHMMSS(int seconds) {
    return ConvertTime_HHMMSS(seconds, false, true);
}

std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours) {
    const double floored = std::floor(static_cast<double>(seconds));
    // Converting NaN or an out-of-range value to int is undefined, so these are settled first. NaN
    // comes before the comparisons, which are false for it. The double holds both int limits
    // exactly, unlike a float.
    const int whole = std::isnan(floored)  ? 0
                      : floored >= INT_MAX ? INT_MAX
                      : floored <= INT_MIN ? INT_MIN
                                           : static_cast<int>(floored);
    // Negative values end as zero here: -0.5 is floored to -1 and shown as "00:00".
    return ConvertTime_HHMMSS(whole, forceDisplayHours, true);
}

std::string ConvertTime_HHMMSS(float seconds) {
    return ConvertTime_HHMMSS(seconds, false);
}

}  // namespace Tavik::TimeUtil
