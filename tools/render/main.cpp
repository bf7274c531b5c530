// reel-vortex-render: plays a movie without a window on a simulated clock, prints what it
// traces and writes a picture of the stage. The conformance runs and our own checks drive the
// engine through it, so its options and output stay stable.
#include "ActionListing.h"
#include "FrameBench.h"
#include "InputScript.h"
#include "RenderOptions.h"
#include "swf/audio/AudioFormat.h"
#include "swf/audio/StageSound.h"
#include "swf/audio/WavFile.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageImage.h"
#include "swf/render/StageTransform.h"
#include "swf/runtime/Stage.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <functional>

using namespace rv::render_tool;

namespace {

enum ExitCode { Success = 0, MovieError = 1, UsageError = 2 };

void printLine(std::FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

QString compressionName(swf::Compression compression) {
    switch (compression) {
        case swf::Compression::Zlib: return QStringLiteral("zlib");
        case swf::Compression::Lzma: return QStringLiteral("lzma");
        case swf::Compression::None: break;
    }
    return QStringLiteral("none");
}

void printInfo(const swf::Movie& movie) {
    const swf::Header& header = movie.header;
    printLine(stdout, QStringLiteral("version: %1").arg(header.version));
    printLine(stdout, QStringLiteral("compression: %1").arg(compressionName(header.compression)));
    printLine(stdout,
              QStringLiteral("stage: %1x%2").arg(header.stage.width() / 20.0).arg(header.stage.height() / 20.0));
    printLine(stdout, QStringLiteral("frame rate: %1").arg(header.frameRate));
    printLine(stdout, QStringLiteral("frame count: %1").arg(header.frameCount));
}

std::expected<std::vector<InputBatch>, QString> readInput(const QString& path) {
    if (path.isEmpty()) return std::vector<InputBatch>{};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(QStringLiteral("cannot read %1").arg(path));
    auto batches = parseInputScript(file.readAll());
    if (!batches) return std::unexpected(QStringLiteral("%1: %2").arg(path, batches.error()));
    return batches;
}

// Viewport pixels to stage twips, as the picture maps the stage into the viewport.
QTransform viewToStage(const swf::Movie& movie, QSize view) {
    const swf::Rect& stage = movie.header.stage;
    const QRectF stageTwips(stage.xMin, stage.yMin, stage.width(), stage.height());
    return swf::render::stageTransform(stageTwips, QSizeF(view), swf::render::ScaleMode::ShowAll).inverted();
}

// Runs the frames, delivering batch k after frame k; `afterFrame` follows each frame played. A
// quit asked for by a frame ends the run after that frame's batch; one asked for by an event
// handler, after the next frame and its batch.
void play(swf::Player& player, int frames, const std::vector<InputBatch>& batches, const QTransform& toStage,
          const std::function<void()>& afterFrame) {
    const auto frameAndBatch = [&](int frame) {
        player.tick();
        afterFrame();
        const bool quitByFrame = player.quitRequested();
        if (static_cast<std::size_t>(frame) < batches.size()) deliver(player, batches[frame], toStage);
        return quitByFrame;
    };
    for (int frame = 0; frame < frames; ++frame) {
        if (frameAndBatch(frame)) return;
        if (!player.quitRequested()) continue;
        if (swf::SimulatedHost* host = player.simulatedHost()) host->quit = false;
        if (frame + 1 < frames) frameAndBatch(frame + 1);
        return;
    }
}

swf::render::RenderQuality qualityOf(Quality quality) {
    const bool smooth = quality != Quality::Low;
    return {smooth, smooth};
}

int bench(const RenderOptions& options) {
    const auto result = benchMovie(options.moviePath, options.benchFrames, options.size, qualityOf(options.quality));
    if (!result) {
        printLine(stderr,
                  QStringLiteral("reel-vortex-render: cannot read %1: %2").arg(options.moviePath, result.error()));
        return MovieError;
    }
    printLine(stdout, benchLine(*result));
    return Success;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    // The fonts of the system need an application object; drawing into an image needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const auto options = parseRenderOptions(arguments);
    if (!options) {
        printLine(stderr, QStringLiteral("reel-vortex-render: %1").arg(options.error()));
        printLine(stderr, usageText());
        return UsageError;
    }

    if (options->benchFrames > 0) return bench(*options);

    const auto movie = swf::loadMovieFile(options->moviePath);
    if (!movie) {
        printLine(
            stderr,
            QStringLiteral("reel-vortex-render: cannot read %1: %2").arg(options->moviePath, movie.error().toString()));
        return MovieError;
    }
    // A movie that loads only partly still plays what it has; say what was lost.
    for (const swf::Error& problem : (*movie)->problems)
        printLine(stderr, QStringLiteral("reel-vortex-render: warning: %1").arg(problem.toString()));
    if (options->info) printInfo(**movie);
    if (options->actions) {
        printLine(stdout, listActions(**movie));
        return Success;
    }

    const auto batches = readInput(options->inputPath);
    if (!batches) {
        printLine(stderr, QStringLiteral("reel-vortex-render: %1").arg(batches.error()));
        return UsageError;
    }
    const QSize size = options->size.value_or(swf::render::stagePixelSize(**movie));

    swf::Player player(*movie);
    if (!options->audioPath.isEmpty() &&
        static_cast<std::uint64_t>(swf::audio::samplesBeforeFrame(options->frames, player.frameRate())) *
                swf::audio::kOutputChannels >
            swf::audio::kMaxWavSamples) {
        printLine(stderr, QStringLiteral("reel-vortex-render: %1 frames of this movie do not fit in a WAV file")
                              .arg(options->frames));
        return UsageError;
    }
    player.setMoviePath(options->moviePath);
    auto deviceFonts = std::make_shared<swf::text::DeviceFonts>(options->deviceFont);
    if (!deviceFonts->isValid())
        printLine(stderr,
                  QStringLiteral("reel-vortex-render: warning: cannot read the font %1").arg(options->deviceFont));
    player.stage().fonts().setDeviceFonts(std::move(deviceFonts));
    if (options->trace) player.setTraceSink([](const QString& line) { printLine(stdout, line); });
    // Each frame's sound is taken after the frame, as a device would play it meanwhile, so that
    // sounds end and report their end at the same frame every run.
    std::vector<std::int16_t> soundTrack;
    int framesHeard = 0;
    const auto frameSamples = [&](int frame) {
        return static_cast<std::size_t>(player.frameSamples(frame)) * swf::audio::kOutputChannels;
    };
    const auto takeSound = [&] {
        const std::size_t start = soundTrack.size();
        soundTrack.resize(start + frameSamples(framesHeard++));
        player.sound().mixer().render(std::span(soundTrack).subspan(start));
        if (options->audioPath.isEmpty()) soundTrack.clear();
    };
    play(player, options->frames, *batches, viewToStage(**movie, size), takeSound);
    // After a quit the sound track goes on silent to its full length.
    if (!options->audioPath.isEmpty())
        for (; framesHeard < options->frames; ++framesHeard)
            soundTrack.resize(soundTrack.size() + frameSamples(framesHeard));
    std::fflush(stdout);

    if (!options->audioPath.isEmpty() && !swf::audio::writeWavFile(options->audioPath, soundTrack)) {
        printLine(stderr, QStringLiteral("reel-vortex-render: cannot write %1").arg(options->audioPath));
        return MovieError;
    }

    if (!options->pngPath.isEmpty()) {
        swf::render::Renderer renderer(*movie);
        renderer.setQuality(qualityOf(options->quality));
        const QImage image = swf::render::renderStage(player.root(), player.backgroundColor(), renderer, size);
        if (!image.save(options->pngPath, "PNG")) {
            printLine(stderr, QStringLiteral("reel-vortex-render: cannot write %1").arg(options->pngPath));
            return MovieError;
        }
    }
    return Success;
}
