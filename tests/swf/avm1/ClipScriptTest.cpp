// What scripts do with clips and timelines, end to end: instance names, depths, goto and
// rewind, targets, masks, which clip a function's code acts on, and what they draw.
#include "ScriptRun.h"
#include "ScriptSteps.h"
#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/MovieClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using rv::swfwriter::Actions;
using rv::swfwriter::Placement;
using rv::swfwriter::Tags;
using rv::test::traceOfMovie;

enum Op : uint8_t {
    GetVariable = 0x1C,
    SetVariable = 0x1D,
    GetMember = 0x4E,
    SetMember = 0x4F,
    CallMethod = 0x52,
    Pop = 0x17,
    Trace = 0x26,
    GetProperty = 0x22,
    SetTarget2 = 0x20,
    Enumerate2 = 0x55,
    InitObject = 0x43,
    Return = 0x3E,
    NewMethod = 0x53,
    InitArray = 0x42,
    StrictEquals = 0x66,
    Equals2 = 0x49,
};

Placement placement(uint16_t depth, uint16_t character, std::optional<QString> name = {}) {
    Placement p;
    p.depth = depth;
    p.character = character;
    p.name = std::move(name);
    return p;
}

// tellTarget(path) / tellTarget("") as the compiler writes it.
Actions& setTarget(Actions& actions, const QString& path) {
    QByteArray payload = path.toUtf8();
    payload.append('\0');
    return actions.raw(0x8B, payload);
}

// path.method(arguments...), pushing each argument with `pushArgs` (last argument first).
Actions& callMethod(Actions& actions, const QString& path, const QString& method, int argumentCount,
                    const std::function<void(Actions&)>& pushArgs = {}) {
    if (pushArgs) pushArgs(actions);
    return actions.pushInt(argumentCount).pushString(path).op(GetVariable).pushString(method).op(CallMethod);
}

Actions& traceVariable(Actions& actions, const QString& name) {
    return actions.pushString(name).op(GetVariable).op(Trace);
}

// A movie of one frame running `actions` on the root.
QStringList traceOfFrame(const Actions& actions, int version = 8) {
    Tags tags;
    tags.doAction(actions).showFrame().end();
    return traceOfMovie(tags, version);
}

// A movie of one frame placing `clip` (an empty sprite, character 1) and running `actions`.
QStringList traceWithClip(const Placement& clip, const Actions& actions, int version = 8) {
    Tags empty;
    empty.showFrame().end();
    Tags tags;
    tags.defineSprite(1, empty).placeObject2(clip).doAction(actions).showFrame().end();
    return traceOfMovie(tags, version);
}

TEST(ClipNames, UnnamedClipsGetInstanceNamesAndShapesAnswerForTheirParent) {
    rv::swfwriter::Shape square;
    square.fills = {rv::swfwriter::FillStyle::solid({255, 0, 0, 255})};
    square.fill1(1).rectangle({0, 200, 0, 200});
    Tags empty;
    empty.showFrame().end();
    Actions actions;
    traceVariable(actions, "instance1");
    traceVariable(actions, "instance2");
    callMethod(actions, "_root", "getInstanceAtDepth", 1, [](Actions& a) { a.pushInt(-16383); }).op(Trace);
    callMethod(actions, "_root", "getInstanceAtDepth", 1, [](Actions& a) { a.pushInt(-16382); }).op(Trace);
    // The shape has no name, and an empty name names nothing.
    actions.pushString("_root").op(GetVariable).pushString("").op(GetMember).op(Trace);
    Tags tags;
    tags.defineShape(1, square, 1).defineSprite(2, empty);
    tags.placeObject2(placement(1, 1)).placeObject2(placement(2, 2)).placeObject2(placement(3, 2));
    tags.doAction(actions).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags),
              (QStringList{"_level0.instance1", "_level0.instance2", "_level0", "_level0.instance1", "undefined"}));
}

struct LoopCase {
    const char* name;
    bool endTag;
    QStringList expected;
};

class SpriteLooping : public ::testing::TestWithParam<LoopCase> {};

// A sprite whose tags stop without an End tag waits on its last frame instead of looping.
TEST_P(SpriteLooping, LoopsOnlyWhenItsTimelineEnds) {
    Tags sprite;
    sprite.doAction(Actions().trace("a")).showFrame().doAction(Actions().trace("b")).showFrame();
    if (GetParam().endTag) sprite.end();
    Tags tags;
    tags.defineSprite(2, sprite, 2).placeObject2(placement(1, 2)).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 4), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Timelines, SpriteLooping,
                         ::testing::Values(LoopCase{"ended", true, {"a", "b", "a", "b"}},
                                           LoopCase{"cut_short", false, {"a", "b"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct DepthCase {
    const char* name;
    std::function<void(Actions&)> pushDepth;
    QString expected;
};

class SwapDepths : public ::testing::TestWithParam<DepthCase> {};

// Depth values wrap to 32-bit integers; undefined and depths out of range change nothing.
TEST_P(SwapDepths, TakesWholeNumbersWithinTheRange) {
    Actions actions;
    callMethod(actions, "_root", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(5).pushString("c"); }).op(Pop);
    callMethod(actions, "c", "swapDepths", 1, GetParam().pushDepth).op(Pop);
    callMethod(actions, "c", "getDepth", 0).op(Trace);
    EXPECT_EQ(traceOfFrame(actions), QStringList{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    Clips, SwapDepths,
    ::testing::Values(DepthCase{"wraps_past_32_bits", [](Actions& a) { a.push(4294967297.1); }, "1"},
                      DepthCase{"truncates", [](Actions& a) { a.push(-1.5); }, "-1"},
                      DepthCase{"nan_is_zero", [](Actions& a) { a.push(std::nan("")); }, "0"},
                      DepthCase{"a_text_naming_a_clip_is_its_path", [](Actions& a) { a.pushString("../c"); }, "5"},
                      DepthCase{"a_text_naming_no_clip_is_a_number", [](Actions& a) { a.pushString("../x"); }, "0"},
                      DepthCase{"undefined_keeps_the_depth", [](Actions& a) { a.pushUndefined(); }, "5"},
                      DepthCase{"highest_depth", [](Actions& a) { a.pushInt(2130690044); }, "2130690044"},
                      DepthCase{"above_the_highest", [](Actions& a) { a.pushInt(2130690045); }, "5"},
                      DepthCase{"below_the_lowest", [](Actions& a) { a.pushInt(-16385); }, "5"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ClipDepths, ClipsAtTheTopOfTheDepthRangeCannotBeRemoved) {
    Actions actions;
    for (const auto& [name, depth] : {std::pair{"low", 2130690031}, std::pair{"top", 2130690032}}) {
        callMethod(actions, "_root", "createEmptyMovieClip", 2, [&](Actions& a) {
            a.pushInt(depth).pushString(name);
        }).op(Pop);
        callMethod(actions, name, "removeMovieClip", 0).op(Pop);
        traceVariable(actions, name);
    }
    EXPECT_EQ(traceOfFrame(actions), (QStringList{"undefined", "_level0.top"}));
}

// duplicateMovieClip's action carries the depth as compilers write it, moved up by 16384 into the
// timeline's range; attachMovie takes script depths up to 2130690044 and no higher.
TEST(ClipDepths, DuplicatesAndAttachedClipsLandAtTheScriptDepthsAsked) {
    Actions actions;
    actions.pushString("s").pushString("copy").pushInt(16385 + 16384).raw(0x24);
    callMethod(actions, "_root", "getInstanceAtDepth", 1, [](Actions& a) { a.pushInt(16385); }).op(Trace);
    for (const auto& [name, depth] : {std::pair{"top", 2130690044}, std::pair{"above", 2130690045}}) {
        callMethod(actions, "_root", "attachMovie", 3, [&](Actions& a) {
            a.pushInt(depth).pushString(name).pushString("Symbol");
        }).op(Trace);
    }
    Tags tags;
    tags.defineSprite(1, Tags().showFrame().end()).exportAssets({{1, "Symbol"}});
    tags.placeObject2(placement(1, 1, "s")).doAction(actions).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags), (QStringList{"_level0.copy", "_level0.top", "undefined"}));
}

// Going back to a frame rebuilds the timeline's depths: a clip a script made there goes, one at
// a script depth stays.
TEST(ClipTimelines, GoingBackRemovesClipsScriptsLeftAtTimelineDepths) {
    Actions first;
    traceVariable(first, "e");
    traceVariable(first, "s");
    Actions second;
    callMethod(second, "_root", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(-100).pushString("e"); }).op(Pop);
    callMethod(second, "_root", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(10).pushString("s"); }).op(Pop);
    traceVariable(second, "e");
    Tags tags;
    tags.doAction(first).showFrame().doAction(second).showFrame().doAction(Actions().gotoFrame(0)).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 3), (QStringList{"undefined", "undefined", "_level0.e", "undefined", "_level0.s"}));
}

TEST(ClipTimelines, AnUnknownLabelNeitherMovesNorStops) {
    Tags tags;
    tags.doAction(Actions().gotoLabel("nowhere")).showFrame().doAction(Actions().trace("2")).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), QStringList{"2"});
}

// Labels match whatever the case of ASCII letters, but other letters must match exactly.
TEST(ClipTimelines, LabelsFoldTheCaseOfAsciiLettersOnly) {
    const std::pair<QString, QStringList> cases[] = {
        {"INTRO", {"intro"}},
        {QStringLiteral("àB"), {QStringLiteral("àb")}},
        {QStringLiteral("Àb"), {"two"}},  // no other letter folds
    };
    for (const auto& [label, expected] : cases) {
        Tags tags;
        tags.doAction(Actions().gotoLabel(label)).showFrame();
        tags.doAction(Actions().trace("two")).showFrame();
        tags.frameLabel("Intro").doAction(Actions().trace("intro")).showFrame();
        tags.frameLabel(QStringLiteral("àb")).doAction(Actions().trace(QStringLiteral("àb"))).showFrame().end();
        EXPECT_EQ(traceOfMovie(tags, 8, 2), expected) << label.toStdString();
    }
}

// A clip's actions that removed it from the stage reach no other clip through "_root" any more:
// a removed clip is the root of its own tree.
TEST(ClipTargets, ARemovedClipIsItsOwnRoot) {
    Actions sprite;
    setTarget(sprite, "_root").gotoFrame(2).play();
    setTarget(sprite, "");
    setTarget(sprite, "_root").gotoFrame(1);
    setTarget(sprite, "");
    Tags timeline;
    timeline.doAction(sprite).showFrame().end();
    Tags tags;
    tags.defineSprite(1, timeline).placeObject2(placement(1, 1)).showFrame();
    tags.removeObject2(1).doAction(Actions().trace("second frame ran")).showFrame();
    tags.showFrame();
    tags.doAction(Actions().trace("fourth").stop()).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), QStringList{"fourth"});
}

TEST(ClipTargets, DotsSeparateNamesOnlyBeforeTheFirstSlashAndColonsEverywhere) {
    // _root.createEmptyMovieClip("a", 1); a.createEmptyMovieClip("b", 1);
    // a.b.createEmptyMovieClip("c", 1); a.b.c.x = 5; trace(eval(path)) for each path.
    Actions actions;
    callMethod(actions, "_root", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(1).pushString("a"); }).op(Pop);
    callMethod(actions, "a", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(1).pushString("b"); }).op(Pop);
    callMethod(actions, "a.b", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(1).pushString("c"); }).op(Pop);
    actions.pushString("a").op(GetVariable).pushString("b").op(GetMember).pushString("c").op(GetMember);
    actions.pushString("x").pushInt(5).op(SetMember);
    for (const char* path : {"a.b/c.x", "a/b.c.x", "a:b.c:x", "a/b:c:x"}) traceVariable(actions, path);
    EXPECT_EQ(traceOfFrame(actions), (QStringList{"5", "undefined", "5", "5"}));
}

struct GotoCase {
    const char* name;
    std::function<void(Actions&)> pushFrame;
    QStringList expected;
};

class GotoFrameValue : public ::testing::TestWithParam<GotoCase> {};

// gotoAndStop(value) of frame 1 in a movie whose frames 2 and 3 trace their number, over two
// frames: whole numbers wrap to 32 bits, other values are labels, frames past the end stop on the
// last one without running its actions.
TEST_P(GotoFrameValue, NumbersWrapAndOtherValuesAreLabels) {
    Actions go;
    GetParam().pushFrame(go);
    go.raw(0x9F, QByteArray(1, '\0'));
    Tags tags;
    tags.doAction(go).showFrame();
    tags.doAction(Actions().trace("two")).showFrame();
    tags.doAction(Actions().trace("three")).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, GotoFrameValue,
    ::testing::Values(GotoCase{"number", [](Actions& a) { a.pushInt(3); }, {"three"}},
                      GotoCase{"wraps_past_32_bits", [](Actions& a) { a.push(4294967298.0); }, {"two"}},
                      GotoCase{"text_of_digits", [](Actions& a) { a.pushString("2"); }, {"two"}},
                      GotoCase{"fraction_is_a_label", [](Actions& a) { a.push(3.5); }, {"two"}},
                      GotoCase{"past_the_end_is_the_last_without_its_actions", [](Actions& a) { a.pushInt(9); }, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ClipTargets, SetTarget2FindsAClipByItsPathAndAnUnknownPathMeansTheRoot) {
    Actions root;
    root.pushString("n").pushString("root").op(SetVariable);
    for (const auto& [name, depth] : {std::pair{"first", 1}, std::pair{"second", 2}}) {
        callMethod(root, "_root", "createEmptyMovieClip", 2, [&](Actions& a) { a.pushInt(depth).pushString("dup"); })
            .pushString("n")
            .pushString(name)
            .op(SetMember);
    }
    // The clip at depth 2 is named like the one at depth 1, which its path finds.
    callMethod(root, "_root", "getInstanceAtDepth", 1, [](Actions& a) { a.pushInt(2); }).op(SetTarget2);
    traceVariable(root, "n");
    setTarget(root, "");
    Actions kid;
    kid.pushString("n").pushString("kid").op(SetVariable);
    setTarget(kid, "nowhere");
    traceVariable(kid, "n");
    setTarget(kid, "");
    Tags sprite;
    sprite.doAction(kid).showFrame().end();
    Tags tags;
    tags.defineSprite(2, sprite).doAction(root).placeObject2(placement(3, 2, "kid")).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags), (QStringList{"first", "root"}));
}

TEST(ClipTargets, APathThroughAVariableHoldingARemovedClipNamesNoClip) {
    // n = "root"; gone = _root.createEmptyMovieClip("gone", 1); gone.n = "gone";
    // gone.removeMovieClip(); tellTarget("/gone") { trace(_root.n); }
    Actions actions;
    actions.pushString("n").pushString("root").op(SetVariable).pushString("gone");
    callMethod(actions, "_root", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(1).pushString("gone"); });
    actions.op(SetVariable).pushString("gone").op(GetVariable).pushString("n").pushString("gone").op(SetMember);
    callMethod(actions, "gone", "removeMovieClip", 0).op(Pop);
    setTarget(actions, "/gone");
    traceVariable(actions, "_root.n");
    setTarget(actions, "");
    EXPECT_EQ(traceOfFrame(actions), QStringList{"root"});
}

struct FunctionTargetCase {
    int version;
    QString expected;
};

class FunctionTarget : public ::testing::TestWithParam<FunctionTargetCase> {};

// A function the root defines, called from a clip: before SWF 6 its code acts on the caller's
// clip, later on the root that defined it.
TEST_P(FunctionTarget, DependsOnTheMovieVersion) {
    Actions body;
    body.pushString("").pushInt(13).op(GetProperty).op(Trace);
    Actions kid;
    callMethod(kid, "_root", "f", 0).op(Pop);
    Tags sprite;
    sprite.doAction(kid).showFrame().end();
    Tags tags;
    tags.defineSprite(2, sprite).doAction(Actions().defineFunction("f", {}, body));
    tags.placeObject2(placement(1, 2, "kid")).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, GetParam().version), QStringList{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Functions, FunctionTarget,
                         ::testing::Values(FunctionTargetCase{5, "kid"}, FunctionTargetCase{6, ""}),
                         [](const auto& testCase) { return "swf" + std::to_string(testCase.param.version); });

TEST(ClipProperties, APropertyNumberTextIsReadAsDecimal) {
    Actions actions;
    actions.pushString("").pushString("5").op(GetProperty).op(Trace);
    actions.pushString("").pushString("0x05").op(GetProperty).op(Trace);
    EXPECT_EQ(traceOfFrame(actions, 5), (QStringList{"1", "undefined"}));
}

TEST(ClipProperties, ValuesThatAreNoNumberKeepANumberProperty) {
    Actions actions;
    const std::vector<std::function<void(Actions&)>> values = {
        [](Actions& a) { a.pushUndefined(); }, [](Actions& a) { a.pushNull(); }, [](Actions& a) { a.pushString(""); },
        [](Actions& a) { a.pushString("1x"); }};
    for (const auto& push : values) {
        actions.pushString("").pushInt(0).pushInt(7).raw(0x23);  // _x = 7
        actions.pushString("").pushInt(0);
        push(actions);
        actions.raw(0x23).pushString("").pushInt(0).op(GetProperty).op(Trace);
    }
    EXPECT_EQ(traceOfFrame(actions, 5), (QStringList{"7", "7", "7", "7"}));
}

struct SetPropertyCase {
    const char* name;
    int property;
    std::function<void(Actions&)> pushFirst;  // set before the value under test
    std::function<void(Actions&)> pushValue;
    const char* expected;  // the property read back in a SWF 5 movie
};

class SetPropertyValue : public ::testing::TestWithParam<SetPropertyCase> {};

// setProperty("", property, first); setProperty("", property, value); trace(getProperty("", property));
TEST_P(SetPropertyValue, StoresWhatThePlayerStores) {
    Actions actions;
    for (const auto& push : {GetParam().pushFirst, GetParam().pushValue}) {
        actions.pushString("").pushInt(GetParam().property);
        push(actions);
        actions.raw(0x23);
    }
    actions.pushString("").pushInt(GetParam().property).op(GetProperty).op(Trace);
    EXPECT_EQ(traceOfFrame(actions, 5), QStringList{QString::fromLatin1(GetParam().expected)});
}

const auto pushInfinity = [](Actions& a) { a.push(std::numeric_limits<double>::infinity()); };
const auto pushOne = [](Actions& a) { a.pushInt(1); };
const auto pushText = [](const char* text) { return [text](Actions& a) { a.pushString(text); }; };
// An object whose toString answers a number.
const auto pushNumberText = [](Actions& a) {
    a.pushString("toString").defineFunction("", {}, Actions().pushInt(2).op(Return)).pushInt(1).op(InitObject);
};

INSTANTIATE_TEST_SUITE_P(
    Swf5, SetPropertyValue,
    ::testing::Values(SetPropertyCase{"x_infinite", 0, pushOne, pushInfinity, "-107374182.4"},
                      SetPropertyCase{"alpha_infinite", 6, pushOne, pushInfinity, "0"},
                      SetPropertyCase{"visible_no_number", 7, pushOne, pushText("abc"), "true"},
                      SetPropertyCase{"visible_zero_text", 7, pushOne, pushText("0"), "false"},
                      SetPropertyCase{"name_from_number_text", 13, pushOne, pushNumberText, "[type Object]"},
                      SetPropertyCase{"highquality_best", 16, pushOne, [](Actions& a) { a.pushInt(5); }, "2"},
                      SetPropertyCase{"highquality_negative", 16, [](Actions& a) { a.pushInt(0); },
                                      [](Actions& a) { a.pushInt(-5); }, "1"},
                      SetPropertyCase{"focusrect_no_number", 17, pushOne, pushText("abc"), "1"},
                      SetPropertyCase{"soundbuftime_whole", 18, pushOne, [](Actions& a) { a.push(1.5); }, "1"},
                      SetPropertyCase{"quality_named", 19, pushText("best"), pushText("low"), "LOW"},
                      SetPropertyCase{"quality_unknown", 19, pushText("medium"), pushText("2"), "MEDIUM"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ClipProperties, AnEmptyClipCountsOneFrameItNeverEnters) {
    Actions actions;
    callMethod(actions, "_root", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(1).pushString("e"); }).op(Pop);
    for (int property : {4, 5, 12}) actions.pushString("e").pushInt(property).op(GetProperty).op(Trace);
    EXPECT_EQ(traceOfFrame(actions), (QStringList{"0", "1", "1"}));
}

// A clip's box is its children's boxes mapped as boxes, level by level: a square turned one way
// inside a clip turned back counts twice as wide as it shows.
TEST(ClipProperties, BoundsMapEachLevelsBoxAsABox) {
    rv::swfwriter::Shape square;
    square.fills = {rv::swfwriter::FillStyle::solid({255, 0, 0, 255})};
    square.fill1(1).rectangle({0, 2000, 0, 2000});
    Placement turned = placement(1, 1);
    turned.matrix = rv::swfwriter::Matrix::rotation(-45);
    Tags inner;
    inner.placeObject2(turned).showFrame().end();
    Placement turnedBack = placement(1, 2);
    turnedBack.matrix = rv::swfwriter::Matrix::rotation(45);
    Tags outer;
    outer.placeObject2(turnedBack).showFrame().end();
    Actions actions;
    actions.pushString("a").pushInt(8).op(GetProperty).op(Trace);
    Tags tags;
    tags.defineShape(1, square, 1).defineSprite(2, inner).defineSprite(3, outer);
    tags.placeObject2(placement(1, 3, QStringLiteral("a"))).doAction(actions).showFrame().end();
    const QStringList lines = traceOfMovie(tags);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_NEAR(lines[0].toDouble(), 200, 0.5);
}

// A mirrored matrix reads as positive scales turned half way round; turning it keeps the mirror.
TEST(ClipProperties, AMirroredMatrixReadsAsPositiveScalesTurned) {
    Placement mirrored = placement(1, 1, QStringLiteral("m"));
    mirrored.matrix = rv::swfwriter::Matrix::scale(-1, 1);
    Actions actions;
    for (int property : {2, 3, 10}) actions.pushString("m").pushInt(property).op(GetProperty).op(Trace);
    actions.pushString("m").pushInt(10).pushInt(0).raw(0x23, {});  // m._rotation = 0
    for (const char* member : {"a", "d"}) {
        actions.pushString("m").op(GetVariable).pushString("transform").op(GetMember).pushString("matrix");
        actions.op(GetMember).pushString(member).op(GetMember).op(Trace);
    }
    EXPECT_EQ(traceWithClip(mirrored, actions), (QStringList{"100", "100", "180", "1", "-1"}));
}

// _width and _height measure between edges on whole twips: 201 twips scaled by 1.5 end at 302.
TEST(ClipProperties, WidthIsBetweenWholeTwips) {
    rv::swfwriter::Shape square;
    square.fills = {rv::swfwriter::FillStyle::solid({255, 0, 0, 255})};
    square.fill1(1).rectangle({0, 201, 0, 201});
    Placement scaled = placement(1, 1, QStringLiteral("s"));
    scaled.matrix = rv::swfwriter::Matrix::scale(1.5, 1.5);
    Tags inner;
    inner.placeObject2(placement(1, 1)).showFrame().end();
    Actions actions;
    actions.pushString("s").pushInt(8).op(GetProperty).op(Trace);
    Tags tags;
    tags.defineShape(1, square, 1).defineSprite(2, inner);
    scaled.character = 2;
    tags.placeObject2(scaled).doAction(actions).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags), QStringList{"15.1"});
}

// localToGlobal gives whole twips, and leaves a point alone unless both coordinates are numbers.
TEST(ClipProperties, LocalToGlobalGivesWholeTwipsOfNumberPoints) {
    Placement moved = placement(1, 1, QStringLiteral("c"));
    moved.matrix = rv::swfwriter::Matrix::scale(1.5, 1.5, 101, 0);
    Actions actions;
    for (const char* name : {"p", "q"}) {
        actions.pushString(name).pushString("x").push(1.01).pushString("y");
        if (name == std::string("p"))
            actions.push(1.0);
        else
            actions.pushString("1");
        actions.pushInt(2).op(InitObject).op(SetVariable);
        callMethod(actions, "c", "localToGlobal", 1, [&](Actions& a) { a.pushString(name).op(GetVariable); }).op(Pop);
        actions.pushString(name).op(GetVariable).pushString("x").op(GetMember).op(Trace);
        actions.pushString(name).op(GetVariable).pushString("y").op(GetMember).op(Trace);
    }
    // 1.01 px is 20.2 twips, 30.3 scaled, 131.3 moved: 131 twips.
    EXPECT_EQ(traceWithClip(moved, actions), (QStringList{"6.55", "1.5", "1.01", "1"}));
}

// The way back from the stage is a matrix too, and its translation is whole twips: 4198.49 twips
// from the exact inverse, 4198.77 through the player's, so 209.95 px.
TEST(ClipProperties, GlobalToLocalGoesThroughAMatrixOfWholeTwips) {
    Placement turned = placement(1, 1, QStringLiteral("c"));
    turned.matrix = {0.2265777587890625, 0.2265777587890625, 0.10565185546875, -0.10565185546875, 4000, 4000};
    Actions actions;
    actions.pushString("p").pushString("x").push(225.4).pushString("y").push(269.75).pushInt(2).op(InitObject);
    actions.op(SetVariable);
    callMethod(actions, "c", "globalToLocal", 1, [](Actions& a) { a.pushString("p").op(GetVariable); }).op(Pop);
    actions.pushString("p").op(GetVariable).pushString("x").op(GetMember).op(Trace);
    actions.pushString("p").op(GetVariable).pushString("y").op(GetMember).op(Trace);
    EXPECT_EQ(traceWithClip(turned, actions), (QStringList{"210", "209.95"}));
}

// A path names getBounds' space from the clip; an empty or unknown one names none.
// An empty clip's edges are 2^27 - 1 twips; in another clip's space they read 2^27 once code of
// a SWF 8 movie has asked for bounds there.
TEST(ClipProperties, GetBoundsTakesTheSpaceByPath) {
    Actions actions;
    for (const char* path : {"/", "", "nothing"}) {
        callMethod(actions, "c", "getBounds", 1, [&](Actions& a) { a.pushString(path); });
        actions.pushString("xMin").op(GetMember).op(Trace);
    }
    callMethod(actions, "c", "getBounds", 0).pushString("xMin").op(GetMember).op(Trace);
    const Placement c = placement(1, 1, QStringLiteral("c"));
    EXPECT_EQ(traceWithClip(c, actions, 8), (QStringList{"6710886.4", "undefined", "undefined", "6710886.35"}));
    EXPECT_EQ(traceWithClip(c, actions, 7).value(0), "6710886.35");
}

// getRect leaves out the width of strokes (SWF 8 and later); getSWFVersion tells the movie's.
TEST(ClipProperties, GetRectLeavesOutStrokesAndGetSwfVersionTellsTheMovies) {
    rv::swfwriter::Shape stroked;
    rv::swfwriter::LineStyle thick;
    thick.width = 40;
    thick.color = {0, 0, 0, 255};
    stroked.lines = {thick};
    stroked.line(1).rectangle({0, 200, 0, 200});
    Tags symbol;
    symbol.placeObject2(placement(1, 1)).showFrame().end();
    Actions actions;
    for (const char* method : {"getBounds", "getRect"})
        callMethod(actions, "c", method, 0).pushString("xMin").op(GetMember).op(Trace);
    callMethod(actions, "c", "getSWFVersion", 0).op(Trace);
    for (const int version : {8, 7}) {
        Tags tags;
        tags.defineShape(1, stroked, 4).defineSprite(2, symbol).placeObject2(placement(1, 2, QStringLiteral("c")));
        tags.doAction(actions).showFrame().end();
        const QStringList expected = version == 8 ? QStringList{"-1", "0", "8"} : QStringList{"-1", "undefined", "7"};
        EXPECT_EQ(traceOfMovie(tags, version), expected) << version;
    }
}

// A movie whose library exports "icon", a clip of a red square 20 pixels wide, and whose first
// frame runs `script`.
Tags iconMovie(const rv::test::ScriptSteps& script) {
    rv::swfwriter::Shape square;
    square.fills = {rv::swfwriter::FillStyle::solid({255, 0, 0, 255})};
    square.fill1(1).rectangle({0, 400, 0, 400});
    Tags symbol;
    symbol.placeObject2(placement(1, 1)).showFrame().end();
    Tags tags;
    tags.defineShape(1, square, 1).defineSprite(2, symbol).exportAssets({{2, QStringLiteral("icon")}});
    tags.doAction(script).showFrame().end();
    return tags;
}

// An attached clip already holds what its first frame places when its initial properties are set:
// _width scales that.
TEST(ClipProperties, AttachMovieSizesTheClipByItsInitialProperties) {
    rv::test::ScriptSteps script;
    script.makeNew(QStringLiteral("init"), QStringLiteral("Object"));
    script.set(QStringLiteral("init._width"), 40.0);
    script.run(QStringLiteral("_root"), QStringLiteral("attachMovie"),
               {QStringLiteral("icon"), QStringLiteral("a"), 1.0, rv::test::Ref{QStringLiteral("init")}});
    script.trace(QStringLiteral("a._width")).trace(QStringLiteral("a._height"));
    EXPECT_EQ(traceOfMovie(iconMovie(script)), (QStringList{"40", "20"}));
}

// _width set on a clip with nothing in it scales that axis to nothing, and a clip flat on one
// axis has no box: what it gets later is neither wide nor high.
TEST(ClipProperties, WidthSetOnAnEmptyClipFlattensWhatItGetsLater) {
    rv::test::ScriptSteps script;
    script.run(QStringLiteral("_root"), QStringLiteral("createEmptyMovieClip"), {QStringLiteral("box"), 1.0});
    script.set(QStringLiteral("box._width"), 40.0);
    script.trace(QStringLiteral("box._xscale"));
    script.run(QStringLiteral("box"), QStringLiteral("attachMovie"), {QStringLiteral("icon"), QStringLiteral("a"), 1.0});
    script.trace(QStringLiteral("box._width")).trace(QStringLiteral("box._height"));
    EXPECT_EQ(traceOfMovie(iconMovie(script)), (QStringList{"0", "0", "0"}));
}

// A clip a button's state shows lives inside the button: its path, _parent and place on the
// stage go through the button, and the button finds it by name.
TEST(ClipTargets, AClipInAButtonIsTheButtonsChild) {
    rv::test::ScriptSteps script;
    script.trace(QStringLiteral("this")).trace(QStringLiteral("_parent")).trace(QStringLiteral("_parent._x"));
    script.trace(QStringLiteral("_root.instance1.instance2"));
    script.makeNew(QStringLiteral("p"), QStringLiteral("Object"));
    script.set(QStringLiteral("p.x"), 0.0).set(QStringLiteral("p.y"), 0.0);
    script.run(QStringLiteral("this"), QStringLiteral("localToGlobal"), {rv::test::Ref{QStringLiteral("p")}});
    script.trace(QStringLiteral("p.x"));
    Tags inside;
    inside.doAction(script).showFrame().end();
    rv::swfwriter::ButtonDefinition button;
    button.records = {{rv::swfwriter::StateUp, 1, 1, rv::swfwriter::Matrix::translation(200, 0), {}, {}, {}}};
    Placement placed = placement(1, 2);
    placed.matrix = rv::swfwriter::Matrix::translation(2000, 0);
    Tags tags;
    tags.defineSprite(1, inside).defineButton2(2, button).placeObject2(placed).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags),
              (QStringList{"_level0.instance1.instance2", "_level0.instance1", "100", "_level0.instance1.instance2", "110"}));
}

// A clip a script coloured is left alone by the timeline: a later move does not move it.
TEST(ClipProperties, AClipColouredByAScriptNoLongerFollowsTheTimeline) {
    for (const bool setRgb : {true, false}) {
        rv::test::ScriptSteps colour;
        colour.makeNew(QStringLiteral("col"), QStringLiteral("Color"), {rv::test::Ref{QStringLiteral("c")}});
        if (setRgb)
            colour.run(QStringLiteral("col"), QStringLiteral("setRGB"), {255.0});
        else
            colour.run(QStringLiteral("col"), QStringLiteral("setTransform"), {rv::test::Ref{QStringLiteral("col")}});
        rv::test::ScriptSteps check;
        check.trace(QStringLiteral("c._x"));
        Placement moved;
        moved.depth = 1;
        moved.move = true;
        moved.matrix = rv::swfwriter::Matrix::translation(2000, 0);
        Tags empty;
        empty.showFrame().end();
        Tags tags;
        tags.defineSprite(1, empty).placeObject2(placement(1, 1, QStringLiteral("c"))).doAction(colour).showFrame();
        tags.placeObject2(moved).doAction(check).showFrame().end();
        EXPECT_EQ(traceOfMovie(tags, 8, 2), QStringList{"0"}) << setRgb;
    }
}

// A clip reference is its target path: two clips of one name are equal, whatever their depths.
TEST(ClipTargets, ClipsOfTheSamePathAreEqual) {
    Actions actions;
    const std::pair<const char*, int> clips[] = {{"twin", 1}, {"twin", 2}, {"other", 3}};
    for (const auto& [name, depth] : clips)
        callMethod(actions, "_root", "createEmptyMovieClip", 2, [&](Actions& a) { a.pushInt(depth).pushString(name); })
            .op(Pop);
    const auto atDepth = [&](int depth) {
        callMethod(actions, "_root", "getInstanceAtDepth", 1, [&](Actions& a) { a.pushInt(depth); });
    };
    for (const uint8_t op : {StrictEquals, Equals2})
        for (const int other : {2, 3}) {
            atDepth(1);
            atDepth(other);
            actions.op(op).op(Trace);
        }
    EXPECT_EQ(traceOfMovie(Tags().doAction(actions).showFrame().end()),
              (QStringList{"true", "false", "true", "false"}));
}

// A clip that locks the root is _root to the code inside it; _lockroot reads as a boolean.
TEST(ClipTargets, AClipThatLocksTheRootIsTheRootOfItsCode) {
    Actions actions;
    actions.pushString("c").op(GetVariable).pushString("_lockroot").pushString("yes").op(SetMember);
    actions.pushString("c").op(GetVariable).pushString("_lockroot").op(GetMember).op(Trace);
    setTarget(actions, "c").pushString("_root").op(GetVariable).op(Trace);
    setTarget(actions, "").pushString("_root").op(GetVariable).op(Trace);
    EXPECT_EQ(traceWithClip(placement(1, 1, QStringLiteral("c")), actions, 7),
              (QStringList{"true", "_level0.c", "_level0"}));
}

// A clip's transform shows its matrix (moves in pixels) and colours as flash.geom objects, and
// setting them moves and tints the clip. Movies before SWF 8 have no transform.
TEST(ClipProperties, TransformReadsAndSetsTheMatrixAndColours) {
    Placement moved = placement(1, 1, QStringLiteral("c"));
    moved.matrix = rv::swfwriter::Matrix::scale(2, 2, 200, 400);
    Actions actions;
    actions.pushString("t").pushString("c").op(GetVariable).pushString("transform").op(GetMember).op(SetVariable);
    actions.pushString("t").op(GetVariable).pushString("matrix").op(GetMember).op(Trace);
    // t.matrix = new flash.geom.Matrix(1, 0, 0, 1, 5, 6); trace(c._x)
    actions.pushString("t").op(GetVariable).pushString("matrix");
    actions.pushInt(6).pushInt(5).pushInt(1).pushInt(0).pushInt(0).pushInt(1).pushInt(6);
    actions.pushString("flash").op(GetVariable).pushString("geom").op(GetMember).pushString("Matrix").op(NewMethod);
    actions.op(SetMember);
    actions.pushString("c").op(GetVariable).pushString("_x").op(GetMember).op(Trace);
    // t.colorTransform = new flash.geom.ColorTransform(0.5); trace(c.transform.colorTransform.redMultiplier)
    actions.pushString("t").op(GetVariable).pushString("colorTransform").push(0.5).pushInt(1);
    actions.pushString("flash")
        .op(GetVariable)
        .pushString("geom")
        .op(GetMember)
        .pushString("ColorTransform")
        .op(NewMethod);
    actions.op(SetMember);
    actions.pushString("c").op(GetVariable).pushString("transform").op(GetMember).pushString("colorTransform");
    actions.op(GetMember).pushString("redMultiplier").op(GetMember).op(Trace);
    EXPECT_EQ(traceWithClip(moved, actions, 8), (QStringList{"(a=2, b=0, c=0, d=2, tx=10, ty=20)", "5", "0.5"}));
    EXPECT_EQ(traceWithClip(moved, actions, 7).value(0), "undefined");
}

// for..in shows the names of a bounds object newest first, as the player made them.
TEST(ClipProperties, BoundsListYMaxFirstInForIn) {
    Actions actions;
    callMethod(actions, "_root", "getBounds", 0).op(Enumerate2);
    for (int i = 0; i < 4; ++i) actions.op(Trace);
    EXPECT_EQ(traceOfFrame(actions), (QStringList{"yMax", "yMin", "xMax", "xMin"}));
}

// A sprite's bytes are those of its own tags; the movie's are its file's.
TEST(ClipProperties, ASpriteCountsTheBytesOfItsOwnTags) {
    Tags sprite;
    sprite.showFrame().showFrame().end();  // three tags of two bytes each
    Actions actions;
    callMethod(actions, "clip", "getBytesTotal", 0).op(Trace);
    callMethod(actions, "clip", "getBytesLoaded", 0).op(Trace);
    callMethod(actions, "_root", "getBytesTotal", 0).op(Trace);
    Tags tags;
    tags.defineSprite(1, sprite)
        .placeObject2(placement(1, 1, QStringLiteral("clip")))
        .doAction(actions)
        .showFrame()
        .end();
    const QStringList lines = traceOfMovie(tags);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "6");
    EXPECT_EQ(lines[1], "6");
    EXPECT_GT(lines[2].toInt(), 20) << "the whole file";
}

// The player after one frame of a movie running `actions`, to look at what they made.
std::unique_ptr<swf::Player> playerAfterFrame(const Actions& actions) {
    Tags tags;
    tags.doAction(actions).showFrame().end();
    const QByteArray bytes = rv::swfwriter::writeSwf({}, tags);
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    if (!movie) return nullptr;
    auto player = std::make_unique<swf::Player>(*movie);
    player->tick();
    return player;
}

// bmp = new BitmapData(3, 4, false, 0xFF0000); _root.attachBitmap(bmp, 2, "auto", true)
Actions attachedBitmap() {
    Actions script;
    script.pushString("bmp").pushInt(0xFF0000).push(false).pushInt(4).pushInt(3).pushInt(4);
    script.pushString("flash").op(GetVariable).pushString("display").op(GetMember).pushString("BitmapData");
    script.op(NewMethod).op(SetVariable);
    callMethod(script, "_root", "attachBitmap", 4, [](Actions& a) {
        a.push(true).pushString("auto").pushInt(2).pushString("bmp").op(GetVariable);
    }).op(Pop);
    return script;
}

const swf::BitmapObject* attachedAt(const swf::Player& player, int depth) {
    return dynamic_cast<const swf::BitmapObject*>(player.root().childAt(depth + swf::kScriptDepthOffset));
}

// attachBitmap(bmp, depth, pixelSnapping, smoothing) puts the bitmap's own pixels at a script depth.
TEST(ClipDrawing, AttachBitmapShowsTheBitmapsPixelsAtAScriptDepth) {
    const auto player = playerAfterFrame(attachedBitmap());
    ASSERT_TRUE(player);
    const swf::BitmapObject* bitmap = attachedAt(*player, 2);
    ASSERT_TRUE(bitmap && bitmap->attachedPixels());
    EXPECT_EQ(bitmap->image().size(), QSize(3, 4));
    EXPECT_EQ(bitmap->attachedPixels()->pixel32(0, 0), 0xFFFF0000u);
    EXPECT_TRUE(bitmap->smoothing());
}

TEST(ClipDrawing, ADisposedBitmapVanishesFromTheClipsItIsAttachedTo) {
    Actions script = attachedBitmap();
    callMethod(script, "bmp", "dispose", 0).op(Pop);
    const auto player = playerAfterFrame(script);
    ASSERT_TRUE(player);
    const swf::BitmapObject* bitmap = attachedAt(*player, 2);
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(bitmap->image().isNull());
}

// beginGradientFill takes a flash.geom.Matrix (as createGradientBox makes it) in pixels.
TEST(ClipDrawing, AGradientFillTakesAGeomMatrix) {
    Actions script;
    script.pushString("m").pushInt(0).pushString("flash").op(GetVariable).pushString("geom").op(GetMember);
    script.pushString("Matrix").op(NewMethod).op(SetVariable);
    callMethod(script, "m", "createGradientBox", 5, [](Actions& a) {
        for (int n : {20, 10, 0, 100, 200}) a.pushInt(n);
    }).op(Pop);
    callMethod(script, "_root", "createEmptyMovieClip", 2, [](Actions& a) { a.pushInt(1).pushString("c"); }).op(Pop);
    callMethod(script, "c", "beginGradientFill", 5, [](Actions& a) {
        a.pushString("m").op(GetVariable);
        a.pushInt(255).pushInt(0).pushInt(2).op(InitArray);
        a.pushInt(100).pushInt(100).pushInt(2).op(InitArray);
        a.pushInt(0xFFFFFF).pushInt(0).pushInt(2).op(InitArray);
        a.pushString("linear");
    }).op(Pop);
    const auto player = playerAfterFrame(script);
    ASSERT_TRUE(player);
    const auto* clip = dynamic_cast<const swf::MovieClip*>(player->root().childAt(1 + swf::kScriptDepthOffset));
    ASSERT_TRUE(clip && clip->drawing());
    std::optional<swf::Matrix> matrix;
    for (const swf::ShapeRecord& record : clip->drawing()->shape().records)
        if (const auto* change = std::get_if<swf::StyleChange>(&record); change && change->newStyles)
            if (!change->newStyles->fills.empty()) matrix = change->newStyles->fills.front().matrix;
    ASSERT_TRUE(matrix);
    // The gradient's square (32768 twips) fitted to 200 x 100 pixels at (10, 20).
    EXPECT_DOUBLE_EQ(matrix->a, 200 / 1638.4);
    EXPECT_DOUBLE_EQ(matrix->d, 100 / 1638.4);
    EXPECT_DOUBLE_EQ(matrix->b, 0);
    EXPECT_DOUBLE_EQ(matrix->tx, 110 * 20);
    EXPECT_DOUBLE_EQ(matrix->ty, 70 * 20);
}

}  // namespace

struct LeavingCase {
    const char* name;
    std::function<void(Actions&)> script;  // the frame script of a clip the root's frame 2 removes
    QStringList expected;
};

class ScriptOfARemovedClip : public ::testing::TestWithParam<LeavingCase> {};

// A clip's script that sends the root to the frame that removes the clip goes on until its next
// call, and ends there.
TEST_P(ScriptOfARemovedClip, EndsAtItsNextCall) {
    Actions kid;
    GetParam().script(kid);
    Tags sprite;
    sprite.doAction(kid).showFrame().end();
    Tags tags;
    tags.defineSprite(2, sprite).doAction(Actions().op(0x07)).placeObject2(placement(1, 2, "kid")).showFrame();
    tags.removeObject2(1).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Removal, ScriptOfARemovedClip,
                         ::testing::Values(LeavingCase{"removed_by_the_call",
                                                       [](Actions& a) {
                                                           callMethod(a, "_root", "nextFrame", 0).op(Pop);
                                                           a.trace("after");
                                                       },
                                                       {}},
                                           LeavingCase{"removed_by_an_action",
                                                       [](Actions& a) {
                                                           setTarget(a, "_root").op(0x04);  // nextFrame
                                                           setTarget(a, "");
                                                           a.trace("runs on");
                                                           callMethod(a, "nothing", "f", 0).op(Pop);
                                                           a.trace("a call on undefined counts not");
                                                           a.pushInt(0).pushString("bogus").op(0x3D).op(
                                                               Pop);  // CallFunction
                                                           a.trace("after");
                                                       },
                                                       {"runs on", "a call on undefined counts not"}},
                                           LeavingCase{"staying",
                                                       [](Actions& a) {
                                                           callMethod(a, "_root", "stop", 0).op(Pop);
                                                           a.trace("after");
                                                       },
                                                       {"after"}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The unload handlers of a clip the timeline removed run on the next actions, and calls in
// them do not end them.
// setMask takes a clip, or a path from the current target (a number is one); null and undefined
// take the mask away. What names no clip answers false, no argument answers nothing.
TEST(ClipMasks, SetMaskAnswersWhetherItFoundAMask) {
    Actions script;
    for (const char* name : {"a", "m", "5"}) {
        callMethod(script, "_root", "createEmptyMovieClip", 2, [&](Actions& a) {
            a.pushInt(static_cast<int32_t>(name[0])).pushString(name);
        }).op(Pop);
    }
    const std::vector<std::function<void(Actions&)>> masks{
        [](Actions& a) { a.pushString("m").op(GetVariable); },
        [](Actions& a) { a.pushString("m"); },
        [](Actions& a) { a.pushInt(5); },
        [](Actions& a) { a.pushString("missing"); },
        [](Actions& a) { a.pushNull(); },
        [](Actions& a) { a.pushUndefined(); },
        [](Actions& a) { a.pushInt(0).raw(0x43, {}); },  // {}
    };
    for (const auto& pushMask : masks) callMethod(script, "a", "setMask", 1, pushMask).op(Trace);
    callMethod(script, "a", "setMask", 0).op(Trace);
    EXPECT_EQ(traceOfFrame(script),
              QStringList({"true", "true", "true", "false", "true", "true", "false", "undefined"}));
}

TEST(ClipEvents, UnloadHandlersOfARemovedClipRunToTheirEnd) {
    Actions unload;
    unload.trace("event");
    callMethod(unload, "_root", "stop", 0).op(Pop);
    unload.trace("event end");
    Actions method;
    method.trace("method");
    callMethod(method, "_root", "stop", 0).op(Pop);
    method.trace("method end");
    Actions root;
    root.pushString("kid").op(GetVariable).pushString("onUnload").defineFunction("", {}, method).op(SetMember);
    Placement kid = placement(1, 2, "kid");
    kid.clipActions.push_back({0x4, 0, unload});
    Tags sprite;
    sprite.showFrame().end();
    Tags tags;
    tags.defineSprite(2, sprite).placeObject2(kid).doAction(root).showFrame().removeObject2(1).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), (QStringList{"event", "event end", "method", "method end"}));
}

// A clip that its timeline removes, with a clip inside awaiting its unload, stays where scripts
// find it until the scripts queued with the removal have run; the clip inside is unloaded too.
TEST(ClipEvents, AClipWhoseUnloadIsAwaitedStaysUntilTheFramesScriptsRan) {
    Actions unload;
    unload.trace("inner unloaded");
    Placement inner = placement(1, 2, "inner");
    inner.clipActions.push_back({0x4, 0, unload});
    Tags empty;
    empty.showFrame().end();
    Tags outer;
    outer.placeObject2(inner).showFrame().end();
    Actions second;
    traceVariable(second, "outer");
    Actions third;
    traceVariable(third, "outer");
    Tags tags;
    tags.defineSprite(2, empty).defineSprite(3, outer).placeObject2(placement(1, 3, "outer")).showFrame();
    tags.removeObject2(1).doAction(second).showFrame().doAction(third).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 3), (QStringList{"inner unloaded", "_level0.outer", "undefined"}));
}

// A clip replaced before its first frame's actions ran loses them; the one in its place, of the
// same name, runs its own only.
TEST(ClipEvents, ActionsQueuedForAReplacedClipAreDropped) {
    Actions frameScript;
    frameScript.trace("frame");
    Tags symbol;
    symbol.doAction(frameScript).showFrame().end();
    Actions script;
    for (int i = 0; i < 2; ++i)
        callMethod(script, "_root", "attachMovie", 3, [](Actions& a) { a.pushInt(1).pushString("c").pushString("sym"); })
            .op(Pop);
    Tags tags;
    tags.defineSprite(1, symbol).exportAssets({{1, QStringLiteral("sym")}}).doAction(script).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags), QStringList{"frame"});
}

// _width changes the scale of the clip's own x axis by the ratio of the new width to the one it
// has in its parent: turned a quarter, the clip keeps its width and grows along its own x.
TEST(ClipProperties, WidthScalesTheOwnAxisByTheRatioOfWidthsInTheParent) {
    rv::swfwriter::Shape box;
    box.fills = {rv::swfwriter::FillStyle::solid({0, 0, 0, 255})};
    box.fill1(1).rectangle({0, 400, 0, 200});  // 20 by 10 pixels
    Tags symbol;
    symbol.placeObject2(placement(1, 1)).showFrame().end();
    rv::test::ScriptSteps script;
    script.set(QStringLiteral("c._rotation"), 90.0).set(QStringLiteral("c._width"), 20.0);
    script.trace(QStringLiteral("c._xscale")).trace(QStringLiteral("c._yscale")).trace(QStringLiteral("c._height"));
    Tags tags;
    tags.defineShape(1, box, 1).defineSprite(2, symbol).placeObject2(placement(1, 2, QStringLiteral("c")));
    tags.doAction(script).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags), (QStringList{"200", "100", "40"}));
}

// A script's rotation is kept in the matrix in 16.16 fixed point, as a file keeps it.
TEST(ClipProperties, ARotatedMatrixKeepsSixteenBitFractions) {
    rv::test::ScriptSteps script;
    script.set(QStringLiteral("c._rotation"), 5.0).trace(QStringLiteral("c.transform.matrix.a"));
    EXPECT_EQ(traceWithClip(placement(1, 1, QStringLiteral("c")), script), QStringList{"0.996200561523438"});
}

// Only a point's own x and y are mapped: one that inherits a coordinate stays as it is.
TEST(ClipProperties, LocalToGlobalLeavesAPointWithAnInheritedCoordinate) {
    rv::test::ScriptSteps script;
    script.set(QStringLiteral("Object.prototype.y"), 10.0);
    script.makeNew(QStringLiteral("p"), QStringLiteral("Object")).set(QStringLiteral("p.x"), 1.0);
    script.run(QStringLiteral("c"), QStringLiteral("localToGlobal"), {rv::test::Ref{QStringLiteral("p")}});
    script.trace(QStringLiteral("p.x"));
    Placement moved = placement(1, 1, QStringLiteral("c"));
    moved.matrix = rv::swfwriter::Matrix::translation(200, 0);
    EXPECT_EQ(traceWithClip(moved, script), QStringList{"1"});
}
