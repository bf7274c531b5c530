// DefineScalingGrid: the centre rectangle of a sprite or button that scales, while the
// eight pieces around it keep their corners' size (scale-9).
#pragma once

#include "swf/format/Geometry.h"
#include "swf/io/ByteReader.h"

#include <cstdint>

namespace swf {

struct ScalingGrid {
    std::uint16_t characterId = 0;
    Rect centre;  // twips, in the character's own space
    bool operator==(const ScalingGrid&) const = default;
};

Result<ScalingGrid> parseDefineScalingGrid(ByteReader& reader);

}  // namespace swf
