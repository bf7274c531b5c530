// Selection: the keyboard focus as scripts see and move it, and the listeners told when it moves.
// Text selection indices belong to the focused text field; without one they are -1.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/input/Focus.h"
#include "swf/avm1/object/StageObject.h"

namespace swf::avm1 {
namespace {

Value getFocus(Activation& activation, Object*, std::span<const Value>) {
    DisplayObject* focused = focusedObject(activation);
    return focused ? Value(dotPath(*focused)) : Value(Null{});
}

// Takes an object or a target path; null and undefined take the focus away.
Value setFocus(Activation& activation, Object*, std::span<const Value> args) {
    const Value target = arg(args, 0);
    if (target.isNullish()) {
        avm1::setFocus(activation, nullptr, false);
        return true;
    }
    Object* object = target.isString() ? activation.resolveTarget(target.asString()) : target.objectOrNull();
    auto* stageObject = dynamic_cast<StageObject*>(object);
    DisplayObject* display = stageObject ? stageObject->display() : nullptr;
    if (!display || !canTakeFocus(activation, *display)) return false;
    avm1::setFocus(activation, display, false);
    return true;
}

Value noIndex(Activation&, Object*, std::span<const Value>) { return -1; }
Value nothing(Activation&, Object*, std::span<const Value>) { return Value(); }

}  // namespace

AVM1_GLOBAL_CLASS(Selection, 3) {
    Object* selection = makeGlobalBroadcaster(vm, QStringLiteral("Selection"));
    vm.defineMethod(selection, QStringLiteral("getFocus"), &getFocus);
    vm.defineMethod(selection, QStringLiteral("setFocus"), &setFocus);
    vm.defineMethod(selection, QStringLiteral("getBeginIndex"), &noIndex);
    vm.defineMethod(selection, QStringLiteral("getEndIndex"), &noIndex);
    vm.defineMethod(selection, QStringLiteral("getCaretIndex"), &noIndex);
    vm.defineMethod(selection, QStringLiteral("setSelection"), &nothing);
}

}  // namespace swf::avm1
