// Drop shadows, glows and bevels, plain and gradient: effects drawn from the blurred alpha of
// the object, coloured, and placed under, over or inside it.
#pragma once

#include "swf/format/Filters.h"
#include "swf/render/BoxBlur.h"
#include "swf/render/FilterScale.h"
#include "swf/render/LayerPool.h"

#include <QImage>
#include <QMargins>

namespace swf::render {

// Each applies its filter in place to `image` (premultiplied ARGB, the object with room around
// it for what the filter adds: see shadowMargins).
class ShadowFilter {
public:
    ShadowFilter(LayerPool& pool, BoxBlur& blur) : pool_(pool), blur_(blur) {}

    void apply(QImage& image, const DropShadowFilter& filter, FilterScale scale);
    void apply(QImage& image, const GlowFilter& filter, FilterScale scale);
    void apply(QImage& image, const BevelFilter& filter, FilterScale scale);
    void apply(QImage& image, const GradientGlowFilter& filter, FilterScale scale);
    void apply(QImage& image, const GradientBevelFilter& filter, FilterScale scale);

private:
    LayerPool& pool_;
    BoxBlur& blur_;
};

// How far the effect reaches beyond the object on each side. Inner effects stay inside it; a
// bevel reaches both ways along its angle (`twoSided`).
QMargins shadowMargins(const ShadowOptions& options, FilterScale scale, bool twoSided);

}  // namespace swf::render
