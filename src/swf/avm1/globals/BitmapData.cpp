// flash.display.BitmapData: a bitmap scripts make, read and change pixel by pixel. Methods that
// transform colours and compare bitmaps are in BitmapDataColors.cpp.
#include "swf/avm1/BitmapArguments.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomValues.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/BitmapDataObject.h"
#include "swf/movie/Movie.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <QPainter>

#include <vector>

namespace swf::avm1 {
namespace {

// `new BitmapData(width, height, transparent = true, fill = 0xFFFFFFFF)` answers undefined when
// the size is not one the player allows.
class BitmapDataConstructor : public NativeFunction {
public:
    using NativeFunction::NativeFunction;

    Value construct(Activation& caller, std::span<const Value> args) override {
        // Too few arguments answer undefined, not an object.
        if (args.size() < 2) return Value();
        const int width = caller.toInt32(args[0]);
        const int height = caller.toInt32(args[1]);
        if (!BitmapPixels::validSize(width, height, caller.swfVersion())) return Value();
        // Transparency defaults to true only when the third argument is absent; a given false or 0
        // makes the bitmap opaque.
        const bool transparent = args.size() < 3 || caller.toBoolean(args[2]);
        const std::uint32_t fill = args.size() < 4 ? 0xFFFFFFFF : colorArgument(caller, args[3]);
        return caller.vm().heap().make<BitmapDataObject>(
            prototypeProperty(caller), std::make_shared<BitmapPixels>(width, height, transparent, fill));
    }
};

// Calling BitmapData without `new` answers undefined.
Value callBitmapData(Activation&, Object*, std::span<const Value>) { return Value(); }

// Reinterprets ARGB as signed 32 bits, as scripts see it: 0xFF000000 reads as -16777216.
Value asSigned(std::uint32_t argb) { return static_cast<std::int32_t>(argb); }

Value width(Activation&, Object* self, std::span<const Value>) {
    BitmapPixels* pixels = livePixels(self);
    // A disposed bitmap, or a `this` that is no bitmap, gives kBadCall.
    return pixels ? pixels->width() : kBadCall;
}

Value height(Activation&, Object* self, std::span<const Value>) {
    BitmapPixels* pixels = livePixels(self);
    return pixels ? pixels->height() : kBadCall;
}

Value transparent(Activation&, Object* self, std::span<const Value>) {
    BitmapPixels* pixels = livePixels(self);
    return pixels ? Value(pixels->transparent()) : Value(kBadCall);
}

Value rectangle(Activation& activation, Object* self, std::span<const Value>) {
    BitmapPixels* pixels = livePixels(self);
    return pixels ? newRectangle(activation, QRectF(pixels->rect())) : Value(kBadCall);
}

Value getPixel(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 2) return kBadCall;
    // Alpha is masked off, so the answer lies in 0 to 0xFFFFFF and is never negative.
    return asSigned(pixels->pixel32(activation.toInt32(args[0]), activation.toInt32(args[1])) & 0xFFFFFF);
}

Value getPixel32(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 2) return kBadCall;
    // Alpha is kept in the top byte, so any pixel with alpha 0x80 or more reads negative.
    return asSigned(pixels->pixel32(activation.toInt32(args[0]), activation.toInt32(args[1])));
}

// setPixel keeps the pixel's alpha.
Value setPixel(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 3) return kBadCall;
    const int x = activation.toInt32(args[0]);
    const int y = activation.toInt32(args[1]);
    // The old alpha is read before writing. Setting 0x123456 over 0x80FFFFFF passes 0x80123456 to
    // setPixel32.
    const std::uint32_t alpha = pixels->pixel32(x, y) & 0xFF000000;
    pixels->setPixel32(x, y, alpha | (colorArgument(activation, args[2]) & 0xFFFFFF));
    return Value();
}

Value setPixel32(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 3) return kBadCall;
    pixels->setPixel32(activation.toInt32(args[0]), activation.toInt32(args[1]), colorArgument(activation, args[2]));
    return Value();
}

Value fillRect(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    // Missing arguments answer undefined here, not kBadCall. A rectangle argument that does not
    // parse leaves the pixels unchanged.
    if (!pixels || args.size() < 2) return Value();
    if (const auto area = rectangleArgument(activation, args[0]))
        pixels->fill(*area, colorArgument(activation, args[1]));
    return Value();
}

Value clone(Activation& activation, Object* self, std::span<const Value>) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels) return kBadCall;
    // A new BitmapPixels is built from this one's, under the same prototype as `self`.
    return activation.vm().heap().make<BitmapDataObject>(self->proto(), std::make_shared<BitmapPixels>(*pixels));
}

Value dispose(Activation&, Object* self, std::span<const Value>) {
    auto* bitmap = dynamic_cast<BitmapDataObject*>(self);
    // A disposed bitmap has null pixels, so disposing twice gives kBadCall.
    if (!bitmap || !bitmap->pixels) return kBadCall;
    // Clips it is attached to and filters mapped by it share the pixels: they show nothing now.
    bitmap->pixels->image() = QImage();
    // Emptying the shared image before dropping the pointer is what reaches the other holders.
    // Resetting alone would leave their pointer with the old picture.
    bitmap->pixels.reset();
    return Value();
}

// Fills the area of one colour around (x, y), through pixels that share an edge.
Value floodFill(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 3) return kBadCall;
    const QPoint start(activation.toInt32(args[0]), activation.toInt32(args[1]));
    // A start outside the bitmap answers undefined and changes nothing.
    if (!pixels->rect().contains(start)) return Value();
    // Both colours are compared in stored form. The fill colour is first converted with store so
    // that the test against `from` works.
    const std::uint32_t from = pixels->stored(start.x(), start.y());
    const std::uint32_t to = pixels->store(colorArgument(activation, args[2]));
    // Without this, each filled pixel would still equal `from`, and its neighbours would be pushed
    // again without end.
    if (from == to) return Value();
    std::vector<QPoint> pending{start};
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        // A point can be pushed more than once. This check after popping skips points that are
        // already filled or outside. An explicit stack keeps large areas off the call stack.
        if (!pixels->rect().contains(p) || pixels->stored(p.x(), p.y()) != from) continue;
        pixels->setStored(p.x(), p.y(), to);
        // Only the four edge neighbours are pushed; diagonal pixels are never reached directly.
        pending.insert(pending.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
    }
    return Value();
}

// Copies `rect` of a source bitmap to `point`; with mergeAlpha, translucent source pixels are
// laid over the destination instead of replacing it.
Value copyPixels(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 3) return kBadCall;
    BitmapPixels* source = livePixels(args[0].objectOrNull());
    const auto area = rectangleArgument(activation, args[1]);
    const auto point = pointArgument(activation, args[2]);
    // A bad source, rectangle or point answers undefined. Too few arguments answer kBadCall.
    // Arguments 3 and 4 are not read; mergeAlpha is the sixth.
    if (!source || !area || !point) return Value();
    const bool mergeAlpha = args.size() > 5 && activation.toBoolean(args[5]);
    const QImage copied = source->image().copy(*area);
    QPainter painter(&pixels->image());
    // Source mode replaces destination pixels, alpha included; SourceOver blends the copy over
    // them.
    painter.setCompositionMode(mergeAlpha ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Source);
    painter.drawImage(*point, copied);
    return Value();
}

// Moves the picture by (x, y); what moves out is lost, what it leaves keeps its old pixels.
Value scroll(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 2) return kBadCall;
    // The image is copied first because the painter draws onto the very image it reads. The area
    // left uncovered by the offset drawing keeps its pixels.
    const QImage before = pixels->image().copy();
    QPainter painter(&pixels->image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(activation.toInt32(args[0]), activation.toInt32(args[1])), before);
    return Value();
}

// hitTest(firstPoint, alphaThreshold, point): whether the pixel under the point is at least as
// opaque as the threshold (a fully transparent pixel never is).
Value hitTest(Activation& activation, Object* self, std::span<const Value> args) {
    BitmapPixels* pixels = livePixels(self);
    if (!pixels || args.size() < 3) return kBadCall;
    const auto first = pointArgument(activation, args[0]);
    const auto point = pointArgument(activation, args[2]);
    if (!first || !point) return false;
    // Only the low byte of the second argument counts, raised to at least 1. A threshold of 0
    // becomes 1, so alpha 0 never passes.
    const std::uint32_t threshold = std::max<std::uint32_t>(1, colorArgument(activation, args[1]) & 0xFF);
    // `firstPoint` is where the bitmap's top-left sits. With first (10, 10) and point (12, 15),
    // pixel (2, 5) is tested.
    const QPoint at = *point - *first;
    return pixels->rect().contains(at) && (pixels->pixel32(at.x(), at.y()) >> 24) >= threshold;
}

}  // namespace

// BitmapData.loadBitmap(linkage): a copy of the bitmap the movie exports under that name, or
// undefined.
Value loadBitmap(Activation& activation, Object*, std::span<const Value> args) {
    // No linkage name answers undefined.
    if (args.empty()) return Value();
    MovieClip* clip = activation.targetClip();
    // The movie of the clip the script targets, or the stage's movie when there is no clip.
    const std::shared_ptr<const Movie> movie = clip ? clip->moviePointer() : activation.vm().stage().moviePointer();
    const std::optional<std::uint16_t> id = movie ? movie->exportedId(activation.toString(args[0])) : std::nullopt;
    const Character* character = id ? movie->character(*id) : nullptr;
    // Only a Bitmap character with a non-null image is used; anything else answers undefined.
    const auto* bitmap = character ? std::get_if<Bitmap>(character) : nullptr;
    if (!bitmap || bitmap->image().isNull()) return Value();
    const QImage& image = bitmap->image();
    // The bitmap is created transparent, then its image is replaced by a premultiplied ARGB copy
    // of the exported picture.
    auto pixels = std::make_shared<BitmapPixels>(image.width(), image.height(), true, 0);
    pixels->image() = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The prototype is looked up from globals because the call's `this` is the constructor, not an
    // instance.
    Object* proto = activation.vm().globals().prototypes.at(QStringLiteral("BitmapData"));
    return activation.vm().heap().make<BitmapDataObject>(proto, std::move(pixels));
}

AVM1_GLOBAL_CLASS(BitmapData, 12) {
    // `new` goes to BitmapDataConstructor::construct, while a plain call goes to callBitmapData.
    auto* constructor = vm.heap().make<BitmapDataConstructor>(vm.globals().functionProto, &callBitmapData, nullptr);
    ClassSetup bitmapData = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.display")),
                                                QStringLiteral("BitmapData"), constructor);
    Object* proto = bitmapData.prototype;
    // These four have no setter, so they are read-only, and they are hidden from enumeration.
    defineAccessor(vm, proto, QStringLiteral("width"), &width, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("height"), &height, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("transparent"), &transparent, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("rectangle"), &rectangle, nullptr, DontEnum);
    vm.defineMethod(proto, QStringLiteral("getPixel"), &getPixel);
    vm.defineMethod(proto, QStringLiteral("getPixel32"), &getPixel32);
    vm.defineMethod(proto, QStringLiteral("setPixel"), &setPixel);
    vm.defineMethod(proto, QStringLiteral("setPixel32"), &setPixel32);
    vm.defineMethod(proto, QStringLiteral("fillRect"), &fillRect);
    vm.defineMethod(proto, QStringLiteral("clone"), &clone);
    vm.defineMethod(proto, QStringLiteral("dispose"), &dispose);
    vm.defineMethod(proto, QStringLiteral("floodFill"), &floodFill);
    vm.defineMethod(proto, QStringLiteral("copyPixels"), &copyPixels);
    vm.defineMethod(proto, QStringLiteral("scroll"), &scroll);
    vm.defineMethod(proto, QStringLiteral("hitTest"), &hitTest);
    // The constants are bit flags 1, 2, 4 and 8, the channel numbers copyChannel takes. They sit
    // on the constructor, as BitmapData.RED_CHANNEL.
    static const std::pair<const char*, int> kChannels[] = {
        {"RED_CHANNEL", 1}, {"GREEN_CHANNEL", 2}, {"BLUE_CHANNEL", 4}, {"ALPHA_CHANNEL", 8}};
    for (const auto& [name, channel] : kChannels) constructor->define(QString::fromLatin1(name), Value(channel));
    // Like the constants, loadBitmap is on the constructor, not on instances.
    vm.defineMethod(constructor, QStringLiteral("loadBitmap"), &loadBitmap);
}

}  // namespace swf::avm1
