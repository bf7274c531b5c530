// The mouse in scripts: the order clips and listeners hear of it, clips that act as buttons,
// the wheel, hiding the pointer, and dragging with its bounds and drop target.
#include "InputFixtures.h"
#include "InputRun.h"
#include "swf/runtime/MovieClip.h"

#include <gtest/gtest.h>

namespace {

using namespace rv::swfwriter;
using rv::test::InputRun;

enum Op : uint8_t {
    GetVariable = 0x1C,
    CallMethod = 0x52,
    Pop = 0x17,
    Trace = 0x26,
    Add2 = 0x47,
};

constexpr uint16_t kSquare = 1, kClip = 2;

// A Mouse listener whose `method` traces `name` and its argument.
Actions mouseListener(const QString& method, const QString& name) {
    Actions body;
    body.pushString(name + " ").pushString("arg").op(GetVariable).op(Add2).op(Trace);
    return rv::test::listener("Mouse", "listener", method, body);
}

ClipEventHandler handler(uint32_t events, const QString& text) { return {events, 0, Actions().trace(text)}; }

// Two 100 px squares as clips: "a" at (0, 0), "b" at (200, 0), placed in that order.
Tags twoClips(std::vector<ClipEventHandler> aHandlers, std::vector<ClipEventHandler> bHandlers, const Actions& script) {
    Tags sprite;
    sprite
        .placeObject2([] {
            Placement p;
            p.character = kSquare;
            return p;
        }())
        .showFrame()
        .end();
    Tags tags;
    tags.defineShape(kSquare, rv::test::square(2000)).defineSprite(kClip, sprite);
    Placement a;
    a.depth = 1;
    a.character = kClip;
    a.name = QStringLiteral("a");
    a.matrix = Matrix{};
    a.clipActions = std::move(aHandlers);
    Placement b = a;
    b.depth = 2;
    b.name = QStringLiteral("b");
    b.matrix = Matrix::translation(4000, 0);
    b.clipActions = std::move(bHandlers);
    tags.placeObject2(a).placeObject2(b);
    if (script.size() > 0) tags.doAction(script);
    tags.showFrame().end();
    return tags;
}

constexpr uint32_t kMouseDown = 1u << 4, kMouseUp = 1u << 5, kPress = 1u << 10, kRelease = 1u << 11;

TEST(MouseEvents, ClipsHearNewestFirstThenListenersThenTheButtonEvents) {
    InputRun run(twoClips({handler(kMouseDown, "a down"), handler(kMouseUp, "a up")},
                          {handler(kMouseDown, "b down"), handler(kPress, "b press"), handler(kRelease, "b release")},
                          mouseListener("onMouseDown", "listener down")));
    run.click(210, 10);
    EXPECT_EQ(run.lines, QStringList({"b down", "a down", "listener down undefined", "b press", "a up", "b release"}));
}

TEST(MouseEvents, AClipWithoutButtonHandlersDoesNotTakeClicks) {
    InputRun run(twoClips({handler(kMouseDown, "a down")}, {}, {}));
    run.move(10, 10);
    EXPECT_EQ(run.player().cursor(), swf::Cursor::Arrow);
    run.click(10, 10);
    EXPECT_EQ(run.lines, QStringList({"a down"}));
}

// The root is no button, even with button handlers: clicks go to the clips inside it.
TEST(MouseEvents, TheRootWithAnOnPressTakesNoClicks) {
    Actions script;
    script.pushString("onPress").defineFunction(QString(), {}, Actions().trace("root press"));
    script.op(swf::ActionCode::SetVariable);
    InputRun run(twoClips({}, {handler(kPress, "b press")}, script));
    run.click(150, 150).click(210, 10);
    EXPECT_EQ(run.lines, QStringList({"b press"}));
}

TEST(MouseEvents, TheWheelReachesTheListenersWithItsDelta) {
    InputRun run(twoClips({}, {}, mouseListener("onMouseWheel", "wheel")));
    run.player().mouseWheel(-3);
    EXPECT_EQ(run.lines, QStringList({"wheel -3"}));
}

TEST(MouseEvents, HideAndShowAnswerWhetherThePointerShowed) {
    Actions script;
    script.push(0.0).pushString("Mouse").op(GetVariable).pushString("hide").op(CallMethod).op(Trace);
    script.push(0.0).pushString("Mouse").op(GetVariable).pushString("hide").op(CallMethod).op(Trace);
    InputRun run(twoClips({}, {}, script));
    EXPECT_EQ(run.lines, QStringList({"1", "0"}));
    EXPECT_TRUE(run.player().mouseHidden());
}

// b.startDrag(lock, left, top, right, bottom) with as many arguments as given.
Actions startDrag(std::vector<double> args) {
    Actions actions;
    for (auto it = args.rbegin(); it != args.rend(); ++it) actions.push(*it);
    actions.push(static_cast<double>(args.size())).pushString("b").op(GetVariable).pushString("startDrag");
    return actions.op(CallMethod).op(Pop);
}

QPointF positionOf(InputRun& run, int depth) {
    const swf::DisplayObject* object = run.player().root().childAt(depth);
    return {object->matrix.tx / 20, object->matrix.ty / 20};
}

struct DragCase {
    const char* name;
    std::vector<double> args;
    QPointF pointer;
    QPointF expected;
};

class Dragging : public ::testing::TestWithParam<DragCase> {};

TEST_P(Dragging, TheClipFollowsThePointer) {
    InputRun dragged(twoClips({}, {}, startDrag(GetParam().args)));
    dragged.move(210, 10).move(GetParam().pointer.x(), GetParam().pointer.y());
    EXPECT_EQ(positionOf(dragged, 2), GetParam().expected);
}

// b lies at (200, 0); the pointer starts at (0, 0) when the script runs, then goes to (210, 10).
INSTANTIATE_TEST_SUITE_P(Cases, Dragging,
                         ::testing::Values(DragCase{"keeps_its_offset", {0}, {300, 50}, {500, 50}},
                                           DragCase{"centre_locked_to_the_pointer", {1}, {300, 50}, {300, 50}},
                                           DragCase{"held_inside_its_bounds", {1, 0, 0, 250, 20}, {300, 50}, {250, 20}},
                                           DragCase{
                                               "bounds_given_in_any_order", {1, 250, 20, 0, 0}, {-40, -5}, {0, 0}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Dragging, TheDropTargetNamesTheClipBelow) {
    Actions script = startDrag({1});
    InputRun run(twoClips({}, {}, script));
    run.move(50, 50);
    EXPECT_EQ(run.player().root().childAt(2)->dropTarget, QStringLiteral("/a"));
    run.move(500, 300);
    EXPECT_EQ(run.player().root().childAt(2)->dropTarget, QString());
}

}  // namespace
