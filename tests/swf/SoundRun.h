// Plays a movie made in code as the headless renderer does: after each frame, that frame's sound
// is pulled from the mixer. Gives what it traced and what it played.
#pragma once

#include "SwfWriter.h"
#include "swf/audio/StageSound.h"
#include "swf/player/Player.h"

#include <QStringList>
#include <span>
#include <vector>

namespace rv::test {

struct SoundRun {
    QStringList trace;
    std::vector<std::int16_t> samples;  // interleaved stereo at 44,100 Hz
    // The left channel of output sample `index`, -1..1.
    float left(std::size_t index) const { return samples.at(2 * index) / 32767.0f; }
    float right(std::size_t index) const { return samples.at(2 * index + 1) / 32767.0f; }
};

// Runs `frames` frames of `player`, appending to `run`.
inline void playFrames(swf::Player& player, int frames, SoundRun& run) {
    for (int i = 0; i < frames; ++i) {
        const auto samples = static_cast<std::size_t>(player.frameSamples(i)) * 2;
        const std::size_t start = run.samples.size();
        run.samples.resize(start + samples);
        player.tick();
        player.sound().mixer().render(std::span(run.samples).subspan(start));
    }
}

inline std::shared_ptr<const swf::Movie> writtenMovie(const swfwriter::Tags& tags, int swfVersion = 8,
                                                      double frameRate = 10) {
    swfwriter::MovieHeader header;
    header.version = static_cast<uint8_t>(swfVersion);
    header.frameRate = frameRate;
    const QByteArray bytes = swfwriter::writeSwf(header, tags);
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    return movie ? *movie : nullptr;
}

// `moviePath` places the movie, for files it loads from its folder.
inline SoundRun playWithSound(const swfwriter::Tags& tags, int frames, int swfVersion = 8, double frameRate = 10,
                              const QString& moviePath = {}) {
    SoundRun run;
    const auto movie = writtenMovie(tags, swfVersion, frameRate);
    if (!movie) return {{QStringLiteral("<no movie>")}, {}};
    swf::Player player(movie);
    if (!moviePath.isEmpty()) player.setMoviePath(moviePath);
    player.setTraceSink([&](const QString& line) { run.trace << line; });
    playFrames(player, frames, run);
    return run;
}

}  // namespace rv::test
