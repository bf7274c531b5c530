#include "FrameBench.h"

#include "swf/movie/Container.h"
#include "swf/movie/Movie.h"
#include "swf/render/StageImage.h"

#include <sys/resource.h>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <limits>
#include <span>

namespace rv::render_tool {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Usage {
    double cpuMs = 0;
    long minorFaults = 0;
};

Usage usageNow() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), usage.ru_minflt};
}

// Loading and inflating are timed from the same bytes in memory, in turns, and the best of a few
// rounds stands: a single run mostly times the first touch of fresh memory and code.
constexpr int LoadRounds = 5;

// Opening the container is the body's decompression (zlib for CWS, LZMA for ZWS) and nothing
// else: what loading can at best come near.
double inflateMs(std::span<const std::uint8_t> file) {
    const auto start = Clock::now();
    const auto container = swf::openContainer(file);
    const double ms = msSince(start);
    return container ? ms : 0;
}

double loadMs(std::span<const std::uint8_t> file) {
    const auto start = Clock::now();
    const auto movie = swf::loadMovie(file);
    return msSince(start);
}

}  // namespace

std::expected<BenchResult, QString> benchMovie(const QString& path, int frames, std::optional<QSize> size,
                                               swf::render::RenderQuality quality) {
    BenchResult result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(file.errorString());
    const QByteArray data = file.readAll();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size()));
    const auto movie = swf::loadMovie(bytes);
    if (!movie) return std::unexpected(movie.error().toString());
    result.inflateMs = result.loadMs = std::numeric_limits<double>::infinity();
    for (int round = 0; round < LoadRounds; ++round) {
        result.inflateMs = std::min(result.inflateMs, inflateMs(bytes));
        result.loadMs = std::min(result.loadMs, loadMs(bytes));
    }
    const QSize pixels = size.value_or(swf::render::stagePixelSize(**movie));

    swf::Player player(*movie);
    swf::render::Renderer renderer(*movie);
    renderer.setQuality(quality);
    // Every frame is drawn in full, also those that show what the last one showed.
    const auto frame = [&] {
        player.tick();
        renderer.redrawNextFrame();
        swf::render::renderStage(player.root(), player.backgroundColor(), renderer, pixels);
    };
    for (int i = 0; i < BenchWarmUpFrames; ++i) frame();

    const Usage before = usageNow();
    const auto start = Clock::now();
    for (int i = 0; i < frames; ++i) frame();
    const double wallMs = msSince(start);
    const Usage after = usageNow();
    result.framesPerSecond = wallMs > 0 ? frames * 1000.0 / wallMs : 0;
    result.cpuMsPerFrame = (after.cpuMs - before.cpuMs) / frames;
    result.faultsPerFrame = static_cast<double>(after.minorFaults - before.minorFaults) / frames;
    return result;
}

QString benchLine(const BenchResult& result) {
    return QStringLiteral("fps=%1 cpu_ms_per_frame=%2 faults_per_frame=%3 load_ms=%4 inflate_ms=%5")
        .arg(result.framesPerSecond, 0, 'f', 1)
        .arg(result.cpuMsPerFrame, 0, 'f', 3)
        .arg(result.faultsPerFrame, 0, 'f', 2)
        .arg(result.loadMs, 0, 'f', 4)
        .arg(result.inflateMs, 0, 'f', 4);
}

}  // namespace rv::render_tool
