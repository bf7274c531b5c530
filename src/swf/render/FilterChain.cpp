#include "swf/render/FilterChain.h"

#include "swf/io/Overloaded.h"
#include "swf/render/PixelFilters.h"
#include "swf/render/ShadowFilter.h"

namespace swf::render {

namespace {

constexpr int MaxSide = 8191;
constexpr qint64 MaxPixels = 16777215;

QMargins marginsOf(const Filter& filter, FilterScale scale) {
    return std::visit(Overloaded{
                          [&](const BlurFilter& f) { return blurMargins(f.blur, scale); },
                          [&](const DropShadowFilter& f) { return shadowMargins(f.options, scale, false); },
                          [&](const GlowFilter& f) {
                              ShadowOptions still = f.options;  // a glow never moves
                              still.distance = 0;
                              return shadowMargins(still, scale, false);
                          },
                          [&](const GradientGlowFilter& f) { return shadowMargins(f.options, scale, false); },
                          [&](const BevelFilter& f) { return shadowMargins(f.options, scale, true); },
                          [&](const GradientBevelFilter& f) { return shadowMargins(f.options, scale, true); },
                          [](const ConvolutionFilter&) { return QMargins(); },
                          [](const ColorMatrixFilter&) { return QMargins(); },
                          [](const DisplacementMapFilter&) { return QMargins(); },
                      },
                      filter);
}

}  // namespace

QMargins filterMargins(const FilterList& filters, FilterScale scale) {
    QMargins total;
    for (const Filter& filter : filters) total += marginsOf(filter, scale);
    return total;
}

bool fitsFilterLimits(QSize size) {
    return size.width() <= MaxSide && size.height() <= MaxSide && qint64(size.width()) * size.height() <= MaxPixels;
}

void FilterChain::apply(QImage& image, const FilterList& filters, FilterScale scale, QPoint origin) {
    for (const Filter& filter : filters) apply(image, filter, scale, origin);
}

void FilterChain::apply(QImage& image, const Filter& filter, FilterScale scale, QPoint origin) {
    if (image.isNull()) return;
    ShadowFilter shadows(pool_, blur_);
    std::visit(Overloaded{
                   [&](const BlurFilter& f) { blur_.blurImage(image, f.blur, scale); },
                   [&](const ConvolutionFilter& f) { applyConvolution(image, f, pool_); },
                   [&](const ColorMatrixFilter& f) { applyColorMatrix(image, f); },
                   [&](const DisplacementMapFilter& f) { applyDisplacementMap(image, f, origin, scale, pool_); },
                   [&](const auto& f) { shadows.apply(image, f, scale); },
               },
               filter);
}

}  // namespace swf::render
