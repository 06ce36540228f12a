/*
 * Checks the painter paths that presetShapePath builds from a preset name, a rectangle and a list
 * of adjust values. Straight-sided shapes are compared point by point, after the helpers flatten a
 * path into its elements and drop the closing point. Curved shapes are probed instead, by hit
 * tests on either side of an arc or by filling the path into an image and reading pixels.
 */
#include "layout/preset_shapes.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using docmodel::presetShapePath;

// Copies each path element as a point. A curve would contribute its control points too, so the
// result is a list of corners only for paths made of straight segments.
std::vector<QPointF> pathPoints(const QPainterPath& path)
{
    std::vector<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    return points;
}

// The path's points, without the closing repetition of the first one.
std::vector<QPointF> polygonPoints(const QPainterPath& path)
{
    // A path of one point keeps it: the closing point is dropped only when something else is left.
    std::vector<QPointF> points = pathPoints(path);
    if (points.size() > 1 && points.back() == points.front())
        points.pop_back();
    return points;
}

// Order counts as well as position: a shape that starts at another corner or runs the other way
// round fails.
void expectPoints(const std::vector<QPointF>& actual, const std::vector<QPointF>& expected)
{
    // A fatal failure returns from this helper only, which keeps the loop below from indexing past
    // the shorter list; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), 1e-6) << "point " << i;
        EXPECT_NEAR(actual[i].y(), expected[i].y(), 1e-6) << "point " << i;
    }
}

const QRectF kWide(0, 0, 200, 100);

TEST(PresetShapes, PolygonsFollowTheirAdjustValuesAndDefaults)
{
    struct Case {
        const char* preset;
        std::vector<double> adjust;
        std::vector<QPointF> points;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The adjust values scale with the 100-unit height here, not the 200-unit width: in {0.3, 0.2}
    // the shaft is 30 high, from y 35 to 65, and the point is 20 long, starting at x 180.
    const std::vector<Case> cases = {
        {"hexagon", {}, {{25, 0}, {175, 0}, {200, 50}, {175, 100}, {25, 100}, {0, 50}}},
        {"chevron", {}, {{0, 0}, {150, 0}, {200, 50}, {150, 100}, {0, 100}, {50, 50}}},
        {"rightArrow", {}, {{0, 25}, {150, 25}, {200, 50}, {150, 75}, {0, 75}}},
        // One value sets the shaft only; the point keeps its default length.
        {"rightArrow", {0.3}, {{0, 35}, {150, 35}, {200, 50}, {150, 65}, {0, 65}}},
        {"rightArrow", {0.3, 0.2}, {{0, 35}, {180, 35}, {200, 50}, {180, 65}, {0, 65}}},
        {"leftArrow", {}, {{200, 25}, {50, 25}, {0, 50}, {50, 75}, {200, 75}}},
        {"upArrow", {}, {{75, 100}, {75, 50}, {100, 0}, {125, 50}, {125, 100}}},
        {"downArrow", {}, {{75, 0}, {75, 50}, {100, 100}, {125, 50}, {125, 0}}},
        {"triangle", {}, {{100, 0}, {200, 100}, {0, 100}}},
        {"flowChartDecision", {}, {{100, 0}, {200, 50}, {100, 100}, {0, 50}}},
        {"trapezoid", {0.1}, {{10, 0}, {190, 0}, {200, 100}, {0, 100}}},
        // Values are not clamped, and a value that is no finite number takes the default.
        {"homePlate", {-0.5}, {{0, 0}, {250, 0}, {200, 50}, {250, 100}, {0, 100}}},
        {"hexagon", {inf}, {{25, 0}, {175, 0}, {200, 50}, {175, 100}, {25, 100}, {0, 50}}},
        {"rightArrow", {nan, -inf}, {{0, 25}, {150, 25}, {200, 50}, {150, 75}, {0, 75}}},
    };
    for (const Case& c : cases) {
        // Names the preset in failures that are reported from inside the helper.
        SCOPED_TRACE(c.preset);
        expectPoints(polygonPoints(presetShapePath(QString::fromLatin1(c.preset), kWide, c.adjust)), c.points);
    }
}

TEST(PresetShapes, RoundedCornersUseAbsoluteRadiiLimitedToHalfTheSides)
{
    struct Case {
        const char* preset;
        QRectF rect;
        std::vector<double> adjust;
        double rx;
        double ry;
    };
    // A radius is a fraction of the shorter side, so 0.5 gives 50 on both axes. The terminator
    // takes half of each side instead, hence 50 by 100 in the upright rectangle.
    const std::vector<Case> cases = {
        {"roundRect", kWide, {}, 16.667, 16.667},
        {"roundRect", kWide, {0.5}, 50, 50},
        {"round2SameRect", kWide, {}, 16.667, 16.667},
        {"flowChartTerminator", kWide, {}, 50, 50},
        {"flowChartTerminator", QRectF(0, 0, 100, 200), {}, 50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        const QPainterPath path = presetShapePath(QString::fromLatin1(c.preset), c.rect, c.adjust);
        EXPECT_EQ(path.boundingRect(), c.rect);
        // The corner arc passes through (left + rx (1 - cos 45°), top + ry (1 - sin 45°)).
        const double k = 1 - std::sqrt(0.5);
        // With radii of 50 this is about (14.64, 14.64); the probes half a unit to either side
        // catch a radius that is too large or too small.
        const QPointF onArc(c.rect.left() + c.rx * k, c.rect.top() + c.ry * k);
        EXPECT_TRUE(path.contains(onArc + QPointF(0.5, 0.5)));
        EXPECT_FALSE(path.contains(onArc - QPointF(0.5, 0.5)));
        // Just inside the straight part of the top edge.
        EXPECT_TRUE(path.contains(QPointF(c.rect.center().x(), c.rect.top() + 0.5)));
    }
}

TEST(PresetShapes, StarIsCircularAndDonutKeepsItsHole)
{
    const QPainterPath star = presetShapePath(QStringLiteral("star5"), QRectF(0, 0, 300, 100), {});
    const std::vector<QPointF> points = polygonPoints(star);
    ASSERT_EQ(points.size(), 10u);
    for (std::size_t k = 0; k < points.size(); ++k) {
        const double radius = std::hypot(points[k].x() - 150, points[k].y() - 50);
        // Even points are the tips, odd ones the notches. The radius of 50 comes from the shorter
        // side, and the tolerance covers the rounding of 19.098.
        EXPECT_NEAR(radius, k % 2 == 0 ? 50.0 : 19.098, 1e-3) << k;
    }
    expectPoints({points.front()}, {{150, 0}});

    QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope destroys the painter, which ends painting before the pixels are read.
        QPainter painter(&image);
        painter.fillPath(presetShapePath(QStringLiteral("donut"), QRectF(0, 0, 100, 100), {0.25}), Qt::black);
    }
    EXPECT_EQ(qAlpha(image.pixel(50, 50)), 0);    // the 75 x 75 hole
    EXPECT_EQ(qAlpha(image.pixel(50, 14)), 0);    // just inside the hole's edge at y 12.5
    EXPECT_EQ(qAlpha(image.pixel(50, 5)), 255);   // the ring
}

TEST(PresetShapes, LineIsOpenAndUnknownNamesGiveTheRectangle)
{
    const QPainterPath line = presetShapePath(QStringLiteral("line"), kWide, {});
    // Uses the unfiltered points, since a closing third point would show that the path is not
    // open.
    expectPoints(pathPoints(line), {{0, 0}, {200, 100}});

    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // Filling closes a subpath implicitly, but two points enclose no area, so the image must
        // stay blank.
        painter.fillPath(line, Qt::black);
    }
    EXPECT_EQ(image, [] {
        QImage blank(200, 100, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::transparent);
        return blank;
    }());

    QPainterPath rect;
    rect.addRect(kWide);
    // Names are matched with case, so "Ellipse" and "STAR5" fall back to the rectangle too.
    for (const char* name : {"cloud", "rect", "", "Ellipse", "STAR5"})
        EXPECT_EQ(presetShapePath(QString::fromLatin1(name), kWide, {}), rect) << name;
    QPainterPath ellipse;
    ellipse.addEllipse(kWide);
    EXPECT_EQ(presetShapePath(QStringLiteral("oval"), kWide, {}), ellipse);
}

} // namespace
