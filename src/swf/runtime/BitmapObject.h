// A bitmap character placed directly on a timeline (one bitmap pixel per 20 twips).
#pragma once

#include "swf/runtime/DisplayObject.h"

namespace swf {

class BitmapObject : public SimpleDisplayObject<BitmapObject, DisplayKind::Bitmap> {
public:
    using SimpleDisplayObject::SimpleDisplayObject;
    const Bitmap& bitmap() const { return std::get<Bitmap>(*character); }
};

}  // namespace swf
