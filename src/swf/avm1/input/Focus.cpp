/*
 * Keeps track of keyboard focus and of the Tab order. setFocus moves the focus held in the
 * interpreter's input state and updates the text-field flags and the stage's highlight. It then
 * calls onKillFocus on the old object and onSetFocus on the new one, and broadcasts onSetFocus to
 * the listeners of Selection. tabOrder gathers tab stops from every visible level and orders them
 * by tabIndex when any stop has one, otherwise by position on the stage; tabFocus steps through
 * that list and wraps around at either end.
 */
#include "swf/avm1/input/Focus.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/input/ButtonEvents.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <algorithm>
#include <cmath>

namespace swf::avm1 {
namespace {

// An object without a script object reads every property as undefined.
Value member(Activation& activation, const DisplayObject& object, const char* name) {
    if (!object.script) return Value();
    return activation.getMember(Value(static_cast<StageObject*>(object.script)), QString::fromLatin1(name));
}

// A missing object becomes null, so focus handlers receive null for "no object".
Value scriptValue(Activation& activation, DisplayObject* object) {
    return object ? Value(activation.vm().objectFor(*object)) : Value(Null{});
}

bool isInputField(const DisplayObject& object) {
    const auto* field = dynamic_cast<const EditTextObject*>(&object);
    return field && field->editable;
}

std::optional<double> tabIndexOf(Activation& activation, const DisplayObject& object) {
    const Value index = member(activation, object, "tabIndex");
    if (index.isUndefined() || index.isNull()) return std::nullopt;
    // Any value is converted; e.g. "3" counts as 3, while "abc" gives NaN and is left out.
    const double number = activation.toNumber(index);
    // -1 is the player's own mark for "no index": such an object is left out like one without.
    if (std::isnan(number) || number == -1) return std::nullopt;
    return number;
}

// Whether the Tab key stops at `object`: its tabEnabled when set, else buttons, input fields,
// clips that act as buttons and clips given a tabIndex. Fields that take no typing are never stops.
bool tabStop(Activation& activation, const DisplayObject& object) {
    // Tested before tabEnabled, so tabEnabled = true cannot make a non-input field a stop.
    if (object.kind() == DisplayKind::EditText && !isInputField(object)) return false;
    const Value enabled = member(activation, object, "tabEnabled");
    if (!enabled.isUndefined()) return activation.toBoolean(enabled);
    switch (object.kind()) {
        case DisplayKind::Button: return true;
        case DisplayKind::EditText: return isInputField(object);
        case DisplayKind::MovieClip:
            return takesMouse(activation, object) || tabIndexOf(activation, object).has_value();
        default: return false;
    }
}

void collectTabStops(Activation& activation, DisplayObject& object, std::vector<DisplayObject*>& out) {
    // An invisible clip hides its whole subtree from the Tab key.
    if (!object.visible) return;
    // Levels have no parent and are never stops themselves, but their children are searched.
    if (object.parent() && tabStop(activation, object)) out.push_back(&object);
    auto* clip = dynamic_cast<MovieClip*>(&object);
    if (!clip) return;
    const Value children = member(activation, object, "tabChildren");
    // tabChildren set to false prunes only the children; the clip itself was already tested above.
    if (!children.isUndefined() && !activation.toBoolean(children)) return;
    for (const auto& [depth, child] : clip->children()) collectTabStops(activation, *child, out);
}

}  // namespace

bool canTakeFocus(Activation& activation, const DisplayObject& object) {
    switch (object.kind()) {
        // A script may focus any text field, even one that takes neither typing nor selection.
        case DisplayKind::Button:
        case DisplayKind::EditText: return true;
        case DisplayKind::MovieClip:
            // tabEnabled only lets the Tab key stop at a clip; a script cannot focus it for that.
            return activation.toBoolean(member(activation, object, "focusEnabled")) || takesMouse(activation, object);
        default: return false;
    }
}

// The focus stays where it was put when the object later stops being focusable (focusEnabled
// set to false); only leaving the stage takes it away.
DisplayObject* focusedObject(Activation& activation) {
    DisplayObject* object = activation.vm().input.focus.get();
    // An object removed from the stage counts as having no focus.
    return object && !object->removed() ? object : nullptr;
}

void setFocus(Activation& activation, DisplayObject* object, bool byKeyboard) {
    InputState& input = activation.vm().input;
    DisplayObject* old = focusedObject(activation);
    Stage& stage = activation.vm().stage();
    auto* field = dynamic_cast<EditTextObject*>(object);
    // A text field shows its caret or selection instead of the rectangle.
    const bool highlight = byKeyboard && object && !field && object->focusRect.value_or(stage.focusRects);
    stage.focusHighlight = highlight ? DisplayHandle(*object) : DisplayHandle();
    if (field) {
        // Runs before the early return, so focusing an already focused field selects all of its
        // text again.
        field->model().selectAll();
        field->selectionSet = false;
    }
    // Focusing the same object again updates highlight and selection but fires no handlers.
    if (old == object) return;
    input.focus = object ? DisplayHandle(*object) : DisplayHandle();
    // Clears focus and caret on the field that loses focus.
    if (auto* oldField = dynamic_cast<EditTextObject*>(old)) oldField->focused = oldField->caretShown = false;
    if (field) {
        field->focused = true;
        field->caretShown = field->editable;
    }
    const Value oldValue = scriptValue(activation, old);
    const Value newValue = scriptValue(activation, object);
    if (old) {
        const Value args[] = {newValue};
        // Each handler receives the other object, or null when there is none.
        activation.callMethod(oldValue, QStringLiteral("onKillFocus"), args);
    }
    if (object) {
        const Value args[] = {oldValue};
        activation.callMethod(newValue, QStringLiteral("onSetFocus"), args);
    }
    Object* selection =
        activation.getMember(Value(activation.vm().globals().global), QStringLiteral("Selection")).objectOrNull();
    // Without a global Selection object the broadcast is skipped.
    if (!selection) return;
    const Value args[] = {oldValue, newValue};
    broadcast(activation, selection, QStringLiteral("onSetFocus"), args);
}

void dropFocusFrom(Activation& activation, const DisplayObject& leaving) {
    DisplayObject* focused = activation.vm().input.focus.get();
    // Walks up from the focused object, so the focus is cleared when `leaving` is that object or
    // any of its ancestors.
    for (const DisplayObject* object = focused; object; object = object->parent())
        if (object == &leaving) return setFocus(activation, nullptr, false);
}

std::vector<DisplayObject*> tabOrder(Activation& activation) {
    std::vector<DisplayObject*> stops;
    for (const auto& [number, level] : activation.vm().stage().levels()) collectTabStops(activation, *level, stops);
    std::vector<std::pair<double, DisplayObject*>> indexed;
    for (DisplayObject* object : stops)
        if (const auto index = tabIndexOf(activation, *object)) indexed.emplace_back(*index, object);
    if (!indexed.empty()) {
        // A stable sort keeps equal indices in collection order.
        std::stable_sort(indexed.begin(), indexed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<DisplayObject*> order;
        for (const auto& [index, object] : indexed) order.push_back(object);
        return order;
    }
    // Without indices: by the top left corner on the stage, rows first.
    std::vector<std::pair<QPointF, DisplayObject*>> placed;
    for (DisplayObject* object : stops) {
        const QRectF bounds = boundsThrough(*object, stageTransformOf(*object));
        // An object with null bounds sorts as if its corner were at the origin.
        placed.emplace_back(bounds.isNull() ? QPointF() : bounds.topLeft(), object);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        // Row first, then column; e.g. a corner at (10, 5) comes before one at (0, 20).
        return a.first.y() != b.first.y() ? a.first.y() < b.first.y() : a.first.x() < b.first.x();
    });
    std::vector<DisplayObject*> order;
    for (const auto& [corner, object] : placed) order.push_back(object);
    return order;
}

void tabFocus(Activation& activation, bool backwards) {
    const std::vector<DisplayObject*> order = tabOrder(activation);
    if (order.empty()) return;
    DisplayObject* current = focusedObject(activation);
    const auto at = std::find(order.begin(), order.end(), current);
    std::size_t next = 0;
    // With nothing focused, or the focus outside the order, Tab starts at the first stop and
    // Shift-Tab at the last.
    if (at == order.end())
        next = backwards ? order.size() - 1 : 0;
    else if (backwards)
        next = (static_cast<std::size_t>(at - order.begin()) + order.size() - 1) % order.size();
    else
        next = (static_cast<std::size_t>(at - order.begin()) + 1) % order.size();
    // byKeyboard is true, so the new focus may show the highlight rectangle.
    setFocus(activation, order[next], true);
}

}  // namespace swf::avm1
