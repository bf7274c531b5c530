/*
 * Runs one block of AVM1 actions on the interpreter's shared value stack. It converts values
 * between types following the rules of the movie's SWF version. It reads and writes members
 * through prototype chains, getters, setters, watchers and __resolve, and it turns variable names
 * and slash, dot and colon paths into objects by walking the scope chain. Member access goes
 * through current(), so a reference to a replaced clip acts on the clip now at its path, and the
 * walks of prototype chains are capped at kMaxChain. A throw from a conversion method is held in
 * deferredThrow instead of breaking off the conversion.
 */
#include "swf/avm1/Activation.h"

#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/DateObject.h"
#include "swf/avm1/object/FunctionObject.h"
#include "swf/avm1/object/PrimitiveObject.h"
#include "swf/avm1/object/PropertyCall.h"
#include "swf/avm1/object/Scope.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/avm1/object/SuperObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <cmath>
#include <limits>

namespace swf::avm1 {
namespace {

// Prototype chains longer than this are cut: a movie can build a cycle through __proto__.
constexpr int kMaxChain = 256;

// Any '/', ':' or '.' makes the name a path rather than a plain variable.
bool isPathName(const QString& name) {
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('.')) return true;
    return false;
}

// lastDisplay is used so the check applies to the clip this object last stood for, even once it
// has gone.
bool onStage(const StageObject* object) {
    const DisplayObject* display = object ? object->lastDisplay() : nullptr;
    return display && !display->removed();
}

}  // namespace

// stackBase_ records the shared stack's size so that pop never takes a caller's values.
// baseWasOnStage_ lets baseLeftStage tell that the base clip was removed while the block ran.
Activation::Activation(Interpreter& vm, SharedActions block, Scope* scope, Object* thisObject, StageObject* target,
                       int depth)
    : vm_(vm),
      block_(std::move(block)),
      registers_(4),
      scope_(scope),
      this_(thisObject),
      target_(target),
      base_(target),
      baseWasOnStage_(onStage(target)),
      depth_(depth),
      stackBase_(vm.stack().size()) {}

bool Activation::baseLeftStage() const { return baseWasOnStage_ && !onStage(base_); }

void Activation::push(Value value) { vm_.stack().push_back(std::move(value)); }

Value Activation::pop() {
    auto& stack = vm_.stack();
    // Popping below this activation's base yields undefined, and the caller's values stay on the
    // stack.
    if (stack.size() <= stackBase_) return Value();
    Value value = std::move(stack.back());
    stack.pop_back();
    return value;
}

MovieClip* Activation::targetClip() const { return target_ ? target_->clip() : nullptr; }

// ---- conversions ----

Value Activation::toPrimitive(const Value& value, bool preferString) {
    Object* object = value.objectOrNull();
    // Clips stay themselves: added to a string they give their path, as numbers they are NaN.
    if (!object || dynamic_cast<StageObject*>(object)) return value;
    // Only one method is asked, never the other; an object without it (like _global) is undefined.
    const bool dateAsText = preferString && dynamic_cast<DateObject*>(object);
    // Dates asked for a string call toString; every other object calls valueOf.
    const Value method = conversionMethod(object, dateAsText ? QStringLiteral("toString") : QStringLiteral("valueOf"));
    if (!method.isObject() || !method.asObject()->asFunction()) return Value();
    const Value result = call(method, object, {});
    // A method that returns an object gives back the original value, which toNumber then reads as
    // having no primitive.
    return result.isObject() ? value : result;
}

Value Activation::conversionMethod(Object* object, const QString& name) {
    try {
        // No resolve here, so a missing conversion method does not call __resolve.
        return getMemberWithoutResolve(Value(object), name);
    } catch (ScriptThrow& thrown) {
        // The conversion goes on without the method; the throw follows once the action is done.
        if (!deferredThrow) deferredThrow = std::move(thrown);
        return Value();
    }
}

double Activation::toNumber(const Value& value) {
    switch (value.type()) {
        case Value::Type::Undefined:
        // Example: undefined converts to NaN from SWF 7 on and to 0 in SWF 6.
        case Value::Type::Null: return swfVersion() >= 7 ? std::numeric_limits<double>::quiet_NaN() : 0.0;
        case Value::Type::Boolean: return value.asBoolean() ? 1 : 0;
        case Value::Type::Number: return value.asNumber();
        case Value::Type::String: return stringToNumber(value.asString(), swfVersion());
        case Value::Type::Object: {
            const Value primitive = toPrimitive(value);
            // An object without a primitive value is NaN; SWF 4 knows no NaN there and takes 0.
            if (!primitive.isObject()) return toNumber(primitive);
            return swfVersion() < 5 ? 0.0 : std::numeric_limits<double>::quiet_NaN();
        }
    }
    return 0;
}

QString Activation::toString(const Value& value) {
    switch (value.type()) {
        // From SWF 7 undefined converts to "undefined"; before that it converts to the empty
        // string.
        case Value::Type::Undefined: return swfVersion() >= 7 ? QStringLiteral("undefined") : QString();
        case Value::Type::Null: return QStringLiteral("null");
        case Value::Type::Boolean: return value.asBoolean() ? QStringLiteral("true") : QStringLiteral("false");
        case Value::Type::Number: return numberToString(value.asNumber());
        case Value::Type::String: return value.asString();
        case Value::Type::Object: return objectToString(value.asObject());
    }
    return QString();
}

QString Activation::objectToString(Object* object) {
    if (auto* stage = dynamic_cast<StageObject*>(object)) {
        // A clip that left the stage converts to an empty text.
        DisplayObject* display = stage->display();
        return display ? dotPath(*display) : QString();
    }
    const Value method = conversionMethod(object, QStringLiteral("toString"));
    if (method.isObject() && method.asObject()->asFunction()) {
        // Only text counts as the object's text.
        const Value result = call(method, object, {});
        // A non-string result falls through to the type text below.
        if (result.isString()) return result.asString();
    }
    return object->asFunction() ? QStringLiteral("[type Function]") : QStringLiteral("[type Object]");
}

bool Activation::toBoolean(const Value& value) const {
    switch (value.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null: return false;
        case Value::Type::Boolean: return value.asBoolean();
        // Both 0 and NaN are false.
        case Value::Type::Number: return value.asNumber() != 0 && !std::isnan(value.asNumber());
        case Value::Type::String: {
            // From SWF 7 any non-empty string is true. Before that a string is true only when its
            // number is neither 0 nor NaN, so "0" is false.
            if (swfVersion() >= 7) return !value.asString().isEmpty();
            const double number = stringToNumber(value.asString(), swfVersion());
            return number != 0 && !std::isnan(number);
        }
        case Value::Type::Object: return true;
    }
    return false;
}

Object* Activation::toObject(const Value& value) {
    Globals& g = vm_.globals();
    switch (value.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null: return nullptr;
        // Each call makes a new wrapper on the heap with the matching prototype, so lookups see
        // that prototype's members.
        case Value::Type::Boolean: return vm_.heap().make<PrimitiveObject>(g.booleanProto, value);
        case Value::Type::Number: return vm_.heap().make<PrimitiveObject>(g.numberProto, value);
        case Value::Type::String: return vm_.heap().make<PrimitiveObject>(g.stringProto, value);
        case Value::Type::Object: return value.asObject();
    }
    return nullptr;
}

QString Activation::typeOf(const Value& value) const {
    switch (value.type()) {
        case Value::Type::Undefined: return QStringLiteral("undefined");
        case Value::Type::Null: return QStringLiteral("null");
        case Value::Type::Boolean: return QStringLiteral("boolean");
        case Value::Type::Number: return QStringLiteral("number");
        case Value::Type::String: return QStringLiteral("string");
        case Value::Type::Object: return value.asObject()->typeOf();
    }
    return QString();
}

// ---- members ----

namespace {

// A reference to a removed clip acts on the clip now at its path, through that clip's object.
Object* current(Activation& activation, Object* object) {
    auto* stage = dynamic_cast<StageObject*>(object);
    if (!stage) return object;
    DisplayObject* display = stage->display();
    // When no clip stands there, or the clip there still scripts through this same object, the
    // object is used as it is.
    if (!display || display->script == stage) return object;
    return activation.vm().objectFor(*display);
}

}  // namespace

Value Activation::lookUp(const Value& objectValue, const QString& name, bool resolve) {
    // A string's length is answered from SWF 5 on without making a wrapper object.
    if (objectValue.isString() && name == QLatin1String("length") && swfVersion() >= 5)
        return static_cast<double>(objectValue.asString().size());
    Object* object = toObject(objectValue);
    if (!object) return Value();
    object = current(*this, object);
    Object* start = object;
    Object* self = object;
    // Through super the search starts above the current prototype, but getters run with the real
    // this.
    if (auto* super = dynamic_cast<SuperObject*>(object)) {
        self = super->thisObject();
        start = super->lookupStart();
    }
    // The __proto__ name is answered from the start object's proto value, not searched for along
    // the chain.
    if (isProtoName(name)) return start ? start->protoValue() : Value();
    const bool cs = caseSensitive();
    int guard = 0;
    for (Object* o = start; o; o = o->proto()) {
        // A chain that long has a cycle in it: the player gives up on the script.
        if (++guard > kMaxChain) throw ScriptAbort{QStringLiteral("a prototype chain is too long")};
        if (const Property* property = o->own().find(name, cs); property && visibleTo(property->flags, swfVersion())) {
            if (!property->isVirtual()) return property->value;
            PropertyCall getter(vm_, o, property->name);
            // When the PropertyCall guard refuses to call the getter, the value stored in the
            // property is returned instead.
            if (!getter.allowed()) return property->value;
            return call(Value(property->getter), self, {});
        }
        Value special;
        // At each level getSpecial may supply a value the object does not hold as a property.
        if (o->getSpecial(*this, name, special)) return special;
    }
    // __resolve is asked only when nothing along the chain answered, and never for the name
    // __resolve itself, which keeps it from calling itself.
    if (resolve && name != QLatin1String("__resolve")) {
        const Value resolver = getMember(Value(self), QStringLiteral("__resolve"));
        if (resolver.isObject() && resolver.asObject()->asFunction()) {
            const Value args[] = {name};
            return call(resolver, self, args);
        }
    }
    return Value();
}

Value Activation::storedValue(Object* object, const QString& name) {
    const bool cs = caseSensitive();
    int guard = 0;
    // Unlike lookUp, a chain that is too long just ends the search here. Getters are not run: a
    // virtual property gives its stored value.
    for (Object* o = object; o && guard < kMaxChain; o = o->proto(), ++guard) {
        if (const Property* property = o->own().find(name, cs); property && visibleTo(property->flags, swfVersion()))
            return property->value;
        Value special;
        if (o->getSpecial(*this, name, special)) return special;
    }
    return Value();
}

void Activation::setMember(const Value& objectValue, const QString& name, const Value& assigned) {
    Object* object = objectValue.objectOrNull();
    if (!object) return;  // primitives and their temporary object forms keep nothing
    object = current(*this, object);
    // An assignment through super lands on the real this.
    if (auto* super = dynamic_cast<SuperObject*>(object)) object = super->thisObject();
    std::optional<ScriptThrow> thrown;
    // The watcher runs before the store and may replace the value. A throw from it is held until
    // the value has been stored.
    Value value = runWatcher(object, name, assigned, thrown);
    if (isProtoName(name))
        object->setProtoValue(value);
    else
        storeMember(object, name, value);
    if (thrown) throw *thrown;
}

bool Activation::isProtoName(const QString& name) const {
    return name.compare(QLatin1String("__proto__"), caseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

Value Activation::runWatcher(Object* object, const QString& name, const Value& value,
                             std::optional<ScriptThrow>& thrown) {
    auto* watchers = object->watchers();
    if (!watchers) return value;
    const bool cs = caseSensitive();
    for (const auto& [watched, watch] : *watchers) {
        // Only the first watcher whose name matches runs.
        if (watched.compare(name, cs ? Qt::CaseSensitive : Qt::CaseInsensitive) != 0) continue;
        // The callback may remove or replace the watch: what it needs is copied first.
        const QString key = watched;
        const Value callback(watch.callback);
        const Value args[] = {name, isProtoName(name) ? object->protoValue() : storedValue(object, name), value,
                              watch.userData};
        PropertyCall running(vm_, object, key);
        // When the guard refuses the callback, the assigned value is stored unchanged.
        if (!running.allowed()) return value;
        try {
            return call(callback, object, args);
        } catch (ScriptThrow& error) {
            // The property is still stored (as undefined) before the throw goes on.
            thrown = std::move(error);
            return Value();
        }
    }
    return value;
}

namespace {

// A setter runs, then the value is kept in the property as well: what its getter gives when the
// brake on self-calling properties stops it.
void runSetter(Activation& activation, Object* owner, Object* self, const QString& name, const Value& value) {
    // Callers reach this only after finding a virtual property of this name on owner, so find
    // returns non-null here.
    const Property* property = owner->own().find(name, activation.caseSensitive());
    const QString key = property->name;
    const Value setter(property->setter);
    {
        PropertyCall running(activation.vm(), owner, key);
        if (running.allowed() && setter.isObject()) {
            const Value args[] = {value};
            activation.call(setter, self, args);
        }
    }
    // The property is looked up again by its exact name because the setter may have removed or
    // replaced it.
    if (Property* again = owner->own().find(key, true); again && again->isVirtual()) again->value = value;
}

}  // namespace

void Activation::storeMember(Object* object, const QString& name, const Value& value) {
    const bool cs = caseSensitive();
    object->willStore(*this, name);
    if (Property* property = object->own().find(name, cs); property && visibleTo(property->flags, swfVersion())) {
        if (property->isVirtual())
            runSetter(*this, object, object, name, value);
        else if (!(property->flags & ReadOnly))
            property->value = value;
        return;
    }
    // setSpecial may take the assignment before any prototype or new property is consulted.
    if (object->setSpecial(*this, name, value)) return;
    // A getter/setter pair on a prototype answers the assignment for the object.
    int guard = 0;
    // The walk starts at the prototype because the object's own properties were checked above. A
    // plain visible property on a prototype stops it, and the value is then added to the object
    // itself, shadowing that property.
    for (Object* o = object->proto(); o && guard < kMaxChain; o = o->proto(), ++guard) {
        const Property* property = o->own().find(name, cs);
        if (!property || !visibleTo(property->flags, swfVersion())) continue;
        if (!property->isVirtual()) break;
        runSetter(*this, o, object, name, value);
        return;
    }
    object->own().add(name).value = value;
}

bool Activation::deleteMember(Object* object, const QString& name) {
    if (!object) return false;
    object = current(*this, object);
    if (isProtoName(name)) {
        // __proto__ can be cleared unless it is marked DontDelete.
        if (object->protoFlags() & DontDelete) return false;
        object->setProtoValue(Value());
        return true;
    }
    Property* property = object->own().find(name, caseSensitive());
    // Names not held as own properties go to deleteSpecial.
    if (!property) return object->deleteSpecial(*this, name);
    if (property->flags & DontDelete) return false;
    PropertyCall::forget(vm_, object, property->name);
    object->own().remove(property);
    return true;
}

Value Activation::callMethod(const Value& objectValue, const QString& name, std::span<const Value> args) {
    Object* object = toObject(objectValue);
    if (!object) return Value();
    const Value method = getMember(Value(object), name);
    Object* self = object;
    Object* start = object;
    if (auto* super = dynamic_cast<SuperObject*>(object)) {
        self = super->thisObject();
        start = super->lookupStart();
    }
    // The method's `super` starts above the prototype it was found on.
    Object* home = nullptr;
    int guard = 0;
    // The home is the first object from the lookup start that holds the name as its own property.
    // It reaches the called function through vm_.callHome.
    for (Object* o = start; o && !home && guard < kMaxChain; o = o->proto(), ++guard)
        if (o->own().find(name, caseSensitive())) home = o;
    vm_.callHome = home;
    return call(method, self, args);
}

Value Activation::call(const Value& function, Object* thisObject, std::span<const Value> args) {
    Object* object = function.objectOrNull();
    FunctionObject* callable = object ? object->asFunction() : nullptr;
    if (!callable) {
        // callHome is cleared even when nothing is called, so a stale home cannot reach a later
        // call.
        vm_.callHome = nullptr;
        return Value();
    }
    return callable->call(*this, thisObject, args);
}

Value Activation::construct(const Value& constructor, std::span<const Value> args) {
    Object* object = constructor.objectOrNull();
    FunctionObject* callable = object ? object->asFunction() : nullptr;
    if (!callable) return Value();
    return callable->construct(*this, args);
}

// ---- variables ----

namespace {

bool hasProperty(Activation& activation, Object* object, const QString& name) {
    const bool cs = activation.caseSensitive();
    int guard = 0;
    for (Object* o = object; o && guard < kMaxChain; o = o->proto(), ++guard) {
        if (const Property* property = o->own().find(name, cs);
            property && visibleTo(property->flags, activation.swfVersion()))
            return true;
        if (o->hasSpecial(activation, name)) return true;
    }
    return false;
}

// "_level3" -> 3
std::optional<int> levelNumber(const QString& name) {
    // Example: "_level3" gives 3, while "_level", "_levelx" and "_level-1" give none.
    if (!name.startsWith(QLatin1String("_level"), Qt::CaseInsensitive) || name.size() == 6) return std::nullopt;
    bool ok = false;
    const int number = name.mid(6).toInt(&ok);
    return ok && number >= 0 ? std::optional<int>(number) : std::nullopt;
}

// Whether a path starts from a fixed place (the root, a level, _global, the current clip) rather
// than from a variable, which is looked up along the scope chain.
bool startsFromFixedPlace(const QString& path) {
    // Example: "/a/b", "../x", "_root.a", "this.x" and "_level0:v" are fixed; "a.b" is not.
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String(".."))) return true;
    qsizetype end = 0;
    while (end < path.size() && path[end] != QLatin1Char('.') && path[end] != QLatin1Char('/') &&
           path[end] != QLatin1Char(':'))
        ++end;
    const QStringView first = QStringView(path).left(end);
    for (const char* fixed : {"_root", "_global", "this", "_parent"})
        if (first.compare(QLatin1String(fixed), Qt::CaseInsensitive) == 0) return true;
    return levelNumber(first.toString()).has_value();
}

// The object a scope looks names up in. A target clip that left the stage (with no clip now at
// its path) hands its lookups to the clip the code acts on, or when that is gone too to the root
// of the stage, as the player does.
Object* valuesOf(Activation& activation, const Scope& scope) {
    Object* values = scope.values();
    if (scope.kind() != Scope::Kind::Target) return values;
    auto* clip = dynamic_cast<StageObject*>(values);
    // Only a target scope whose clip has no display is redirected; other scopes use their own
    // values.
    if (!clip || clip->display()) return values;
    if (StageObject* target = activation.target(); target && target->display()) return target;
    return activation.vm().objectFor(activation.vm().stage().root());
}

}  // namespace

Value Activation::getVariable(const QString& name) {
    if (isPathName(name)) {
        // "path:variable", "/path", "a.b.c": a path to a clip or object, then a member of it.
        const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // Example: "a:b" splits at the colon, and "a.b.c" splits at the last dot. A path ending in
        // ".." names the parent clip itself, so it resolves as a target with no member.
        if (colon >= 0 || (dot > 0 && name.mid(dot) != QLatin1String(".."))) {
            const qsizetype split = colon >= 0 ? colon : dot;
            // A dotted path that starts from a variable takes the scope-chain route of
            // getDottedVariable.
            if (colon < 0 && !startsFromFixedPlace(name))
                return getDottedVariable(name.left(split), name.mid(split + 1));
            Object* owner = resolveTarget(name.left(split));
            return owner ? getMember(Value(owner), name.mid(split + 1)) : Value();
        }
        Object* target = resolveTarget(name);
        return target ? Value(target) : Value();
    }
    if (name.compare(QLatin1String("this"), Qt::CaseInsensitive) == 0)
        return this_ && thisByName_ ? Value(this_) : Value(target_);
    // Before SWF 6, _global is looked up as an ordinary variable.
    if (name.compare(QLatin1String("_global"), Qt::CaseInsensitive) == 0 && swfVersion() >= 6)
        return vm_.globals().global;
    if (name.compare(QLatin1String("_root"), Qt::CaseInsensitive) == 0) {
        // When _root does not resolve, the name is looked up as an ordinary variable.
        if (Object* root = resolveTarget(QStringLiteral("_root"))) return root;
    }
    if (const auto level = levelNumber(name)) {
        if (MovieClip* clip = vm_.stage().level(*level)) return vm_.objectFor(*clip);
        // A missing level is undefined; it is not looked up as a variable.
        return Value();
    }
    for (Scope* scope = scope_; scope; scope = scope->parent())
        if (Object* values = valuesOf(*this, *scope); hasProperty(*this, values, name))
            return getMember(Value(values), name);
    return Value();
}

Value Activation::getDottedVariable(const QString& path, const QString& member) {
    // "a.b.c" is c of the first scope whose a.b has a c: a local a.b without c does not hide
    // _global's a.b.c.
    for (Scope* scope = scope_; scope; scope = scope->parent()) {
        // A variable may hold a clip that was replaced since (a movie loaded into it).
        Object* owner = current(*this, resolveTargetFrom(scope->values(), path));
        if (owner && hasProperty(*this, owner, member)) return getMember(Value(owner), member);
    }
    return Value();
}

void Activation::setVariable(const QString& name, const Value& value) {
    if (isPathName(name)) {
        const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const qsizetype split = colon >= 0 ? colon : dot;
        // A path whose last separator is its first character, or that has no ':' or '.', is set as
        // a plain name below.
        if (split > 0) {
            if (Object* owner = resolveTarget(name.left(split))) setMember(Value(owner), name.mid(split + 1), value);
            return;
        }
    }
    Scope* fallback = nullptr;
    for (Scope* scope = scope_; scope; scope = scope->parent()) {
        // The nearest target scope is remembered as the place for a variable no scope holds yet.
        if (scope->kind() == Scope::Kind::Target && !fallback) fallback = scope;
        // The global scope is never written by a plain name here; a variable held only by _global
        // is instead created in the target scope.
        if (scope->kind() == Scope::Kind::Global) continue;
        if (Object* values = valuesOf(*this, *scope); hasProperty(*this, values, name)) {
            setMember(Value(values), name, value);
            return;
        }
    }
    if (fallback)
        setMember(Value(valuesOf(*this, *fallback)), name, value);
    else if (target_)
        setMember(Value(target_), name, value);
}

void Activation::defineLocal(const QString& name, const Value& value) {
    for (Scope* scope = scope_; scope; scope = scope->parent()) {
        // With scopes are passed over, so a local definition never lands on a with object.
        if (scope->kind() == Scope::Kind::With) continue;
        if (scope->kind() == Scope::Kind::Local || scope->kind() == Scope::Kind::Target) {
            Object* values = scope->values();
            // A plain property is overwritten directly, skipping watchers and ReadOnly. A virtual
            // or absent one goes through setMember, so setters and watchers run.
            if (Property* property = values->own().find(name, caseSensitive()); property && !property->isVirtual()) {
                property->value = value;
                return;
            }
            setMember(Value(values), name, value);
            return;
        }
    }
    if (target_) setMember(Value(target_), name, value);
}

Object* Activation::resolveTarget(const QString& path) {
    // Fixed paths start from the target clip, or from the base clip while no target is set.
    StageObject* start = target_ ? target_ : base_;
    if (path.isEmpty() || startsFromFixedPlace(path)) return resolveTargetFrom(start, path);
    // "a.b": `a` is the first scope's that resolves the whole path (a local, the clip's, _global's).
    for (Scope* scope = scope_; scope; scope = scope->parent())
        if (Object* found = resolveTargetFrom(scope->values(), path)) return found;
    return nullptr;
}

Object* Activation::resolveTargetFrom(Object* start, const QString& path) {
    if (path.isEmpty()) return start;
    Object* current = start;
    QString rest = path;
    // The root of the tree an object is in: a removed clip is the root of its own.
    const auto rootOf = [&](Object* object) {
        auto* stage = dynamic_cast<StageObject*>(object);
        DisplayObject* display = stage ? stage->display() : nullptr;
        if (!display && stage) display = stage->lastDisplay();
        // An object that is not a clip, or a clip with no display at all, takes the stage's root
        // as its root.
        return display ? vm_.objectFor(const_cast<DisplayObject&>(scriptRoot(*display)))
                       : vm_.objectFor(vm_.stage().root());
    };
    if (rest.startsWith(QLatin1Char('/'))) {
        // A leading slash means the root of the start object's tree.
        current = rootOf(start);
        rest = rest.mid(1);
    }
    // Segments are separated by "/" (where ".." is the parent), "." or ":".
    const auto step = [&](const QString& part) -> bool {
        if (part.isEmpty()) return true;
        if (part == QLatin1String("..") || part.compare(QLatin1String("_parent"), Qt::CaseInsensitive) == 0) {
            auto* stage = dynamic_cast<StageObject*>(current);
            DisplayObject* display = stage ? stage->display() : nullptr;
            // The parent of a clip that is off the stage or has no owner ends the path with null.
            current = display && display->owner() ? vm_.objectFor(*display->owner()) : nullptr;
            return current != nullptr;
        }
        if (part.compare(QLatin1String("this"), Qt::CaseInsensitive) == 0) return true;
        if (part.compare(QLatin1String("_root"), Qt::CaseInsensitive) == 0) {
            current = rootOf(current);
            return true;
        }
        if (const auto level = levelNumber(part)) {
            MovieClip* clip = vm_.stage().level(*level);
            current = clip ? vm_.objectFor(*clip) : nullptr;
            return current != nullptr;
        }
        // _global counts only as the first segment; later in a path it is an ordinary member name.
        if (part.compare(QLatin1String("_global"), Qt::CaseInsensitive) == 0 && current == start) {
            current = vm_.globals().global;
            return true;
        }
        current = getMember(Value(current), part).objectOrNull();
        // A variable may still hold a clip that left the stage: no path leads through it.
        if (auto* clip = dynamic_cast<StageObject*>(current); clip && !clip->display()) current = nullptr;
        return current != nullptr;
    };
    // Dots separate names only until the path's first slash: after it, "a.b" names one child.
    // Colons separate names anywhere.
    bool afterSlash = path.startsWith(QLatin1Char('/'));
    // Example: in "a.b/c:d", "a.b" gives a then b, and "c:d" gives c then d. In "/a.b/c", "a.b" is
    // one child's name.
    for (const QString& slashPart : rest.split(QLatin1Char('/'))) {
        if (slashPart == QLatin1String("..")) {
            if (!step(slashPart)) return nullptr;
        } else {
            for (const QString& colonPart : slashPart.split(QLatin1Char(':'))) {
                const QStringList parts = afterSlash ? QStringList{colonPart} : colonPart.split(QLatin1Char('.'));
                for (const QString& part : parts)
                    if (!step(part)) return nullptr;
            }
        }
        // Every slash segment after the first counts as after a slash, so its dots no longer
        // separate names.
        afterSlash = true;
    }
    return current;
}

}  // namespace swf::avm1
