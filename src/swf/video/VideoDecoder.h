// Pictures of an embedded video stream, decoded with libavcodec. A coded frame builds on the
// ones before it, so a picture is decoded in order from the last key frame at or before it.
#pragma once

#include "swf/format/Video.h"

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>

namespace swf::video {

class VideoDecoder {
public:
    // Null for a codec the library cannot decode.
    static std::unique_ptr<VideoDecoder> create(const VideoStream& stream);
    ~VideoDecoder();

    // The picture at frame `number`: that of the last frame the stream holds at or before it.
    // Null while none of them decodes.
    const QImage& picture(std::uint16_t number);

private:
    struct Codec;
    VideoDecoder(const VideoStream& stream, std::unique_ptr<Codec> codec);
    // The last key frame at or before `number`, looking no further back than `floor`.
    std::optional<std::uint16_t> keyFrameBefore(std::uint16_t number, int floor) const;
    void restartFrom(std::optional<std::uint16_t> key);
    void decode(std::uint16_t number, const SharedSpan& data);

    const VideoStream& stream_;
    std::unique_ptr<Codec> codec_;
    int decodedUpTo_ = -1;              // the last frame number sent to the decoder
    std::set<std::uint16_t> keyFrames_;  // frames found to start afresh
    QImage picture_;
};

// Whether a coded frame starts afresh, as its header says (Sorenson H.263 and VP6); false where
// the header does not tell.
bool isKeyFrame(std::uint8_t codec, std::span<const std::uint8_t> data);

// A decoded picture in the library's planar YUV 4:2:0 (limited range, the video standard's
// colours) as RGB; with `alpha`, a fourth plane of opacity.
QImage yuvToImage(const std::uint8_t* const planes[4], const int strides[4], int width, int height, bool alpha);

}  // namespace swf::video
