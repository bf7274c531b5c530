// Decodes one sound's coded data with libavcodec and resamples it to the output format.
#pragma once

#include "swf/format/Sound.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace swf::audio {

// Interleaved stereo float samples at kOutputRate, -1..1.
using StereoSamples = std::vector<float>;

// Feeds coded data through the library's decoder (and the MP3 frame parser) and its resampler;
// mono comes out on both channels at full level. Broken data decodes to less sound or none,
// never to an error the caller must handle.
class SoundDecoder {
public:
    // nullptr when the codec is unknown or the library has no decoder for it. `firstData` lets
    // uncompressed sound of unknown byte order be told apart.
    static std::unique_ptr<SoundDecoder> create(const SoundEncoding& encoding, std::span<const std::uint8_t> firstData);
    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Decodes `data` (a piece from SoundChunks, or one stream block) and appends to `out`.
    void decode(std::span<const std::uint8_t> data, StereoSamples& out);
    // Appends what the parser, decoder and resampler still hold: the end of the sound.
    void finish(StereoSamples& out);
    // Forgets all state, as a new decoder of the same sound (to loop or to seek).
    void reset();

private:
    struct Codec;
    explicit SoundDecoder(std::unique_ptr<Codec> codec);
    void sendPacket(const std::uint8_t* data, std::size_t size, StereoSamples& out);
    void receiveFrames(StereoSamples& out);
    void resample(StereoSamples& out, const std::uint8_t** input, int frames);

    std::unique_ptr<Codec> codec_;
};

}  // namespace swf::audio
