// Every bitmap kind decodes to the pixels it was made from; broken and oversized ones to nothing.
#include "BitmapData.h"
#include "Compression.h"
#include "WrittenMovie.h"
#include "swf/format/BitmapParser.h"

#include <QColor>

namespace {

using namespace testing_swf;

// Four colour quadrants, odd-sized so that lossless rows need padding.
QImage quadrants(int width = 13, int height = 9) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           x < width / 2 ? (y < height / 2 ? 0xFFFF0000 : 0xFF00FF00)
                                         : (y < height / 2 ? 0xFF0000FF : 0xFFFFFFFF));
    return image;
}

const QImage& decoded(const swf::Movie& movie, std::uint16_t id) { return definition<swf::Bitmap>(movie, id).image(); }

// JPEG is lossy: colours are compared with a tolerance, away from the quadrant borders.
void expectQuadrants(const QImage& image, int tolerance) {
    ASSERT_EQ(image.size(), QSize(13, 9));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    const std::vector<std::pair<QPoint, QRgb>> probes{
        {{1, 1}, 0xFFFF0000}, {{1, 7}, 0xFF00FF00}, {{11, 1}, 0xFF0000FF}, {{11, 7}, 0xFFFFFFFF}};
    for (const auto& [point, rgb] : probes) {
        const QRgb got = image.pixel(point);
        EXPECT_NEAR(qRed(got), qRed(rgb), tolerance) << point.x() << "," << point.y();
        EXPECT_NEAR(qGreen(got), qGreen(rgb), tolerance);
        EXPECT_NEAR(qBlue(got), qBlue(rgb), tolerance);
        EXPECT_EQ(qAlpha(got), 255);
    }
}

TEST(BitmapParser, LosslessDirectBothVersions) {
    w::Tags tags;
    tags.defineBitsLossless(1, quadrants(), 1).defineBitsLossless(2, quadrants(), 2);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    expectQuadrants(decoded(*movie, 1), 0);
    expectQuadrants(decoded(*movie, 2), 0);
}

TEST(BitmapParser, LosslessPaletteWithPaddedRowsAndAlpha) {
    const std::vector<w::Rgba> palette{{255, 0, 0, 255}, {0, 0, 0, 0}, {0, 128, 0, 128}};
    QByteArray indices;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) indices.append(char((x + y) % 4));  // index 3 is outside the palette
    w::Tags tags;
    tags.defineBitsLosslessPalette(1, palette, 5, 3, indices, 2)
        .defineBitsLosslessPalette(2, palette, 5, 3, indices, 1);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const QImage& withAlpha = decoded(*movie, 1);
    ASSERT_EQ(withAlpha.size(), QSize(5, 3));
    EXPECT_EQ(withAlpha.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(withAlpha.pixel(1, 0)), 0);
    EXPECT_EQ(withAlpha.pixel(2, 0), qRgba(0, 128, 0, 128));
    EXPECT_EQ(qAlpha(withAlpha.pixel(3, 0)), 0);
    EXPECT_EQ(withAlpha.pixel(4, 2), qRgba(0, 128, 0, 128));  // last row, past the padding
    const QImage& opaque = decoded(*movie, 2);
    EXPECT_EQ(opaque.pixel(1, 0), 0xFF000000u);
}

TEST(BitmapParser, Lossless15BitColours) {
    // Format 4: one 16-bit big-endian pixel of 5-bit channels, rows padded to 4 bytes.
    QByteArray body;
    body.append(char(1)).append(char(0)).append(char(4)).append(char(1)).append(char(0)).append(char(2)).append(
        char(0));
    const QByteArray rows = QByteArray::fromHex(
        "7C000000"
        "03E00000");  // red, then green
    body += w::zlibCompress(rows);
    w::Tags tags;
    tags.tag(w::TagCode::DefineBitsLossless, body);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const QImage& image = decoded(*movie, 1);
    ASSERT_EQ(image.size(), QSize(1, 2));
    EXPECT_EQ(image.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.pixel(0, 1), 0xFF00FF00u);
}

TEST(BitmapParser, BrokenLosslessDataDecodesToNothingOrToTheRowsThatCame) {
    QByteArray huge;
    huge.append(char(1)).append(char(0)).append(char(5)).append(char(0xFF)).append(char(0xFF));
    huge.append(char(0xFF)).append(char(0xFF));
    huge += w::zlibCompress(QByteArray(1000, '\xFF'));
    QByteArray shortData;
    shortData.append(char(2)).append(char(0)).append(char(5)).append(char(4)).append(char(0)).append(char(4)).append(
        char(0));
    shortData += w::zlibCompress(QByteArray(4 * 4 * 2, '\xFF'));  // two rows of four
    w::Tags tags;
    tags.tag(w::TagCode::DefineBitsLossless, huge).tag(w::TagCode::DefineBitsLossless2, shortData);
    tags.tag(w::TagCode::DefineBitsLossless2, QByteArray::fromHex("0300"
                                                                  "09"
                                                                  "0100"
                                                                  "0100"));  // unknown format
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    EXPECT_TRUE(decoded(*movie, 1).isNull());
    const QImage& partial = decoded(*movie, 2);
    ASSERT_EQ(partial.size(), QSize(4, 4));
    EXPECT_EQ(partial.pixel(3, 1), 0xFFFFFFFFu);
    EXPECT_EQ(qAlpha(partial.pixel(0, 2)), 0);
    EXPECT_EQ(movie->character(3), nullptr);
}

TEST(BitmapParser, JpegKinds) {
    const QByteArray jpeg = w::encodeJpeg(quadrants(), 95);
    ASSERT_FALSE(jpeg.isEmpty());
    const w::JpegParts parts = w::splitJpegTables(jpeg);
    const QByteArray strayHeader = QByteArray::fromHex("FFD9FFD8") + jpeg;
    w::Tags tags;
    tags.defineBitsJpeg2(1, jpeg)
        .defineBitsJpeg2(2, strayHeader)
        .jpegTables(parts.tables)
        .defineBits(3, parts.image)
        .defineBitsJpeg2(4, parts.tables + parts.image)
        .defineBitsJpeg4(5, jpeg, {}, 1.0);
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    for (std::uint16_t id = 1; id <= 5; ++id) {
        SCOPED_TRACE(id);
        expectQuadrants(decoded(*movie, id), 40);
    }
}

TEST(BitmapParser, Jpeg3AlphaPlane) {
    QImage image = quadrants();
    QImage alpha(image.size(), QImage::Format_ARGB32);
    alpha.fill(Qt::transparent);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 6; ++x) alpha.setPixel(x, y, qRgba(255, 0, 0, 255));  // left half opaque
    w::Tags tags;
    tags.defineBitsJpeg3(1, w::encodeJpeg(image, 95), w::alphaPlaneData(alpha))
        .defineBitsJpeg3(2, w::encodeJpeg(image, 95), w::zlibCompress("xx"));  // plane too short: opaque
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const QImage& masked = decoded(*movie, 1);
    ASSERT_EQ(masked.size(), QSize(13, 9));
    EXPECT_EQ(qAlpha(masked.pixel(1, 1)), 255);
    EXPECT_EQ(masked.pixel(11, 7), 0u);  // transparent, and premultiplied down to nothing
    expectQuadrants(decoded(*movie, 2), 40);
}

TEST(BitmapParser, GarbageJpegDecodesToNothing) {
    w::Tags tags;
    tags.defineBitsJpeg2(1, QByteArray::fromHex("FFD8FFE000") + QByteArray(50, 'x')).defineBitsJpeg2(2, {});
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    EXPECT_TRUE(decoded(*movie, 1).isNull());
    EXPECT_TRUE(decoded(*movie, 2).isNull());
}

TEST(BitmapParser, NormalizeJpegMergesStreams) {
    struct Case {
        const char* in;
        const char* out;
    };
    const std::vector<Case> cases{
        {"FFD9FFD8FFD8FFDB0003AAFFDA0102", "FFD8FFDB0003AAFFDA0102"},                  // stray header
        {"FFD8FFC40003BBFFD9FFD8FFDB0003AAFFDA01", "FFD8FFC40003BBFFDB0003AAFFDA01"},  // tables, then image
        {"FFD8FFDB0009AA", "FFD8FFDB0009AA"},                                          // segment longer than data
        {"0102", "0102"},
    };
    for (const Case& c : cases) {
        const QByteArray in = QByteArray::fromHex(c.in);
        const auto out =
            swf::normalizeJpeg({reinterpret_cast<const std::uint8_t*>(in.constData()), std::size_t(in.size())});
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(out.size())).toHex().toUpper(),
                  QByteArray(c.out))
            << c.in;
    }
}

}  // namespace
