#include "swf/render/BlendMode.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace swf::render {

namespace {

// Channel values are premultiplied 0 ... 255; `x` is in units of 255 * 255.
int div255(int x) { return (x + 127) / 255; }

struct Pixel {
    int c[3];  // red, green, blue
    int a;
};

Pixel unpack(QRgb p) { return {{qRed(p), qGreen(p), qBlue(p)}, qAlpha(p)}; }

QRgb pack(const Pixel& p) {
    const int a = std::clamp(p.a, 0, 255);
    return qRgba(std::clamp(p.c[0], 0, a), std::clamp(p.c[1], 0, a), std::clamp(p.c[2], 0, a), a);
}

// The blended term of a separable mode, Sa * Da * B(s, d), for one channel, where s = Sc / Sa and
// d = Dc / Da are the straight colours.
template <BlendMode Mode>
int blendTerm(int sc, int sa, int dc, int da) {
    if constexpr (Mode == BlendMode::Multiply) return sc * dc;
    if constexpr (Mode == BlendMode::Screen) return sc * da + dc * sa - sc * dc;
    if constexpr (Mode == BlendMode::Lighten) return std::max(sc * da, dc * sa);
    if constexpr (Mode == BlendMode::Darken) return std::min(sc * da, dc * sa);
    if constexpr (Mode == BlendMode::Difference) return std::abs(sc * da - dc * sa);
    if constexpr (Mode == BlendMode::Overlay) return 2 * dc <= da ? 2 * sc * dc : sa * da - 2 * (da - dc) * (sa - sc);
    if constexpr (Mode == BlendMode::HardLight) return 2 * sc <= sa ? 2 * sc * dc : sa * da - 2 * (da - dc) * (sa - sc);
    return 0;
}

// Where only one of the two is opaque it shows as it is; where both are, the blend shows.
template <BlendMode Mode>
QRgb separable(QRgb source, QRgb destination) {
    const Pixel s = unpack(source);
    const Pixel d = unpack(destination);
    Pixel r;
    for (int i = 0; i < 3; ++i)
        r.c[i] = div255(s.c[i] * (255 - d.a) + d.c[i] * (255 - s.a) + blendTerm<Mode>(s.c[i], s.a, d.c[i], d.a));
    r.a = s.a + d.a - div255(s.a * d.a);
    return pack(r);
}

QRgb over(QRgb source, QRgb destination) {
    // Opaque pixels, the most of most layers, cover what is below whole.
    if (qAlpha(source) == 255) return source;
    const Pixel s = unpack(source);
    const Pixel d = unpack(destination);
    Pixel r;
    for (int i = 0; i < 3; ++i) r.c[i] = s.c[i] + div255(d.c[i] * (255 - s.a));
    r.a = s.a + div255(d.a * (255 - s.a));
    return pack(r);
}

// Add and subtract work on the premultiplied colours as they are, so a half-transparent object
// adds or takes away half its colour.
template <int Sign>
QRgb sum(QRgb source, QRgb destination) {
    const Pixel s = unpack(source);
    const Pixel d = unpack(destination);
    Pixel r;
    for (int i = 0; i < 3; ++i) r.c[i] = std::clamp(d.c[i] + Sign * s.c[i], 0, 255);
    r.a = s.a + d.a - div255(s.a * d.a);
    return pack(r);
}

QRgb invert(QRgb source, QRgb destination) {
    const int sa = qAlpha(source);
    const Pixel d = unpack(destination);
    Pixel r;
    for (int i = 0; i < 3; ++i) r.c[i] = div255(d.c[i] * (255 - sa) + sa * (d.a - d.c[i]));
    r.a = d.a;
    return pack(r);
}

QRgb scaleBy(QRgb destination, int factor) {
    const Pixel d = unpack(destination);
    Pixel r;
    for (int i = 0; i < 3; ++i) r.c[i] = div255(d.c[i] * factor);
    r.a = div255(d.a * factor);
    return pack(r);
}

QRgb alpha(QRgb source, QRgb destination) { return scaleBy(destination, qAlpha(source)); }
QRgb erase(QRgb source, QRgb destination) { return scaleBy(destination, 255 - qAlpha(source)); }

// Runs `Op(source, destination)` over the overlap of the two images; the operation is a template
// argument so that it is inlined into the loop over the pixels.
template <QRgb (*Op)(QRgb, QRgb), bool KeepsBelowWhereEmpty = true>
void composeWith(QImage& below, QPoint at, const QImage& layer) {
    const QRect area = QRect(at, layer.size()).intersected(below.rect());
    const int left = area.left();
    const int right = area.right();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(below.scanLine(y));
        const auto* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y - at.y()));
        for (int x = left; x <= right; ++x) {
            const QRgb source = in[x - at.x()];
            // Where the layer is empty only the alpha mode changes what is below.
            if (KeepsBelowWhereEmpty && source == 0) continue;
            out[x] = Op(source, out[x]);
        }
    }
}

// What of `p` a coverage of `c` (0 ... 255) keeps.
QRgb covered(QRgb p, int c) {
    return qRgba((qRed(p) * c + 127) / 255, (qGreen(p) * c + 127) / 255, (qBlue(p) * c + 127) / 255,
                 (qAlpha(p) * c + 127) / 255);
}

}  // namespace

BlendMode blendModeOf(std::uint8_t value) {
    if (value < static_cast<std::uint8_t>(BlendMode::Normal) || value > static_cast<std::uint8_t>(BlendMode::HardLight))
        return BlendMode::Normal;
    return static_cast<BlendMode>(value);
}

void composite(QImage& below, QPoint at, const QImage& layer, BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal:
        case BlendMode::Layer: return composeWith<over>(below, at, layer);
        case BlendMode::Multiply: return composeWith<separable<BlendMode::Multiply>>(below, at, layer);
        case BlendMode::Screen: return composeWith<separable<BlendMode::Screen>>(below, at, layer);
        case BlendMode::Lighten: return composeWith<separable<BlendMode::Lighten>>(below, at, layer);
        case BlendMode::Darken: return composeWith<separable<BlendMode::Darken>>(below, at, layer);
        case BlendMode::Difference: return composeWith<separable<BlendMode::Difference>>(below, at, layer);
        case BlendMode::Add: return composeWith<sum<1>>(below, at, layer);
        case BlendMode::Subtract: return composeWith<sum<-1>>(below, at, layer);
        case BlendMode::Overlay: return composeWith<separable<BlendMode::Overlay>>(below, at, layer);
        case BlendMode::HardLight: return composeWith<separable<BlendMode::HardLight>>(below, at, layer);
        case BlendMode::Invert: return composeWith<invert>(below, at, layer);
        case BlendMode::Alpha: return composeWith<alpha, false>(below, at, layer);
        case BlendMode::Erase: return composeWith<erase>(below, at, layer);
    }
}

namespace {

constexpr int Run = 8;

// Coverage of a run of pixels: none, whole, or some of each.
enum class RunCoverage { None, Whole, Mixed };

RunCoverage coverageOf(const uchar* kept) {
    std::uint64_t word;
    std::memcpy(&word, kept, sizeof word);
    if (word == 0) return RunCoverage::None;
    return word == ~std::uint64_t{0} ? RunCoverage::Whole : RunCoverage::Mixed;
}

bool allOpaque(const QRgb* p) {
    QRgb all = 0xFF000000;
    for (int i = 0; i < Run; ++i) all &= p[i];
    return qAlpha(all) == 255;
}

}  // namespace

void compositeCovered(QImage& below, QPoint at, const QImage& layer, const QImage& coverage) {
    const QRect area = QRect(at, layer.size()).intersected(below.rect());
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(below.scanLine(y)) + area.left();
        const QRgb* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y - at.y())) + (area.left() - at.x());
        const uchar* kept = coverage.constScanLine(y - at.y()) + (area.left() - at.x());
        int x = 0;
        // Most of a masked layer lies wholly outside the mask or wholly inside it, under content
        // that is opaque: such runs are passed over or copied whole.
        for (; x + Run <= width; x += Run) {
            const RunCoverage run = coverageOf(kept + x);
            if (run == RunCoverage::None) continue;
            if (run == RunCoverage::Whole && allOpaque(in + x)) {
                std::memcpy(out + x, in + x, Run * sizeof(QRgb));
                continue;
            }
            for (int i = x; i < x + Run; ++i)
                if (in[i] != 0 && kept[i] != 0) out[i] = over(kept[i] == 255 ? in[i] : covered(in[i], kept[i]), out[i]);
        }
        for (; x < width; ++x)
            if (in[x] != 0 && kept[x] != 0) out[x] = over(kept[x] == 255 ? in[x] : covered(in[x], kept[x]), out[x]);
    }
}

}  // namespace swf::render
