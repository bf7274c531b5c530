// Video: the script object of a video on a timeline (an embedded stream). Its size is the
// stream's; smoothing and deblocking can be set. There is no camera or stream to attach here,
// so attachVideo keeps showing the timeline's pictures.
#include "swf/avm1/Activation.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/VideoObject.h"

namespace swf::avm1 {
namespace {

// Gives null when `self` is not a StageObject or its display is not a VideoObject, which is how
// every accessor below turns a non-video into undefined.
VideoObject* videoOf(Object* self) {
    auto* stage = dynamic_cast<StageObject*>(self);
    return stage ? dynamic_cast<VideoObject*>(stage->display()) : nullptr;
}

// Serves as the constructor and as attachVideo and clear; each does nothing and returns undefined.
Value nothing(Activation&, Object*, std::span<const Value>) { return Value(); }

Value width(Activation&, Object* self, std::span<const Value>) {
    const VideoObject* video = videoOf(self);
    // The size comes from the stream's definition, not from the placed size, so scaling the clip
    // does not change it.
    return video ? Value(static_cast<double>(video->stream().width)) : Value();
}

Value height(Activation&, Object* self, std::span<const Value>) {
    const VideoObject* video = videoOf(self);
    return video ? Value(static_cast<double>(video->stream().height)) : Value();
}

Value getSmoothing(Activation&, Object* self, std::span<const Value>) {
    const VideoObject* video = videoOf(self);
    return video ? Value(video->smoothing()) : Value();
}

Value setSmoothing(Activation& activation, Object* self, std::span<const Value> args) {
    // Writes smoothingSet; a call with no argument, or on a non-video, changes nothing.
    if (VideoObject* video = videoOf(self); video && !args.empty()) video->smoothingSet = activation.toBoolean(args[0]);
    return Value();
}

Value getDeblocking(Activation&, Object* self, std::span<const Value>) {
    const VideoObject* video = videoOf(self);
    return video ? Value(static_cast<double>(video->deblocking)) : Value();
}

Value setDeblocking(Activation& activation, Object* self, std::span<const Value> args) {
    if (VideoObject* video = videoOf(self); video && !args.empty())
        video->deblocking = activation.toInt32(args[0]);
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(Video, 3) {
    const ClassSetup video = defineClass(vm, QStringLiteral("Video"), &nothing);
    // Kept in the globals as videoProto, so it can be reached without looking up the global Video.
    vm.globals().videoProto = video.prototype;
    for (const char* name : {"attachVideo", "clear"}) vm.defineMethod(video.prototype, QString::fromLatin1(name), &nothing);
    // No setter is given, so width and height are read-only for scripts.
    defineAccessor(vm, video.prototype, QStringLiteral("width"), &width, nullptr, DontEnum);
    defineAccessor(vm, video.prototype, QStringLiteral("height"), &height, nullptr, DontEnum);
    defineAccessor(vm, video.prototype, QStringLiteral("smoothing"), &getSmoothing, &setSmoothing, DontEnum);
    defineAccessor(vm, video.prototype, QStringLiteral("deblocking"), &getDeblocking, &setDeblocking, DontEnum);
}

}  // namespace swf::avm1
