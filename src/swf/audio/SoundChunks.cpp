#include "swf/audio/SoundChunks.h"

#include <algorithm>

namespace swf::audio {
namespace {

constexpr std::size_t kFramesPerChunk = 4096;

// Sizes that keep every piece on a boundary its decoder can start from.
std::size_t chunkSizeFor(const SoundEncoding& encoding, std::size_t dataSize) {
    switch (encoding.codec) {
        case SoundCodec::PcmNative:
        case SoundCodec::PcmLittleEndian:
            return kFramesPerChunk * (encoding.sixteenBit ? 2 : 1) * (encoding.stereo ? 2 : 1);
        case SoundCodec::Mp3: return 4096;  // the frame parser joins frames cut in two
        case SoundCodec::Nellymoser16k:
        case SoundCodec::Nellymoser8k:
        case SoundCodec::Nellymoser: return 64 * 16;  // 16 blocks of 256 samples
        case SoundCodec::Adpcm:                       // cut by AdpcmPackets
        case SoundCodec::Speex: break;                // frames are not byte aligned: in one piece
    }
    return std::max<std::size_t>(dataSize, 1);
}

}  // namespace

SoundChunks::SoundChunks(const SoundEncoding& encoding, std::span<const std::uint8_t> data)
    : data_(data), chunkSize_(chunkSizeFor(encoding, data.size())) {
    if (encoding.codec == SoundCodec::Adpcm) adpcm_.emplace(data, encoding.stereo);
}

std::span<const std::uint8_t> SoundChunks::next() {
    if (adpcm_) {
        packet_ = adpcm_->next();
        return packet_;
    }
    const std::size_t size = std::min(chunkSize_, data_.size() - position_);
    const auto piece = data_.subspan(position_, size);
    position_ += size;
    return piece;
}

void SoundChunks::rewind() {
    position_ = 0;
    if (adpcm_) adpcm_->rewind();
}

}  // namespace swf::audio
