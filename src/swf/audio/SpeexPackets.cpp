#include "swf/audio/SpeexPackets.h"

#include "swf/io/BitReader.h"

#include <array>
#include <optional>

namespace swf::audio {
namespace {

// Bits of a whole frame layer in each mode, its own mode header included (the codec's tables).
constexpr std::array<std::size_t, 9> kNarrowbandBits = {5, 43, 119, 160, 220, 300, 364, 492, 79};
constexpr std::array<std::size_t, 5> kWidebandBits = {4, 36, 112, 192, 352};

// Reads `bits` bits at bit `at` (most significant first); nullopt past the end.
std::optional<unsigned> peek(std::span<const std::uint8_t> data, std::size_t at, int bits) {
    if (at + static_cast<std::size_t>(bits) > data.size() * 8) return std::nullopt;
    ByteReader bytes(data);
    (void)bytes.skip(at / 8);
    BitReader reader(bytes);
    if (at % 8 != 0) (void)reader.ub(static_cast<int>(at % 8));
    const auto value = reader.ub(bits);
    return value ? std::optional<unsigned>(*value) : std::nullopt;
}

// The bit where the frame starting at `at` ends; nullopt for a terminator (mode 15) or nonsense.
std::optional<std::size_t> frameEnd(std::span<const std::uint8_t> data, std::size_t at) {
    const auto wideband = peek(data, at, 1);
    const auto mode = peek(data, at + 1, 4);
    if (!wideband || !mode || *wideband != 0 || *mode >= kNarrowbandBits.size()) return std::nullopt;
    std::size_t end = at + kNarrowbandBits[*mode];
    if (peek(data, end, 1) == 1u) {
        const auto upper = peek(data, end + 1, 3);
        if (!upper || *upper >= kWidebandBits.size()) return std::nullopt;
        end += kWidebandBits[*upper];
    }
    if (end > data.size() * 8) return std::nullopt;
    return end;
}

}  // namespace

std::vector<std::span<const std::uint8_t>> speexPackets(std::span<const std::uint8_t> data) {
    std::vector<std::span<const std::uint8_t>> packets;
    std::size_t packetStart = 0;  // bytes
    std::size_t at = 0;           // bits
    while (const auto end = frameEnd(data, at)) {
        at = *end;
        // Past a frame: a byte boundary or a terminator closes the packet.
        const int rest = static_cast<int>((8 - at % 8) % 8);
        const bool terminated = rest == 0 || peek(data, at, rest) == (1u << (rest - 1)) - 1;
        if (!terminated) continue;
        const std::size_t endByte = (at + 7) / 8;
        packets.push_back(data.subspan(packetStart, endByte - packetStart));
        packetStart = endByte;
        at = endByte * 8;
    }
    return packets;
}

}  // namespace swf::audio
