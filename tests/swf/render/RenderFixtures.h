// Small scenes for renderer tests: shapes built from records in code, a display tree placing
// them, and a picture of the result at one pixel per 20 twips without antialiasing.
#pragma once

#include "swf/movie/Movie.h"
#include "swf/render/Renderer.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/PlayerHost.h"
#include "swf/runtime/Stage.h"

#include <QImage>
#include <memory>

namespace rv::test {

constexpr std::int32_t Px = 20;  // twips per pixel

swf::FillStyle solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);

// A closed rectangle in pixels, drawn clockwise (on screen) with the given fills on its two sides.
swf::ShapeRecords rectangle(int x0, int y0, int x1, int y1, std::uint32_t fill0, std::uint32_t fill1,
                            std::uint32_t line = 0);

swf::Shape shape(swf::FillStyles fills, swf::ShapeRecords records, swf::LineStyles lines = {});

// A bar from x = 0 over rows y0 ... y1 (pixels) that widens and turns from red to blue as the
// morph's ratio goes from start to end.
swf::MorphShape wideningBar(int y0, int y1, int startWidth, int endWidth);

class Scene {
public:
    Scene();
    // Adds a definition to the movie's dictionary under `id`.
    void define(std::uint16_t id, swf::Character character);
    // Places a defined character at `depth` of `parent` (the root clip when null).
    swf::DisplayObject& place(int depth, std::uint16_t id, swf::Matrix matrix = {}, swf::MovieClip* parent = nullptr);
    // Places an instance of sprite `id` (defined empty if it is not yet); returns the new clip.
    swf::MovieClip& placeSprite(int depth, std::uint16_t id, swf::Matrix matrix = {}, swf::MovieClip* parent = nullptr);

    swf::DisplayObject& rootObject(int depth) { return *stage_->root().childAt(depth); }
    swf::MovieClip& root() { return stage_->root(); }
    const std::shared_ptr<swf::Movie>& movie() const { return movie_; }

    QImage draw(int width = 100, int height = 100, swf::render::RenderQuality quality = {false, false});

private:
    std::shared_ptr<swf::Movie> movie_;
    swf::NullHost host_;
    std::unique_ptr<swf::Stage> stage_;
};

inline swf::Matrix translation(double x, double y) { return {1, 0, 0, 1, x * Px, y * Px}; }

}  // namespace rv::test
