// Filter objects as scripts set them: the displacement map's point.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

using rv::test::traceOf;
using rv::swfwriter::Actions;
using enum swf::ActionCode;

// f.mapPoint = {x: <x>, y: <y>} (a coordinate left out when its pusher is empty), then
// trace(f.mapPoint); a throw on the way is traced from its catch.
Actions setMapPoint(const std::function<void(Actions&)>& pushX, const std::function<void(Actions&)>& pushY) {
    Actions set;
    set.pushString("f").op(GetVariable).pushString("mapPoint");
    int members = 0;
    for (auto [name, push] : {std::pair{"x", pushX}, std::pair{"y", pushY}}) {
        if (!push) continue;
        set.pushString(name);
        push(set);
        ++members;
    }
    set.pushInt(members).op(InitObject).op(SetMember);
    Actions caught;
    caught.pushString("e").op(GetVariable).op(Trace);
    Actions script;
    script.tryCatch(set, "e", caught, {});
    return script.pushString("f").op(GetVariable).pushString("mapPoint").op(GetMember).op(Trace);
}

TEST(FilterObject, MapPointNeedsBothCoordinatesAndKeepsWhatItReadBeforeAThrow) {
    Actions script;
    script.pushString("f").pushInt(0).pushString("flash").op(GetVariable).pushString("filters").op(GetMember);
    script.pushString("DisplacementMapFilter").op(NewMethod).op(SetVariable);
    // bad = {valueOf: function () { throw "bad"; }}
    Actions throws;
    throws.pushString("bad").op(Throw);
    script.pushString("bad").pushString("valueOf").defineFunction("", {}, throws).pushInt(1).op(InitObject);
    script.op(SetVariable);
    const auto number = [](double n) { return [n](Actions& a) { a.push(n); }; };
    const auto bad = [](Actions& a) { a.pushString("bad").op(GetVariable); };
    script.then(setMapPoint(number(3), number(8)));
    script.then(setMapPoint(number(1), {}));
    script.then(setMapPoint(bad, number(8)));
    script.then(setMapPoint(number(3), number(8)));
    script.then(setMapPoint(bad, {}));
    EXPECT_EQ(traceOf(script), QStringList({"(x=3, y=8)", "(x=0, y=0)", "bad", "(x=-2147483648, y=8)",
                                            "(x=3, y=8)", "bad", "(x=0, y=0)"}));
}

}  // namespace
