// Selection: the keyboard focus as scripts see and move it, and the listeners told when it moves.
// Text selection indices belong to the focused text field; without one they are -1.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/input/Focus.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/EditTextObject.h"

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

// The focused text field whose selection scripts may see.
EditTextObject* selectedField(Activation& activation) {
    auto* field = dynamic_cast<EditTextObject*>(focusedObject(activation));
    return field && field->selectionSet ? field : nullptr;
}

template <int (text::TextEditModel::*Index)() const>
Value selectionIndex(Activation& activation, Object*, std::span<const Value>) {
    const EditTextObject* field = selectedField(activation);
    return field ? (field->model().*Index)() : -1;
}

// setSelection(begin, end): the caret goes to `end`; an index not given stays where it was.
Value setSelection(Activation& activation, Object*, std::span<const Value> args) {
    auto* field = dynamic_cast<EditTextObject*>(focusedObject(activation));
    if (!field) return Value();
    text::TextEditModel& model = field->model();
    const Value anchor = arg(args, 0);
    const Value caret = arg(args, 1);
    model.setSelection(anchor.isUndefined() ? model.anchor() : activation.toInt32(anchor),
                       caret.isUndefined() ? model.caret() : activation.toInt32(caret));
    field->selectionSet = true;
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(Selection, 3) {
    Object* selection = makeGlobalBroadcaster(vm, QStringLiteral("Selection"));
    vm.defineMethod(selection, QStringLiteral("getFocus"), &getFocus);
    vm.defineMethod(selection, QStringLiteral("setFocus"), &setFocus);
    vm.defineMethod(selection, QStringLiteral("getBeginIndex"), &selectionIndex<&text::TextEditModel::selectionStart>);
    vm.defineMethod(selection, QStringLiteral("getEndIndex"), &selectionIndex<&text::TextEditModel::selectionEnd>);
    vm.defineMethod(selection, QStringLiteral("getCaretIndex"), &selectionIndex<&text::TextEditModel::caret>);
    vm.defineMethod(selection, QStringLiteral("setSelection"), &setSelection);
}

}  // namespace swf::avm1
