// Writers for the SWF records that tags are made of: rectangles, matrices, colour
// transforms, colours and the style arrays of shapes and morph shapes.
#pragma once

#include "BitWriter.h"
#include "SwfTypes.h"

namespace rv::swfwriter {

void writeRect(BitWriter& out, const Rect& rect);
void writeMatrix(BitWriter& out, const Matrix& matrix);
void writeColorTransform(BitWriter& out, const ColorTransform& cx, bool withAlpha);
void writeRgb(BitWriter& out, Rgba color);
void writeRgba(BitWriter& out, Rgba color);

// `shapeVersion` is 1..4 for DefineShape..DefineShape4: it decides RGB or RGBA colours,
// whether counts may use the 0xFF extension, and LINESTYLE or LINESTYLE2.
void writeFillStyles(BitWriter& out, const std::vector<FillStyle>& fills, int shapeVersion);
void writeLineStyles(BitWriter& out, const std::vector<LineStyle>& lines, int shapeVersion);

// `morphVersion` is 1 or 2 for DefineMorphShape / DefineMorphShape2.
void writeMorphFillStyles(BitWriter& out, const std::vector<MorphFillStyle>& fills);
void writeMorphLineStyles(BitWriter& out, const std::vector<MorphLineStyle>& lines, int morphVersion);

}  // namespace rv::swfwriter
