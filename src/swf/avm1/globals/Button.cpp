// Button: the script object of a button (DefineButton, DefineButton2). Its switches live on
// the prototype until a script sets them on the button itself.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/StageObject.h"

namespace swf::avm1 {
namespace {

Value getDepth(Activation&, Object* self, std::span<const Value>) {
    auto* stage = dynamic_cast<StageObject*>(self);
    DisplayObject* object = stage ? stage->display() : nullptr;
    return object ? Value(object->depth() - kScriptDepthOffset) : Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(Button, 3) {
    ClassSetup button =
        defineClass(vm, QStringLiteral("Button"), [](Activation&, Object*, std::span<const Value>) { return Value(); });
    vm.globals().buttonProto = button.prototype;
    Object* proto = button.prototype;
    proto->define(QStringLiteral("useHandCursor"), Value(true), DontEnum);
    proto->define(QStringLiteral("enabled"), Value(true), DontEnum);
    vm.defineMethod(proto, QStringLiteral("getDepth"), &getDepth);
}

}  // namespace swf::avm1
