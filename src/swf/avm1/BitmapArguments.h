// Reading the arguments of BitmapData methods. The player answers a call it cannot make with a
// negative number: -1 for a bitmap that is missing, disposed or given too few arguments, and
// -N when argument N (counting the bitmap as 1) is of the wrong kind.
#pragma once

#include "swf/avm1/Value.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <span>
#include <variant>

namespace swf {
class BitmapPixels;
}

namespace swf::avm1 {

class Activation;
class Object;

inline constexpr int kBadCall = -1;

// An object with x, y, width and height, in whole pixels; none for anything else.
std::optional<QRect> rectangleArgument(Activation& activation, const Value& value);
// An object with x and y, in whole pixels; none for anything else.
std::optional<QPoint> pointArgument(Activation& activation, const Value& value);
// A colour argument: numbers wrap to 32 bits.
std::uint32_t colorArgument(Activation& activation, const Value& value);

// The first three arguments of the methods that copy from another bitmap (source, rect, point).
struct CopyFrom {
    BitmapPixels* source;
    QRect area;
    QPoint corner;  // where the area's top left corner lands; the origin when not given
};
// The source and its area, or the answer to give: -2 for a source that is no bitmap, -3 for a
// disposed one, -4 for an area that is no rectangle.
std::variant<CopyFrom, int> copyArguments(Activation& activation, std::span<const Value> args);

}  // namespace swf::avm1
