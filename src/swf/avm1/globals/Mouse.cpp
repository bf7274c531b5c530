// Mouse: hide and show the pointer over the movie, and the listeners of mouse events.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

// Both answer whether the pointer was showing before the call, as the player does.
Value hide(Activation& activation, Object*, std::span<const Value>) {
    InputState& input = activation.vm().input;
    const bool wasShown = !input.mouseHidden;
    input.mouseHidden = true;
    return wasShown;
}

Value show(Activation& activation, Object*, std::span<const Value>) {
    InputState& input = activation.vm().input;
    const bool wasShown = !input.mouseHidden;
    input.mouseHidden = false;
    return wasShown;
}

}  // namespace

AVM1_GLOBAL_CLASS(Mouse, 3) {
    Object* mouse = makeGlobalBroadcaster(vm, QStringLiteral("Mouse"));
    vm.defineMethod(mouse, QStringLiteral("hide"), &hide);
    vm.defineMethod(mouse, QStringLiteral("show"), &show);
}

}  // namespace swf::avm1
