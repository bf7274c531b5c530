// Shapes and morph shapes as parsed: style arrays and shape records, coordinates in absolute twips.
#pragma once

#include "swf/format/Geometry.h"
#include "swf/format/Styles.h"
#include "swf/io/SharedSpan.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace swf {

// A style change. Style indices are 1-based into the style arrays in force (0 = no style);
// when newStyles is set, its arrays replace the ones in force from this record on.
struct StyleChange {
    std::optional<std::int32_t> moveX;  // both set or both empty: the pen's new absolute position
    std::optional<std::int32_t> moveY;
    std::optional<std::uint32_t> fill0;  // fill on the left of the edges that follow
    std::optional<std::uint32_t> fill1;  // fill on the right
    std::optional<std::uint32_t> line;
    struct NewStyles {
        FillStyles fills;
        LineStyles lines;
        bool operator==(const NewStyles&) const = default;
    };
    std::optional<NewStyles> newStyles;
    bool operator==(const StyleChange&) const = default;
};

// Edges start where the pen is (the previous record's end) and leave the pen at their end.
struct StraightEdge {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const StraightEdge&) const = default;
};

struct CurvedEdge {
    std::int32_t controlX = 0;
    std::int32_t controlY = 0;
    std::int32_t x = 0;  // anchor (end point)
    std::int32_t y = 0;
    bool operator==(const CurvedEdge&) const = default;
};

using ShapeRecord = std::variant<StyleChange, StraightEdge, CurvedEdge>;
using ShapeRecords = std::vector<ShapeRecord>;

struct Shape {
    std::uint16_t id = 0;
    int version = 1;  // DefineShape 1 ... 4
    Rect bounds;
    Rect edgeBounds;  // DefineShape4; equals bounds otherwise
    bool usesFillWindingRule = false;
    bool usesNonScalingStrokes = false;
    bool usesScalingStrokes = false;
    // A shape made in memory (what a script draws) holds its styles and records here ...
    FillStyles fills;
    LineStyles lines;
    ShapeRecords records;
    // ... and one read from a file holds them as the file encodes them after the shape's bounds
    // and flags (style arrays, then records), decoded each time the shape is compiled.
    SharedSpan encoded;
};

// Morph shapes pair every start style with an end style and every start edge with an end edge
// (a straight edge may pair with a curved one). End records carry moves only, no styles.
struct MorphShape {
    std::uint16_t id = 0;
    int version = 1;  // DefineMorphShape 1 or 2
    Rect startBounds;
    Rect endBounds;
    Rect startEdgeBounds;  // version 2; equal to the bounds otherwise
    Rect endEdgeBounds;
    bool usesNonScalingStrokes = false;
    bool usesScalingStrokes = false;
    FillStyles startFills;  // same length as endFills
    FillStyles endFills;
    LineStyles startLines;  // same length as endLines
    LineStyles endLines;
    ShapeRecords startRecords;
    ShapeRecords endRecords;
};

}  // namespace swf
