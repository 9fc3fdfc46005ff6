#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "foundation/time/DateTime.h"

/// Timestamps, calendar days and countdown texts. Timestamps are signed 32-bit whole seconds since
/// 1970-01-01 00:00 UTC; calendar work is in UTC, and a date-time is read without any zone
/// conversion, whatever its kind; the current time comes from the engine's clock. Rounding to whole
/// seconds is half to even. Moments past the 32-bit range (after 2038-01-19 03:14:07 UTC) give the
/// largest timestamp.
namespace Tavik::TimeUtil {

inline constexpr DateTime UNIX_EPOCH{621'355'968'000'000'000, DateTimeKind::Utc};
inline constexpr int DT_MINUTE = 60;
inline constexpr int DT_HOUR = 3600;
inline constexpr int DT_DAY = 86400;

/// The English phrases of `ConvertTimeAgo` by key ("seconds", "minute", "minutes", "hour",
/// "hours", "day", "days", the prefixes and suffixes and "wordSeparator").
const std::map<std::string, std::string>& TIMEAGO_STRINGS();

DateTime Now();
int GetTimeStamp();
int GetTimeStamp(DateTime date);
/// Held within the years 1 to 9999.
DateTime ConvertTimeStampToDateTime(std::int64_t seconds);
/// Seconds (not milliseconds) since the epoch, with their fraction.
double GetTimeStampMS();
/// Today's date as the number yyMMdd (2005-12-31 gives 51231).
int GetYYMMDD();
int GetYYMMDD(std::int64_t seconds);
/// Today's date as the eight digits "yyyyMMdd".
std::string GetYYYYMMDD();
/// Midnight at the start of the date written "yyyyMMdd"; anything else throws `std::invalid_argument`.
DateTime GetDateTimeFromYYYYMMDD(std::string_view text);
DateTime GetYesterday();
DateTime GetTomorrow();
/// Midnight at the start of the date `offsetDay` days from today.
DateTime GetDay(int offsetDay);
/// Seconds until the next UTC midnight: 0 to 86400.
int GetTodayRemain();
/// Seconds until `date`; negative once it has passed.
int GetRemain(DateTime date);
/// The local zone's offset as "+09:00", "-05:30"; no offset reads "-00:00".
std::string GetTimeZoneOffset();
/// " 5 minutes ago", " about 2 hours from now" (a negative count is in the future). The empty
/// prefixes leave a blank at the start.
std::string ConvertTimeAgo(int seconds);
/// "mm:ss", or "hh:mm:ss" when there are hours or `forceDisplayHours`. A negative count reads
/// "--:--" (or "--:--:--") without `forcePositive`, and as zero with it.
std::string ConvertTime_HHMMSS(int seconds, bool forceDisplayHours, bool forcePositive = true);
std::string ConvertTime_HHMMSS(int seconds);
/// The seconds rounded down first.
std::string ConvertTime_HHMMSS(float seconds, bool forceDisplayHours);
std::string ConvertTime_HHMMSS(float seconds);

}  // namespace Tavik::TimeUtil
