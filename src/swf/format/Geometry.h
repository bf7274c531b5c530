// Plain geometry records of the format: rectangles and affine matrices, in twips.
#pragma once

#include <QTransform>
#include <cstdint>

namespace swf {

// Twips (1/20 pixel). A RECT with min > max is kept as read; width()/height() clamp at 0.
struct Rect {
    std::int32_t xMin = 0;
    std::int32_t xMax = 0;
    std::int32_t yMin = 0;
    std::int32_t yMax = 0;

    std::int32_t width() const { return xMax > xMin ? xMax - xMin : 0; }
    std::int32_t height() const { return yMax > yMin ? yMax - yMin : 0; }
    bool operator==(const Rect&) const = default;
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty. a/d are the format's ScaleX/ScaleY, b is RotateSkew0,
// c is RotateSkew1 (all decoded from 16.16), tx/ty are twips. Laid out as QTransform's m11 m12 m21 m22.
struct Matrix {
    double a = 1.0;
    double b = 0.0;
    double c = 0.0;
    double d = 1.0;
    double tx = 0.0;
    double ty = 0.0;

    QTransform toTransform() const { return QTransform(a, b, c, d, tx, ty); }
    // The matrix that applies `inner` first and then this one (parent * child).
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    bool operator==(const Matrix&) const = default;
};

}  // namespace swf
