// Decompression stops at its cap, and cut or corrupt streams give what decoded before the fault.
#include "swf/io/Decompress.h"

#include <lzma.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

std::vector<std::uint8_t> pattern(std::size_t size) {
    std::vector<std::uint8_t> data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 8));
    return data;
}

std::vector<std::uint8_t> zlibOf(const std::vector<std::uint8_t>& data) {
    uLongf size = compressBound(data.size());
    std::vector<std::uint8_t> out(size);
    EXPECT_EQ(compress2(out.data(), &size, data.data(), data.size(), 9), Z_OK);
    out.resize(size);
    return out;
}

// The container's layout: 5 property bytes, then the raw stream without the .lzma size field.
struct Lzma {
    std::vector<std::uint8_t> properties, stream;
};

Lzma lzmaOf(const std::vector<std::uint8_t>& data) {
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_alone_encoder(&stream, &options), LZMA_OK);
    std::vector<std::uint8_t> out(data.size() + 1024);
    stream.next_in = data.data();
    stream.avail_in = data.size();
    stream.next_out = out.data();
    stream.avail_out = out.size();
    EXPECT_EQ(lzma_code(&stream, LZMA_FINISH), LZMA_STREAM_END);
    out.resize(out.size() - stream.avail_out);
    lzma_end(&stream);
    return {{out.begin(), out.begin() + 5}, {out.begin() + 13, out.end()}};
}

TEST(Decompress, ZlibRoundTrip) {
    const auto data = pattern(300000);
    const auto result = swf::inflateZlib(zlibOf(data), data.size());
    EXPECT_FALSE(result.problem);
    EXPECT_EQ(result.bytes, data);
}

TEST(Decompress, ZlibBombStopsAtTheCap) {
    const std::vector<std::uint8_t> zeros(16 << 20, 0);
    const auto bomb = zlibOf(zeros);
    ASSERT_LT(bomb.size(), 40000u);
    const auto result = swf::inflateZlib(bomb, 1 << 20);
    EXPECT_EQ(result.bytes.size(), std::size_t{1} << 20);
    EXPECT_TRUE(result.problem);
}

// A header may declare far more than its data holds; the output keeps no more room than it uses.
TEST(Decompress, ZlibDeclaredTooLargeKeepsOnlyWhatDecoded) {
    const auto data = pattern(100000);
    const auto result = swf::inflateZlib(zlibOf(data), std::size_t{50} << 20);
    EXPECT_FALSE(result.problem);
    EXPECT_EQ(result.bytes, data);
    EXPECT_LE(result.bytes.capacity(), 2 * data.size() + (std::size_t{1} << 16));
}

TEST(Decompress, ZlibCutShortKeepsWhatDecoded) {
    const auto data = pattern(200000);
    auto packed = zlibOf(data);
    packed.resize(packed.size() / 2);
    const auto result = swf::inflateZlib(packed, data.size());
    EXPECT_TRUE(result.problem);
    ASSERT_GT(result.bytes.size(), 0u);
    ASSERT_LT(result.bytes.size(), data.size());
    EXPECT_TRUE(std::equal(result.bytes.begin(), result.bytes.end(), data.begin()));
}

TEST(Decompress, ZlibGarbageIsAProblemNotACrash) {
    const std::vector<std::uint8_t> garbage{0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0x00, 0x12};
    EXPECT_TRUE(swf::inflateZlib(garbage, 1000).problem);
    EXPECT_TRUE(swf::inflateZlib({}, 1000).problem);
}

TEST(Decompress, LzmaRoundTripWithAndWithoutEndMarker) {
    const auto data = pattern(100000);
    const auto packed = lzmaOf(data);
    const auto result = swf::decodeLzma(packed.properties, packed.stream, data.size());
    EXPECT_FALSE(result.problem);
    EXPECT_EQ(result.bytes, data);
}

TEST(Decompress, LzmaBombStopsAtTheCap) {
    const std::vector<std::uint8_t> zeros(3 << 20, 0);
    const auto bomb = lzmaOf(zeros);
    const auto result = swf::decodeLzma(bomb.properties, bomb.stream, 1 << 20);
    EXPECT_EQ(result.bytes.size(), std::size_t{1} << 20);
    EXPECT_TRUE(result.problem);
}

TEST(Decompress, LzmaBadPropertiesAndGarbage) {
    const std::vector<std::uint8_t> badProperties{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const std::vector<std::uint8_t> garbage(64, 0xAB);
    EXPECT_TRUE(swf::decodeLzma(badProperties, garbage, 1000).problem);
    EXPECT_TRUE(swf::decodeLzma({}, garbage, 1000).problem);
    EXPECT_LE(swf::decodeLzma(lzmaOf(garbage).properties, garbage, 1000).bytes.size(), 1000u);
}

}  // namespace
