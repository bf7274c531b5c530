#include "swf/shape/ShapeCache.h"

#include "swf/shape/MorphBlend.h"

namespace swf {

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
    auto compiled =
        std::make_unique<CompiledShape>(compileShape(blended.fills, blended.lines, blended.records, Qt::OddEvenFill));
    return *morphs_.emplace(key, std::move(compiled)).first->second;
}

const CompiledShape& ShapeCache::drawing(const void* owner, std::uint64_t version, const Shape& shape) {
    // Clips come and go; a cache that grows past this starts over.
    constexpr std::size_t MaxDrawings = 4096;
    if (drawings_.size() >= MaxDrawings && !drawings_.contains(owner)) drawings_.clear();
    DrawingEntry& entry = drawings_[owner];
    if (!entry.compiled || entry.version != version) {
        entry.compiled = std::make_unique<CompiledShape>(compileShape(shape));
        entry.version = version;
    }
    return *entry.compiled;
}

}  // namespace swf
