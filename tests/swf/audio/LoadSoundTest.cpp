// MP3 files that scripts load next to the movie: where their frames lie between the ID3 tags,
// what the tags say, and the events a script hears once the file is read.
#include "AudioTestSupport.h"
#include "SwfWriter.h"
#include "swf/format/Mp3File.h"
#include "swf/player/Player.h"
#include "swf/runtime/PlayerHost.h"

#include <gtest/gtest.h>

#include <map>

namespace {

namespace w = rv::swfwriter;
using enum swf::ActionCode;

struct EncodedMp3 {
    QByteArray frames;
    int samples = 0;  // per channel, as the frames hold them
};

const EncodedMp3& encodedMp3() {
    static const EncodedMp3 mp3 = [] {
        const w::EncodedSound sound =
            w::encodeWithLibrary("libmp3lame", testing_audio::tone(44100, 0.3, 440), 44100, 1, 64000);
        // Every MPEG-1 layer III frame holds 1152 samples, the last one padded out.
        return EncodedMp3{sound.joined(), int(sound.packets.size()) * 1152};
    }();
    return mp3;
}

QByteArray bigEndian32(std::uint32_t n) {
    const char bytes[] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return QByteArray(bytes, 4);
}

// An ID3v2.3 frame: id, size, two flag bytes, body.
QByteArray id3v2Frame(const char* id, const QByteArray& body) {
    return QByteArray(id) + bigEndian32(std::uint32_t(body.size())) + QByteArray(2, '\0') + body;
}

// An ID3v2.3 tag holding `frames` and some padding, its size written seven bits a byte.
QByteArray id3v2Tag(const QByteArray& frames) {
    const QByteArray body = frames + QByteArray(16, '\0');
    const auto size = std::uint32_t(body.size());
    QByteArray tag("ID3\x03\x00\x00", 6);
    for (int shift : {21, 14, 7, 0}) tag.append(char(size >> shift & 0x7F));
    return tag + body;
}

// A 128-byte ID3v1.1 tag: title, artist, and a track number behind the comment.
QByteArray id3v1Tag(const QByteArray& title, const QByteArray& artist, int track) {
    QByteArray tag("TAG");
    tag += title.leftJustified(30, '\0') + artist.leftJustified(30, '\0') + QByteArray(30 + 4, '\0');
    tag += QByteArray(28, '\0') + '\0' + char(track) + char(12);
    return tag;
}

const QByteArray kLatin1 = QByteArray(1, '\0');
const QByteArray kUtf16 = QByteArray("\x01\xFF\xFE", 3);

QByteArray taggedMp3() {
    const QByteArray utf16Artist = QByteArray("\xDC\x00n\x00i\x00", 6);  // "Üni", little-endian
    const QByteArray frames = id3v2Frame("TIT2", kLatin1 + "Song") + id3v2Frame("TPE1", kUtf16 + utf16Artist) +
                              id3v2Frame("COMM", kLatin1 + "eng" + QByteArray("short\0", 6) + "A comment");
    return id3v2Tag(frames) + encodedMp3().frames + id3v1Tag("Old title", "Old artist", 7);
}

std::span<const std::uint8_t> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), std::size_t(data.size())};
}

TEST(Mp3File, FramesLieBetweenTheTagsAndTheTagsAreRead) {
    const QByteArray file = taggedMp3();
    const auto mp3 = swf::parseMp3File(bytesOf(file));
    ASSERT_TRUE(mp3.has_value());
    EXPECT_EQ(mp3->framesOffset, std::size_t(file.indexOf(encodedMp3().frames)));
    EXPECT_EQ(mp3->framesLength, std::size_t(encodedMp3().frames.size()));
    EXPECT_EQ(mp3->sampleCount, std::uint32_t(encodedMp3().samples));
    EXPECT_EQ(mp3->encoding.rate, 44100);
    const std::vector<swf::Id3Field> expected = {
        {"TIT2", "Song"},          {"TPE1", QString::fromUtf8("Üni")}, {"COMM", "A comment"},
        {"songname", "Old title"}, {"artist", "Old artist"},            {"album", ""},
        {"year", ""},              {"comment", ""},                     {"track", "7"},
        {"genre", "12"}};
    EXPECT_EQ(mp3->id3, expected);
}

TEST(Mp3File, BrokenFilesAreRefusedWithoutReadingPastTheirEnd) {
    const QByteArray frames = encodedMp3().frames;
    const QByteArray hugeTag = QByteArray("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10) + id3v2Frame("TIT2", kLatin1 + "x");
    const QByteArray frameTooLong = id3v2Tag(QByteArray("TIT2\x7F\xFF\xFF\xFF\0\0", 10));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not a sound at all"), hugeTag, frameTooLong,
                                    frames.left(3), id3v1Tag("t", "a", 1)}) {
        EXPECT_FALSE(swf::parseMp3File(bytesOf(bytes)).has_value()) << bytes.size();
    }
    // A tag cut short still leaves frames that follow it readable.
    const auto cut = swf::parseMp3File(bytesOf(frameTooLong + frames));
    ASSERT_TRUE(cut.has_value());
    EXPECT_TRUE(cut->id3.empty());
}

// A host whose movie folder holds the given files.
class FolderHost : public swf::NullHost {
public:
    std::map<QString, QByteArray> files;
    std::optional<QByteArray> readMovieFile(const QString& path) override {
        const auto it = files.find(path);
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
};

// <name> = new Sound(); <name>.<event> = function (ok) { trace(<text>) }; <name>.loadSound(<file>, false)
void loadSound(w::Actions& script, const QString& name, const QString& file,
               const std::vector<std::pair<QString, w::Actions>>& handlers) {
    script.pushString(name).pushInt(0).pushString("Sound").op(NewObject).op(SetVariable);
    for (const auto& [event, body] : handlers)
        script.pushString(name).op(GetVariable).pushString(event).defineFunction("", {"ok"}, body).op(SetMember);
    script.push(false).pushString(file).pushInt(2).pushString(name).op(GetVariable).pushString("loadSound");
    script.op(CallMethod).op(Pop);
}

TEST(SoundScripts, LoadSoundTellsTheTagsThenTheLoadAndAMissingFileFails) {
    w::Actions id3;
    id3.pushString("id3 ").pushString("this").op(GetVariable).pushString("id3").op(GetMember);
    id3.pushString("TIT2").op(GetMember).op(Add2).op(Trace);
    w::Actions loaded;
    loaded.pushString("load ").pushString("ok").op(GetVariable).op(Add2).pushString(" ").op(Add2);
    loaded.pushInt(0).pushString("this").op(GetVariable).pushString("getDuration").op(CallMethod).op(Add2).op(Trace);
    w::Actions missing;
    missing.pushString("missing ").pushString("ok").op(GetVariable).op(Add2).op(Trace);
    w::Actions script;
    loadSound(script, "s", "song.mp3", {{"onID3", id3}, {"onLoad", loaded}});
    loadSound(script, "m", "missing.mp3", {{"onLoad", missing}});
    script.trace("called");

    w::Tags tags;
    tags.doAction(script).showFrame().showFrame().showFrame().end();
    const QByteArray bytes = w::writeSwf({}, tags);
    auto movie = swf::loadMovie(bytesOf(bytes));
    ASSERT_TRUE(movie.has_value());
    FolderHost host;
    host.files[QStringLiteral("song.mp3")] = taggedMp3();
    swf::Player player(*movie, &host);
    for (int frame = 0; frame < 3; ++frame) player.tick();
    const QString duration = QString::number(std::floor(encodedMp3().samples * 1000.0 / 44100));
    EXPECT_EQ(host.lines, (std::vector<QString>{"called", "id3 Song", "load true " + duration, "missing false"}));
}

}  // namespace
