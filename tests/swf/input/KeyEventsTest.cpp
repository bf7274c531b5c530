// The keyboard in scripts: Key's state in listeners, the clips' key events, the key-press
// actions of buttons, and the keys that move and use the focus.
#include "InputFixtures.h"
#include "InputRun.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace {

using namespace rv::swfwriter;
using rv::test::InputRun;

enum Op : uint8_t { GetVariable = 0x1C, Trace = 0x26, Add2 = 0x47, CallMethod = 0x52 };

constexpr uint16_t kSquare = 1, kClip = 2, kButtonOne = 3, kButtonTwo = 4;
constexpr uint32_t kKeyDown = 1u << 6;
constexpr int kTab = 9, kShift = 16, kSpace = 32, kCapsLock = 20, kLeft = 37;

// A Key listener tracing "<event> code ascii" from Key.getCode() and Key.getAscii().
Actions keyListener(const QString& method, const QString& event) {
    Actions body;
    body.pushString(event + " ");
    rv::test::callMethod(body, "Key", "getCode").op(Add2).pushString(" ").op(Add2);
    rv::test::callMethod(body, "Key", "getAscii").op(Add2).op(Trace);
    return rv::test::listener("Key", "keys_" + method, method, body);
}

ButtonDefinition tracingButton(const QString& name) {
    ButtonDefinition button;
    button.records = {{StateUp | StateOver | StateDown | StateHitTest, kSquare, 1, {}, {}, {}, {}}};
    button.actions = {{OverUpToOverDown, 0, Actions().trace(name + " press")},
                      {OverDownToOverUp, 0, Actions().trace(name + " release")},
                      {0, 'a', Actions().trace(name + " key a")},
                      {0, 1, Actions().trace(name + " key left")}};
    return button;
}

// Button "one" at (0, 200) px and button "two" at (0, 0), placed in that order, and two clips
// "a" and "b" tracing their key-down events; then `script`.
Tags movie(const Actions& script) {
    Tags sprite;
    sprite.showFrame().end();
    Tags tags;
    tags.defineShape(kSquare, rv::test::square(2000)).defineSprite(kClip, sprite);
    tags.defineButton2(kButtonOne, tracingButton("one")).defineButton2(kButtonTwo, tracingButton("two"));
    const auto place = [&tags](uint16_t depth, uint16_t character, const char* name, int y,
                               std::vector<ClipEventHandler> handlers = {}) {
        Placement p;
        p.depth = depth;
        p.character = character;
        p.name = QString::fromLatin1(name);
        p.matrix = Matrix::translation(0, y);
        p.clipActions = std::move(handlers);
        tags.placeObject2(p);
    };
    place(1, kButtonOne, "one", 4000);
    place(2, kButtonTwo, "two", 0);
    place(3, kClip, "a", 0, {{kKeyDown, 0, Actions().trace("a keyDown")}});
    place(4, kClip, "b", 0, {{kKeyDown, 0, Actions().trace("b keyDown")}});
    if (script.size() > 0) tags.doAction(script);
    tags.showFrame().end();
    return tags;
}

TEST(KeyEvents, ClipsThenListenersThenKeyPressActions) {
    InputRun run(movie(keyListener("onKeyDown", "down").then(keyListener("onKeyUp", "up"))));
    run.keyDown(65, 'a').keyUp(65, 'a').keyDown(kLeft);
    EXPECT_EQ(run.lines, QStringList({"b keyDown", "a keyDown", "down 65 97", "two key a", "one key a", "up 65 97",
                                      "b keyDown", "a keyDown", "down 37 0", "two key left", "one key left"}));
}

TEST(KeyEvents, CopiesOfAButtonAnswerAKeyPressOnce) {
    Tags tags;
    tags.defineShape(kSquare, rv::test::square(2000)).defineButton2(kButtonOne, tracingButton("one"));
    tags.placeObject(kButtonOne, 1, Matrix::translation(0, 0)).placeObject(kButtonOne, 2, Matrix::translation(0, 4000));
    InputRun run(tags.showFrame().end());
    run.key(65, 'a');
    EXPECT_EQ(run.lines, QStringList({"one key a"}));
}

TEST(KeyEvents, CapsLockTogglesOnEachPress) {
    Actions body;
    body.push(static_cast<double>(kCapsLock)).push(1.0).pushString("Key").op(GetVariable);
    body.pushString("isToggled").op(CallMethod).op(Trace);
    InputRun run(movie(rv::test::listener("Key", "caps", "onKeyUp", body)));
    run.key(kCapsLock).key(kCapsLock).key(65, 'a');
    EXPECT_EQ(run.lines.filter(QRegularExpression("^(true|false)$")), QStringList({"true", "false", "false"}));
}

// Tab visits the buttons from the top of the stage down, Shift+Tab goes back, and Space presses
// and releases the focused button.
TEST(KeyEvents, TabMovesTheFocusAndSpacePressesTheFocusedButton) {
    InputRun run(movie({}));
    run.key(kSpace, ' ');
    run.key(kTab, 9).key(kSpace, ' ');
    run.key(kTab, 9).key(kSpace, ' ');
    run.keyDown(kShift).key(kTab, 9).keyUp(kShift).key(kSpace, ' ');
    EXPECT_EQ(run.lines.filter(QRegularExpression("press|release")),
              QStringList({"two press", "two release", "one press", "one release", "two press", "two release"}));
}

}  // namespace
