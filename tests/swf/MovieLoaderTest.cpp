// Loading whole files: the header, the tag stream, and every way a file can lie or break.
#include "WrittenMovie.h"
#include "swf/movie/Movie.h"

#include <zlib.h>

#include <gtest/gtest.h>
#include <QByteArray>

namespace {

// Hand-made bytes: the loader must cope with files no writer would make.
QByteArray tag(int code, const QByteArray& body, bool longHeader = false) {
    QByteArray out;
    const bool isLong = longHeader || body.size() >= 63;
    const int head = (code << 6) | (isLong ? 0x3F : static_cast<int>(body.size()));
    out.append(char(head & 0xFF)).append(char(head >> 8));
    if (isLong)
        for (int i = 0; i < 4; ++i) out.append(char((body.size() >> (8 * i)) & 0xFF));
    return out + body;
}

QByteArray le16(int v) { return QByteArray{1, char(v & 0xFF)} + char((v >> 8) & 0xFF); }
QByteArray le32(quint32 v) { return le16(int(v & 0xFFFF)) + le16(int(v >> 16)); }

// RECT 0,0,0,0 (5 zero bits), 12 fps, one frame.
const QByteArray kMovieHeaderBody = QByteArray(1, '\0') + le16(12 << 8) + le16(1);

QByteArray fws(const QByteArray& tags, int version = 6, std::optional<quint32> declared = {}) {
    const QByteArray body = kMovieHeaderBody + tags;
    return "FWS" + QByteArray(1, char(version)) + le32(declared.value_or(quint32(8 + body.size()))) + body;
}

QByteArray cws(const QByteArray& uncompressedBody, quint32 declared) {
    uLongf size = compressBound(uLong(uncompressedBody.size()));
    QByteArray packed(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
              reinterpret_cast<const Bytef*>(uncompressedBody.constData()), uLong(uncompressedBody.size()), 9);
    packed.truncate(qsizetype(size));
    return "CWS" + QByteArray(1, char(8)) + le32(declared) + packed;
}

auto load(const QByteArray& bytes) {
    return swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
}

const QByteArray kShowFrame = tag(1, {});
const QByteArray kEnd = tag(0, {});
// PlaceObject2 placing character 1 at depth 1 (the character need not exist to be parsed).
const QByteArray kPlace = tag(26, QByteArray(1, char(0x02)) + le16(1) + le16(1));

TEST(MovieLoader, ReadsTheHeader) {
    // RECT with 15-bit fields: 0, 11000, 0, 8000 twips.
    const QByteArray rect = QByteArray::fromHex("7800055F00000FA000");
    const QByteArray bytes = "FWS" + QByteArray(1, char(9)) + le32(8 + 9 + 4) + rect + le16(0x1880) + le16(42);
    const auto movie = load(bytes);
    ASSERT_TRUE(movie);
    const swf::Header& h = (*movie)->header;
    EXPECT_EQ(h.version, 9);
    EXPECT_EQ(h.compression, swf::Compression::None);
    EXPECT_EQ(h.stage, (swf::Rect{0, 11000, 0, 8000}));
    EXPECT_DOUBLE_EQ(h.frameRate, 24.5);
    EXPECT_EQ(h.frameCount, 42);
    EXPECT_EQ((*movie)->timeline.frameCount(), 1);  // the frames present, at least one
}

TEST(MovieLoader, HeadersThatSayTooLittleAreErrors) {
    const std::vector<QByteArray> cases{
        "",
        "FWS",
        "FWS" + QByteArray(4, '\0'),
        "GIF89a" + QByteArray(20, '\0'),
        "FWS" + QByteArray(1, char(6)) + le32(8),                           // no stage rectangle
        "FWS" + QByteArray(1, char(6)) + le32(100) + QByteArray(2, '\0'),   // cut inside it
        "CWS" + QByteArray(1, char(6)) + le32(100) + QByteArray(30, 'x'),   // not zlib
        "ZWS" + QByteArray(1, char(13)) + le32(100) + QByteArray(6, '\0'),  // LZMA header cut short
    };
    for (const QByteArray& bytes : cases) EXPECT_FALSE(load(bytes)) << bytes.toHex().toStdString();
}

TEST(MovieLoader, ATagLongerThanTheDataEndsTheStreamAndKeepsWhatCameBefore) {
    const QByteArray liar = QByteArray(1, char(0x3F)) + char(0x06) /* DefineShape, long */ + le32(1000) + "abc";
    const auto movie = load(fws(kPlace + kShowFrame + kPlace + kShowFrame + liar + kShowFrame));
    ASSERT_TRUE(movie);
    EXPECT_EQ((*movie)->timeline.frameCount(), 2);
    ASSERT_EQ((*movie)->problems.size(), 1u);
    EXPECT_EQ((*movie)->problems[0].tagCode, 24);  // 0x063F >> 6
}

TEST(MovieLoader, UnknownTagsAreSkippedByLengthAndBrokenOnesAlone) {
    const QByteArray unknown = tag(777, QByteArray(100, '\x07'));
    const QByteArray brokenShape = tag(2, QByteArray(1, '\x01'));
    const auto movie = load(fws(unknown + kPlace + brokenShape + kShowFrame + kPlace + kShowFrame + kEnd));
    ASSERT_TRUE(movie);
    EXPECT_EQ((*movie)->timeline.frameCount(), 2);
    EXPECT_EQ((*movie)->timeline.frames[0].tags.size(), 1u);
    ASSERT_EQ((*movie)->problems.size(), 1u);
    EXPECT_EQ((*movie)->problems[0].tagCode, 2);
}

TEST(MovieLoader, FramesKeepTheirControlTagsInOrderAmongDefinitions) {
    const QByteArray sprite = tag(39, le16(7) + le16(1) + kPlace + kShowFrame + kEnd);
    const QByteArray remove = tag(28, le16(1));
    const QByteArray streamBlock = tag(19, QByteArray("\x80\x81", 2));
    const QByteArray brokenPlace = tag(26, QByteArray(1, '\x06'));
    const auto movie = load(fws(kPlace + sprite + remove + kShowFrame + streamBlock + kShowFrame + kPlace +
                                brokenPlace + kShowFrame + brokenPlace + kEnd));
    ASSERT_TRUE(movie);
    const swf::Timeline& timeline = (*movie)->timeline;
    // Trailing tags that do nothing make no frame of their own.
    ASSERT_EQ(timeline.frameCount(), 3);
    EXPECT_TRUE(timeline.complete);
    const swf::FrameTags& first = timeline.frames[0].tags;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<swf::PlaceObject>(first[0]));
    EXPECT_TRUE(std::holds_alternative<swf::RemoveObject>(first[1]));
    EXPECT_FALSE(first.mayHoldStreamSound());
    EXPECT_TRUE(timeline.frames[1].tags.mayHoldStreamSound());
    EXPECT_EQ(timeline.frames[1].tags.size(), 1u);
    EXPECT_EQ(timeline.frames[2].tags.size(), 1u);  // the broken placement is left out
    const auto* defined = std::get_if<swf::Sprite>((*movie)->character(7));
    ASSERT_TRUE(defined);
    EXPECT_EQ(defined->timeline.frames[0].tags.size(), 1u);
}

TEST(MovieLoader, TheDeclaredLengthBoundsTheBody) {
    const QByteArray tags = kShowFrame + kShowFrame + kShowFrame;
    const auto shorter = load(fws(tags, 6, quint32(8 + kMovieHeaderBody.size() + 4)));
    ASSERT_TRUE(shorter);
    EXPECT_EQ((*shorter)->timeline.frameCount(), 2);

    const auto longer = load(fws(tags, 6, 1 << 30));
    ASSERT_TRUE(longer);
    EXPECT_EQ((*longer)->timeline.frameCount(), 3);
    EXPECT_FALSE((*longer)->problems.empty());
}

TEST(MovieLoader, ACompressionBombStopsAtTheDeclaredLength) {
    // 16 MiB of ShowFrame tags in a few dozen kilobytes, declared as a small file.
    QByteArray frames;
    frames.reserve(16 << 20);
    while (frames.size() < (16 << 20)) frames += kShowFrame;
    const auto movie = load(cws(kMovieHeaderBody + frames, 8 + 5 + 2000));
    ASSERT_TRUE(movie);
    EXPECT_EQ((*movie)->timeline.frameCount(), 1000);
    EXPECT_FALSE((*movie)->problems.empty());
}

TEST(MovieLoader, CompressedMoviesLoadLikePlainOnes) {
    const QByteArray tags = kPlace + kShowFrame + kShowFrame;
    const auto movie = load(cws(kMovieHeaderBody + tags, quint32(8 + kMovieHeaderBody.size() + tags.size())));
    ASSERT_TRUE(movie);
    EXPECT_EQ((*movie)->header.compression, swf::Compression::Zlib);
    EXPECT_EQ((*movie)->timeline.frameCount(), 2);
    EXPECT_TRUE((*movie)->problems.empty());
}

TEST(MovieLoader, DeeplyNestedSpritesLoadWithoutRecursingWithoutBound) {
    QByteArray inner = kShowFrame;
    for (int depth = 0; depth < 300; ++depth) inner = tag(39, le16(100 + depth) + le16(1) + inner + kEnd);
    const auto movie = load(fws(inner + kShowFrame));
    ASSERT_TRUE(movie);
    EXPECT_TRUE((*movie)->character(399) != nullptr);
    EXPECT_FALSE((*movie)->problems.empty());
}

TEST(MovieLoader, TheFirstDefinitionOfAnIdStands) {
    const QByteArray spriteOneFrame = tag(39, le16(5) + le16(1) + kShowFrame + kEnd);
    const QByteArray spriteTwoFrames = tag(39, le16(5) + le16(2) + kShowFrame + kShowFrame + kEnd);
    const auto movie = load(fws(spriteOneFrame + spriteTwoFrames + kShowFrame));
    ASSERT_TRUE(movie);
    EXPECT_EQ(std::get<swf::Sprite>(*(*movie)->character(5)).timeline.frameCount(), 1);
}

// A stream gathers the pictures of VideoFrame tags by frame number, in sprites too; the first
// picture of a number stands, and pictures of streams the movie lacks are dropped.
TEST(MovieLoader, VideoFramesJoinTheirStream) {
    const QByteArray stream = tag(60, le16(3) + le16(2) + le16(320) + le16(240) + char(0x03) + char(2));
    const QByteArray frame0 = tag(61, le16(3) + le16(0) + "one");
    const QByteArray again0 = tag(61, le16(3) + le16(0) + "two");
    const QByteArray stray = tag(61, le16(9) + le16(0) + "nobody");
    const QByteArray inSprite = tag(39, le16(5) + le16(1) + tag(61, le16(3) + le16(1) + "three") + kShowFrame + kEnd);
    const auto movie = load(fws(stream + frame0 + again0 + stray + kShowFrame + inSprite + kShowFrame));
    ASSERT_TRUE(movie);
    const auto& video = std::get<swf::VideoStream>(*(*movie)->character(3));
    EXPECT_EQ(video.frameCount, 2);
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_EQ(video.deblocking, 1);
    EXPECT_TRUE(video.smoothing);
    EXPECT_EQ(video.codec, 2);
    ASSERT_EQ(video.frames.size(), 2u);
    const auto text = [](const swf::SharedSpan& span) {
        return QByteArray(reinterpret_cast<const char*>(span.bytes().data()), qsizetype(span.size));
    };
    EXPECT_EQ(text(video.frames.at(0)), "one");
    EXPECT_EQ(text(video.frames.at(1)), "three");
    EXPECT_EQ((*movie)->character(9), nullptr);
}

TEST(MovieLoader, LabelsBackgroundAndActionsLandInTheirFrames) {
    const QByteArray label = tag(43, QByteArray("intro") + '\0');
    const QByteArray background = tag(9, QByteArray::fromHex("102030"));
    const QByteArray action = tag(12, QByteArray::fromHex("0700"));
    const auto movie = load(fws(background + kShowFrame + label + action + kShowFrame));
    ASSERT_TRUE(movie);
    const auto& m = **movie;
    EXPECT_EQ(m.backgroundColor, (swf::Rgba{0x10, 0x20, 0x30, 255}));
    EXPECT_EQ(m.timeline.frameOfLabel("INTRO"), 1);
    ASSERT_EQ(m.timeline.frames[1].tags.size(), 1u);
    const auto& actions = std::get<swf::DoAction>(m.timeline.frames[1].tags[0]).actions->actions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].code, swf::ActionCode::Stop);
}

TEST(MovieLoader, AllThreeContainersLoadTheSameTimeline) {
    testing_swf::w::Tags tags;
    tags.placeObject2({}).showFrame().removeObject2(1).showFrame().end();
    for (const auto compression :
         {testing_swf::w::Compression::None, testing_swf::w::Compression::Zlib, testing_swf::w::Compression::Lzma}) {
        testing_swf::w::MovieHeader header;
        header.compression = compression;
        header.frameRate = 12.5;
        const auto movie = testing_swf::loadWritten(tags, header);
        ASSERT_TRUE(movie);
        EXPECT_EQ(movie->timeline.frameCount(), 2);
        EXPECT_DOUBLE_EQ(movie->header.frameRate, 12.5);
        EXPECT_TRUE(movie->problems.empty()) << movie->problems.front().toString().toStdString();
    }
}

}  // namespace
