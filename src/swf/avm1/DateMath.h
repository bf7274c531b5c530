// The calendar arithmetic of script dates: a date is a number of milliseconds since
// 1970-01-01 00:00 UTC (NaN for an invalid date), taken apart and put together in UTC or in the
// local time zone, with the proleptic Gregorian calendar and no leap seconds.
#pragma once

#include <cstdint>

namespace swf::avm1::datemath {

constexpr double MsPerDay = 86400000.0;

// The parts of a time, all whole numbers; month is 0-11, weekday 0 (Sunday) - 6.
struct DateParts {
    double year = 1970, month = 0, date = 1, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    int weekday = 4;
};

DateParts partsOf(double time);
// Any part may lie outside its range (month 14, date 0, minutes -5): it carries into the next
// larger one. NaN when a part is not finite.
double timeOf(const DateParts& parts);
// Dates beyond 100,000,000 days from 1970 either way are invalid.
double timeClip(double time);

// The local zone's offset from UTC in milliseconds at the UTC time `utc` (summer time included).
double localOffset(double utc);
double toLocal(double utc);
double toUtc(double local);

}  // namespace swf::avm1::datemath
