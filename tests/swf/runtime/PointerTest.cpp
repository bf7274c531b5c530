// The pointer as _xmouse and _ymouse see it: the object's place counts in whole pixels, and the
// point and the place each come back through the inverse scale in whole twips.
#include "../render/RenderFixtures.h"
#include "swf/runtime/Bounds.h"

#include <gtest/gtest.h>

using namespace rv::test;

struct PointerCase {
    const char* name;
    swf::Matrix matrix;
    QPointF expected;  // twips, for the pointer at (308, 340) pixels
};

TEST(Pointer, ComesBackThroughTheObjectsMatrixInWholeTwips) {
    for (const PointerCase& c : {
             // 125.5 and 320.25 pixels count as 126 and 320.
             PointerCase{"moved", {1, 0, 0, 1, 2510, 6405}, {3640, 400}},
             // 364.3 and 142.1 pixels count as 364 and 142; 6160 / 0.42 and 7280 / 0.42 round apart.
             PointerCase{"scaled down", {0.4199981689453125, 0, 0, 0.4199981689453125, 7286, 2842}, {-2666, 9429}},
             PointerCase{"scaled up", {1.329986572265625, 0, 0, 1.329986572265625, 7285, 5422}, {-842, 1038}},
             PointerCase{"scaled to nothing", {0, 0, 0, 0, 0, 0}, {308, 340}},
         }) {
        Scene scene;
        scene.define(1, swf::Sprite{1, {}});
        const swf::DisplayObject& object = scene.place(1, 1, c.matrix);
        EXPECT_EQ(swf::pointerIn(object, QPointF(6160, 6800)), c.expected) << c.name;
    }
}
