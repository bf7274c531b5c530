// Scale-9 (DefineScalingGrid): a scaled sprite or button whose corners keep their size, whose
// edges stretch along their length only, and whose centre takes the rest of the scaling.
//
// The player moves each point of the character's outlines (anchors and control points alike)
// by the piece of the grid it lies in, then applies the object's matrix as usual. This does the
// moving: the renderer maps a path through it before drawing with the object's matrix.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace swf::render {

class ScaleNine {
public:
    // `bounds` and `centre` are in the character's own space (twips); `scaleX` / `scaleY` are the
    // scales the object's matrix applies along each axis. When the scaled size leaves no room for
    // both corners, the corners shrink in proportion and the centre vanishes.
    ScaleNine(const QRectF& bounds, const QRectF& centre, double scaleX, double scaleY);

    QPointF map(const QPointF& point) const;
    // Every element moved as a point. Qt keeps curves as cubics, whose control points are not the
    // file's: map the shape's own edges with map(QPointF) where a curve crosses a grid line.
    QPainterPath map(const QPainterPath& path) const;

private:
    // One axis: points before `low` keep their distance from `start` (divided by the scale),
    // points after `high` keep theirs from `end`, points between stretch to fill what is left.
    struct Axis {
        double start = 0, low = 0, high = 0, end = 0;  // the source positions
        double newLow = 0, newHigh = 0;                // where low and high go
        double map(double v) const;
    };
    static Axis axisOf(double start, double low, double high, double end, double scale);

    Axis x_;
    Axis y_;
};

}  // namespace swf::render
