// The one clock for stored times, which are whole Unix seconds held in a double, and a few date texts.
#pragma once

#include <string>

// A moment as a calendar shows it. Months and days count from 1.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Otherwise the device's time zone.
    bool isUtc = true;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

namespace QVRTime {

// Now: in whole seconds, to the millisecond, and as exactly as the clock knows it.
double GetNowTime();
double GetNowTimeS();
double GetNowTimeNoFloor();

double ToUnixTime(const DateTime& dateTime);
// In UTC.
DateTime FromUnixTime(double unixTime);
DateTime localNow();

// "4:9": the minute and second.
std::string getStrHMS(double unixTime);
// "09:00:00": how far the device's time zone is from UTC.
std::string getTimeZoneOffSet();
// "2024/3/5 7:4:9".
std::string strDataTime(const DateTime& t = localNow());
// "202403050704", of the local time.
std::string StrDataTime_NotStr();
// "1:2:5": a duration in hours, minutes and seconds.
std::string timeStringFromSec(int time);

} // namespace QVRTime
