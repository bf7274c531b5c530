// Pixels covered without antialiasing: a pixel is covered when its centre lies inside; a centre
// exactly on an edge goes to the area right of and below it; nothing is lost to rounding.
#include <gtest/gtest.h>

#include "swf/render/AliasedArea.h"

#include <cmath>
#include <limits>

namespace {

using swf::render::aliasedArea;

const QRect Bounds(0, 0, 100, 100);
const QTransform TwipsToPixels = QTransform::fromScale(0.05, 0.05);

QPainterPath rectangleTwips(double x0, double y0, double x1, double y1, Qt::FillRule rule = Qt::WindingFill) {
    QPainterPath path;
    path.setFillRule(rule);
    path.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)));
    return path;
}

struct RectCase {
    const char* name;
    QRectF pixels;  // the rectangle's edges, in pixels
    QRect covered;
};

class CentreRule : public ::testing::TestWithParam<RectCase> {};

TEST_P(CentreRule, CoversThePixelsWhoseCentresLieInside) {
    const QRectF r = GetParam().pixels;
    const QRegion area = aliasedArea(rectangleTwips(r.left() * 20, r.top() * 20, r.right() * 20, r.bottom() * 20),
                                     TwipsToPixels, Bounds);
    EXPECT_EQ(area, QRegion(GetParam().covered));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentreRule,
    ::testing::Values(RectCase{"EdgesOnPixelBoundaries", QRectF(QPointF(2, 2), QPointF(5, 5)), QRect(2, 2, 3, 3)},
                      // Edges through the centres: the top and left rows are in, the others out.
                      RectCase{"EdgesThroughCentres", QRectF(QPointF(2.5, 2.5), QPointF(5.5, 5.5)), QRect(2, 2, 3, 3)},
                      // 1/200 of a pixel past a centre is enough, where a 1/64 grid would not see it.
                      RectCase{"EdgesJustPastCentres", QRectF(QPointF(2.505, 2.505), QPointF(5.495, 5.495)),
                               QRect(3, 3, 2, 2)},
                      RectCase{"ThinnerThanAPixelBetweenCentres", QRectF(QPointF(2.6, 2), QPointF(3.4, 5)), QRect()},
                      RectCase{"ClippedToTheBounds", QRectF(QPointF(-50, 90), QPointF(500, 5000)),
                               QRect(0, 90, 100, 10)}),
    [](const auto& param) { return std::string(param.param.name); });

// A one-pixel band whose edges reach pixel centres only through the twips-to-pixels scale and a
// translation: 389 * 0.05 + 3.05 comes out a hair above 22.5 in doubles, yet the band is row 22.
TEST(AliasedArea, EdgesMeantForCentresAreNotMovedByRoundingErrors) {
    const QTransform toDevice = TwipsToPixels * QTransform::fromTranslate(0, 3.05);
    ASSERT_GT(toDevice.map(QPointF(0, 389)).y(), 22.5);
    EXPECT_EQ(aliasedArea(rectangleTwips(0, 389, 400, 409), toDevice, Bounds), QRegion(0, 22, 20, 1));
}

TEST(AliasedArea, FillRulesDecideOverlaps) {
    QPainterPath twice = rectangleTwips(0, 0, 200, 200);
    twice.addPath(rectangleTwips(100, 100, 300, 300));
    const QRegion overlap(5, 5, 5, 5);
    EXPECT_EQ(aliasedArea(twice, TwipsToPixels, Bounds).intersected(overlap), overlap);
    twice.setFillRule(Qt::OddEvenFill);
    EXPECT_TRUE(aliasedArea(twice, TwipsToPixels, Bounds).intersected(overlap).isEmpty());
}

TEST(AliasedArea, CurvesBulgeAsFarAsTheCurveDoes) {
    // A round-topped shape: the curve's peak is 5 pixels above its chord, at y = 5.
    QPainterPath path;
    path.moveTo(0, 400);
    path.quadTo(400, -200, 800, 400);
    path.closeSubpath();
    const QRegion area = aliasedArea(path, TwipsToPixels, Bounds);
    EXPECT_EQ(area.boundingRect().top(), 5);
    EXPECT_TRUE(area.contains(QPoint(20, 6)));
    EXPECT_FALSE(area.contains(QPoint(20, 4)));
}

TEST(AliasedArea, PointsThatAreNotNumbersDrawNothing) {
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(std::numeric_limits<double>::quiet_NaN(), 400);
    path.lineTo(400, std::numeric_limits<double>::infinity());
    path.closeSubpath();
    EXPECT_TRUE(aliasedArea(path, TwipsToPixels, Bounds).isEmpty());
    EXPECT_TRUE(aliasedArea(rectangleTwips(0, 0, 200, 200), QTransform(0, 0, 0, 0, 0, 0), Bounds).isEmpty());
}

}  // namespace
