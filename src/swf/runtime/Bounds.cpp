#include "swf/runtime/Bounds.h"

#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MorphObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/ShapeObject.h"

#include <cmath>

namespace swf {
namespace {

QRectF rectOf(const Rect& r) {
    if (r.xMax < r.xMin || r.yMax < r.yMin) return {};
    return QRectF(r.xMin, r.yMin, double(r.xMax) - r.xMin, double(r.yMax) - r.yMin);
}

// A matrix keeps its translation in whole twips, and so does every product or inverse of matrices
// the player makes.
QTransform withWholeTwips(const QTransform& t) {
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), std::round(t.dx()), std::round(t.dy()));
}

// Null rects stay out of unions: an empty clip adds nothing to its parent's bounds.
QRectF unite(const QRectF& a, const QRectF& b) {
    if (a.isNull()) return b;
    if (b.isNull()) return a;
    return a.united(b);
}

// `edgesOnly`: a shape's outline without the width of its strokes.
QRectF characterBounds(const DisplayObject& object, bool edgesOnly) {
    if (const auto* bitmap = dynamic_cast<const BitmapObject*>(&object)) {
        const QImage& image = bitmap->image();
        return QRectF(0, 0, image.width() * 20.0, image.height() * 20.0);
    }
    if (!object.character) return {};
    if (const auto* shape = std::get_if<Shape>(object.character))
        return rectOf(edgesOnly ? shape->edgeBounds : shape->bounds);
    if (const auto* morph = std::get_if<MorphShape>(object.character)) {
        const double t = static_cast<const MorphObject&>(object).ratio / 65535.0;
        const Rect& a = morph->startBounds;
        const Rect& b = morph->endBounds;
        const auto mix = [t](std::int32_t from, std::int32_t to) {
            return static_cast<std::int32_t>(from + (to - from) * t);
        };
        return rectOf(Rect{mix(a.xMin, b.xMin), mix(a.xMax, b.xMax), mix(a.yMin, b.yMin), mix(a.yMax, b.yMax)});
    }
    if (const auto* text = std::get_if<StaticText>(object.character)) return rectOf(text->bounds);
    if (const auto* field = std::get_if<EditText>(object.character)) return rectOf(field->bounds);
    if (const auto* video = std::get_if<VideoStream>(object.character))
        return QRectF(0, 0, video->width * 20.0, video->height * 20.0);
    return {};
}

// `boxed`: each level's box is mapped to its parent's as a box, as scripts see bounds; otherwise
// every part is mapped straight to the space, which gives the tightest box.
QRectF boundsIn(const DisplayObject& object, const QTransform& toSpace, bool boxed, bool edgesOnly = false) {
    if (boxed && !toSpace.isIdentity()) {
        const QRectF own = boundsIn(object, QTransform(), true, edgesOnly);
        return own.isNull() ? own : toSpace.mapRect(own);
    }
    // A field's box is its own (scripts and auto-size change it), whatever its definition said.
    const auto* field = dynamic_cast<const EditTextObject*>(&object);
    QRectF own = field ? rectOf(field->bounds()) : characterBounds(object, edgesOnly);
    QRectF result = own.isNull() ? QRectF() : toSpace.mapRect(own);
    if (const auto* clip = dynamic_cast<const MovieClip*>(&object)) {
        if (const DynamicDrawing* drawing = clip->drawing(); drawing && !drawing->empty())
            result = unite(result, toSpace.mapRect(rectOf(drawing->shape().bounds)));
        for (const auto& [depth, child] : clip->children())
            result = unite(result, boundsIn(*child, child->matrix.toTransform() * toSpace, boxed, edgesOnly));
    }
    if (const auto* button = dynamic_cast<const ButtonObject*>(&object))
        for (const auto& [depth, child] : button->children())
            result = unite(result, boundsIn(*child, child->matrix.toTransform() * toSpace, boxed, edgesOnly));
    return result;
}

}  // namespace

QRectF boundsThrough(const DisplayObject& object, const QTransform& toSpace) { return boundsIn(object, toSpace, false); }

QRectF scriptBounds(const DisplayObject& object, const QTransform& toSpace) { return boundsIn(object, toSpace, true); }

QRectF scriptRect(const DisplayObject& object, const QTransform& toSpace) {
    return boundsIn(object, toSpace, true, true);
}

QRectF localBounds(const DisplayObject& object) { return boundsThrough(object, QTransform()); }

QTransform stageTransformOf(const DisplayObject& object) {
    QTransform transform = withWholeTwips(object.matrix.toTransform());
    for (const DisplayObject* parent = object.owner(); parent; parent = parent->owner())
        transform = withWholeTwips(transform * parent->matrix.toTransform());
    return transform;
}

QTransform stageToLocalOf(const DisplayObject& object, bool* invertible) {
    return withWholeTwips(stageTransformOf(object).inverted(invertible));
}

QPointF pointerIn(const DisplayObject& object, QPointF stagePoint) {
    const QTransform toStage = stageTransformOf(object);
    const QTransform linear(toStage.m11(), toStage.m12(), toStage.m21(), toStage.m22(), 0, 0);
    bool invertible = false;
    const QTransform back = linear.inverted(&invertible);
    if (!invertible) return stagePoint / 20;
    const QPointF place(std::round(toStage.dx() / 20) * 20, std::round(toStage.dy() / 20) * 20);
    const auto whole = [](QPointF p) { return QPointF(std::round(p.x()), std::round(p.y())); };
    return whole(back.map(stagePoint)) - whole(back.map(place));
}

}  // namespace swf
