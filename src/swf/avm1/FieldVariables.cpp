#include "swf/avm1/FieldVariables.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Scope.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

namespace swf::avm1 {
namespace {

// An HTML field's variable holds its text as HTML.
QString shownText(const EditTextObject& field) { return field.html ? field.htmlText() : field.text(); }

void collectBoundFields(MovieClip& clip, std::vector<EditTextObject*>& out) {
    for (const auto& [depth, child] : clip.children()) {
        if (auto* field = dynamic_cast<EditTextObject*>(child.get()); field && !field->variable.isEmpty())
            out.push_back(field);
        else if (auto* inner = dynamic_cast<MovieClip*>(child.get()))
            collectBoundFields(*inner, out);
    }
}

// Runs `use` with an activation whose variables are those of the field's timeline.
template <typename Use>
void onFieldTimeline(Interpreter& vm, EditTextObject& field, Use&& use) {
    MovieClip* parent = field.parent();
    if (!parent) return;
    StageObject* timeline = vm.objectFor(*parent);
    auto block = std::make_shared<ActionBlock>();
    block->swfVersion = parent->swfVersion();
    Activation activation(vm, std::move(block), nullptr, timeline, timeline, 0);
    Scope* global = vm.heap().make<Scope>(Scope::Kind::Global, vm.globals().global, nullptr);
    activation.setScope(vm.heap().make<Scope>(Scope::Kind::Target, timeline, global));
    try {
        use(activation);
    } catch (const ScriptThrow&) {
        // A getter that throws leaves the field as it was.
    }
}

}  // namespace

void updateFieldVariables(Interpreter& vm) {
    std::vector<EditTextObject*> fields;
    for (const auto& [number, level] : vm.stage().levels()) collectBoundFields(*level, fields);
    for (EditTextObject* field : fields) updateFieldVariable(vm, *field);
}

void updateFieldVariable(Interpreter& vm, EditTextObject& field) {
    if (field.variable.isEmpty()) return;
    onFieldTimeline(vm, field, [&](Activation& activation) {
        const Value value = activation.getVariable(field.variable);
        if (value.isUndefined()) {
            activation.setVariable(field.variable, shownText(field));
            return;
        }
        const QString text = activation.toString(value);
        if (text != shownText(field)) field.setHtmlText(text);
    });
}

void storeFieldVariable(Interpreter& vm, EditTextObject& field) {
    if (field.variable.isEmpty()) return;
    onFieldTimeline(vm, field,
                    [&](Activation& activation) { activation.setVariable(field.variable, shownText(field)); });
}

}  // namespace swf::avm1
