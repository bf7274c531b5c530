#include "swf/avm1/object/PrimitiveObject.h"

namespace swf::avm1 {

bool PrimitiveObject::getSpecial(Activation&, const QString& name, Value& out) {
    if (primitive.isString() && name == QLatin1String("length")) {
        out = static_cast<double>(primitive.asString().size());
        return true;
    }
    return false;
}

}  // namespace swf::avm1
