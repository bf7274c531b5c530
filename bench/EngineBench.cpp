// Engine benchmarks: loading a large movie against plain zlib inflation of the same bytes, and
// frames played and drawn per second at stage size for the demo and for corpus movies.
//   build/bench/rv_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>
#include <zlib.h>
#include <QFile>
#include <QtEndian>

#include <chrono>

#include "SwfWriter.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageImage.h"

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// Many shapes of many curves over 200 frames, zlib-compressed: about what a long cartoon holds.
QByteArray largeMovie() {
    using namespace rv::swfwriter;
    Tags tags;
    tags.setBackgroundColor({255, 255, 255, 255});
    constexpr int Shapes = 2000;
    for (int id = 1; id <= Shapes; ++id) {
        Shape shape;
        shape.fills = {FillStyle::solid({static_cast<uint8_t>(id), 90, 200, 255})};
        shape.lines = {LineStyle{}};
        shape.fill1(1).line(1);
        for (int i = 0; i < 8; ++i) shape.ellipse(200 * i, 100 * (id % 7), 300 + 10 * i, 200 + 5 * i);
        tags.defineShape(static_cast<uint16_t>(id), shape, 3);
    }
    for (int frame = 0; frame < 200; ++frame) {
        Placement place;
        place.depth = static_cast<uint16_t>(1 + frame % 50);
        place.character = static_cast<uint16_t>(1 + frame * 7 % Shapes);
        place.matrix = Matrix::translation(frame * 40, frame * 20);
        tags.removeObject2(place.depth).placeObject2(place).showFrame();
    }
    tags.end();
    MovieHeader header;
    header.compression = Compression::Zlib;
    return writeSwf(header, tags);
}

double inflateSeconds(const QByteArray& file) {
    const auto start = std::chrono::steady_clock::now();
    const quint32 length = qFromLittleEndian<quint32>(file.constData() + 4);
    std::vector<Bytef> out(length);
    uLongf outLength = length;
    uncompress(out.data(), &outLength, reinterpret_cast<const Bytef*>(file.constData() + 8),
               static_cast<uLong>(file.size() - 8));
    benchmark::DoNotOptimize(out.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each iteration loads the movie once and inflates its body once; `ratio` is load / inflate.

void LoadAgainstInflate(benchmark::State& state, const QByteArray& file) {
    if (file.isEmpty()) {
        state.SkipWithError("movie not found");
        return;
    }
    double loading = 0;
    double inflating = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto movie = swf::loadMovie(bytesOf(file));
        benchmark::DoNotOptimize(movie);
        loading += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        inflating += inflateSeconds(file);
    }
    state.counters["ratio"] = loading / inflating;
    state.counters["fileKiB"] = file.size() / 1024.0;
}
BENCHMARK_CAPTURE(LoadAgainstInflate, shapes, largeMovie())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadAgainstInflate, demo, fileBytes(QStringLiteral(RV_BINARY_DIR "/demo/demo.swf")))
    ->Unit(benchmark::kMillisecond);

// Plays and draws frame after frame at the stage size, looping as a player does. Every frame is
// drawn in full, also one that shows what the last one showed; times are wall time.
void PlayAndDraw(benchmark::State& state, const QString& path, bool antialias) {
    const auto movie = swf::loadMovieFile(path);
    if (!movie) {
        state.SkipWithError("movie not found");
        return;
    }
    swf::Player player(*movie);
    swf::render::Renderer renderer(*movie);
    renderer.setQuality({antialias, antialias});
    const QSize size = swf::render::stagePixelSize(**movie);
    for (auto _ : state) {
        player.tick();
        renderer.redrawNextFrame();
        benchmark::DoNotOptimize(swf::render::renderStage(player.root(), player.backgroundColor(), renderer, size));
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["movieFps"] = (*movie)->header.frameRate;
}

const QString Corpus = QStringLiteral(RV_SOURCE_DIR "/../shared/corpus/cases/");

}  // namespace

BENCHMARK_CAPTURE(PlayAndDraw, demo, QStringLiteral(RV_BINARY_DIR "/demo/demo.swf"), true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlayAndDraw, masks, Corpus + "visual/simple_shapes/masks/test.swf", true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlayAndDraw, gradients, Corpus + "visual/gradient_issue_9892/test.swf", true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlayAndDraw, morph, Corpus + "from_shumway/invalidClipDepth/test.swf", true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PlayAndDraw, edittext, Corpus + "avm1/edittext_newline_stripping/test.swf", true)
    ->Unit(benchmark::kMillisecond)->UseRealTime();
