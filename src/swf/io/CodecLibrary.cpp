#include "swf/io/CodecLibrary.h"

#include <mutex>

extern "C" {
#include <libavutil/log.h>
}

namespace swf {

void quietCodecLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace swf
