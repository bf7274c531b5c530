// Typing into the focused text field: characters, the editing commands (caret moves, selecting,
// deleting, the clipboard) and the field's onChanged, heard by the field and its listeners.
#pragma once

#include <QString>
#include <optional>

namespace swf::avm1 {

class Interpreter;

// The caret moves come in pairs (left, right) by character, word, line and the whole text, first
// moving, then selecting: the order is how a command tells its step and direction.
enum class TextCommand {
    MoveLeft,
    MoveRight,
    MoveLeftWord,
    MoveRightWord,
    MoveLeftLine,
    MoveRightLine,
    MoveLeftDocument,
    MoveRightDocument,
    SelectLeft,
    SelectRight,
    SelectLeftWord,
    SelectRightWord,
    SelectLeftLine,
    SelectRightLine,
    SelectLeftDocument,
    SelectRightDocument,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Backspace,
    Delete,
    Enter,
};

// The command of that name ("MoveLeft", "SelectAll", "Paste"...), none for an unknown name.
std::optional<TextCommand> textCommandNamed(const QString& name);

class TextTyping {
public:
    // `clipboard` is what Copy and Cut fill and Paste reads.
    TextTyping(Interpreter& vm, QString& clipboard) : vm_(vm), clipboard_(clipboard) {}

    void type(const QString& text);
    void command(TextCommand command);

private:
    Interpreter& vm_;
    QString& clipboard_;
};

}  // namespace swf::avm1
