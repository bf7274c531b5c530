// Little-endian bytes and most-significant-first bit fields, as SWF records pack them.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace rv::swfwriter {

class BitWriter {
public:
    // Bit fields: a byte write after them starts on the next whole byte, as every SWF
    // record that is not itself a bit field does.
    void writeUB(int bits, uint32_t value);
    void writeSB(int bits, int32_t value);
    void writeFB(int bits, int32_t fixed16) { writeSB(bits, fixed16); }
    void align();

    void writeU8(uint8_t value);
    void writeU16(uint16_t value);
    void writeS16(int16_t value) { writeU16(static_cast<uint16_t>(value)); }
    void writeU32(uint32_t value);
    void writeFixed8(double value);         // 8.8 signed fixed point
    void writeString(const QString& text);  // UTF-8, NUL-terminated
    void writeBytes(const QByteArray& bytes);

    // The bytes written so far, the last partial byte included (zero-padded).
    QByteArray bytes() const;
    qsizetype size() const { return bytes_.size() + (bitCount_ > 0 ? 1 : 0); }

private:
    QByteArray bytes_;
    uint8_t pending_ = 0;
    int bitCount_ = 0;
};

// The fewest bits that hold every value as an SB field (sign bit included) / as a UB field.
int signedBits(std::initializer_list<int32_t> values);
int unsignedBits(std::initializer_list<uint32_t> values);

// 16.16 fixed point, the encoding of matrix scale and rotation.
int32_t toFixed16(double value);

}  // namespace rv::swfwriter
