// LocalConnection: movies talking to each other. Messages never leave the player: a connection
// takes its name, sends go nowhere outside, and the domain is the one of a movie from a file.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

Value construct(Activation&, Object*, std::span<const Value>) { return Value(); }

Value domain(Activation&, Object*, std::span<const Value>) { return QStringLiteral("localhost"); }

Value connect(Activation& activation, Object*, std::span<const Value> args) {
    return args.empty() || !args[0].isString() ? Value(false) : Value(!activation.toString(args[0]).isEmpty());
}

Value send(Activation&, Object*, std::span<const Value> args) { return args.size() >= 2 && args[0].isString(); }

Value close(Activation&, Object*, std::span<const Value>) { return Value(); }

}  // namespace

AVM1_GLOBAL_CLASS(LocalConnection, 3) {
    ClassSetup connection = defineClass(vm, QStringLiteral("LocalConnection"), &construct);
    vm.defineMethod(connection.prototype, QStringLiteral("domain"), &domain, DontDelete);
    vm.defineMethod(connection.prototype, QStringLiteral("connect"), &connect, DontDelete);
    vm.defineMethod(connection.prototype, QStringLiteral("send"), &send, DontDelete);
    vm.defineMethod(connection.prototype, QStringLiteral("close"), &close, DontDelete);
}

}  // namespace swf::avm1
