#include "RenderFixtures.h"

#include <QPainter>
#include <algorithm>
#include <climits>

namespace rv::test {

swf::FillStyle solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    swf::FillStyle style;
    style.color = {r, g, b, a};
    return style;
}

swf::ShapeRecords rectangle(int x0, int y0, int x1, int y1, std::uint32_t fill0, std::uint32_t fill1,
                            std::uint32_t line) {
    swf::StyleChange start;
    start.moveX = x0 * Px;
    start.moveY = y0 * Px;
    start.fill0 = fill0;
    start.fill1 = fill1;
    start.line = line;
    return {start, swf::StraightEdge{x1 * Px, y0 * Px}, swf::StraightEdge{x1 * Px, y1 * Px},
            swf::StraightEdge{x0 * Px, y1 * Px}, swf::StraightEdge{x0 * Px, y0 * Px}};
}

namespace {

// The bounds a movie declares for its shapes: every point the records reach (the edges here
// give absolute positions).
swf::Rect boundsOf(const swf::ShapeRecords& records) {
    swf::Rect bounds{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN};
    auto add = [&](std::int32_t x, std::int32_t y) {
        bounds.xMin = std::min(bounds.xMin, x);
        bounds.xMax = std::max(bounds.xMax, x);
        bounds.yMin = std::min(bounds.yMin, y);
        bounds.yMax = std::max(bounds.yMax, y);
    };
    for (const swf::ShapeRecord& record : records) {
        if (const auto* change = std::get_if<swf::StyleChange>(&record); change && change->moveX)
            add(*change->moveX, *change->moveY);
        if (const auto* edge = std::get_if<swf::StraightEdge>(&record)) add(edge->x, edge->y);
        if (const auto* curve = std::get_if<swf::CurvedEdge>(&record)) {
            add(curve->controlX, curve->controlY);
            add(curve->x, curve->y);
        }
    }
    return bounds.xMin > bounds.xMax ? swf::Rect{} : bounds;
}

}  // namespace

swf::Shape shape(swf::FillStyles fills, swf::ShapeRecords records, swf::LineStyles lines) {
    swf::Shape result;
    result.fills = std::move(fills);
    result.lines = std::move(lines);
    result.bounds = boundsOf(records);
    result.edgeBounds = result.bounds;
    result.records = std::move(records);
    return result;
}

swf::MorphShape wideningBar(int y0, int y1, int startWidth, int endWidth) {
    swf::MorphShape morph;
    morph.startFills = {solid(255, 0, 0)};
    morph.endFills = {solid(0, 0, 255)};
    morph.startRecords = rectangle(0, y0, startWidth, y1, 0, 1);
    morph.endRecords = rectangle(0, y0, endWidth, y1, 0, 1);
    // End records carry no styles, only the move.
    std::get<swf::StyleChange>(morph.endRecords[0]).fill1.reset();
    return morph;
}

Scene::Scene() : movie_(std::make_shared<swf::Movie>()), stage_(std::make_unique<swf::Stage>(movie_, host_)) {}

void Scene::define(std::uint16_t id, swf::Character character) { movie_->dictionary.emplace(id, std::move(character)); }

swf::DisplayObject& Scene::place(int depth, std::uint16_t id, swf::Matrix matrix, swf::MovieClip* parent) {
    std::shared_ptr<swf::DisplayObject> object = stage_->instantiate(movie_, id, 1);
    object->setMatrix(matrix);
    (parent ? *parent : stage_->root()).insertChild(depth, object);
    return *object;
}

swf::MovieClip& Scene::placeSprite(int depth, std::uint16_t id, swf::Matrix matrix, swf::MovieClip* parent) {
    if (!movie_->character(id)) define(id, swf::Sprite{id, {}});
    return static_cast<swf::MovieClip&>(place(depth, id, matrix, parent));
}

QImage Scene::draw(int width, int height, swf::render::RenderQuality quality) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    swf::render::Renderer renderer(movie_);
    renderer.setQuality(quality);
    QPainter painter(&image);
    renderer.draw(painter, stage_->root(), QTransform::fromScale(1.0 / Px, 1.0 / Px));
    return image;
}

}  // namespace rv::test
