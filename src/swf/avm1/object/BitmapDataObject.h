// A flash.display.BitmapData: its pixels, shared with the clips it is attached to; none once
// disposed.
#pragma once

#include "swf/avm1/object/Object.h"
#include "swf/runtime/BitmapPixels.h"

#include <memory>

namespace swf::avm1 {

class BitmapDataObject : public Object {
public:
    BitmapDataObject(Object* proto, std::shared_ptr<BitmapPixels> pixels) : Object(proto), pixels(std::move(pixels)) {}

    std::shared_ptr<BitmapPixels> pixels;
};

// The live pixels of `object`, or null when it is no bitmap or was disposed.
inline BitmapPixels* livePixels(Object* object) {
    auto* bitmap = dynamic_cast<BitmapDataObject*>(object);
    return bitmap ? bitmap->pixels.get() : nullptr;
}

}  // namespace swf::avm1
