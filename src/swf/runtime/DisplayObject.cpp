#include "swf/runtime/DisplayObject.h"

#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <cmath>
#include <numbers>

namespace swf {

DisplayObject::DisplayObject(Stage& stage, DisplayKind kind)
    : stage_(&stage), kind_(kind), serial_(stage.nextSerial()) {
    stage.objectAdded();
}

DisplayObject::~DisplayObject() { stage_->objectDropped(); }

DisplayObject* DisplayObject::owner() const { return parent_ ? static_cast<DisplayObject*>(parent_) : button_; }

const DisplayObject& DisplayObject::topmost() const {
    const DisplayObject* object = this;
    while (const DisplayObject* up = object->owner()) object = up;
    return *object;
}

const DisplayObject::ScriptTransform& DisplayObject::scriptTransform() const {
    if (!transformValid_) {
        const double degrees = 180.0 / std::numbers::pi;
        transform_.xScale = std::hypot(matrix.a, matrix.b);
        transform_.yScale = std::hypot(matrix.c, matrix.d);
        // Scales read from a matrix are never negative: a mirrored matrix keeps its mirror in the
        // angle between its axes, which setScriptTransform preserves.
        transform_.rotation = transform_.xScale != 0 ? std::atan2(matrix.b, matrix.a) * degrees : 0;
        transformValid_ = true;
    }
    return transform_;
}

void DisplayObject::setScriptTransform(const ScriptTransform& transform) {
    // Keep the skew the matrix has: the angle between its axes stays as it was.
    const ScriptTransform old = scriptTransform();
    const double radians = std::numbers::pi / 180.0;
    const double xAngle = transform.rotation * radians;
    const double sign = old.yScale < 0 ? -1 : 1;
    const double oldXAngle = std::atan2(matrix.b, matrix.a);
    const double oldYAngle = std::atan2(-sign * matrix.c, sign * matrix.d);
    const double skew = old.xScale != 0 && old.yScale != 0 ? oldYAngle - oldXAngle : 0;
    const double yAngle = xAngle + skew;
    // The player keeps a matrix's scale and rotation terms in 16.16 fixed point, as files do.
    const auto fixed = [](double value) { return std::round(value * 65536) / 65536; };
    matrix.a = fixed(transform.xScale * std::cos(xAngle));
    matrix.b = fixed(transform.xScale * std::sin(xAngle));
    matrix.c = fixed(-transform.yScale * std::sin(yAngle));
    matrix.d = fixed(transform.yScale * std::cos(yAngle));
    transform_ = transform;
    transformValid_ = true;
}

void DisplayObject::setMatrix(const Matrix& value) {
    matrix = value;
    transformValid_ = false;
}

namespace {

DisplayObject* onTree(const std::weak_ptr<DisplayObject>& object) {
    DisplayObject* found = object.lock().get();
    return found && !found->removed() ? found : nullptr;
}

}  // namespace

DisplayObject* DisplayObject::scriptMask() const {
    DisplayObject* mask = onTree(scriptMask_);
    return mask && mask->scriptMaskOf_.lock().get() == this && !removed() ? mask : nullptr;
}

bool DisplayObject::isScriptMask() const {
    const DisplayObject* masked = onTree(scriptMaskOf_);
    return masked && masked->scriptMask() == this;
}

void DisplayObject::setScriptMask(DisplayObject* mask) {
    if (DisplayObject* old = scriptMask_.lock().get(); old && old->scriptMaskOf_.lock().get() == this)
        old->scriptMaskOf_.reset();
    scriptMask_.reset();
    if (!mask || mask == this) return;
    // The mask leaves the object it masked before.
    if (DisplayObject* before = mask->scriptMaskOf_.lock().get()) before->scriptMask_.reset();
    scriptMask_ = mask->weak_from_this();
    mask->scriptMaskOf_ = weak_from_this();
}

}  // namespace swf
