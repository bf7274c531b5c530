// Shapes and scripts the input tests build their movies from.
#pragma once

#include "SwfWriter.h"

#include <QPoint>

namespace rv::test {

// A filled square `size` twips wide with its top left corner at the origin.
inline swfwriter::Shape square(int size, swfwriter::Rgba color = {200, 0, 0, 255}) {
    swfwriter::Shape shape;
    shape.fills = {swfwriter::FillStyle::solid(color)};
    shape.fill1(1).rectangle({0, size, 0, size});
    return shape;
}

// The triangle below the diagonal of a square `size` twips wide: (0,0), (size,0), (0,size).
// Points near the square's far corner lie in its bounds and off its area.
inline swfwriter::Shape triangle(int size) {
    swfwriter::Shape shape;
    shape.fills = {swfwriter::FillStyle::solid({0, 0, 200, 255})};
    shape.fill1(1).polygon({QPoint(0, 0), QPoint(size, 0), QPoint(0, size)});
    return shape;
}

// `<name> = {}; <name>.<method> = function (arg) { <body> }; <source>.addListener(<name>);`
inline swfwriter::Actions listener(const QString& source, const QString& name, const QString& method,
                                   const swfwriter::Actions& body) {
    enum : uint8_t { GetVariable = 0x1C, SetVariable = 0x1D, SetMember = 0x4F, CallMethod = 0x52, Pop = 0x17 };
    swfwriter::Actions actions;
    actions.pushString(name).push(0.0).op(0x43).op(SetVariable);
    actions.pushString(name).op(GetVariable).pushString(method).defineFunction({}, {"arg"}, body).op(SetMember);
    actions.pushString(name).op(GetVariable).push(1.0).pushString(source).op(GetVariable);
    actions.pushString("addListener").op(CallMethod).op(Pop);
    return actions;
}

// Pushes `object.method()`'s result.
inline swfwriter::Actions& callMethod(swfwriter::Actions& actions, const QString& object, const QString& method) {
    return actions.push(0.0).pushString(object).op(0x1C).pushString(method).op(0x52);
}

}  // namespace rv::test
