#include "swf/render/ShapeCache.h"

#include "swf/render/MorphBlend.h"

namespace swf::render {

const CompiledShape& ShapeCache::shape(const Shape& shape) {
    auto& entry = shapes_[&shape];
    if (!entry) entry = std::make_unique<CompiledShape>(compileShape(shape));
    return *entry;
}

const CompiledShape& ShapeCache::morph(const MorphShape& morph, std::uint16_t ratio) {
    const auto key = std::make_pair(&morph, ratio);
    if (const auto found = morphs_.find(key); found != morphs_.end()) return *found->second;
    if (morphs_.size() >= MaxMorphEntries) morphs_.clear();
    const BlendedShape blended = blendMorph(morph, ratio / 65535.0);
    auto compiled = std::make_unique<CompiledShape>(
        compileShape(blended.fills, blended.lines, blended.records, Qt::OddEvenFill));
    return *morphs_.emplace(key, std::move(compiled)).first->second;
}

}  // namespace swf::render
