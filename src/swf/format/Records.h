// Readers for the small records that every tag family shares: RECT, MATRIX, CXFORM, colours.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Geometry.h"
#include "swf/io/ByteReader.h"

namespace swf {

Result<Rect> readRect(ByteReader& reader);
Result<Matrix> readMatrix(ByteReader& reader);
Result<ColorTransform> readColorTransform(ByteReader& reader, bool withAlpha);
Result<Rgba> readRgb(ByteReader& reader);
Result<Rgba> readRgba(ByteReader& reader);
Result<Rgba> readArgb(ByteReader& reader);

}  // namespace swf
