// A movie file of the given tags, as the benchmark and trial movies are written.
#pragma once

#include "SwfWriter.h"

namespace rv::bench {

inline QByteArray movieOf(const swfwriter::Tags& tags, swfwriter::Rect stage = {0, 640 * 20, 0, 480 * 20},
                          uint8_t version = 10) {
    swfwriter::MovieHeader header;
    header.version = version;
    header.stage = stage;
    return swfwriter::writeSwf(header, tags);
}

}  // namespace rv::bench
