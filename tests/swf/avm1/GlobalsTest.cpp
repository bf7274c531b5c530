// Global functions and _global itself, read the way the player reads them.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

// The action codes this file's scripts emit through Actions::op; the second anonymous namespace
// below uses them too. For every call here, arguments go on the stack last first, then their
// count, then the function name; for CallMethod the object comes between the count and the method
// name.
enum Op : uint8_t {
    CallFunction = 0x3D,
    GetVariable = 0x1C,
    GetMember = 0x4E,
    StrictEquals = 0x66,
    Equals2 = 0x49,
    Trace = 0x26,
    NewObject = 0x40,
    NewMethod = 0x53,
    InitObject = 0x43,
    CallMethod = 0x52,
    SetVariable = 0x1D,
    SetMember = 0x4F,
    Add2 = 0x47,
    Pop = 0x17,
    Return = 0x3E,
};

// Pushes the value of the variable `name`.
Actions& get(Actions& actions, const QString& name) { return actions.pushString(name).op(GetVariable); }

// trace(parseFloat(text)); no argument at all for a null text.
Actions parseFloatOf(const char* text) {
    // A null text pushes only an argument count of zero, so parseFloat runs with no argument and
    // traces "undefined"; otherwise the text and a count of one go below the name.
    Actions actions;
    if (text)
        actions.pushString(QString::fromUtf8(text)).pushInt(1);
    else
        actions.pushInt(0);
    return actions.pushString("parseFloat").op(CallFunction).op(Trace);
}

// One parseFloat input and the exact text the trace must print for it; a null text means the call
// gets no argument.
struct ParseCase {
    const char* text;
    const char* expected;
};

class ParseFloat : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseFloat, ReadsAsThePlayerReads) {
    EXPECT_EQ(traceOf(parseFloatOf(GetParam().text)), QStringList{GetParam().expected});
}

// Worked case: in "1e4294967297" the exponent 4294967297 wraps to 1 at 32 bits, giving 1 times
// ten, traced as "10". "0xff" yields only its leading 0, and "Infinity" is not read as a number.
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
    // The result stays on the stack for the comparison instead of being traced, so the exact
    // double is compared rather than its printed text.
    actions.pushString(".1499999").pushInt(1).pushString("parseFloat").op(CallFunction);
    // StrictEquals against this exact double means a parse that rounded to the nearest double of
    // 0.1499999 would trace "false".
    actions.push(0.14999990000000005).op(StrictEquals).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"true"});
}

TEST(Global, InheritsNothing) {
    // _global.toString is undefined, _global prints as a bare object and equals null.
    Actions actions;
    actions.pushString("_global").op(GetVariable).pushString("toString").op(GetMember).op(Trace);
    actions.pushString("_global").op(GetVariable).op(Trace);
    // Loose equality of _global with null traces "true", even though the line before printed it as
    // an object.
    actions.pushString("_global").op(GetVariable).pushNull().op(Equals2).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"undefined", "[type Object]", "true"}));
}

TEST(Global, HoldsTheVariableOAsNull) {
    // trace(o); trace(p);
    Actions actions;
    // Reading o gives null while the unset name p gives undefined, which is what tells the two
    // apart.
    actions.pushString("o").op(GetVariable).op(Trace).pushString("p").op(GetVariable).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"null", "undefined"}));
}

TEST(LoadVars, PrintsItsVariablesNewestFirst) {
    // lv = new LoadVars(); lv.a = 1; lv.b = 2; trace(lv.toString());
    Actions actions;
    // NewObject takes the argument count (zero) below the class name; the new LoadVars is stored
    // in lv.
    actions.pushString("lv").pushInt(0).pushString("LoadVars").op(NewObject).op(SetVariable);
    // Each member is set to its own name as a string, so lv.a is "a" and lv.b is "b"; the trace
    // shows the later-set b first.
    for (const char* name : {"a", "b"})
        actions.pushString("lv").op(GetVariable).pushString(name).pushString(name).op(SetMember);
    actions.pushInt(0).pushString("lv").op(GetVariable).pushString("toString").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"b=b&a=a"});
}

TEST(Error, KeepsItsMessageAndPrintsIt) {
    // trace(new Error()); trace(new Error("m")); trace(new Error().hasOwnProperty("message"));
    Actions actions;
    // With no argument the Error prints as "Error"; with "m" it prints the message.
    actions.pushInt(0).pushString("Error").op(NewObject).op(Trace);
    actions.pushString("m").pushInt(1).pushString("Error").op(NewObject).op(Trace);
    // The argument "message" and a count of one sit below the new Error, so hasOwnProperty is
    // called on the fresh object; "false" shows an Error built without a message has no own
    // message member.
    actions.pushString("message").pushInt(1).pushInt(0).pushString("Error").op(NewObject);
    actions.pushString("hasOwnProperty").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"Error", "m", "false"}));
}

TEST(AsBroadcaster, ListsEachListenerOnceAndSendsItMessages) {
    // o = {}; AsBroadcaster.initialize(o); l = { ping: function (x) { trace("got " + x); } };
    // o.addListener(l); o.addListener(l); o.broadcastMessage("ping", 1);
    // trace(o.removeListener(l)); trace(o.removeListener(l));
    Actions actions;
    // An InitObject with zero pairs gives an empty object; AsBroadcaster.initialize(o) is then
    // called with o as its single argument and its result dropped.
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable);
    get(actions, "o").pushInt(1);
    get(actions, "AsBroadcaster").pushString("initialize").op(CallMethod).op(Pop);
    Actions ping;
    ping.pushString("got ").pushString("x").op(GetVariable).op(Add2).op(Trace);
    actions.pushString("l")
        .pushString("ping")
        .defineFunction("", {"x"}, ping)
        .pushInt(1)
        .op(InitObject)
        .op(SetVariable);
    // The same listener is added twice; the single "got 1" below shows the second add leaves one
    // entry.
    for (int i = 0; i < 2; ++i) {
        get(actions, "l").pushInt(1);
        get(actions, "o").pushString("addListener").op(CallMethod).op(Pop);
    }
    // broadcastMessage("ping", 1): the 1 is pushed first because arguments go last first, then the
    // count of two.
    actions.pushInt(1).pushString("ping").pushInt(2);
    get(actions, "o").pushString("broadcastMessage").op(CallMethod).op(Pop);
    // The first removal finds l and traces "true"; the second finds nothing left and traces
    // "false".
    for (int i = 0; i < 2; ++i) {
        get(actions, "l").pushInt(1);
        get(actions, "o").pushString("removeListener").op(CallMethod).op(Trace);
    }
    EXPECT_EQ(traceOf(actions), (QStringList{"got 1", "true", "false"}));
}

// name labels the generated test, pushClass pushes the second argument of registerClass, and
// result is the expected trace.
struct RegisterCase {
    const char* name;
    std::function<void(Actions&)> pushClass;
    const char* result;
};

class RegisterClass : public ::testing::TestWithParam<RegisterCase> {};

TEST_P(RegisterClass, AcceptsAFunctionOrNothing) {
    // trace(Object.registerClass("sym", theClass));
    Actions actions;
    // theClass is pushed first because it is the last of the two arguments.
    GetParam().pushClass(actions);
    actions.pushString("sym").pushInt(2);
    get(actions, "Object").pushString("registerClass").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{GetParam().result});
}

// The last lambda names each instance after its name field, so these names must stay usable as
// test names, hence the underscores.
INSTANTIATE_TEST_SUITE_P(
    Classes, RegisterClass,
    ::testing::Values(RegisterCase{"function", [](Actions& a) { get(a, "Object"); }, "true"},
                      RegisterCase{"null_unregisters", [](Actions& a) { a.pushNull(); }, "true"},
                      RegisterCase{"undefined_unregisters", [](Actions& a) { a.pushUndefined(); }, "true"},
                      RegisterCase{"number", [](Actions& a) { a.pushInt(12); }, "false"},
                      RegisterCase{"string", [](Actions& a) { a.pushString("bar"); }, "false"},
                      RegisterCase{"plain_object", [](Actions& a) { a.pushInt(0).op(InitObject); }, "false"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FileReferenceList, IsABroadcasterWithoutListenersThatNeverBrowses) {
    // f = new flash.net.FileReferenceList(); trace(f._listeners.length); trace(f.browse());
    // f.addListener({}); trace(f._listeners.length);
    Actions actions;
    // flash.net.FileReferenceList is built with NewMethod on the net package object and zero
    // arguments.
    actions.pushString("f").pushInt(0);
    get(actions, "flash").pushString("net").op(GetMember).pushString("FileReferenceList").op(NewMethod);
    actions.op(SetVariable);
    get(actions, "f").pushString("_listeners").op(GetMember).pushString("length").op(GetMember).op(Trace);
    actions.pushInt(0);
    get(actions, "f").pushString("browse").op(CallMethod).op(Trace);
    actions.pushInt(0).op(InitObject).pushInt(1);
    get(actions, "f").pushString("addListener").op(CallMethod).op(Pop);
    get(actions, "f").pushString("_listeners").op(GetMember).pushString("length").op(GetMember).op(Trace);
    // _listeners starts empty and holds one entry after a single addListener; browse() with no
    // arguments traces "false".
    EXPECT_EQ(traceOf(actions), (QStringList{"0", "false", "1"}));
}

// The packages came with SWF 8, the style sheet class with SWF 7.
TEST(Global, PackagesAndStyleSheetsAppearWithTheirVersions) {
    Actions actions;
    get(actions, "flash").op(Trace);
    get(actions, "TextField").pushString("StyleSheet").op(GetMember).op(Trace);
    // The same script runs at versions 6, 7 and 8: flash is undefined until 8,
    // TextField.StyleSheet until 7.
    EXPECT_EQ(traceOf(actions, 6), (QStringList{"undefined", "undefined"}));
    EXPECT_EQ(traceOf(actions, 7), (QStringList{"undefined", "[type Function]"}));
    EXPECT_EQ(traceOf(actions, 8), (QStringList{"[object Object]", "[type Function]"}));
}

// Services the player does not offer answer as a machine without them: no camera, nothing kept
// on disk, no connection.
TEST(Global, UnofferedServicesAnswerNothingThere) {
    Actions actions;
    // Camera.get() with no arguments and SharedObject.getLocal("save") both trace null; a new
    // NetConnection's connect(null) traces false and isConnected stays false.
    actions.pushInt(0);
    get(actions, "Camera").pushString("get").op(CallMethod).op(Trace);
    actions.pushString("save").pushInt(1);
    get(actions, "SharedObject").pushString("getLocal").op(CallMethod).op(Trace);
    actions.pushString("c").pushInt(0).pushString("NetConnection").op(NewObject).op(SetVariable);
    actions.pushNull().pushInt(1);
    get(actions, "c").pushString("connect").op(CallMethod).op(Trace);
    get(actions, "c").pushString("isConnected").op(GetMember).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"null", "null", "false", "false"}));
}

}  // namespace

namespace {

// start and length are passed to "hello world".substr as they stand, and expected is the traced
// piece.
struct SubstrCase {
    int start;
    int length;
    const char* expected;
};

class Substr : public ::testing::TestWithParam<SubstrCase> {};

TEST_P(Substr, CountsANegativeLengthFromTheEnd) {
    // trace("hello world".substr(start, length))
    Actions actions;
    // Arguments go last first: length, then start, then the count two, then the string the method
    // runs on.
    actions.pushInt(GetParam().length).pushInt(GetParam().start).pushInt(2).pushString("hello world");
    actions.pushString("substr").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{GetParam().expected});
}

// Worked case: length -4 becomes 11 minus 4, so 7 characters from index 3, giving "lo worl"; with
// 3 and -3 it would take 8 characters and reach the final "d", so the result is empty, and with 0
// and -12 the count falls below zero.
INSTANTIATE_TEST_SUITE_P(Lengths, Substr,
                         ::testing::Values(SubstrCase{0, -1, "hello worl"}, SubstrCase{3, -4, "lo worl"},
                                           SubstrCase{4, -5, "o worl"}, SubstrCase{-4, 2, "or"},
                                           SubstrCase{3, 100, "lo world"},
                                           // Nothing when the piece would reach the last character.
                                           SubstrCase{3, -3, ""}, SubstrCase{8, -4, ""}, SubstrCase{0, -12, ""}));

TEST(Math, ConvertsTheFirstTwoArgumentsWhateverItUses) {
    // Math.abs(a, b) and Math.min(a, b, c): the valueOf of a and b run, not c's; min(x) is NaN.
    const auto noisy = [](Actions& actions, int value) {
        // Each noisy object traces its number when its valueOf runs and then returns it, so the
        // trace order shows which arguments were converted.
        Actions body;
        body.trace(QString::number(value)).pushInt(value).op(Return);
        actions.pushString("valueOf").defineFunction("", {}, body).pushInt(1).op(InitObject);
    };
    Actions actions;
    // abs gets -1 as its first argument and 2 as its second, since the later push is the first
    // argument; both valueOfs run, -1 before 2, and abs traces "1".
    noisy(actions, 2);
    noisy(actions, -1);
    actions.pushInt(2).pushString("Math").op(GetVariable).pushString("abs").op(CallMethod).op(Trace);
    // For min the first argument is the object for 1 and the third the one for 3; only 1 and 2 are
    // traced before the result "1".
    noisy(actions, 3);
    noisy(actions, 2);
    noisy(actions, 1);
    actions.pushInt(3).pushString("Math").op(GetVariable).pushString("min").op(CallMethod).op(Trace);
    // min with the single argument 5 traces "NaN".
    actions.pushInt(5).pushInt(1).pushString("Math").op(GetVariable).pushString("min").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"-1", "2", "1", "1", "2", "1", "NaN"}));
}

}  // namespace
