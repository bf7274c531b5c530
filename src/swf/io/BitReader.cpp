#include "swf/io/BitReader.h"

namespace swf {

Result<std::uint32_t> BitReader::ubSlow(int bits) {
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

Result<double> BitReader::fb(int bits) {
    auto v = sb(bits);
    if (!v) return std::unexpected(v.error());
    return *v / 65536.0;
}

}  // namespace swf
