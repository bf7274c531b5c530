#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <random>

#include "TempFolder.h"
#include "app/Module1.h"
#include "skin/ImageBox.h"
#include "skin/SkinDefinition.h"

using namespace rv;

namespace {

TEST(SkinDefinitionLines, EachLineEndEndsALine) {
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<QByteArray> lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"last line without an end", "a\r\nb", {"a", "b"}},
        {"empty lines keep their place", "a\r\n\r\nc\r\n", {"a", "", "c"}},
        {"LF CR is two line ends", "a\n\rb", {"a", "", "b"}},
        {"spaces are part of the name", " a.png \r\n", {" a.png "}},
        {"empty file", "", {}},
        {"a lone line end", "\r\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(skinDefinitionLines(c.bytes, 11), c.lines) << c.name;
}

// Random definitions made of letters, blanks and line ends: the lines never hold a line end, and
// below the limit there is one line per line end plus one for trailing text.
TEST(SkinDefinitionLines, AnyBytesSplitIntoWholeLines) {
    std::mt19937 random(4);
    const char alphabet[] = {'a', ' ', '\r', '\n', '\0'};
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int length = int(random() % 40);
        for (int i = 0; i < length; ++i) bytes += alphabet[random() % sizeof alphabet];
        const auto lines = skinDefinitionLines(bytes, 11);
        ASSERT_LE(lines.size(), 11u);
        for (const QByteArray& line : lines)
            ASSERT_FALSE(line.contains('\r') || line.contains('\n')) << bytes.toHex().toStdString();
        if (lines.size() == 11u) continue;
        const qsizetype ends = bytes.count('\r') + bytes.count('\n') - bytes.count("\r\n");
        const bool trailing = !bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n';
        ASSERT_EQ(qsizetype(lines.size()), ends + (trailing ? 1 : 0)) << bytes.toHex().toStdString();
    }
}

TEST(SkinDefinitionLines, StopsAtTheLimit) {
    EXPECT_EQ(skinDefinitionLines("1\n2\n3\n4\n", 2), (std::vector<QByteArray>{"1", "2"}));
}

class SkinFileTest : public ::testing::Test {
protected:
    test::TempFolder folder;
    Module1 m;
    void SetUp() override { m.AppFolder = folder.path(); }
    void writeSkin(const QString& name, const QByteArray& bytes) { folder.write("skins/" + name, bytes); }
    bool load(const QString& name) {
        m.Settings.SkinName = name;
        return LoadSkinFile(m);
    }
};

QByteArray numberedLines(int count, const char* end = "\r\n") {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += "p" + QByteArray::number(i) + ".png" + end;
    return bytes;
}

TEST_F(SkinFileTest, ElevenLinesFillEverySlot) {
    writeSkin("Eleven", numberedLines(11));
    ASSERT_TRUE(load("Eleven"));
    for (int slot = 0; slot < SkinSlotCount; ++slot) EXPECT_EQ(m.SkinImages[slot], QString("p%1.png").arg(slot));
}

TEST_F(SkinFileTest, TenLinesLeaveTheLastSlotEmpty) {
    writeSkin("Ten", numberedLines(10));
    ASSERT_TRUE(load("Ten"));
    EXPECT_EQ(m.SkinImages[9], "p9.png");
    EXPECT_TRUE(m.SkinImages[10].isEmpty());
}

TEST_F(SkinFileTest, LinesPastTheEleventhAreIgnored) {
    writeSkin("Long", numberedLines(15, "\n"));
    ASSERT_TRUE(load("Long"));
    EXPECT_EQ(m.SkinImages[10], "p10.png");
}

TEST_F(SkinFileTest, EmptyLineKeepsWhatTheSkinBeforeGave) {
    writeSkin("A", numberedLines(11));
    writeSkin("B", "b0\r\nb1\r\n\r\nb3\r\n\r\n");
    ASSERT_TRUE(load("A"));
    ASSERT_TRUE(load("B"));
    const QString expected[] = {"b0", "b1", "p2.png", "b3", "p4.png", "p5.png"};
    for (int slot = 0; slot < 6; ++slot) EXPECT_EQ(m.SkinImages[slot], expected[slot]) << slot;
}

TEST_F(SkinFileTest, NamesAreTakenAsTheyStand) {
    writeSkin("Odd", " spaced.png \rsub/inner.png\r\n");
    ASSERT_TRUE(load("Odd"));
    EXPECT_EQ(m.SkinImages[0], " spaced.png ");
    EXPECT_EQ(m.SkinImages[1], "sub/inner.png");
}

TEST_F(SkinFileTest, UnreadableDefinitionChangesNothing) {
    m.SkinImages[0] = "kept.png";
    folder.write("skins/Folder/x.png", "x");
    for (const QString& name : {QString("Missing"), QString("Folder"), QString(), QString("../../../dev/zero")}) {
        EXPECT_FALSE(load(name)) << name.toStdString();
        EXPECT_EQ(m.SkinImages[0], "kept.png") << name.toStdString();
    }
}

TEST_F(SkinFileTest, HugeDefinitionIsReadOnlyAsFarAsNeeded) {
    QByteArray bytes = "first.png\r\n" + QByteArray(200 * 1024, 'x');
    writeSkin("Huge", bytes);
    ASSERT_TRUE(load("Huge"));
    EXPECT_EQ(m.SkinImages[0], "first.png");
    EXPECT_TRUE(m.SkinImages[1].isEmpty()) << "the cut-off rest names nothing";
}

QByteArray png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(SkinFileTest, PictureSizeIsInTwips) {
    folder.write("skins/sprite.png", png({90, 20}, Qt::red));
    m.SkinImages[1] = "sprite.png";
    ImageBox imgTemp;
    ASSERT_TRUE(LoadSkinPicture(m, imgTemp, 1));
    EXPECT_EQ(imgTemp.pictureSizeTwips(15), QSize(1350, 300));
    EXPECT_EQ(imgTemp.size(), QSize(90, 20)) << "the image takes the picture's size";
}

TEST_F(SkinFileTest, FailedPictureKeepsThePictureBefore) {
    folder.write("skins/good.png", png({4, 3}, Qt::blue));
    folder.write("skins/text.png", "not a picture");
    folder.write("skins/cut.png", png({4, 3}, Qt::green).left(40));
    folder.write("skins/Folder/x", "x");
    m.SkinImages = {"good.png", "", "missing.png", "text.png", "cut.png", "Folder", "../../../../dev/zero"};
    ImageBox imgTemp;
    ASSERT_TRUE(LoadSkinPicture(m, imgTemp, 0));
    for (int slot : {1, 2, 3, 4, 5, 6, 11, -1}) {
        EXPECT_FALSE(LoadSkinPicture(m, imgTemp, slot)) << slot;
        EXPECT_EQ(imgTemp.picture().size(), QSize(4, 3)) << slot;
        EXPECT_EQ(imgTemp.picture().pixelColor(0, 0), QColor(Qt::blue)) << slot;
    }
}

QByteArray encoded(const char* format) {
    QImage image(6, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST_F(SkinFileTest, EveryUsualPictureFormatLoads) {
    // Qt writes no GIF: the smallest GIF there is, one white pixel.
    const QByteArray gif(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00"
        "\x00\x02\x02\x44\x01\x00;",
        35);
    const struct {
        const char* name;
        QByteArray bytes;
        QSize size;
    } cases[] = {{"pic.png", encoded("PNG"), {6, 2}},
                 {"pic.bmp", encoded("BMP"), {6, 2}},
                 {"pic.jpg", encoded("JPEG"), {6, 2}},
                 {"pic.gif", gif, {1, 1}},
                 {"png-named.bmp", encoded("PNG"), {6, 2}}};
    for (const auto& c : cases) {
        folder.write(QString("skins/") + c.name, c.bytes);
        m.SkinImages[0] = c.name;
        ImageBox imgTemp;
        EXPECT_TRUE(LoadSkinPicture(m, imgTemp, 0)) << c.name;
        EXPECT_EQ(imgTemp.picture().size(), c.size) << c.name;
    }
}

}  // namespace
