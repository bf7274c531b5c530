#include "swf/io/Error.h"

namespace swf {

QString Error::toString() const {
    if (tagCode < 0) return QStringLiteral("%1 (at byte %2)").arg(message).arg(offset);
    return QStringLiteral("%1 (tag %2 at byte %3)").arg(message).arg(tagCode).arg(offset);
}

}  // namespace swf
