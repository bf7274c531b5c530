/*
 * Turns script values into the rectangles, points, colours and copy sources that BitmapData
 * methods take. Each member is read through the activation, so getters and __resolve may run.
 * copyArguments checks its arguments in order and returns the first failing code, so a missing
 * source answers -2 before the area is looked at.
 */
#include "swf/avm1/BitmapArguments.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/object/BitmapDataObject.h"

namespace swf::avm1 {
namespace {

// A member that is undefined, whether absent or set so, gives none. Anything else goes through
// toInt32, which may call valueOf, so x: 3.7 gives 3.
std::optional<int> wholeMember(Activation& activation, const Value& object, const char* name) {
    const Value member = activation.getMember(object, QString::fromLatin1(name));
    if (member.isUndefined()) return std::nullopt;
    return activation.toInt32(member);
}

}  // namespace

std::optional<QRect> rectangleArgument(Activation& activation, const Value& value) {
    if (!value.isObject()) return std::nullopt;
    const auto x = wholeMember(activation, value, "x");
    const auto y = wholeMember(activation, value, "y");
    const auto width = wholeMember(activation, value, "width");
    const auto height = wholeMember(activation, value, "height");
    // All four members are read before any is checked, so later getters still run when an earlier
    // member is missing.
    if (!x || !y || !width || !height) return std::nullopt;
    return QRect(*x, *y, *width, *height);
}

std::optional<QPoint> pointArgument(Activation& activation, const Value& value) {
    if (!value.isObject()) return std::nullopt;
    const auto x = wholeMember(activation, value, "x");
    const auto y = wholeMember(activation, value, "y");
    if (!x || !y) return std::nullopt;
    return QPoint(*x, *y);
}

// The number 4294967295 wraps to -1 in toInt32 and back to 0xFFFFFFFF here.
std::uint32_t colorArgument(Activation& activation, const Value& value) {
    return static_cast<std::uint32_t>(activation.toInt32(value));
}

std::variant<CopyFrom, int> copyArguments(Activation& activation, std::span<const Value> args) {
    auto* bitmap = dynamic_cast<BitmapDataObject*>(args.empty() ? nullptr : args[0].objectOrNull());
    if (!bitmap) return -2;
    if (!bitmap->pixels) return -3;
    const auto area = rectangleArgument(activation, args.size() > 1 ? args[1] : Value());
    if (!area) return -4;
    // A missing or malformed point does not fail the call.
    const QPoint corner = pointArgument(activation, args.size() > 2 ? args[2] : Value()).value_or(QPoint());
    return CopyFrom{bitmap->pixels.get(), *area, corner};
}

}  // namespace swf::avm1
