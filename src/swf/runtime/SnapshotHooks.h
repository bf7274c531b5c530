// What scripts ask of the renderer: a display object drawn into a bitmap (BitmapData.draw). The
// runtime draws nothing itself; the player's renderer implements this hook.
#pragma once

#include "swf/format/Color.h"

#include <QImage>
#include <QRect>
#include <QTransform>

namespace swf {

class DisplayObject;

class SnapshotHooks {
public:
    virtual ~SnapshotHooks() = default;
    // Draws `object` and its children onto `target` (premultiplied ARGB) through `toTarget`
    // (the object's twips to target pixels), its own matrix, colours, filters and blend mode left
    // out; `colors` recolour it instead. Only the pixels inside `clip` change.
    virtual void drawSnapshot(const DisplayObject& object, QImage& target, const QTransform& toTarget,
                              const ColorTransform& colors, const QRect& clip) = 0;
};

// A stage without a renderer: snapshots draw nothing.
class NoSnapshotHooks : public SnapshotHooks {
public:
    void drawSnapshot(const DisplayObject&, QImage&, const QTransform&, const ColorTransform&, const QRect&) override {}
};

}  // namespace swf
