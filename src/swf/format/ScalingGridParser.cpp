#include "swf/format/ScalingGridParser.h"

#include "swf/format/Records.h"
#include "swf/io/Try.h"

namespace swf {

Result<ScalingGrid> parseDefineScalingGrid(ByteReader& reader) {
    SWF_TRY(id, reader.u16());
    SWF_TRY(centre, readRect(reader));
    return ScalingGrid{id, centre};
}

}  // namespace swf
