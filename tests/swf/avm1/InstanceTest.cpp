// instanceof and the interfaces of ImplementsOp: which prototype a class is judged by, and which
// of its interface lists count.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

using enum swf::ActionCode;

Actions defineClasses(const QStringList& names) {
    Actions actions;
    for (const QString& name : names) actions.defineFunction(name, {}, Actions());
    return actions;
}

// trace(object instanceof constructor) for two variables.
Actions traceInstanceOf(const QString& object, const QString& constructor) {
    return std::move(
        Actions().pushString(object).op(GetVariable).pushString(constructor).op(GetVariable).op(InstanceOf).op(Trace));
}

// new Name() into the variable `variable`.
Actions makeInstance(const QString& variable, const QString& name) {
    return std::move(Actions().pushString(variable).pushInt(0).pushString(name).op(NewObject).op(SetVariable));
}

TEST(InstanceOf, JudgesByTheClassOwnPrototypeAsStored) {
    // function C() {}  o = new C();  D = {}; D.__proto__ = C;
    // C.addProperty("prototype", function () { trace("get"); return null; }, null);
    // trace(o instanceof C); trace(o instanceof D);
    Actions actions = defineClasses({"C"});
    actions.then(makeInstance("o", "C"));
    actions.pushString("D").pushInt(0).op(InitObject).op(SetVariable);
    actions.pushString("D").op(GetVariable).pushString("__proto__").pushString("C").op(GetVariable).op(SetMember);
    actions.pushNull().defineFunction("", {}, Actions().trace("get").pushNull().op(Return)).pushString("prototype");
    actions.pushInt(3).pushString("C").op(GetVariable).pushString("addProperty").op(CallMethod).op(Pop);
    actions.then(traceInstanceOf("o", "C")).then(traceInstanceOf("o", "D"));
    EXPECT_EQ(traceOf(actions), (QStringList{"true", "false"}));
}

TEST(InstanceOf, OnlyTheFirstListOfInterfacesCounts) {
    // function I() {} function J() {} function K() {}
    // K implements (nothing), then I, then J;  k = new K();
    // trace(k instanceof I); trace(k instanceof J);
    Actions actions = defineClasses({"I", "J", "K"});
    actions.pushInt(0).pushString("K").op(GetVariable).op(ImplementsOp);
    for (const char* interface : {"I", "J"})
        actions.pushString(interface).op(GetVariable).pushInt(1).pushString("K").op(GetVariable).op(ImplementsOp);
    actions.then(makeInstance("k", "K"));
    actions.then(traceInstanceOf("k", "I")).then(traceInstanceOf("k", "J"));
    EXPECT_EQ(traceOf(actions), (QStringList{"true", "false"}));
}

TEST(InstanceOf, TakesAnInterfacePrototypeWhenItIsImplemented) {
    // function K() {}  I = {};  K implements I;  I.prototype = {};  k = new K();  trace(k instanceof I);
    Actions actions = defineClasses({"K"});
    actions.pushString("I").pushInt(0).op(InitObject).op(SetVariable);
    actions.pushString("I").op(GetVariable).pushInt(1).pushString("K").op(GetVariable).op(ImplementsOp);
    actions.pushString("I").op(GetVariable).pushString("prototype").pushInt(0).op(InitObject).op(SetMember);
    actions.then(makeInstance("k", "K")).then(traceInstanceOf("k", "I"));
    EXPECT_EQ(traceOf(actions), QStringList{"false"});
}

}  // namespace
