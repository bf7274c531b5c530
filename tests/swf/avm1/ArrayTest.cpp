// Arrays as the player keeps them: elements are properties, the length a 32-bit integer that
// stores move and that cuts elements off when it shrinks; the methods that visit holes and how
// sort reads its arguments.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

using enum swf::ActionCode;

// a = [];
Actions emptyArray() { return std::move(Actions().pushString("a").pushInt(0).op(InitArray).op(SetVariable)); }

// a[name] = "x";
Actions& store(Actions& actions, const QString& name) {
    return actions.pushString("a").op(GetVariable).pushString(name).pushString("x").op(SetMember);
}

// trace(a.length);
Actions& traceLength(Actions& actions) {
    return actions.pushString("a").op(GetVariable).pushString("length").op(GetMember).op(Trace);
}

// a.method(args...) with the result left on the stack.
Actions& callOnA(Actions& actions, const QString& method, int argumentCount) {
    return actions.pushInt(argumentCount).pushString("a").op(GetVariable).pushString(method).op(CallMethod);
}

// Traces the names for..in gives (newest first) and the undefined that ends them.
Actions& traceKeys(Actions& actions, int count) {
    actions.pushString("a").op(GetVariable).op(Enumerate2);
    for (int i = 0; i <= count; ++i) actions.op(Trace);
    return actions;
}

struct LengthCase {
    const char* name;
    std::vector<QString> stores;  // a[name] = "x" for each, in order
    const char* length;
};

class ArrayLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ArrayLength, FollowsStoresAsA32BitInteger) {
    Actions actions = emptyArray();
    for (const QString& name : GetParam().stores) store(actions, name);
    traceLength(actions);
    EXPECT_EQ(traceOf(actions), QStringList{GetParam().length});
}

INSTANTIATE_TEST_SUITE_P(
    Stores, ArrayLength,
    ::testing::Values(LengthCase{"past_the_end", {"3"}, "4"}, LengthCase{"negative_index", {"1", "-5"}, "2"},
                      LengthCase{"not_an_index", {"1", "x"}, "2"},
                      // 2^31 wraps to a negative index, below the length: nothing changes.
                      LengthCase{"wrapped_below_length", {"3", "2147483648"}, "4"},
                      // 2^31 - 1 moves the length to 2^31, which wraps.
                      LengthCase{"largest_index", {"3", "2147483647"}, "-2147483648"},
                      // Once the length is negative, indices that wrap to negative move it.
                      LengthCase{"wrapped_above_negative_length", {"2147483647", "2147483649"}, "-2147483646"},
                      LengthCase{"wraps_at_2_to_32", {"2147483647", "4294967296"}, "1"},
                      LengthCase{"digits_wrap_exactly", {"302231454903659441160191"}, "-2147483648"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ArrayLength, ShorteningDeletesTheElementsCutOffAndKeepsOtherNames) {
    // a[1] = a[3] = a[-5] = "x"; a.length = 1; for (k in a) trace(k); trace(a.length);
    Actions actions = emptyArray();
    for (const char* name : {"1", "3", "-5"}) store(actions, name);
    actions.pushString("a").op(GetVariable).pushString("length").pushInt(1).op(SetMember);
    traceKeys(actions, 1);
    traceLength(actions);
    EXPECT_EQ(traceOf(actions), (QStringList{"-5", "undefined", "1"}));
}

TEST(ArrayLength, ANegativeLengthFromTheConstructorStays) {
    // trace(new Array(-1).length);
    Actions actions;
    actions.pushString("a").pushInt(-1).pushInt(1).pushString("Array").op(NewObject).op(SetVariable);
    traceLength(actions);
    EXPECT_EQ(traceOf(actions), QStringList{"-1"});
}

TEST(ArrayMethods, ReverseStoresBothEndsOfEachPairAnew) {
    // a = []; a[3] = "x"; a.reverse(); for (k in a) trace(k);
    Actions actions = emptyArray();
    store(actions, "3");
    callOnA(actions, "reverse", 0).op(Pop);
    traceKeys(actions, 4);
    EXPECT_EQ(traceOf(actions), (QStringList{"2", "1", "3", "0", "undefined"}));
}

TEST(ArrayMethods, ShiftTurnsHolesIntoElements) {
    // a = []; a[2] = "x"; trace(a.shift()); for (k in a) trace(k); trace(a.length);
    Actions actions = emptyArray();
    store(actions, "2");
    callOnA(actions, "shift", 0).op(Trace);
    traceKeys(actions, 2);
    traceLength(actions);
    EXPECT_EQ(traceOf(actions), (QStringList{"undefined", "1", "0", "undefined", "2"}));
}

TEST(ArrayMethods, GenericMethodsReadOnlyAnObjectsOwnPlainElements) {
    // o = { length: 2, 0: "own" }; o.__proto__ = ["a", "b"]; trace(Array.prototype.join.call(o));
    Actions actions;
    actions.pushString("o").pushString("length").pushInt(2).pushString("0").pushString("own").pushInt(2);
    actions.op(InitObject).op(SetVariable);
    actions.pushString("o").op(GetVariable).pushString("__proto__");
    actions.pushString("b").pushString("a").pushInt(2).op(InitArray).op(SetMember);
    actions.pushString("o").op(GetVariable).pushInt(1);
    actions.pushString("Array").op(GetVariable).pushString("prototype").op(GetMember);
    actions.pushString("join").op(GetMember).pushString("call").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"own,undefined"});
}

struct ProtectedCase {
    const char* name;
    const char* method;
    const char* index;  // the element made protected
    int flags;          // as ASSetPropFlags sets them
    QStringList trace;  // the elements after the call, then the names for..in gives
};

class ArrayProtected : public ::testing::TestWithParam<ProtectedCase> {};

// A DontDelete element cannot be dropped and stored anew: it keeps its place in the order (and,
// when read-only too, its value); other flags go with the element that moves.
TEST_P(ArrayProtected, ReverseAndShiftStoreAroundDontDeleteElements) {
    // a = [1, 2, 3, 4]; ASSetPropFlags(a, index, flags); a.method(); trace(a); for (k in a) trace(k);
    Actions actions;
    actions.pushString("a").pushInt(4).pushInt(3).pushInt(2).pushInt(1).pushInt(4).op(InitArray).op(SetVariable);
    actions.pushInt(GetParam().flags).pushString(GetParam().index).pushString("a").op(GetVariable).pushInt(3);
    actions.pushString("ASSetPropFlags").op(CallFunction).op(Pop);
    callOnA(actions, GetParam().method, 0).op(Pop);
    actions.pushString("a").op(GetVariable).op(Trace);
    traceKeys(actions, static_cast<int>(GetParam().trace.size()) - 2);
    EXPECT_EQ(traceOf(actions), GetParam().trace);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ArrayProtected,
    ::testing::Values(
        ProtectedCase{"reverse_plain", "reverse", "0", 0, {"4,3,2,1", "2", "1", "3", "0", "undefined"}},
        ProtectedCase{"reverse_dont_delete", "reverse", "1", 2, {"4,3,2,1", "2", "3", "0", "1", "undefined"}},
        ProtectedCase{"reverse_dont_delete_read_only", "reverse", "3", 6, {"4,3,2,4", "2", "1", "0", "3", "undefined"}},
        // DontEnum alone is lost when the element is stored anew.
        ProtectedCase{"reverse_dont_enum", "reverse", "1", 1, {"4,3,2,1", "2", "1", "3", "0", "undefined"}},
        ProtectedCase{"reverse_read_only", "reverse", "1", 4, {"4,3,2,1", "2", "1", "3", "0", "undefined"}},
        ProtectedCase{"shift_dont_delete_last", "shift", "3", 2, {"2,3,4", "2", "1", "0", "3", "undefined"}},
        ProtectedCase{"shift_dont_delete_read_only", "shift", "1", 6, {"2,2,4", "2", "0", "1", "undefined"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct SortCase {
    const char* name;
    std::vector<int> elements;
    std::function<void(Actions&)> pushArguments;  // pushes the arguments, last first
    int argumentCount;
    const char* result;  // what sort returns, as traced
};

class ArraySort : public ::testing::TestWithParam<SortCase> {};

TEST_P(ArraySort, ReadsItsArgumentsAsThePlayerDoes) {
    Actions actions;
    actions.pushString("a");
    for (auto it = GetParam().elements.rbegin(); it != GetParam().elements.rend(); ++it) actions.pushInt(*it);
    actions.pushInt(static_cast<int>(GetParam().elements.size())).op(InitArray).op(SetVariable);
    GetParam().pushArguments(actions);
    callOnA(actions, "sort", GetParam().argumentCount).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{GetParam().result});
}

constexpr int kDescending = 2;
constexpr int kNumeric = 16;

INSTANTIATE_TEST_SUITE_P(
    Arguments, ArraySort,
    ::testing::Values(
        SortCase{"no_arguments", {10, 9, 1}, [](Actions&) {}, 0, "1,10,9"},
        SortCase{"flags_alone", {10, 9, 1}, [](Actions& a) { a.pushInt(kNumeric | kDescending); }, 1, "10,9,1"},
        // A number second argument is the flags; the first then counts for nothing.
        SortCase{
            "second_number_wins", {2, 3, 1}, [](Actions& a) { a.pushInt(kNumeric).pushInt(kDescending); }, 2, "1,2,3"},
        SortCase{"first_number_with_undefined",
                 {2, 3, 1},
                 [](Actions& a) { a.pushUndefined().pushInt(kDescending); },
                 2,
                 "3,2,1"},
        SortCase{"boolean_sorts_nothing", {2, 1}, [](Actions& a) { a.push(true); }, 1, "undefined"},
        SortCase{"undefined_sorts_nothing", {2, 1}, [](Actions& a) { a.pushInt(0).pushUndefined(); }, 2, "undefined"},
        // An object that cannot be called leaves the order as it was.
        SortCase{"object_keeps_order", {2, 1}, [](Actions& a) { a.pushInt(0).op(InitObject); }, 1, "2,1"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ArraySort, NumericComparesOnlyNumbersByValue) {
    // trace(["22", 3, 2, "b"].sort(Array.NUMERIC)): a string against a number compares as text.
    Actions actions;
    actions.pushString("a").pushString("b").pushInt(2).pushInt(3).pushString("22").pushInt(4).op(InitArray);
    actions.op(SetVariable).pushInt(kNumeric);
    callOnA(actions, "sort", 1).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"2,22,3,b"});
}

TEST(ArraySort, ComparesInTheOrderOfThePlayersQuicksort) {
    // a = [1, 2, 3, 0]; a.sort(function (x, y) { trace(x + " " + y); return x - y; }); trace(a);
    Actions compare;
    compare.pushString("x").op(GetVariable).pushString(" ").op(Add2).pushString("y").op(GetVariable).op(Add2);
    compare.op(Trace).pushString("x").op(GetVariable).pushString("y").op(GetVariable).op(Subtract).op(Return);
    Actions actions;
    actions.pushString("a").pushInt(0).pushInt(3).pushInt(2).pushInt(1).pushInt(4).op(InitArray).op(SetVariable);
    actions.defineFunction("", {"x", "y"}, compare);
    callOnA(actions, "sort", 1).op(Pop).pushString("a").op(GetVariable).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"1 2", "1 0", "1 0", "1 3", "1 2", "1 3", "1 0", "3 2", "0,1,2,3"}));
}

TEST(ArraySort, EqualElementsMayChangePlaces) {
    // a = ["c", "a", "A", "d"]; trace(a.sort(Array.CASEINSENSITIVE));
    Actions actions;
    actions.pushString("a").pushString("d").pushString("A").pushString("a").pushString("c").pushInt(4).op(InitArray);
    actions.op(SetVariable).pushInt(1);
    callOnA(actions, "sort", 1).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"A,a,c,d"});
}

struct SortOnCase {
    const char* name;
    std::vector<int> flags;  // the list of flags given to sortOn
    QStringList trace;       // what it returns, then the first element's n
};

class ArraySortOn : public ::testing::TestWithParam<SortOnCase> {};

// A list of flags counts only with one entry per field, its first entry also saying how to finish.
TEST_P(ArraySortOn, TakesAListOfFlagsOnlyWhenItHasOneForEachField) {
    // a = [{n: 1}, {n: 2}]; trace(a.sortOn(["n"], flags)); trace(a[0].n);
    Actions actions;
    actions.pushString("a");
    for (int n : {2, 1}) actions.pushString("n").pushInt(n).pushInt(1).op(InitObject);
    actions.pushInt(2).op(InitArray).op(SetVariable);
    for (auto it = GetParam().flags.rbegin(); it != GetParam().flags.rend(); ++it) actions.pushInt(*it);
    actions.pushInt(static_cast<int>(GetParam().flags.size())).op(InitArray);
    actions.pushString("n").pushInt(1).op(InitArray);
    callOnA(actions, "sortOn", 2).op(Trace);
    actions.pushString("a").op(GetVariable).pushInt(0).op(GetMember).pushString("n").op(GetMember).op(Trace);
    EXPECT_EQ(traceOf(actions), GetParam().trace);
}

constexpr int kReturnIndexedArray = 8;

INSTANTIATE_TEST_SUITE_P(
    FlagLists, ArraySortOn,
    ::testing::Values(
        SortOnCase{"one_per_field", {kDescending}, {"[object Object],[object Object]", "2"}},
        SortOnCase{"too_many", {kDescending, 0}, {"[object Object],[object Object]", "1"}},
        SortOnCase{"indices", {kReturnIndexedArray | kDescending}, {"1,0", "1"}},
        SortOnCase{"indices_ignored", {kReturnIndexedArray, kDescending}, {"[object Object],[object Object]", "1"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ArraySortOn, ReadsOnlyAFieldAnObjectHoldsItself) {
    // p = {n: 1}; o = {}; o.__proto__ = p; a = [o, {n: 2}]; a.sortOn("n", Array.DESCENDING);
    // trace(a[0].n): o has no n of its own, which sorts as "undefined", above "2".
    Actions actions;
    actions.pushString("p").pushString("n").pushInt(1).pushInt(1).op(InitObject).op(SetVariable);
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable);
    actions.pushString("o").op(GetVariable).pushString("__proto__").pushString("p").op(GetVariable).op(SetMember);
    actions.pushString("a").pushString("n").pushInt(2).pushInt(1).op(InitObject).pushString("o").op(GetVariable);
    actions.pushInt(2).op(InitArray).op(SetVariable).pushInt(kDescending).pushString("n");
    callOnA(actions, "sortOn", 2).op(Pop);
    actions.pushString("a").op(GetVariable).pushInt(0).op(GetMember).pushString("n").op(GetMember).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"1"});
}

TEST(ArraySortOn, SortsValuesThatAreNoObjectsAsThemselves) {
    // a = ["bb", "c", "a"]; a.sortOn("length"); trace(a);
    Actions actions;
    actions.pushString("a").pushString("a").pushString("c").pushString("bb").pushInt(3).op(InitArray).op(SetVariable);
    actions.pushString("length");
    callOnA(actions, "sortOn", 1).op(Trace);
    EXPECT_EQ(traceOf(actions), QStringList{"a,bb,c"});
}

}  // namespace
