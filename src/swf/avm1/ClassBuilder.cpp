#include "swf/avm1/ClassBuilder.h"

namespace swf::avm1 {

ClassSetup defineClass(Interpreter& vm, const QString& name, NativeCall call, NativeCall construct, Object* prototype) {
    Globals& g = vm.globals();
    if (!prototype) prototype = vm.newObject();
    FunctionObject* constructor = vm.newNativeFunction(call, construct);
    constructor->define(QStringLiteral("prototype"), Value(prototype), DontEnum | DontDelete);
    prototype->define(QStringLiteral("constructor"), Value(constructor), DontEnum | DontDelete);
    g.global->define(name, Value(constructor), DontEnum);
    g.prototypes[name] = prototype;
    return {constructor, prototype};
}

}  // namespace swf::avm1
