// Geometry of the demo's shapes.
#include "DemoShapes.h"

#include <QPointF>
#include <cmath>
#include <numbers>
#include <vector>

namespace rv::demo {
namespace {

using swfwriter::FillStyle;
using swfwriter::Gradient;
using swfwriter::GradientStop;
using swfwriter::LineStyle;
using swfwriter::Rgba;
using swfwriter::Shape;

constexpr double Pi = std::numbers::pi;

QPoint toTwips(QPointF p) { return {twips(p.x()), twips(p.y())}; }

QPointF polar(double radius, double radians) { return {radius * std::cos(radians), radius * std::sin(radians)}; }

double signedArea(const std::vector<QPointF>& points) {
    double sum = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const QPointF a = points[i], b = points[(i + 1) % points.size()];
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum;
}

// A smooth closed outline through the midpoints of a point loop, the points themselves being
// the curve controls. The fill goes on whichever side is the inside.
void addSmoothLoop(Shape& shape, const std::vector<QPointF>& points, uint32_t fill) {
    const bool clockwise = signedArea(points) > 0;
    auto mid = [&](size_t i) { return (points[i % points.size()] + points[(i + 1) % points.size()]) / 2; };
    const QPoint start = toTwips(mid(points.size() - 1));
    shape.moveTo(start.x(), start.y()).fill0(clockwise ? 0 : fill).fill1(clockwise ? fill : 0);
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint control = toTwips(points[i]), anchor = toTwips(mid(i));
        shape.curveTo(control.x(), control.y(), anchor.x(), anchor.y());
    }
}

Gradient gradient(std::vector<GradientStop> stops) { return {Gradient::Pad, Gradient::Normal, std::move(stops), 0}; }

swfwriter::Rect centredRect(double width, double height) {
    return {twips(-width / 2), twips(width / 2), twips(-height / 2), twips(height / 2)};
}

}  // namespace

Shape backgroundShape(int width, int height) {
    Shape s;
    // The gradient runs down the stage: its axis is turned a quarter turn.
    s.fills = {FillStyle::linear(
        swfwriter::gradientBox(twips(height), twips(width), twips(width / 2.0), twips(height / 2.0), 90),
        gradient({{0, {8, 12, 38}}, {150, {30, 16, 72}}, {255, {70, 14, 78}}}))};
    s.fill1(1).rectangle({0, twips(width), 0, twips(height)});
    return s;
}

Shape starFieldShape(uint16_t bitmapId, int tile, int width, int height) {
    Shape s;
    s.fills = {FillStyle::bitmap(bitmapId, swfwriter::Matrix::scale(20, 20))};
    s.fill1(1).rectangle({twips(-tile), twips(width), twips(-tile), twips(height)});
    return s;
}

Shape haloShape(double radius) {
    Shape s;
    Gradient g = gradient({{0, {160, 230, 255, 210}}, {100, {90, 120, 255, 110}}, {255, {70, 40, 170, 0}}});
    g.focalPoint = -0.35;
    s.fills = {FillStyle::focal(swfwriter::gradientBox(twips(2 * radius), twips(2 * radius), 0, 0, -50), g)};
    s.fill1(1).ellipse(0, 0, twips(radius), twips(radius));
    return s;
}

Shape vortexArmsShape(double radius, int arms) {
    Shape s;
    s.fills = {FillStyle::radial(swfwriter::gradientBox(twips(2 * radius), twips(2 * radius)),
                                 gradient({{0, {255, 255, 255, 255}},
                                           {60, {150, 240, 255, 240}},
                                           {160, {90, 120, 255, 215}},
                                           {255, {210, 70, 255, 150}}}))};
    constexpr int Samples = 20;
    for (int arm = 0; arm < arms; ++arm) {
        // An arm spirals out over most of a turn, thickest halfway, with radial thickness.
        std::vector<QPointF> outer, inner;
        for (int i = 0; i <= Samples; ++i) {
            const double t = static_cast<double>(i) / Samples;
            const double angle = 2 * Pi * arm / arms + 1.3 * Pi * t;
            const double r = radius * (0.1 + 0.9 * t), halfWidth = radius * 0.16 * std::sin(Pi * t);
            outer.push_back(polar(r + halfWidth, angle));
            inner.push_back(polar(r - halfWidth, angle));
        }
        outer.insert(outer.end(), inner.rbegin() + 1, inner.rend() - 1);
        addSmoothLoop(s, outer, 1);
    }
    return s;
}

Shape vortexCoreShape(double radius) {
    Shape s;
    s.fills = {FillStyle::radial(
        swfwriter::gradientBox(twips(2 * radius), twips(2 * radius)),
        gradient({{0, {255, 255, 255, 255}}, {120, {190, 245, 255, 200}}, {255, {120, 160, 255, 0}}}))};
    s.fill1(1).ellipse(0, 0, twips(radius), twips(radius));
    return s;
}

Shape pictureCardShape(uint16_t bitmapId, int width, int height) {
    Shape s;
    s.fills = {
        FillStyle::bitmap(bitmapId, swfwriter::Matrix::scale(20, 20, twips(-width / 2.0), twips(-height / 2.0)), true)};
    s.lines = {LineStyle{60, {255, 255, 255, 235}, {}, {}}};
    s.fill1(1).line(1).rectangle(centredRect(width, height));
    return s;
}

Shape cardShadowShape(int width, int height) {
    Shape s;
    s.fills = {FillStyle::solid({0, 0, 0, 90})};
    s.fill1(1).rectangle(centredRect(width + 6, height + 6));
    return s;
}

swfwriter::MorphShape starToCircleMorph(double radius) {
    constexpr int Points = 10;
    swfwriter::MorphShape m;
    m.fills = {{FillStyle::Radial,
                {},
                {},
                swfwriter::gradientBox(twips(2.2 * radius), twips(2.2 * radius)),
                swfwriter::gradientBox(twips(1.8 * radius), twips(1.8 * radius)),
                {{0, {255, 245, 150}}, {255, {255, 90, 40}}},
                {{0, {200, 255, 255}}, {255, {40, 120, 255}}},
                0}};
    m.lines = {{60, 120, {255, 255, 255, 230}, {255, 255, 255, 140}, {}, {}}};
    // Both outlines have the same ten curves: the star's are straight (control at the middle),
    // the circle's are arcs, so each point of the star slides onto the circle.
    const double circle = radius * 0.85, step = 2 * Pi / Points, top = -Pi / 2;
    auto starPoint = [&](int i) { return polar(i % 2 == 0 ? radius : radius * 0.45, top + i * step); };
    const QPoint startAt = toTwips(starPoint(0)), endAt = toTwips(polar(circle, top));
    m.start.moveTo(startAt.x(), startAt.y()).fill1(1).line(1);
    m.end.moveTo(endAt.x(), endAt.y());
    for (int i = 1; i <= Points; ++i) {
        const QPoint starControl = toTwips((starPoint(i - 1) + starPoint(i)) / 2), starAnchor = toTwips(starPoint(i));
        const QPoint arcControl = toTwips(polar(circle / std::cos(step / 2), top + (i - 0.5) * step));
        const QPoint arcAnchor = toTwips(polar(circle, top + i * step));
        m.start.curveTo(starControl.x(), starControl.y(), starAnchor.x(), starAnchor.y());
        m.end.curveTo(arcControl.x(), arcControl.y(), arcAnchor.x(), arcAnchor.y());
    }
    return m;
}

Shape titleShape(double unit, double strokeWidth) {
    // Letters on a 5 x 7 grid, two units apart, drawn as strokes; the word gap is five units.
    struct Stroke {
        enum Kind { Move, Line, Curve, Oval } kind;
        double x, y, x2 = 0, y2 = 0;
    };
    using K = Stroke::Kind;
    const std::vector<std::pair<char, std::vector<Stroke>>> letters = {
        {'R',
         {{K::Move, 0, 7},
          {K::Line, 0, 0},
          {K::Line, 3, 0},
          {K::Curve, 5, 0, 5, 1.75},
          {K::Curve, 5, 3.5, 3, 3.5},
          {K::Line, 0, 3.5},
          {K::Move, 2.6, 3.5},
          {K::Line, 5, 7}}},
        {'E',
         {{K::Move, 5, 0}, {K::Line, 0, 0}, {K::Line, 0, 7}, {K::Line, 5, 7}, {K::Move, 0, 3.5}, {K::Line, 4, 3.5}}},
        {'L', {{K::Move, 0, 0}, {K::Line, 0, 7}, {K::Line, 5, 7}}},
        {'V', {{K::Move, 0, 0}, {K::Line, 2.5, 7}, {K::Line, 5, 0}}},
        {'O', {{K::Oval, 2.5, 3.5, 2.5, 3.5}}},
        {'T', {{K::Move, 0, 0}, {K::Line, 5, 0}, {K::Move, 2.5, 0}, {K::Line, 2.5, 7}}},
        {'X', {{K::Move, 0, 0}, {K::Line, 5, 7}, {K::Move, 5, 0}, {K::Line, 0, 7}}},
    };
    const QString text = QStringLiteral("REEL VORTEX");
    const double width = 5 * (text.size() - 1) + 2 * (text.size() - 2) + 5;  // letters, gaps, the space
    Shape s;
    swfwriter::StrokeOptions round;
    s.lines = {LineStyle{static_cast<uint16_t>(twips(strokeWidth)), {255, 255, 255, 255}, round, {}}};
    s.line(1);
    double left = -width / 2;
    for (QChar c : text) {
        if (c == QLatin1Char(' ')) {
            left += 5;
            continue;
        }
        const auto found =
            std::find_if(letters.begin(), letters.end(), [&](auto& l) { return l.first == c.toLatin1(); });
        auto at = [&](double x, double y) { return QPoint(twips((left + x) * unit), twips((y - 3.5) * unit)); };
        for (const Stroke& k : found->second) {
            const QPoint p = at(k.x, k.y), q = at(k.x2, k.y2);
            switch (k.kind) {
                case K::Move: s.moveTo(p.x(), p.y()); break;
                case K::Line: s.lineTo(p.x(), p.y()); break;
                case K::Curve: s.curveTo(p.x(), p.y(), q.x(), q.y()); break;
                case K::Oval: s.ellipse(p.x(), p.y(), twips(k.x2 * unit), twips(k.y2 * unit)); break;
            }
        }
        left += 7;
    }
    return s;
}

Shape maskBandShape(double width, double height) {
    Shape s;
    s.fills = {FillStyle::solid({255, 255, 255, 255})};
    const double slant = height * 0.4;
    s.fill1(1).polygon({toTwips({-width / 2 + slant, -height / 2}), toTwips({width / 2 + slant, -height / 2}),
                        toTwips({width / 2 - slant, height / 2}), toTwips({-width / 2 - slant, height / 2})});
    return s;
}

}  // namespace rv::demo
