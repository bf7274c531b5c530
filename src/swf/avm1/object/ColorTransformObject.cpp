#include "swf/avm1/object/ColorTransformObject.h"

#include "swf/avm1/Value.h"

namespace swf::avm1 {

namespace {

std::int16_t fixed(double value) { return static_cast<std::int16_t>(toInt32(value) & 0xFFFF); }

}  // namespace

swf::ColorTransform ColorTransformObject::toDisplay() const {
    return {fixed(values[0] * 256), fixed(values[1] * 256), fixed(values[2] * 256), fixed(values[3] * 256),
            fixed(values[4]),       fixed(values[5]),       fixed(values[6]),       fixed(values[7])};
}

void ColorTransformObject::fromDisplay(const swf::ColorTransform& transform) {
    values = {transform.rMult / 256.0, transform.gMult / 256.0, transform.bMult / 256.0, transform.aMult / 256.0,
              double(transform.rAdd),  double(transform.gAdd),  double(transform.bAdd),  double(transform.aAdd)};
}

}  // namespace swf::avm1
