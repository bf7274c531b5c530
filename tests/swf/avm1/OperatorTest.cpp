// Operators on objects: which side's valueOf runs first, what an object without a primitive value
// becomes, and the equality rules that differ between movie versions.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

enum Op : uint8_t {
    Add2 = 0x47,
    Less2 = 0x48,
    Equals2 = 0x49,
    StrictEquals = 0x66,
    Equals = 0x0E,
    Divide = 0x0D,
    InitObject = 0x43,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    GetMember = 0x4E,
    SetMember = 0x4F,
    Return = 0x3E,
    Trace = 0x26,
};

// Pushes { valueOf: function () { trace(name); return result; } }; no trace for an empty name,
// undefined for no result.
Actions& pushObjectWithValueOf(Actions& actions, const QString& name, std::optional<int> result) {
    Actions body;
    if (!name.isEmpty()) body.trace(name);
    if (result)
        body.pushInt(*result);
    else
        body.pushUndefined();
    body.op(Return);
    return actions.pushString("valueOf").defineFunction("", {}, body).pushInt(1).op(InitObject);
}

struct OperatorCase {
    const char* name;
    int version;
    Actions actions;
    QStringList expected;
};

class Operators : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(Operators, TraceWhatThePlayerTraces) {
    EXPECT_EQ(traceOf(GetParam().actions, GetParam().version), GetParam().expected);
}

Actions binary(int left, int right, uint8_t op, const QString& leftName = "L", const QString& rightName = "R") {
    Actions actions;
    pushObjectWithValueOf(actions, leftName, left);
    pushObjectWithValueOf(actions, rightName, right);
    actions.op(op).op(Trace);
    return actions;
}

INSTANTIATE_TEST_SUITE_P(
    Objects, Operators,
    ::testing::Values(
        OperatorCase{"add2_converts_the_left_side_first", 8, binary(1, 2, Add2), {"L", "R", "3"}},
        OperatorCase{"less2_converts_the_left_side_first", 8, binary(1, 2, Less2), {"L", "R", "true"}},
        OperatorCase{"swf4_equals_converts_the_right_side_first", 4, binary(1, 1, Equals), {"R", "L", "1"}},
        // Two different objects of the same value: equal in SWF 5, only identity counts later.
        OperatorCase{"swf5_compares_two_objects_by_value", 5, binary(3, 3, Equals2, "", ""), {"true"}},
        OperatorCase{"swf6_compares_two_objects_by_identity", 6, binary(3, 3, Equals2, "", ""), {"false"}},
        // An object whose valueOf gives undefined meets undefined as undefined.
        OperatorCase{"an_object_equals_undefined_through_its_value_of",
                     8,
                     [] {
                         Actions actions;
                         return pushObjectWithValueOf(actions, "", std::nullopt);
                     }()
                         .pushUndefined()
                         .op(Equals2)
                         .op(Trace),
                     {"true"}},
        // {} has no number: 0 in SWF 4 (so {} / {} is a division by zero), NaN later.
        OperatorCase{"swf4_takes_an_object_without_a_number_for_zero",
                     4,
                     Actions().pushInt(0).op(InitObject).pushInt(0).op(InitObject).op(Divide).op(Trace),
                     {"#ERROR#"}},
        OperatorCase{"swf5_takes_an_object_without_a_number_for_nan",
                     5,
                     Actions().pushInt(0).op(InitObject).pushInt(0).op(InitObject).op(Divide).op(Trace),
                     {"NaN"}},
        OperatorCase{"nan_is_strictly_equal_to_itself",
                     8,
                     Actions()
                         .push(std::numeric_limits<double>::quiet_NaN())
                         .push(std::numeric_limits<double>::quiet_NaN())
                         .op(StrictEquals)
                         .op(Trace),
                     {"true"}},
        // o.__proto__ = 5 keeps the 5 but leaves o without a prototype (no toString any more).
        OperatorCase{"proto_keeps_a_value_that_is_no_object",
                     8,
                     Actions()
                         .pushString("o")
                         .pushInt(0)
                         .op(InitObject)
                         .op(SetVariable)
                         .pushString("o")
                         .op(GetVariable)
                         .pushString("__proto__")
                         .pushInt(5)
                         .op(SetMember)
                         .pushString("o")
                         .op(GetVariable)
                         .pushString("__proto__")
                         .op(GetMember)
                         .op(Trace)
                         .pushString("o")
                         .op(GetVariable)
                         .pushString("toString")
                         .op(GetMember)
                         .op(Trace),
                     {"5", "undefined"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
