// Error: a message and a name on the prototype ("Error" both), toString gives the message.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

// new Error(m) keeps m as its own message; without one (or with undefined) the prototype's shows.
Value construct(Activation& activation, Object* self, std::span<const Value> args) {
    if (self && !arg(args, 0).isUndefined()) activation.setMember(Value(self), QStringLiteral("message"), args[0]);
    return Value(self);
}

Value toString(Activation& activation, Object* self, std::span<const Value>) {
    return activation.getMember(Value(self), QStringLiteral("message"));
}

}  // namespace

AVM1_GLOBAL_CLASS(Error, 1) {
    ClassSetup error = defineClass(vm, QStringLiteral("Error"), &construct, &construct);
    vm.globals().errorProto = error.prototype;
    error.prototype->define(QStringLiteral("name"), Value(QStringLiteral("Error")), DontEnum);
    error.prototype->define(QStringLiteral("message"), Value(QStringLiteral("Error")), DontEnum);
    vm.defineMethod(error.prototype, QStringLiteral("toString"), &toString);
}

}  // namespace swf::avm1
