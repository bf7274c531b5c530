// Fill and line style arrays of DefineShape 1-4 and DefineMorphShape 1-2.
#pragma once

#include "swf/format/Styles.h"
#include "swf/io/ByteReader.h"

#include <utility>

namespace swf {

// `shapeVersion` 1-4 decides RGB or RGBA colours, extended counts and LINESTYLE2.
Result<FillStyle> readFillStyle(ByteReader& reader, int shapeVersion);
Result<FillStyles> readFillStyles(ByteReader& reader, int shapeVersion);
Result<LineStyles> readLineStyles(ByteReader& reader, int shapeVersion);

struct MorphStyles {
    FillStyles startFills, endFills;
    LineStyles startLines, endLines;
};

// `morphVersion` 1 or 2 (MORPHLINESTYLE or MORPHLINESTYLE2).
Result<MorphStyles> readMorphStyles(ByteReader& reader, int morphVersion);

}  // namespace swf
