// The header every tag starts with, and what kind of tag a code names.
#pragma once

#include "swf/io/ByteReader.h"

#include <cstddef>

namespace swf {

struct TagHeader {
    int code = 0;
    std::size_t length = 0;
};

Result<TagHeader> readTagHeader(ByteReader& reader);

// Tags that act on a timeline's display list, scripts or sound when their frame is shown (as
// opposed to definitions, which fill the dictionary once).
bool isControlTag(int code);

// The tags of a frame's sound stream.
bool isStreamSoundTag(int code);

}  // namespace swf
