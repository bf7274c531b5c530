// DefineShape 1-4 and DefineMorphShape 1-2 tag bodies.
#pragma once

#include "swf/format/Shape.h"
#include "swf/io/ByteReader.h"

namespace swf {

// `version` is the tag's family member: DefineShape=1 ... DefineShape4=4.
Result<Shape> parseDefineShape(ByteReader& reader, int version);
// DefineMorphShape=1, DefineMorphShape2=2.
Result<MorphShape> parseDefineMorphShape(ByteReader& reader, int version);

// Shape records up to the end record. Data that ends first ends the shape there: many files
// in the wild omit the end record, and their edges still draw.
Result<ShapeRecords> readShapeRecords(ByteReader& reader, int shapeVersion, bool allowNewStyles);

}  // namespace swf
