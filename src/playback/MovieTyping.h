// What the window's keyboard and input method give a movie's text fields: the editing keys as
// commands, typed characters, the system clipboard for copy, cut and paste, and the input
// method's composition, drawn at the caret until it is committed.
#pragma once

#include "swf/avm1/input/TextTyping.h"

#include <QRectF>
#include <QString>
#include <optional>

class QKeyEvent;
class QPainter;

namespace swf {
class Player;
}

namespace rv {

// The editing command of a key press (arrows, Home/End, their Shift forms, select all, copy,
// cut, paste, Backspace, Delete, Enter), none for other keys.
std::optional<swf::avm1::TextCommand> textCommandOf(const QKeyEvent& event);

// The characters a key press types; empty for keys that type nothing and for shortcuts.
QString typedText(const QKeyEvent& event);

// Hands a key press to the focused field as a command or as text; copy and cut fill the system
// clipboard and paste reads it. Returns whether the key was one for the field.
bool typeKey(swf::Player& player, const QKeyEvent& event);

// The input method's composition over the field, at its caret (`caret` in widget pixels):
// underlined on white so that it reads over any field.
void drawComposition(QPainter& painter, const QString& composition, const QRectF& caret);

}  // namespace rv
