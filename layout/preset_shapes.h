#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

// Simplified outlines of DrawingML preset shapes: each preset is a fixed
// polygon, ellipse or rounded rectangle inside the target rectangle, steered
// by at most two adjust values (fractions: the file's value / 100000).
namespace docmodel {

// The outline of `preset` in `rect`. Names compare case-sensitively; an
// unknown name (and "rect") gives the rectangle. A missing or non-finite
// adjust value takes the preset's default; finite ones are used as given.
QPainterPath presetShapePath(const QString& preset, const QRectF& rect, const std::vector<double>& adjust);

// A pointed bar: direction 0 right, 1 left, 2 up, anything else down.
QPainterPath arrowShapePath(const QRectF& rect, const std::vector<double>& adjust, int direction);

// A closed polygon through the points in order.
QPainterPath polygonPath(const std::vector<QPointF>& points);

} // namespace docmodel
