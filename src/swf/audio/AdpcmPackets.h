// Cuts the format's ADPCM data into packets the decoder can take one at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace swf::audio {

// ADPCM sound data is one bit stream: a 2-bit code size, then blocks of 4,096 samples per
// channel that are not byte aligned. Each packet made here holds one block behind a copy of the
// code size, so a long sound decodes a block at a time instead of all at once.
class AdpcmPackets {
public:
    AdpcmPackets(std::span<const std::uint8_t> data, bool stereo);

    // The next packet; empty after the last.
    std::vector<std::uint8_t> next();
    void rewind() { block_ = 0; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t blockBits_ = 0;
    std::size_t block_ = 0;
};

}  // namespace swf::audio
