// Filter objects as scripts set them: the displacement map's point, and a displacement map given
// to a clip and read back.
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

// Pushes flash.<package> and the class name, ready for NewMethod.
Actions& pushClass(Actions& actions, const char* package, const char* name) {
    return actions.pushString("flash").op(GetVariable).pushString(package).op(GetMember).pushString(name);
}

TEST(FilterObject, ADisplacementMapSurvivesAClipsFiltersAndSharesItsBitmap) {
    Actions script;
    // bmp = new BitmapData(2, 2, false, 0)
    script.pushString("bmp").pushInt(0).push(false).pushInt(2).pushInt(2).pushInt(4);
    pushClass(script, "display", "BitmapData").op(NewMethod).op(SetVariable);
    // f = new DisplacementMapFilter(bmp, new Point(1, 2), 1, 2, 3, 4, "clamp", 0x102030, 1)
    script.pushString("f").pushInt(1).pushInt(0x102030).pushString("clamp");
    for (int n : {4, 3, 2, 1}) script.pushInt(n);
    script.pushInt(2).pushInt(1).pushInt(2);
    pushClass(script, "geom", "Point").op(NewMethod);
    script.pushString("bmp").op(GetVariable).pushInt(9);
    pushClass(script, "filters", "DisplacementMapFilter").op(NewMethod).op(SetVariable);
    // createEmptyMovieClip("c", 1); c.filters = [f]; g = c.filters[0]
    script.pushInt(1).pushString("c").pushInt(2).pushString("_root").op(GetVariable);
    script.pushString("createEmptyMovieClip").op(CallMethod).op(Pop);
    script.pushString("c").op(GetVariable).pushString("filters");
    script.pushString("f").op(GetVariable).pushInt(1).op(InitArray).op(SetMember);
    script.pushString("g").pushString("c").op(GetVariable).pushString("filters").op(GetMember);
    script.pushInt(0).op(GetMember).op(SetVariable);
    for (const char* field : {"mapPoint", "componentX", "componentY", "scaleX", "scaleY", "mode", "color", "alpha"})
        script.pushString("g").op(GetVariable).pushString(field).op(GetMember).op(Trace);
    // bmp.setPixel(1, 1, 0xABCDEF); trace(g.mapBitmap.getPixel(1, 1))
    script.pushInt(0xABCDEF).pushInt(1).pushInt(1).pushInt(3).pushString("bmp").op(GetVariable);
    script.pushString("setPixel").op(CallMethod).op(Pop);
    script.pushInt(1).pushInt(1).pushInt(2).pushString("g").op(GetVariable).pushString("mapBitmap").op(GetMember);
    script.pushString("getPixel").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(script), QStringList({"(x=1, y=2)", "1", "2", "3", "4", "clamp", "1056816", "1", "11259375"}));
}

}  // namespace
