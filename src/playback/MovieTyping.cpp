#include "playback/MovieTyping.h"

#include "swf/player/Player.h"

#include <QClipboard>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <array>
#include <utility>

namespace rv {

using swf::avm1::TextCommand;

std::optional<TextCommand> textCommandOf(const QKeyEvent& event) {
    static constexpr std::array<std::pair<QKeySequence::StandardKey, TextCommand>, 21> keys{{
        {QKeySequence::MoveToPreviousChar, TextCommand::MoveLeft},
        {QKeySequence::MoveToNextChar, TextCommand::MoveRight},
        {QKeySequence::MoveToPreviousWord, TextCommand::MoveLeftWord},
        {QKeySequence::MoveToNextWord, TextCommand::MoveRightWord},
        {QKeySequence::MoveToStartOfLine, TextCommand::MoveLeftLine},
        {QKeySequence::MoveToEndOfLine, TextCommand::MoveRightLine},
        {QKeySequence::MoveToStartOfDocument, TextCommand::MoveLeftDocument},
        {QKeySequence::MoveToEndOfDocument, TextCommand::MoveRightDocument},
        {QKeySequence::SelectPreviousChar, TextCommand::SelectLeft},
        {QKeySequence::SelectNextChar, TextCommand::SelectRight},
        {QKeySequence::SelectPreviousWord, TextCommand::SelectLeftWord},
        {QKeySequence::SelectNextWord, TextCommand::SelectRightWord},
        {QKeySequence::SelectStartOfLine, TextCommand::SelectLeftLine},
        {QKeySequence::SelectEndOfLine, TextCommand::SelectRightLine},
        {QKeySequence::SelectStartOfDocument, TextCommand::SelectLeftDocument},
        {QKeySequence::SelectEndOfDocument, TextCommand::SelectRightDocument},
        {QKeySequence::SelectAll, TextCommand::SelectAll},
        {QKeySequence::Copy, TextCommand::Copy},
        {QKeySequence::Cut, TextCommand::Cut},
        {QKeySequence::Paste, TextCommand::Paste},
        {QKeySequence::Delete, TextCommand::Delete},
    }};
    for (const auto& [key, command] : keys)
        if (event.matches(key)) return command;
    switch (event.key()) {
        case Qt::Key_Backspace: return TextCommand::Backspace;
        case Qt::Key_Return:
        case Qt::Key_Enter: return TextCommand::Enter;
        default: return std::nullopt;
    }
}

QString typedText(const QKeyEvent& event) {
    // Ctrl and Meta make shortcuts; AltGr and Shift still type.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return {};
    QString text = event.text();
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

bool typeKey(swf::Player& player, const QKeyEvent& event) {
    if (const auto command = textCommandOf(event)) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (*command == TextCommand::Paste) player.setClipboardText(clipboard->text());
        player.textCommand(*command);
        if (*command == TextCommand::Copy || *command == TextCommand::Cut) clipboard->setText(player.clipboardText());
        return true;
    }
    const QString text = typedText(event);
    if (text.isEmpty()) return false;
    player.textInput(text);
    return true;
}

void drawComposition(QPainter& painter, const QString& composition, const QRectF& caret) {
    if (composition.isEmpty()) return;
    QFont font = painter.font();
    font.setPixelSize(std::max(8, static_cast<int>(caret.height() * 0.8)));
    const QFontMetricsF metrics(font);
    const QRectF box(caret.left(), caret.top(), metrics.horizontalAdvance(composition) + 2, caret.height());
    painter.save();
    painter.setFont(font);
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, composition);
    painter.drawLine(box.bottomLeft() - QPointF(0, 1), box.bottomRight() - QPointF(0, 1));
    painter.restore();
}

}  // namespace rv
