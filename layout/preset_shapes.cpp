/*
 * Turns a preset shape name into a QPainterPath fitted to a rectangle. presetShapePath compares
 * the name with one group after another and builds the outline of the first match from the edges
 * and centre held in a Box. Sizes come from adjust values, mostly fractions of the shorter side,
 * with a default for each shape. Straight-sided outlines end in polygonPath, and a name that
 * matches nothing becomes a plain rectangle. No state is kept between calls.
 */
#include "layout/preset_shapes.h"

#include <algorithm>
#include <cmath>

namespace docmodel {
namespace {

constexpr double kPi = 3.141592653589793;

// The index-th adjust value, or `fallback` when it is missing or not finite
// (a file's "inf" would otherwise turn every point into NaN).
double adjustValue(const std::vector<double>& adjust, std::size_t index, double fallback)
{
    if (index < adjust.size() && std::isfinite(adjust[index]))
        return adjust[index];
    return fallback;
}

// The rectangle's edges, size and centre under short names; s is the shorter side, which keeps
// corners and slants in proportion when the shape is stretched.
struct Box {
    // Inside the initialisers r means the QRectF argument, which hides the member of the same
    // name.
    explicit Box(const QRectF& r)
        : l(r.left()), t(r.top()), r(r.right()), b(r.bottom()), w(r.width()), h(r.height()),
          cx(r.center().x()), cy(r.center().y()), s(std::min(r.width(), r.height()))
    {
    }
    double l, t, r, b, w, h, cx, cy, s;
};

QPainterPath roundedRect(const QRectF& rect, double rx, double ry)
{
    // Qt would clamp a larger radius too; said here because the outline relies on it.
    rx = std::min(rx, rect.width() / 2);
    ry = std::min(ry, rect.height() / 2);
    QPainterPath path;
    path.addRoundedRect(rect, rx, ry, Qt::AbsoluteSize);
    return path;
}

// Outer and inner corners alternate, starting straight up because y grows downwards. Five points
// give ten corners 36 degrees apart. The radius comes from the shorter side, so the star stays
// regular in a wide rectangle.
QPainterPath starPath(const Box& x, int points, double innerRadius)
{
    std::vector<QPointF> outline;
    for (int k = 0; k < points * 2; ++k) {
        const double t = kPi * k / points - kPi / 2;
        const double radius = k % 2 == 0 ? x.s / 2 : innerRadius;
        outline.emplace_back(x.cx + std::cos(t) * radius, x.cy + std::sin(t) * radius);
    }
    return polygonPath(outline);
}

} // namespace

// Closing the subpath draws the last edge, so callers do not repeat the first point. No points
// give an empty path.
QPainterPath polygonPath(const std::vector<QPointF>& points)
{
    QPainterPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i]);
    path.closeSubpath();
    return path;
}

// Direction 0 points right, 1 left, 2 up and any other value down.
QPainterPath arrowShapePath(const QRectF& rect, const std::vector<double>& adjust, int direction)
{
    const Box x(rect);
    // h is half a thickness, measured to both sides of the centre line. For a 100 by 40 rectangle
    // without adjust values, s is 40, h is 10 and p is 20.
    const double h = adjustValue(adjust, 0, 0.5) * x.s / 2;
    const double p = adjustValue(adjust, 1, 0.5) * x.s;
    switch (direction) {
    case 0:
        return polygonPath({{x.l, x.cy - h}, {x.r - p, x.cy - h}, {x.r, x.cy}, {x.r - p, x.cy + h}, {x.l, x.cy + h}});
    case 1:
        return polygonPath({{x.r, x.cy - h}, {x.l + p, x.cy - h}, {x.l, x.cy}, {x.l + p, x.cy + h}, {x.r, x.cy + h}});
    case 2:
        return polygonPath({{x.cx - h, x.b}, {x.cx - h, x.t + p}, {x.cx, x.t}, {x.cx + h, x.t + p}, {x.cx + h, x.b}});
    default:
        return polygonPath({{x.cx - h, x.t}, {x.cx - h, x.b - p}, {x.cx, x.b}, {x.cx + h, x.b - p}, {x.cx + h, x.t}});
    }
}

QPainterPath presetShapePath(const QString& preset, const QRectF& rect, const std::vector<double>& adjust)
{
    const Box x(rect);
    // Names are matched exactly, including case.
    const auto is = [&preset](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [&preset](const char* name) { return preset == QLatin1String(name); });
    };
    // Reads the first adjust value only; the arrows need two and receive the whole list.
    const auto a = [&adjust](double fallback) { return adjustValue(adjust, 0, fallback); };

    if (is({"ellipse", "oval", "flowChartConnector"})) {
        QPainterPath path;
        path.addEllipse(rect);
        return path;
    }
    // These names share one outline with four equal corners. The default radius for a shorter side
    // of 60 is about 10.
    if (is({"roundRect", "round1Rect", "round2SameRect", "actionButtonBlank"})) {
        const double radius = a(0.16667) * x.s;
        return roundedRect(rect, radius, radius);
    }
    if (is({"flowChartTerminator"}))
        return roundedRect(rect, x.h * 0.5, x.h * 0.5);
    if (is({"triangle"}))
        return polygonPath({{x.cx, x.t}, {x.r, x.b}, {x.l, x.b}});
    if (is({"rtTriangle"}))
        return polygonPath({{x.l, x.t}, {x.r, x.b}, {x.l, x.b}});
    if (is({"diamond", "flowChartDecision"}))
        return polygonPath({{x.cx, x.t}, {x.r, x.cy}, {x.cx, x.b}, {x.l, x.cy}});
    if (is({"parallelogram", "flowChartInputOutput"})) {
        const double d = a(0.25) * x.s;
        return polygonPath({{x.l + d, x.t}, {x.r, x.t}, {x.r - d, x.b}, {x.l, x.b}});
    }
    if (is({"trapezoid"})) {
        const double d = a(0.25) * x.s;
        return polygonPath({{x.l + d, x.t}, {x.r - d, x.t}, {x.r, x.b}, {x.l, x.b}});
    }
    if (is({"pentagon"})) {
        std::vector<QPointF> points;
        for (int k = 0; k < 5; ++k) {
            // Corners lie 72 degrees apart from the top. Width and height scale separately, so
            // this shape stretches with the rectangle, unlike starPath.
            const double t = 2 * kPi * k / 5 - kPi / 2;
            points.emplace_back(x.cx + std::cos(t) * x.w / 2, x.cy + std::sin(t) * x.h / 2);
        }
        return polygonPath(points);
    }
    if (is({"homePlate"})) {
        const double d = a(0.5) * x.s;
        return polygonPath({{x.l, x.t}, {x.r - d, x.t}, {x.r, x.cy}, {x.r - d, x.b}, {x.l, x.b}});
    }
    if (is({"hexagon"})) {
        // The value is halved, so the default slant is a quarter of the shorter side.
        const double d = a(0.5) * x.s / 2;
        return polygonPath({{x.l + d, x.t}, {x.r - d, x.t}, {x.r, x.cy}, {x.r - d, x.b}, {x.l + d, x.b}, {x.l, x.cy}});
    }
    if (is({"chevron"})) {
        // The notch on the left is as deep as the point on the right, so both ends run parallel.
        const double d = a(0.5) * x.s;
        return polygonPath({{x.l, x.t}, {x.r - d, x.t}, {x.r, x.cy}, {x.r - d, x.b}, {x.l, x.b}, {x.l + d, x.cy}});
    }
    if (is({"rightArrow"}))
        return arrowShapePath(rect, adjust, 0);
    if (is({"leftArrow"}))
        return arrowShapePath(rect, adjust, 1);
    if (is({"upArrow"}))
        return arrowShapePath(rect, adjust, 2);
    if (is({"downArrow"}))
        return arrowShapePath(rect, adjust, 3);
    // For a shorter side of 100 the inner radius is about 19.1 against an outer radius of 50.
    if (is({"star5"}))
        return starPath(x, 5, a(0.19098) * x.s);
    if (is({"star4"})) {
        // The tips touch the middle of each side, while the inner corners sit d from the centre
        // along both axes: 20 for a shorter side of 100.
        const double d = a(0.2) * x.s;
        return polygonPath({{x.cx, x.t}, {x.cx + d, x.cy - d}, {x.r, x.cy}, {x.cx + d, x.cy + d}, {x.cx, x.b},
                            {x.cx - d, x.cy + d}, {x.l, x.cy}, {x.cx - d, x.cy - d}});
    }
    if (is({"plus", "cross"})) {
        // d is half an arm's thickness; by default the arms are half the shorter side thick.
        const double d = a(0.5) * x.s / 2;
        return polygonPath({{x.cx - d, x.t}, {x.cx + d, x.t}, {x.cx + d, x.cy - d}, {x.r, x.cy - d}, {x.r, x.cy + d},
                            {x.cx + d, x.cy + d}, {x.cx + d, x.b}, {x.cx - d, x.b}, {x.cx - d, x.cy + d},
                            {x.l, x.cy + d}, {x.l, x.cy - d}, {x.cx - d, x.cy - d}});
    }
    if (is({"donut", "ring"})) {
        // m is the share of the width and height the hole takes: 0.75 by default.
        const double m = 1 - a(0.25);
        QPainterPath path;
        // Both ellipses run the same way round, so the winding rule would fill the hole; odd-even
        // leaves it open.
        path.setFillRule(Qt::OddEvenFill);
        path.addEllipse(rect);
        path.addEllipse(QRectF(x.cx - m * x.w / 2, x.cy - m * x.h / 2, m * x.w, m * x.h));
        return path;
    }
    // An open path from top left to bottom right; closing it would add a second stroke back.
    if (is({"line"})) {
        QPainterPath path;
        path.moveTo(x.l, x.t);
        path.lineTo(x.r, x.b);
        return path;
    }
    QPainterPath path;
    path.addRect(rect);
    return path;
}

} // namespace docmodel
