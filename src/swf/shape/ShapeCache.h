// Compiled shapes kept for the life of a stage and shared by drawing and hit testing: each shape
// once, each morph once per ratio.
#pragma once

#include "swf/format/Shape.h"
#include "swf/shape/ShapeCompiler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

namespace swf {

class ShapeCache {
public:
    // The definitions are owned by movies that outlive the cache (the stage keeps them).
    const CompiledShape& shape(const Shape& shape);
    const CompiledShape& morph(const MorphShape& morph, std::uint16_t ratio);
    // A shape that changes (what a script drew into a clip), by its owner: compiled again
    // whenever `version` changed. Versions must be unique across owners.
    const CompiledShape& drawing(const void* owner, std::uint64_t version, const Shape& shape);

private:
    // A tween passes through many ratios once; past this many the morph entries start over.
    static constexpr std::size_t MaxMorphEntries = 1024;

    std::unordered_map<const Shape*, std::unique_ptr<CompiledShape>> shapes_;
    std::map<std::pair<const MorphShape*, std::uint16_t>, std::unique_ptr<CompiledShape>> morphs_;
    // By drawing; versions are unique across drawings, so a drawing freed and another made at the
    // same address never meets a stale entry.
    struct DrawingEntry {
        std::uint64_t version = 0;
        std::unique_ptr<CompiledShape> compiled;
    };
    std::unordered_map<const void*, DrawingEntry> drawings_;
};

}  // namespace swf
