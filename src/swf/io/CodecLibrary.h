// The codec library (libavcodec) is shared by sound and video decoding.
#pragma once

namespace swf {

// A movie's broken sound or video is its own business: the library's complaints would only fill
// stderr. Silences them, once for the process.
void quietCodecLibrary();

}  // namespace swf
