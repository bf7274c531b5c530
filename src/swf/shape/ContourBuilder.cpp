/*
 * Turns directed edges into QPainterPaths. joinContours chains edges by matching endpoints into
 * closed fill contours. strokePath keeps the edges in their given order, breaking a subpath only
 * where consecutive edges do not meet.
 */
#include "swf/shape/ContourBuilder.h"

#include <unordered_map>

namespace swf {

namespace {

std::uint64_t key(const EdgePoint& p) {
    // x goes in the high 32 bits and y in the low. The uint32 casts keep negatives distinct: (1,
    // -1) gives 0x00000001FFFFFFFF.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) | static_cast<std::uint32_t>(p.y);
}

QPointF toPoint(const EdgePoint& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

void appendEdge(QPainterPath& path, const DirectedEdge& edge) {
    if (edge.curved)
        path.quadTo(toPoint(edge.control), toPoint(edge.to));
    else
        path.lineTo(toPoint(edge.to));
}

}  // namespace

QPainterPath joinContours(const std::vector<DirectedEdge>& edges, Qt::FillRule rule) {
    QPainterPath path;
    path.setFillRule(rule);
    // Edges leaving each point, consumed from the back as contours use them.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> leaving;
    leaving.reserve(edges.size());
    // Indices are pushed highest first, so back() yields the lowest unused index first. For edges
    // 2 and 5 from one point the list is [5, 2], and 2 is taken first.
    for (std::size_t i = edges.size(); i-- > 0;) leaving[key(edges[i].from)].push_back(i);
    std::vector<bool> used(edges.size(), false);

    auto takeFrom = [&](const EdgePoint& point) -> std::ptrdiff_t {
        auto found = leaving.find(key(point));
        if (found == leaving.end()) return -1;
        auto& list = found->second;
        // Entries already used as a contour's first edge are discarded here as they are met.
        while (!list.empty()) {
            const std::size_t index = list.back();
            list.pop_back();
            if (!used[index]) return static_cast<std::ptrdiff_t>(index);
        }
        return -1;
    };

    for (std::size_t first = 0; first < edges.size(); ++first) {
        if (used[first]) continue;
        used[first] = true;
        const EdgePoint start = edges[first].from;
        path.moveTo(toPoint(start));
        appendEdge(path, edges[first]);
        EdgePoint end = edges[first].to;
        // A contour stops on returning to its start, or where no unused edge leaves its end.
        // closeSubpath then bridges any gap with a straight line.
        while (!(end == start)) {
            const std::ptrdiff_t next = takeFrom(end);
            if (next < 0) break;
            used[static_cast<std::size_t>(next)] = true;
            appendEdge(path, edges[static_cast<std::size_t>(next)]);
            end = edges[static_cast<std::size_t>(next)].to;
        }
        path.closeSubpath();
    }
    return path;
}

QPainterPath strokePath(const std::vector<DirectedEdge>& edges, bool keepOpen) {
    QPainterPath path;
    bool open = false;
    EdgePoint start;
    EdgePoint end;
    auto finish = [&] {
        // Only a run that came back to its start is closed, and only when caps are not wanted.
        if (open && !keepOpen && end == start) path.closeSubpath();
        open = false;
    };
    for (const DirectedEdge& edge : edges) {
        // A new subpath begins at the first edge and wherever an edge does not start at the
        // previous end.
        if (!open || !(edge.from == end)) {
            finish();
            path.moveTo(toPoint(edge.from));
            start = edge.from;
            open = true;
        }
        appendEdge(path, edge);
        end = edge.to;
    }
    finish();
    return path;
}

}  // namespace swf
