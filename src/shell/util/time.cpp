/*
 * Converts between Unix seconds and calendar fields through the C library, and formats the
 * results. calendarAt goes one way and ToUnixTime the other, with isUtc choosing the zone in both.
 * The current time comes from the engine's clock, so all "now" values follow it.
 */
#include "shell/util/time.h"

#include "engine/core/clock.h"
#include "engine/core/math.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>

namespace QVRTime {
namespace {

constexpr int kFirstCalendarYear = 1900;

DateTime calendarAt(double unixTime, bool isUtc) {
    // Rounds down rather than toward zero, so -0.5 belongs to the second before 1970.
    const auto seconds = engine::toInt<std::time_t>(std::floor(unixTime));
    std::tm t{};
    // A time that the library cannot convert gives the default DateTime, the start of 1970 in UTC.
    if (!(isUtc ? gmtime_r(&seconds, &t) : localtime_r(&seconds, &t))) return {};
    return {t.tm_year + kFirstCalendarYear, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, isUtc};
}

} // namespace

double GetNowTime() {
    return std::floor(engine::unixTime());
}

double GetNowTimeS() {
    return std::floor(engine::unixTime() * 1000) / 1000;
}

double GetNowTimeNoFloor() {
    return engine::unixTime();
}

double ToUnixTime(const DateTime& dateTime) {
    // The library counts months from 0 and years from 1900. A tm_isdst of -1 lets mktime work out
    // whether summer time applies. Both conversions carry over fields out of range, so 32 January
    // becomes 1 February.
    std::tm t{.tm_sec = dateTime.second,
              .tm_min = dateTime.minute,
              .tm_hour = dateTime.hour,
              .tm_mday = dateTime.day,
              .tm_mon = dateTime.month - 1,
              .tm_year = dateTime.year - kFirstCalendarYear,
              .tm_isdst = -1};
    return static_cast<double>(dateTime.isUtc ? timegm(&t) : std::mktime(&t));
}

DateTime FromUnixTime(double unixTime) {
    return calendarAt(unixTime, true);
}

DateTime localNow() {
    return calendarAt(GetNowTime(), false);
}

std::string getStrHMS(double unixTime) {
    const DateTime t = FromUnixTime(unixTime);
    return fmt::format("{}:{}", t.minute, t.second);
}

std::string getTimeZoneOffSet() {
    const double now = GetNowTime();
    DateTime wallClock = calendarAt(now, false);
    // Reads the local wall clock as if it were UTC, so its difference from now is the zone's
    // offset: at UTC+9 that is 32400 seconds, or "09:00:00".
    wallClock.isUtc = true;
    const double offset = ToUnixTime(wallClock) - now;
    // The size is formatted without its sign, which is put in front afterwards, since a negative
    // time would land on the day before 1970.
    const DateTime t = FromUnixTime(std::abs(offset));
    return fmt::format("{}{:02}:{:02}:{:02}", offset < 0 ? "-" : "", t.hour, t.minute, t.second);
}

std::string strDataTime(const DateTime& t) {
    return fmt::format("{}/{}/{} {}:{}:{}", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string StrDataTime_NotStr() {
    const DateTime t = localNow();
    return fmt::format("{}{:02}{:02}{:02}{:02}", t.year, t.month, t.day, t.hour, t.minute);
}

std::string timeStringFromSec(int time) {
    // Hours do not wrap at a day: 90000 seconds give "25:0:0".
    return fmt::format("{}:{}:{}", time / 3600, time / 60 % 60, time % 60);
}

} // namespace QVRTime
