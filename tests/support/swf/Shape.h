// An outline with its styles, built with pen moves in absolute twips and encoded as the
// SHAPEWITHSTYLE (or, for morph shapes, SHAPE) of a shape tag.
#pragma once

#include "BitWriter.h"
#include "SwfTypes.h"

#include <QPoint>
#include <optional>
#include <variant>
#include <vector>

namespace rv::swfwriter {

class Shape {
public:
    // The initial style arrays; records refer to them 1-based (0 = none).
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    bool nonZeroWinding = false;  // DefineShape4's fill winding flag

    // Moves and style choices before an edge share one style-change record.
    Shape& moveTo(int32_t x, int32_t y);
    Shape& fill0(uint32_t index);
    Shape& fill1(uint32_t index);
    Shape& line(uint32_t index);
    // Replaces the style arrays (DefineShape2 and later); later indices refer to the new ones.
    Shape& newStyles(std::vector<FillStyle> newFills, std::vector<LineStyle> newLines);

    Shape& lineTo(int32_t x, int32_t y);
    Shape& curveTo(int32_t controlX, int32_t controlY, int32_t x, int32_t y);

    // Closed outlines drawn clockwise on screen, so that their inside is on fill1's side.
    Shape& rectangle(const Rect& r);
    Shape& ellipse(int32_t cx, int32_t cy, int32_t rx, int32_t ry);
    Shape& polygon(const std::vector<QPoint>& points);

    QPoint pen() const { return pen_; }
    // Every point the pen visited, curve control points included.
    Rect edgeBounds() const;
    // The edge bounds grown by half the widest line of the initial styles.
    Rect shapeBounds() const;

    // SHAPEWITHSTYLE for DefineShape`shapeVersion` (1..4).
    void writeWithStyles(BitWriter& out, int shapeVersion) const;
    // SHAPE: style bit counts sized for the given style counts, then the records.
    void writeRecords(BitWriter& out, int shapeVersion, size_t fillCount, size_t lineCount) const;

private:
    struct StyleChange {
        std::optional<QPoint> move;
        std::optional<uint32_t> fill0, fill1, line;
        std::optional<std::pair<std::vector<FillStyle>, std::vector<LineStyle>>> styles;
    };
    struct Edge {
        bool curved = false;
        int32_t controlDx = 0, controlDy = 0, dx = 0, dy = 0;
    };

    StyleChange& pendingChange(bool forNewStyles = false);
    void addStraight(int32_t dx, int32_t dy);
    void addCurve(double cdx, double cdy, double adx, double ady);
    void touch(int32_t x, int32_t y);
    static void writeEdge(BitWriter& out, const Edge& edge);

    std::vector<std::variant<StyleChange, Edge>> records_;
    QPoint pen_;
    std::optional<Rect> bounds_;
};

Rect grow(const Rect& r, int32_t by);

}  // namespace rv::swfwriter

namespace rv::swfwriter {

// A morph: the start outline carries the style indices (into the morph's own styles) and
// the end outline repeats its moves and edges, one for one, at their end positions.
struct MorphShape {
    std::vector<MorphFillStyle> fills;
    std::vector<MorphLineStyle> lines;
    Shape start, end;
};

}  // namespace rv::swfwriter
