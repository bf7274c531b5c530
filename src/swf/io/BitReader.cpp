#include "swf/io/BitReader.h"

namespace swf {

Result<std::uint32_t> BitReader::ub(int bits) {
    if (bits < 0 || bits > 32) return std::unexpected(bytes_.error(QStringLiteral("bad bit count")));
    if (bits == 0) return 0u;
    while (bitsLeft_ < bits) {
        auto byte = bytes_.u8();
        if (!byte) return std::unexpected(byte.error());
        buffer_ = (buffer_ << 8) | *byte;
        bitsLeft_ += 8;
    }
    bitsLeft_ -= bits;
    return static_cast<std::uint32_t>((buffer_ >> bitsLeft_) & ((std::uint64_t{1} << bits) - 1));
}

Result<std::int32_t> BitReader::sb(int bits) {
    auto raw = ub(bits);
    if (!raw) return std::unexpected(raw.error());
    if (bits == 0) return 0;
    if (bits == 32) return static_cast<std::int32_t>(*raw);
    const std::uint32_t sign = 1u << (bits - 1);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(*raw ^ sign) - static_cast<std::int64_t>(sign));
}

Result<double> BitReader::fb(int bits) {
    auto v = sb(bits);
    if (!v) return std::unexpected(v.error());
    return *v / 65536.0;
}

}  // namespace swf
