// A flash.geom.ColorTransform: four multipliers and four offsets kept as numbers, exact as
// scripts set them (the display list's 8.8 form is made only when one is applied to a clip).
#pragma once

#include "swf/avm1/object/Object.h"
#include "swf/format/Color.h"

#include <array>

namespace swf::avm1 {

class ColorTransformObject : public Object {
public:
    using Object::Object;

    // redMultiplier, greenMultiplier, blueMultiplier, alphaMultiplier, then the offsets.
    std::array<double, 8> values{1, 1, 1, 1, 0, 0, 0, 0};

    swf::ColorTransform toDisplay() const;
    void fromDisplay(const swf::ColorTransform& transform);
};

}  // namespace swf::avm1
