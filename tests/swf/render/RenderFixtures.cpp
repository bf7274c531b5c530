#include "RenderFixtures.h"

#include <QPainter>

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

swf::Shape shape(swf::FillStyles fills, swf::ShapeRecords records, swf::LineStyles lines) {
    swf::Shape result;
    result.fills = std::move(fills);
    result.lines = std::move(lines);
    result.records = std::move(records);
    return result;
}

Scene::Scene() : movie_(std::make_shared<swf::Movie>()) {}

void Scene::define(std::uint16_t id, swf::Character character) { movie_->dictionary.emplace(id, std::move(character)); }

swf::DisplayObject& Scene::place(int depth, std::uint16_t id, swf::Matrix matrix, swf::DisplayList* list) {
    swf::DisplayObject& object = (list ? *list : list_).objects()[depth];
    object.depth = depth;
    object.characterId = id;
    object.character = movie_->character(id);
    object.matrix = matrix;
    return object;
}

swf::DisplayList& Scene::placeSprite(int depth, std::uint16_t id, swf::Matrix matrix, swf::DisplayList* list) {
    if (!movie_->character(id)) define(id, swf::Sprite{id, {}});
    swf::DisplayObject& object = place(depth, id, matrix, list);
    object.sprite = std::make_unique<swf::SpriteInstance>(std::get<swf::Sprite>(*object.character).timeline);
    return object.sprite->displayList();
}

QImage Scene::draw(int width, int height, swf::render::RenderQuality quality) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    swf::render::Renderer renderer(movie_);
    renderer.setQuality(quality);
    QPainter painter(&image);
    renderer.draw(painter, list_, QTransform::fromScale(1.0 / Px, 1.0 / Px));
    return image;
}

}  // namespace rv::test
