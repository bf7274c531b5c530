// Typing into the focused input field: characters, the editing commands and the clipboard, what
// onChanged hears, and the selection scripts see once the focus has reached a field.
#include "../avm1/ScriptSteps.h"
#include "InputFixtures.h"
#include "InputRun.h"

#include <gtest/gtest.h>

namespace {

using namespace rv::swfwriter;
using rv::test::InputRun;
using rv::test::Ref;
using rv::test::ScriptSteps;
using swf::avm1::TextCommand;

// _root.tf, an input field (multiline when asked) whose listener traces "changed <text>", and
// `script` after it.
InputRun fieldMovie(const Actions& script, bool multiline = false) {
    ScriptSteps s;
    s.run(QStringLiteral("_root"), QStringLiteral("createTextField"),
          {QStringLiteral("tf"), 1.0, 0.0, 0.0, 200.0, 60.0});
    s.set(QStringLiteral("tf.type"), QStringLiteral("input"));
    s.set(QStringLiteral("tf.multiline"), multiline);
    ScriptSteps heard;
    heard.traceText(QStringLiteral("changed")).trace(QStringLiteral("tf.text"));
    Tags tags;
    tags.doAction(
        Actions(s)
            .then(rv::test::listener(QStringLiteral("tf"), QStringLiteral("watch"), QStringLiteral("onChanged"), heard))
            .then(script));
    tags.showFrame().end();
    return InputRun(tags);
}

ScriptSteps focusField() {
    ScriptSteps s;
    s.run(QStringLiteral("Selection"), QStringLiteral("setFocus"), {Ref{QStringLiteral("tf")}});
    return s;
}

TEST(TextTyping, CharactersAndCommandsEditTheFocusedField) {
    InputRun run = fieldMovie(focusField());
    ASSERT_TRUE(run.loaded());
    swf::Player& player = run.player();
    player.textInput(QStringLiteral("ab"));
    player.textCommand(TextCommand::MoveLeft);
    player.textInput(QStringLiteral("X"));
    player.textCommand(TextCommand::SelectLeftDocument);
    player.textCommand(TextCommand::Copy);
    player.textCommand(TextCommand::MoveRightDocument);
    player.textCommand(TextCommand::Paste);
    player.textCommand(TextCommand::Backspace);
    player.textCommand(TextCommand::Enter);  // a single-line field takes no line break
    player.textCommand(TextCommand::MoveLeftDocument);
    player.textCommand(TextCommand::Delete);
    player.textCommand(TextCommand::SelectAll);
    player.textCommand(TextCommand::Cut);
    player.textCommand(TextCommand::Paste);
    EXPECT_EQ(run.lines, QStringList({"changed", "ab", "changed", "aXb", "changed", "aXbaX", "changed", "aXba",
                                      "changed", "Xba", "changed", "", "changed", "Xba"}));
    EXPECT_EQ(player.clipboardText(), QStringLiteral("Xba"));
}

TEST(TextTyping, EnterBreaksOnlyMultilineFieldsAndEmptyPastesChangeNothing) {
    InputRun run = fieldMovie(focusField(), true);
    ASSERT_TRUE(run.loaded());
    swf::Player& player = run.player();
    player.textInput(QStringLiteral("a"));
    player.textCommand(TextCommand::Enter);
    player.setClipboardText({});
    player.textCommand(TextCommand::SelectAll);
    player.textCommand(TextCommand::Paste);
    EXPECT_EQ(run.lines, QStringList({"changed", "a", "changed", "a\n"}));
}

TEST(TextTyping, NothingIsTypedWithoutTheFocus) {
    InputRun run = fieldMovie(Actions());
    ASSERT_TRUE(run.loaded());
    run.player().textInput(QStringLiteral("a"));
    run.player().textCommand(TextCommand::Paste);
    EXPECT_TRUE(run.lines.isEmpty()) << run.lines.join(u'|').toStdString();
}

// The focus arriving from a script selects the whole text without showing scripts a selection;
// setSelection shows it, an index left out staying where it was. New text keeps the caret.
TEST(TextTyping, SelectionSeenByScripts) {
    ScriptSteps s;
    s.set(QStringLiteral("tf.text"), QStringLiteral("abcdef"));
    s.run(QStringLiteral("tf"), QStringLiteral("replaceSel"), {QStringLiteral("|")});
    s.trace(QStringLiteral("tf.text"));
    ScriptSteps after;
    for (const char* index : {"getBeginIndex", "getEndIndex", "getCaretIndex"})
        after.call(QStringLiteral("Selection"), QString::fromLatin1(index)).traceResult();
    after.run(QStringLiteral("Selection"), QStringLiteral("setSelection"), {2.0});
    for (const char* index : {"getBeginIndex", "getEndIndex", "getCaretIndex"})
        after.call(QStringLiteral("Selection"), QString::fromLatin1(index)).traceResult();
    after.run(QStringLiteral("Selection"), QStringLiteral("setSelection"), {5.0, 1.0});
    after.set(QStringLiteral("tf.text"), QStringLiteral("xyz"));
    after.run(QStringLiteral("tf"), QStringLiteral("replaceSel"), {QStringLiteral("|")});
    after.trace(QStringLiteral("tf.text"));
    InputRun run = fieldMovie(Actions(s).then(focusField()).then(after));
    ASSERT_TRUE(run.loaded());
    EXPECT_EQ(run.lines, QStringList({"|abcdef", "-1", "-1", "-1", "2", "7", "7", "x|"}));
}

}  // namespace
