// Joins the directed edges of one fill style into closed contours. A shape lists its edges in
// drawing order with a fill on either side; a fill's outline only appears once the edges that
// bound it are chained end to start, which is what this does.
#pragma once

#include <QPainterPath>
#include <cstdint>
#include <vector>

namespace swf {

struct EdgePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const EdgePoint&, const EdgePoint&) = default;
};

// A straight edge when `curved` is false; otherwise a quadratic curve through `control`.
struct DirectedEdge {
    EdgePoint from;
    EdgePoint control;
    EdgePoint to;
    bool curved = false;

    DirectedEdge reversed() const { return {to, control, from, curved}; }
};

// Chains the edges into contours: each contour starts at an unused edge and follows edges that
// begin where the previous one ended. Every contour is closed, so a fill whose outline has a gap
// still fills what it encloses. Coordinates stay in twips.
QPainterPath joinContours(const std::vector<DirectedEdge>& edges, Qt::FillRule rule);

// Appends the edges in their order, starting a new subpath wherever one edge does not begin at
// the end of the previous one. A subpath that ends where it began is closed so that its ends
// meet with a join rather than two caps, unless `keepOpen` says the line has caps there.
QPainterPath strokePath(const std::vector<DirectedEdge>& edges, bool keepOpen);

}  // namespace swf
