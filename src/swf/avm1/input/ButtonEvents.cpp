/*
 * Turns mouse events into script calls for buttons and for clips that act as buttons, and answers
 * the questions hit testing asks about them. fireButtonEvent maps an event through namesOf to a
 * DefineButton2 condition bit, a clip-event bit and a method name. It runs the matching button
 * actions on the button's parent clip, queues the clip event and the method, and runs the queue at
 * once. takesMouse, hitAreaOf, tracksAsMenu and showsHand read script properties at call time, so
 * a script's change applies to the next query.
 */
#include "swf/avm1/input/ButtonEvents.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/FunctionObject.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/HitTest.h"

#include <array>

namespace swf::avm1 {
namespace {

struct EventNames {
    std::uint16_t condition;  // ButtonCondition of DefineButton2
    std::uint32_t clipEvent;  // ClipEvent of onClipEvent / on(...)
    // Name of the method queued on the object, such as onPress.
    const char* method;
};

EventNames namesOf(ButtonEvent event) {
    switch (event) {
        case ButtonEvent::RollOver: return {CondIdleToOverUp, ClipRollOver, "onRollOver"};
        case ButtonEvent::RollOut: return {CondOverUpToIdle, ClipRollOut, "onRollOut"};
        case ButtonEvent::Press: return {CondOverUpToOverDown, ClipPress, "onPress"};
        case ButtonEvent::Release: return {CondOverDownToOverUp, ClipRelease, "onRelease"};
        case ButtonEvent::ReleaseOutside: return {CondOutDownToIdle, ClipReleaseOutside, "onReleaseOutside"};
        case ButtonEvent::DragOver: return {CondOutDownToOverDown, ClipDragOver, "onDragOver"};
        case ButtonEvent::DragOut: return {CondOverDownToOutDown, ClipDragOut, "onDragOut"};
        // Menu drags share the clip event and method of ordinary drags; only the DefineButton2
        // condition bit differs.
        case ButtonEvent::MenuDragOver: return {CondIdleToOverDown, ClipDragOver, "onDragOver"};
        case ButtonEvent::MenuDragOut: return {CondOverDownToIdle, ClipDragOut, "onDragOut"};
    }
    // Reached only for a value outside the enum; its zero bits match no button action and no clip
    // handler.
    return {0, 0, ""};
}

// The onClipEvent bits that make a clip count as a button in hasButtonHandler.
constexpr std::uint32_t kButtonClipEvents =
    ClipPress | ClipRelease | ClipReleaseOutside | ClipRollOver | ClipRollOut | ClipDragOver | ClipDragOut;

// Method names that make a clip count as a button when any of them holds a function.
constexpr std::array kButtonMethods = {"onPress",   "onRelease",  "onReleaseOutside", "onRollOver",
                                       "onRollOut", "onDragOver", "onDragOut"};

// Assumes the script object is a StageObject or null; callers test for null.
StageObject* scriptOf(const DisplayObject& object) { return static_cast<StageObject*>(object.script); }

bool isFunction(const Value& value) { return value.isObject() && value.asObject()->asFunction(); }

// A switch a script may turn off (`enabled`, `useHandCursor`): on unless set to a false value.
bool switchedOn(Activation& activation, StageObject* object, const char* name) {
    const Value value = activation.getMember(Value(object), QString::fromLatin1(name));
    // An unset property reads as on, so only an explicit false value such as enabled = 0 turns the
    // switch off.
    return value.isUndefined() || activation.toBoolean(value);
}

bool hasButtonHandler(Activation& activation, StageObject* object) {
    // onClipEvent handlers are checked first; the method names are read through getMember, so
    // functions on the prototype chain count too.
    for (const ClipAction& handler : object->clipActions)
        if (handler.events & kButtonClipEvents) return true;
    for (const char* method : kButtonMethods)
        if (isFunction(activation.getMember(Value(object), QString::fromLatin1(method)))) return true;
    return false;
}

}  // namespace

void fireButtonEvent(Interpreter& vm, DisplayObject& object, ButtonEvent event) {
    const EventNames names = namesOf(event);
    const QString method = QString::fromLatin1(names.method);
    if (auto* button = dynamic_cast<ButtonObject*>(&object)) {
        // A button's actions act on the clip it lies in.
        if (MovieClip* parent = button->parent())
            for (const ButtonAction& action : button->definition().actions)
                if (action.conditions & names.condition) vm.frameActions(*parent, action.actions);
        // Clip-event bits are 0 for a button because its own handlers are the condition actions
        // run above, so only the method is queued.
        vm.queueClipEvent(object, 0, method);
    } else {
        vm.queueClipEvent(object, names.clipEvent, method);
    }
    // Runs the queue now, so every handler has finished before the event returns to the caller.
    vm.runQueue();
}

bool takesMouse(Activation& activation, const DisplayObject& object) {
    StageObject* script = scriptOf(object);
    switch (object.kind()) {
        case DisplayKind::Button: return !script || switchedOn(activation, script, "enabled");
        // A clip needs a script object, a parent, a button handler and enabled not set to false.
        case DisplayKind::MovieClip:
            // A level never acts as a button: the pointer goes on to the clips inside it.
            return script && object.parent() && hasButtonHandler(activation, script) &&
                   switchedOn(activation, script, "enabled");
        case DisplayKind::EditText: {
            const auto* field = dynamic_cast<const EditTextObject*>(&object);
            // A field takes the mouse when it can be selected or typed into.
            return field && (field->selectable || field->editable);
        }
        default: return false;
    }
}

const DisplayObject* hitAreaOf(Activation& activation, const DisplayObject& object) {
    StageObject* script = scriptOf(object);
    // Only clips have a hitArea; buttons and text fields get null.
    if (!script || object.kind() != DisplayKind::MovieClip) return nullptr;
    auto* area =
        dynamic_cast<StageObject*>(activation.getMember(Value(script), QStringLiteral("hitArea")).objectOrNull());
    return area ? area->display() : nullptr;
}

MouseRules mouseRules(Activation& activation) {
    // Both lambdas hold the activation by reference, so the returned MouseRules must not outlive
    // it.
    return {[&activation](const DisplayObject& object) { return takesMouse(activation, object); },
            [&activation](const DisplayObject& object) { return hitAreaOf(activation, object); }};
}

bool tracksAsMenu(Activation& activation, const DisplayObject& object) {
    StageObject* script = scriptOf(object);
    const Value value = script ? activation.getMember(Value(script), QStringLiteral("trackAsMenu")) : Value();
    // The script's trackAsMenu overrides the button definition; e.g. false on a button defined
    // with trackAsMenu turns it off, and a clip without the property reads false.
    if (!value.isUndefined()) return activation.toBoolean(value);
    const auto* button = dynamic_cast<const ButtonObject*>(&object);
    return button && button->definition().trackAsMenu;
}

bool showsHand(Activation& activation, const DisplayObject& object) {
    if (object.kind() == DisplayKind::EditText) return false;
    StageObject* script = scriptOf(object);
    // An object with no script object always shows the hand, as does one whose useHandCursor is
    // unset.
    return !script || switchedOn(activation, script, "useHandCursor");
}

void changeButtonState(Interpreter& vm, DisplayObject& object, ButtonObject::State state, ButtonEvent event) {
    // Clips have no states, so only a button is changed here; the event still fires on any
    // non-text object.
    if (auto* button = dynamic_cast<ButtonObject*>(&object)) button->setState(state);
    // A text field under the pointer takes clicks for itself: no press or release handlers.
    if (object.kind() == DisplayKind::EditText) return;
    fireButtonEvent(vm, object, event);
}

}  // namespace swf::avm1
