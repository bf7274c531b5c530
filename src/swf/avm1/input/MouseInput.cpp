/*
 * Turns host mouse events into the movie's mouse and button events, keeping the pointer state in
 * the shared InputState between events. Each event stores the stage's mouse point, moves any drag
 * and tells the clips and Mouse listeners, then finds the object under the pointer through
 * targetAt and sends state changes to the objects it left, entered, pressed or released on. hover
 * and pressed are held as handles, and buttonDown decides whether a change of hover is a roll or a
 * drag. A press also moves the keyboard focus and places the caret in a clicked text field.
 */
#include "swf/avm1/input/MouseInput.h"

#include "swf/avm1/ClipOperations.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/input/ButtonEvents.h"
#include "swf/avm1/input/EventOrder.h"
#include "swf/avm1/input/Focus.h"
#include "swf/avm1/input/ScriptCall.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/HitTest.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <algorithm>

namespace swf::avm1 {
namespace {

// The caret index nearest to a stage point on `field`, through its transform and scrolling.
int caretIndexAt(const EditTextObject& field, QPointF stagePoint) {
    const text::TextLayout& layout = field.layout();
    // An empty layout has no index but 0.
    if (layout.lines.empty()) return 0;
    // The stage point goes into the field's own coordinates through its full transform.
    const QPointF local = stageToLocalOf(field).map(stagePoint);
    const Rect box = field.bounds();
    // scroll counts lines from 1; clamping keeps it inside the layout, so with 5 lines a scroll of
    // 9 uses line index 4.
    const auto top = static_cast<std::size_t>(std::clamp<int>(field.scroll(), 1, int(layout.lines.size())) - 1);
    const double dy = layout.lines[top].top - layout.lines.front().top;
    // Offsetting from the bounds' top-left and adding the horizontal scroll gives the coordinates
    // indexAt looks up in the layout.
    return layout.indexAt(local.x() - box.xMin + field.hscroll(), local.y() - box.yMin + dy);
}

}  // namespace

void MouseInput::broadcast(std::uint32_t clipEvent, const char* method) {
    broadcastEvent(vm_, clipEvent, QString::fromLatin1(method), true, QStringLiteral("Mouse"));
}

// The hover changes only after the listeners have run, so whatever they moved on the stage decides
// the new target.
void MouseInput::move(QPointF stagePoint) {
    vm_.stage().mouse = stagePoint;
    followDrag(vm_.stage());
    broadcast(ClipMouseMove, "onMouseMove");
    updateHover();
}

void MouseInput::press(QPointF stagePoint) {
    InputState& input = vm_.input;
    // The listeners hear of the press before the target is found, so their changes to the stage
    // decide what is pressed.
    broadcast(ClipMouseDown, "onMouseDown");
    // pointerAt refreshes the hover while buttonDown is still false, so any pending roll over or
    // out is sent as a plain roll.
    pointerAt(stagePoint);
    input.buttonDown = true;
    DisplayObject* target = input.hover.get();
    // pressed is what release and updateHover compare against to send release, drag out and drag
    // over.
    input.pressed = target ? DisplayHandle(*target) : DisplayHandle();
    // A click gives the focus to the selectable text field it lands on and takes it from
    // anything else, a field that cannot be selected included (even an input field).
    ScriptCall call(vm_);
    call.guarded([&](Activation& activation) {
        auto* field = dynamic_cast<EditTextObject*>(target);
        // A field that cannot be selected counts as no field, so setFocus gets null and the focus
        // leaves whatever held it.
        if (field && !field->selectable) field = nullptr;
        setFocus(activation, field, false);
        if (field) {
            // The false places a bare caret at the clicked index, with no selection.
            field->model().moveCaret(caretIndexAt(*field, stagePoint), false);
            field->selectionSet = true;
        }
    });
    // Focus handlers run before the press reaches the target; if one removed it, the Down change
    // is skipped.
    vm_.runQueue();
    if (!target || target->removed()) return;
    changeButtonState(vm_, *target, ButtonObject::State::Down, ButtonEvent::Press);
}

// buttonDown is cleared first, so any handler run during the release sees the button up.
void MouseInput::release(QPointF stagePoint) {
    InputState& input = vm_.input;
    broadcast(ClipMouseUp, "onMouseUp");
    input.buttonDown = false;
    vm_.stage().mouse = stagePoint;
    followDrag(vm_.stage());
    // pressed is cleared before any button event goes out, so a handler run during release finds
    // nothing pressed.
    DisplayObject* pressed = input.pressed.get();
    input.pressed = DisplayHandle();
    ScriptCall call(vm_);
    DisplayObject* under = targetAt(stagePoint);
    DisplayObject* hovered = input.hover.get();
    // hover is set here without updateHover, so only the cases below send events for the objects
    // involved.
    input.hover = under ? DisplayHandle(*under) : DisplayHandle();
    // Released over the object it went down on: an ordinary click, ending in Over.
    if (pressed && pressed == under) {
        changeButtonState(vm_, *pressed, ButtonObject::State::Over, ButtonEvent::Release);
        return;
    }
    // Released elsewhere: the pressed object goes Up with ReleaseOutside, and the object under the
    // pointer is handled after it.
    if (pressed) {
        changeButtonState(vm_, *pressed, ButtonObject::State::Up, ButtonEvent::ReleaseOutside);
    }
    if (!under) return;
    // A menu item the pointer was dragged onto takes the release; anything else is now rolled over.
    if (under == hovered && tracksAsMenu(*call, *under)) {
        changeButtonState(vm_, *under, ButtonObject::State::Over, ButtonEvent::Release);
        return;
    }
    changeButtonState(vm_, *under, ButtonObject::State::Over, ButtonEvent::RollOver);
}

// The hit test runs inside a guarded script call because mouseRules needs an activation; a throw
// leaves found null.
DisplayObject* MouseInput::targetAt(QPointF stagePoint) {
    DisplayObject* found = nullptr;
    ScriptCall call(vm_);
    call.guarded(
        [&](Activation& activation) { found = mouseTargetAt(vm_.stage(), stagePoint, mouseRules(activation)); });
    return found;
}

void MouseInput::wheel(int delta) {
    // Only the Mouse listeners hear of the wheel.
    const Value args[] = {Value(delta)};
    // No clip event is passed, and the wheel delta goes to onMouseWheel as its one argument.
    broadcastEvent(vm_, 0, QStringLiteral("onMouseWheel"), false, QStringLiteral("Mouse"), args);
}

void MouseInput::refresh() { updateHover(); }

void MouseInput::pointerAt(QPointF stagePoint) {
    vm_.stage().mouse = stagePoint;
    followDrag(vm_.stage());
    updateHover();
}

// Compares the hit at the stored mouse point with the old hover and returns at once when they
// match, so repeated calls send nothing.
void MouseInput::updateHover() {
    InputState& input = vm_.input;
    ScriptCall call(vm_);
    DisplayObject* now = targetAt(vm_.stage().mouse);
    DisplayObject* before = input.hover.get();
    if (now == before) return;
    input.hover = now ? DisplayHandle(*now) : DisplayHandle();
    // With the button up it is a plain roll: the old object goes Up with RollOut before the new
    // one goes Over with RollOver.
    if (!input.buttonDown) {
        if (before) {
            changeButtonState(vm_, *before, ButtonObject::State::Up, ButtonEvent::RollOut);
        }
        if (now) {
            changeButtonState(vm_, *now, ButtonObject::State::Over, ButtonEvent::RollOver);
        }
        return;
    }
    // While the button is down, only the pressed object hears of the pointer leaving and coming
    // back; other buttons hear of it when they track as menu items.
    DisplayObject* pressed = input.pressed.get();
    if (before) {
        if (before == pressed) {
            // Dragged off, the pressed object shows Over; coming back with DragOver returns it to
            // Down.
            changeButtonState(vm_, *before, ButtonObject::State::Over, ButtonEvent::DragOut);
        } else if (tracksAsMenu(*call, *before)) {
            changeButtonState(vm_, *before, ButtonObject::State::Up, ButtonEvent::MenuDragOut);
        }
    }
    if (now) {
        if (now == pressed) {
            changeButtonState(vm_, *now, ButtonObject::State::Down, ButtonEvent::DragOver);
        } else if (tracksAsMenu(*call, *now)) {
            changeButtonState(vm_, *now, ButtonObject::State::Down, ButtonEvent::MenuDragOver);
        }
    }
}

// Text fields show the I-beam; any other object shows the hand only when showsHand says so for it.
MouseCursor MouseInput::cursor() {
    DisplayObject* hover = vm_.input.hover.get();
    if (!hover) return MouseCursor::Arrow;
    if (hover->kind() == DisplayKind::EditText) return MouseCursor::IBeam;
    ScriptCall call(vm_);
    return showsHand(*call, *hover) ? MouseCursor::Hand : MouseCursor::Arrow;
}

}  // namespace swf::avm1
