// Draws the display tree onto any QPainter: shapes and morphs from the shape cache, clips with
// their matrices and colour transforms composed down the tree, and clip layers.
#pragma once

#include "swf/movie/Movie.h"
#include "swf/render/BitmapCache.h"
#include "swf/shape/ShapeCache.h"
#include "swf/runtime/MovieClip.h"

#include <QPainter>
#include <QTransform>
#include <memory>

namespace swf::render {

struct RenderQuality {
    bool antialias = true;      // off draws hard edges, as the format's low quality does
    bool smoothBitmaps = true;  // smoothed bitmap fills are drawn smoothed
};

class Renderer {
public:
    explicit Renderer(std::shared_ptr<const Movie> movie);

    void setQuality(RenderQuality quality) { quality_ = quality; }

    // Draws the children of `root` (and its own drawing). `toDevice` maps the movie's twips to
    // the painter's device pixels. The painter's own state is left as it was.
    void draw(QPainter& painter, const MovieClip& root, const QTransform& toDevice);

private:
    friend class ObjectPainter;
    // Masks paint their shapes' area in one opaque colour, whatever the styles say.
    enum class Paint { Styled, MaskArea };
    using Iterator = MovieClip::Children::const_iterator;

    void drawRange(QPainter& painter, Iterator begin, Iterator end, const QTransform& toDevice,
                   const ColorTransform& colors, int nesting, Paint paint);
    void drawMasked(QPainter& painter, const DisplayObject& mask, Iterator begin, Iterator end,
                    const QTransform& toDevice, const ColorTransform& colors, int nesting);
    void drawObject(QPainter& painter, const DisplayObject& object, const QTransform& toDevice,
                    const ColorTransform& colors, int nesting, Paint paint);
    void drawContent(QPainter& painter, const DisplayObject& object, const QTransform& toDevice,
                     const ColorTransform& colors, int nesting, Paint paint);
    void drawClip(QPainter& painter, const MovieClip& clip, const QTransform& toDevice, const ColorTransform& colors,
                  int nesting, Paint paint);
    void drawBitmap(QPainter& painter, const Bitmap& bitmap, const QTransform& toDevice, const ColorTransform& colors,
                    Paint paint);
    void drawShape(QPainter& painter, const CompiledShape& shape, const QTransform& toDevice,
                   const ColorTransform& colors, Paint paint);
    void drawFill(QPainter& painter, const QPainterPath& path, const FillStyle& style, const ColorTransform& colors);
    QBrush brushFor(const FillStyle& style, const ColorTransform& colors);
    QPen penFor(const LineStyle& style, const QTransform& toDevice, const ColorTransform& colors, Paint paint);
    void drawFocusRect(QPainter& painter, const DisplayObject& object, const QTransform& toDevice);

    std::shared_ptr<const Movie> movie_;
    ShapeCache* shapes_ = nullptr;  // the stage's, while drawing
    BitmapCache bitmaps_;
    RenderQuality quality_;
};

}  // namespace swf::render
