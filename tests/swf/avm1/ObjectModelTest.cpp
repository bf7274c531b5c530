// The object model where methods meet it: which class `super` stands for along a chain of
// constructors, what watchers see and do to an assignment, how far properties that call
// themselves may go, and __proto__ as a property.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

using enum swf::ActionCode;

// super();
Actions callSuper() {
    return std::move(Actions().pushInt(0).pushString("super").op(GetVariable).pushUndefined().op(CallMethod).op(Pop));
}

TEST(Super, EachConstructorCallsTheOneOfItsOwnSuperclass) {
    // function A() { trace("A"); }  function B() { trace("B"); super(); }  function C() { super(); }
    // B extends A; C extends B; new C();
    Actions actions;
    actions.defineFunction("A", {}, Actions().trace("A"));
    actions.defineFunction("B", {}, Actions().trace("B").then(callSuper()));
    actions.defineFunction("C", {}, callSuper());
    actions.pushString("B").op(GetVariable).pushString("A").op(GetVariable).op(Extends);
    actions.pushString("C").op(GetVariable).pushString("B").op(GetVariable).op(Extends);
    actions.pushInt(0).pushString("C").op(NewObject).op(Pop);
    EXPECT_EQ(traceOf(actions), (QStringList{"B", "A"}));
}

TEST(Watch, AThrowingWatcherStoresUndefinedAndStaysWatching) {
    // o = {}; o.watch("v", function (p, old, nv) { trace("watch " + nv); throw "no"; });
    // try { o.v = 1; } catch (e) { trace(e); }  trace(o.v);  try { o.v = 2; } catch (e) { trace(e); }
    Actions watcher;
    watcher.pushString("watch ").pushString("nv").op(GetVariable).op(Add2).op(Trace);
    watcher.pushString("no").op(Throw);
    Actions actions;
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable);
    actions.defineFunction("", {"p", "old", "nv"}, watcher).pushString("v").pushInt(2);
    actions.pushString("o").op(GetVariable).pushString("watch").op(CallMethod).op(Pop);
    const Actions traceError = std::move(Actions().pushString("e").op(GetVariable).op(Trace));
    for (int value : {1, 2}) {
        Actions store;
        store.pushString("o").op(GetVariable).pushString("v").pushInt(value).op(SetMember);
        actions.tryCatch(store, "e", traceError, Actions());
        if (value == 1) actions.pushString("o").op(GetVariable).pushString("v").op(GetMember).op(Trace);
    }
    EXPECT_EQ(traceOf(actions), (QStringList{"watch 1", "no", "undefined", "watch 2", "no"}));
}

TEST(Watch, SeesTheStoredValueOfAGetterOnThePrototypeWithoutRunningIt) {
    // p = { x: 3 }; p.addProperty("x", function () { trace("get"); return 0; },
    //                             function (v) { trace("set " + v); });
    // o = {}; o.__proto__ = p; o.watch("x", function (n, old, nv) { trace("old " + old); return nv; });
    // o.x = 4;
    Actions actions;
    actions.pushString("p").pushString("x").pushInt(3).pushInt(1).op(InitObject).op(SetVariable);
    actions.defineFunction("", {"v"}, Actions().pushString("set ").pushString("v").op(GetVariable).op(Add2).op(Trace));
    actions.defineFunction("", {}, Actions().trace("get").pushInt(0).op(Return));
    actions.pushString("x").pushInt(3).pushString("p").op(GetVariable).pushString("addProperty").op(CallMethod);
    actions.op(Pop);
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable);
    actions.pushString("o").op(GetVariable).pushString("__proto__").pushString("p").op(GetVariable).op(SetMember);
    Actions watcher;
    watcher.pushString("old ").pushString("old").op(GetVariable).op(Add2).op(Trace);
    watcher.pushString("nv").op(GetVariable).op(Return);
    actions.defineFunction("", {"n", "old", "nv"}, watcher).pushString("x").pushInt(2);
    actions.pushString("o").op(GetVariable).pushString("watch").op(CallMethod).op(Pop);
    actions.pushString("o").op(GetVariable).pushString("x").pushInt(4).op(SetMember);
    EXPECT_EQ(traceOf(actions), (QStringList{"old 3", "set 4"}));
}

// o.addProperty(name, getter, null) with o a variable.
Actions addGetter(const QString& object, const QString& name, const Actions& getter) {
    Actions actions;
    actions.pushNull().defineFunction("", {}, getter).pushString(name);
    actions.pushInt(3).pushString(object).op(GetVariable).pushString("addProperty").op(CallMethod).op(Pop);
    return actions;
}

// n = n + 1;
Actions count() {
    return std::move(Actions().pushString("n").pushString("n").op(GetVariable).op(Increment).op(SetVariable));
}

TEST(PropertyCalls, AGetterReadingItselfStopsAt65CallsWithTheStoredValue) {
    // o = { p: 7 }; n = 0; o.addProperty("p", function () { n++; return this.p; }, null);
    // trace(o.p); trace(n);
    Actions actions;
    actions.pushString("o").pushString("p").pushInt(7).pushInt(1).op(InitObject).op(SetVariable);
    actions.pushString("n").pushInt(0).op(SetVariable);
    Actions getter = count();
    getter.pushString("this").op(GetVariable).pushString("p").op(GetMember).op(Return);
    actions.then(addGetter("o", "p", getter));
    actions.pushString("o").op(GetVariable).pushString("p").op(GetMember).op(Trace);
    actions.pushString("n").op(GetVariable).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"7", "65"}));
}

TEST(PropertyCalls, AWatcherSettingItsOwnPropertyRunsAgainUpTo65Times) {
    // o = {}; n = 0; o.watch("w", function (p, old, nv) { n++; this.w = nv + 1; return nv; });
    // o.w = 1; trace(n); trace(o.w);
    Actions watcher = count();
    watcher.pushString("this").op(GetVariable).pushString("w").pushString("nv").op(GetVariable).op(Increment);
    watcher.op(SetMember).pushString("nv").op(GetVariable).op(Return);
    Actions actions;
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable).pushString("n").pushInt(0).op(SetVariable);
    actions.defineFunction("", {"p", "old", "nv"}, watcher).pushString("w").pushInt(2);
    actions.pushString("o").op(GetVariable).pushString("watch").op(CallMethod).op(Pop);
    actions.pushString("o").op(GetVariable).pushString("w").pushInt(1).op(SetMember);
    actions.pushString("n").op(GetVariable).op(Trace);
    actions.pushString("o").op(GetVariable).pushString("w").op(GetMember).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"65", "1"}));
}

TEST(PropertyCalls, APrototypeCycleStopsTheScript) {
    // a = {}; a.__proto__ = a; trace("before"); trace(a.x); trace("after");
    Actions actions;
    actions.pushString("a").pushInt(0).op(InitObject).op(SetVariable);
    actions.pushString("a").op(GetVariable).pushString("__proto__").pushString("a").op(GetVariable).op(SetMember);
    actions.trace("before").pushString("a").op(GetVariable).pushString("x").op(GetMember).op(Trace).trace("after");
    EXPECT_EQ(traceOf(actions), QStringList{"before"});
}

TEST(Proto, IsWatchedAndDeletedOnceItsFlagsAllow) {
    // o = {}; o.watch("__proto__", function () { trace("watcher"); return null; }); o.__proto__ = 5;
    // trace(o.__proto__); p = {}; trace(delete p.__proto__);
    // ASSetPropFlags(p, "__proto__", 0, 2); trace(delete p.__proto__); trace(p.toString);
    Actions actions;
    actions.pushString("o").pushInt(0).op(InitObject).op(SetVariable);
    actions.defineFunction("", {}, Actions().trace("watcher").pushNull().op(Return)).pushString("__proto__");
    actions.pushInt(2).pushString("o").op(GetVariable).pushString("watch").op(CallMethod).op(Pop);
    actions.pushString("o").op(GetVariable).pushString("__proto__").pushInt(5).op(SetMember);
    actions.pushString("o").op(GetVariable).pushString("__proto__").op(GetMember).op(Trace);
    actions.pushString("p").pushInt(0).op(InitObject).op(SetVariable);
    const Actions deleteProto =
        std::move(Actions().pushString("p").op(GetVariable).pushString("__proto__").op(Delete).op(Trace));
    actions.then(deleteProto);
    actions.pushInt(2).pushInt(0).pushString("__proto__").pushString("p").op(GetVariable).pushInt(4);
    actions.pushString("ASSetPropFlags").op(CallFunction).op(Pop);
    actions.then(deleteProto);
    actions.pushString("p").op(GetVariable).pushString("toString").op(GetMember).op(Trace);
    EXPECT_EQ(traceOf(actions), (QStringList{"watcher", "null", "false", "true", "undefined"}));
}

TEST(Proto, IgnoresLetterCaseBeforeSwf7) {
    // trace(typeof {}.__PROTO__);
    Actions actions;
    actions.pushInt(0).op(InitObject).pushString("__PROTO__").op(GetMember).op(TypeOf).op(Trace);
    EXPECT_EQ(traceOf(actions, 6), QStringList{"object"});
    EXPECT_EQ(traceOf(actions, 7), QStringList{"undefined"});
}

}  // namespace
