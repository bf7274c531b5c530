// flash.geom.Transform and MovieClip.transform: a display object's matrix and colour transform
// read and set as flash.geom objects, with the matrix and colours it has on the stage and its
// bounds in stage pixels.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomObjects.h"
#include "swf/avm1/GeomValues.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ColorTransformObject.h"
#include "swf/avm1/object/Heap.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/avm1/object/TransformObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/MovieClip.h"

namespace swf::avm1 {

// Marking the target keeps the object this Transform reads and writes reachable for as long as the
// Transform is.
void TransformObject::trace(Tracer& tracer) {
    Object::trace(tracer);
    tracer.mark(target);
}

namespace {

// Display objects keep their matrix's move in twips, while scripts see pixels; a move of 300 twips
// reads as 15.
constexpr double TwipsPerPixel = 20;

// Answers nullptr when `self` is not a Transform; every accessor below checks for this and then
// gives undefined or does nothing.
DisplayObject* targetOf(Object* self) {
    auto* transform = dynamic_cast<TransformObject*>(self);
    return transform ? displayOf(transform->target) : nullptr;
}

Object* makeTransform(Activation& activation, Object* proto, Object* target) {
    return activation.vm().heap().make<TransformObject>(proto, target);
}

// Keeps argument 0 as the target without checking it; without an instance, the Transform gets no
// prototype.
Value construct(Activation& activation, Object* instance, std::span<const Value> args) {
    return makeTransform(activation, instance ? instance->proto() : nullptr, arg(args, 0).objectOrNull());
}

// Calling Transform as a function makes nothing and answers undefined.
Value call(Activation&, Object*, std::span<const Value>) { return Value(); }

// Scripts see a matrix's move in pixels.
Object* matrixObject(Activation& activation, Matrix m) {
    m.tx /= TwipsPerPixel;
    m.ty /= TwipsPerPixel;
    return makeMatrix(activation, m);
}

Object* colorObject(Activation& activation, const ColorTransform& colors) {
    auto* object = activation.vm().heap().make<ColorTransformObject>(
        activation.vm().globals().prototypes[QStringLiteral("ColorTransform")]);
    object->fromDisplay(colors);
    return object;
}

Value getMatrix(Activation& activation, Object* self, std::span<const Value>) {
    const DisplayObject* object = targetOf(self);
    return object ? Value(matrixObject(activation, object->matrix)) : Value();
}

// Arguments that are not objects are ignored. The pixel move goes back to twips, so tx 15 is
// stored as 300. The object is then marked as moved by script.
Value setMatrix(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = targetOf(self);
    if (!object || !arg(args, 0).isObject()) return Value();
    Matrix m = matrixOf(activation, args[0]);
    m.tx *= TwipsPerPixel;
    m.ty *= TwipsPerPixel;
    object->setMatrix(m);
    object->transformedByScript = true;
    return Value();
}

// The stage transform's m11, m12, m21 and m22 become a, b, c and d. Its dx and dy are still in
// twips, so matrixObject turns them into pixels.
Value getConcatenatedMatrix(Activation& activation, Object* self, std::span<const Value>) {
    const DisplayObject* object = targetOf(self);
    if (!object) return Value();
    const QTransform t = stageTransformOf(*object);
    return matrixObject(activation, Matrix{t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()});
}

Value getColorTransform(Activation& activation, Object* self, std::span<const Value>) {
    const DisplayObject* object = targetOf(self);
    return object ? Value(colorObject(activation, object->colorTransform)) : Value();
}

// Anything but a ColorTransform object leaves the colours as they were.
Value setColorTransform(Activation&, Object* self, std::span<const Value> args) {
    DisplayObject* object = targetOf(self);
    const auto* colors = dynamic_cast<ColorTransformObject*>(arg(args, 0).objectOrNull());
    if (object && colors) object->colorTransform = colors->toDisplay();
    return Value();
}

// The colours the object shows with: its own, then each parent's over them.
Value getConcatenatedColorTransform(Activation& activation, Object* self, std::span<const Value>) {
    const DisplayObject* object = targetOf(self);
    if (!object) return Value();
    ColorTransform colors = object->colorTransform;
    // Each ancestor's transform multiplies on the left, so it applies over what lies below it. The
    // walk stops at the object with no owner.
    for (const DisplayObject* parent = object->owner(); parent; parent = parent->owner())
        colors = parent->colorTransform * colors;
    return colorObject(activation, colors);
}

// The bounds on the stage, in whole pixels.
Value getPixelBounds(Activation& activation, Object* self, std::span<const Value>) {
    const DisplayObject* object = targetOf(self);
    if (!object) return Value();
    // Null bounds give an empty rectangle at 0,0. Otherwise the twips become pixels and are
    // rounded outward to whole pixels: a left of 10.5 and a right of 30.2 give a left of 10 and a
    // width of 21.
    const QRectF bounds = scriptBounds(*object, stageTransformOf(*object));
    const QRect pixels = bounds.isNull() ? QRect()
                                         : QRectF(bounds.topLeft() / TwipsPerPixel, bounds.size() / TwipsPerPixel)
                                               .toAlignedRect();
    return newRectangle(activation, QRectF(pixels));
}

// MovieClip.transform: a new Transform of the clip each time; setting one takes its matrix and
// colours.
Value getClipTransform(Activation& activation, Object* self, std::span<const Value>) {
    // The prototype is looked up at each read. A `self` that is no display object reads as
    // undefined.
    Object* proto = activation.vm().globals().prototypes[QStringLiteral("Transform")];
    return displayOf(self) ? Value(makeTransform(activation, proto, self)) : Value();
}

Value setClipTransform(Activation&, Object* self, std::span<const Value> args) {
    DisplayObject* object = displayOf(self);
    // The source must be a Transform with a display object. Its matrix is already in twips, so it
    // is copied without conversion.
    const DisplayObject* source = targetOf(arg(args, 0).objectOrNull());
    if (!object || !source) return Value();
    object->setMatrix(source->matrix);
    object->colorTransform = source->colorTransform;
    object->transformedByScript = true;
    return Value();
}

}  // namespace

// The class is defined inside the flash.geom package. The three accessors given no setter are
// read-only. MovieClip's `transform` is hidden from for..in and is offered only to SWF 8 movies
// and later.
AVM1_GLOBAL_CLASS(Transform, 12) {
    ClassSetup transform = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.geom")),
                                               QStringLiteral("Transform"), &call, &construct);
    Object* proto = transform.prototype;
    defineAccessor(vm, proto, QStringLiteral("matrix"), &getMatrix, &setMatrix);
    defineAccessor(vm, proto, QStringLiteral("concatenatedMatrix"), &getConcatenatedMatrix, nullptr);
    defineAccessor(vm, proto, QStringLiteral("colorTransform"), &getColorTransform, &setColorTransform);
    defineAccessor(vm, proto, QStringLiteral("concatenatedColorTransform"), &getConcatenatedColorTransform, nullptr);
    defineAccessor(vm, proto, QStringLiteral("pixelBounds"), &getPixelBounds, nullptr);
    defineAccessor(vm, vm.globals().movieClipProto, QStringLiteral("transform"), &getClipTransform, &setClipTransform,
                   DontEnum | OnlySwf8Up);
}

}  // namespace swf::avm1
