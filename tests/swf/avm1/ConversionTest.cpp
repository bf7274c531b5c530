// Objects turned into primitives by the operators: which method is asked, what happens when it
// answers with an object, and when a throw from looking it up takes effect.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

using enum swf::ActionCode;

// object.name = function () { trace(said); return result; } where `result` pushes the answer.
Actions setMethod(const QString& object, const QString& name, const QString& said, const Actions& result) {
    Actions actions;
    actions.pushString(object).op(GetVariable).pushString(name);
    actions.defineFunction("", {}, Actions().trace(said).then(result).op(Return)).op(SetMember);
    return actions;
}

Actions traceSum(const QString& object) {
    return std::move(Actions().pushString("").pushString(object).op(GetVariable).op(Add2).op(Trace));
}

TEST(ToPrimitive, AValueOfGivingAnObjectLeavesTheObjectToItsToString) {
    // o = {}; o.valueOf = function () { trace("valueOf"); return {}; };
    // o.toString = function () { trace("toString"); return "text"; };  trace("" + o);
    Actions actions;
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable);
    actions.then(setMethod("o", "valueOf", "valueOf", Actions().pushInt(0).op(InitObject)));
    actions.then(setMethod("o", "toString", "toString", Actions().pushString("text")));
    actions.then(traceSum("o"));
    EXPECT_EQ(traceOf(actions), (QStringList{"valueOf", "toString", "text"}));
}

TEST(ToPrimitive, ADateAddedAsksItsToStringAndSubtractedItsValueOf) {
    // d = new Date(5); d.toString = function () { trace("toString"); return "day"; };
    // trace("" + d); trace(d - 1);
    Actions actions;
    actions.pushString("d").pushInt(5).pushInt(1).pushString("Date").op(NewObject).op(SetVariable);
    actions.then(setMethod("d", "toString", "toString", Actions().pushString("day")));
    actions.then(traceSum("d"));
    actions.pushString("d").op(GetVariable).pushInt(1).op(Subtract).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"toString", "day", "4"}));
}

TEST(ToPrimitive, AThrowingToStringGetterThrowsOnceTheActionIsDone) {
    // o = {}; o.addProperty("toString", function () { throw "boom"; }, null);
    // try { trace(o); } catch (e) { trace("caught " + e); }
    Actions actions;
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable);
    actions.pushNull().defineFunction("", {}, Actions().pushString("boom").op(Throw)).pushString("toString");
    actions.pushInt(3).pushString("o").op(GetVariable).pushString("addProperty").op(CallMethod).op(Pop);
    Actions caught;
    caught.pushString("caught ").pushString("e").op(GetVariable).op(Add2).op(Trace);
    actions.tryCatch(Actions().pushString("o").op(GetVariable).op(Trace), "e", caught, Actions());
    EXPECT_EQ(traceOf(actions), (QStringList{"[type Object]", "caught boom"}));
}

}  // namespace
