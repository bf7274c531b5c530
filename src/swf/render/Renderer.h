// Draws the display tree: shapes and morphs from the shape cache, clips with their matrices and
// colour transforms composed down the tree, and off-screen layers for what needs them (masks,
// blend modes, filters, cached bitmaps, scroll rectangles), each only as large as its object.
#pragma once

#include "swf/movie/Movie.h"
#include "swf/render/AliasedArea.h"
#include "swf/render/BitmapCache.h"
#include "swf/render/BlendMode.h"
#include "swf/render/FilterChain.h"
#include "swf/render/FilterScale.h"
#include "swf/render/FrameSignature.h"
#include "swf/render/GradientBrush.h"
#include "swf/render/LayerPool.h"
#include "swf/render/Surface.h"
#include "swf/render/TextDrawing.h"
#include "swf/runtime/MovieClip.h"
#include "swf/shape/ShapeCache.h"

#include <QPainter>
#include <QTransform>
#include <functional>
#include <memory>
#include <unordered_map>

namespace swf::render {

struct RenderQuality {
    bool antialias = true;      // off draws hard edges, as the format's low quality does
    bool smoothBitmaps = true;  // smoothed bitmap fills are drawn smoothed
};

// What lies behind the movie: its background colour over the stage, and around the stage (the
// bands a window of another shape leaves) a colour of the caller's.
struct Backdrop {
    Rgba stage;
    Rgba around;
    QRectF stageArea;  // in device pixels; empty: the stage colour everywhere
};

class Renderer {
public:
    explicit Renderer(std::shared_ptr<const Movie> movie);
    ~Renderer();

    void setQuality(RenderQuality quality) { quality_ = quality; }

    // Draws the children of `root` (and its own drawing). `toDevice` maps the movie's twips to
    // the painter's device pixels. The painter's own state is left as it was. Blend modes and
    // filters read back what lies below, so on a painter that is not open on a premultiplied
    // image the tree is drawn on a transparent picture first.
    void draw(QPainter& painter, const MovieClip& root, const QTransform& toDevice);

    // The stage as a picture of `size`: the background colour, then the tree through `toDevice`.
    // The picture is the renderer's own, kept for the next frame (a caller that keeps the image
    // past that makes the next frame allocate a new one). When nothing it shows changed since
    // the last call, the last picture is returned as it is, not drawn again.
    const QImage& drawStage(const MovieClip& root, Rgba background, QSize size, const QTransform& toDevice);
    const QImage& drawStage(const MovieClip& root, const Backdrop& backdrop, QSize size, const QTransform& toDevice);

    // `object` alone on `image` (premultiplied ARGB), as BitmapData.draw wants it: through
    // `toImage` and `colors` instead of its own matrix and colours, its filters and blend mode
    // left out, changing only the pixels inside `clip`.
    void drawSnapshot(QImage& image, const DisplayObject& object, const QTransform& toImage,
                      const ColorTransform& colors, const QRect& clip);

    // Buffers of layers held between frames, for tests of steady-state memory.
    const LayerPool& layers() const { return layers_; }
    // Stage pictures drawn so far (those kept unchanged do not count).
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // The next stage picture is drawn even if nothing changed, as benchmarks of drawing want.
    void redrawNextFrame() { stageSignature_.forget(); }

private:
    friend class ObjectPainter;
    // Masks paint their shapes' area in one opaque colour, whatever the styles say.
    enum class Paint { Styled, MaskArea };
    using Iterator = MovieClip::Children::const_iterator;

    void drawTree(Surface& surface, const MovieClip& root, const QTransform& toDevice);
    void drawRange(Surface& surface, Iterator begin, Iterator end, const QTransform& toDevice,
                   const ColorTransform& colors, int nesting, Paint paint);
    void drawObject(Surface& surface, const DisplayObject& object, const QTransform& parentToDevice,
                    const ColorTransform& parentColors, int nesting, Paint paint);
    // The object by its kind; `toDevice` and `colors` include the object's own.
    void drawContent(Surface& surface, const DisplayObject& object, const QTransform& toDevice,
                     const ColorTransform& colors, int nesting, Paint paint);
    void drawClip(Surface& surface, const MovieClip& clip, const QTransform& toDevice, const ColorTransform& colors,
                  int nesting, Paint paint);
    void drawBitmap(QPainter& painter, const BitmapObject& bitmap, const QTransform& toDevice,
                    const ColorTransform& colors, Paint paint);
    void drawVideo(QPainter& painter, const VideoObject& video, const QTransform& toDevice, const ColorTransform& colors,
                   Paint paint);
    void drawShape(QPainter& painter, const CompiledShape& shape, const QTransform& toDevice,
                   const ColorTransform& colors, Paint paint);
    void drawFill(QPainter& painter, const QPainterPath& path, const FillStyle& style, const ColorTransform& colors);
    // Fills or clips to a shape's path, without antialiasing by the player's own rule at low quality.
    void fillPath(QPainter& painter, const QPainterPath& path, const QBrush& brush,
                  double curveTolerance = ShapeCurveTolerance);
    void fillOutline(QPainter& painter, const QPainterPath& path, QPen pen, const QTransform& toDevice);
    void clipTo(QPainter& painter, const QPainterPath& path);
    QBrush brushFor(const FillStyle& style, const ColorTransform& colors);
    QPen penFor(const LineStyle& style, const QTransform& toDevice, const ColorTransform& colors, Paint paint);
    void drawFocusRect(QPainter& painter, const DisplayObject& object, const QTransform& toDevice);

    void drawUnmasked(Surface& surface, const DisplayObject& object, const QTransform& toDevice,
                      const ColorTransform& colors, int nesting, Paint paint);

    // ObjectLayers.cpp: what is drawn through layers of its own.
    void drawMasked(Surface& surface, const DisplayObject& mask, Iterator begin, Iterator end,
                    const QTransform& toDevice, const ColorTransform& colors, int nesting);
    void drawScriptMasked(Surface& surface, const DisplayObject& object, const DisplayObject& mask,
                          const QTransform& toDevice, const ColorTransform& colors, int nesting);
    // Draws `content` on a layer the size of what `mask` (whose parent maps to the device through
    // `maskParentToDevice`) covers, and keeps only that. `content` gets the layer's surface and the
    // shift from device to layer pixels.
    void drawThroughMask(Surface& surface, const DisplayObject& mask, const QTransform& maskParentToDevice,
                         int nesting, const std::function<void(Surface&, const QTransform&)>& content);
    static bool needsLayer(const DisplayObject& object);
    void drawLayered(Surface& surface, const DisplayObject& object, const QTransform& toDevice,
                     const ColorTransform& colors, int nesting);
    void drawScrolled(Surface& surface, const DisplayObject& object, const QTransform& toDevice,
                      const ColorTransform& colors, int nesting, Paint paint);

    std::shared_ptr<const Movie> movie_;
    ShapeCache* shapes_ = nullptr;  // the stage's, while drawing
    BitmapCache bitmaps_;
    GlyphCache glyphs_;
    GradientBrushes gradients_;
    RenderQuality quality_;
    LayerPool layers_;
    FilterChain filters_{layers_};
    FilterScale filterScale_;        // of the frame being drawn: the stage's scale
    QImage stage_;                   // drawStage's picture, kept between frames
    FrameSignature stageSignature_;  // of what stage_ shows
    std::uint64_t framesDrawn_ = 0;
    // Filtered and cached pictures kept while their objects and the way they are drawn stay the
    // same, by object; those not drawn in a frame are let go at its end.
    struct CachedPicture {
        FrameSignature signature;
        FilterList filters;
        QImage picture;
        std::uint64_t frame = 0;  // the frame that last drew it
    };
    std::unordered_map<std::uint64_t, CachedPicture> pictures_;
    std::uint64_t pictureFrame_ = 0;
    void endFrame();
    CachedPicture* cachedPictureFor(const DisplayObject& object, BlendMode mode);
    void showLayer(Surface& surface, const DisplayObject& object, const QTransform& toDevice, QImage& layer,
                   const QRect& layerRect, BlendMode mode);
};

}  // namespace swf::render
