// Files a movie loads from its folder: movies, pictures and variables put into clips, text fields
// and levels by getURL's load flags and by MovieClipLoader, whose events go through the loader's
// own broadcastMessage.
#include "EncodedImage.h"
#include "ScriptRun.h"
#include "ScriptSteps.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

namespace {

using rv::swfwriter::Actions;
using rv::swfwriter::Tags;
using rv::test::ScriptSteps;

QByteArray movieBytes(const Tags& tags) {
    rv::swfwriter::MovieHeader header;
    header.version = 8;
    return rv::swfwriter::writeSwf(header, tags);
}

// A movie whose first frame traces `line`.
QByteArray tracingMovie(const QString& line) {
    Tags tags;
    tags.doAction(Actions().trace(line)).showFrame().end();
    return movieBytes(tags);
}

// Plays a two-frame movie (`first`, then `second`) saved next to `files`, for three frames.
QStringList traceWithFiles(const Actions& first, const Actions& second, const std::map<QString, QByteArray>& files) {
    QTemporaryDir folder;
    const auto save = [&](const QString& name, const QByteArray& bytes) {
        QFile file(QDir(folder.path()).filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    for (const auto& [name, bytes] : files)
        if (!save(name, bytes)) return {QStringLiteral("<cannot write %1>").arg(name)};
    Tags tags;
    tags.doAction(first).showFrame().doAction(Actions(second).stop()).showFrame().end();
    const QByteArray bytes = movieBytes(tags);
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    if (!movie) return {QStringLiteral("<no movie>")};
    swf::Player player(*movie);
    player.setMoviePath(QDir(folder.path()).filePath(QStringLiteral("test.swf")));
    QStringList lines;
    player.setTraceSink([&](const QString& line) { lines << line; });
    for (int i = 0; i < 3; ++i) player.tick();
    return lines;
}

// The root gets a clip "clip" and a text field "field" to load into.
ScriptSteps withTargets() {
    ScriptSteps steps;
    steps.run(QStringLiteral("_root"), QStringLiteral("createEmptyMovieClip"), {QStringLiteral("clip"), 1.0});
    steps.run(QStringLiteral("_root"), QStringLiteral("createTextField"),
              {QStringLiteral("field"), 2.0, 0.0, 0.0, 10.0, 10.0});
    return steps;
}

struct GetUrlCase {
    const char* name;
    std::uint8_t flags;  // the action's flags byte
    const char* url;
    const char* target;
    const char* traced;  // the path traced on the second frame, or empty
    QStringList expected;
};

class GetUrlLoads : public testing::TestWithParam<GetUrlCase> {};

TEST_P(GetUrlLoads, FollowTheFlagsOfTheAction) {
    const GetUrlCase& c = GetParam();
    ScriptSteps first = withTargets();
    Actions actions = first.actions();
    actions.pushString(QString::fromLatin1(c.url))
        .pushString(QString::fromLatin1(c.target))
        .raw(0x9A, QByteArray(1, char(c.flags)));
    ScriptSteps second;
    if (*c.traced) second.trace(QString::fromLatin1(c.traced));
    const std::map<QString, QByteArray> files{{QStringLiteral("child.swf"), tracingMovie(QStringLiteral("child"))},
                                              {QStringLiteral("vars.txt"), QByteArray("a=loaded&b=two+words")}};
    EXPECT_EQ(traceWithFiles(actions, second, files), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Loading, GetUrlLoads,
    testing::Values(
        GetUrlCase{"MovieIntoClip", 0x40, "child.swf", "_root.clip", "", {QStringLiteral("child")}},
        GetUrlCase{"MovieIntoClipWithPost", 0x42, "child.swf", "_root.clip", "", {QStringLiteral("child")}},
        GetUrlCase{"VariablesIntoLevel", 0x80, "vars.txt", "_level0", "_root.b", {QStringLiteral("two words")}},
        GetUrlCase{"VariablesIntoClip", 0xC0, "vars.txt", "_root.clip", "_root.clip.a", {QStringLiteral("loaded")}},
        GetUrlCase{
            "VariablesIntoTextField", 0xC0, "vars.txt", "_root.field", "_root.field.a", {QStringLiteral("loaded")}},
        // Without the target flag a clip's path is a window's name: nothing loads.
        GetUrlCase{"PageIntoWindow", 0x00, "child.swf", "_root.clip", "", {}}),
    [](const testing::TestParamInfo<GetUrlCase>& param) { return std::string(param.param.name); });

TEST(MovieClipLoader, TellsItsEventsThroughItsOwnBroadcastMessage) {
    ScriptSteps first = withTargets();
    first.makeNew(QStringLiteral("loader"), QStringLiteral("MovieClipLoader"));
    Actions actions = first.actions();
    // loader.broadcastMessage = function (event) { trace(event); }
    actions.pushString(QStringLiteral("loader"))
        .op(ScriptSteps::GetVariable)
        .pushString(QStringLiteral("broadcastMessage"))
        .defineFunction(QString(), {QStringLiteral("event")},
                        Actions().pushString(QStringLiteral("event")).op(ScriptSteps::GetVariable).trace())
        .op(ScriptSteps::SetMember);
    ScriptSteps load;
    load.run(QStringLiteral("loader"), QStringLiteral("loadClip"),
             {QStringLiteral("child.swf"), QStringLiteral("_root.clip")});
    actions.then(load.actions());
    const QStringList expected{QStringLiteral("onLoadStart"), QStringLiteral("onLoadProgress"),
                               QStringLiteral("onLoadComplete"), QStringLiteral("child"), QStringLiteral("onLoadInit")};
    EXPECT_EQ(
        traceWithFiles(actions, Actions(), {{QStringLiteral("child.swf"), tracingMovie(QStringLiteral("child"))}}),
        expected);
}

// A picture loads as a clip showing it at its own size; bytes that are neither leave it empty.
TEST(PictureLoading, APictureFillsTheClipAtItsOwnSize) {
    struct Case {
        const char* file;
        QByteArray bytes;
        QStringList expected;
    };
    const Case cases[] = {
        {"pic.png", rv::test::encodedImage({3, 2}, Qt::red, "PNG"), {QStringLiteral("3"), QStringLiteral("2")}},
        {"pic.jpg", rv::test::encodedImage({5, 4}, Qt::red, "JPEG"), {QStringLiteral("5"), QStringLiteral("4")}},
        {"pic.gif", QByteArray("GIF89a but nothing more"), {QStringLiteral("0"), QStringLiteral("0")}},
    };
    for (const Case& c : cases) {
        ScriptSteps first = withTargets();
        first.run(QStringLiteral("clip"), QStringLiteral("loadMovie"), {QString::fromLatin1(c.file)});
        ScriptSteps second;
        second.trace(QStringLiteral("clip._width")).trace(QStringLiteral("clip._height"));
        EXPECT_EQ(traceWithFiles(first, second, {{QString::fromLatin1(c.file), c.bytes}}), c.expected) << c.file;
    }
}

}  // namespace
