// BitmapData methods that work on colours: colorTransform, copyChannel, getColorBoundsRect,
// threshold and compare.
#include "swf/avm1/BitmapArguments.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomValues.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/BitmapDataObject.h"
#include "swf/avm1/object/ColorTransformObject.h"

#include <functional>
#include <variant>

namespace swf::avm1 {
namespace {

Rgba toRgba(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

std::uint32_t toArgb(Rgba c) {
    return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

// Calls `visit(x, y)` for each pixel of `area` inside the bitmap.
template <typename Visit>
void eachPixel(const BitmapPixels& pixels, const QRect& area, Visit visit) {
    const QRect clipped = area & pixels.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) visit(x, y);
}

Value colorTransform(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 2) return kBadCall;
    const auto area = rectangleArgument(activation, args[0]);
    if (!area) return -2;
    auto* transform = dynamic_cast<ColorTransformObject*>(args[1].objectOrNull());
    if (!transform) return -3;
    const swf::ColorTransform colors = transform->toDisplay();
    eachPixel(*pixels, *area,
              [&](int x, int y) { pixels->setPixel32(x, y, toArgb(colors.apply(toRgba(pixels->pixel32(x, y))))); });
    return kBadCall;
}

int channelShift(int channel) {
    switch (channel) {
        case 1: return 16;
        case 2: return 8;
        case 4: return 0;
        case 8: return 24;
        default: return -1;
    }
}

// copyChannel(source, rect, point, sourceChannel, destChannel): one channel of the source's
// pixels becomes another channel of this bitmap's. Channels are 1 red, 2 green, 4 blue, 8 alpha.
Value copyChannel(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 5) return kBadCall;
    const auto copy = copyArguments(activation, args);
    if (const int* answer = std::get_if<int>(&copy)) return *answer;
    const auto& [source, area, to] = std::get<CopyFrom>(copy);
    const int channel = channelShift(activation.toInt32(args[3]));
    const int into = channelShift(activation.toInt32(args[4]));
    if (into < 0) return kBadCall;          // a source that is no single channel gives zeros
    const BitmapPixels snapshot = *source;  // the source may be this bitmap
    eachCopiedPixel(snapshot, area, to, *pixels, [&](QPoint from, QPoint at) {
        const std::uint32_t value = channel < 0 ? 0 : snapshot.pixel32(from.x(), from.y()) >> channel & 0xFF;
        const std::uint32_t old = pixels->pixel32(at.x(), at.y());
        pixels->setPixel32(at.x(), at.y(), (old & ~(0xFFu << into)) | value << into);
    });
    return kBadCall;
}

// The smallest rectangle holding every pixel whose colour, masked, is (or with findColor false,
// is not) the given colour. Like threshold, it looks at the pixels as stored, premultiplied.
Value getColorBoundsRect(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 2) return kBadCall;
    const std::uint32_t mask = colorArgument(activation, args[0]);
    const std::uint32_t color = colorArgument(activation, args[1]);
    const bool find = args.size() < 3 || activation.toBoolean(args[2]);
    // An opaque bitmap leaves alpha out and compares with the colour unmasked.
    const std::uint32_t kept = pixels->transparent() ? mask : mask & 0xFFFFFF;
    const std::uint32_t wanted = pixels->transparent() ? color & mask : color & 0xFFFFFF;
    QRect bounds;
    eachPixel(*pixels, pixels->rect(), [&](int x, int y) {
        if (((pixels->stored(x, y) & kept) == wanted) == find) bounds |= QRect(x, y, 1, 1);
    });
    // The player takes a far corner still at the origin for nothing found, so a lone match in
    // the top-left pixel answers an empty rectangle.
    const bool found = bounds.isValid() && bounds != QRect(0, 0, 1, 1);
    return newRectangle(activation, QRectF(found ? bounds : QRect()));
}

std::function<bool(std::uint32_t, std::uint32_t)> thresholdTest(const QString& operation) {
    if (operation == QLatin1String("<=")) return std::less_equal<>();
    if (operation == QLatin1String(">")) return std::greater<>();
    if (operation == QLatin1String(">=")) return std::greater_equal<>();
    if (operation == QLatin1String("==")) return std::equal_to<>();
    if (operation == QLatin1String("!=")) return std::not_equal_to<>();
    return std::less<>();  // also what an operation the player does not know does
}

// threshold(source, rect, point, operation, threshold, color = 0, mask = 0xFFFFFFFF,
// copySource = false): pixels of the source whose stored value passes the test become `color`
// here; the others are copied as they are when copySource is set. Answers how many passed.
Value threshold(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 5) return kBadCall;
    const auto copy = copyArguments(activation, args);
    if (const int* answer = std::get_if<int>(&copy)) return *answer;
    const auto& [source, area, to] = std::get<CopyFrom>(copy);
    const auto test = thresholdTest(activation.toString(args[3]));
    const std::uint32_t mask = args.size() > 6 ? colorArgument(activation, args[6]) : 0xFFFFFFFF;
    const std::uint32_t limit = colorArgument(activation, args[4]) & mask;
    const std::uint32_t color = args.size() > 5 ? colorArgument(activation, args[5]) : 0;
    const bool copySource = args.size() > 7 && activation.toBoolean(args[7]);
    const BitmapPixels snapshot = *source;
    int passed = 0;
    eachCopiedPixel(snapshot, area, to, *pixels, [&](QPoint from, QPoint at) {
        const std::uint32_t word = snapshot.stored(from.x(), from.y());
        if (test(word & mask, limit)) {
            pixels->setStored(at.x(), at.y(), BitmapPixels::premultiply(color));  // even into an opaque bitmap
            ++passed;
        } else if (copySource) {
            pixels->setStored(at.x(), at.y(), word);
        }
    });
    return passed;
}

// compare(other): 0 for equal bitmaps, else a bitmap of the differences: per colour channel
// where the colours differ, else the difference of alpha over white.
Value compare(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels) return kBadCall;
    BitmapPixels* other = livePixels(arg(args, 0).objectOrNull());
    if (!other) return -2;
    if (other->width() != pixels->width()) return -3;
    if (other->height() != pixels->height()) return -4;
    auto difference = std::make_shared<BitmapPixels>(pixels->width(), pixels->height(), true, 0);
    bool same = true;
    eachPixel(*pixels, pixels->rect(), [&](int x, int y) {
        const std::uint32_t a = pixels->pixel32(x, y);
        const std::uint32_t b = other->pixel32(x, y);
        const auto minus = [&](int shift) { return ((a >> shift) - (b >> shift)) & 0xFF; };
        std::uint32_t result = 0;
        if ((a & 0xFFFFFF) != (b & 0xFFFFFF))
            result = 0xFF000000 | minus(16) << 16 | minus(8) << 8 | minus(0);
        else if (a != b)
            result = minus(24) << 24 | 0xFFFFFF;
        if (result) same = false;
        difference->setPixel32(x, y, result);
    });
    if (same) return 0;
    return activation.vm().heap().make<BitmapDataObject>(self->proto(), std::move(difference));
}

}  // namespace

AVM1_GLOBAL_CLASS(BitmapDataColors, 13) {
    Object* proto = vm.globals().prototypes.at(QStringLiteral("BitmapData"));
    vm.defineMethod(proto, QStringLiteral("colorTransform"), &colorTransform);
    vm.defineMethod(proto, QStringLiteral("copyChannel"), &copyChannel);
    vm.defineMethod(proto, QStringLiteral("getColorBoundsRect"), &getColorBoundsRect);
    vm.defineMethod(proto, QStringLiteral("threshold"), &threshold);
    vm.defineMethod(proto, QStringLiteral("compare"), &compare);
}

}  // namespace swf::avm1
