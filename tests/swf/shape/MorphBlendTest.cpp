// Blending a morph's start and end edges, at coordinates far from the origin.
#include <gtest/gtest.h>

#include <limits>

#include "swf/shape/MorphBlend.h"

namespace {

using swf::CurvedEdge;
using swf::StraightEdge;
using swf::StyleChange;

// A straight edge paired with a curved one becomes a curve whose control point is halfway along
// the straight edge, also when the two ends lie so far apart that their sum leaves 32 bits.
TEST(MorphBlend, StraightEdgeMidpointOfFarCoordinates) {
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max() - 10;
    swf::MorphShape morph;
    StyleChange move;
    move.moveX = big;
    move.moveY = -big;
    morph.startRecords = {move, StraightEdge{big - 4, -big + 6}};
    morph.endRecords = {move, CurvedEdge{0, 0, 0, 0}};

    const swf::BlendedShape blended = swf::blendMorph(morph, 0.0);
    ASSERT_EQ(blended.records.size(), 2u);
    const auto* edge = std::get_if<CurvedEdge>(&blended.records[1]);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(*edge, (CurvedEdge{big - 2, -big + 3, big - 4, -big + 6}));
}

}  // namespace
