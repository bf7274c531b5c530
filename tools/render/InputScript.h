// The recorded mouse and keyboard events of an input file (a JSON array of events, split into
// batches by its "Wait" events), and their delivery to a player after each frame.
#pragma once

#include "swf/player/Player.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QTransform>
#include <expected>
#include <optional>
#include <vector>

namespace rv::render_tool {

struct InputEvent {
    enum class Type {
        MouseMove,
        MouseDown,
        MouseUp,
        MouseWheel,
        KeyDown,
        KeyUp,
        TextInput,
        TextControl,
        SetClipboardText,
        FocusLost,
        FocusGained,
        ImePreedit,
        ImeCommit,
    };
    Type type = Type::MouseMove;
    QPointF position;  // viewport pixels
    swf::MouseButton button = swf::MouseButton::Left;
    double wheelLines = 0;
    swf::KeyCode key;
    QString text;  // typed text, the editing command's name, or the clipboard's text
};

using InputBatch = std::vector<InputEvent>;

// Batch k (0-based) is delivered after frame k + 1. Unknown event types are skipped; a file that
// is not a JSON array of objects is an error.
std::expected<std::vector<InputBatch>, QString> parseInputScript(const QByteArray& json);

// The key code and character of a key as the input file names it ("Tab", {"Char": "a"}...).
swf::KeyCode keyCodeOf(const QString& name, const QString& character, bool numpad);

// Delivers `batch` to `player`; positions are mapped through `viewToStage` (pixels to twips).
void deliver(swf::Player& player, const InputBatch& batch, const QTransform& viewToStage);

}  // namespace rv::render_tool
