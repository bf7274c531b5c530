// Gradient fills as Qt gradients: the format's gradient square, spread and interpolation modes.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Styles.h"

#include <QBrush>
#include <cstddef>
#include <unordered_map>

namespace swf::render {

// The brush for a gradient fill style, in the shape's twips (the fill matrix is the brush
// transform). A gradient with no stops paints nothing.
QBrush gradientBrush(const FillStyle& style, const ColorTransform& colorTransform);

// Gradient brushes made once per fill style and colour transform: making one (its colour table and
// Qt's stops) took most of the allocations of a frame full of gradients.
class GradientBrushes {
public:
    const QBrush& brush(const FillStyle& style, const ColorTransform& colorTransform);

private:
    // A fade passes through many colour transforms; past this many brushes the cache starts over.
    static constexpr std::size_t MaxBrushes = 256;

    struct Key {
        FillStyle style;
        ColorTransform colors;
    };
    // Looked up without copying the style.
    struct KeyView {
        const FillStyle& style;
        const ColorTransform& colors;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const Key& key) const { return (*this)(KeyView{key.style, key.colors}); }
        std::size_t operator()(const KeyView& key) const;
    };
    struct Equal {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return a.style == b.style && a.colors == b.colors;
        }
    };
    std::unordered_map<Key, QBrush, Hash, Equal> brushes_;
};

}  // namespace swf::render
