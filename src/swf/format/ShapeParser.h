// DefineShape 1-4 and DefineMorphShape 1-2 tag bodies.
#pragma once

#include "swf/format/Shape.h"
#include "swf/io/ByteReader.h"

#include <functional>

namespace swf {

// `version` is the tag's family member: DefineShape=1 ... DefineShape4=4. Bounds and flags are
// read now; styles and edges are kept from `movie` and decoded when the shape is drawn.
Result<Shape> parseDefineShape(ByteReader& reader, int version, const MovieBytes& movie = MovieBytes());
// DefineMorphShape=1, DefineMorphShape2=2.
Result<MorphShape> parseDefineMorphShape(ByteReader& reader, int version);

using RecordVisitor = std::function<void(const ShapeRecord&)>;

// Shape records up to the end record, each handed to `visit` as it is read. Data that ends first
// ends the shape there: many files in the wild omit the end record, and their edges still draw.
Result<void> readShapeRecords(ByteReader& reader, int shapeVersion, bool allowNewStyles, const RecordVisitor& visit);
Result<ShapeRecords> readShapeRecords(ByteReader& reader, int shapeVersion, bool allowNewStyles);

using StylesVisitor = std::function<void(const FillStyles&, const LineStyles&)>;

// Reads an encoded shape: its styles first, then its records one by one. Styles that cannot be
// read give nothing at all; a malformed record ends the records where it stands.
void decodeShape(const SharedSpan& encoded, int version, const StylesVisitor& styles, const RecordVisitor& visit);

// A shape's styles and records in full, whether made in memory or encoded.
struct ShapeContent {
    FillStyles fills;
    LineStyles lines;
    ShapeRecords records;
};
ShapeContent shapeContent(const Shape& shape);

}  // namespace swf
