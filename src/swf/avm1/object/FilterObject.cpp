#include "swf/avm1/object/FilterObject.h"

#include "swf/avm1/object/BitmapDataObject.h"
#include "swf/avm1/object/Heap.h"
#include "swf/io/Overloaded.h"

namespace swf::avm1 {

namespace {

Rgba rgbaOf(std::uint32_t color, std::uint8_t alpha) {
    return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
            static_cast<std::uint8_t>(color), alpha};
}

std::uint32_t colorOf(const Rgba& c) { return std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b; }

ShadowOptions optionsOf(const FilterFields& f) {
    ShadowOptions o;
    o.blur = {f.blurX, f.blurY, f.quality};
    o.angle = f.angle;
    o.distance = f.distance;
    o.strength = f.strength;
    o.knockout = f.knockout;
    return o;
}

// Bevels and gradient filters say inner, outer or full where the others say inner.
ShadowOptions typedOptionsOf(const FilterFields& f) {
    ShadowOptions o = optionsOf(f);
    o.inner = f.type == FilterType::Inner;
    o.onTop = f.type == FilterType::Full;
    return o;
}

std::vector<GradientRecord> gradientOf(const FilterFields& f) {
    std::vector<GradientRecord> records;
    for (int i = 0; i < f.count; ++i) records.push_back({f.ratios[i], rgbaOf(f.colors[i], f.alphas[i])});
    return records;
}

void readOptions(FilterFields& f, const ShadowOptions& o) {
    f.blurX = o.blur.x;
    f.blurY = o.blur.y;
    f.quality = o.blur.passes;
    f.angle = o.angle;
    f.distance = o.distance;
    f.strength = o.strength;
    f.inner = o.inner;
    f.knockout = o.knockout;
    f.hideObject = !o.compositeSource;
    f.type = o.onTop ? FilterType::Full : o.inner ? FilterType::Inner : FilterType::Outer;
}

void readGradient(FilterFields& f, const std::vector<GradientRecord>& records) {
    f.count = std::min<int>(static_cast<int>(records.size()), FilterFields::MaxGradientEntries);
    for (int i = 0; i < f.count; ++i) {
        f.colors[i] = colorOf(records[i].color);
        f.alphas[i] = records[i].color.a;
        f.ratios[i] = records[i].ratio;
    }
}

}  // namespace

void FilterObject::trace(Tracer& tracer) {
    Object::trace(tracer);
    tracer.mark(mapBitmap);
}

std::optional<Filter> toFilter(const FilterObject& filter) {
    const FilterFields& f = filter.fields;
    switch (filter.kind) {
        case FilterKind::DropShadow: {
            ShadowOptions o = optionsOf(f);
            o.inner = f.inner;
            o.compositeSource = !f.hideObject;
            return DropShadowFilter{rgbaOf(f.color, f.alpha), o};
        }
        case FilterKind::Blur: return BlurFilter{{f.blurX, f.blurY, f.quality}};
        case FilterKind::Glow: {
            ShadowOptions o = optionsOf(f);
            o.inner = f.inner;
            o.angle = o.distance = 0;
            return GlowFilter{rgbaOf(f.color, f.alpha), o};
        }
        case FilterKind::Bevel:
            return BevelFilter{rgbaOf(f.shadowColor, f.shadowAlpha), rgbaOf(f.highlightColor, f.highlightAlpha),
                               typedOptionsOf(f)};
        case FilterKind::GradientGlow: return GradientGlowFilter{gradientOf(f), typedOptionsOf(f)};
        case FilterKind::GradientBevel: return GradientBevelFilter{gradientOf(f), typedOptionsOf(f)};
        case FilterKind::Convolution: {
            ConvolutionFilter c;
            c.columns = f.matrixX;
            c.rows = f.matrixY;
            c.divisor = static_cast<float>(f.divisor);
            c.bias = static_cast<float>(f.bias);
            const std::size_t used = std::size_t(f.matrixX) * std::size_t(f.matrixY);
            for (std::size_t i = 0; i < used; ++i)
                c.weights.push_back(i < f.weights.size() ? static_cast<float>(f.weights[i]) : 0.0f);
            c.defaultColor = rgbaOf(f.color, f.alpha);
            c.clamp = f.clamp;
            c.preserveAlpha = f.preserveAlpha;
            return c;
        }
        case FilterKind::ColorMatrix: {
            ColorMatrixFilter c;
            for (std::size_t i = 0; i < c.matrix.size(); ++i) c.matrix[i] = static_cast<float>(f.matrix[i]);
            return c;
        }
        case FilterKind::DisplacementMap: {
            const auto* map = dynamic_cast<const BitmapDataObject*>(filter.mapBitmap);
            return DisplacementMapFilter{map ? map->pixels : nullptr,
                                         f.mapPoint.x(),
                                         f.mapPoint.y(),
                                         f.componentX,
                                         f.componentY,
                                         f.scaleX,
                                         f.scaleY,
                                         f.mode,
                                         rgbaOf(f.color, f.alpha)};
        }
        case FilterKind::Base: break;
    }
    return std::nullopt;
}

std::pair<FilterKind, FilterFields> fromFilter(const Filter& filter) {
    FilterFields f;
    const FilterKind kind = std::visit(Overloaded{
                                           [&](const DropShadowFilter& d) {
                                               readOptions(f, d.options);
                                               f.color = colorOf(d.color);
                                               f.alpha = d.color.a;
                                               return FilterKind::DropShadow;
                                           },
                                           [&](const BlurFilter& b) {
                                               f.blurX = b.blur.x;
                                               f.blurY = b.blur.y;
                                               f.quality = b.blur.passes;
                                               return FilterKind::Blur;
                                           },
                                           [&](const GlowFilter& g) {
                                               readOptions(f, g.options);
                                               f.color = colorOf(g.color);
                                               f.alpha = g.color.a;
                                               return FilterKind::Glow;
                                           },
                                           [&](const BevelFilter& b) {
                                               readOptions(f, b.options);
                                               f.shadowColor = colorOf(b.shadowColor);
                                               f.shadowAlpha = b.shadowColor.a;
                                               f.highlightColor = colorOf(b.highlightColor);
                                               f.highlightAlpha = b.highlightColor.a;
                                               return FilterKind::Bevel;
                                           },
                                           [&](const GradientGlowFilter& g) {
                                               readOptions(f, g.options);
                                               readGradient(f, g.colors);
                                               return FilterKind::GradientGlow;
                                           },
                                           [&](const GradientBevelFilter& g) {
                                               readOptions(f, g.options);
                                               readGradient(f, g.colors);
                                               return FilterKind::GradientBevel;
                                           },
                                           [&](const ConvolutionFilter& c) {
                                               f.matrixX = c.columns;
                                               f.matrixY = c.rows;
                                               f.weights.assign(c.weights.begin(), c.weights.end());
                                               f.divisor = c.divisor;
                                               f.bias = c.bias;
                                               f.color = colorOf(c.defaultColor);
                                               f.alpha = c.defaultColor.a;
                                               f.clamp = c.clamp;
                                               f.preserveAlpha = c.preserveAlpha;
                                               return FilterKind::Convolution;
                                           },
                                           [&](const ColorMatrixFilter& c) {
                                               for (std::size_t i = 0; i < c.matrix.size(); ++i)
                                                   f.matrix[i] = c.matrix[i];
                                               return FilterKind::ColorMatrix;
                                           },
                                           [&](const DisplacementMapFilter& d) {
                                               f.mapPoint = QPoint(d.mapX, d.mapY);
                                               f.componentX = d.componentX;
                                               f.componentY = d.componentY;
                                               f.scaleX = d.scaleX;
                                               f.scaleY = d.scaleY;
                                               f.mode = d.mode;
                                               f.color = colorOf(d.color);
                                               f.alpha = d.color.a;
                                               return FilterKind::DisplacementMap;
                                           },
                                       },
                                       filter);
    return {kind, f};
}

}  // namespace swf::avm1
