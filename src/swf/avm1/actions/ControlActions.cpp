// Branches, exceptions (Throw, Try) and With.
#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/actions/Actions.h"
#include "swf/avm1/object/Scope.h"

#include <optional>

namespace swf::avm1::actions {
namespace {

// Carries the end of a nested body (a try block, a with body) on in the enclosing run.
Flow continueAfter(Activation& activation, Completion completion, std::uint32_t end, Control& control) {
    switch (completion) {
        case Completion::Return: return Flow::Return;
        case Completion::Branch: control.branchTo = activation.pendingBranch; return Flow::Branch;
        case Completion::Normal: break;
    }
    control.branchTo = end;
    return Flow::Branch;
}

}  // namespace

Flow jump(Activation&, const Action& action, Control& control) {
    control.branchTo = action.args<BranchArgs>().target;
    return Flow::Branch;
}

Flow branchIf(Activation& activation, const Action& action, Control& control) {
    if (!activation.toBoolean(activation.pop())) return Flow::Next;
    control.branchTo = action.args<BranchArgs>().target;
    return Flow::Branch;
}

Flow throwAction(Activation& activation, const Action&, Control&) { throw ScriptThrow{activation.pop()}; }

Flow tryAction(Activation& activation, const Action& action, Control& control) {
    const TryArgs& block = *action.args<std::shared_ptr<const TryArgs>>();
    Interpreter& vm = activation.vm();
    Value returned;
    Completion completion = Completion::Normal;
    std::optional<ScriptThrow> uncaught;
    const std::size_t stackDepth = vm.stack().size();
    try {
        completion = vm.run(activation, block.tryStart, block.catchStart, returned);
    } catch (const ScriptThrow& thrown) {
        // What the try body pushed is gone when the catch body starts.
        if (vm.stack().size() > stackDepth) vm.stack().resize(stackDepth);
        if (block.hasCatch) {
            if (block.catchInRegister) {
                activation.setRegister(block.catchRegister, thrown.value);
            } else {
                activation.defineLocal(block.catchName, thrown.value);
            }
            try {
                completion = vm.run(activation, block.catchStart, block.finallyStart, returned);
            } catch (const ScriptThrow& again) {
                uncaught = again;
            }
        } else {
            uncaught = thrown;
        }
    }
    if (block.hasFinally) {
        const Value pendingReturn = activation.returnValue;
        const std::uint32_t pendingBranch = activation.pendingBranch;
        Value finallyReturned;
        const Completion finallyCompletion = vm.run(activation, block.finallyStart, block.end, finallyReturned);
        // A return or branch out of finally overrides whatever was under way.
        if (finallyCompletion != Completion::Normal)
            return continueAfter(activation, finallyCompletion, block.end, control);
        activation.returnValue = pendingReturn;
        activation.pendingBranch = pendingBranch;
    }
    if (uncaught) throw *uncaught;
    return continueAfter(activation, completion, block.end, control);
}

Flow withAction(Activation& activation, const Action& action, Control& control) {
    const WithArgs& body = action.args<WithArgs>();
    Object* object = activation.toObject(activation.pop());
    if (!object) {
        control.branchTo = body.bodyEnd;
        return Flow::Branch;
    }
    Interpreter& vm = activation.vm();
    Scope* saved = activation.scope();
    activation.setScope(vm.heap().make<Scope>(Scope::Kind::With, object, saved));
    Value returned;
    Completion completion;
    try {
        completion = vm.run(activation, body.bodyStart, body.bodyEnd, returned);
    } catch (...) {
        activation.setScope(saved);
        throw;
    }
    activation.setScope(saved);
    return continueAfter(activation, completion, body.bodyEnd, control);
}

Flow end(Activation&, const Action&, Control&) { return Flow::Next; }

}  // namespace swf::avm1::actions
