// `--bench N`: how fast a movie plays and draws, for comparing builds and players. Every one of N
// frames is run and drawn whole, after ten that warm the caches and are not counted.
#pragma once

#include "swf/player/Player.h"
#include "swf/render/Renderer.h"

#include <QSize>
#include <QString>
#include <expected>
#include <optional>

namespace rv::render_tool {

inline constexpr int BenchWarmUpFrames = 10;

struct BenchResult {
    double framesPerSecond = 0;  // wall clock
    double cpuMsPerFrame = 0;    // user and system time of the process
    double faultsPerFrame = 0;   // minor page faults: memory touched for the first time
    double loadMs = 0;           // reading and loading the movie
    double inflateMs = 0;        // decompressing the same movie's body alone
};

// Loads the movie at `path` twice over (once timed as a whole, once only its body's
// decompression), then plays and draws `frames` frames at `size` (none: the stage's size). The
// error says why the movie does not load.
std::expected<BenchResult, QString> benchMovie(const QString& path, int frames, std::optional<QSize> size,
                                               swf::render::RenderQuality quality);

// The one line --bench prints.
QString benchLine(const BenchResult& result);

}  // namespace rv::render_tool
