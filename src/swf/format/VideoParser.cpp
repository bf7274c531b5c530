#include "swf/format/VideoParser.h"

#include "swf/io/Try.h"

namespace swf {

Result<VideoStream> parseDefineVideoStream(ByteReader& reader) {
    VideoStream stream;
    SWF_TRY(id, reader.u16());
    SWF_TRY(frameCount, reader.u16());
    SWF_TRY(width, reader.u16());
    SWF_TRY(height, reader.u16());
    SWF_TRY(flags, reader.u8());
    SWF_TRY(codec, reader.u8());
    stream.id = id;
    stream.frameCount = frameCount;
    stream.width = width;
    stream.height = height;
    stream.deblocking = static_cast<std::uint8_t>((flags >> 1) & 0x07);
    stream.smoothing = flags & 0x01;
    stream.codec = codec;
    return stream;
}

Result<VideoFrame> parseVideoFrame(ByteReader& reader, const MovieBytes& movie) {
    SWF_TRY(streamId, reader.u16());
    SWF_TRY(frameNumber, reader.u16());
    return VideoFrame{streamId, frameNumber, movie.keep(reader.rest())};
}

}  // namespace swf
