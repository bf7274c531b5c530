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
using rv::test::Ref;
using rv::test::ScriptArg;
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

// Plays a two-frame movie (`first`, then `second`) saved as test.swf next to `files`.
QStringList traceWithFiles(const Actions& first, const Actions& second, const std::map<QString, QByteArray>& files,
                           int frames = 3) {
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
    for (int i = 0; i < frames; ++i) player.tick();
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

// loader.broadcastMessage = function (event, target) { trace(event + " " + target); }
Actions& traceBroadcasts(Actions& actions) {
    const auto variable = [](const char* name) {
        return Actions().pushString(QString::fromLatin1(name)).op(ScriptSteps::GetVariable);
    };
    Actions body = variable("event");
    body.pushString(QStringLiteral(" ")).op(0x47).then(variable("target")).op(0x47).trace();
    return actions.pushString(QStringLiteral("loader"))
        .op(ScriptSteps::GetVariable)
        .pushString(QStringLiteral("broadcastMessage"))
        .defineFunction(QString(), {QStringLiteral("event"), QStringLiteral("target")}, body)
        .op(ScriptSteps::SetMember);
}

// The loaded clip stands in its place before the first event, so every listener sees it.
TEST(MovieClipLoader, TellsItsEventsThroughItsOwnBroadcastMessage) {
    for (const ScriptArg& target : {ScriptArg(QStringLiteral("_root.clip")), ScriptArg(1.0)}) {
        ScriptSteps first = withTargets();
        first.makeNew(QStringLiteral("loader"), QStringLiteral("MovieClipLoader"));
        Actions actions = first.actions();
        traceBroadcasts(actions);
        ScriptSteps load;
        load.run(QStringLiteral("loader"), QStringLiteral("loadClip"), {QStringLiteral("child.swf"), target});
        actions.then(load.actions());
        const QString where =
            std::holds_alternative<double>(target) ? QStringLiteral("_level1") : QStringLiteral("_level0.clip");
        const QStringList expected{QStringLiteral("onLoadStart ") + where, QStringLiteral("onLoadProgress ") + where,
                                   QStringLiteral("onLoadComplete ") + where, QStringLiteral("child"),
                                   QStringLiteral("onLoadInit ") + where};
        EXPECT_EQ(
            traceWithFiles(actions, Actions(), {{QStringLiteral("child.swf"), tracingMovie(QStringLiteral("child"))}}),
            expected);
    }
}

// Files asked for during a frame arrive at its end: a one-frame run already sees them.
TEST(Loading, FilesArriveAtTheEndOfTheFrameTheyWereAskedFor) {
    ScriptSteps first = withTargets();
    first.run(QStringLiteral("clip"), QStringLiteral("loadMovie"), {QStringLiteral("child.swf")});
    EXPECT_EQ(
        traceWithFiles(first, Actions(), {{QStringLiteral("child.swf"), tracingMovie(QStringLiteral("child"))}}, 1),
        QStringList{QStringLiteral("child")});
}

// A movie sees its own file's name as its address, never its folder; a loaded one sees its own;
// a reference kept to the clip it replaced finds the loaded one.
TEST(Loading, AddressesAreFileNamesAndOldReferencesFindTheLoadedClip) {
    ScriptSteps first = withTargets();
    first.set(QStringLiteral("kept"), Ref{QStringLiteral("clip")});
    first.run(QStringLiteral("clip"), QStringLiteral("loadMovie"), {QStringLiteral("child.swf")});
    ScriptSteps second;
    second.trace(QStringLiteral("_root._url")).trace(QStringLiteral("clip._url")).trace(QStringLiteral("kept._url"));
    const QStringList expected{QStringLiteral("file:///test.swf"), QStringLiteral("file:///child.swf"),
                               QStringLiteral("file:///child.swf")};
    EXPECT_EQ(traceWithFiles(first, second, {{QStringLiteral("child.swf"), tracingMovie(QStringLiteral("child"))}}),
              (QStringList{QStringLiteral("child")} + expected));
}

// A path through a variable that still holds the replaced clip reaches the loaded one's variables.
TEST(Loading, APathThroughAnOldReferenceFindsTheLoadedClipsVariables) {
    ScriptSteps first = withTargets();
    first.set(QStringLiteral("kept"), Ref{QStringLiteral("clip")});
    first.run(QStringLiteral("clip"), QStringLiteral("loadMovie"), {QStringLiteral("child.swf")});
    Actions second;
    second.pushString("kept.x").op(ScriptSteps::GetVariable).op(ScriptSteps::Trace);
    Tags child;
    child.doAction(Actions().pushString("x").pushInt(3).op(ScriptSteps::SetVariable)).showFrame().end();
    EXPECT_EQ(traceWithFiles(first, second, {{QStringLiteral("child.swf"), movieBytes(child)}}), QStringList{"3"});
}

// A movie loaded into level 0 replaces the opened one, which runs no more of its frames; what
// is set on the stage stays.
TEST(Loading, AMovieLoadedIntoLevelZeroReplacesTheOpenedOne) {
    ScriptSteps first;
    first.set(QStringLiteral("_focusrect"), false);
    first.run(QStringLiteral("_root"), QStringLiteral("loadMovie"), {QStringLiteral("child.swf")});
    Tags child;
    child.doAction(Actions().trace(QStringLiteral("child")).pushString(QStringLiteral("_focusrect")).op(0x1C).trace())
        .showFrame()
        .end();
    EXPECT_EQ(traceWithFiles(first, Actions().trace(QStringLiteral("opened movie, frame 2")),
                             {{QStringLiteral("child.swf"), movieBytes(child)}}),
              (QStringList{QStringLiteral("child"), QStringLiteral("false")}));
}

// XML and LoadVars keep their byte counts through `delete`.
TEST(Loading, ByteCountsOfLoadedDataCannotBeDeleted) {
    ScriptSteps first;
    first.makeNew(QStringLiteral("data"), QStringLiteral("LoadVars"));
    first.run(QStringLiteral("data"), QStringLiteral("load"), {QStringLiteral("vars.txt")});
    ScriptSteps second;
    second.get(QStringLiteral("data"));
    Actions actions = second.actions();
    actions.pushString(QStringLiteral("_bytesLoaded")).op(0x3A).op(ScriptSteps::Pop);
    ScriptSteps after;
    after.trace(QStringLiteral("data._bytesLoaded")).trace(QStringLiteral("data._bytesTotal"));
    actions.then(after.actions());
    EXPECT_EQ(traceWithFiles(first, actions, {{QStringLiteral("vars.txt"), QByteArray("a=1")}}),
              (QStringList{QStringLiteral("3"), QStringLiteral("3")}));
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
