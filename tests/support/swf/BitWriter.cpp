// Bit and byte packing for the SWF writer.
#include "BitWriter.h"

#include <algorithm>
#include <cmath>

namespace rv::swfwriter {

void BitWriter::writeUB(int bits, uint32_t value) {
    for (int i = bits - 1; i >= 0; --i) {
        pending_ = static_cast<uint8_t>((pending_ << 1) | ((value >> i) & 1U));
        if (++bitCount_ == 8) {
            bytes_.append(static_cast<char>(pending_));
            pending_ = 0;
            bitCount_ = 0;
        }
    }
}

void BitWriter::writeSB(int bits, int32_t value) {
    // Two's complement truncated to the field: the caller chose bits with signedBits().
    writeUB(bits, static_cast<uint32_t>(value));
}

void BitWriter::align() {
    if (bitCount_ > 0) writeUB(8 - bitCount_, 0);
}

void BitWriter::writeU8(uint8_t value) {
    align();
    bytes_.append(static_cast<char>(value));
}

void BitWriter::writeU16(uint16_t value) {
    writeU8(static_cast<uint8_t>(value & 0xFF));
    writeU8(static_cast<uint8_t>(value >> 8));
}

void BitWriter::writeU32(uint32_t value) {
    writeU16(static_cast<uint16_t>(value & 0xFFFF));
    writeU16(static_cast<uint16_t>(value >> 16));
}

void BitWriter::writeFixed8(double value) { writeS16(static_cast<int16_t>(std::lround(value * 256.0))); }

void BitWriter::writeString(const QString& text) {
    writeBytes(text.toUtf8());
    writeU8(0);
}

void BitWriter::writeBytes(const QByteArray& bytes) {
    align();
    bytes_.append(bytes);
}

QByteArray BitWriter::bytes() const {
    QByteArray out = bytes_;
    if (bitCount_ > 0) out.append(static_cast<char>(pending_ << (8 - bitCount_)));
    return out;
}

int signedBits(std::initializer_list<int32_t> values) {
    int bits = 1;
    for (int32_t v : values) {
        const int64_t magnitude = v < 0 ? -static_cast<int64_t>(v) - 1 : v;
        int needed = 1;
        while ((magnitude >> (needed - 1)) != 0) ++needed;
        bits = std::max(bits, needed);
    }
    return bits;
}

int unsignedBits(std::initializer_list<uint32_t> values) {
    int bits = 0;
    for (uint32_t v : values) {
        int needed = 0;
        while (needed < 32 && (v >> needed) != 0) ++needed;
        bits = std::max(bits, needed);
    }
    return bits;
}

int32_t toFixed16(double value) { return static_cast<int32_t>(std::lround(value * 65536.0)); }

}  // namespace rv::swfwriter
