// Variables, members, calls and construction, object and array literals, for..in, classes
// (instanceof, extends, implements, cast) and function definitions.
#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/actions/Actions.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/Enumeration.h"
#include "swf/avm1/object/FunctionObject.h"
#include "swf/avm1/object/Instances.h"
#include "swf/avm1/object/Scope.h"
#include "swf/avm1/object/StageObject.h"

#include <algorithm>
#include <cmath>

namespace swf::avm1::actions {
namespace {

// Argument counts beyond what is on the stack are a malformed script; keep to what is there.
std::vector<Value> popArguments(Activation& activation) {
    // The count is popped first and the arguments after it, so the value that was on top becomes
    // the first argument. A NaN or negative count fails `count > 0` and takes none, and a
    // fractional count is truncated. For example, a count of 5 with only 3 values above the
    // activation's stack base pops 3.
    const double count = activation.toNumber(activation.pop());
    const std::size_t available = activation.vm().stack().size() - activation.stackBase();
    const std::size_t n = count > 0 ? static_cast<std::size_t>(std::min(count, static_cast<double>(available))) : 0;
    std::vector<Value> args;
    args.reserve(n);
    for (std::size_t i = 0; i < n; ++i) args.push_back(activation.pop());
    return args;
}

// The scope object a variable lives on, which calls through it get as `this` (a function's own
// locals too); functions of _global get none.
Object* ownerOf(Activation& activation, const QString& name) {
    // "_root.clip.method", "/clip:method": the object the path names.
    const qsizetype split = std::max(name.lastIndexOf(QLatin1Char('.')), name.lastIndexOf(QLatin1Char(':')));
    // A separator at index 0 is not a path (split must be above 0), so such a name goes on to the
    // scope chain.
    if (split > 0) return activation.resolveTarget(name.left(split));
    // Scopes are tried from the innermost outwards, each through its values' prototype chain. The
    // owner is the scope's own values object even when the name was found on one of its
    // prototypes.
    for (Scope* scope = activation.scope(); scope; scope = scope->parent()) {
        Object* values = scope->values();
        for (Object* o = values; o; o = o->proto())
            if (o->own().find(name, activation.caseSensitive()) || o->hasSpecial(activation, name))
                return scope->kind() == Scope::Kind::Global ? nullptr : values;
    }
    // The name is on no scope, so the call gets no `this`.
    return nullptr;
}

// A script whose clip left the stage ends at a call (even one of no function), as the player's
// do; a method call on undefined or null does not count.
Flow afterCall(Activation& activation) { return activation.baseLeftStage() ? Flow::Return : Flow::Next; }

}  // namespace

Flow getVariable(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    activation.push(activation.getVariable(name));
    return Flow::Next;
}

// The value is on top and the name beneath it, so the pops must run in this order.
Flow setVariable(Activation& activation, const Action&, Control&) {
    const Value value = activation.pop();
    const QString name = activation.toString(activation.pop());
    activation.setVariable(name, value);
    return Flow::Next;
}

Flow defineLocal(Activation& activation, const Action&, Control&) {
    const Value value = activation.pop();
    const QString name = activation.toString(activation.pop());
    activation.defineLocal(name, value);
    return Flow::Next;
}

// The name is declared without a value. With scopes and scopes of any other kind than Local or
// Target are passed over, and only the first Local or Target scope is looked at.
Flow defineLocal2(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    for (Scope* scope = activation.scope(); scope; scope = scope->parent()) {
        if (scope->kind() == Scope::Kind::With) continue;
        if (scope->kind() == Scope::Kind::Local || scope->kind() == Scope::Kind::Target) {
            // A name the scope already has, if only through its prototype, is left as it is.
            Object* values = scope->values();
            // The walk stops after 256 prototype links, so a chain that loops back on itself
            // cannot hang. A name deeper than that counts as absent and is added.
            int guard = 0;
            for (Object* o = values; o && guard < 256; o = o->proto(), ++guard)
                if (o->own().find(name, activation.caseSensitive()) || o->hasSpecial(activation, name))
                    return Flow::Next;
            values->own().add(name);
            break;
        }
    }
    return Flow::Next;
}

// The name is on top and the object beneath it. A value that is no object reaches deleteMember as
// null, and the outcome is pushed as a boolean.
Flow deleteMember(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    const Value object = activation.pop();
    activation.push(Value(activation.deleteMember(object.objectOrNull(), name)));
    return Flow::Next;
}

// Only own properties count here: a name held only by a prototype or a special member is not
// found. The first scope that holds it is the one the name is deleted from.
Flow deleteVariable(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    for (Scope* scope = activation.scope(); scope; scope = scope->parent()) {
        if (scope->values()->own().find(name, activation.caseSensitive())) {
            activation.push(Value(activation.deleteMember(scope->values(), name)));
            return Flow::Next;
        }
    }
    activation.push(Value(false));
    return Flow::Next;
}

Flow getMember(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    const Value object = activation.pop();
    activation.push(activation.getMember(object, name));
    return Flow::Next;
}

// The pops run value, then name, then object.
Flow setMember(Activation& activation, const Action&, Control&) {
    const Value value = activation.pop();
    const QString name = activation.toString(activation.pop());
    const Value object = activation.pop();
    activation.setMember(object, name, value);
    return Flow::Next;
}

// Above the arguments are the name, then the count. The function is looked up by name, and `this`
// is the scope or path object that holds that name.
Flow callFunction(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    const std::vector<Value> args = popArguments(activation);
    const Value function = activation.getVariable(name);
    activation.push(activation.call(function, ownerOf(activation, name), args));
    return afterCall(activation);
}

// The name is on top, then the object, then the count and arguments. An undefined or empty name
// calls the object itself, with no `this`.
Flow callMethod(Activation& activation, const Action&, Control&) {
    const Value nameValue = activation.pop();
    const Value object = activation.pop();
    const std::vector<Value> args = popArguments(activation);
    const QString name = nameValue.isUndefined() ? QString() : activation.toString(nameValue);
    if (name.isEmpty()) {
        // No method name: the object is itself the function.
        activation.push(activation.call(object, nullptr, args));
    } else {
        activation.push(activation.callMethod(object, name, args));
    }
    // When the object is undefined or null, the script carries on even if its clip has left the
    // stage.
    return object.isNullish() ? Flow::Next : afterCall(activation);
}

Flow newObject(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    const std::vector<Value> args = popArguments(activation);
    activation.push(activation.construct(activation.getVariable(name), args));
    return afterCall(activation);
}

// With no name, the object is the constructor. Otherwise the constructor is the object's member of
// that name.
Flow newMethod(Activation& activation, const Action&, Control&) {
    const Value nameValue = activation.pop();
    const Value object = activation.pop();
    const std::vector<Value> args = popArguments(activation);
    const QString name = nameValue.isUndefined() ? QString() : activation.toString(nameValue);
    const Value constructor = name.isEmpty() ? object : activation.getMember(object, name);
    activation.push(activation.construct(constructor, args));
    return object.isNullish() ? Flow::Next : afterCall(activation);
}

// The first value popped after the count becomes element 0.
Flow initArray(Activation& activation, const Action&, Control&) {
    activation.push(Value(activation.vm().newArray(popArguments(activation))));
    return Flow::Next;
}

// Each pair lies as a name with its value above it. available counts whole pairs, so 5 spare slots
// allow at most 2 pairs.
Flow initObject(Activation& activation, const Action&, Control&) {
    const double count = activation.toNumber(activation.pop());
    const std::size_t available = (activation.vm().stack().size() - activation.stackBase()) / 2;
    // A count the stack cannot hold makes no object and leaves the stack alone.
    if (!(count >= 0) || count > static_cast<double>(available)) {
        activation.push(Value());
        return Flow::Next;
    }
    Object* object = activation.vm().newObject();
    const auto n = static_cast<std::size_t>(count);
    for (std::size_t i = 0; i < n; ++i) {
        const Value value = activation.pop();
        const QString name = activation.toString(activation.pop());
        // Pairs are set from the top down, so for a repeated name the pair pushed earliest is set
        // last and keeps its value.
        activation.setMember(Value(object), name, value);
    }
    activation.push(Value(object));
    return Flow::Next;
}

// The object is named by a variable. A value that is no object reaches pushEnumeration as null.
Flow enumerate(Activation& activation, const Action&, Control&) {
    const QString name = activation.toString(activation.pop());
    const Value object = activation.getVariable(name);
    pushEnumeration(activation, object.objectOrNull());
    return Flow::Next;
}

Flow enumerate2(Activation& activation, const Action&, Control&) {
    const Value object = activation.pop();
    pushEnumeration(activation, object.objectOrNull());
    return Flow::Next;
}

Flow instanceOf(Activation& activation, const Action&, Control&) {
    const Value constructor = activation.pop();
    const Value object = activation.pop();
    activation.push(Value(isInstanceOf(activation, object, constructor)));
    return Flow::Next;
}

// The object is on top and the constructor beneath it, the reverse of the order instanceOf uses.
Flow castOp(Activation& activation, const Action&, Control&) {
    const Value object = activation.pop();
    const Value constructor = activation.pop();
    activation.push(castTo(activation, object, constructor));
    return Flow::Next;
}

// The constructor is on top, then the interface count and the interfaces. These are popped even
// when the constructor is no object, and then nothing is recorded.
Flow implementsOp(Activation& activation, const Action&, Control&) {
    const Value constructor = activation.pop();
    const std::vector<Value> interfaces = popArguments(activation);
    if (Object* function = constructor.objectOrNull()) addInterfaces(activation, function, interfaces);
    return Flow::Next;
}

// If either value is no object, both are popped and nothing changes. Otherwise the subclass gets a
// fresh prototype that inherits from the superclass's prototype and keeps the superclass as a
// hidden __constructor__.
Flow extends(Activation& activation, const Action&, Control&) {
    const Value superclass = activation.pop();
    const Value subclass = activation.pop();
    Object* sub = subclass.objectOrNull();
    Object* super = superclass.objectOrNull();
    if (!sub || !super) return Flow::Next;
    Object* superPrototype = activation.getMember(superclass, QStringLiteral("prototype")).objectOrNull();
    Object* prototype = activation.vm().newObject(superPrototype);
    prototype->define(QStringLiteral("__constructor__"), superclass, DontEnum);
    activation.setMember(subclass, QStringLiteral("prototype"), Value(prototype));
    return Flow::Next;
}

// The function captures the block, the constant pool, the scope chain and the current target at
// definition time. Its new prototype links back to it through `constructor`. An anonymous function
// is pushed, while a named one becomes a local.
Flow defineFunction(Activation& activation, const Action& action, Control& control) {
    const auto& definition = action.args<std::shared_ptr<const FunctionArgs>>();
    Interpreter& vm = activation.vm();
    Object* base = activation.target() ? static_cast<Object*>(activation.target()) : nullptr;
    auto* function = vm.heap().make<ScriptFunction>(vm.globals().functionProto, definition, activation.blockPointer(),
                                                    activation.constants(), activation.scope(), base);
    Object* prototype = vm.newObject();
    prototype->define(QStringLiteral("constructor"), Value(function), DontEnum);
    function->define(QStringLiteral("prototype"), Value(prototype), DontEnum);
    if (definition->name.isEmpty())
        activation.push(Value(function));
    else
        activation.defineLocal(definition->name, Value(function));
    // The body follows this action in the stream. Branching to its end keeps it from running
    // inline.
    control.branchTo = definition->bodyEnd;
    return Flow::Branch;
}

// The popped value becomes the activation's result, and Return ends the script.
Flow returnAction(Activation& activation, const Action&, Control&) {
    activation.returnValue = activation.pop();
    return Flow::Return;
}

}  // namespace swf::avm1::actions
