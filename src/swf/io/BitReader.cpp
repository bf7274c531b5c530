#include "swf/io/BitReader.h"

#include <algorithm>

namespace swf {

Result<std::uint32_t> BitReader::ubSlow(int bits) {
    if (bits < 0 || bits > 32) return std::unexpected(bytes_.error(QStringLiteral("bad bit count")));
    if (bits == 0) return 0u;
    // As many whole bytes as the buffer holds: most fields that follow then need no refill.
    const auto room = static_cast<std::size_t>((64 - bitsLeft_) / 8);
    const auto taken = bytes_.take(std::min(room, bytes_.remaining()));
    for (const std::uint8_t byte : *taken) buffer_ = (buffer_ << 8) | byte;
    bitsLeft_ += 8 * static_cast<int>(taken->size());
    if (bitsLeft_ < bits) return std::unexpected(bytes_.error(QStringLiteral("unexpected end of data")));
    bitsLeft_ -= bits;
    return static_cast<std::uint32_t>((buffer_ >> bitsLeft_) & ((std::uint64_t{1} << bits) - 1));
}

Result<double> BitReader::fb(int bits) {
    auto v = sb(bits);
    if (!v) return std::unexpected(v.error());
    return *v / 65536.0;
}

}  // namespace swf
