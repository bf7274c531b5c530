/*
 * Applies typed text and editing commands to the text field that has the keyboard focus. type
 * drops the character after a key press that an action took, and otherwise inserts it into an
 * editable field. command reads the sixteen caret commands as a step, direction and extend flag
 * from their position in TextCommand and moves the caret; select all, the clipboard, deleting and
 * Enter are handled one by one. Every change to the text goes through changed, which stores the
 * field's variable, broadcasts onChanged and runs the queue.
 */
#include "swf/avm1/input/TextTyping.h"

#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/FieldVariables.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/input/Focus.h"
#include "swf/avm1/input/ScriptCall.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/EditTextObject.h"

#include <array>
#include <utility>

namespace swf::avm1 {
namespace {

// The names textCommandNamed accepts; the array's size must equal the number of entries.
constexpr std::array<std::pair<const char16_t*, TextCommand>, 23> kCommandNames{{
    {u"MoveLeft", TextCommand::MoveLeft},
    {u"MoveRight", TextCommand::MoveRight},
    {u"MoveLeftWord", TextCommand::MoveLeftWord},
    {u"MoveRightWord", TextCommand::MoveRightWord},
    {u"MoveLeftLine", TextCommand::MoveLeftLine},
    {u"MoveRightLine", TextCommand::MoveRightLine},
    {u"MoveLeftDocument", TextCommand::MoveLeftDocument},
    {u"MoveRightDocument", TextCommand::MoveRightDocument},
    {u"SelectLeft", TextCommand::SelectLeft},
    {u"SelectRight", TextCommand::SelectRight},
    {u"SelectLeftWord", TextCommand::SelectLeftWord},
    {u"SelectRightWord", TextCommand::SelectRightWord},
    {u"SelectLeftLine", TextCommand::SelectLeftLine},
    {u"SelectRightLine", TextCommand::SelectRightLine},
    {u"SelectLeftDocument", TextCommand::SelectLeftDocument},
    {u"SelectRightDocument", TextCommand::SelectRightDocument},
    {u"SelectAll", TextCommand::SelectAll},
    {u"Copy", TextCommand::Copy},
    {u"Cut", TextCommand::Cut},
    {u"Paste", TextCommand::Paste},
    {u"Backspace", TextCommand::Backspace},
    {u"Delete", TextCommand::Delete},
    {u"Enter", TextCommand::Enter},
}};

// How a caret move goes: by character, word, line or the whole text, and which way.
enum class Step { Character, Word, Line, Document };

// A caret command split into its step, its direction, and extend: whether it grows the selection
// instead of only moving the caret.
struct Move {
    Step step;
    bool forward;
    bool extend;
};

// Reads the command's position in TextCommand: index % 2 gives the direction, (index % 8) / 2 the
// step, index >= 8 selection. SelectLeftWord is 10: (10 % 8) / 2 = 1 is Word, 10 % 2 = 0 is left,
// and 10 >= 8 extends.
std::optional<Move> moveOf(TextCommand command) {
    const auto index = static_cast<int>(command);
    // Commands after SelectRightDocument are not caret moves and are left to the switch in
    // command.
    if (index > static_cast<int>(TextCommand::SelectRightDocument)) return std::nullopt;
    return Move{static_cast<Step>((index % 8) / 2), index % 2 == 1, index >= 8};
}

bool isSpace(QChar c) { return c.isSpace(); }

// Words end where white space starts: back to the start of the word before the caret, or on
// past the word and the white space after it.
int wordStep(const QString& text, int caret, bool forward) {
    // Forward from 0 in "ab  cd" passes "ab" and both spaces and stops at 4; backward from 6
    // passes "cd" and stops at 4.
    if (forward) {
        while (caret < text.size() && !isSpace(text[caret])) ++caret;
        while (caret < text.size() && isSpace(text[caret])) ++caret;
        return caret;
    }
    while (caret > 0 && isSpace(text[caret - 1])) --caret;
    while (caret > 0 && !isSpace(text[caret - 1])) --caret;
    return caret;
}

int stepTo(const EditTextObject& field, int caret, Move move) {
    const QString& text = field.text();
    switch (move.step) {
        case Step::Character: return move.forward ? caret + 1 : caret - 1;
        case Step::Word: return wordStep(text, caret, move.forward);
        case Step::Line: {
            const text::TextLayout& layout = field.layout();
            // caretAt's first is the layout line holding the caret; an index past the lines leaves
            // the caret where it is.
            const std::size_t line = layout.caretAt(caret).first;
            if (line >= layout.lines.size()) return caret;
            // Line moves go to the start or end of the caret's layout line.
            return move.forward ? layout.lines[line].end : layout.lines[line].start;
        }
        case Step::Document: return move.forward ? static_cast<int>(text.size()) : 0;
    }
    return caret;
}

// Null when nothing has the focus, the focused object is not a text field, or finding it throws.
EditTextObject* focusedField(Interpreter& vm) {
    EditTextObject* field = nullptr;
    ScriptCall(vm).guarded(
        [&](Activation& activation) { field = dynamic_cast<EditTextObject*>(focusedObject(activation)); });
    return field;
}

// The field's text changed by typing: its variable follows and onChanged is heard.
void changed(Interpreter& vm, EditTextObject& field) {
    field.selectionSet = true;
    // The variable is stored before onChanged, so a handler that reads it sees the new text.
    storeFieldVariable(vm, field);
    ScriptCall(vm).guarded([&](Activation& activation) {
        StageObject* object = vm.objectFor(field);
        const Value args[] = {Value(object)};
        // The field's script object is both where onChanged is broadcast and its one argument.
        broadcast(activation, object, QStringLiteral("onChanged"), args);
    });
    vm.runQueue();
}

}  // namespace

// Compares the name with each entry in turn, matching case exactly.
std::optional<TextCommand> textCommandNamed(const QString& name) {
    for (const auto& [text, command] : kCommandNames)
        if (name == QStringView(text)) return command;
    return std::nullopt;
}

void TextTyping::type(const QString& text) {
    // exchange resets keyPressTaken whatever follows, so only the one character after a taken key
    // press is dropped.
    if (std::exchange(vm_.input.keyPressTaken, false)) return;
    EditTextObject* field = focusedField(vm_);
    // A focused field that cannot be edited ignores typing, though command can still move its
    // caret and copy from it.
    if (!field || !field->editable) return;
    // The model reports whether the text changed; only then does the field hear onChanged.
    if (field->model().type(text)) changed(vm_, *field);
}

void TextTyping::command(TextCommand command) {
    EditTextObject* field = focusedField(vm_);
    if (!field) return;
    text::TextEditModel& model = field->model();
    if (const auto move = moveOf(command)) {
        // Left or right without shift from a selection lands on the selection's edge.
        const bool collapse = !move->extend && move->step == Step::Character && model.hasSelection();
        const int to = collapse ? (move->forward ? model.selectionEnd() : model.selectionStart())
                                : stepTo(*field, model.caret(), *move);
        model.moveCaret(to, move->extend);
        field->selectionSet = true;
        return;
    }
    const bool editable = field->editable;
    // A password field never gives its text to the clipboard, on Copy or on Cut.
    const bool secret = field->options.password;
    switch (command) {
        case TextCommand::SelectAll:
            model.selectAll();
            field->selectionSet = true;
            return;
        case TextCommand::Copy:
            if (!secret && model.hasSelection()) clipboard_ = model.selectedText();
            return;
        case TextCommand::Cut:
            if (secret || !model.hasSelection()) return;
            clipboard_ = model.selectedText();
            // Cut fills the clipboard even from a field that cannot be edited; only an editable
            // field then runs deleteBackward.
            if (editable && model.deleteBackward()) changed(vm_, *field);
            return;
        // Paste goes through type, so it too is dropped after a taken key press and ignored by a
        // field that cannot be edited.
        case TextCommand::Paste: return type(clipboard_);
        case TextCommand::Backspace:
            if (editable && model.deleteBackward()) changed(vm_, *field);
            return;
        case TextCommand::Delete:
            if (editable && model.deleteForward()) changed(vm_, *field);
            return;
        case TextCommand::Enter:
            // Enter types a carriage return only in a multiline field; a single-line field ignores
            // it.
            if (field->options.multiline) type(QStringLiteral("\r"));
            return;
        default: return;
    }
}

}  // namespace swf::avm1
