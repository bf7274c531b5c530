// Where the focus may go and what shows it: what Selection.setFocus accepts, what a click on a
// text field does, and when the mouse takes the yellow rectangle away.
#include "../avm1/ScriptSteps.h"
#include "InputFixtures.h"
#include "InputRun.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <gtest/gtest.h>

namespace {

using namespace rv::swfwriter;
using rv::test::InputRun;
using rv::test::Ref;
using rv::test::ScriptSteps;

constexpr int kTab = 9;

QString str(const char* text) { return QString::fromUtf8(text); }

// _root.field (200x40 px at the origin, of `type`, selectable or not), _root.clip (an empty
// clip with `clipProperty` set to true), and then `script`.
InputRun focusMovie(const char* type, bool selectable, const char* clipProperty, const Actions& script,
                    int version = 8) {
    ScriptSteps s;
    s.run(str("_root"), str("createTextField"), {str("field"), 1.0, 0.0, 0.0, 200.0, 40.0});
    s.set(str("field.type"), str(type));
    s.set(str("field.selectable"), selectable);
    s.run(str("_root"), str("createEmptyMovieClip"), {str("clip"), 2.0});
    s.set(str("clip.") + str(clipProperty), true);
    Tags tags;
    tags.doAction(Actions(s).then(script)).showFrame().end();
    return InputRun(tags, version);
}

// A script may focus any text field, but not a clip that is only a tab stop.
TEST(Focus, WhatSetFocusTakes) {
    struct Case {
        const char* type;
        bool selectable;
        const char* clipProperty;
        const char* target;
        QStringList lines;
    };
    const Case cases[] = {
        {"dynamic", false, "tabEnabled", "field", {"true", "_level0.field"}},
        {"input", false, "tabEnabled", "field", {"true", "_level0.field"}},
        {"dynamic", true, "tabEnabled", "clip", {"false", "null"}},
        {"dynamic", true, "focusEnabled", "clip", {"true", "_level0.clip"}},
    };
    for (const Case& c : cases) {
        ScriptSteps s;
        s.call(str("Selection"), str("setFocus"), {Ref{str(c.target)}}).traceResult();
        s.call(str("Selection"), str("getFocus")).traceResult();
        InputRun run = focusMovie(c.type, c.selectable, c.clipProperty, s);
        ASSERT_TRUE(run.loaded());
        EXPECT_EQ(run.lines, c.lines) << c.type << " " << c.selectable << " " << c.target;
    }
}

// A click on a field that cannot be selected takes the focus away, even from an input field;
// a selectable one takes the focus.
TEST(Focus, AClickFocusesOnlyASelectableField) {
    Actions heard;
    rv::test::callMethod(heard, str("Selection"), str("getFocus")).op(0x26);
    ScriptSteps focusClip;
    focusClip.run(str("Selection"), str("setFocus"), {Ref{str("clip")}});
    const Actions script =
        Actions(focusClip).then(rv::test::listener(str("Selection"), str("watch"), str("onSetFocus"), heard));
    for (const bool selectable : {false, true}) {
        InputRun run = focusMovie("input", selectable, "focusEnabled", script);
        ASSERT_TRUE(run.loaded());
        run.click(10, 10);
        EXPECT_EQ(run.lines, QStringList{selectable ? str("_level0.field") : str("null")}) << selectable;
    }
}

// The Tab key shows the rectangle on a clip; a text field shows its caret instead.
TEST(Focus, TheRectangleIsForObjectsOtherThanFields) {
    InputRun toClip = focusMovie("dynamic", true, "tabEnabled", Actions());
    ASSERT_TRUE(toClip.loaded());
    toClip.key(kTab, 9);
    EXPECT_NE(toClip.player().stage().focusHighlight.get(), nullptr);

    InputRun toField = focusMovie("input", true, "focusEnabled", Actions());
    ASSERT_TRUE(toField.loaded());
    toField.key(kTab, 9);
    swf::Stage& stage = toField.player().stage();
    EXPECT_EQ(stage.focusHighlight.get(), nullptr);
    const auto* field = dynamic_cast<const swf::EditTextObject*>(stage.level(0)->childNamed(str("field"), false));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->focused && field->caretShown);
}

// Before SWF 9 any move or click of the mouse hides the rectangle; from SWF 9 on only a press
// of the left button does. The middle button never does.
TEST(Focus, WhatOfTheMouseHidesTheRectangle) {
    enum class Event { Move, LeftDown, LeftUp, RightDown, MiddleDown };
    struct Case {
        int version;
        Event event;
        bool hidden;
    };
    const Case cases[] = {
        {8, Event::Move, true},        {8, Event::LeftDown, true},    {8, Event::LeftUp, true},
        {8, Event::RightDown, true},   {8, Event::MiddleDown, false}, {9, Event::Move, false},
        {9, Event::LeftDown, true},    {9, Event::LeftUp, false},     {9, Event::RightDown, false},
        {9, Event::MiddleDown, false},
    };
    for (const Case& c : cases) {
        InputRun run = focusMovie("dynamic", true, "tabEnabled", Actions(), c.version);
        ASSERT_TRUE(run.loaded());
        run.key(kTab, 9);
        swf::Player& player = run.player();
        const QPointF point(300 * 20, 300 * 20);
        switch (c.event) {
            case Event::Move: player.mouseMove(point); break;
            case Event::LeftDown: player.mouseDown(point); break;
            case Event::LeftUp: player.mouseUp(point); break;
            case Event::RightDown: player.mouseDown(point, swf::MouseButton::Right); break;
            case Event::MiddleDown: player.mouseDown(point, swf::MouseButton::Middle); break;
        }
        EXPECT_EQ(player.stage().focusHighlight.get() == nullptr, c.hidden)
            << "SWF " << c.version << ", event " << static_cast<int>(c.event);
    }
}

}  // namespace
