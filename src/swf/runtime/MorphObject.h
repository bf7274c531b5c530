// A morph shape placed on a timeline, drawn at its ratio between the start and end shapes.
#pragma once

#include "swf/runtime/DisplayObject.h"

namespace swf {

class MorphObject : public SimpleDisplayObject<MorphObject, DisplayKind::Morph> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
    const MorphShape& morph() const { return std::get<MorphShape>(*character); }
    std::uint16_t ratio = 0;  // 0 ... 65535
};

}  // namespace swf
