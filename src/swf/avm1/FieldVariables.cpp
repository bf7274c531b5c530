#include "swf/avm1/FieldVariables.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Scope.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

namespace swf::avm1 {
namespace {

// An HTML field's variable holds its text as HTML.
QString shownText(const EditTextObject& field) { return field.html ? field.htmlText() : field.text(); }

// A field with a variable, and the timeline whose variable it shows: its parent clip, or for a
// field in a button the clip the button is on.
struct BoundField {
    EditTextObject* field;
    MovieClip* timeline;
};

void collectBoundFields(MovieClip& clip, std::vector<BoundField>& out);

void collectFromChild(DisplayObject& child, MovieClip& timeline, std::vector<BoundField>& out) {
    if (auto* field = dynamic_cast<EditTextObject*>(&child); field && !field->variable.isEmpty())
        out.push_back({field, &timeline});
    else if (auto* inner = dynamic_cast<MovieClip*>(&child))
        collectBoundFields(*inner, out);
    else if (auto* button = dynamic_cast<ButtonObject*>(&child))
        for (const auto& [depth, shown] : button->children()) collectFromChild(*shown, timeline, out);
}

void collectBoundFields(MovieClip& clip, std::vector<BoundField>& out) {
    for (const auto& [depth, child] : clip.children()) collectFromChild(*child, clip, out);
}

// Runs `use` with an activation whose variables are those of `timeline`.
template <typename Use>
void onTimeline(Interpreter& vm, MovieClip* timeline, Use&& use) {
    if (!timeline) return;
    StageObject* object = vm.objectFor(*timeline);
    auto block = std::make_shared<ActionBlock>();
    block->swfVersion = timeline->swfVersion();
    Activation activation(vm, std::move(block), nullptr, object, object, 0);
    Scope* global = vm.heap().make<Scope>(Scope::Kind::Global, vm.globals().global, nullptr);
    activation.setScope(vm.heap().make<Scope>(Scope::Kind::Target, object, global));
    try {
        use(activation);
    } catch (const ScriptThrow&) {
        // A getter that throws leaves the field as it was.
    }
}

void showVariable(Interpreter& vm, EditTextObject& field, MovieClip* timeline) {
    if (field.variable.isEmpty()) return;
    onTimeline(vm, timeline, [&](Activation& activation) {
        const Value value = activation.getVariable(field.variable);
        if (value.isUndefined()) {
            activation.setVariable(field.variable, shownText(field));
            return;
        }
        const QString text = activation.toString(value);
        if (text != shownText(field)) field.setHtmlText(text);
    });
}

}  // namespace

void updateFieldVariables(Interpreter& vm) {
    std::vector<BoundField> fields;
    for (const auto& [number, level] : vm.stage().levels()) collectBoundFields(*level, fields);
    for (const BoundField& bound : fields) showVariable(vm, *bound.field, bound.timeline);
}

void updateFieldVariable(Interpreter& vm, EditTextObject& field) { showVariable(vm, field, field.parent()); }

void storeFieldVariable(Interpreter& vm, EditTextObject& field) {
    if (field.variable.isEmpty()) return;
    onTimeline(vm, field.parent(),
               [&](Activation& activation) { activation.setVariable(field.variable, shownText(field)); });
}

}  // namespace swf::avm1
