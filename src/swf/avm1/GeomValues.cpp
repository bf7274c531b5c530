/*
 * Hands points and rectangles to scripts and reads them back. make looks up flash.geom and its
 * class through the script's own variable and member lookup, so a movie that replaced or removed
 * the class is honoured. When the class is a function, it is constructed with the values in field
 * order. Otherwise, a plain object gets the same fields defined on it directly. pointOf and
 * rectangleOf accept any object and run each field through toNumber.
 */
#include "swf/avm1/GeomValues.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Object.h"

#include <span>

namespace swf::avm1 {

namespace {

// fields and values must have the same length. values[i] belongs to fields[i], and the same order
// is the constructor's argument order.
Value make(Activation& activation, const QString& className, std::span<const QString> fields,
           std::span<const Value> values) {
    const Value flash = activation.getVariable(QStringLiteral("flash"));
    const Value constructor = activation.getMember(activation.getMember(flash, QStringLiteral("geom")), className);
    // A missing flash or geom yields a non-function here, which leads to the fallback below rather
    // than an error.
    if (constructor.isObject() && constructor.asObject()->asFunction())
        return activation.construct(constructor, values);
    Object* object = activation.vm().newObject();
    // define puts the fields on the object itself, with no constructor code run.
    for (std::size_t i = 0; i < fields.size(); ++i) object->define(fields[i], values[i]);
    return Value(object);
}

double numberField(Activation& activation, const Value& object, const QString& name) {
    return activation.toNumber(activation.getMember(object, name));
}

}  // namespace

Value newPoint(Activation& activation, QPointF point) {
    // Built once and reused by every call.
    static const QString fields[] = {QStringLiteral("x"), QStringLiteral("y")};
    const Value values[] = {Value(point.x()), Value(point.y())};
    return make(activation, QStringLiteral("Point"), fields, values);
}

Value newRectangle(Activation& activation, const QRectF& rect) {
    static const QString fields[] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
                                     QStringLiteral("height")};
    const Value values[] = {Value(rect.x()), Value(rect.y()), Value(rect.width()), Value(rect.height())};
    return make(activation, QStringLiteral("Rectangle"), fields, values);
}

std::optional<QPointF> pointOf(Activation& activation, const Value& value) {
    // Only non-objects are refused. An object lacking x or y still yields a point, with whatever
    // toNumber makes of the missing member.
    if (!value.isObject()) return std::nullopt;
    return QPointF(numberField(activation, value, QStringLiteral("x")),
                   numberField(activation, value, QStringLiteral("y")));
}

std::optional<QRectF> rectangleOf(Activation& activation, const Value& value) {
    if (!value.isObject()) return std::nullopt;
    // QRectF keeps negative widths and heights as given.
    return QRectF(numberField(activation, value, QStringLiteral("x")),
                  numberField(activation, value, QStringLiteral("y")),
                  numberField(activation, value, QStringLiteral("width")),
                  numberField(activation, value, QStringLiteral("height")));
}

}  // namespace swf::avm1
