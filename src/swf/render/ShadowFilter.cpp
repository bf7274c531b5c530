#include "swf/render/ShadowFilter.h"

#include "swf/render/GradientTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace swf::render {

namespace {

// Outer effects lie under the object and show around it; inner ones lie over it and show only
// inside it; full ones (a bevel's "on top") lie over the object and show everywhere.
enum class Placement { Outer, Inner, Full };

Placement placementOf(const ShadowOptions& options) {
    if (options.onTop) return Placement::Full;
    return options.inner ? Placement::Inner : Placement::Outer;
}

int div255(int x) { return (x + 127) / 255; }

QRgb scaled(QRgb p, int factor) {
    return qRgba(div255(qRed(p) * factor), div255(qGreen(p) * factor), div255(qBlue(p) * factor),
                 div255(qAlpha(p) * factor));
}

QRgb over(QRgb top, QRgb bottom) {
    const int rest = 255 - qAlpha(top);
    return qRgba(qRed(top) + div255(qRed(bottom) * rest), qGreen(top) + div255(qGreen(bottom) * rest),
                 qBlue(top) + div255(qBlue(bottom) * rest), qAlpha(top) + div255(qAlpha(bottom) * rest));
}

// A straight colour at `coverage` (0 ... 255), premultiplied.
QRgb covered(Rgba color, int coverage) {
    const int alpha = div255(color.a * coverage);
    return qRgba(div255(color.r * alpha), div255(color.g * alpha), div255(color.b * alpha), alpha);
}

QPoint offsetOf(const ShadowOptions& options, FilterScale scale) {
    return {static_cast<int>(std::lround(options.distance * std::cos(options.angle) * scale.x)),
            static_cast<int>(std::lround(options.distance * std::sin(options.angle) * scale.y))};
}

// Strength in 1/256, applied to a blurred alpha (or a difference of two).
class Strength {
public:
    explicit Strength(double strength)
        : factor_(static_cast<int>(std::lround(std::clamp(strength, 0.0, 255.0) * 256))) {}
    int operator()(int value) const { return std::clamp((value * factor_ + 128) >> 8, -255, 255); }

private:
    int factor_;
};

// Reads a Format_Alpha8 plane, `outside` beyond its edges.
class PlaneReader {
public:
    PlaneReader(const QImage& plane, std::uint8_t outside) : plane_(plane), outside_(outside) {}
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= plane_.width() || y >= plane_.height()) return outside_;
        return plane_.constScanLine(y)[x];
    }

private:
    const QImage& plane_;
    std::uint8_t outside_;
};

using PremultipliedTable = std::array<QRgb, 256>;

PremultipliedTable premultipliedTable(const std::vector<GradientRecord>& records) {
    const GradientTable table = gradientTable(records, InterpolationMode::Normal);
    PremultipliedTable out;
    for (std::size_t i = 0; i < table.size(); ++i) out[i] = covered(table[i], 255);
    return out;
}

// Puts the effect (`effectAt(x, y)`, premultiplied) in place around, over or inside the object.
template <typename EffectAt>
void compose(QImage& image, const ShadowOptions& options, EffectAt effectAt) {
    const Placement placement = placementOf(options);
    const bool objectShown = options.compositeSource && !options.knockout;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb object = line[x];
            // Under an opaque object an outer effect is hidden.
            if (placement == Placement::Outer && objectShown && qAlpha(object) == 255) continue;
            const QRgb effect = effectAt(x, y);
            switch (placement) {
                case Placement::Outer:
                    // With the object hidden (but not knocked out) the whole effect shows.
                    if (!options.compositeSource && !options.knockout)
                        line[x] = effect;
                    else
                        line[x] = objectShown ? over(object, effect) : scaled(effect, 255 - qAlpha(object));
                    break;
                case Placement::Inner: {
                    const QRgb inside = scaled(effect, qAlpha(object));
                    line[x] = objectShown ? over(inside, object) : inside;
                    break;
                }
                case Placement::Full: line[x] = objectShown ? over(effect, object) : effect; break;
            }
        }
    }
}

}  // namespace

QMargins shadowMargins(const ShadowOptions& options, FilterScale scale, bool twoSided) {
    if (placementOf(options) == Placement::Inner) return {};
    const QMargins blur = blurMargins(options.blur, scale);
    const int reachX = blur.left();
    const int reachY = blur.top();
    const QPoint offset = offsetOf(options, scale);
    if (twoSided) {
        const int x = reachX + std::abs(offset.x());
        const int y = reachY + std::abs(offset.y());
        return {x, y, x, y};
    }
    return {reachX + std::max(0, -offset.x()), reachY + std::max(0, -offset.y()), reachX + std::max(0, offset.x()),
            reachY + std::max(0, offset.y())};
}

namespace {

// The object's alpha, or for inner effects its inverse (what is not the object), blurred.
LayerPool::Lease blurredAlpha(LayerPool& pool, BoxBlur& blur, const QImage& image, const ShadowOptions& options,
                              FilterScale scale) {
    const bool inverted = placementOf(options) == Placement::Inner;
    LayerPool::Lease plane = pool.acquire(image.size(), QImage::Format_Alpha8);
    if (plane.image().isNull()) return plane;
    for (int y = 0; y < image.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint8_t* out = plane.image().scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = static_cast<std::uint8_t>(inverted ? 255 - qAlpha(in[x]) : qAlpha(in[x]));
    }
    blur.blurPlane(plane.image(), options.blur, scale, inverted ? 255 : 0);
    return plane;
}

// A shadow or glow: the blurred alpha moved by `offset`, strengthened, coloured by `colourOf`.
template <typename ColourOf>
void shade(LayerPool& pool, BoxBlur& blur, QImage& image, const ShadowOptions& options, FilterScale scale,
           QPoint offset, ColourOf colourOf) {
    const LayerPool::Lease plane = blurredAlpha(pool, blur, image, options, scale);
    if (plane.image().isNull()) return;
    const PlaneReader alpha(plane.image(), placementOf(options) == Placement::Inner ? 255 : 0);
    const Strength strength(options.strength);
    // The colour for each blurred alpha, worked out once rather than per pixel.
    std::array<QRgb, 256> colours;
    for (int value = 0; value < 256; ++value) colours[std::size_t(value)] = colourOf(std::max(0, strength(value)));
    compose(image, options,
            [&](int x, int y) { return colours[std::size_t(alpha.at(x - offset.x(), y - offset.y()))]; });
}

// A bevel: the blurred alpha moved towards the angle less the same moved away from it. Where the
// difference is positive the shadow side shows, where negative the highlight side.
template <typename ColourOf>
void bevel(LayerPool& pool, BoxBlur& blur, QImage& image, const ShadowOptions& options, FilterScale scale,
           ColourOf colourOf) {
    ShadowOptions outer = options;
    outer.inner = false;  // an inner bevel is the same edges, kept inside
    const LayerPool::Lease plane = blurredAlpha(pool, blur, image, outer, scale);
    if (plane.image().isNull()) return;
    const PlaneReader alpha(plane.image(), 0);
    const Strength strength(options.strength);
    const QPoint offset = offsetOf(options, scale);
    // The colour for each difference -255 ... 255, at index difference + 255.
    std::array<QRgb, 511> colours;
    for (int difference = -255; difference <= 255; ++difference)
        colours[std::size_t(difference + 255)] = colourOf(strength(difference));
    compose(image, options, [&](int x, int y) {
        const int towards = alpha.at(x - offset.x(), y - offset.y());
        const int away = alpha.at(x + offset.x(), y + offset.y());
        return colours[std::size_t(towards - away + 255)];
    });
}

}  // namespace

void ShadowFilter::apply(QImage& image, const DropShadowFilter& filter, FilterScale scale) {
    shade(pool_, blur_, image, filter.options, scale, offsetOf(filter.options, scale),
          [&](int coverage) { return covered(filter.color, coverage); });
}

void ShadowFilter::apply(QImage& image, const GlowFilter& filter, FilterScale scale) {
    shade(pool_, blur_, image, filter.options, scale, {},
          [&](int coverage) { return covered(filter.color, coverage); });
}

void ShadowFilter::apply(QImage& image, const GradientGlowFilter& filter, FilterScale scale) {
    const PremultipliedTable table = premultipliedTable(filter.colors);
    shade(pool_, blur_, image, filter.options, scale, offsetOf(filter.options, scale),
          [&](int coverage) { return table[static_cast<std::size_t>(coverage)]; });
}

void ShadowFilter::apply(QImage& image, const BevelFilter& filter, FilterScale scale) {
    bevel(pool_, blur_, image, filter.options, scale, [&](int difference) {
        return difference >= 0 ? covered(filter.shadowColor, difference) : covered(filter.highlightColor, -difference);
    });
}

void ShadowFilter::apply(QImage& image, const GradientBevelFilter& filter, FilterScale scale) {
    const PremultipliedTable table = premultipliedTable(filter.colors);
    bevel(pool_, blur_, image, filter.options, scale,
          [&](int difference) { return table[static_cast<std::size_t>((difference + 256) / 2)]; });
}

}  // namespace swf::render
