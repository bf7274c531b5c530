#include "swf/io/ByteReader.h"

#include "swf/io/LegacyText.h"

#include <algorithm>

namespace swf {

Result<void> ByteReader::need(std::size_t count) const {
    if (count > remaining()) return std::unexpected(error(QStringLiteral("unexpected end of data")));
    return {};
}

Result<std::uint16_t> ByteReader::u16() {
    if (auto ok = need(2); !ok) return std::unexpected(ok.error());
    const auto v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
}

Result<std::uint32_t> ByteReader::u32() {
    if (auto ok = need(4); !ok) return std::unexpected(ok.error());
    const std::uint32_t v = std::uint32_t(bytes_[pos_]) | (std::uint32_t(bytes_[pos_ + 1]) << 8) |
                            (std::uint32_t(bytes_[pos_ + 2]) << 16) | (std::uint32_t(bytes_[pos_ + 3]) << 24);
    pos_ += 4;
    return v;
}

Result<std::int16_t> ByteReader::i16() {
    auto v = u16();
    if (!v) return std::unexpected(v.error());
    return static_cast<std::int16_t>(*v);
}

Result<double> ByteReader::fixed8() {
    auto v = i16();
    if (!v) return std::unexpected(v.error());
    return *v / 256.0;
}

Result<std::span<const std::uint8_t>> ByteReader::take(std::size_t count) {
    if (auto ok = need(count); !ok) return std::unexpected(ok.error());
    const auto view = bytes_.subspan(pos_, count);
    pos_ += count;
    return view;
}

std::span<const std::uint8_t> ByteReader::rest() {
    const auto view = bytes_.subspan(pos_);
    pos_ = bytes_.size();
    return view;
}

Result<void> ByteReader::skip(std::size_t count) {
    if (auto ok = need(count); !ok) return ok;
    pos_ += count;
    return {};
}

Result<QString> ByteReader::string(int swfVersion) {
    const auto tail = bytes_.subspan(pos_);
    const auto end = std::find(tail.begin(), tail.end(), std::uint8_t{0});
    if (end == tail.end()) return std::unexpected(error(QStringLiteral("unterminated string")));
    const auto length = static_cast<std::size_t>(end - tail.begin());
    pos_ += length + 1;
    return decodeSwfString(tail.first(length), swfVersion);
}

Result<ByteReader> ByteReader::sub(std::size_t count) {
    if (auto ok = need(count); !ok) return std::unexpected(ok.error());
    ByteReader reader(bytes_.subspan(pos_, count), base_ + pos_, tagCode_);
    pos_ += count;
    return reader;
}

QString decodeSwfString(std::span<const std::uint8_t> bytes, int swfVersion) {
    const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (swfVersion >= 6) return QString::fromUtf8(view);
    return decodeLegacyText(bytes);
}

}  // namespace swf
