// Mouse: show and hide the pointer over the movie (noted; the window decides) and listeners for
// onMouseDown, onMouseUp, onMouseMove and onMouseWheel.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

// show() and hide() answer whether the pointer was visible before.
Value setVisible(Activation& activation, Object* self, bool visible) {
    if (!self) return Value();
    const Value before = activation.getMember(Value(self), QStringLiteral("__visible"));
    self->define(QStringLiteral("__visible"), Value(visible), DontEnum);
    return before.isUndefined() || activation.toBoolean(before) ? 1 : 0;
}

Value show(Activation& activation, Object* self, std::span<const Value>) { return setVisible(activation, self, true); }
Value hide(Activation& activation, Object* self, std::span<const Value>) { return setVisible(activation, self, false); }

}  // namespace

AVM1_GLOBAL_CLASS(Mouse, 12) {
    Object* mouse = vm.newObject();
    vm.globals().global->define(QStringLiteral("Mouse"), Value(mouse), DontEnum);
    makeBroadcaster(vm, mouse);
    vm.defineMethod(mouse, QStringLiteral("show"), &show);
    vm.defineMethod(mouse, QStringLiteral("hide"), &hide);
}

}  // namespace swf::avm1
