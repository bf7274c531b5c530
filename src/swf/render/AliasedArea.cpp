#include "swf/render/AliasedArea.h"

#include "swf/shape/CurveFlattening.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace swf::render {

namespace {

// An edge going down the device, with the rows whose centres it crosses.
struct Edge {
    double x0, y0, slope;
    int firstRow, lastRow;
    int winding;
};

// An edge crossing the current row, at x.
struct Crossing {
    const Edge* edge;
    double x;
};

using Polygon = std::vector<QPointF>;

// Qt keeps a quadratic curve as a cubic one, whose control points both lie 2/3 of the way to the
// quadratic control point; such a curve is flattened as the quadratic it is.
void flattenCubic(QPointF from, QPointF c1, QPointF c2, QPointF to, double tolerance, Polygon& out) {
    const QPointF quadFromStart = (3.0 * c1 - from) / 2.0;
    const QPointF quadFromEnd = (3.0 * c2 - to) / 2.0;
    if (QLineF(quadFromStart, quadFromEnd).length() < 1e-6) {
        flattenQuad(from, (quadFromStart + quadFromEnd) / 2.0, to, tolerance, out);
        return;
    }
    // A true cubic (an outline Qt made around a line): evenly spaced points, close enough.
    const double bend = std::max(QLineF(QPointF(), from - 2.0 * c1 + c2).length(),
                                 QLineF(QPointF(), c1 - 2.0 * c2 + to).length());
    const int count = int(std::clamp(std::ceil(std::sqrt(0.75 * bend / tolerance)), 1.0, 1000.0));
    for (int i = 1; i <= count; ++i) {
        const double t = double(i) / count, u = 1.0 - t;
        out.push_back(u * u * u * from + 3.0 * u * u * t * c1 + 3.0 * u * t * t * c2 + t * t * t * to);
    }
}

std::vector<Polygon> flattened(const QPainterPath& path, double tolerance) {
    std::vector<Polygon> polygons;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo() || polygons.empty()) {
            polygons.emplace_back().push_back(element);
        } else if (element.isLineTo()) {
            polygons.back().push_back(element);
        } else if (element.isCurveTo() && i + 2 < path.elementCount()) {
            flattenCubic(polygons.back().back(), element, path.elementAt(i + 1), path.elementAt(i + 2), tolerance,
                         polygons.back());
            i += 2;
        }
    }
    return polygons;
}

// Points fall on a grid of 1/65536 of a pixel, so that an edge meant to run through pixel centres
// does so exactly, instead of a rounding error of the twips-to-pixels scale to either side.
QPointF snapped(QPointF point) {
    constexpr double Grid = 65536.0;
    return {std::round(point.x() * Grid) / Grid, std::round(point.y() * Grid) / Grid};
}

void addEdge(std::vector<Edge>& edges, QPointF a, QPointF b, const QRect& bounds) {
    if (a.y() == b.y() || !std::isfinite(a.x() + a.y() + b.x() + b.y())) return;
    const int winding = a.y() < b.y() ? 1 : -1;
    if (winding < 0) std::swap(a, b);
    // Rows whose centre y + 0.5 lies in [a.y, b.y).
    const double first = std::clamp(std::ceil(a.y() - 0.5), double(bounds.top()), double(bounds.bottom() + 1));
    const double last = std::clamp(std::ceil(b.y() - 0.5) - 1.0, double(bounds.top() - 1), double(bounds.bottom()));
    if (first > last) return;
    edges.push_back({a.x(), a.y(), (b.x() - a.x()) / (b.y() - a.y()), int(first), int(last), winding});
}

std::vector<Edge> deviceEdges(const QPainterPath& path, const QTransform& toDevice, const QRect& bounds,
                              double tolerance) {
    std::vector<Edge> edges;
    for (Polygon& polygon : flattened(path, tolerance)) {
        for (QPointF& point : polygon) point = snapped(toDevice.map(point));
        for (std::size_t i = 0; i < polygon.size(); ++i)
            addEdge(edges, polygon[i], polygon[(i + 1) % polygon.size()], bounds);
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.firstRow < b.firstRow; });
    return edges;
}

// Moves each crossing to the row's centre and restores their order by x. From row to row the
// order barely changes, so an insertion sort does little work.
void advance(std::vector<Crossing>& crossings, double centre) {
    for (Crossing& crossing : crossings) crossing.x = crossing.edge->x0 + (centre - crossing.edge->y0) * crossing.edge->slope;
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const Crossing moving = crossings[i];
        std::size_t j = i;
        for (; j > 0 && crossings[j - 1].x > moving.x; --j) crossings[j] = crossings[j - 1];
        crossings[j] = moving;
    }
}

// Appends the row's covered spans, left to right, as rectangles one pixel high. A row covering
// just what the row above covers makes that band a pixel taller instead, as QRegion keeps them.
void addRowSpans(std::vector<QRect>& spans, std::size_t& band, const std::vector<Crossing>& crossings, int row,
                 bool evenOdd, const QRect& bounds) {
    const std::size_t rowStart = spans.size();
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].edge->winding;
        const bool inside = evenOdd ? (winding & 1) != 0 : winding != 0;
        if (!inside) continue;
        // Pixels whose centre x + 0.5 lies in [left, right).
        const double left = std::max(std::ceil(crossings[i].x - 0.5), double(bounds.left()));
        const double right = std::min(std::ceil(crossings[i + 1].x - 0.5), double(bounds.right() + 1));
        if (left >= right) continue;
        const int x = int(left), width = int(right) - x;
        if (spans.size() > rowStart && spans.back().right() + 1 >= x)
            spans.back().setRight(std::max(spans.back().right(), x + width - 1));
        else
            spans.emplace_back(x, row, width, 1);
    }
    const std::size_t count = spans.size() - rowStart;
    const bool continuesBand = count > 0 && rowStart - band == count && spans[band].bottom() == row - 1 &&
                               std::equal(spans.begin() + std::ptrdiff_t(band), spans.begin() + std::ptrdiff_t(rowStart),
                                          spans.begin() + std::ptrdiff_t(rowStart), [](const QRect& a, const QRect& b) {
                                              return a.left() == b.left() && a.right() == b.right();
                                          });
    if (continuesBand) {
        for (std::size_t i = band; i < rowStart; ++i) spans[i].setBottom(row);
        spans.resize(rowStart);
    } else if (count > 0) {
        band = rowStart;
    }
}

}  // namespace

QRegion aliasedArea(const QPainterPath& path, const QTransform& toDevice, const QRect& bounds,
                    double curveTolerance) {
    const std::vector<Edge> edges = deviceEdges(path, toDevice, bounds, curveTolerance);
    const bool evenOdd = path.fillRule() == Qt::OddEvenFill;
    std::vector<QRect> spans;
    std::size_t band = 0;
    std::vector<Crossing> crossings;
    std::size_t next = 0;
    int row = edges.empty() ? 0 : edges.front().firstRow;
    while (next < edges.size() || !crossings.empty()) {
        if (crossings.empty()) row = std::max(row, edges[next].firstRow);
        while (next < edges.size() && edges[next].firstRow <= row) crossings.push_back({&edges[next++], 0.0});
        std::erase_if(crossings, [row](const Crossing& crossing) { return crossing.edge->lastRow < row; });
        advance(crossings, row + 0.5);
        addRowSpans(spans, band, crossings, row, evenOdd, bounds);
        ++row;
    }
    QRegion area;
    if (!spans.empty()) area.setRects(spans.data(), int(spans.size()));
    return area;
}

}  // namespace swf::render
