// What the movie area shows besides the movie's drawings: the colours behind and around the
// stage, and the message that stands in for a movie that cannot be played.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace swf {
struct Movie;
}

class QPainter;

namespace rv {

// The colour of the area around the stage (the bands left by letterboxing) for a movie control's
// background value: a negative value keeps the movie's own colour there too; 0 ... 255 is a grey
// level from black to white, and a larger value is white.
QColor bandColor(std::int32_t backgroundColor, const QColor& movieOwn);

// Why a loaded movie has nothing to play: its file broke off before anything of it could be
// read. Nothing when it plays (a movie cut short after some of its frames plays those).
std::optional<QString> nothingToPlay(const swf::Movie& movie);

// The colours of the message for a movie that cannot be played.
struct MessageColors {
    QColor background{0x20, 0x20, 0x20};
    QColor text{0xE0, 0xE0, 0xE0};
};

inline const QString UnplayableText = QStringLiteral("このファイルは再生できません");

// Fills `area` and writes the message with the file name under it, centred, in a size that fits
// the area; a name too long for the area loses its middle.
void drawUnplayableMessage(QPainter& painter, const QRect& area, const QString& fileName, const MessageColors& colors);

}  // namespace rv
