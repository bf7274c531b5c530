// MovieClip.prototype's loading methods: loadMovie, unloadMovie and loadVariables (files of the
// movie's folder only, delivered on a later frame).
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/Requests.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/StageObject.h"

namespace swf::avm1 {
namespace {

MovieTarget targetOf(Activation& activation, Object* self) { return movieTargetOf(activation, Value(self)); }

Value loadMovie(Activation& activation, Object* self, std::span<const Value> args) {
    if (!args.empty()) loadMovieInto(activation, activation.toString(args[0]), targetOf(activation, self));
    return Value();
}

Value unloadMovie(Activation& activation, Object* self, std::span<const Value>) {
    unloadMovieFrom(activation, targetOf(activation, self));
    return Value();
}

Value loadVariables(Activation& activation, Object* self, std::span<const Value> args) {
    if (!args.empty()) loadVariablesInto(activation, activation.toString(args[0]), targetOf(activation, self));
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(MovieClipLoading, 3) {
    Object* proto = vm.globals().movieClipProto;
    vm.defineMethod(proto, QStringLiteral("loadMovie"), &loadMovie);
    vm.defineMethod(proto, QStringLiteral("unloadMovie"), &unloadMovie);
    vm.defineMethod(proto, QStringLiteral("loadVariables"), &loadVariables);
}

}  // namespace swf::avm1
