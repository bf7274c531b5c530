// LoadVars: variables as name=value pairs, loaded from a file of the movie's folder, decoded
// from and encoded to form data.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/Loads.h"
#include "swf/avm1/UrlEncoding.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/Enumeration.h"

namespace swf::avm1 {
namespace {

Value call(Activation&, Object*, std::span<const Value>) { return Value(); }

Value decode(Activation& activation, Object* self, std::span<const Value> args) {
    if (self && !args.empty()) decodeVariables(activation, self, activation.toString(args[0]));
    return Value();
}

// Every enumerable variable as name=value, newest first, joined by '&'.
Value toString(Activation& activation, Object* self, std::span<const Value>) {
    if (!self) return QString();
    const bool utf8 = activation.swfVersion() >= 6;
    QStringList pairs;
    const std::vector<QString> names = enumerableNames(activation, self);
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const QString value = activation.toString(activation.getMember(Value(self), *name));
        pairs << urlEncode(*name, utf8) + QLatin1Char('=') + urlEncode(value, utf8);
    }
    return pairs.join(QLatin1Char('&'));
}

Value onData(Activation& activation, Object* self, std::span<const Value> args) {
    if (self) receiveData(activation, self, arg(args, 0), &decodeVariables);
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(LoadVars, 11) {
    ClassSetup loadVars = defineClass(vm, QStringLiteral("LoadVars"), &call);
    vm.defineMethod(loadVars.prototype, QStringLiteral("decode"), &decode);
    vm.defineMethod(loadVars.prototype, QStringLiteral("toString"), &toString);
    installLoadingMethods(vm, loadVars.prototype, &onData);
}

}  // namespace swf::avm1
