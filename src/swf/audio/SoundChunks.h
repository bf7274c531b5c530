// Hands out a sound's data in pieces small enough to decode a little at a time.
#pragma once

#include "swf/audio/AdpcmPackets.h"
#include "swf/format/Sound.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace swf::audio {

// Each piece decodes on its own (given the pieces before it), so a long sound never has to be
// decoded whole, and no piece decodes to more than a few thousand samples per channel.
class SoundChunks {
public:
    SoundChunks(const SoundEncoding& encoding, std::span<const std::uint8_t> data);

    // The next piece; empty after the last. Valid until the next call.
    std::span<const std::uint8_t> next();
    void rewind();

private:
    std::span<const std::uint8_t> data_;
    std::size_t chunkSize_ = 0;
    std::size_t position_ = 0;
    std::optional<AdpcmPackets> adpcm_;
    std::vector<std::uint8_t> packet_;
};

}  // namespace swf::audio
