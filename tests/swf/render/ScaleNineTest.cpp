// Scale-9 grids: corners keep their size under the object's scale, the centre takes the rest,
// and corners that no longer fit shrink together.
#include "swf/render/ScaleNine.h"

#include <gtest/gtest.h>

namespace {

using swf::render::ScaleNine;

struct AxisCase {
    const char* what;
    double scale;
    double in;
    double out;  // before the object's matrix scales it
};

// Bounds 0 ... 100 with the centre 20 ... 80 along x; y has no grid lines of its own.
const AxisCase Cases[] = {
    {"twice as wide: the left corner halves, so it is drawn at its size", 2, 20, 10},
    {"twice as wide: the left corner's inside", 2, 10, 5},
    {"twice as wide: the centre stretches", 2, 50, 50},
    {"twice as wide: the right corner", 2, 90, 95},
    {"twice as wide: the edges stay", 2, 100, 100},
    {"half as wide: corners double", 0.5, 20, 40},
    {"half as wide: the centre shrinks to fill what is left", 0.5, 50, 50},
    {"a fifth as wide: corners shrink together, the centre vanishes", 0.2, 20, 50},
    {"a fifth as wide: the right corner", 0.2, 90, 75},
    {"mirrored, twice as wide: as unmirrored", -2, 20, 10},
};

TEST(ScaleNine, CornersKeepTheirDrawnSize) {
    for (const AxisCase& c : Cases) {
        SCOPED_TRACE(c.what);
        const ScaleNine grid(QRectF(0, 0, 100, 100), QRectF(20, 0, 60, 100), c.scale, 1);
        EXPECT_DOUBLE_EQ(grid.map(QPointF(c.in, 30)).x(), c.out);
        EXPECT_DOUBLE_EQ(grid.map(QPointF(c.in, 30)).y(), 30);
    }
}

TEST(ScaleNine, PathsMoveEveryPoint) {
    const ScaleNine grid(QRectF(0, 0, 100, 100), QRectF(20, 20, 60, 60), 2, 4);
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(10, 90);
    path.lineTo(100, 100);
    const QPainterPath mapped = grid.map(path);
    ASSERT_EQ(mapped.elementCount(), 3);
    EXPECT_EQ(QPointF(mapped.elementAt(0)), QPointF(0, 0));
    EXPECT_EQ(QPointF(mapped.elementAt(1)), QPointF(5, 97.5));  // inside the bottom-left corner
    EXPECT_EQ(QPointF(mapped.elementAt(2)), QPointF(100, 100));
}

TEST(ScaleNine, CentreOutsideTheBoundsOrEmptyStaysFinite) {
    const ScaleNine outside(QRectF(0, 0, 100, 100), QRectF(-50, 120, 400, 10), 3, 0);
    const QPointF p = outside.map(QPointF(40, 40));
    EXPECT_TRUE(std::isfinite(p.x()));
    EXPECT_TRUE(std::isfinite(p.y()));
    const ScaleNine empty(QRectF(0, 0, 100, 100), QRectF(50, 50, 0, 0), 2, 2);
    EXPECT_DOUBLE_EQ(empty.map(QPointF(25, 75)).x(), 12.5);
    EXPECT_DOUBLE_EQ(empty.map(QPointF(25, 75)).y(), 87.5);
}

}  // namespace
