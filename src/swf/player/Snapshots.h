// BitmapData.draw of display objects, drawn by a renderer of the player's own.
#pragma once

#include "swf/render/Renderer.h"
#include "swf/runtime/SnapshotHooks.h"

#include <memory>

namespace swf {

class Snapshots : public SnapshotHooks {
public:
    explicit Snapshots(std::shared_ptr<const Movie> movie) : renderer_(std::move(movie)) {}

    void drawSnapshot(const DisplayObject& object, QImage& target, const QTransform& toTarget,
                      const ColorTransform& colors, const QRect& clip) override {
        renderer_.drawSnapshot(target, object, toTarget, colors, clip);
    }

private:
    render::Renderer renderer_;
};

}  // namespace swf
