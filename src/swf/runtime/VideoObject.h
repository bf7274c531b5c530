// An embedded video placed on a timeline: it shows the picture of the stream's frame that its
// placement's ratio names.
#pragma once

#include "swf/runtime/DisplayObject.h"

#include <QImage>
#include <memory>

namespace swf {

namespace video {
class VideoDecoder;
}

class VideoObject : public SimpleDisplayObject<VideoObject, DisplayKind::Video> {
public:
    explicit VideoObject(Stage& stage);
    ~VideoObject() override;

    const VideoStream& stream() const { return std::get<VideoStream>(*character); }
    // The picture of the current frame, decoded when first asked for; null when it cannot be.
    const QImage& picture() const;

    std::uint16_t frame = 0;  // the stream's frame to show

private:
    mutable std::unique_ptr<video::VideoDecoder> decoder_;
    mutable bool decoderTried_ = false;
};

}  // namespace swf
