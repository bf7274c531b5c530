#include "swf/format/TagHeader.h"

#include "swf/format/TagCodes.h"
#include "swf/io/Try.h"

namespace swf {

Result<TagHeader> readTagHeader(ByteReader& reader) {
    SWF_TRY(codeAndLength, reader.u16());
    TagHeader header{codeAndLength >> 6, codeAndLength & 0x3Fu};
    if (header.length == 0x3F) {
        SWF_TRY(longLength, reader.u32());
        header.length = longLength;
    }
    return header;
}

bool isControlTag(int code) {
    switch (code) {
        case tag::PlaceObject:
        case tag::PlaceObject2:
        case tag::PlaceObject3:
        case tag::RemoveObject:
        case tag::RemoveObject2:
        case tag::DoAction:
        case tag::DoInitAction:
        case tag::SetBackgroundColor:
        case tag::StartSound:
        case tag::StartSound2: return true;
        default: return isStreamSoundTag(code);
    }
}

bool isStreamSoundTag(int code) {
    return code == tag::SoundStreamHead || code == tag::SoundStreamHead2 || code == tag::SoundStreamBlock;
}

}  // namespace swf
