// MovieClipLoader: loads a movie into a clip or level and tells its listeners (itself first)
// how the load goes.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/MovieLoading.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/DisplayObject.h"

#include <cmath>

namespace swf::avm1 {
namespace {

Value construct(Activation& activation, Object* instance, std::span<const Value>) {
    makeBroadcaster(activation.vm(), instance);
    if (auto* listeners = dynamic_cast<ArrayObject*>(
            activation.getMember(Value(instance), QStringLiteral("_listeners")).objectOrNull()))
        listeners->push(Value(instance));
    return instance;
}

Value call(Activation&, Object*, std::span<const Value>) { return Value(); }

// loadClip(url, target): target is a level number, a clip, or a clip's path.
Value loadClip(Activation& activation, Object* self, std::span<const Value> args) {
    if (args.size() < 2) return Value();
    if (!args[0].isString()) return false;
    Value target = args[1];
    if (target.isNumber()) target = std::floor(target.asNumber());
    const MovieTarget where = movieTargetOf(activation, target);
    if (!where.valid()) return false;
    loadMovieInto(activation, args[0].asString(), where, self);
    return true;
}

Value unloadClip(Activation& activation, Object*, std::span<const Value> args) {
    if (args.empty()) return Value();
    const MovieTarget where = movieTargetOf(activation, args[0]);
    if (!where.valid()) return false;
    unloadMovieFrom(activation, where);
    return true;
}

// {bytesLoaded, bytesTotal} of a clip: a loaded file is whole once it is there.
Value getProgress(Activation& activation, Object*, std::span<const Value> args) {
    auto* clip = dynamic_cast<StageObject*>(arg(args, 0).objectOrNull());
    if (!clip) return Value();
    Object* progress = activation.vm().newObject();
    const Value bytes = activation.callMethod(Value(clip), QStringLiteral("getBytesTotal"), {});
    activation.setMember(Value(progress), QStringLiteral("bytesLoaded"), bytes);
    activation.setMember(Value(progress), QStringLiteral("bytesTotal"), bytes);
    return progress;
}

}  // namespace

AVM1_GLOBAL_CLASS(MovieClipLoader, 11) {
    ClassSetup loader = defineClass(vm, QStringLiteral("MovieClipLoader"), &call, &construct);
    Object* proto = loader.prototype;
    vm.defineMethod(proto, QStringLiteral("loadClip"), &loadClip);
    vm.defineMethod(proto, QStringLiteral("unloadClip"), &unloadClip);
    vm.defineMethod(proto, QStringLiteral("getProgress"), &getProgress);
    makeBroadcaster(vm, proto);
}

}  // namespace swf::avm1
