// Scripts run end to end: values and their conversions per movie version, variables and scopes,
// functions and closures, exceptions, objects, and the limits that stop runaway scripts.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

// Names for the action bytes these scripts send through Actions::op, so each case below reads as
// the bytecode it emits; StackSwap is not listed and is written by its byte where it is used.
enum Op : uint8_t {
    Add2 = 0x47,
    Equals2 = 0x49,
    Less2 = 0x48,
    StrictEquals = 0x66,
    Trace = 0x26,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    GetMember = 0x4E,
    SetMember = 0x4F,
    CallFunction = 0x3D,
    CallMethod = 0x52,
    NewObject = 0x40,
    InitObject = 0x43,
    InitArray = 0x42,
    TypeOf = 0x44,
    Return = 0x3E,
    Throw = 0x2A,
    DefineLocal = 0x3C,
    Pop = 0x17,
    Increment = 0x50,
    Divide = 0x0D,
    Add = 0x0A,
    Equals = 0x0E,
    Enumerate2 = 0x55,
    PushDuplicate = 0x4C,
    Delete = 0x3A,
};

// One script case: `name` becomes the test's name through the generator lambdas below, `version`
// is the movie version the actions run under, and `expected` is the whole list of traced lines, in
// order.
struct ScriptCase {
    const char* name;
    int version;
    Actions actions;
    QStringList expected;
};

// Holds no state of its own; each INSTANTIATE_TEST_SUITE_P below adds a named group of ScriptCase
// values that all run through the one TEST_P.
class Scripts : public ::testing::TestWithParam<ScriptCase> {};

// Compares the complete trace output, so an extra, missing or reordered line fails the case as
// surely as a wrong value.
TEST_P(Scripts, TraceWhatThePlayerTraces) {
    EXPECT_EQ(traceOf(GetParam().actions, GetParam().version), GetParam().expected);
}

// Conversions whose result depends on the movie version or on how the player formats numbers. For
// example, 0.1 + 0.2 traces as "0.3", and 123456789012345680000 traces as "1.23456789012346e+20",
// both shown to 15 significant digits. GoogleTest requires every case name to be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, Scripts,
    ::testing::Values(
        // undefined prints by name in trace, but converts to "" in strings before SWF 7.
        ScriptCase{
            "undefined_in_strings_swf6",
            6,
            Actions().pushString("[").pushUndefined().op(Add2).pushString("]").op(Add2).op(Trace).pushUndefined().op(
                Trace),
            {"[]", "undefined"}},
        ScriptCase{"undefined_in_strings_swf7",
                   7,
                   Actions().pushString("[").pushUndefined().op(Add2).pushString("]").op(Add2).op(Trace),
                   {"[undefined]"}},
        ScriptCase{"numbers_print_as_the_player_prints_them",
                   8,
                   Actions()
                       .push(0.1)
                       .push(0.2)
                       .op(Add2)
                       .op(Trace)
                       .push(1e21)
                       .op(Trace)
                       .push(-0.0)
                       .op(Trace)
                       .push(1.0)
                       .push(0.0)
                       .op(Divide)
                       .op(Trace)
                       .push(123456789012345680000.0)
                       .op(Trace)
                       .push(0.000001)
                       .op(Trace),
                   {"0.3", "1e+21", "0", "Infinity", "1.23456789012346e+20", "1e-6"}},
        ScriptCase{"add2_concatenates_when_a_side_is_a_string",
                   8,
                   Actions().pushString("1").pushInt(2).op(Add2).op(Trace).pushInt(1).pushInt(2).op(Add2).op(Trace),
                   {"12", "3"}},
        ScriptCase{"swf4_comparisons_give_numbers", 4, Actions().pushInt(1).pushInt(1).op(Equals).op(Trace), {"1"}},
        ScriptCase{"swf4_divide_by_zero_is_an_error_text",
                   4,
                   Actions().pushInt(1).pushInt(0).op(Divide).op(Trace),
                   {"#ERROR#"}},
        ScriptCase{"loose_and_strict_equality",
                   8,
                   Actions()
                       .pushString("5")
                       .pushInt(5)
                       .op(Equals2)
                       .op(Trace)
                       .pushNull()
                       .pushUndefined()
                       .op(Equals2)
                       .op(Trace)
                       .pushString("5")
                       .pushInt(5)
                       .op(StrictEquals)
                       .op(Trace),
                   {"true", "true", "false"}},
        ScriptCase{
            "nan_compares_as_undefined", 8, Actions().pushString("x").push(1.0).op(Less2).op(Trace), {"undefined"}},
        ScriptCase{"typeof",
                   8,
                   Actions()
                       .pushInt(0)
                       .op(InitObject)
                       .op(TypeOf)
                       .op(Trace)
                       .pushString("_root")
                       .op(GetVariable)
                       .op(TypeOf)
                       .op(Trace)
                       .pushNull()
                       .op(TypeOf)
                       .op(Trace),
                   {"object", "movieclip", "null"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Variable lookup. The two case cases differ only in version, so the 6-versus-7 split alone
// decides whether "aBC" finds "Abc". The path case sets `_root.v` once and reads it back through
// both the slash-colon and the `_level0:` forms.
INSTANTIATE_TEST_SUITE_P(
    Variables, Scripts,
    ::testing::Values(
        // Names do not tell letter case apart before SWF 7.
        ScriptCase{"case_blind_before_swf7",
                   6,
                   Actions().pushString("Abc").pushInt(1).op(SetVariable).pushString("aBC").op(GetVariable).op(Trace),
                   {"1"}},
        ScriptCase{"case_sensitive_from_swf7",
                   7,
                   Actions().pushString("Abc").pushInt(1).op(SetVariable).pushString("aBC").op(GetVariable).op(Trace),
                   {"undefined"}},
        ScriptCase{"paths_reach_variables_of_clips",
                   8,
                   Actions()
                       .pushString("_root.v")
                       .pushInt(4)
                       .op(SetVariable)
                       .pushString("/:v")
                       .op(GetVariable)
                       .op(Trace)
                       .pushString("_level0:v")
                       .op(GetVariable)
                       .op(Trace),
                   {"4", "4"}},
        ScriptCase{"objects_and_arrays",
                   8,
                   Actions()
                       .pushString("o")
                       .pushString("k")
                       .pushInt(7)
                       .pushInt(1)
                       .op(InitObject)
                       .op(SetVariable)
                       .pushString("o")
                       .op(GetVariable)
                       .pushString("k")
                       .op(GetMember)
                       .op(Trace)
                       .pushInt(3)
                       .pushInt(2)
                       .pushInt(1)
                       .pushInt(3)
                       .op(InitArray)
                       .op(Trace),
                   {"7", "1,2,3"}},
        // _global.a = {b: {c: "g"}}; a = {b: {}}; trace(a.b.c): the root's a.b has no c, _global's has.
        ScriptCase{"a_dotted_name_is_looked_up_whole_in_each_scope",
                   8,
                   Actions()
                       .pushString("_global")
                       .op(GetVariable)
                       .pushString("a")
                       .pushString("b")
                       .pushString("c")
                       .pushString("g")
                       .pushInt(1)
                       .op(InitObject)
                       .pushInt(1)
                       .op(InitObject)
                       .op(SetMember)
                       .pushString("a")
                       .pushString("b")
                       .pushInt(0)
                       .op(InitObject)
                       .pushInt(1)
                       .op(InitObject)
                       .op(SetVariable)
                       .pushString("a.b.c")
                       .op(GetVariable)
                       .op(Trace),
                   {"g"}},
        ScriptCase{"delete_removes_a_member",
                   8,
                   Actions()
                       .pushString("o")
                       .pushString("k")
                       .pushInt(7)
                       .pushInt(1)
                       .op(InitObject)
                       .op(SetVariable)
                       .pushString("o")
                       .op(GetVariable)
                       .pushString("k")
                       .op(Delete)
                       .op(Trace)
                       .pushString("o")
                       .op(GetVariable)
                       .pushString("k")
                       .op(GetMember)
                       .op(Trace),
                   {"true", "undefined"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// make(5) returns the inner function. Pushing 0 and swapping puts the argument count below that
// function, and CallMethod with an undefined method name calls the object itself, so the inner
// function runs with no arguments.
TEST(Functions, CallsReturnAndCloseOverTheirScope) {
    // function make(n) { return function () { return n; }; }  trace(make(5)());
    Actions inner;
    // `n` is not a parameter of this function, so it can only be found through the scope of the
    // call to make that created it; the trace of "5" proves the closure kept that scope.
    inner.pushString("n").op(GetVariable).op(Return);
    Actions outer;
    outer.defineFunction("", {}, inner).op(Return);
    Actions script;
    // Arguments go on the stack before their count and the function name: here 5, then 1, then
    // "make".
    script.defineFunction("make", {"n"}, outer)
        .pushInt(5)
        .pushInt(1)
        .pushString("make")
        .op(CallFunction)
        .pushInt(0)
        .op(0x4D /* StackSwap */)
        .pushUndefined()
        .op(CallMethod)
        .op(Trace);
    EXPECT_EQ(traceOf(script), QStringList{"5"});
}

TEST(Functions, Function2PreloadsRegistersAndKeepsParametersInThem) {
    // function g(a) { trace(a + this); } with `this` preloaded into r1 and `a` kept in r2.
    Actions script;
    // Takes 3 registers so that r2 exists, with parameter `a` placed in r2 and `this` preloaded
    // into r1. Called with "x" from the root, a + this gives "x" + "_level0" = "x_level0".
    script.defineFunction2("g", 3, 0x0001, {{2, "a"}}, Actions().pushRegister(2).pushRegister(1).op(Add2).op(Trace));
    // Pop drops the call's return value so nothing stays on the stack after the call.
    script.pushString("x").pushInt(1).pushString("g").op(CallFunction).op(Pop);
    EXPECT_EQ(traceOf(script), QStringList{"x_level0"});
}

// With flags 0, the name "this" is a local variable holding the new object, so typeof gives
// "object". With either of the other two flags there is no such variable, and the lookup reaches
// the root clip, giving "movieclip".
TEST(Functions, Function2ThatPreloadsOrSuppressesThisHasNoVariableOfThatName) {
    // new g() for each flag set, where g traces typeof the variable "this": without the variable
    // the name finds the clip the code acts on.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0x0000, "object"}, {0x0001, "movieclip"}, {0x0002, "movieclip"}};
    // Each flag gets a fresh script and a fresh run, so one case's g never leaks into the next.
    for (const auto& [flags, expected] : cases) {
        Actions script;
        script.defineFunction2("g", 2, flags, {}, Actions().pushString("this").op(GetVariable).op(TypeOf).op(Trace));
        script.pushInt(0).pushString("g").op(NewObject).op(Pop);
        // The flags are streamed into the failure message so a failure names the case that broke.
        EXPECT_EQ(traceOf(script), QStringList{expected}) << "flags " << flags;
    }
}

// The throw skips "not reached", the catch binds the thrown "boom" to `e`, the finally body runs
// after the catch, and then execution goes on past the whole try.
TEST(Exceptions, ThrowReachesTheCatchAndFinallyAlwaysRuns) {
    Actions tryBody;
    tryBody.pushString("boom").op(Throw).pushString("not reached").op(Trace);
    Actions catchBody;
    catchBody.pushString("e").op(GetVariable).op(Trace);
    Actions finallyBody;
    finallyBody.pushString("finally").op(Trace);
    Actions script;
    script.tryCatch(tryBody, "e", catchBody, finallyBody).pushString("after").op(Trace);
    EXPECT_EQ(traceOf(script), (QStringList{"boom", "finally", "after"}));
}

// Both blocks belong to one frame: the uncaught throw ends only the first DoAction, and the second
// still traces.
TEST(Exceptions, AnUncaughtThrowEndsOnlyItsBlock) {
    rv::swfwriter::Tags tags;
    tags.doAction(Actions().pushString("boom").op(Throw).pushString("not reached").op(Trace));
    tags.doAction(Actions().pushString("next block").op(Trace)).showFrame().end();
    // The player reports the uncaught exception among the trace lines.
    EXPECT_EQ(rv::test::traceOfMovie(tags), (QStringList{"Warning: Uncaught exception, boom", "next block"}));
}

TEST(Limits, RecursionWithoutEndStopsTheScriptAndTheMovieGoesOn) {
    // Frame 1: function f() { f(); } f(); trace("not reached").  Frame 2: trace("frame 2").
    Actions body;
    // f calls itself with no arguments and no stopping case, so each call nests one level deeper
    // until the interpreter's limit ends the script.
    body.pushInt(0).pushString("f").op(CallFunction).op(Pop);
    rv::swfwriter::Tags tags;
    // Everything after the first call to f in this block, including the "not reached" trace, is
    // abandoned when the limit hits.
    tags.doAction(Actions()
                      .defineFunction("f", {}, body)
                      .pushInt(0)
                      .pushString("f")
                      .op(CallFunction)
                      .op(Pop)
                      .pushString("not reached")
                      .op(Trace))
        .showFrame();
    // stop() keeps the playhead on frame 2 once it arrives, so only "frame 2" is expected after
    // the runaway frame 1.
    tags.doAction(Actions().pushString("frame 2").op(Trace).stop()).showFrame().end();
    EXPECT_EQ(rv::test::traceOfMovie(tags, 8, 2), QStringList{"frame 2"});
}

}  // namespace
