// The 256 colours of a gradient, one per ratio, as the player builds them from the records:
// shared by gradient fills and the gradient glow and bevel filters.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Styles.h"

#include <array>
#include <vector>

namespace swf::render {

using GradientTable = std::array<Rgba, 256>;

// Records are taken in ratio order; records that share a ratio each get the next ratio up.
// Colours blend between records (in linear RGB when asked) and hold beyond the first and last.
// An empty list gives transparent black throughout.
GradientTable gradientTable(std::vector<GradientRecord> records, InterpolationMode mode);

}  // namespace swf::render
