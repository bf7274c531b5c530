// What mouse and key events share: the order objects hear of them, and the listeners of the
// global objects (Mouse, Key) that are told after the clips.
#pragma once

#include "swf/avm1/Value.h"

#include <QString>
#include <memory>
#include <span>
#include <vector>

namespace swf {
class DisplayObject;
class Stage;
}  // namespace swf

namespace swf::avm1 {

class Interpreter;

// Every object on the stage that has a script object, newest first (as frames run).
std::vector<std::weak_ptr<DisplayObject>> objectsInEventOrder(Stage& stage);

// Runs the clip event `clipEvent` on every object (its handlers, then `method` when
// `methodOnClips`), then calls `method` on each listener of the global object `source`.
void broadcastEvent(Interpreter& vm, std::uint32_t clipEvent, const QString& method, bool methodOnClips,
                    const QString& source, std::span<const Value> args = {});

}  // namespace swf::avm1
