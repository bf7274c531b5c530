#include "swf/shape/CurveFlattening.h"

#include <algorithm>
#include <cmath>

namespace swf {

namespace {

// Close approximations of the integral of the parabola's curvature-based spacing and its inverse.
double parabolaIntegral(double x) {
    constexpr double D = 0.67;
    return x / (1.0 - D + std::pow(D * D * D * D + 0.25 * x * x, 0.25));
}

double parabolaInverseIntegral(double x) {
    constexpr double B = 0.39;
    return x * (1.0 - B + std::sqrt(B * B + 0.25 * x * x));
}

QPointF pointAt(QPointF from, QPointF control, QPointF to, double t) {
    const double u = 1.0 - t;
    return u * u * from + 2.0 * u * t * control + t * t * to;
}

}  // namespace

void flattenQuad(QPointF from, QPointF control, QPointF to, double tolerance, std::vector<QPointF>& out) {
    const double ddx = 2.0 * control.x() - from.x() - to.x();
    const double ddy = 2.0 * control.y() - from.y() - to.y();
    const double cross = (to.x() - from.x()) * ddy - (to.y() - from.y()) * ddx;
    // A curve whose control point lies on its chord is a line.
    if (std::abs(cross) < 1e-9 || !(tolerance > 0.0)) {
        out.push_back(to);
        return;
    }
    const double x0 = ((control.x() - from.x()) * ddx + (control.y() - from.y()) * ddy) / cross;
    const double x2 = ((to.x() - control.x()) * ddx + (to.y() - control.y()) * ddy) / cross;
    const double scale = std::abs(cross) / (std::hypot(ddx, ddy) * std::abs(x2 - x0));
    const double a0 = parabolaIntegral(x0);
    const double a2 = parabolaIntegral(x2);
    const double sqrtScale = std::sqrt(scale);
    const double sqrtTolerance = std::sqrt(tolerance);
    // Where the curve passes its sharpest point, the spacing near it sets the count.
    const double spread = (x0 < 0.0) == (x2 < 0.0)
                              ? std::abs(a2 - a0) * sqrtScale
                              : sqrtTolerance * std::abs(a2 - a0) / parabolaIntegral(sqrtTolerance / sqrtScale);
    const double wanted = std::ceil(0.5 * spread / sqrtTolerance);
    const int count = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 1.0, 1000.0)) : 1;
    const double u0 = parabolaInverseIntegral(a0);
    const double u2 = parabolaInverseIntegral(a2);
    for (int i = 1; i < count; ++i) {
        const double u = parabolaInverseIntegral(a0 + (a2 - a0) * i / count);
        out.push_back(pointAt(from, control, to, (u - u0) / (u2 - u0)));
    }
    out.push_back(to);
}

}  // namespace swf
