// flash.net.FileReferenceList: lets a movie ask the user for files. Each list is a broadcaster
// (onSelect, onCancel). A movie never gets to open a file dialog here, so browse refuses and
// the list stays without files.
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

Value construct(Activation& activation, Object* instance, std::span<const Value>) {
    makeBroadcaster(activation.vm(), instance);
    return Value();
}

Value call(Activation&, Object*, std::span<const Value>) { return Value(); }

Value browse(Activation&, Object*, std::span<const Value>) { return false; }

}  // namespace

AVM1_GLOBAL_CLASS(FileReferenceList, 11) {
    ClassSetup list = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.net")),
                                          QStringLiteral("FileReferenceList"), &call, &construct);
    vm.defineMethod(list.prototype, QStringLiteral("browse"), &browse);
}

}  // namespace swf::avm1
