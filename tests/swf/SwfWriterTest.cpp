// The SWF writer's bit packing against byte sequences worked out by hand from the format,
// and its file containers against zlib and liblzma.
#include "BitmapData.h"
#include "SwfRecords.h"
#include "SwfWriter.h"

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

#include <QImage>
#include <QtEndian>

namespace rv::swfwriter {
namespace {

template <typename Write>
QByteArray written(Write write) {
    BitWriter out;
    write(out);
    return out.bytes();
}

TEST(SwfWriterRecords, PackKnownBytes) {
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* expected;
    };
    ColorTransform halfAlpha;
    halfAlpha.mulA = 128;
    ColorTransform add;
    add.addR = -100;
    add.addB = 50;
    const Case cases[] = {
        {"550x400 stage rect", written([](auto& w) {
             writeRect(w, {0, 11000, 0, 8000});
         }),
         "7800055f00000fa000"},
        {"empty rect", written([](auto& w) { writeRect(w, {}); }), "00"},
        {"translation", written([](auto& w) { writeMatrix(w, Matrix::translation(20, -20)); }), "0ca580"},
        {"identity", written([](auto& w) { writeMatrix(w, {}); }), "00"},
        {"scale", written([](auto& w) { writeMatrix(w, Matrix::scale(2, 0.5)); }), "cd000008000000"},
        {"skew", written([](auto& w) {
             writeMatrix(w, {1, 1, 1, -1, 0, 0});
         }),
         "648000600000"},
        {"alpha multiply", written([&](auto& w) { writeColorTransform(w, halfAlpha, true); }), "690040100200"},
        {"add terms", written([&](auto& w) { writeColorTransform(w, add, true); }), "a27000c800"},
        {"no alpha, no terms", written([&](auto& w) { writeColorTransform(w, halfAlpha, false); }), "04"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.bytes.toHex(), QByteArray(c.expected)) << c.what;
}

TEST(SwfWriterTags, HeaderIsShortBelow63BytesUnlessAskedLong) {
    struct Case {
        qsizetype bodySize;
        bool longHeader;
        const char* header;
    };
    for (const Case& c : {Case{0, false, "4000"}, Case{62, false, "7e00"}, Case{63, false, "7f003f000000"},
                          Case{0, true, "7f0000000000"}}) {
        Tags tags;
        tags.tag(TagCode::ShowFrame, QByteArray(c.bodySize, 'x'), c.longHeader);
        EXPECT_EQ(tags.bytes().left(tags.bytes().size() - c.bodySize).toHex(), QByteArray(c.header)) << c.bodySize;
    }
}

TEST(SwfWriterShapes, EdgesTooLongForTheirFieldsAreSplitIntoEqualPieces) {
    auto encoded = [](const Shape& s) { return written([&](auto& w) { s.writeWithStyles(w, 1); }); };
    Shape oneEdge, fourEdges;
    oneEdge.moveTo(0, 0).lineTo(200000, 0).curveTo(200000, 300000, 0, 300000);
    fourEdges.moveTo(0, 0).lineTo(50000, 0).lineTo(100000, 0).lineTo(150000, 0).lineTo(200000, 0);
    fourEdges
        .curveTo(200000, 75000, 187500, 131250)  // the same curve cut at t = 1/4, 1/2, 3/4
        .curveTo(175000, 187500, 150000, 225000)
        .curveTo(125000, 262500, 87500, 281250)
        .curveTo(50000, 300000, 0, 300000);
    EXPECT_EQ(encoded(oneEdge).toHex(), encoded(fourEdges).toHex());
    EXPECT_EQ(oneEdge.edgeBounds().xMax, 200000);
}

TEST(SwfWriterActions, EncodeCodesLengthsAndPayloads) {
    EXPECT_EQ(Actions().gotoFrame(3).trace("hi").stop().bytes().toHex(), QByteArray("8102000300960400006869002607"
                                                                                    "00"));
    EXPECT_EQ(Actions().gotoLabel("a").getUrl("u", "").bytes().toHex(), QByteArray("8c0200610083030075000000"));
}

QByteArray inflate(const QByteArray& data, qsizetype size) {
    QByteArray out(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    const int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &length,
                                  reinterpret_cast<const Bytef*>(data.constData()), static_cast<uLong>(data.size()));
    return result == Z_OK ? out.left(static_cast<qsizetype>(length)) : QByteArray();
}

QByteArray unlzma(const QByteArray& properties, const QByteArray& data, qsizetype size) {
    // Rebuilt as an .lzma file of unknown length, which liblzma reads up to the end marker.
    const QByteArray file = properties + QByteArray(8, '\xff') + data;
    QByteArray out(size + 16, '\0');
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK) return {};
    stream.next_in = reinterpret_cast<const uint8_t*>(file.constData());
    stream.avail_in = static_cast<size_t>(file.size());
    stream.next_out = reinterpret_cast<uint8_t*>(out.data());
    stream.avail_out = static_cast<size_t>(out.size());
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    const auto length = static_cast<qsizetype>(stream.total_out);
    lzma_end(&stream);
    return result == LZMA_STREAM_END ? out.left(length) : QByteArray();
}

TEST(SwfWriterFile, CompressedBodiesUnpackToTheUncompressedOne) {
    Tags tags;
    tags.setBackgroundColor({1, 2, 3}).showFrame().end();
    MovieHeader header;
    header.frameRate = 12.5;
    const QByteArray plain = writeSwf(header, tags);
    ASSERT_EQ(plain.left(4), QByteArray("FWS\x0a"));
    EXPECT_EQ(qFromLittleEndian<quint32>(plain.constData() + 4), plain.size());
    // After the stage rect: 12.5 fps in 8.8 fixed point, one frame.
    EXPECT_EQ(plain.mid(8 + 9, 4).toHex(), QByteArray("800c0100"));

    header.compression = Compression::Zlib;
    const QByteArray cws = writeSwf(header, tags);
    EXPECT_EQ(cws.left(8), QByteArray("CWS") + plain.mid(3, 5));
    EXPECT_EQ(inflate(cws.mid(8), plain.size()), plain.mid(8));

    header.compression = Compression::Lzma;
    const QByteArray zws = writeSwf(header, tags);
    EXPECT_EQ(zws.left(8), QByteArray("ZWS") + plain.mid(3, 5));
    const QByteArray stream = zws.mid(17);
    EXPECT_EQ(qFromLittleEndian<quint32>(zws.constData() + 8), stream.size());
    EXPECT_EQ(unlzma(zws.mid(12, 5), stream, plain.size()), plain.mid(8));
}

TEST(SwfWriterBitmaps, JpegTablesAndImageRejoinIntoTheSamePicture) {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(qRgb(200, 40, 90));
    const QByteArray jpeg = encodeJpeg(image);
    ASSERT_FALSE(jpeg.isEmpty());
    const JpegParts parts = splitJpegTables(jpeg);
    EXPECT_FALSE(parts.image.contains("\xff\xdb")) << "quantisation tables belong to JPEGTables";
    // A reader joins the two streams by dropping the tables' EOI and the image's SOI.
    const QImage joined = QImage::fromData(parts.tables.chopped(2) + parts.image.mid(2), "JPG");
    ASSERT_EQ(joined.size(), image.size());
    EXPECT_NEAR(qRed(joined.pixel(8, 4)), 200, 8);
}

}  // namespace
}  // namespace rv::swfwriter
