// The object model where methods meet it: which class `super` stands for along a chain of
// constructors, and what watchers see and do to an assignment.
#include "ScriptRun.h"

#include <gtest/gtest.h>

namespace {

using rv::swfwriter::Actions;
using rv::test::traceOf;

enum Op : uint8_t {
    Trace = 0x26,
    Add2 = 0x47,
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    GetMember = 0x4E,
    SetMember = 0x4F,
    CallMethod = 0x52,
    NewObject = 0x40,
    InitObject = 0x43,
    Extends = 0x69,
    Throw = 0x2A,
    Return = 0x3E,
    Pop = 0x17,
};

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

}  // namespace
