// Bounds-checked reading of the format's bit fields (most significant bit first).
#pragma once

#include "swf/io/ByteReader.h"

#include <cstdint>

namespace swf {

// Reads bit fields from a ByteReader, starting at its position; align() returns to whole bytes
// and moves the byte reader past the bits consumed.
class BitReader {
public:
    explicit BitReader(ByteReader& bytes) : bytes_(bytes) {}
    ~BitReader() { align(); }
    BitReader(const BitReader&) = delete;
    BitReader& operator=(const BitReader&) = delete;

    Result<std::uint32_t> ub(int bits);  // 0 ... 32 bits
    Result<std::int32_t> sb(int bits);   // sign-extended
    Result<double> fb(int bits);         // signed 16.16
    Result<bool> flag() {
        auto v = ub(1);
        if (!v) return std::unexpected(v.error());
        return *v != 0;
    }
    void align() { bitsLeft_ = 0; }

private:
    ByteReader& bytes_;
    std::uint64_t buffer_ = 0;  // the low bitsLeft_ bits are unread
    int bitsLeft_ = 0;
};

}  // namespace swf
