// A morph shape at one ratio: start and end styles and edges blended into a plain shape.
#pragma once

#include "swf/format/Shape.h"

namespace swf {

struct BlendedShape {
    FillStyles fills;
    LineStyles lines;
    ShapeRecords records;
};

// `t` runs from 0 (the start shape) to 1 (the end shape). A straight edge paired with a curved
// one becomes a curve with its control point halfway along it. End records that run out early
// leave the remaining edges at their start positions.
BlendedShape blendMorph(const MorphShape& morph, double t);

}  // namespace swf
