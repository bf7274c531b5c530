// Date: a moment in milliseconds since 1970 in UTC, read and set by its parts in local time or
// in UTC, and written as the player writes it ("Sun Dec 13 22:45:00 GMT+0100 2026").
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/DateMath.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/DateObject.h"

#include <QDateTime>
#include <cmath>
#include <limits>

namespace swf::avm1 {
namespace {

using datemath::DateParts;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The parts in the order setters take them: setFullYear(year, month, date) ... setMilliseconds.
enum Field { Year, Month, Day, Hours, Minutes, Seconds, Milliseconds, Weekday };

double& partRef(DateParts& parts, Field field) {
    switch (field) {
        case Year: return parts.year;
        case Month: return parts.month;
        case Day: return parts.date;
        case Hours: return parts.hours;
        case Minutes: return parts.minutes;
        case Seconds: return parts.seconds;
        default: return parts.milliseconds;
    }
}

DateObject* dateOf(Object* object) { return dynamic_cast<DateObject*>(object); }

double now() { return static_cast<double>(QDateTime::currentMSecsSinceEpoch()); }

// A two-digit year means one of the 1900s, as in Date(99, 0) and setYear(99).
double fullYear(double year) { return year >= 0 && year <= 99 ? 1900 + std::trunc(year) : year; }

// The time the arguments (year, month, date, hours, minutes, seconds, ms) give, in UTC.
double timeFromArguments(Activation& activation, std::span<const Value> args, bool utc) {
    DateParts parts;
    for (std::size_t i = 0; i < args.size() && i < 7; ++i)
        partRef(parts, static_cast<Field>(i)) = activation.toNumber(args[i]);
    parts.year = fullYear(parts.year);
    const double time = datemath::timeOf(parts);
    return datemath::timeClip(utc ? time : datemath::toUtc(time));
}

QString dateString(double time) {
    if (std::isnan(time)) return QStringLiteral("Invalid Date");
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const double offsetMinutes = datemath::localOffset(time) / 60000;
    const DateParts p = datemath::partsOf(time + offsetMinutes * 60000);
    const auto two = [](double n) { return QStringLiteral("%1").arg(static_cast<int>(n), 2, 10, QLatin1Char('0')); };
    const int offset = static_cast<int>(std::abs(offsetMinutes));
    return QStringLiteral("%1 %2 %3 %4:%5:%6 GMT%7%8%9 %10")
        .arg(QLatin1String(days[p.weekday]), QLatin1String(months[static_cast<int>(p.month)]))
        .arg(static_cast<int>(p.date))
        .arg(two(p.hours), two(p.minutes), two(p.seconds), offsetMinutes < 0 ? QStringLiteral("-") : QStringLiteral("+"),
             two(offset / 60), two(offset % 60))
        .arg(static_cast<qint64>(p.year));
}

Value call(Activation&, Object*, std::span<const Value>) { return dateString(now()); }

// new Date(): now; new Date(ms): that moment; new Date(year, month, ...): local time.
Value construct(Activation& activation, Object* instance, std::span<const Value> args) {
    double time = now();
    if (args.size() == 1) time = datemath::timeClip(activation.toNumber(args[0]));
    if (args.size() >= 2) time = timeFromArguments(activation, args, false);
    return activation.vm().heap().make<DateObject>(instance ? instance->proto() : nullptr, time);
}

template <Field F, bool Utc>
Value get(Activation&, Object* self, std::span<const Value>) {
    const DateObject* date = dateOf(self);
    if (!date) return Value();
    if (std::isnan(date->time)) return NaN;
    DateParts parts = datemath::partsOf(Utc ? date->time : datemath::toLocal(date->time));
    return F == Weekday ? double(parts.weekday) : partRef(parts, F);
}

// setX(first, ...) sets field F and up to Count - 1 fields after it, as far as arguments go.
// An invalid date is only made valid again by setting its year.
template <Field F, int Count, bool Utc>
Value set(Activation& activation, Object* self, std::span<const Value> args) {
    DateObject* date = dateOf(self);
    if (!date) return Value();
    const bool invalid = std::isnan(date->time);
    if (invalid && F != Year) return NaN;
    // An invalid date's year is set on 1970-01-01 00:00 of the clock it is set by.
    DateParts parts = datemath::partsOf(invalid ? 0 : Utc ? date->time : datemath::toLocal(date->time));
    for (std::size_t i = 0; i < args.size() && i < std::size_t{Count}; ++i)
        partRef(parts, static_cast<Field>(F + i)) = activation.toNumber(args[i]);
    const double local = datemath::timeOf(parts);
    date->time = datemath::timeClip(Utc ? local : datemath::toUtc(local));
    return date->time;
}

Value getYear(Activation& activation, Object* self, std::span<const Value> args) {
    const Value year = get<Year, false>(activation, self, args);
    return year.isNumber() ? Value(year.asNumber() - 1900) : year;
}

Value setYear(Activation& activation, Object* self, std::span<const Value> args) {
    if (args.empty()) return set<Year, 1, false>(activation, self, args);
    const Value year[] = {fullYear(activation.toNumber(args[0]))};
    return set<Year, 1, false>(activation, self, year);
}

Value getTime(Activation&, Object* self, std::span<const Value>) {
    const DateObject* date = dateOf(self);
    return date ? Value(date->time) : Value();
}

Value setTime(Activation& activation, Object* self, std::span<const Value> args) {
    DateObject* date = dateOf(self);
    if (!date) return Value();
    date->time = datemath::timeClip(activation.toNumber(arg(args, 0)));
    return date->time;
}

// Minutes to add to local time to reach UTC.
Value getTimezoneOffset(Activation&, Object* self, std::span<const Value>) {
    const DateObject* date = dateOf(self);
    if (!date) return Value();
    if (std::isnan(date->time)) return NaN;
    return -datemath::localOffset(date->time) / 60000;
}

Value toString(Activation&, Object* self, std::span<const Value>) {
    const DateObject* date = dateOf(self);
    return date ? Value(dateString(date->time)) : Value();
}

Value utc(Activation& activation, Object*, std::span<const Value> args) {
    return timeFromArguments(activation, args, true);
}

}  // namespace

AVM1_GLOBAL_CLASS(Date, 1) {
    ClassSetup date = defineClass(vm, QStringLiteral("Date"), &call, &construct);
    Object* proto = date.prototype;
    const auto method = [&](const char* name, NativeCall function) {
        vm.defineMethod(proto, QLatin1String(name), function);
    };
    method("getFullYear", &get<Year, false>);
    method("getMonth", &get<Month, false>);
    method("getDate", &get<Day, false>);
    method("getDay", &get<Weekday, false>);
    method("getHours", &get<Hours, false>);
    method("getMinutes", &get<Minutes, false>);
    method("getSeconds", &get<Seconds, false>);
    method("getMilliseconds", &get<Milliseconds, false>);
    method("getUTCFullYear", &get<Year, true>);
    method("getUTCMonth", &get<Month, true>);
    method("getUTCDate", &get<Day, true>);
    method("getUTCDay", &get<Weekday, true>);
    method("getUTCHours", &get<Hours, true>);
    method("getUTCMinutes", &get<Minutes, true>);
    method("getUTCSeconds", &get<Seconds, true>);
    method("getUTCMilliseconds", &get<Milliseconds, true>);
    method("setFullYear", &set<Year, 3, false>);
    method("setMonth", &set<Month, 2, false>);
    method("setDate", &set<Day, 1, false>);
    method("setHours", &set<Hours, 4, false>);
    method("setMinutes", &set<Minutes, 3, false>);
    method("setSeconds", &set<Seconds, 2, false>);
    method("setMilliseconds", &set<Milliseconds, 1, false>);
    method("setUTCFullYear", &set<Year, 3, true>);
    method("setUTCMonth", &set<Month, 2, true>);
    method("setUTCDate", &set<Day, 1, true>);
    method("setUTCHours", &set<Hours, 4, true>);
    method("setUTCMinutes", &set<Minutes, 3, true>);
    method("setUTCSeconds", &set<Seconds, 2, true>);
    method("setUTCMilliseconds", &set<Milliseconds, 1, true>);
    method("getYear", &getYear);
    method("setYear", &setYear);
    method("getTime", &getTime);
    method("setTime", &setTime);
    method("valueOf", &getTime);
    method("getTimezoneOffset", &getTimezoneOffset);
    method("toString", &toString);
    vm.defineMethod(date.constructor, QStringLiteral("UTC"), &utc);
}

}  // namespace swf::avm1
