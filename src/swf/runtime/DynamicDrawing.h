// What a script draws into a clip with the drawing API (lineStyle, beginFill, moveTo, lineTo,
// curveTo, endFill, clear), kept as an ordinary shape so that it is drawn and hit-tested like
// every shape of the movie.
#pragma once

#include "swf/format/Shape.h"

#include <cstdint>
#include <optional>

namespace swf {

class DynamicDrawing {
public:
    // No style ends lines / fills. A fill is closed back to where it began when it ends, by an
    // edge drawn with the line in force; until then the shape shows that edge already.
    void lineStyle(std::optional<LineStyle> style);
    void beginFill(std::optional<FillStyle> style);
    void endFill();
    void moveTo(std::int32_t x, std::int32_t y);
    void lineTo(std::int32_t x, std::int32_t y);
    void curveTo(std::int32_t controlX, std::int32_t controlY, std::int32_t x, std::int32_t y);
    void clear();

    const Shape& shape() const { return shape_; }
    bool empty() const { return shape_.records.empty(); }
    // Changes whenever the drawing does, so that caches of its compiled form know when to renew.
    std::uint64_t version() const { return version_; }

private:
    void restyle();
    void edgeTo(const ShapeRecord& edge, std::int32_t x, std::int32_t y);
    void includeInBounds(std::int32_t x, std::int32_t y, std::int32_t margin);
    void closeFill();
    void withdrawClosing();
    void showClosing();

    Shape shape_;
    std::optional<FillStyle> fill_;
    std::optional<LineStyle> line_;
    std::int32_t penX_ = 0, penY_ = 0;
    std::int32_t fillStartX_ = 0, fillStartY_ = 0;
    bool haveBounds_ = false;
    bool showsClosing_ = false;  // the last record is the edge that would close the open fill
    std::uint64_t version_ = 0;
};

}  // namespace swf
