// Dates: the calendar arithmetic, and the Date class in a fixed local zone.
#include "ScriptRun.h"
#include "ScriptSteps.h"
#include "swf/avm1/DateMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

using rv::test::Ref;
using rv::test::ScriptSteps;
using rv::test::traceOf;
namespace datemath = swf::avm1::datemath;

struct CalendarCase {
    double time;
    datemath::DateParts parts;
};

TEST(DateMath, TakesTimesApartAndPutsThemTogether) {
    const CalendarCase cases[] = {
        {0, {1970, 0, 1, 0, 0, 0, 0, 4}},
        {123456, {1970, 0, 1, 0, 2, 3, 456, 4}},
        {-1, {1969, 11, 31, 23, 59, 59, 999, 3}},           // before 1970, days count down
        {951782400000, {2000, 1, 29, 0, 0, 0, 0, 2}},       // a leap day of a century year
        {-62135596800000, {1, 0, 1, 0, 0, 0, 0, 1}},        // the first day of year 1
        {1797201900000, {2026, 11, 13, 22, 45, 0, 0, 0}},
    };
    for (const CalendarCase& c : cases) {
        const datemath::DateParts parts = datemath::partsOf(c.time);
        EXPECT_EQ(parts.year, c.parts.year) << c.time;
        EXPECT_EQ(parts.month, c.parts.month) << c.time;
        EXPECT_EQ(parts.date, c.parts.date) << c.time;
        EXPECT_EQ(parts.hours, c.parts.hours) << c.time;
        EXPECT_EQ(parts.minutes, c.parts.minutes) << c.time;
        EXPECT_EQ(parts.seconds, c.parts.seconds) << c.time;
        EXPECT_EQ(parts.milliseconds, c.parts.milliseconds) << c.time;
        EXPECT_EQ(parts.weekday, c.parts.weekday) << c.time;
        EXPECT_EQ(datemath::timeOf(c.parts), c.time);
    }
}

TEST(DateMath, PartsOutOfRangeCarryAndNonNumbersInvalidate) {
    // Month 13 of 2026 is February 2027, and its day 0 the last of January.
    EXPECT_EQ(datemath::timeOf({2026, 13, 0}), datemath::timeOf({2027, 0, 31}));
    EXPECT_EQ(datemath::timeOf({2026, 0, 1, -1}), datemath::timeOf({2025, 11, 31, 23}));
    EXPECT_TRUE(std::isnan(datemath::timeOf({2026, NAN, 1})));
    EXPECT_TRUE(std::isnan(datemath::timeClip(8.64e15 + 1)));
    EXPECT_EQ(datemath::timeClip(-0.5), 0);
}

// Runs with the local zone set to five hours and forty-five minutes east of UTC, without summer time.
class DateClass : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) saved_ = zone;
        setenv("TZ", "NPT-5:45", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(DateClass, WritesItselfInLocalTimeWithTheZone) {
    ScriptSteps s;
    s.makeNew("d", "Date", {123456.0}).call("d", "toString").traceResult();
    s.call("d", "getTimezoneOffset").traceResult();
    s.makeNew("bad", "Date", {QStringLiteral("x")}).call("bad", "toString").traceResult();
    s.call("bad", "getFullYear").traceResult();
    EXPECT_EQ(traceOf(s), (QStringList{"Thu Jan 1 05:47:03 GMT+0545 1970", "-345", "Invalid Date", "NaN"}));
}

TEST_F(DateClass, PartsAreReadAndSetInLocalTimeOrInUtc) {
    ScriptSteps s;
    // 13 December 2026, 22:45 local, is 17:00 UTC; two-digit years are of the 1900s.
    s.makeNew("d", "Date", {2026.0, 11.0, 13.0, 22.0, 45.0});
    for (const char* getter : {"getFullYear", "getMonth", "getDate", "getDay", "getHours", "getUTCHours", "getMinutes"})
        s.call("d", getter).traceResult();
    s.makeNew("old", "Date", {99.0, 0.0}).call("old", "getFullYear").traceResult();
    // setMonth(14) runs into the next year; setUTCHours(-1) into the day before.
    s.run("d", "setMonth", {14.0}).call("d", "getFullYear").traceResult().call("d", "getMonth").traceResult();
    s.run("d", "setUTCHours", {-1.0, 30.0}).call("d", "getUTCDate").traceResult().call("d", "getHours").traceResult();
    s.call("Date", "UTC", {2000.0, 1.0, 29.0}).traceResult();
    EXPECT_EQ(traceOf(s), (QStringList{"2026", "11", "13", "0", "22", "17", "45", "1999", "2027", "2", "12", "5",
                                       "951782400000"}));
}

TEST_F(DateClass, OnlySettingTheYearRevivesAnInvalidDate) {
    ScriptSteps s;
    s.makeNew("d", "Date", {NAN});
    s.call("d", "setHours", {3.0}).traceResult();
    s.call("d", "setFullYear", {2001.0}).traceResult();
    s.call("d", "getMonth").traceResult().call("d", "getHours").traceResult();
    EXPECT_EQ(traceOf(s), (QStringList{"NaN", "978286500000", "0", "0"}));
}

}  // namespace
