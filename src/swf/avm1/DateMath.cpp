#include "swf/avm1/DateMath.h"

#include <cmath>
#include <ctime>
#include <initializer_list>
#include <limits>

namespace swf::avm1::datemath {
namespace {

constexpr double MsPerHour = 3600000.0;
constexpr double MsPerMinute = 60000.0;
constexpr double MsPerSecond = 1000.0;

// A remainder that is never negative, as dates before 1970 need.
double positiveModulo(double a, double b) {
    const double r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

double daysFromCivil(double year, double month, double day) {
    // Days from 1970-01-01 to year-month-day (month 1-12), for the proleptic Gregorian calendar.
    year -= month <= 2 ? 1 : 0;
    const double era = std::floor(year / 400);
    const double yearOfEra = year - era * 400;
    const double dayOfYear = std::floor((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5) + day - 1;
    const double dayOfEra = yearOfEra * 365 + std::floor(yearOfEra / 4) - std::floor(yearOfEra / 100) + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(double days, double& year, double& month, double& day) {
    days += 719468;
    const double era = std::floor(days / 146097);
    const double dayOfEra = days - era * 146097;
    const double yearOfEra =
        std::floor((dayOfEra - std::floor(dayOfEra / 1460) + std::floor(dayOfEra / 36524) - std::floor(dayOfEra / 146096)) / 365);
    const double dayOfYear = dayOfEra - (365 * yearOfEra + std::floor(yearOfEra / 4) - std::floor(yearOfEra / 100));
    const double shiftedMonth = std::floor((5 * dayOfYear + 2) / 153);
    day = dayOfYear - std::floor((153 * shiftedMonth + 2) / 5) + 1;
    month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

DateParts partsOf(double time) {
    DateParts parts;
    const double days = std::floor(time / MsPerDay);
    double inDay = positiveModulo(time, MsPerDay);
    double month = 0;
    civilFromDays(days, parts.year, month, parts.date);
    parts.month = month - 1;
    parts.hours = std::floor(inDay / MsPerHour);
    inDay -= parts.hours * MsPerHour;
    parts.minutes = std::floor(inDay / MsPerMinute);
    inDay -= parts.minutes * MsPerMinute;
    parts.seconds = std::floor(inDay / MsPerSecond);
    parts.milliseconds = inDay - parts.seconds * MsPerSecond;
    parts.weekday = static_cast<int>(positiveModulo(days + 4, 7));
    return parts;
}

double timeOf(const DateParts& p) {
    for (const double part : {p.year, p.month, p.date, p.hours, p.minutes, p.seconds, p.milliseconds})
        if (!std::isfinite(part)) return std::numeric_limits<double>::quiet_NaN();
    const double year = p.year + std::floor(std::trunc(p.month) / 12);
    const double month = positiveModulo(std::trunc(p.month), 12);
    const double days = daysFromCivil(std::trunc(year), month + 1, 1) + std::trunc(p.date) - 1;
    const double inDay = std::trunc(p.hours) * MsPerHour + std::trunc(p.minutes) * MsPerMinute +
                         std::trunc(p.seconds) * MsPerSecond + std::trunc(p.milliseconds);
    return days * MsPerDay + inDay;
}

double timeClip(double time) {
    if (!std::isfinite(time) || std::abs(time) > 8.64e15) return std::numeric_limits<double>::quiet_NaN();
    return std::trunc(time) + 0.0;  // + 0.0 turns -0 into 0
}

double localOffset(double utc) {
    if (!std::isfinite(utc)) return 0;
    // The C library knows the zone's rules; times it cannot hold keep the offset of now.
    const double seconds = std::floor(utc / 1000);
    std::time_t at = seconds >= double(std::numeric_limits<std::time_t>::min()) &&
                             seconds <= double(std::numeric_limits<std::time_t>::max())
                         ? static_cast<std::time_t>(seconds)
                         : std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&at, &local)) return 0;
    return static_cast<double>(local.tm_gmtoff) * 1000;
}

double toLocal(double utc) { return utc + localOffset(utc); }

double toUtc(double local) {
    // The offset at the local time read as UTC is right except within an hour of a change.
    const double guess = local - localOffset(local);
    return local - localOffset(guess);
}

}  // namespace swf::avm1::datemath
