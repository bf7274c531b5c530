// A 16x16 Sorenson H.263 stream of two frames: a key frame of solid red, then a frame that
// turns it green.
#pragma once

#include "swf/format/Video.h"

#include <cstdint>
#include <vector>

namespace rv::test {

inline const std::vector<std::uint8_t> kRedKeyFrame = {0x00, 0x00, 0x84, 0x00, 0x08, 0x08, 0x11,
                                                       0x26, 0xa2, 0xa2, 0xa2, 0xa2, 0xb5, 0xe0};
inline const std::vector<std::uint8_t> kGreenFrame = {0x00, 0x00, 0x84, 0x0c, 0x08, 0x08, 0x31, 0x03,
                                                      0x39, 0x19, 0x19, 0x19, 0x13, 0x62, 0x20};

inline swf::VideoStream tinyVideo(std::uint16_t width = 16, std::uint16_t height = 16) {
    swf::VideoStream stream;
    stream.id = 1;
    stream.frameCount = 2;
    stream.width = width;
    stream.height = height;
    stream.codec = static_cast<std::uint8_t>(swf::VideoCodec::SorensonH263);
    stream.frames[0] = swf::SharedSpan::owning(kRedKeyFrame);
    stream.frames[1] = swf::SharedSpan::owning(kGreenFrame);
    return stream;
}

}  // namespace rv::test
