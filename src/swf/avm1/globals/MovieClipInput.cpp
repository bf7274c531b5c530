// What MovieClip.prototype holds for clips that act as buttons: the switches a script may turn
// off on a clip (enabled, useHandCursor).
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {

AVM1_GLOBAL_CLASS(MovieClipInput, 3) {
    Object* proto = vm.globals().movieClipProto;
    proto->define(QStringLiteral("useHandCursor"), Value(true), DontEnum);
    proto->define(QStringLiteral("enabled"), Value(true), DontEnum);
}

}  // namespace swf::avm1
