// What a frame's picture depends on, written down as a row of numbers: the display tree's
// objects with their matrices, colours, effects and what each kind shows, and how the stage is
// drawn. Two frames with the same signature draw the same picture, so the renderer keeps the
// last one instead of drawing it again (a stopped movie costs nothing). Whatever the renderer
// reads must be written down here: state that changes in place (pixels a script writes, say)
// needs a version counter here or marks the frame untracked.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Filters.h"
#include "swf/runtime/MovieClip.h"

#include <QRect>
#include <QRectF>
#include <QSize>
#include <QTransform>
#include <cstdint>
#include <vector>

namespace swf::render {

// How the stage is drawn, besides the tree.
struct StageView {
    QSize size;
    QTransform toDevice;
    Rgba stageColor;
    Rgba aroundColor;
    QRectF stageArea;
    bool antialias = true;
    bool smoothBitmaps = true;
};

// Where and how the picture of one object is drawn on its own layer (filters, cached bitmaps).
struct PictureView {
    QTransform toLayer;
    QRect layer;  // device pixels
    ColorTransform colors;
    double filterScaleX = 1;
    double filterScaleY = 1;
    bool antialias = true;
    bool smoothBitmaps = true;
};

class FrameSignature {
public:
    // Writes down the frame about to be drawn; true when it is the same as the last one written.
    // Frames showing something whose changes are not tracked here (text fields, video, pixels
    // of displacement maps) are never the same.
    bool sameAsLast(const MovieClip& root, const StageView& view);

    // The next frame is drawn whatever it shows.
    void forget() { last_.clear(); }

    // The same for the picture of `object` alone: its subtree and how it is drawn. Its own filters
    // are the caller's to compare; masks set by scripts (which may move outside the subtree)
    // leave it untracked.
    bool samePictureAsLast(const DisplayObject& object, const PictureView& view);
    // Whether the last picture or frame written down can be compared at all.
    bool tracked() const { return !untracked_; }

private:
    friend class KindSignature;
    bool endSignature();
    void addObject(const DisplayObject& object, int nesting);
    void addChildren(const MovieClip::Children& children, int nesting);
    void add(double value);
    void add(std::uint64_t value) { current_.push_back(value); }
    void add(const QRectF& rect);

    std::vector<std::uint64_t> current_;
    std::vector<std::uint64_t> last_;
    std::vector<FilterList> currentFilters_;  // of the filtered objects, in the order written down
    std::vector<FilterList> lastFilters_;
    bool untracked_ = false;  // the frame shows something that may change unseen
    const DisplayObject* pictureOf_ = nullptr;  // while writing down one object's picture
};

}  // namespace swf::render
