#include "swf/render/DrawnBounds.h"

#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/MorphObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/VideoObject.h"
#include "swf/runtime/ShapeObject.h"

namespace swf::render {

namespace {

// Hairlines and strokes that keep their width whatever the scale reach a little past the
// outline's bounds; antialiasing touches one more pixel.
constexpr int SpillPixels = 2;

QRectF rectOf(const Rect& r) {
    if (r.xMax < r.xMin || r.yMax < r.yMin) return {};
    return QRectF(r.xMin, r.yMin, double(r.xMax) - r.xMin, double(r.yMax) - r.yMin);
}

// Device bounds of a shape, or none when the shape is empty.
QRect mapped(const QRectF& twips, const QTransform& toDevice) {
    if (twips.isNull()) return {};
    return toDevice.mapRect(twips).toAlignedRect().adjusted(-SpillPixels, -SpillPixels, SpillPixels, SpillPixels);
}

class BoundsVisitor : public ConstDisplayVisitor {
public:
    BoundsVisitor(const QTransform& toDevice, Reach reach) : toDevice_(toDevice), reach_(reach) {}

    std::optional<QRect> result;

    void visit(const MovieClip& clip) override {
        QRect total;
        if (const DynamicDrawing* drawing = clip.drawing(); drawing && !drawing->empty())
            total = mapped(rectOf(drawing->shape().bounds), toDevice_);
        for (const auto& [depth, child] : clip.children()) {
            const std::optional<QRect> bounds = drawnBounds(*child, child->matrix.toTransform() * toDevice_, reach_);
            if (!bounds) return;  // result stays unknown
            total = total.united(*bounds);
        }
        result = total;
    }
    void visit(const ShapeObject& shape) override { result = mapped(rectOf(shape.shape().bounds), toDevice_); }
    void visit(const MorphObject& morph) override {
        // Every blend of the two ends stays inside the union of their bounds.
        result = mapped(rectOf(morph.morph().startBounds).united(rectOf(morph.morph().endBounds)), toDevice_);
    }
    void visit(const BitmapObject& bitmap) override {
        const QImage& image = bitmap.image();
        result = mapped(QRectF(0, 0, image.width() * 20.0, image.height() * 20.0), toDevice_);
    }
    void visit(const StaticTextObject&) override {}
    void visit(const EditTextObject&) override {}
    void visit(const ButtonObject&) override {}
    void visit(const VideoObject& video) override {
        result = mapped(QRectF(0, 0, video.stream().width * 20.0, video.stream().height * 20.0), toDevice_);
    }

private:
    const QTransform& toDevice_;
    Reach reach_;
};

}  // namespace

QRectF scrollWindow(const QRectF& scrollRect) { return QRectF(QPointF(0, 0), scrollRect.size()); }

std::optional<QRect> drawnBounds(const DisplayObject& object, const QTransform& toDevice, Reach reach) {
    if (object.scrollRect && reach == Reach::Drawn) return mapped(scrollWindow(*object.scrollRect), toDevice);
    const QTransform scrolled =
        object.scrollRect ? QTransform::fromTranslate(-object.scrollRect->x(), -object.scrollRect->y()) * toDevice
                          : toDevice;
    BoundsVisitor visitor(scrolled, reach);
    object.accept(visitor);
    return visitor.result;
}

}  // namespace swf::render
