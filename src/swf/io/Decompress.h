// zlib and LZMA decoding with an output cap, so that a small input cannot expand without bound.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace swf {

// No movie body or bitmap may expand beyond this, whatever its header declares.
inline constexpr std::size_t kMaxDecompressedBytes = std::size_t{256} << 20;

struct Decompressed {
    std::vector<std::uint8_t> bytes;  // at most the cap; what could be decoded before a problem
    std::optional<QString> problem;   // set when the data is corrupt, cut short or exceeds the cap
};

// A zlib stream (with its two-byte header), decoded to at most `maxBytes` bytes.
Decompressed inflateZlib(std::span<const std::uint8_t> input, std::size_t maxBytes);

// Raw LZMA1 data as the ZWS container holds it: 5 bytes of properties, then the stream.
Decompressed decodeLzma(std::span<const std::uint8_t> properties, std::span<const std::uint8_t> input,
                        std::size_t maxBytes);

}  // namespace swf
