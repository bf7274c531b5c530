// Bounds-checked little-endian reading over a byte span; every read reports running off the end.
#pragma once

#include "swf/io/Error.h"

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>

namespace swf {

template <typename T>
using Result = std::expected<T, Error>;

class ByteReader {
public:
    // `base` is the offset of bytes[0] in the whole movie, so errors name the right byte.
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t base = 0, int tagCode = -1)
        : bytes_(bytes), base_(base), tagCode_(tagCode) {}

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }
    std::size_t absoluteOffset() const { return base_ + pos_; }
    int tagCode() const { return tagCode_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

    Result<std::uint8_t> u8() {
        if (pos_ >= bytes_.size()) return std::unexpected(error(QStringLiteral("unexpected end of data")));
        return bytes_[pos_++];
    }
    Result<std::uint16_t> u16();
    Result<std::uint32_t> u32();
    Result<std::int16_t> i16();
    Result<double> fixed8();  // signed 8.8
    // `count` bytes as a view into the underlying data.
    Result<std::span<const std::uint8_t>> take(std::size_t count);
    std::span<const std::uint8_t> rest();  // everything left; the reader ends up at the end
    Result<void> skip(std::size_t count);
    // Steps back over the last `count` bytes read: a bit reader gives back what it read ahead.
    void unread(std::size_t count) { pos_ -= std::min(count, pos_); }
    // A zero-terminated string: UTF-8 from version 6 on, older movies' bytes in the code page of
    // their author (decodeLegacyText).
    Result<QString> string(int swfVersion);

    // A reader over the next `count` bytes, which this reader then skips.
    Result<ByteReader> sub(std::size_t count);

    Error error(const QString& message) const { return Error{message, tagCode_, base_ + pos_}; }

private:
    Result<void> need(std::size_t count) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t base_;
    int tagCode_;
    std::size_t pos_ = 0;
};

QString decodeSwfString(std::span<const std::uint8_t> bytes, int swfVersion);

}  // namespace swf
