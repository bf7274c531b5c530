// reel-vortex-render: plays a movie without a window on a simulated clock, prints what it
// traces and writes a picture of the stage. The conformance runs and our own checks drive the
// engine through it, so its options and output stay stable.
#include "ActionListing.h"
#include "RenderOptions.h"
#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageImage.h"
#include "swf/runtime/Stage.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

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

swf::render::RenderQuality qualityOf(Quality quality) {
    const bool smooth = quality != Quality::Low;
    return {smooth, smooth};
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

    swf::Player player(*movie);
    player.setMoviePath(options->moviePath);
    auto deviceFonts = std::make_shared<swf::text::DeviceFonts>(options->deviceFont);
    if (!deviceFonts->isValid())
        printLine(stderr,
                  QStringLiteral("reel-vortex-render: warning: cannot read the font %1").arg(options->deviceFont));
    player.stage().fonts().setDeviceFonts(std::move(deviceFonts));
    if (options->trace) player.setTraceSink([](const QString& line) { printLine(stdout, line); });
    // fscommand("quit") ends the run with the frame it was called in.
    for (int frame = 0; frame < options->frames && !player.quitRequested(); ++frame) player.tick();
    std::fflush(stdout);

    if (!options->pngPath.isEmpty()) {
        swf::render::Renderer renderer(*movie);
        renderer.setQuality(qualityOf(options->quality));
        const QSize size = options->size.value_or(swf::render::stagePixelSize(**movie));
        const QImage image = swf::render::renderStage(player.root(), player.backgroundColor(), renderer, size);
        if (!image.save(options->pngPath, "PNG")) {
            printLine(stderr, QStringLiteral("reel-vortex-render: cannot write %1").arg(options->pngPath));
            return MovieError;
        }
    }
    return Success;
}
