/*
 * Puts every scripted display object in the order it hears broadcast events, and delivers an event
 * first to those objects and then to the listeners of a global object. objectsInEventOrder walks
 * all levels depth first, sorts by serial with the highest first, and returns weak pointers.
 * broadcastEvent queues the clip event on each object still on stage, runs the queue, then
 * broadcasts the method to the listeners of `source` under ScriptCall's guard and runs the queue
 * again.
 */
#include "swf/avm1/input/EventOrder.h"

#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/input/ScriptCall.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <algorithm>

namespace swf::avm1 {
namespace {

// Adds the object before its children, recursing only into clips.
void collect(DisplayObject& object, std::vector<DisplayObject*>& out) {
    out.push_back(&object);
    if (auto* clip = dynamic_cast<MovieClip*>(&object))
        for (const auto& [depth, child] : clip->children()) collect(*child, out);
}

}  // namespace

std::vector<std::weak_ptr<DisplayObject>> objectsInEventOrder(Stage& stage) {
    std::vector<DisplayObject*> all;
    for (const auto& [number, level] : stage.levels()) collect(*level, all);
    // Highest serial first; e.g. serials 3, 7 and 5 come out as 7, 5, 3.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->serial() > b->serial(); });
    std::vector<std::weak_ptr<DisplayObject>> order;
    for (DisplayObject* object : all)
        if (object->script) order.push_back(object->weak_from_this());
    return order;
}

void broadcastEvent(Interpreter& vm, std::uint32_t clipEvent, const QString& method, bool methodOnClips,
                    const QString& source, std::span<const Value> args) {
    // Only clips have the handler methods; buttons and text fields hear through listeners.
    const QString clipMethod = methodOnClips ? method : QString();
    for (const auto& weak : objectsInEventOrder(vm.stage()))
        if (const auto object = weak.lock(); object && !object->removed())
            vm.queueClipEvent(*object, clipEvent, object->kind() == DisplayKind::MovieClip ? clipMethod : QString());
    vm.runQueue();
    ScriptCall call(vm);
    call.guarded([&](Activation& activation) {
        if (Object* listened = activation.getMember(Value(vm.globals().global), source).objectOrNull())
            broadcast(activation, listened, method, args);
    });
    // A second run delivers whatever the listeners queued.
    vm.runQueue();
}

}  // namespace swf::avm1
