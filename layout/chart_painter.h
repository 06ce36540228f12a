#pragma once

#include "docmodel/chart_model.h"

#include <QByteArray>
#include <QFont>
#include <QRectF>
#include <QString>

#include <functional>

class QImage;
class QPainter;

// A fixed, compact chart style sized from the target rectangle's height: white
// background, optional title, bars, lines, areas, scatter points or a pie with
// a value axis, grid and category labels, and an optional legend row.
namespace chart {

// Receives every string the painter draws, right after drawing it: the text as
// drawn (elided), the painter's font then, its rectangle and the Qt alignment
// flags used.
using TextSink = std::function<void(const QString& text, const QFont& font, const QRectF& rect, int flags)>;

// Draws `model` into `rect` (painter coordinates). The painter's state is
// restored afterwards. Draws nothing without series or in a rectangle under
// 40 x 40; a non-finite value counts as 0, and an axis whose range is not
// finite gets no data.
void paintChart(QPainter* painter, const Model& model, const QRectF& rect, const TextSink& sink);

// The axis maximum: 1, 2 or 5 times a power of ten at or above x; 1 for x <= 0
// and for a value that is not finite.
double niceCeiling(double x);

// The legend row centred in `legendRect`: categories for a pie, series names
// otherwise; it stops after the first item that passes the right edge.
void drawLegend(QPainter* painter, const Model& model, const QRectF& legendRect, const QFont& font,
                const TextSink& sink);

// Reads a chart part and paints it over the whole of *image (already sized);
// false, image untouched, when the part holds no chart or image is null or
// empty. The worksheet drawings' chart hook.
bool paintChartPart(const QByteArray& chartPart, QImage* image);

} // namespace chart
