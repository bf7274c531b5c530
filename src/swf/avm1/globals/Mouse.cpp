// Mouse: hide and show the pointer over the movie, and the listeners of mouse events.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

// Both answer 1 when the pointer was showing before the call and 0 when it was hidden.
Value hide(Activation& activation, Object*, std::span<const Value>) {
    InputState& input = activation.vm().input;
    const bool wasShown = !input.mouseHidden;
    input.mouseHidden = true;
    return wasShown ? 1 : 0;
}

Value show(Activation& activation, Object*, std::span<const Value>) {
    InputState& input = activation.vm().input;
    const bool wasShown = !input.mouseHidden;
    input.mouseHidden = false;
    return wasShown ? 1 : 0;
}

}  // namespace

AVM1_GLOBAL_CLASS(Mouse, 3) {
    Object* mouse = makeGlobalBroadcaster(vm, QStringLiteral("Mouse"));
    vm.defineMethod(mouse, QStringLiteral("hide"), &hide);
    vm.defineMethod(mouse, QStringLiteral("show"), &show);
}

}  // namespace swf::avm1
