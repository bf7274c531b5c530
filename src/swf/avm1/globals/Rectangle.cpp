// flash.geom.Rectangle: x, y, width and height as plain properties, the edges and corners as
// properties of the prototype, and the arithmetic of rectangles.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/GeomObjects.h"
#include "swf/avm1/GeomValues.h"
#include "swf/avm1/globals/GlobalClass.h"

#include <algorithm>

namespace swf::avm1 {
namespace {

struct Box {
    double x, y, width, height;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return !(width > 0) || !(height > 0); }
};

Box boxOf(Activation& activation, const Value& object) {
    return {numberMember(activation, object, "x"), numberMember(activation, object, "y"),
            numberMember(activation, object, "width"), numberMember(activation, object, "height")};
}

void set(Activation& activation, Object* self, const char* name, const Value& value) {
    activation.setMember(Value(self), QString::fromLatin1(name), value);
}

void setBox(Activation& activation, Object* self, const Box& box) {
    set(activation, self, "x", box.x);
    set(activation, self, "y", box.y);
    set(activation, self, "width", box.width);
    set(activation, self, "height", box.height);
}

Value member(Activation& activation, Object* self, const char* name) {
    return activation.getMember(Value(self), QString::fromLatin1(name));
}

// new Rectangle() is empty at the origin; with arguments, the four are taken as given.
Value construct(Activation& activation, Object* self, std::span<const Value> args) {
    if (!self) return Value();
    if (args.empty()) {
        setBox(activation, self, {0, 0, 0, 0});
        return Value();
    }
    const char* names[] = {"x", "y", "width", "height"};
    for (std::size_t i = 0; i < 4; ++i) set(activation, self, names[i], arg(args, i));
    return Value();
}

Value makeRectangle(Activation& activation, const Box& box) {
    return newRectangle(activation, QRectF(box.x, box.y, box.width, box.height));
}

Value clone(Activation& activation, Object* self, std::span<const Value>) {
    const Value values[] = {member(activation, self, "x"), member(activation, self, "y"),
                            member(activation, self, "width"), member(activation, self, "height")};
    const Value flash = activation.getVariable(QStringLiteral("flash"));
    const Value constructor =
        activation.getMember(activation.getMember(flash, QStringLiteral("geom")), QStringLiteral("Rectangle"));
    return activation.construct(constructor, values);
}

bool contains(const Box& box, double x, double y) {
    return x >= box.x && y >= box.y && x < box.right() && y < box.bottom();
}

Value containsXY(Activation& activation, Object* self, std::span<const Value> args) {
    return contains(boxOf(activation, Value(self)), activation.toNumber(arg(args, 0)),
                    activation.toNumber(arg(args, 1)));
}

Value containsPoint(Activation& activation, Object* self, std::span<const Value> args) {
    return contains(boxOf(activation, Value(self)), numberMember(activation, arg(args, 0), "x"),
                    numberMember(activation, arg(args, 0), "y"));
}

Value containsRectangle(Activation& activation, Object* self, std::span<const Value> args) {
    const Box box = boxOf(activation, Value(self));
    const Box other = boxOf(activation, arg(args, 0));
    return other.x >= box.x && other.y >= box.y && other.right() <= box.right() && other.bottom() <= box.bottom();
}

Value equals(Activation& activation, Object* self, std::span<const Value> args) {
    if (!arg(args, 0).isObject()) return false;
    const Box a = boxOf(activation, Value(self));
    const Box b = boxOf(activation, arg(args, 0));
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

void inflateBy(Activation& activation, Object* self, double dx, double dy) {
    Box box = boxOf(activation, Value(self));
    setBox(activation, self, {box.x - dx, box.y - dy, box.width + 2 * dx, box.height + 2 * dy});
}

Value inflate(Activation& activation, Object* self, std::span<const Value> args) {
    inflateBy(activation, self, activation.toNumber(arg(args, 0)), activation.toNumber(arg(args, 1)));
    return Value();
}

Value inflatePoint(Activation& activation, Object* self, std::span<const Value> args) {
    inflateBy(activation, self, numberMember(activation, arg(args, 0), "x"),
              numberMember(activation, arg(args, 0), "y"));
    return Value();
}

void offsetBy(Activation& activation, Object* self, double dx, double dy) {
    set(activation, self, "x", numberMember(activation, Value(self), "x") + dx);
    set(activation, self, "y", numberMember(activation, Value(self), "y") + dy);
}

Value offset(Activation& activation, Object* self, std::span<const Value> args) {
    offsetBy(activation, self, activation.toNumber(arg(args, 0)), activation.toNumber(arg(args, 1)));
    return Value();
}

Value offsetPoint(Activation& activation, Object* self, std::span<const Value> args) {
    offsetBy(activation, self, numberMember(activation, arg(args, 0), "x"),
             numberMember(activation, arg(args, 0), "y"));
    return Value();
}

Value isEmpty(Activation& activation, Object* self, std::span<const Value>) {
    return boxOf(activation, Value(self)).empty();
}

Value setEmpty(Activation& activation, Object* self, std::span<const Value>) {
    setBox(activation, self, {0, 0, 0, 0});
    return Value();
}

std::optional<Box> overlap(const Box& a, const Box& b) {
    const Box box{std::max(a.x, b.x), std::max(a.y, b.y), 0, 0};
    const double right = std::min(a.right(), b.right());
    const double bottom = std::min(a.bottom(), b.bottom());
    if (!(right > box.x) || !(bottom > box.y)) return std::nullopt;
    return Box{box.x, box.y, right - box.x, bottom - box.y};
}

Value intersects(Activation& activation, Object* self, std::span<const Value> args) {
    return overlap(boxOf(activation, Value(self)), boxOf(activation, arg(args, 0))).has_value();
}

Value intersection(Activation& activation, Object* self, std::span<const Value> args) {
    return makeRectangle(activation,
                         overlap(boxOf(activation, Value(self)), boxOf(activation, arg(args, 0))).value_or(Box{}));
}

// The union with an empty rectangle is the other one.
Value unionWith(Activation& activation, Object* self, std::span<const Value> args) {
    const Box a = boxOf(activation, Value(self));
    const Box b = boxOf(activation, arg(args, 0));
    if (a.empty()) return makeRectangle(activation, b);
    if (b.empty()) return makeRectangle(activation, a);
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return makeRectangle(activation, {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y});
}

Value toString(Activation& activation, Object* self, std::span<const Value>) {
    return QStringLiteral("(x=%1, y=%2, w=%3, h=%4)")
        .arg(activation.toString(member(activation, self, "x")), activation.toString(member(activation, self, "y")),
             activation.toString(member(activation, self, "width")),
             activation.toString(member(activation, self, "height")));
}

// ---- edges and corners ----

Value left(Activation& activation, Object* self, std::span<const Value>) { return member(activation, self, "x"); }
Value top(Activation& activation, Object* self, std::span<const Value>) { return member(activation, self, "y"); }
Value right(Activation& activation, Object* self, std::span<const Value>) {
    return boxOf(activation, Value(self)).right();
}
Value bottom(Activation& activation, Object* self, std::span<const Value>) {
    return boxOf(activation, Value(self)).bottom();
}

// Moving the left or top edge keeps the opposite edge where it is.
void moveLeft(Activation& activation, Object* self, double to) {
    set(activation, self, "width", boxOf(activation, Value(self)).right() - to);
    set(activation, self, "x", to);
}

void moveTop(Activation& activation, Object* self, double to) {
    set(activation, self, "height", boxOf(activation, Value(self)).bottom() - to);
    set(activation, self, "y", to);
}

void moveRight(Activation& activation, Object* self, double to) {
    set(activation, self, "width", to - numberMember(activation, Value(self), "x"));
}

void moveBottom(Activation& activation, Object* self, double to) {
    set(activation, self, "height", to - numberMember(activation, Value(self), "y"));
}

template <void (*Move)(Activation&, Object*, double)>
Value setEdge(Activation& activation, Object* self, std::span<const Value> args) {
    Move(activation, self, activation.toNumber(arg(args, 0)));
    return Value();
}

Value topLeft(Activation& activation, Object* self, std::span<const Value>) {
    return makePoint(activation, member(activation, self, "x"), member(activation, self, "y"));
}

Value setTopLeft(Activation& activation, Object* self, std::span<const Value> args) {
    moveLeft(activation, self, numberMember(activation, arg(args, 0), "x"));
    moveTop(activation, self, numberMember(activation, arg(args, 0), "y"));
    return Value();
}

Value bottomRight(Activation& activation, Object* self, std::span<const Value>) {
    const Box box = boxOf(activation, Value(self));
    return makePoint(activation, box.right(), box.bottom());
}

Value setBottomRight(Activation& activation, Object* self, std::span<const Value> args) {
    moveRight(activation, self, numberMember(activation, arg(args, 0), "x"));
    moveBottom(activation, self, numberMember(activation, arg(args, 0), "y"));
    return Value();
}

Value size(Activation& activation, Object* self, std::span<const Value>) {
    return makePoint(activation, member(activation, self, "width"), member(activation, self, "height"));
}

Value setSize(Activation& activation, Object* self, std::span<const Value> args) {
    set(activation, self, "width", activation.getMember(arg(args, 0), QStringLiteral("x")));
    set(activation, self, "height", activation.getMember(arg(args, 0), QStringLiteral("y")));
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(Rectangle, 11) {
    ClassSetup rectangle = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.geom")),
                                               QStringLiteral("Rectangle"), &construct, &construct);
    Object* proto = rectangle.prototype;
    vm.defineMethod(proto, QStringLiteral("clone"), &clone);
    vm.defineMethod(proto, QStringLiteral("contains"), &containsXY);
    vm.defineMethod(proto, QStringLiteral("containsPoint"), &containsPoint);
    vm.defineMethod(proto, QStringLiteral("containsRectangle"), &containsRectangle);
    vm.defineMethod(proto, QStringLiteral("equals"), &equals);
    vm.defineMethod(proto, QStringLiteral("inflate"), &inflate);
    vm.defineMethod(proto, QStringLiteral("inflatePoint"), &inflatePoint);
    vm.defineMethod(proto, QStringLiteral("intersection"), &intersection);
    vm.defineMethod(proto, QStringLiteral("intersects"), &intersects);
    vm.defineMethod(proto, QStringLiteral("isEmpty"), &isEmpty);
    vm.defineMethod(proto, QStringLiteral("offset"), &offset);
    vm.defineMethod(proto, QStringLiteral("offsetPoint"), &offsetPoint);
    vm.defineMethod(proto, QStringLiteral("setEmpty"), &setEmpty);
    vm.defineMethod(proto, QStringLiteral("toString"), &toString);
    vm.defineMethod(proto, QStringLiteral("union"), &unionWith);
    defineAccessor(vm, proto, QStringLiteral("left"), &left, &setEdge<&moveLeft>, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("top"), &top, &setEdge<&moveTop>, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("right"), &right, &setEdge<&moveRight>, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("bottom"), &bottom, &setEdge<&moveBottom>, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("topLeft"), &topLeft, &setTopLeft, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("bottomRight"), &bottomRight, &setBottomRight, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("size"), &size, &setSize, DontEnum);
}

}  // namespace swf::avm1
