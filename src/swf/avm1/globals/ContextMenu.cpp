// ContextMenu and ContextMenuItem: the menu a movie asks for on a right click. The program shows
// its own menu, so these only keep what scripts put in them.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"

namespace swf::avm1 {
namespace {

// The player's own entries, all shown until hideBuiltInItems.
constexpr const char* kBuiltInItems[] = {"print", "forward_back", "rewind", "loop", "play", "quality", "zoom", "save"};

Value flagOr(Activation& activation, const Value& value, bool fallback) {
    return value.isUndefined() ? Value(fallback) : Value(activation.toBoolean(value));
}

// new ContextMenuItem(caption, onSelect, separatorBefore, enabled, visible)
Value construct(Activation& activation, Object* self, std::span<const Value> args) {
    activation.setMember(Value(self), QStringLiteral("caption"), arg(args, 0));
    activation.setMember(Value(self), QStringLiteral("onSelect"), arg(args, 1));
    activation.setMember(Value(self), QStringLiteral("separatorBefore"), flagOr(activation, arg(args, 2), false));
    activation.setMember(Value(self), QStringLiteral("enabled"), flagOr(activation, arg(args, 3), true));
    activation.setMember(Value(self), QStringLiteral("visible"), flagOr(activation, arg(args, 4), true));
    return Value();
}

Value copyItem(Activation& activation, Object* self, std::span<const Value>) {
    if (!self) return Value();
    const Value args[] = {
        activation.getMember(Value(self), QStringLiteral("caption")),
        activation.getMember(Value(self), QStringLiteral("onSelect")),
        activation.getMember(Value(self), QStringLiteral("separatorBefore")),
        activation.getMember(Value(self), QStringLiteral("enabled")),
        activation.getMember(Value(self), QStringLiteral("visible")),
    };
    return activation.construct(activation.getVariable(QStringLiteral("ContextMenuItem")), args);
}

// new ContextMenu(onSelect)
Value constructMenu(Activation& activation, Object* self, std::span<const Value> args) {
    activation.setMember(Value(self), QStringLiteral("onSelect"), arg(args, 0));
    Object* builtIn = activation.vm().newObject();
    for (const char* name : kBuiltInItems) builtIn->define(QString::fromLatin1(name), Value(true));
    activation.setMember(Value(self), QStringLiteral("builtInItems"), Value(builtIn));
    activation.setMember(Value(self), QStringLiteral("customItems"), Value(activation.vm().newArray()));
    return Value();
}

Value hideBuiltInItems(Activation& activation, Object* self, std::span<const Value>) {
    Object* builtIn = self ? activation.getMember(Value(self), QStringLiteral("builtInItems")).objectOrNull() : nullptr;
    if (!builtIn) return Value();
    for (const char* name : kBuiltInItems) activation.setMember(Value(builtIn), QString::fromLatin1(name), false);
    return Value();
}

Value copyMenu(Activation& activation, Object* self, std::span<const Value>) {
    if (!self) return Value();
    const Value args[] = {activation.getMember(Value(self), QStringLiteral("onSelect"))};
    const Value copy = activation.construct(activation.getVariable(QStringLiteral("ContextMenu")), args);
    Object* from = activation.getMember(Value(self), QStringLiteral("builtInItems")).objectOrNull();
    Object* to = activation.getMember(copy, QStringLiteral("builtInItems")).objectOrNull();
    if (from && to)
        for (const char* name : kBuiltInItems)
            activation.setMember(Value(to), QString::fromLatin1(name),
                                 activation.getMember(Value(from), QString::fromLatin1(name)));
    std::vector<Value> items;
    if (auto* custom =
            dynamic_cast<ArrayObject*>(activation.getMember(Value(self), QStringLiteral("customItems")).objectOrNull()))
        for (const Value& item : custom->values())
            items.push_back(activation.callMethod(item, QStringLiteral("copy"), {}));
    activation.setMember(copy, QStringLiteral("customItems"), Value(activation.vm().newArray(std::move(items))));
    return copy;
}

}  // namespace

AVM1_GLOBAL_CLASS(ContextMenu, 3) {
    ClassSetup item = defineClass(vm, QStringLiteral("ContextMenuItem"), &construct);
    vm.defineMethod(item.prototype, QStringLiteral("copy"), &copyItem);
    ClassSetup menu = defineClass(vm, QStringLiteral("ContextMenu"), &constructMenu);
    vm.defineMethod(menu.prototype, QStringLiteral("hideBuiltInItems"), &hideBuiltInItems);
    vm.defineMethod(menu.prototype, QStringLiteral("copy"), &copyMenu);
}

}  // namespace swf::avm1
