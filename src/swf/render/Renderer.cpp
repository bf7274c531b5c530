#include "swf/render/Renderer.h"

#include "swf/render/AliasedArea.h"
#include "swf/render/ColorEffects.h"
#include "swf/render/FillThread.h"
#include "swf/render/TextObjects.h"
#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MorphObject.h"
#include "swf/runtime/ShapeObject.h"
#include "swf/runtime/Stage.h"
#include "swf/runtime/StaticTextObject.h"
#include "swf/runtime/VideoObject.h"

#include <QImage>
#include <QPainterPathStroker>
#include <QPaintDevice>
#include <cmath>
#include <optional>

namespace swf::render {

namespace {

// Sprites that contain themselves would nest forever; real movies stay far below this.
constexpr int MaxNesting = 64;

// How many device pixels one unit of the transform covers, on average over both axes.
double scaleOf(const QTransform& transform) {
    return std::sqrt((transform.m11() * transform.m11() + transform.m12() * transform.m12() +
                      transform.m21() * transform.m21() + transform.m22() * transform.m22()) /
                     2);
}

QRect deviceRect(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    return device ? QRect(0, 0, device->width(), device->height()) : QRect();
}

// The area the focus rectangle frames: a button's is where it takes the pointer (its hit-test
// state), whatever state it shows; anything else's is what it shows.
QRectF focusBounds(const DisplayObject& object, const QTransform& toDevice) {
    const QTransform toSpace = stageTransformOf(object) * toDevice;
    const auto* button = dynamic_cast<const ButtonObject*>(&object);
    if (!button) return boundsThrough(object, toSpace);
    QRectF bounds;
    for (const auto& [depth, child] : button->hitArea()) {
        const QRectF part = boundsThrough(*child, child->matrix.toTransform() * toSpace);
        bounds = bounds.isNull() ? part : part.isNull() ? bounds : bounds.united(part);
    }
    return bounds;
}

Qt::PenCapStyle capOf(CapStyle cap) {
    switch (cap) {
        case CapStyle::None: return Qt::FlatCap;
        case CapStyle::Square: return Qt::SquareCap;
        case CapStyle::Round: break;
    }
    return Qt::RoundCap;
}

Qt::PenJoinStyle joinOf(JoinStyle join) {
    switch (join) {
        case JoinStyle::Bevel: return Qt::BevelJoin;
        case JoinStyle::Miter: return Qt::MiterJoin;
        case JoinStyle::Round: break;
    }
    return Qt::RoundJoin;
}

}  // namespace

Renderer::Renderer(std::shared_ptr<const Movie> movie) : movie_(movie), bitmaps_(std::move(movie)) {}

Renderer::~Renderer() = default;

void Renderer::draw(QPainter& painter, const MovieClip& root, const QTransform& toDevice) {
    painter.save();
    auto* image = dynamic_cast<QImage*>(painter.device());
    if (image && image->format() == QImage::Format_ARGB32_Premultiplied && painter.transform().isIdentity()) {
        drawOnPoolThread([&] {
            Surface surface{*image, painter, image->rect(), false};
            drawTree(surface, root, toDevice);
        });
    } else {
        const QSize size =
            painter.device()->width() > 0 ? QSize(painter.device()->width(), painter.device()->height()) : QSize(1, 1);
        LayerPool::Lease picture = layers_.acquire(size);
        if (!picture.image().isNull()) {
            drawOnPoolThread([&] {
                QPainter own(&picture.image());
                Surface surface{picture.image(), own, picture.image().rect(), false};
                drawTree(surface, root, toDevice);
            });
            painter.resetTransform();
            painter.drawImage(0, 0, picture.image());
        }
    }
    painter.restore();
    endFrame();
}

// Pictures kept for objects the frame no longer drew are let go.
void Renderer::endFrame() {
    layers_.endFrame();
    std::erase_if(pictures_, [&](const auto& entry) { return entry.second.frame != pictureFrame_; });
    ++pictureFrame_;
}

void Renderer::drawSnapshot(QImage& image, const DisplayObject& object, const QTransform& toImage,
                            const ColorTransform& colors, const QRect& clip) {
    const QRect area = clip & image.rect();
    if (area.isEmpty() || image.format() != QImage::Format_ARGB32_Premultiplied) return;
    drawOnPoolThread([&] {
        QPainter painter(&image);
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::Antialiasing, quality_.antialias);
        shapes_ = &object.stage().shapes();
        filterScale_ = filterScaleOf(toImage);
        // A bitmap keeps its alpha: objects that erase or set alpha act on it as on a layer.
        Surface surface{image, painter, area, true};
        drawContent(surface, object, toImage, colors, 0, Paint::Styled);
    });
    layers_.endFrame();
}

const QImage& Renderer::drawStage(const MovieClip& root, Rgba background, QSize size, const QTransform& toDevice) {
    return drawStage(root, Backdrop{background, background, {}}, size, toDevice);
}

const QImage& Renderer::drawStage(const MovieClip& root, const Backdrop& backdrop, QSize size,
                                  const QTransform& toDevice) {
    const auto opaque = [](Rgba c) { return QColor(c.r, c.g, c.b); };
    size = size.expandedTo({1, 1});
    const StageView view{size,
                         toDevice,
                         backdrop.stage,
                         backdrop.around,
                         backdrop.stageArea,
                         quality_.antialias,
                         quality_.smoothBitmaps};
    // A caller still holding the last picture shares its pixels, which stay as they were.
    if (stageSignature_.sameAsLast(root, view) && stage_.size() == size) return stage_;
    ++framesDrawn_;
    if (stage_.size() != size || !stage_.isDetached()) stage_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    stage_.fill(opaque(backdrop.stageArea.isEmpty() ? backdrop.stage : backdrop.around));
    drawOnPoolThread([&] {
        QPainter painter(&stage_);
        if (!backdrop.stageArea.isEmpty()) painter.fillRect(backdrop.stageArea, opaque(backdrop.stage));
        Surface surface{stage_, painter, stage_.rect(), false};
        drawTree(surface, root, toDevice);
    });
    endFrame();
    return stage_;
}

void Renderer::drawTree(Surface& surface, const MovieClip& root, const QTransform& toDevice) {
    // An edge through a pixel's centre gives the pixel to the shape on its right, as the player
    // does; Qt gives it to the left one. A shift far below a pixel moves the tie across.
    constexpr double TieShift = 1.0 / 1024;
    shapes_ = &root.stage().shapes();
    filterScale_ = filterScaleOf(toDevice);
    surface.painter.save();
    surface.painter.setRenderHint(QPainter::Antialiasing, quality_.antialias);
    drawClip(surface, root, toDevice * QTransform::fromTranslate(-TieShift, 0), ColorTransform{}, 0, Paint::Styled);
    surface.painter.restore();
    if (const DisplayObject* focused = root.stage().focusHighlight.get())
        drawFocusRect(surface.painter, *focused, toDevice);
}

// Three pixels of yellow inside the focused object's bounds, drawn over everything.
void Renderer::drawFocusRect(QPainter& painter, const DisplayObject& object, const QTransform& toDevice) {
    const QRectF bounds = focusBounds(object, toDevice);
    if (bounds.isNull()) return;
    constexpr int Width = 3;
    const QRect box = bounds.toRect();
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor yellow(255, 255, 0);
    painter.fillRect(QRect(box.left(), box.top(), box.width(), Width), yellow);
    painter.fillRect(QRect(box.left(), box.bottom() - Width + 1, box.width(), Width), yellow);
    painter.fillRect(QRect(box.left(), box.top(), Width, box.height()), yellow);
    painter.fillRect(QRect(box.right() - Width + 1, box.top(), Width, box.height()), yellow);
    painter.restore();
}

void Renderer::drawRange(Surface& surface, Iterator begin, Iterator end, const QTransform& toDevice,
                         const ColorTransform& colors, int nesting, Paint paint) {
    for (Iterator it = begin; it != end;) {
        const DisplayObject& object = *it->second;
        ++it;
        // An object that a script gave a mask of its own masks no depths.
        const bool masksDepths = object.clipDepth != 0 && !object.scriptMask();
        if (!object.visible && !masksDepths) continue;
        if (object.isScriptMask()) continue;
        if (!masksDepths) {
            drawObject(surface, object, toDevice, colors, nesting, paint);
            continue;
        }
        // A mask itself is never seen; it shapes the depths above it up to its clip depth.
        Iterator maskedEnd = it;
        while (maskedEnd != end && maskedEnd->first <= object.clipDepth) ++maskedEnd;
        if (paint == Paint::MaskArea)
            drawRange(surface, it, maskedEnd, toDevice, colors, nesting, paint);
        else
            drawMasked(surface, object, it, maskedEnd, toDevice, colors, nesting);
        it = maskedEnd;
    }
}

void Renderer::drawObject(Surface& surface, const DisplayObject& object, const QTransform& parentToDevice,
                          const ColorTransform& parentColors, int nesting, Paint paint) {
    if (nesting >= MaxNesting) return;
    const QTransform toDevice = object.matrix.toTransform() * parentToDevice;
    const ColorTransform colors = parentColors * object.colorTransform;
    if (const DisplayObject* mask = object.scriptMask(); mask && paint == Paint::Styled)
        return drawScriptMasked(surface, object, *mask, toDevice, colors, nesting);
    drawUnmasked(surface, object, toDevice, colors, nesting, paint);
}

// `toDevice` and `colors` include the object's own.
void Renderer::drawUnmasked(Surface& surface, const DisplayObject& object, const QTransform& toDevice,
                            const ColorTransform& colors, int nesting, Paint paint) {
    if (paint == Paint::Styled && needsLayer(object)) return drawLayered(surface, object, toDevice, colors, nesting);
    if (object.scrollRect) return drawScrolled(surface, object, toDevice, colors, nesting, paint);
    drawContent(surface, object, toDevice, colors, nesting, paint);
}

// Draws one object by its kind; every kind must say how it is drawn.
class ObjectPainter : public ConstDisplayVisitor {
public:
    ObjectPainter(Renderer& renderer, Surface& surface, const QTransform& toDevice, const ColorTransform& colors,
                  int nesting, Renderer::Paint paint)
        : r_(renderer),
          surface_(surface),
          painter_(surface.painter),
          toDevice_(toDevice),
          colors_(colors),
          nesting_(nesting),
          paint_(paint) {}

    void visit(const MovieClip& clip) override {
        r_.drawClip(surface_, clip, toDevice_, colors_, nesting_ + 1, paint_);
    }
    void visit(const ShapeObject& shape) override {
        r_.drawShape(painter_, r_.shapes_->shape(shape.shape()), toDevice_, colors_, paint_);
    }
    void visit(const MorphObject& morph) override {
        r_.drawShape(painter_, r_.shapes_->morph(morph.morph(), morph.ratio), toDevice_, colors_, paint_);
    }
    void visit(const BitmapObject& bitmap) override { r_.drawBitmap(painter_, bitmap, toDevice_, colors_, paint_); }
    // A button shows the characters of its current state.
    void visit(const ButtonObject& button) override {
        const auto& children = button.children();
        r_.drawRange(surface_, children.begin(), children.end(), toDevice_, colors_, nesting_ + 1, paint_);
    }
    void visit(const StaticTextObject& text) override {
        drawStaticText(painter_, text, toDevice_, textColors(), r_.glyphs_);
    }
    void visit(const EditTextObject& field) override {
        drawEditText(painter_, field, toDevice_, textColors(), r_.glyphs_);
    }
    void visit(const VideoObject& video) override { r_.drawVideo(painter_, video, toDevice_, colors_, paint_); }

private:
    // A mask's text is all ink, in one opaque colour.
    ColorTransform textColors() const {
        if (paint_ == Renderer::Paint::Styled) return colors_;
        return ColorTransform{0, 0, 0, 0, 0, 0, 0, 255};
    }

    Renderer& r_;
    Surface& surface_;
    QPainter& painter_;
    const QTransform& toDevice_;
    const ColorTransform& colors_;
    int nesting_;
    Renderer::Paint paint_;
};

void Renderer::drawContent(Surface& surface, const DisplayObject& object, const QTransform& toDevice,
                           const ColorTransform& colors, int nesting, Paint paint) {
    ObjectPainter painterFor(*this, surface, toDevice, colors, nesting, paint);
    object.accept(painterFor);
}

// A clip's own drawing (the drawing API) lies below its children.
void Renderer::drawClip(Surface& surface, const MovieClip& clip, const QTransform& toDevice,
                        const ColorTransform& colors, int nesting, Paint paint) {
    if (const DynamicDrawing* drawing = clip.drawing(); drawing && !drawing->empty())
        drawShape(surface.painter, shapes_->drawing(drawing, drawing->version(), drawing->shape()), toDevice, colors,
                  paint);
    const auto& children = clip.children();
    drawRange(surface, children.begin(), children.end(), toDevice, colors, nesting, paint);
}

void Renderer::drawBitmap(QPainter& painter, const BitmapObject& bitmap, const QTransform& toDevice,
                          const ColorTransform& colors, Paint paint) {
    const BitmapPixels* pixels = bitmap.attachedPixels();
    // A script's pixels change from frame to frame: recoloured copies of them are not kept.
    const QImage image = !pixels               ? bitmaps_.image(bitmap.bitmap(), colors)
                         : colors.isIdentity() ? pixels->image()
                                               : transformed(pixels->image(), colors);
    if (image.isNull()) return;
    if (pixels) painter.setRenderHint(QPainter::SmoothPixmapTransform, bitmap.smoothing() && quality_.smoothBitmaps);
    // A bitmap placed on its own shows one of its pixels per 20 twips.
    painter.setTransform(QTransform::fromScale(20, 20) * toDevice);
    if (paint == Paint::MaskArea)
        painter.fillRect(image.rect(), Qt::black);
    else
        painter.drawImage(0, 0, image);
}

void Renderer::drawVideo(QPainter& painter, const VideoObject& video, const QTransform& toDevice,
                         const ColorTransform& colors, Paint paint) {
    const VideoStream& stream = video.stream();
    const QRectF area(0, 0, stream.width * 20.0, stream.height * 20.0);
    if (paint == Paint::MaskArea) {
        painter.setTransform(toDevice);
        painter.fillRect(area, Qt::black);
        return;
    }
    const QImage& picture = video.picture();
    if (picture.isNull()) return;
    const QImage image = colors.isIdentity() ? picture : transformed(picture, colors);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, video.smoothing() && quality_.smoothBitmaps);
    // The picture fills the stream's declared size, whatever size its frames are coded at.
    painter.setTransform(QTransform::fromScale(area.width() / image.width(), area.height() / image.height()) * toDevice);
    painter.drawImage(0, 0, image);
}

void Renderer::drawShape(QPainter& painter, const CompiledShape& shape, const QTransform& toDevice,
                         const ColorTransform& colors, Paint paint) {
    // Without antialiasing the player gives a tied pixel to what lies below the edge: a one-pixel
    // line on a pixel boundary lies in the row above it. Fills and wide lines follow that rule
    // exactly by themselves; thin lines are Qt's, moved up a hair. (With antialiasing there is no
    // tie, and Qt's coverage would step under even so small a shift.)
    constexpr double TieShiftDown = 1.0 / 1024;
    const QTransform strokeToDevice = quality_.antialias ? toDevice : toDevice * QTransform::fromTranslate(0, -TieShiftDown);
    for (const ShapeLayer& layer : shape.layers) {
        painter.setTransform(toDevice);
        for (const CompiledFill& fill : layer.fills) {
            if (paint == Paint::MaskArea)
                fillPath(painter, fill.path, Qt::black);
            else
                drawFill(painter, fill.path, fill.style, colors);
        }
        // A mask is the area of its fills; its lines take no part.
        if (paint == Paint::MaskArea) continue;
        for (const CompiledStroke& stroke : layer.strokes) {
            const QPen pen = penFor(stroke.style, toDevice, colors, paint);
            if (pen.style() == Qt::NoPen) continue;
            if (!quality_.antialias && (!pen.isCosmetic() || pen.widthF() > 1.0)) {
                fillOutline(painter, stroke.path, pen, toDevice);
                continue;
            }
            painter.setTransform(strokeToDevice);
            painter.strokePath(stroke.path, pen);
        }
    }
}

void Renderer::drawFill(QPainter& painter, const QPainterPath& path, const FillStyle& style,
                        const ColorTransform& colors) {
    if (!style.isBitmap() || style.isRepeatingBitmap()) {
        const bool smooth = style.isSmoothedBitmap() && quality_.smoothBitmaps;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        fillPath(painter, path, brushFor(style, colors));
        return;
    }
    // A clipped bitmap shows once, inside the shape; no tiling.
    const QImage image = bitmaps_.image(style.bitmapId, colors);
    if (image.isNull()) return;
    painter.save();
    clipTo(painter, path);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, style.isSmoothedBitmap() && quality_.smoothBitmaps);
    painter.setTransform(style.matrix.toTransform() * painter.transform());
    painter.drawImage(0, 0, image);
    painter.restore();
}

// A wide line without antialiasing is the area of its outline, filled like any other shape. A line
// of fixed width is outlined on the device, where its width is measured.
void Renderer::fillOutline(QPainter& painter, const QPainterPath& path, QPen pen, const QTransform& toDevice) {
    if (!pen.isCosmetic()) {
        QPainterPath outline = QPainterPathStroker(pen).createStroke(path);
        outline.setFillRule(Qt::WindingFill);
        painter.setTransform(toDevice);
        fillPath(painter, outline, pen.brush());
        return;
    }
    pen.setCosmetic(false);
    QPainterPath outline = QPainterPathStroker(pen).createStroke(toDevice.map(path));
    outline.setFillRule(Qt::WindingFill);
    QBrush brush = pen.brush();
    brush.setTransform(brush.transform() * toDevice);
    painter.resetTransform();
    fillPath(painter, outline, brush, DeviceCurveTolerance);
}

void Renderer::fillPath(QPainter& painter, const QPainterPath& path, const QBrush& brush, double curveTolerance) {
    if (quality_.antialias) {
        painter.fillPath(path, brush);
        return;
    }
    const QTransform toDevice = painter.transform();
    const QRegion area = aliasedArea(path, toDevice, deviceRect(painter), curveTolerance);
    if (area.isEmpty()) return;
    // The brush keeps its place on the shape while the painter works in device pixels.
    QBrush deviceBrush(brush);
    deviceBrush.setTransform(brush.transform() * toDevice);
    painter.resetTransform();
    if (area.rectCount() == 1) {
        painter.fillRect(area.boundingRect(), deviceBrush);
    } else {
        painter.save();
        painter.setClipRegion(area, Qt::IntersectClip);
        painter.fillRect(area.boundingRect(), deviceBrush);
        painter.restore();
    }
    painter.setTransform(toDevice);
}

void Renderer::clipTo(QPainter& painter, const QPainterPath& path) {
    if (quality_.antialias) {
        painter.setClipPath(path, Qt::IntersectClip);
        return;
    }
    const QTransform toDevice = painter.transform();
    painter.resetTransform();
    painter.setClipRegion(aliasedArea(path, toDevice, deviceRect(painter)), Qt::IntersectClip);
    painter.setTransform(toDevice);
}

QBrush Renderer::brushFor(const FillStyle& style, const ColorTransform& colors) {
    if (style.isGradient()) return gradients_.brush(style, colors);
    if (style.isBitmap()) {
        const QImage image = bitmaps_.image(style.bitmapId, colors);
        if (image.isNull()) return Qt::NoBrush;
        QBrush brush(image);
        brush.setTransform(style.matrix.toTransform());
        return brush;
    }
    return QBrush(transformed(style.color, colors));
}

QPen Renderer::penFor(const LineStyle& style, const QTransform& toDevice, const ColorTransform& colors, Paint paint) {
    QBrush brush = paint == Paint::MaskArea ? QBrush(Qt::black)
                   : style.fill             ? brushFor(*style.fill, colors)
                                            : QBrush(transformed(style.color, colors));
    if (brush.style() == Qt::NoBrush) return Qt::NoPen;
    QPen pen(brush, style.width);
    pen.setCapStyle(capOf(style.startCap));
    pen.setJoinStyle(joinOf(style.join));
    pen.setMiterLimit(style.miterLimit);
    // Lines never get thinner than one pixel; lines that do not scale keep their own width.
    const bool fixedWidth = style.noHScale && style.noVScale;
    const double devicePixels = fixedWidth ? style.width / 20.0 : style.width * scaleOf(toDevice);
    if (devicePixels < 1.0 || fixedWidth) {
        pen.setCosmetic(true);
        pen.setWidthF(std::max(1.0, devicePixels));
    }
    return pen;
}

}  // namespace swf::render
