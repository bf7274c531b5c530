// Push, Pop, PushDuplicate, StackSwap, StoreRegister, ConstantPool.
#include "swf/avm1/Activation.h"
#include "swf/avm1/actions/Actions.h"

namespace swf::avm1::actions {

// Items are pushed in their listed order, so the last item ends on top.
Flow push(Activation& activation, const Action& action, Control&) {
    for (const PushValue& pushed : action.args<std::vector<PushValue>>()) {
        std::visit(
            [&](const auto& item) {
                using T = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, double> || std::is_same_v<T, bool>) {
                    activation.push(Value(item));
                } else if constexpr (std::is_same_v<T, PushNull>) {
                    activation.push(Value(Null{}));
                } else if constexpr (std::is_same_v<T, PushUndefined>) {
                    activation.push(Value());
                } else if constexpr (std::is_same_v<T, PushRegister>) {
                    activation.push(activation.registerValue(item.index));
                } else {
                    // An index past the end of the pool, or the absence of any pool, pushes
                    // undefined.
                    const auto& pool = activation.constants();
                    activation.push(pool && item.index < pool->constants.size() ? Value(pool->constants[item.index])
                                                                                : Value());
                }
            },
            pushed);
    }
    return Flow::Next;
}

Flow pop(Activation& activation, const Action&, Control&) {
    activation.pop();
    return Flow::Next;
}

Flow pushDuplicate(Activation& activation, const Action&, Control&) {
    Value value = activation.pop();
    activation.push(value);
    activation.push(std::move(value));
    return Flow::Next;
}

// a was on top. Pushing it first leaves b on top.
Flow stackSwap(Activation& activation, const Action&, Control&) {
    Value a = activation.pop();
    Value b = activation.pop();
    activation.push(std::move(a));
    activation.push(std::move(b));
    return Flow::Next;
}

// The value stays on the stack, and a copy of it goes into the register.
Flow storeRegister(Activation& activation, const Action& action, Control&) {
    const Value value = activation.pop();
    activation.push(value);
    activation.setRegister(action.args<RegisterArg>().index, value);
    return Flow::Next;
}

// The new pool replaces the previous one for every later constant push of this activation.
Flow constantPool(Activation& activation, const Action& action, Control&) {
    activation.setConstants(action.args<std::shared_ptr<const ConstantPoolArgs>>());
    return Flow::Next;
}

}  // namespace swf::avm1::actions
