// What the sound tags say, as plain structs for building movies in code.
#pragma once

#include <QString>
#include <cstdint>

#include <optional>
#include <vector>
#include "swf/format/Sound.h"

namespace rv::swfwriter {

// Codec numbers are the engine's own, like the tag codes.
using SoundCodec = ::swf::SoundCodec;

struct SoundFormat {
    enum Rate : uint8_t { Rate5k = 0, Rate11k = 1, Rate22k = 2, Rate44k = 3 };
    SoundCodec codec = SoundCodec::PcmLittleEndian;
    uint8_t rate = Rate44k;
    bool sixteenBit = true;
    bool stereo = false;
};

struct EnvelopePoint {
    uint32_t position = 0;  // samples at 44,100 Hz
    uint16_t left = 32768, right = 32768;
};

// SOUNDINFO; unset fields are left out.
struct SoundStart {
    bool stop = false;
    bool noMultiple = false;
    std::optional<uint32_t> inPoint, outPoint;
    std::optional<uint16_t> loops;
    std::optional<std::vector<EnvelopePoint>> envelope;
};

struct StreamHead {
    SoundFormat playback;
    SoundFormat stream;
    uint16_t samplesPerFrame = 0;
    std::optional<int16_t> latencySeek;  // written when set (MP3 streams carry it)
};

}  // namespace rv::swfwriter
