// Compiled shapes kept for the life of a renderer: each shape once, each morph once per ratio.
#pragma once

#include "swf/format/Shape.h"
#include "swf/render/ShapeCompiler.h"
#include "swf/runtime/DynamicDrawing.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>

namespace swf::render {

class ShapeCache {
public:
    // The definitions are owned by the movie, which outlives the cache.
    const CompiledShape& shape(const Shape& shape);
    const CompiledShape& morph(const MorphShape& morph, std::uint16_t ratio);
    // What a script drew into a clip, compiled again whenever it changed.
    const CompiledShape& drawing(const DynamicDrawing& drawing);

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
    std::unordered_map<const DynamicDrawing*, DrawingEntry> drawings_;
};

}  // namespace swf::render
