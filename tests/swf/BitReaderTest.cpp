// Bit fields are read most significant bit first, across byte boundaries, and never past the end.
#include "swf/io/BitReader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Field {
    char kind;  // 'u' unsigned, 's' signed, 'f' 16.16
    int bits;
    double expected;
};

struct BitCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<Field> fields;
};

class BitFields : public ::testing::TestWithParam<BitCase> {};

TEST_P(BitFields, ReadAsPacked) {
    const BitCase& c = GetParam();
    swf::ByteReader bytes(c.bytes);
    swf::BitReader bits(bytes);
    for (const Field& f : c.fields) {
        double value = 0;
        if (f.kind == 'u') value = bits.ub(f.bits).value();
        if (f.kind == 's') value = bits.sb(f.bits).value();
        if (f.kind == 'f') value = bits.fb(f.bits).value();
        EXPECT_DOUBLE_EQ(value, f.expected) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BitFields,
    ::testing::Values(BitCase{"nibbles", {0xA5}, {{'u', 4, 10}, {'u', 4, 5}}},
                      BitCase{"across bytes", {0x01, 0x80}, {{'u', 7, 0}, {'u', 2, 3}, {'u', 7, 0}}},
                      BitCase{"zero width reads nothing", {0xFF}, {{'u', 0, 0}, {'u', 8, 255}}},
                      BitCase{"negative", {0xF0}, {{'s', 4, -1}, {'s', 4, 0}}},
                      BitCase{"most negative", {0x80}, {{'s', 8, -128}}},
                      BitCase{"32 bits", {0xFF, 0xFF, 0xFF, 0xFE}, {{'s', 32, -2}}},
                      BitCase{"full unsigned 32", {0xFF, 0xFF, 0xFF, 0xFF}, {{'u', 32, 4294967295.0}}},
                      BitCase{"fixed minus a half", {0xC0, 0x00, 0x00}, {{'f', 17, -0.5}}},
                      BitCase{"fixed 1.5 in 18 bits", {0x60, 0x00, 0x00}, {{'f', 18, 1.5}}}),
    [](const auto& testCase) {
        std::string name = testCase.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(BitReader, ReadingPastTheEndIsAnErrorWithItsOffset) {
    const std::vector<std::uint8_t> data{0xFF, 0xFF};
    swf::ByteReader bytes(data, 100, 2);
    swf::BitReader bits(bytes);
    ASSERT_TRUE(bits.ub(12));
    const auto past = bits.ub(5);
    ASSERT_FALSE(past);
    EXPECT_EQ(past.error().tagCode, 2);
    EXPECT_EQ(past.error().offset, 102u);
}

TEST(BitReader, AlignLeavesTheByteReaderAfterThePartlyReadByte) {
    const std::vector<std::uint8_t> data{0xFF, 0x12, 0x34};
    swf::ByteReader bytes(data);
    {
        swf::BitReader bits(bytes);
        ASSERT_TRUE(bits.ub(3));
    }
    EXPECT_EQ(bytes.u16().value(), 0x3412);
}

TEST(BitReader, RefusesImpossibleWidths) {
    const std::vector<std::uint8_t> data(8, 0);
    swf::ByteReader bytes(data);
    swf::BitReader bits(bytes);
    EXPECT_FALSE(bits.ub(33));
    EXPECT_FALSE(bits.ub(-1));
}

}  // namespace
