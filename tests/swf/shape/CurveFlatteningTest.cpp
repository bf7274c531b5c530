// Curves turned into segments: every point of the curve stays within the tolerance of them, the
// last segment ends on the curve's end, and an even spread keeps the count low.
#include <gtest/gtest.h>

#include "swf/shape/CurveFlattening.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace {

struct CurveCase {
    const char* name;
    QPointF from, control, to;
    double tolerance;
};

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

double distanceToPolyline(QPointF p, QPointF start, const std::vector<QPointF>& points) {
    double best = QLineF(p, start).length();
    QPointF previous = start;
    for (QPointF point : points) {
        best = std::min(best, distanceToSegment(p, previous, point));
        previous = point;
    }
    return best;
}

// Segments of equal steps of the curve's parameter that keep the same tolerance.
int evenStepCount(const CurveCase& c) {
    const QPointF bend = c.from - 2 * c.control + c.to;
    return std::max(1, int(std::ceil(std::sqrt(std::hypot(bend.x(), bend.y()) / (4 * c.tolerance)))));
}

class Flattening : public ::testing::TestWithParam<CurveCase> {};

TEST_P(Flattening, StaysWithinTheToleranceInFewSegments) {
    const CurveCase& c = GetParam();
    std::vector<QPointF> points;
    swf::flattenQuad(c.from, c.control, c.to, c.tolerance, points);
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.back(), c.to);
    for (int i = 0; i <= 400; ++i) {
        const double t = i / 400.0, u = 1 - t;
        const QPointF onCurve = u * u * c.from + 2 * u * t * c.control + t * t * c.to;
        ASSERT_LE(distanceToPolyline(onCurve, c.from, points), c.tolerance * 1.05) << "at t = " << t;
    }
    EXPECT_LE(int(points.size()), evenStepCount(c));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Flattening,
    ::testing::Values(CurveCase{"GentleArc", {0, 0}, {1000, 400}, {2000, 0}, 2.0},
                      CurveCase{"QuarterRound", {0, 1000}, {0, 0}, {1000, 0}, 2.0},
                      // Nearly folding back on itself: most of the bend is at one point.
                      CurveCase{"SharpTurn", {0, 0}, {5000, 40}, {0, 80}, 2.0},
                      CurveCase{"LopsidedControl", {0, 0}, {1800, 900}, {2000, 0}, 0.5},
                      CurveCase{"TinyCurve", {10, 10}, {11, 12}, {12, 10}, 2.0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Flattening, StraightOrDegenerateCurvesAreOneSegment) {
    for (const CurveCase& c : {CurveCase{"ControlOnTheChord", {0, 0}, {50, 50}, {100, 100}, 2.0},
                               CurveCase{"AllOnePoint", {7, 7}, {7, 7}, {7, 7}, 2.0},
                               CurveCase{"NoTolerance", {0, 0}, {100, 100}, {200, 0}, 0.0}}) {
        std::vector<QPointF> points;
        swf::flattenQuad(c.from, c.control, c.to, c.tolerance, points);
        EXPECT_EQ(points, std::vector<QPointF>{c.to}) << c.name;
    }
}

}  // namespace
