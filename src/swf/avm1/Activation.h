// One run of a block of actions: a frame script, a clip event, or a function call. Holds the
// registers, the constant pool, the scope chain, `this` and the target clip, and offers the
// operations actions and native functions are built from (conversions that may run valueOf or
// toString, member and variable access, calls).
#pragma once

#include "swf/avm1/Value.h"
#include "swf/format/Action.h"

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace swf {
class DisplayObject;
class MovieClip;
}  // namespace swf

namespace swf::avm1 {

class Interpreter;
class Object;
class Scope;
class StageObject;
class FunctionObject;

// A value thrown by a script (throw), on its way to a catch.
struct ScriptThrow {
    Value value;
};

// The script must stop at once: the time budget ran out, recursion went too deep, the heap is
// full. Unwinds to the frame's action runner, which reports it and goes on with the next frame.
struct ScriptAbort {
    QString reason;
};

class Activation {
public:
    // Recursion deeper than this stops the script, as the player does.
    static constexpr int kMaxDepth = 256;

    Activation(Interpreter& vm, SharedActions block, Scope* scope, Object* thisObject, StageObject* target, int depth);
    Activation(const Activation&) = delete;
    Activation& operator=(const Activation&) = delete;

    Interpreter& vm() const { return vm_; }
    int swfVersion() const { return block_->swfVersion; }
    bool caseSensitive() const { return swfVersion() >= 7; }
    const ActionBlock& block() const { return *block_; }
    const SharedActions& blockPointer() const { return block_; }
    int depth() const { return depth_; }

    // The stack is the interpreter's, shared by the scripts of one frame; a function sees only
    // what it pushed itself.
    void push(Value value);
    Value pop();
    std::size_t stackBase() const { return stackBase_; }
    // Frame scripts share one stack: what one leaves, the next may take.
    void shareFrameStack() { stackBase_ = 0; }

    // Registers: four of its own, or as many as a DefineFunction2 asks for. A register past
    // those of a function is its caller's (a function of 3 registers sees its caller's r3).
    Value registerValue(std::size_t index) const {
        const Activation* owner = registerOwner(index);
        return owner ? owner->registers_[index] : Value();
    }
    void setRegister(std::size_t index, Value value) {
        if (Activation* owner = const_cast<Activation*>(registerOwner(index)))
            owner->registers_[index] = std::move(value);
    }
    std::size_t ownRegisterCount() const { return registers_.size(); }
    void setRegisterCount(std::size_t count) { registers_.assign(count, Value()); }
    void setCaller(const Activation* caller) { caller_ = caller; }

    const std::shared_ptr<const ConstantPoolArgs>& constants() const { return constants_; }
    void setConstants(std::shared_ptr<const ConstantPoolArgs> pool) { constants_ = std::move(pool); }

    Scope* scope() const { return scope_; }
    void setScope(Scope* scope) { scope_ = scope; }
    Object* thisObject() const { return this_; }
    // A function that preloads or suppresses `this` has no variable of that name: reading it
    // finds the clip the code acts on instead.
    void hideThisName() { thisByName_ = false; }
    // The clip frame actions act on (SetTarget changes it) and the one the code belongs to.
    StageObject* target() const { return target_; }
    void setTarget(StageObject* target) { target_ = target; }
    StageObject* baseClip() const { return base_; }
    // Whether the clip the code belongs to was on the stage when the code started and has left
    // it since: such a script stops at its next call. (Unload handlers, which start on a clip
    // already gone, run to their end.)
    bool baseLeftStage() const;
    FunctionObject* callee = nullptr;
    Object* arguments = nullptr;
    std::uint32_t pendingBranch = 0;  // where a branch out of a try or with body goes
    Value returnValue;                // what Return took off the stack
    Scope* savedScope = nullptr;      // the scope chain before tellTarget changed it
    // A throw that must wait until the current action has finished (a getter of toString or
    // valueOf that threw while a conversion looked the method up).
    std::optional<ScriptThrow> deferredThrow;

    // Conversions. Those of objects call valueOf / toString.
    // An object's primitive: what its valueOf gives (a Date's toString when a string is preferred),
    // undefined without one; clips, and objects whose method answers with an object, stay
    // themselves.
    Value toPrimitive(const Value& value, bool preferString = false);
    double toNumber(const Value& value);
    QString toString(const Value& value);
    // What its toString gives; "[type Object]" or "[type Function]" without one. Clips: the path.
    QString objectToString(Object* object);
    bool toBoolean(const Value& value) const;
    // Null for undefined and null; primitives get their object form.
    Object* toObject(const Value& value);
    std::int32_t toInt32(const Value& value) { return avm1::toInt32(toNumber(value)); }
    QString typeOf(const Value& value) const;

    // Members. `object` may be any value; primitives use their object form.
    Value getMember(const Value& object, const QString& name) { return lookUp(object, name, true); }
    // Without asking __resolve for a missing member: how conversions find valueOf and toString.
    Value getMemberWithoutResolve(const Value& object, const QString& name) { return lookUp(object, name, false); }
    void setMember(const Value& object, const QString& name, const Value& value);
    bool deleteMember(Object* object, const QString& name);
    // A method call: `object.name(args)`. Undefined when there is no such function.
    Value callMethod(const Value& object, const QString& name, std::span<const Value> args);
    Value call(const Value& function, Object* thisObject, std::span<const Value> args);
    Value construct(const Value& constructor, std::span<const Value> args);

    // Variables, by name or by path ("_root.a.b", "/a/b:var", "../x").
    Value getVariable(const QString& name);
    void setVariable(const QString& name, const Value& value);
    void defineLocal(const QString& name, const Value& value);
    // The clip (or object) a target path names, relative to the current target. Null if none.
    Object* resolveTarget(const QString& path);
    // The clip (or object) a path names from `start` alone, without looking along the scopes.
    Object* resolveTargetFrom(Object* start, const QString& path);

    // The movie clip behind the current target, if it is still on the stage.
    MovieClip* targetClip() const;

private:
    const Activation* registerOwner(std::size_t index) const {
        const Activation* owner = this;
        while (owner && index >= owner->registers_.size()) owner = owner->caller_;
        return owner;
    }
    Value lookUp(const Value& object, const QString& name, bool resolve);
    // valueOf or toString for a conversion; a getter that throws defers its throw (deferredThrow).
    Value conversionMethod(Object* object, const QString& name);
    // Whether `name` is __proto__ to code of this version.
    bool isProtoName(const QString& name) const;
    // Runs the watcher of `name`, if any, and gives the value to store; a throw is kept for after.
    Value runWatcher(Object* object, const QString& name, const Value& value, std::optional<ScriptThrow>& thrown);
    // The assignment itself: an own property, a setter along the chain, or a new property.
    void storeMember(Object* object, const QString& name, const Value& value);
    // What a watcher is shown as a property's old value: the value stored along the prototype
    // chain, without running a getter or asking __resolve.
    Value storedValue(Object* object, const QString& name);
    Value getDottedVariable(const QString& path, const QString& member);

    Interpreter& vm_;
    SharedActions block_;
    std::shared_ptr<const ConstantPoolArgs> constants_;
    std::vector<Value> registers_;
    const Activation* caller_ = nullptr;
    Scope* scope_;
    Object* this_;
    StageObject* target_;
    StageObject* base_;
    bool baseWasOnStage_;
    bool thisByName_ = true;
    int depth_;
    std::size_t stackBase_;
};

}  // namespace swf::avm1
