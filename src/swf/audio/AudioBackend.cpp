#include "swf/audio/AudioBackend.h"

#include <algorithm>

namespace swf::audio {

void NullAudioBackend::pull(std::span<std::int16_t> out) {
    if (source_) {
        source_->render(out);
    } else {
        std::fill(out.begin(), out.end(), std::int16_t{0});
    }
}

}  // namespace swf::audio
