// BitmapData as scripts use it: making one, reading pixels after noise, drawing another bitmap or
// a clip into one, filtering one, and the answers of calls the player cannot make.
#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using rv::test::traceOf;
using rv::swfwriter::Actions;
using enum swf::ActionCode;

// Pushes `values` as arguments, then their count.
Actions& pushArguments(Actions& actions, std::initializer_list<double> values) {
    for (auto it = std::rbegin(values); it != std::rend(values); ++it) actions.push(*it);
    return actions.pushInt(static_cast<int32_t>(values.size()));
}

// b = new flash.display.BitmapData(args...)
Actions makeBitmap(std::initializer_list<double> args) {
    Actions actions;
    actions.pushString("b");
    pushArguments(actions, args);
    actions.pushString("flash").op(GetVariable).pushString("display").op(GetMember).pushString("BitmapData");
    return actions.op(NewMethod).op(SetVariable);
}

// trace(b.method(args...))
Actions& traceCall(Actions& actions, const char* method, std::initializer_list<double> args) {
    pushArguments(actions, args);
    return actions.pushString("b").op(GetVariable).pushString(method).op(CallMethod).op(Trace);
}

TEST(BitmapData, SizesThePlayerRefusesMakeNoBitmap) {
    for (const auto& args : {std::initializer_list<double>{}, {0, 5}, {2881, 1}, {5, -1}}) {
        Actions script = makeBitmap(args);
        script.pushString("b").op(GetVariable).op(Trace);
        EXPECT_EQ(traceOf(script, 9), QStringList({"undefined"}));
    }
}

TEST(BitmapData, PixelsAreReadBackAsTheyWereStored) {
    Actions script = makeBitmap({3, 3, 1, 0xAABBCCDD});
    traceCall(script, "getPixel32", {1, 2});
    traceCall(script, "getPixel", {1, 2});
    traceCall(script, "getPixel32", {3, 0});  // outside
    traceCall(script, "getPixel32", {1});     // too few arguments
    EXPECT_EQ(traceOf(script), QStringList({"-1430532900", "12307676", "0", "-1"}));
}

TEST(BitmapData, NoiseFollowsItsSeed) {
    Actions script = makeBitmap({3, 1, 0});
    traceCall(script, "noise", {1, 0, 255, 1, 1});  // grey levels, opaque
    for (double x : {0, 1, 2}) traceCall(script, "getPixel", {x, 0});
    EXPECT_EQ(traceOf(script), QStringList({"0", "10987431", "15856113", "14277081"}));
}

TEST(BitmapData, ColorBoundsOfPixelsThatDifferLeaveOutALoneTopLeftPixel) {
    Actions script = makeBitmap({3, 3, 1, 0xFFFFFFFF});
    for (auto [x, y, color] : {std::tuple{0, 0, 0xFF00FF00}, {1, 1, 0xFF00FF00}, {0, 0, 0xFFFFFFFF}}) {
        pushArguments(script, {double(x), double(y), double(color)});
        script.pushString("b").op(GetVariable).pushString("setPixel32").op(CallMethod).op(Pop);
        script.push(false).push(double(0xFFFFFFFF)).push(double(0xFFFFFFFF)).pushInt(3);
        script.pushString("b").op(GetVariable).pushString("getColorBoundsRect").op(CallMethod).op(Trace);
    }
    EXPECT_EQ(traceOf(script, 8), QStringList({"(x=0, y=0, w=0, h=0)", "(x=0, y=0, w=2, h=2)", "(x=1, y=1, w=1, h=1)"}));
}

// b.method(b, b.rectangle, {x: 0, y: 0}, more...) with the arguments after the third already
// pushed (last first): the calls that work on b with itself as the source.
Actions& callOnItself(Actions& script, const char* method, int more) {
    const auto pushBitmap = [&] { script.pushString("b").op(GetVariable); };
    script.pushString("x").pushInt(0).pushString("y").pushInt(0).pushInt(2).op(InitObject);
    pushBitmap();
    script.pushString("rectangle").op(GetMember);
    pushBitmap();
    script.pushInt(3 + more);
    pushBitmap();
    return script.pushString(method).op(CallMethod);
}

// Dissolves b into red `rounds` times, each call going on from the seed the last one answered,
// and traces how many pixels are red after each.
Actions dissolveRounds(int rounds, double numPixels) {
    Actions script = makeBitmap({4, 4, 0, 0xFFCCCCCC});
    script.pushString("seed").pushInt(0).op(SetVariable);
    for (int round = 0; round < rounds; ++round) {
        script.pushString("seed").push(double(0xFFFF0000)).push(numPixels).pushString("seed").op(GetVariable);
        callOnItself(script, "pixelDissolve", 3).op(SetVariable);
        // threshold(b, b.rectangle, origin, "==", red, red) counts the red pixels and changes none
        script.push(double(0xFFFF0000)).push(double(0xFFFF0000)).pushString("==");
        callOnItself(script, "threshold", 3).op(Trace);
    }
    return script;
}

TEST(BitmapData, DissolvingVisitsEveryPixelOnceAcrossCalls) {
    EXPECT_EQ(traceOf(dissolveRounds(6, 3), 8), QStringList({"4", "7", "10", "13", "16", "16"}));
    EXPECT_EQ(traceOf(dissolveRounds(2, 0), 8), QStringList({"1", "1"}));
}

TEST(BitmapData, LoadBitmapCopiesAnExportedBitmapWhateverTheCaseOfItsName) {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(0xFF112233);
    Actions script;
    for (const char* name : {"Picture", "picture", "missing"}) {
        script.pushString("b").pushString(name).pushInt(1);
        script.pushString("flash").op(GetVariable).pushString("display").op(GetMember).pushString("BitmapData");
        script.op(GetMember).pushString("loadBitmap").op(CallMethod).op(SetVariable);
        script.pushString("b").op(GetVariable).pushString("rectangle").op(GetMember).op(Trace);
        traceCall(script, "getPixel32", {2, 1});
    }
    rv::swfwriter::Tags tags;
    tags.defineBitsLossless(1, image).exportAssets({{1, "Picture"}}).doAction(script).showFrame().end();
    EXPECT_EQ(rv::test::traceOfMovie(tags), QStringList({"(x=0, y=0, w=3, h=2)", "-15654349", "(x=0, y=0, w=3, h=2)",
                                                         "-15654349", "undefined", "undefined"}));
}

// b.draw(s, matrix, undefined, undefined, clipRect): the red source moved by the matrix changes
// only the clip rectangle's pixels of the blue bitmap.
TEST(BitmapData, DrawingAnotherBitmapChangesOnlyTheClipRectangle) {
    Actions script = makeBitmap({4, 2, 0, 0xFF0000FF});
    script.pushString("s");
    pushArguments(script, {1, 2, 0, 0xFFFF0000});
    script.pushString("flash").op(GetVariable).pushString("display").op(GetMember).pushString("BitmapData");
    script.op(NewMethod).op(SetVariable);
    pushArguments(script, {1, 0, 3, 2});
    script.pushString("flash").op(GetVariable).pushString("geom").op(GetMember).pushString("Rectangle").op(NewMethod);
    script.pushUndefined().pushUndefined();
    pushArguments(script, {1, 0, 0, 1, 2, 0});
    script.pushString("flash").op(GetVariable).pushString("geom").op(GetMember).pushString("Matrix").op(NewMethod);
    script.pushString("s").op(GetVariable).pushInt(5);
    script.pushString("b").op(GetVariable).pushString("draw").op(CallMethod).op(Pop);
    for (double x : {0, 1, 2, 3}) traceCall(script, "getPixel", {x, 1});
    EXPECT_EQ(traceOf(script, 8), QStringList({"255", "255", "16711680", "255"}));
}

// c = _root.createEmptyMovieClip("c", 1), holding a red square from (0, 0) to (4, 4) and moved
// to _x = 100, which drawing it into a bitmap leaves out.
Actions redSquareClip() {
    Actions script;
    const auto call = [&](const char* target, const char* method, std::initializer_list<double> args) {
        pushArguments(script, args);
        script.pushString(target).op(GetVariable).pushString(method).op(CallMethod).op(Pop);
    };
    script.pushInt(1).pushString("c").pushInt(2).pushString("_root").op(GetVariable);
    script.pushString("createEmptyMovieClip").op(CallMethod).op(Pop);
    call("c", "beginFill", {0xFF0000});
    call("c", "moveTo", {0, 0});
    for (auto [x, y] : {std::pair{4, 0}, {4, 4}, {0, 4}, {0, 0}}) call("c", "lineTo", {double(x), double(y)});
    call("c", "endFill", {});
    script.pushString("c").op(GetVariable).pushString("_x").pushInt(100).op(SetMember);
    return script;
}

// b.draw(c) and b.draw(c, matrix): a clip is drawn through the matrix alone, its own place left out.
TEST(BitmapData, DrawingAClipPutsItWhereTheMatrixSays) {
    Actions script = redSquareClip();
    script.then(makeBitmap({10, 10, 0, 0xFFFFFF}));
    script.pushString("c").op(GetVariable).pushInt(1);
    script.pushString("b").op(GetVariable).pushString("draw").op(CallMethod).op(Pop);
    traceCall(script, "getPixel", {1, 1});
    traceCall(script, "getPixel", {7, 1});
    pushArguments(script, {1, 0, 0, 1, 5, 0});
    script.pushString("flash").op(GetVariable).pushString("geom").op(GetMember).pushString("Matrix").op(NewMethod);
    script.pushString("c").op(GetVariable).pushInt(2);
    script.pushString("b").op(GetVariable).pushString("draw").op(CallMethod).op(Pop);
    traceCall(script, "getPixel", {7, 1});
    EXPECT_EQ(traceOf(script), QStringList({"16711680", "16777215", "16711680"}));
}

// Pushes new flash.<package>.<name>(args...) with the arguments already pushed (last first) and
// counted.
Actions& construct(Actions& script, const char* package, const char* name) {
    script.pushString("flash").op(GetVariable).pushString(package).op(GetMember).pushString(name);
    return script.op(NewMethod);
}

// s = new BitmapData(1, 1, false, 0xFF0000); b.applyFilter(s, s.rectangle, new Point(x, 0), f)
// with the filter f made by `makeFilter`.
Actions& filterRedPixelInto(Actions& script, double x, const std::function<void(Actions&)>& makeFilter) {
    script.pushString("s");
    pushArguments(script, {1, 1, 0, 0xFFFF0000});
    construct(script, "display", "BitmapData").op(SetVariable);
    makeFilter(script);
    pushArguments(script, {x, 0});
    construct(script, "geom", "Point");
    script.pushString("s").op(GetVariable).pushString("rectangle").op(GetMember);
    script.pushString("s").op(GetVariable).pushInt(4);
    return script.pushString("b").op(GetVariable).pushString("applyFilter").op(CallMethod);
}

// b.applyFilter(s, s.rectangle, {x: 1, y: 0}, a colour matrix swapping red and blue) writes the
// filtered source where the point says; generateFilterRect grows an area by the blur's reach.
TEST(BitmapData, FiltersRunOverBitmapsAndSayHowFarTheyReach) {
    Actions script = makeBitmap({3, 1, 1, 0});
    filterRedPixelInto(script, 1, [](Actions& a) {
        pushArguments(a, {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}).op(InitArray).pushInt(1);
        construct(a, "filters", "ColorMatrixFilter");
    }).op(Trace);
    for (double x : {0, 1}) traceCall(script, "getPixel32", {x, 0});
    pushArguments(script, {4, 4, 1});
    construct(script, "filters", "BlurFilter");
    pushArguments(script, {0, 0, 10, 10});
    construct(script, "geom", "Rectangle").pushInt(2);
    script.pushString("b").op(GetVariable).pushString("generateFilterRect").op(CallMethod).op(Trace);
    EXPECT_EQ(traceOf(script), QStringList({"0", "0", "-16776961", "(x=-2, y=-2, w=14, h=14)"}));
}

// A blur spreads the one red pixel of the source over its neighbours too, around destPoint.
TEST(BitmapData, AFilterWritesWhatItAddsAroundTheArea) {
    Actions script = makeBitmap({5, 1, 1, 0});
    filterRedPixelInto(script, 2, [](Actions& a) {
        pushArguments(a, {3, 0, 1});
        construct(a, "filters", "BlurFilter");
    }).op(Pop);
    for (double x : {0, 1, 2, 3, 4}) traceCall(script, "getPixel32", {x, 0});
    EXPECT_EQ(traceOf(script), QStringList({"0", "1442775040", "1442775040", "1442775040", "0"}));
}

TEST(BitmapData, ADisposedBitmapAnswersMinusOne) {
    Actions script = makeBitmap({2, 2});
    traceCall(script, "dispose", {});
    script.pushString("b").op(GetVariable).pushString("width").op(GetMember).op(Trace);
    traceCall(script, "getPixel32", {0, 0});
    traceCall(script, "dispose", {});
    EXPECT_EQ(traceOf(script), QStringList({"undefined", "-1", "-1", "-1"}));
}

}  // namespace
