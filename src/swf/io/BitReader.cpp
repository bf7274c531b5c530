#include "swf/io/BitReader.h"

namespace swf {

Result<std::uint32_t> BitReader::ubSlow(int bits) {
    if (bits < 0 || bits > 32) return std::unexpected(bytes_.error(QStringLiteral("bad bit count")));
    if (bits == 0) return 0u;
    // Exactly the bytes the field still needs, checked at once: the byte reader must stop right
    // after the last byte that a field used, for align() to continue from there.
    const int needed = (bits - bitsLeft_ + 7) / 8;
    auto taken = bytes_.take(static_cast<std::size_t>(needed));
    if (!taken) return std::unexpected(taken.error());
    for (const std::uint8_t byte : *taken) buffer_ = (buffer_ << 8) | byte;
    bitsLeft_ += 8 * needed;
    bitsLeft_ -= bits;
    return static_cast<std::uint32_t>((buffer_ >> bitsLeft_) & ((std::uint64_t{1} << bits) - 1));
}

Result<double> BitReader::fb(int bits) {
    auto v = sb(bits);
    if (!v) return std::unexpected(v.error());
    return *v / 65536.0;
}

}  // namespace swf
