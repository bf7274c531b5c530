// DefineVideoStream and VideoFrame tag bodies.
#pragma once

#include "swf/format/Video.h"
#include "swf/io/ByteReader.h"

namespace swf {

Result<VideoStream> parseDefineVideoStream(ByteReader& reader);
Result<VideoFrame> parseVideoFrame(ByteReader& reader, const MovieBytes& movie = MovieBytes());

}  // namespace swf
