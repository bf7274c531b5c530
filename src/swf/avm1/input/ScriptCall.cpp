/*
 * Builds the activation ScriptCall runs event scripts in, and passes aborts on to the interpreter.
 */
#include "swf/avm1/input/ScriptCall.h"

#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Scope.h"
#include "swf/runtime/Stage.h"

namespace swf::avm1 {

ScriptCall::ScriptCall(Interpreter& vm) : vm_(vm) {
    auto block = std::make_shared<ActionBlock>();
    // The empty block carries only the movie's SWF version, so scripts run here follow that
    // version's rules.
    block->swfVersion = vm.stage().movie().header.version;
    activation_.emplace(vm, std::move(block), nullptr, nullptr, nullptr, 0);
    activation_->setScope(vm.heap().make<Scope>(Scope::Kind::Global, vm.globals().global, nullptr));
}

void ScriptCall::reportAbort(const QString& reason) { vm_.reportAbort(reason); }

}  // namespace swf::avm1
