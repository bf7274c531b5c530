/*
 * Makes flash.geom Point and Matrix objects for native code and reads a Matrix back as six
 * numbers. The makers create an object on the prototype registered under the class's name and
 * assign each field through activation.setMember. The readers fetch each field with getMember and
 * convert it with toNumber.
 */
#include "swf/avm1/GeomObjects.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Object.h"

namespace swf::avm1 {

double numberMember(Activation& activation, const Value& object, const char* name) {
    return activation.toNumber(activation.getMember(object, QString::fromLatin1(name)));
}

Object* makePoint(Activation& activation, const Value& x, const Value& y) {
    // When no Point prototype is registered, newObject is handed null and falls back to
    // Object.prototype, so a plain object with x and y is still returned.
    Object* point = activation.vm().newObject(activation.vm().globals().prototypes[QStringLiteral("Point")]);
    activation.setMember(Value(point), QStringLiteral("x"), x);
    activation.setMember(Value(point), QStringLiteral("y"), y);
    return point;
}

Object* makeMatrix(Activation& activation, const Matrix& matrix) {
    Object* object = activation.vm().newObject(activation.vm().globals().prototypes[QStringLiteral("Matrix")]);
    const std::pair<const char*, double> fields[] = {{"a", matrix.a}, {"b", matrix.b},   {"c", matrix.c},
                                                     {"d", matrix.d}, {"tx", matrix.tx}, {"ty", matrix.ty}};
    for (const auto& [name, value] : fields)
        activation.setMember(Value(object), QString::fromLatin1(name), Value(value));
    return object;
}

Matrix matrixOf(Activation& activation, const Value& object) {
    // Braced initialisation evaluates left to right, so the members are read, and any getters run,
    // in the order a, b, c, d, tx, ty.
    return {numberMember(activation, object, "a"),  numberMember(activation, object, "b"),
            numberMember(activation, object, "c"),  numberMember(activation, object, "d"),
            numberMember(activation, object, "tx"), numberMember(activation, object, "ty")};
}

}  // namespace swf::avm1
