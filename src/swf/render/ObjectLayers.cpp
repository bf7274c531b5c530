// The renderer's off-screen layers: objects drawn whole before they are composed (blend modes,
// filters, cached bitmaps), masked depths, and scroll rectangles. Every layer is as large as what
// it holds, clipped to what can show, and borrowed from the renderer's pool.
#include "swf/render/BlendMode.h"
#include "swf/render/ColorEffects.h"
#include "swf/render/DrawnBounds.h"
#include "swf/render/Renderer.h"
#include "swf/runtime/Bounds.h"

#include <cmath>

namespace swf::render {

namespace {

// Objects the player draws from a bitmap of their own, placed on whole pixels.
bool isCachedPicture(const DisplayObject& object) {
    return object.cacheAsBitmap || !object.filters.empty() || object.opaqueBackground;
}

// Half way between two pixels a picture goes up and left, the way a shape's edge through a
// pixel's centre gives the pixel.
QTransform snapped(const QTransform& t) {
    return QTransform(t.m11(), t.m12(), t.m21(), t.m22(), std::ceil(t.dx() - 0.5), std::ceil(t.dy() - 0.5));
}

// The pixels of `image` inside `rect`, shared, not copied.
QImage view(QImage& image, const QRect& rect) {
    return QImage(image.scanLine(rect.y()) + std::ptrdiff_t(rect.x()) * 4, rect.width(), rect.height(),
                  image.bytesPerLine(), image.format());
}

// The pixels whose centres lie in `area`, an edge through a centre giving the pixel to the area
// right of it and below it, as shapes are filled. Alpha and erase objects change what lies within
// their bounds so counted, not the margin their layer keeps for strokes and smoothing.
QRect centresWithin(const QRectF& area) {
    if (area.isNull()) return {};
    const auto first = [](double edge) { return static_cast<int>(std::ceil(edge - 0.5)); };
    return QRect(QPoint(first(area.left()), first(area.top())),
                 QPoint(first(area.right()) - 1, first(area.bottom()) - 1));
}

class LayerPainter {
public:
    LayerPainter(QImage& image, const QPainter& like, bool isLayer = true)
        : painter_(&image), surface_{image, painter_, image.rect(), isLayer} {
        painter_.setRenderHints(like.renderHints());
    }
    Surface& surface() { return surface_; }

private:
    QPainter painter_;
    Surface surface_;
};

}  // namespace

bool Renderer::needsLayer(const DisplayObject& object) {
    return blendModeOf(object.blendMode) != BlendMode::Normal || isCachedPicture(object);
}

void Renderer::drawLayered(Surface& surface, const DisplayObject& object, const QTransform& unsnapped,
                           const ColorTransform& colors, int nesting) {
    const BlendMode mode = blendModeOf(object.blendMode);
    if (actsOnEnclosingLayer(mode) && !surface.isLayer) return;
    const QTransform toDevice = isCachedPicture(object) ? snapped(unsnapped) : unsnapped;

    const std::optional<QRect> drawn = drawnBounds(object, toDevice);
    const QRect bounds = drawn ? *drawn : surface.clip;
    QMargins margins;
    bool filtered = false;
    if (!object.filters.empty()) {
        margins = filterMargins(object.filters, filterScale_);
        filtered = fitsFilterLimits(bounds.marginsAdded(margins).size());
        if (!filtered) margins = {};
    }
    // Filters reach in from beyond what shows: keep the margins' worth of picture around it.
    const QRect layerRect = bounds.marginsAdded(margins).intersected(surface.clip.marginsAdded(margins));
    if (layerRect.isEmpty()) return;
    const QTransform toLayer = toDevice * QTransform::fromTranslate(-layerRect.x(), -layerRect.y());

    CachedPicture* cached = cachedPictureFor(object, mode);
    const PictureView pictureView{toLayer,         layerRect,          colors, filterScale_.x,
                                  filterScale_.y, quality_.antialias, quality_.smoothBitmaps};
    if (cached && cached->signature.samePictureAsLast(object, pictureView) && cached->filters == object.filters &&
        cached->picture.size() == layerRect.size())
        return showLayer(surface, object, toDevice, cached->picture, layerRect, mode);

    LayerPool::Lease layer = layers_.acquire(layerRect.size());
    if (layer.image().isNull()) return;
    {
        LayerPainter painter(layer.image(), surface.painter);
        if (object.opaqueBackground && drawn) {
            Rgba background = *object.opaqueBackground;
            background.a = 255;
            painter.surface().painter.fillRect(drawn->translated(-layerRect.topLeft()), toQColor(background));
        }
        // The object's own colours apply to the whole picture, filters included.
        if (object.scrollRect)
            drawScrolled(painter.surface(), object, toLayer, ColorTransform{}, nesting, Paint::Styled);
        else
            drawContent(painter.surface(), object, toLayer, ColorTransform{}, nesting, Paint::Styled);
    }
    if (filtered) filters_.apply(layer.image(), object.filters, filterScale_, bounds.topLeft() - layerRect.topLeft());
    transformInPlace(layer.image(), colors);
    if (cached && cached->signature.tracked()) {
        cached->picture = layer.image().copy();
        cached->filters = object.filters;
    }
    showLayer(surface, object, toDevice, layer.image(), layerRect, mode);
}

// Filtered pictures and cached bitmaps are kept between frames; an object that acts on the layer
// below it, or whose displacement map a script may repaint, is drawn anew.
Renderer::CachedPicture* Renderer::cachedPictureFor(const DisplayObject& object, BlendMode mode) {
    if (!isCachedPicture(object) || actsOnEnclosingLayer(mode)) return nullptr;
    for (const Filter& filter : object.filters)
        if (std::holds_alternative<DisplacementMapFilter>(filter)) return nullptr;
    CachedPicture& cached = pictures_[object.serial()];
    cached.frame = pictureFrame_;
    return &cached;
}

void Renderer::showLayer(Surface& surface, const DisplayObject& object, const QTransform& toDevice, QImage& layer,
                         const QRect& layerRect, BlendMode mode) {
    QRect shown = layerRect.intersected(surface.clip);
    if (actsOnEnclosingLayer(mode)) shown &= centresWithin(boundsThrough(object, toDevice));
    if (shown.isEmpty()) return;
    const QImage part = view(layer, shown.translated(-layerRect.topLeft()));
    composite(surface.image, shown.topLeft(), part, mode);
}

// The masked depths are drawn on a layer of the mask's size, which keeps only what the mask
// covers.
void Renderer::drawMasked(Surface& surface, const DisplayObject& mask, Iterator begin, Iterator end,
                          const QTransform& toDevice, const ColorTransform& colors, int nesting) {
    if (begin == end) return;
    drawThroughMask(surface, mask, toDevice, nesting, [&](Surface& layer, const QTransform& shift) {
        drawRange(layer, begin, end, toDevice * shift, colors, nesting, Paint::Styled);
    });
}

// A mask set by a script may lie anywhere in the tree: it is placed where it is on the stage,
// seen from the device that the masked object is drawn on.
void Renderer::drawScriptMasked(Surface& surface, const DisplayObject& object, const DisplayObject& mask,
                                const QTransform& toDevice, const ColorTransform& colors, int nesting) {
    bool invertible = false;
    const QTransform stageToDevice = stageTransformOf(object).inverted(&invertible) * toDevice;
    if (!invertible) return;
    const QTransform maskParentToStage = mask.parent() ? stageTransformOf(*mask.parent()) : QTransform();
    drawThroughMask(surface, mask, maskParentToStage * stageToDevice, nesting,
                    [&](Surface& layer, const QTransform& shift) {
                        drawUnmasked(layer, object, toDevice * shift, colors, nesting, Paint::Styled);
                    });
}

void Renderer::drawThroughMask(Surface& surface, const DisplayObject& mask, const QTransform& maskParentToDevice,
                               int nesting, const std::function<void(Surface&, const QTransform&)>& content) {
    const std::optional<QRect> maskBounds = drawnBounds(mask, mask.matrix.toTransform() * maskParentToDevice, Reach::MaskArea);
    const QRect rect = maskBounds ? maskBounds->intersected(surface.clip) : surface.clip;
    if (rect.isEmpty()) return;
    LayerPool::Lease contentLayer = layers_.acquire(rect.size());
    LayerPool::Lease area = layers_.acquire(rect.size(), QImage::Format_Alpha8);
    if (contentLayer.image().isNull() || area.image().isNull()) return;

    const QTransform shift = QTransform::fromTranslate(-rect.x(), -rect.y());
    {
        LayerPainter painter(contentLayer.image(), surface.painter, surface.isLayer);
        content(painter.surface(), shift);
    }
    {
        LayerPainter painter(area.image(), surface.painter, surface.isLayer);
        drawObject(painter.surface(), mask, maskParentToDevice * shift, ColorTransform{}, nesting, Paint::MaskArea);
    }
    compositeCovered(surface.image, rect.topLeft(), contentLayer.image(), area.image());
}

// Only the window of the scroll rectangle shows, moved to the object's origin. A mask is moved
// alike, but its whole area masks: the window does not cut it.
void Renderer::drawScrolled(Surface& surface, const DisplayObject& object, const QTransform& toDevice,
                            const ColorTransform& colors, int nesting, Paint paint) {
    const QTransform scrolled = QTransform::fromTranslate(-object.scrollRect->x(), -object.scrollRect->y()) * toDevice;
    if (paint == Paint::MaskArea) return drawContent(surface, object, scrolled, colors, nesting, paint);
    const QRectF window = scrollWindow(*object.scrollRect);
    QPainterPath shape;
    shape.addPolygon(toDevice.map(QPolygonF(window)));
    const QRect clip = shape.boundingRect().toAlignedRect().intersected(surface.clip);
    if (clip.isEmpty()) return;

    QPainter& painter = surface.painter;
    painter.save();
    painter.resetTransform();
    if (toDevice.isRotating())
        painter.setClipPath(shape, Qt::IntersectClip);
    else
        painter.setClipRect(toDevice.mapRect(window).toRect(), Qt::IntersectClip);
    Surface inner{surface.image, painter, clip, surface.isLayer};
    drawContent(inner, object, scrolled, colors, nesting, paint);
    painter.restore();
}

}  // namespace swf::render
