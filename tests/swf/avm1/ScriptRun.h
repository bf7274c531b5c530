// Runs movies made in code and returns what they traced.
#pragma once

#include "SwfWriter.h"
#include "swf/player/Player.h"

#include <QStringList>

namespace rv::test {

// Plays `frames` frames of the movie `tags` make and returns its trace lines.
inline QStringList traceOfMovie(const swfwriter::Tags& tags, int swfVersion = 8, int frames = 1) {
    swfwriter::MovieHeader header;
    header.version = static_cast<uint8_t>(swfVersion);
    const QByteArray bytes = swfwriter::writeSwf(header, tags);
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    if (!movie) return {QStringLiteral("<no movie>")};
    swf::Player player(*movie);
    QStringList lines;
    player.setTraceSink([&](const QString& line) { lines << line; });
    for (int i = 0; i < frames; ++i) player.tick();
    return lines;
}

inline QStringList traceOf(const swfwriter::Actions& actions, int swfVersion = 8, int frames = 1) {
    swfwriter::Tags tags;
    tags.doAction(actions).showFrame().end();
    return traceOfMovie(tags, swfVersion, frames);
}

}  // namespace rv::test
