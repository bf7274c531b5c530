// An object's filter list applied in order to the picture of the object: the entry point the
// renderer calls for objects with filters.
//
// The renderer draws the object into a layer as large as its device bounds grown by
// filterMargins, with the object offset by the margins' left and top, then calls apply and
// composes the layer where the grown bounds lie.
#pragma once

#include "swf/format/Filters.h"
#include "swf/render/BoxBlur.h"
#include "swf/render/FilterScale.h"
#include "swf/render/LayerPool.h"

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QSize>

namespace swf::render {

// The room each filter needs around what came before it, added up over the list.
QMargins filterMargins(const FilterList& filters, FilterScale scale);

// The player draws an object unfiltered when its filtered picture would be larger than this.
bool fitsFilterLimits(QSize size);

class FilterChain {
public:
    // `pool` lends the scratch planes and copies; it must outlive this object.
    explicit FilterChain(LayerPool& pool) : pool_(pool) {}

    // `origin` is where the object's corner lies in `image`: displacement maps are placed from it.
    void apply(QImage& image, const FilterList& filters, FilterScale scale, QPoint origin = {});
    void apply(QImage& image, const Filter& filter, FilterScale scale, QPoint origin = {});

private:
    LayerPool& pool_;
    BoxBlur blur_;  // its scratch lines are kept between frames
};

}  // namespace swf::render
