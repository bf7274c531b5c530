// reel-vortex-render as the corpus runner and our scripts call it: options, exit codes, what
// goes to stdout, and the picture it writes.
#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <tuple>

#include "MovieFixtures.h"
#include "SwfWriter.h"
#include "TempFolder.h"

namespace {

constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;

// What one run of the tool left: its exit code, or −1 when it did not end normally, and its whole
// stdout and stderr.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

class RenderTool : public ::testing::Test {
protected:
    // Each test gets a fresh temporary folder holding the ten-frame sliding bar movie as bar.swf.
    RenderTool() { folder.write(QStringLiteral("bar.swf"), rv::test::slidingBarMovie()); }

    // Starts the built binary and waits up to 30 seconds, then reads both streams, so a test sees
    // all the output at once.
    ToolRun run(QStringList arguments) {
        QProcess process;
        process.start(QStringLiteral(RV_BINARY_DIR "/reel-vortex-render"), arguments);
        process.waitForFinished(30000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
                process.readAllStandardError()};
    }
    QString path(const char* name) const { return folder.path() + QLatin1String(name); }
    // The frame a picture shows, read from where the red bar is.
    static int frameIn(const QImage& image) {
        // A red pixel at (10k + 5, 50) is taken to mean frame k, so frame 3 is read at x = 35; −1
        // means no probe was red.
        for (int frame = 0; frame < rv::test::SlidingBarFrames; ++frame)
            if (image.pixel(frame * 10 + 5, 50) == Red) return frame;
        return -1;
    }

    rv::test::TempFolder folder;
};

struct UsageCase {
    const char* name;
    std::vector<const char*> arguments;  // MOVIE stands for a readable movie
};

class UsageErrors : public RenderTool, public ::testing::WithParamInterface<UsageCase> {};

// Each MOVIE word becomes the path of bar.swf, so only the options are at fault; a usage error
// must print nothing to stdout and explain on stderr with exit code 2.
TEST_P(UsageErrors, ExitWithTwoAndSayWhyOnStderr) {
    QStringList arguments;
    for (const char* argument : GetParam().arguments)
        arguments << QString::fromUtf8(argument).replace("MOVIE", path("bar.swf"));
    const ToolRun result = run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_FALSE(result.err.isEmpty());
}

// The last argument names each instance after its case rather than a number, so a failure names
// the bad command line.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    ::testing::Values(UsageCase{"NoMovie", {}}, UsageCase{"ZeroFrames", {"--frames", "0", "MOVIE"}},
                      UsageCase{"FramesNotANumber", {"--frames", "x", "MOVIE"}},
                      UsageCase{"MissingValue", {"MOVIE", "--frames"}},
                      UsageCase{"SizeWithoutHeight", {"--size", "100", "MOVIE"}},
                      UsageCase{"EmptySize", {"--size", "0x10", "MOVIE"}},
                      UsageCase{"UnknownQuality", {"--quality", "ultra", "MOVIE"}},
                      UsageCase{"ZeroBenchFrames", {"--bench", "0", "MOVIE"}},
                      UsageCase{"UnknownOption", {"--bogus", "MOVIE"}}, UsageCase{"TwoMovies", {"MOVIE", "MOVIE"}},
                      UsageCase{"InputFileMissing", {"--input", "/nonexistent/input.json", "MOVIE"}}),
    [](const auto& param) { return std::string(param.param.name); });

// A file that is not a movie and a file that is not there both exit with 1, apart from the usage
// code 2, and no PNG may be left behind.
TEST_F(RenderTool, UnreadableMovieExitsWithOne) {
    folder.write(QStringLiteral("junk.swf"), QByteArray("not a movie at all"));
    for (const QString& movie : {path("junk.swf"), path("missing.swf")}) {
        const ToolRun result = run({QStringLiteral("--png"), path("out.png"), movie});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_FALSE(result.err.isEmpty());
        EXPECT_FALSE(folder.exists(QStringLiteral("out.png")));
    }
}

// The header lines must match byte for byte, including their order and the final newline.
TEST_F(RenderTool, InfoPrintsTheHeader) {
    const ToolRun result = run({QStringLiteral("--info"), path("bar.swf")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              QByteArray("version: 10\ncompression: none\nstage: 100x100\nframe rate: 30\nframe count: 10\n"));
}

// Scripts read the figures by name, so the line's form is part of the tool's interface.
TEST_F(RenderTool, BenchPrintsOneLineOfFigures) {
    // The expression fixes the order of the five fields, the decimal places of each, single
    // spaces, and one trailing newline with nothing else on stdout.
    const ToolRun result = run({QStringLiteral("--bench"), QStringLiteral("3"), QStringLiteral("--size"),
                                QStringLiteral("50x40"), path("bar.swf")});
    EXPECT_EQ(result.exitCode, 0);
    static const QRegularExpression line(QStringLiteral(
        "^fps=\\d+\\.\\d cpu_ms_per_frame=\\d+\\.\\d{3} faults_per_frame=\\d+\\.\\d\\d load_ms=\\d+\\.\\d{4} "
        "inflate_ms=\\d+\\.\\d{4}\n$"));
    EXPECT_TRUE(line.match(QString::fromUtf8(result.out)).hasMatch()) << result.out.constData();

    // A movie that cannot be read under --bench also exits with 1 and prints no figures.
    const ToolRun missing = run({QStringLiteral("--bench"), QStringLiteral("3"), path("missing.swf")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
}

TEST_F(RenderTool, TraceWithoutTracesPrintsNothing) {
    const ToolRun result =
        run({QStringLiteral("--trace"), QStringLiteral("--frames"), QStringLiteral("5"), path("bar.swf")});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.isEmpty());
}

// The first frame run shows frame 1 (index 0); a movie that does not stop loops.
TEST_F(RenderTool, PictureShowsTheStageAfterTheLastFrameRun) {
    // Running n frames shows frame (n − 1) mod 10 of the ten-frame movie: 11 wraps back to 0 and
    // 13 shows 2.
    for (const auto& [frames, shown] : std::vector<std::pair<int, int>>{{1, 0}, {4, 3}, {10, 9}, {11, 0}, {13, 2}}) {
        const ToolRun result = run({QStringLiteral("--frames"), QString::number(frames), QStringLiteral("--png"),
                                    path("out.png"), path("bar.swf")});
        ASSERT_EQ(result.exitCode, 0) << result.err.constData();
        const QImage image(path("out.png"));
        EXPECT_EQ(image.size(), QSize(100, 100));
        EXPECT_EQ(frameIn(image), shown) << frames << " frames";
    }
}

// A 300 × 100 output keeps the 100 × 100 stage at scale 1 and centres it, leaving 100 px of
// background on each side.
TEST_F(RenderTool, SizeScalesTheStageInLikeAWindow) {
    const ToolRun result = run({QStringLiteral("--size"), QStringLiteral("300x100"), QStringLiteral("--png"),
                                path("out.png"), path("bar.swf")});
    ASSERT_EQ(result.exitCode, 0);
    const QImage image(path("out.png"));
    EXPECT_EQ(image.size(), QSize(300, 100));
    EXPECT_EQ(image.pixel(5, 50), Green);  // the border has the movie's background
    // Stage x = 5 lands at 105, where frame 0's bar is red; 115 is stage x = 15, outside it.
    EXPECT_EQ(image.pixel(105, 50), Red);  // the stage starts at x = 100
    EXPECT_EQ(image.pixel(115, 50), Green);
}

// The sound track lasts exactly the frames run (floored to whole samples at 44,100 Hz, 16-bit
// stereo), silent for a movie without sound.
TEST_F(RenderTool, AudioTrackLastsTheFramesRun) {
    // For bar.swf at its 30 frames a second, 13 frames give 13 × 44100 / 30 = 19110 samples; the
    // slow movie's figures, 16537 and 5512, are 3 and 1 frames at 8 a second, floored from 16537.5
    // and 5512.5.
    folder.write(QStringLiteral("slow.swf"), rv::test::slidingBarMovie(8));
    for (const auto& [movie, frames, samples] : std::vector<std::tuple<const char*, int, qint64>>{
             {"slow.swf", 3, 16537}, {"slow.swf", 1, 5512}, {"bar.swf", 13, 19110}}) {
        const ToolRun result = run({QStringLiteral("--frames"), QString::number(frames), QStringLiteral("--audio"),
                                    path("out.wav"), path(movie)});
        ASSERT_EQ(result.exitCode, 0) << result.err.constData();
        QFile file(path("out.wav"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file is a 44-byte header, then 4 bytes per sample for two 16-bit channels, and every
        // byte after the header must be zero.
        EXPECT_EQ(bytes.size(), 44 + samples * 4) << movie << " " << frames << " frames";
        EXPECT_EQ(bytes.mid(44).count('\0'), bytes.size() - 44);
    }
}

// A rotated bar has slanted edges: antialiased, they hold blends of red and green.
TEST_F(RenderTool, LowQualityDrawsHardEdges) {
    using namespace rv::swfwriter;
    // A 40 px red square, 800 twips a side, around its own origin, placed turned 30° at the centre
    // of a 100 px stage so that its edges cross pixels at a slant.
    Shape bar;
    bar.fills = {FillStyle::solid({255, 0, 0, 255})};
    bar.fill1(1).rectangle({-400, 400, -400, 400});
    Tags tags;
    tags.setBackgroundColor({0, 255, 0, 255})
        .defineShape(1, bar)
        .placeObject(1, 1, Matrix::rotation(30, 1, 1000, 1000));
    tags.showFrame().end();
    MovieHeader header;
    header.stage = {0, 2000, 0, 2000};
    folder.write(QStringLiteral("tilted.swf"), writeSwf(header, tags));

    for (const char* quality : {"low", "high"}) {
        const ToolRun result = run({QStringLiteral("--quality"), QLatin1String(quality), QStringLiteral("--png"),
                                    path("out.png"), path("tilted.swf")});
        ASSERT_EQ(result.exitCode, 0);
        // Converting to RGB32 makes every pixel opaque, so exact comparison with the opaque Red
        // and Green counts only true colour blends.
        const QImage image = QImage(path("out.png")).convertToFormat(QImage::Format_RGB32);
        int blended = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) blended += image.pixel(x, y) != Red && image.pixel(x, y) != Green;
        // Low quality must give no pixel outside pure red and pure green; high quality must give
        // at least one.
        if (QLatin1String(quality) == QLatin1String("low"))
            EXPECT_EQ(blended, 0);
        else
            EXPECT_GT(blended, 0);
    }
}

}  // namespace

namespace {

using namespace rv::swfwriter;

// A 200 x 200 px movie tracing "frame" every frame; a button over its top left 100 px square
// traces its press and release, and asks to quit on release. A Key listener traces each key's
// code and character.
QByteArray inputMovie() {
    Tags tags;
    Shape square;
    square.fills = {FillStyle::solid({200, 0, 0, 255})};
    // 2000 twips is 100 px, the top left quarter of the 200 px stage.
    square.fill1(1).rectangle({0, 2000, 0, 2000});
    tags.defineShape(1, square);
    ButtonDefinition button;
    // The one record shows shape 1 in every state and also as the hit area, so the whole square
    // takes the mouse.
    button.records = {{StateUp | StateOver | StateDown | StateHitTest, 1, 1, {}, {}, {}, {}}};
    button.actions = {{OverUpToOverDown, 0, Actions().trace("press")},
                      {OverDownToOverUp, 0, Actions().trace("release").getUrl("FSCommand:quit", "")}};
    tags.defineButton2(2, button);
    Placement place;
    place.character = 2;
    tags.placeObject2(place);
    // keys = {}; keys.onKeyDown = function () { trace(Key.getCode() + " " + Key.getAscii()); };
    // Key.addListener(keys);
    Actions body;
    body.push(0.0).pushString("Key").op(0x1C).pushString("getCode").op(0x52).pushString(" ").op(0x47);
    body.push(0.0).pushString("Key").op(0x1C).pushString("getAscii").op(0x52).op(0x47).op(0x26);
    Actions script;
    script.pushString("keys").push(0.0).op(0x43).op(0x1D);
    script.pushString("keys").op(0x1C).pushString("onKeyDown").defineFunction({}, {}, body).op(0x4F);
    script.pushString("keys").op(0x1C).push(1.0).pushString("Key").op(0x1C).pushString("addListener").op(0x52).op(0x17);
    // The listener script runs on the first frame before its "frame" trace; the second frame only
    // traces.
    tags.doAction(script).doAction(Actions().trace("frame")).showFrame();
    tags.doAction(Actions().trace("frame")).showFrame().end();
    MovieHeader header;
    header.stage = {0, 4000, 0, 4000};
    return writeSwf(header, tags);
}

}  // namespace

// Batch k comes after frame k, in viewport pixels; a quit from a handler ends the run after the
// next frame.
TEST_F(RenderTool, InputBatchesFollowTheirFramesInViewportPixels) {
    folder.write(QStringLiteral("input.swf"), inputMovie());
    // (30, 30) in the 400 × 400 viewport is (15, 15) on the 200 × 200 stage, inside the button's
    // square.
    folder.write(QStringLiteral("click.json"),
                 R"([{"type": "Wait"}, {"type": "MouseDown", "pos": [30, 30], "btn": "Left"},
                     {"type": "MouseUp", "pos": [30, 30], "btn": "Left"}, {"type": "Wait"}])");
    const auto traced = [&](const char* frames) {
        return run({QStringLiteral("--frames"), QString::fromLatin1(frames), QStringLiteral("--trace"),
                    QStringLiteral("--size"), QStringLiteral("400x400"), QStringLiteral("--input"), path("click.json"),
                    path("input.swf")})
            .out;
    };
    // One frame ends the run before the click is delivered.
    EXPECT_EQ(traced("1"), QByteArray("frame\n"));
    // Six frames are asked for but only three "frame" lines appear: the release asks to quit, and
    // the frame after it is the last.
    EXPECT_EQ(traced("6"), QByteArray("frame\nframe\npress\nrelease\nframe\n"));
}

TEST_F(RenderTool, InputKeysArriveWithTheirCodesAndCharacters) {
    folder.write(QStringLiteral("input.swf"), inputMovie());
    folder.write(QStringLiteral("keys.json"), R"([
        {"type": "KeyDown", "key": {"Char": "a"}}, {"type": "KeyDown", "key": {"Char": "Z"}},
        {"type": "KeyDown", "key": {"Char": "7"}}, {"type": "KeyDown", "key": {"Char": "\""}},
        {"type": "KeyDown", "key": {"Numpad": "5"}}, {"type": "KeyDown", "key": "Delete"},
        {"type": "KeyDown", "key": "Insert"}, {"type": "KeyDown", "key": "F9"},
        {"type": "KeyDown", "key": "NumpadLeft"}, {"type": "KeyDown", "key": "RightShift"},
        {"type": "KeyDown", "key": "Space"}, {"type": "KeyDown", "key": "Unknown"},
        {"type": "SomethingNew"}])");
    // No --frames is given and the output holds a single "frame" line, yet all twelve key lines
    // follow it.
    const ToolRun result =
        run({QStringLiteral("--trace"), QStringLiteral("--input"), path("keys.json"), path("input.swf")});
    EXPECT_EQ(result.exitCode, 0);
    // Each KeyDown traces its code and character; the "Unknown" key gives "0 0", and the event of
    // the unknown type "SomethingNew" adds no line and does not fail the run.
    EXPECT_EQ(result.out, QByteArray("frame\n65 97\n90 90\n55 55\n222 34\n101 53\n46 127\n45 0\n120 0\n37 0\n16 0\n"
                                     "32 32\n0 0\n"));
}
