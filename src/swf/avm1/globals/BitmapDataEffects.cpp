// BitmapData methods that make or mix pictures: noise, merge, paletteMap, pixelDissolve, draw, and
// applyFilter and generateFilterRect, which (like draw of a display object) go through the
// stage's render hooks. perlinNoise answers as the player does for a disposed bitmap and otherwise
// leaves the pixels as they are.
#include "swf/avm1/BitmapArguments.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/FilterProperties.h"
#include "swf/avm1/GeomObjects.h"
#include "swf/avm1/GeomValues.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/BitmapDataObject.h"
#include "swf/avm1/object/ColorTransformObject.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/Stage.h"

#include <QPainter>

#include <bit>
#include <utility>
#include <vector>

namespace swf::avm1 {
namespace {

// The player's random numbers for noise: the "minimal standard" generator (x = x * 16807 mod
// 2^31 - 1). A seed of zero or below starts at 1 - seed.
class NoiseRandom {
public:
    explicit NoiseRandom(std::int32_t seed) : state_(seed > 0 ? seed : 1 - std::int64_t{seed}) {
        state_ %= kModulus;
        if (state_ == 0) state_ = 1;
    }
    std::uint32_t next() {
        state_ = state_ * 16807 % kModulus;
        return static_cast<std::uint32_t>(state_);
    }

private:
    static constexpr std::int64_t kModulus = 2147483647;
    std::int64_t state_;
};

// Colour channels times alpha / 256, rounded, as noise stores translucent pixels (other
// methods divide by 255).
std::uint32_t scaled(std::uint32_t rgb, std::uint32_t alpha) {
    if (alpha == 0xFF) return rgb;
    std::uint32_t result = 0;
    for (const int shift : {16, 8, 0}) result |= (((rgb >> shift & 0xFF) * alpha + 128) >> 8) << shift;
    return result;
}

// noise(seed, low = 0, high = 255, channels = 7, grayScale = false): each chosen channel of each
// pixel, row by row, gets low + random % (high - low + 1); alpha is opaque unless chosen.
Value noise(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.empty()) return kBadCall;
    NoiseRandom random(activation.toInt32(args[0]));
    const auto byte = [&](std::size_t i, int otherwise) {
        return static_cast<std::uint32_t>(args.size() > i ? std::clamp(activation.toInt32(args[i]), 0, 255)
                                                          : otherwise);
    };
    const std::uint32_t low = byte(1, 0);
    const std::uint32_t high = byte(2, 255);
    const int channels = args.size() > 3 ? activation.toInt32(args[3]) : 7;
    const bool gray = args.size() > 4 && activation.toBoolean(args[4]);
    const std::uint32_t range = high >= low ? high - low + 1 : 1;
    const auto value = [&] { return low + random.next() % range; };
    for (int y = 0; y < pixels->height(); ++y) {
        for (int x = 0; x < pixels->width(); ++x) {
            std::uint32_t argb = 0;
            if (gray) {
                const std::uint32_t level = value();
                argb = level << 16 | level << 8 | level;
            } else {
                for (const int shift : {16, 8, 0})
                    if (channels & (shift == 16 ? 1 : shift == 8 ? 2 : 4)) argb |= value() << shift;
            }
            const std::uint32_t alpha = pixels->transparent() && (channels & 8) ? value() : 0xFF;
            pixels->setStored(x, y, alpha << 24 | scaled(argb, alpha));
        }
    }
    return 0;
}

// merge(source, rect, point, red, green, blue, alpha): each channel becomes
// (source * multiplier + this * (256 - multiplier)) / 256.
Value merge(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 7) return kBadCall;
    const auto copy = copyArguments(activation, args);
    if (const int* answer = std::get_if<int>(&copy)) return *answer;
    const auto& [source, area, to] = std::get<CopyFrom>(copy);
    const int multipliers[] = {activation.toInt32(args[6]), activation.toInt32(args[3]), activation.toInt32(args[4]),
                               activation.toInt32(args[5])};  // alpha, red, green, blue
    const BitmapPixels snapshot = *source;
    eachCopiedPixel(snapshot, area, to, *pixels, [&](QPoint from, QPoint at) {
        const std::uint32_t above = snapshot.pixel32(from.x(), from.y());
        const std::uint32_t into = pixels->pixel32(at.x(), at.y());
        std::uint32_t result = 0;
        for (int i = 0; i < 4; ++i) {
            const int shift = 24 - 8 * i;
            const int m = multipliers[i];
            const int mixed = (int(above >> shift & 0xFF) * m + int(into >> shift & 0xFF) * (256 - m)) / 256;
            result |= std::uint32_t(std::clamp(mixed, 0, 255)) << shift;
        }
        pixels->setPixel32(at.x(), at.y(), result);
    });
    return Value();
}

// paletteMap(source, rect, point, reds, greens, blues, alphas): a pixel becomes the sum of the
// four arrays' entries for its channels; a missing array leaves its channel as it was.
Value paletteMap(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 3) return kBadCall;
    const auto copy = copyArguments(activation, args);
    if (const int* answer = std::get_if<int>(&copy)) return *answer;
    const auto& [source, area, to] = std::get<CopyFrom>(copy);
    const int shifts[] = {16, 8, 0, 24};  // red, green, blue, alpha
    std::array<std::array<std::uint32_t, 256>, 4> tables{};
    for (int i = 0; i < 4; ++i) {
        auto* array = dynamic_cast<ArrayObject*>(arg(args, 3 + i).objectOrNull());
        for (std::uint32_t v = 0; v < 256; ++v)
            tables[i][v] = array && v < array->size() ? static_cast<std::uint32_t>(activation.toInt32(array->at(v)))
                                                      : v << shifts[i];
    }
    const BitmapPixels snapshot = *source;
    eachCopiedPixel(snapshot, area, to, *pixels, [&](QPoint from, QPoint at) {
        const std::uint32_t above = snapshot.pixel32(from.x(), from.y());
        std::uint32_t result = 0;
        for (int i = 0; i < 4; ++i) result += tables[i][above >> shifts[i] & 0xFF];
        pixels->setPixel32(at.x(), at.y(), result);
    });
    return Value();
}

// The next place of a walk over `count` places that visits each once before it comes back: a
// full-period linear congruential step over the next power of two, skipping places past the end.
std::uint32_t nextPlace(std::uint32_t place, std::uint32_t count) {
    const std::uint32_t mask = std::bit_ceil(count) - 1;
    do place = (place * 1664525u + 1013904223u) & mask;
    while (place >= count);
    return place;
}

// pixelDissolve(source, rect, point, seed, numPixels, fillColor = 0): walks the copied area in a
// scrambled order from the place the seed names; that pixel and the next numPixels become the
// fill colour (when the source is this bitmap) or the source's pixel. Answers the place the walk
// stopped at, which passed back as the seed goes on where this call ended.
Value pixelDissolve(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 3) return kBadCall;
    const auto copy = copyArguments(activation, args);
    if (const int* answer = std::get_if<int>(&copy)) return *answer == -4 ? -4 : kBadCall;
    const auto& [source, area, to] = std::get<CopyFrom>(copy);
    const std::int32_t seed = args.size() > 3 ? activation.toInt32(args[3]) : 0;
    if (args.size() < 5) return seed;
    const int steps = std::max(activation.toInt32(args[4]), 0);
    const std::uint32_t fill = args.size() > 5 ? colorArgument(activation, args[5]) : 0;
    std::vector<std::pair<QPoint, QPoint>> places;
    eachCopiedPixel(*source, area, to, *pixels, [&](QPoint from, QPoint at) { places.emplace_back(from, at); });
    if (places.empty()) return seed;
    const auto count = static_cast<std::uint32_t>(places.size());
    const bool filling = source == pixels;
    std::uint32_t place = static_cast<std::uint32_t>(seed) % count;
    for (int step = 0;; ++step) {
        const auto& [from, at] = places[place];
        pixels->setPixel32(at.x(), at.y(), filling ? fill : source->pixel32(from.x(), from.y()));
        if (step >= steps || std::uint32_t(step) + 1 >= count) break;
        place = nextPlace(place, count);
    }
    return static_cast<double>(place);
}

Value notDrawn(Activation&, Object* self, std::span<const Value>) { return livePixels(self) ? Value() : kBadCall; }

// The source's pixels through its colour transform, if one is given.
QImage colouredSource(const BitmapPixels& source, const Value& transform) {
    const auto* object = dynamic_cast<const ColorTransformObject*>(transform.objectOrNull());
    if (!object) return source.image();
    const swf::ColorTransform colors = object->toDisplay();
    BitmapPixels coloured = source;
    for (int y = 0; y < coloured.height(); ++y)
        for (int x = 0; x < coloured.width(); ++x) {
            const std::uint32_t argb = source.pixel32(x, y);
            const Rgba c = colors.apply({static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                         static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)});
            coloured.setPixel32(x, y, std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
        }
    return coloured.image();
}

// draw(source, matrix, colorTransform, blendMode, clipRect, smoothing): the source, another bitmap
// or a display object (its own matrix and colours left out), laid over this bitmap through the
// matrix, only inside clipRect (this bitmap's pixels). Smoothing is for a bitmap source; a
// display object is drawn as the stage draws it.
Value draw(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels) return kBadCall;
    const Value matrix = arg(args, 1);
    const QTransform transform = matrix.objectOrNull() ? matrixOf(activation, matrix).toTransform() : QTransform();
    if (!transform.isInvertible()) return Value();
    QRectF area = pixels->rect();
    if (const Value clip = arg(args, 4); clip.objectOrNull()) {
        const std::optional<QRectF> given = rectangleOf(activation, clip);
        if (!given) return Value();
        area = *given;
    }
    if (const BitmapPixels* source = livePixels(arg(args, 0).objectOrNull())) {
        QPainter painter(&pixels->image());
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, activation.toBoolean(arg(args, 5)));
        painter.setTransform(transform);
        painter.drawImage(0, 0, colouredSource(*source, arg(args, 2)));
        return Value();
    }
    auto* stageObject = dynamic_cast<StageObject*>(arg(args, 0).objectOrNull());
    const DisplayObject* object = stageObject ? stageObject->display() : nullptr;
    if (!object) return Value();
    const auto* colors = dynamic_cast<const ColorTransformObject*>(arg(args, 2).objectOrNull());
    // The object's twips become pixels before the matrix, which is in pixels.
    object->stage().renderHooks().drawSnapshot(*object, pixels->image(), QTransform::fromScale(0.05, 0.05) * transform,
                                               colors ? colors->toDisplay() : swf::ColorTransform{},
                                               area.toAlignedRect());
    return Value();
}

// applyFilter(source, sourceRect, destPoint, filter): the filter run over the source's area
// (nothing around it), and the result, with what the filter adds around the area, written over
// this bitmap with the area's corner at destPoint. Answers 0 when done.
Value applyFilter(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 4) return kBadCall;
    const auto copy = copyArguments(activation, args);
    if (const int* answer = std::get_if<int>(&copy)) return *answer;
    const auto& [source, area, to] = std::get<CopyFrom>(copy);
    const std::optional<Filter> filter = filterOf(args[3]);
    if (!filter) return -5;
    RenderHooks& hooks = activation.vm().stage().renderHooks();
    const QMargins room = hooks.filterMargins(*filter);
    const QRect grown = area.marginsAdded(room);
    if (grown.isEmpty() || !BitmapPixels::validSize(grown.width(), grown.height(), activation.swfVersion()))
        return kBadCall;
    QImage picture(grown.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(room.left(), room.top()), source->image(), area);
    }
    hooks.applyFilter(picture, *filter);
    // The filtered pixels replace this bitmap's; an opaque bitmap stays opaque.
    const QPoint corner = to - QPoint(room.left(), room.top());
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = corner + QPoint(x, y);
            if (!pixels->rect().contains(at)) continue;
            const QRgb p = reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x];
            pixels->setStored(at.x(), at.y(), pixels->transparent() ? p : (p | 0xFF000000u));
        }
    return 0;
}

// generateFilterRect(sourceRect, filter): the area the filter's result covers.
Value generateFilterRect(Activation& activation, Object* self, std::span<const Value> args) {
    if (!livePixels(self)) return kBadCall;
    const std::optional<QRect> area = rectangleArgument(activation, arg(args, 0));
    const std::optional<Filter> filter = filterOf(arg(args, 1));
    if (!area || !filter) return Value();
    return newRectangle(activation,
                        QRectF(area->marginsAdded(activation.vm().stage().renderHooks().filterMargins(*filter))));
}

}  // namespace

AVM1_GLOBAL_CLASS(BitmapDataEffects, 13) {
    Object* proto = vm.globals().prototypes.at(QStringLiteral("BitmapData"));
    vm.defineMethod(proto, QStringLiteral("noise"), &noise);
    vm.defineMethod(proto, QStringLiteral("merge"), &merge);
    vm.defineMethod(proto, QStringLiteral("paletteMap"), &paletteMap);
    vm.defineMethod(proto, QStringLiteral("pixelDissolve"), &pixelDissolve);
    vm.defineMethod(proto, QStringLiteral("draw"), &draw);
    vm.defineMethod(proto, QStringLiteral("applyFilter"), &applyFilter);
    vm.defineMethod(proto, QStringLiteral("generateFilterRect"), &generateFilterRect);
    vm.defineMethod(proto, QStringLiteral("perlinNoise"), &notDrawn);
}

}  // namespace swf::avm1
