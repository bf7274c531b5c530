// An embedded video placed on a timeline: it shows the picture of the stream's frame that its
// placement's ratio names.
#pragma once

#include "swf/runtime/DisplayObject.h"

#include <QImage>
#include <memory>
#include <optional>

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

    // Whether the picture is smoothed when scaled: a script's choice, else the stream's.
    bool smoothing() const { return smoothingSet.value_or(stream().smoothing); }

    std::uint16_t frame = 0;  // the stream's frame to show
    std::optional<bool> smoothingSet;
    int deblocking = 0;  // a script's choice; the decoder's own filter is used whatever it says

private:
    mutable std::unique_ptr<video::VideoDecoder> decoder_;
    mutable bool decoderTried_ = false;
};

}  // namespace swf
