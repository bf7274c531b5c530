#include "playback/MovieArea.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "swf/movie/Movie.h"

namespace rv {

QColor bandColor(std::int32_t backgroundColor, const QColor& movieOwn) {
    if (backgroundColor < 0) return movieOwn;
    const int level = std::min(backgroundColor, 255);
    return QColor(level, level, level);
}

std::optional<QString> nothingToPlay(const swf::Movie& movie) {
    if (movie.problems.empty() || !movie.dictionary.empty()) return std::nullopt;
    const bool noTags =
        std::ranges::all_of(movie.timeline.frames, [](const auto& frame) { return frame.tags.empty(); });
    if (!noTags) return std::nullopt;
    return movie.problems.front().toString();
}

namespace {

// The message's font: a twelfth of the area's smaller side, never under 9 pixels nor over 28,
// and smaller still when the message itself would not fit across.
QFont messageFont(const QRect& area, const QFont& base) {
    QFont font = base;
    int pixels = std::clamp(std::min(area.width(), area.height()) / 12, 9, 28);
    font.setPixelSize(pixels);
    while (pixels > 9 && QFontMetrics(font).horizontalAdvance(UnplayableText) > area.width() * 9 / 10) {
        font.setPixelSize(--pixels);
    }
    return font;
}

}  // namespace

void drawUnplayableMessage(QPainter& painter, const QRect& area, const QString& fileName, const MessageColors& colors) {
    painter.save();
    painter.fillRect(area, colors.background);
    painter.setPen(colors.text);
    const QFont font = messageFont(area, painter.font());
    const QFontMetrics metrics(font);
    const int margin = std::max(2, area.width() / 20);
    const int width = std::max(1, area.width() - 2 * margin);
    const QString name = metrics.elidedText(fileName, Qt::ElideMiddle, width);
    const int lineHeight = metrics.lineSpacing();
    const int top = area.top() + (area.height() - 2 * lineHeight) / 2;
    painter.setFont(font);
    painter.drawText(QRect(area.left() + margin, top, width, lineHeight), Qt::AlignCenter,
                     metrics.elidedText(UnplayableText, Qt::ElideRight, width));
    painter.drawText(QRect(area.left() + margin, top + lineHeight, width, lineHeight), Qt::AlignCenter, name);
    painter.restore();
}

}  // namespace rv
