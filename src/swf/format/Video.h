// Embedded video: a DefineVideoStream and the VideoFrame tags that carry its pictures.
#pragma once

#include "swf/io/SharedSpan.h"

#include <cstdint>
#include <map>

namespace swf {

// The codec numbers of the format's CodecID field.
enum class VideoCodec : std::uint8_t {
    SorensonH263 = 2,
    ScreenVideo = 3,
    Vp6 = 4,
    Vp6Alpha = 5,
    ScreenVideo2 = 6,
    H264 = 7,
};

// DefineVideoStream, with the frames the movie's VideoFrame tags give it, by frame number.
struct VideoStream {
    std::uint16_t id = 0;
    std::uint16_t frameCount = 0;
    std::uint16_t width = 0;   // pixels
    std::uint16_t height = 0;  // pixels
    std::uint8_t deblocking = 0;
    bool smoothing = false;
    std::uint8_t codec = 0;  // a VideoCodec, or a number the format does not know
    std::map<std::uint16_t, SharedSpan> frames;
};

// VideoFrame: one coded picture of a stream.
struct VideoFrame {
    std::uint16_t streamId = 0;
    std::uint16_t frameNumber = 0;
    SharedSpan data;
};

}  // namespace swf
