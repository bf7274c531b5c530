// Little-endian numbers, strings in both of the format's encodings, and bounds everywhere.
#include "swf/io/ByteReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint8_t> bytesOf(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

TEST(ByteReader, ReadsLittleEndianNumbers) {
    const auto data = bytesOf({0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0x80, 0x01});
    swf::ByteReader r(data);
    EXPECT_EQ(r.u16().value(), 0x1234);
    EXPECT_EQ(r.u32().value(), 0x12345678u);
    EXPECT_EQ(r.i16().value(), -1);
    EXPECT_DOUBLE_EQ(r.fixed8().value(), 1.5);
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteReader, AShortReadFailsAndConsumesNothing) {
    const auto data = bytesOf({1, 2, 3});
    swf::ByteReader r(data, 40, 12);
    ASSERT_TRUE(r.u16());
    const auto wide = r.u32();
    ASSERT_FALSE(wide);
    EXPECT_EQ(wide.error().offset, 42u);
    EXPECT_EQ(wide.error().tagCode, 12);
    EXPECT_EQ(r.u8().value(), 3);
    EXPECT_FALSE(r.take(1));
    EXPECT_FALSE(r.skip(1));
    EXPECT_FALSE(r.sub(1));
}

TEST(ByteReader, SubReaderIsBoundedAndKeepsAbsoluteOffsets) {
    const auto data = bytesOf({9, 1, 2, 3, 4});
    swf::ByteReader r(data, 8);
    ASSERT_TRUE(r.u8());
    auto sub = r.sub(2).value();
    EXPECT_EQ(sub.absoluteOffset(), 9u);
    EXPECT_EQ(sub.u16().value(), 0x0201);
    EXPECT_FALSE(sub.u8());
    EXPECT_EQ(r.u8().value(), 3);
}

struct StringCase {
    std::vector<std::uint8_t> bytes;
    int version;
    QString expected;
};

TEST(ByteReader, StringsDecodeByMovieVersion) {
    const std::vector<StringCase> cases{
        {bytesOf({'a', 'b', 0}), 3, "ab"},
        {bytesOf({0xE3, 0x81, 0x82, 0}), 6, QString::fromUtf8("\xE3\x81\x82")},
        {bytesOf({0xE3, 0x81, 0x82, 0}), 5, QString::fromUtf8("\xE3\x81\x82")},  // valid UTF-8 in an old movie
        {bytesOf({0xE9, 't', 0xE9, 0}), 5, QString::fromLatin1("\xE9t\xE9")},
        {bytesOf({0}), 8, ""},
    };
    for (const auto& c : cases) {
        swf::ByteReader r(c.bytes);
        EXPECT_EQ(r.string(c.version).value(), c.expected);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(ByteReader, UnterminatedStringIsAnError) {
    const auto data = bytesOf({'a', 'b'});
    swf::ByteReader r(data);
    EXPECT_FALSE(r.string(8));
}

}  // namespace
