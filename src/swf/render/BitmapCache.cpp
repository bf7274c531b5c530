#include "swf/render/BitmapCache.h"

#include "swf/render/ColorEffects.h"

namespace swf::render {

QImage BitmapCache::image(std::uint16_t id, const ColorTransform& transform) {
    const Character* character = movie_->character(id);
    const auto* bitmap = character ? std::get_if<Bitmap>(character) : nullptr;
    return bitmap ? image(*bitmap, transform) : QImage();
}

QImage BitmapCache::image(const Bitmap& bitmap, const ColorTransform& transform) {
    const QImage& original = bitmap.image();
    if (transform.isIdentity() || original.isNull()) return original;

    const Key key{&bitmap,        transform.rMult, transform.gMult, transform.bMult, transform.aMult,
                  transform.rAdd, transform.gAdd,  transform.bAdd,  transform.aAdd};
    if (const auto found = recoloured_.find(key); found != recoloured_.end()) return found->second;
    if (recoloured_.size() >= MaxRecoloured) recoloured_.clear();
    return recoloured_.emplace(key, transformed(original, transform)).first->second;
}

}  // namespace swf::render
