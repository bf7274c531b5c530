// What scripts ask of the renderer (BitmapData.draw of display objects, applyFilter and
// generateFilterRect), served by a renderer and a filter chain of the player's own.
#pragma once

#include "swf/render/FilterChain.h"
#include "swf/render/LayerPool.h"
#include "swf/render/Renderer.h"
#include "swf/runtime/RenderHooks.h"

#include <memory>

namespace swf {

class ScriptRendering : public RenderHooks {
public:
    explicit ScriptRendering(std::shared_ptr<const Movie> movie) : renderer_(std::move(movie)) {}

    void drawSnapshot(const DisplayObject& object, QImage& target, const QTransform& toTarget,
                      const ColorTransform& colors, const QRect& clip) override {
        renderer_.drawSnapshot(target, object, toTarget, colors, clip);
    }
    void applyFilter(QImage& picture, const Filter& filter) override { filters_.apply(picture, filter, {}); }
    QMargins filterMargins(const Filter& filter) override { return render::filterMargins({filter}, {}); }

private:
    render::Renderer renderer_;
    render::LayerPool layers_;
    render::FilterChain filters_{layers_};
};

}  // namespace swf
