/*
 * Creates the decoder on the first picture request and returns that frame's picture, or a static
 * null image.
 */
#include "swf/runtime/VideoObject.h"

#include "swf/video/VideoDecoder.h"

namespace swf {

VideoObject::VideoObject(Stage& stage) : SimpleDisplayObject(stage) {}
VideoObject::~VideoObject() = default;

const QImage& VideoObject::picture() const {
    static const QImage none;
    if (!decoderTried_) {
        // The flag is set before creation, so a failed create is not retried on every draw.
        decoderTried_ = true;
        decoder_ = video::VideoDecoder::create(stream());
    }
    return decoder_ ? decoder_->picture(frame) : none;
}

}  // namespace swf
