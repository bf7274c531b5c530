// Global functions and _global itself, read the way the player reads them.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

enum Op : uint8_t {
    CallFunction = 0x3D,
    GetVariable = 0x1C,
    GetMember = 0x4E,
    StrictEquals = 0x66,
    Equals2 = 0x49,
    Trace = 0x26,
};

// trace(parseFloat(text)); no argument at all for a null text.
Actions parseFloatOf(const char* text) {
    Actions actions;
    if (text)
        actions.pushString(QString::fromUtf8(text)).pushInt(1);
    else
        actions.pushInt(0);
    return actions.pushString("parseFloat").op(CallFunction).op(Trace);
}

struct ParseCase {
    const char* text;
    const char* expected;
};

class ParseFloat : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFloat, ReadsAsThePlayerReads) {
    EXPECT_EQ(traceOf(parseFloatOf(GetParam().text)), QStringList{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseFloat,
                         ::testing::Values(ParseCase{nullptr, "undefined"}, ParseCase{" \t12.5e1x", "125"},
                                           // A second point is skipped, and no exponent follows it.
                                           ParseCase{"1.2345.678", "1.2345678"}, ParseCase{"1.2345.6e50", "1.23456"},
                                           // The exponent wraps at 32 bits.
                                           ParseCase{"1e4294967297", "10"}, ParseCase{"10e-", "10"},
                                           ParseCase{"-.5", "-0.5"}, ParseCase{"Infinity", "NaN"},
                                           ParseCase{".", "NaN"}, ParseCase{"0xff", "0"}));

TEST(ParseFloat, AddsUpFractionDigitsOneByOne) {
    // parseFloat(".1499999") === 0.14999990000000005, a hair above the nearest double.
    Actions actions;
    actions.pushString(".1499999").pushInt(1).pushString("parseFloat").op(CallFunction);
    actions.push(0.14999990000000005).op(StrictEquals).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"true"});
}

TEST(Global, InheritsNothing) {
    // _global.toString is undefined, _global prints as a bare object and equals null.
    Actions actions;
    actions.pushString("_global").op(GetVariable).pushString("toString").op(GetMember).op(Trace);
    actions.pushString("_global").op(GetVariable).op(Trace);
    actions.pushString("_global").op(GetVariable).pushNull().op(Equals2).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"undefined", "[type Object]", "true"}));
}

}  // namespace
