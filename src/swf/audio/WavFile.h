// Writes 44,100 Hz stereo 16-bit sound as a WAV file, for the headless renderer's sound track.
#pragma once

#include <QString>
#include <cstdint>
#include <span>

namespace swf::audio {

// The most samples (both channels counted) a WAV file's 32-bit sizes can describe.
inline constexpr std::uint64_t kMaxWavSamples = (0xFFFFFFFFull - 36) / 2;

// The canonical 44-byte RIFF header followed by the samples, little-endian. False when the file
// cannot be written, or would hold more than kMaxWavSamples.
bool writeWavFile(const QString& path, std::span<const std::int16_t> interleaved);

}  // namespace swf::audio
