// Bounds-checked reading of the format's bit fields (most significant bit first).
#pragma once

#include "swf/io/ByteReader.h"

#include <cstdint>

namespace swf {

// Reads bit fields from a ByteReader, starting at its position; align() returns to whole bytes
// and leaves the byte reader just past the bits consumed. Bytes are read ahead a word at a time,
// so the byte reader must not be read between align() calls.
class BitReader {
public:
    explicit BitReader(ByteReader& bytes) : bytes_(bytes) {}
    ~BitReader() { align(); }
    BitReader(const BitReader&) = delete;
    BitReader& operator=(const BitReader&) = delete;

    // 0 ... 32 bits. Inline: shapes are millions of small fields, and most need no new byte.
    Result<std::uint32_t> ub(int bits) {
        if (bits > bitsLeft_ || bits <= 0) return ubSlow(bits);
        bitsLeft_ -= bits;
        return static_cast<std::uint32_t>((buffer_ >> bitsLeft_) & ((std::uint64_t{1} << bits) - 1));
    }
    Result<std::int32_t> sb(int bits) {  // sign-extended
        auto raw = ub(bits);
        if (!raw) return std::unexpected(raw.error());
        if (bits == 0) return 0;
        // Shift the field's sign bit to the top of a 64-bit word, then back arithmetically.
        return static_cast<std::int32_t>(static_cast<std::int64_t>(std::uint64_t{*raw} << (64 - bits)) >> (64 - bits));
    }
    Result<double> fb(int bits);  // signed 16.16
    Result<bool> flag() {
        auto v = ub(1);
        if (!v) return std::unexpected(v.error());
        return *v != 0;
    }
    // Whole bytes read ahead go back to the byte reader.
    void align() {
        bytes_.unread(static_cast<std::size_t>(bitsLeft_ / 8));
        bitsLeft_ = 0;
    }

private:
    Result<std::uint32_t> ubSlow(int bits);

    ByteReader& bytes_;
    std::uint64_t buffer_ = 0;  // the low bitsLeft_ bits are unread
    int bitsLeft_ = 0;
};

}  // namespace swf
