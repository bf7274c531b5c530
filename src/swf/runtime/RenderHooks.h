// What scripts ask of the renderer: a display object drawn into a bitmap (BitmapData.draw) and
// filters run over a bitmap (applyFilter, generateFilterRect). The runtime draws nothing itself;
// the player's renderer implements these hooks.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Filters.h"

#include <QImage>
#include <QMargins>
#include <QRect>
#include <QTransform>

namespace swf {

class DisplayObject;

class RenderHooks {
public:
    virtual ~RenderHooks() = default;
    // Draws `object` and its children onto `target` (premultiplied ARGB) through `toTarget`
    // (the object's twips to target pixels), its own matrix, colours, filters and blend mode left
    // out; `colors` recolour it instead. Only the pixels inside `clip` change.
    virtual void drawSnapshot(const DisplayObject& object, QImage& target, const QTransform& toTarget,
                              const ColorTransform& colors, const QRect& clip) = 0;
    // Runs `filter` over `picture` (premultiplied ARGB, with room around what it holds), one
    // stage pixel per pixel.
    virtual void applyFilter(QImage& picture, const Filter& filter) = 0;
    // The room `filter` needs around a picture, in its pixels.
    virtual QMargins filterMargins(const Filter& filter) = 0;
};

// A stage without a renderer: nothing is drawn or filtered.
class NoRenderHooks : public RenderHooks {
public:
    void drawSnapshot(const DisplayObject&, QImage&, const QTransform&, const ColorTransform&, const QRect&) override {}
    void applyFilter(QImage&, const Filter&) override {}
    QMargins filterMargins(const Filter&) override { return {}; }
};

}  // namespace swf
