#include "swf/runtime/DynamicDrawing.h"

#include <algorithm>
#include <atomic>

namespace swf {
namespace {

// Versions never repeat across drawings, so caches keyed by drawing and version stay right.
std::uint64_t nextVersion() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

}  // namespace

void DynamicDrawing::lineStyle(std::optional<LineStyle> style) {
    withdrawClosing();
    line_ = std::move(style);
    restyle();
    showClosing();
}

void DynamicDrawing::beginFill(std::optional<FillStyle> style) {
    withdrawClosing();
    closeFill();
    fill_ = std::move(style);
    fillStartX_ = penX_;
    fillStartY_ = penY_;
    restyle();
}

void DynamicDrawing::endFill() {
    withdrawClosing();
    closeFill();
    fill_.reset();
    restyle();
}

void DynamicDrawing::moveTo(std::int32_t x, std::int32_t y) {
    withdrawClosing();
    closeFill();
    StyleChange move;
    move.moveX = x;
    move.moveY = y;
    shape_.records.push_back(std::move(move));
    penX_ = fillStartX_ = x;
    penY_ = fillStartY_ = y;
    version_ = nextVersion();
}

void DynamicDrawing::lineTo(std::int32_t x, std::int32_t y) {
    withdrawClosing();
    edgeTo(StraightEdge{x, y}, x, y);
    showClosing();
}

void DynamicDrawing::curveTo(std::int32_t controlX, std::int32_t controlY, std::int32_t x, std::int32_t y) {
    withdrawClosing();
    includeInBounds(controlX, controlY, line_ ? line_->width / 2 : 0);
    edgeTo(CurvedEdge{controlX, controlY, x, y}, x, y);
    showClosing();
}

void DynamicDrawing::clear() {
    shape_ = Shape{};
    fill_.reset();
    line_.reset();
    penX_ = penY_ = fillStartX_ = fillStartY_ = 0;
    haveBounds_ = false;
    showsClosing_ = false;
    version_ = nextVersion();
}

// Each style change starts new style arrays holding just the styles in force, so later drawing
// lies above earlier drawing as it does in the player.
void DynamicDrawing::restyle() {
    StyleChange change;
    change.newStyles = StyleChange::NewStyles{};
    if (fill_) change.newStyles->fills.push_back(*fill_);
    if (line_) change.newStyles->lines.push_back(*line_);
    change.fill0 = 0;
    change.fill1 = fill_ ? 1 : 0;
    change.line = line_ ? 1 : 0;
    change.moveX = penX_;
    change.moveY = penY_;
    shape_.records.push_back(std::move(change));
    version_ = nextVersion();
}

void DynamicDrawing::edgeTo(const ShapeRecord& edge, std::int32_t x, std::int32_t y) {
    if (!haveBounds_) includeInBounds(penX_, penY_, line_ ? line_->width / 2 : 0);
    includeInBounds(x, y, line_ ? line_->width / 2 : 0);
    shape_.records.push_back(edge);
    penX_ = x;
    penY_ = y;
    version_ = nextVersion();
}

void DynamicDrawing::closeFill() {
    if (!fill_ || (penX_ == fillStartX_ && penY_ == fillStartY_)) return;
    // The closing edge is drawn with the line in force, as any other.
    edgeTo(StraightEdge{fillStartX_, fillStartY_}, fillStartX_, fillStartY_);
}

// The player draws a fill that is still open as if it were closed, its closing edge stroked like
// the others; the edge is taken away again before the drawing goes on.
void DynamicDrawing::showClosing() {
    if (!fill_ || (penX_ == fillStartX_ && penY_ == fillStartY_)) return;
    shape_.records.push_back(StraightEdge{fillStartX_, fillStartY_});
    showsClosing_ = true;
}

void DynamicDrawing::withdrawClosing() {
    if (!showsClosing_) return;
    shape_.records.pop_back();
    showsClosing_ = false;
}

void DynamicDrawing::includeInBounds(std::int32_t x, std::int32_t y, std::int32_t margin) {
    Rect& b = shape_.bounds;
    if (!haveBounds_) {
        b = {x - margin, x + margin, y - margin, y + margin};
        haveBounds_ = true;
    } else {
        b.xMin = std::min(b.xMin, x - margin);
        b.xMax = std::max(b.xMax, x + margin);
        b.yMin = std::min(b.yMin, y - margin);
        b.yMax = std::max(b.yMax, y + margin);
    }
    shape_.edgeBounds = b;
}

}  // namespace swf
