/*
 * Lays a chart model out inside one rectangle and paints it. paintChart cuts strips off a
 * shrinking content rectangle, title from the top and legend from the bottom, and a pie fills what
 * is left. Other kinds get a value axis from valueAxis, and Plot pairs that axis with the plot
 * rectangle to turn values into coordinates for the bar and point routines. Grid lines go down
 * before the data, so the data covers them. Text is reported to the optional sink as it is drawn,
 * and paintChartPart is the entry that parses raw bytes first.
 */
#include "layout/chart_painter.h"

#include "docmodel/chart_reader.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace chart {
namespace {

const QColor kTitleText(38, 38, 38);
const QColor kLabelText(89, 89, 89);
const QColor kGridLine(217, 217, 217);
const QColor kAxisLine(166, 166, 166);
const QColor kLegendText(64, 64, 64);

constexpr int kCenterH = Qt::AlignHCenter;                      // 0x4
constexpr int kCenter = Qt::AlignHCenter | Qt::AlignVCenter;    // 0x84
constexpr int kRightVCenter = Qt::AlignRight | Qt::AlignVCenter; // 0x82
constexpr int kLeftTop = Qt::AlignLeft | Qt::AlignTop;          // 0x21

// NaN and infinities become 0 here, before they can reach a sum, a minimum or maximum, or a
// coordinate.
double finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

// Length of the longest series. Series may differ in length, so a loop up to this count must check
// its index against the series it reads.
std::size_t maxValueCount(const Model& model)
{
    std::size_t count = 0;
    for (const Series& series : model.series)
        count = std::max(count, series.values.size());
    return count;
}

// A colour set on the series wins over the default for its position. The index must be below
// model.series.size().
QColor seriesColor(const Model& model, std::size_t index)
{
    const Series& series = model.series[index];
    return series.hasColor ? series.color : defaultSeriesColor(int(index));
}

// Draws and reports one string.
void drawText(QPainter* painter, const QRectF& rect, int flags, const QString& text, const TextSink& sink)
{
    painter->drawText(rect, flags, text);
    if (sink)
        sink(text, painter->font(), rect, flags);
}

// The width is cut to a whole number and a negative one counts as 0, so a layout with no room left
// still passes a valid width.
QString elided(const QFontMetricsF& metrics, const QString& text, double width)
{
    return metrics.elidedText(text, Qt::ElideRight, std::trunc(std::max(0.0, width)));
}

// The grid has five steps, so range / 5 is the distance between two labels. A range of 20 steps by
// 4 and prints whole numbers; a range of 2 steps by 0.4 and needs the decimals, up to four
// significant digits.
QString valueLabel(double value, double range)
{
    if (range / 5 >= 1) {
        // qRound returns an int, so values beyond its range are rounded as doubles instead.
        if (std::abs(value) < double(std::numeric_limits<int>::max()))
            return QString::number(qRound(value));
        return QString::number(std::round(value), 'f', 0);
    }
    return QString::number(value, 'g', 4);
}

// When finite is false the range can't be divided by, and paintChart skips the grid, the value
// labels and the data.
struct Axis {
    double minimum = 0.0;
    double maximum = 1.0;
    double range = 1.0;
    bool finite = true;
};

// Picks the value range to show. Both ends start from 0, so zero stays on the axis even when the
// data lies far from it, and a model without values gets 0 to 1.
Axis valueAxis(const Model& model)
{
    Axis axis;
    double top = 0.0;
    double bottom = 0.0;
    const bool stackedKind =
        model.stacked && (model.kind == Model::kColumn || model.kind == Model::kBar || model.kind == Model::kLine);
    if (stackedKind) {
        const std::size_t count = maxValueCount(model);
        for (std::size_t i = 0; i < count; ++i) {
            // Stacked kinds are scaled by the sum at one index across the series: {3, 4} and {5,
            // 1} give 8 and 5, so the top is 8 and the axis ends at 10.
            double sum = 0.0;
            for (const Series& series : model.series) {
                if (i < series.values.size())
                    sum += finite(series.values[i]);
            }
            top = std::max(top, sum);
        }
        axis.maximum = niceCeiling(top);
        axis.minimum = 0.0;
        // Finite values can still add up to infinity. niceCeiling turns that into 1, which would
        // pass the check below, so the overflow has to be noted from top itself.
        axis.finite = std::isfinite(top);
    } else {
        for (const Series& series : model.series) {
            for (double value : series.values) {
                top = std::max(top, finite(value));
                bottom = std::min(bottom, finite(value));
            }
        }
        axis.maximum = niceCeiling(top);
        // Negative data is rounded outwards too: values from -3 to 12 give an axis from -5 to 20.
        // Scatter keeps its lowest value unrounded.
        axis.minimum = model.kind == Model::kScatter || bottom >= 0 ? bottom : -niceCeiling(-bottom);
    }
    // Keeps the range above 0, since Plot divides by it. The negated test also catches NaN.
    if (!(axis.maximum > axis.minimum))
        axis.maximum = axis.minimum + 1;
    axis.range = axis.maximum - axis.minimum;
    // Two finite ends may still have an infinite distance: 1e308 minus -1e308 overflows. Rounding
    // up can overflow as well, as 1.5e308 becomes 2e308.
    axis.finite = axis.finite && std::isfinite(axis.minimum) && std::isfinite(axis.maximum) && std::isfinite(axis.range)
        && axis.range > 0;
    return axis;
}

// Maps axis values to painter coordinates; y is subtracted from the bottom because painter y grows
// downwards. With an axis from -5 to 20, a bottom of 200 and a height of 100, the value 0 lands at
// 200 - 100 * 5 / 25 = 180.
struct Plot {
    QRectF rect;
    Axis axis;
    double y(double v) const { return rect.bottom() - rect.height() * (v - axis.minimum) / axis.range; }
    double x(double v) const { return rect.left() + rect.width() * (v - axis.minimum) / axis.range; }
};

// Splits the category direction into equal slots, one per index, and draws the bars and then the
// label of each slot. One routine serves both orientations: only barRect and the label placement
// depend on it.
void drawBars(QPainter* painter, const Model& model, const Plot& plot, const QRectF& content, double lineHeight,
              const QFontMetricsF& metrics, const TextSink& sink)
{
    const bool horizontal = model.kind == Model::kBar;
    const std::size_t count = std::max(maxValueCount(model), model.categories.size());
    if (count == 0)
        return;
    const double extent = horizontal ? plot.rect.height() : plot.rect.width();
    const double slot = extent / double(count);
    const double seriesCount = double(std::max<std::size_t>(1, model.series.size()));
    // start and thickness run along the category direction, from and to are axis values. Ordering
    // the two values first keeps width and height from going negative for bars below zero; the y
    // case swaps them because larger values lie higher up.
    const auto barRect = [&](double start, double thickness, double from, double to) {
        if (horizontal) {
            const double x1 = plot.x(std::min(from, to));
            const double x2 = plot.x(std::max(from, to));
            return QRectF(x1, plot.rect.top() + start, x2 - x1, thickness);
        }
        const double y1 = plot.y(std::max(from, to));
        const double y2 = plot.y(std::min(from, to));
        return QRectF(plot.rect.left() + start, y1, thickness, y2 - y1);
    };

    for (std::size_t i = 0; i < count; ++i) {
        const double o = double(i) * slot;
        if (!model.stacked) {
            // The bars share the middle 70% of the slot and each fills 85% of its share. For a
            // slot of 100 and two series, a share is 35, so bars 29.75 thick start at 15 and 50.
            const double group = slot * 0.7 / seriesCount;
            for (std::size_t j = 0; j < model.series.size(); ++j) {
                const Series& series = model.series[j];
                // A series that ends early gives a bar of zero length, so the other series keep
                // their places in the slot.
                const double value = i < series.values.size() ? finite(series.values[i]) : 0.0;
                const double start = o + 0.15 * slot + double(j) * group;
                painter->fillRect(barRect(start, 0.85 * group, 0.0, value), seriesColor(model, j));
            }
        } else {
            // Each segment starts where the previous one ended: values 3 and 4 cover 0 to 3 and 3
            // to 7.
            double total = 0.0;
            for (std::size_t j = 0; j < model.series.size(); ++j) {
                const Series& series = model.series[j];
                if (i >= series.values.size() || finite(series.values[i]) == 0.0)
                    continue;
                const double value = finite(series.values[i]);
                painter->fillRect(barRect(o + 0.2 * slot, 0.6 * slot, total, total + value), seriesColor(model, j));
                total += value;
            }
        }
        if (i >= model.categories.size())
            continue;
        painter->setPen(kLabelText);
        const QString& category = model.categories[i];
        if (horizontal) {
            // The label ends 64 from the content's left edge, 2 short of the 66 margin paintChart
            // reserves for horizontal bars.
            const double middle = plot.rect.top() + o + slot / 2;
            drawText(painter, QRectF(content.left() + 2, middle - lineHeight / 2, 62, lineHeight), kRightVCenter,
                     elided(metrics, category, 62), sink);
        } else {
            drawText(painter, QRectF(plot.rect.left() + o, plot.rect.bottom() + 2, slot, lineHeight), kCenterH,
                     elided(metrics, category, slot), sink);
        }
    }
}

// Draws line, area and scatter series from one list of points per series, then the category
// labels. Scatter places points by x value, the other kinds by index.
void drawSeriesPoints(QPainter* painter, const Model& model, const Plot& plot, double lineHeight,
                      const QFontMetricsF& metrics, const QRectF& chartRect, const TextSink& sink)
{
    const QRectF& area = plot.rect;
    const std::size_t count = std::max(maxValueCount(model), model.categories.size());
    // The first point sits on the left edge and the last on the right, so five points are a
    // quarter of the width apart. A lone point is centred, which also avoids dividing by zero.
    const auto categoryX = [&](std::size_t k) {
        return area.left() + (count < 2 ? area.width() * 0.5 : area.width() * double(k) / double(count - 1));
    };
    // Starting at 1 keeps the later division valid when there are no positive x values. A largest
    // x of 7 gives an axis from 0 to 10.
    double xMaximum = 1.0;
    if (model.kind == Model::kScatter) {
        for (const Series& series : model.series) {
            for (double x : series.xValues)
                xMaximum = std::max(xMaximum, finite(x));
        }
        xMaximum = niceCeiling(xMaximum);
    }
    // Scatter x values below 0 land left of the plot; ones far outside the
    // chart are left out rather than handed to the rasteriser.
    const QRectF band = chartRect.adjusted(-chartRect.width(), -chartRect.height(), chartRect.width(),
                                           chartRect.height());

    for (std::size_t j = 0; j < model.series.size(); ++j) {
        const Series& series = model.series[j];
        const QColor color = seriesColor(model, j);
        QPolygonF points;
        for (std::size_t k = 0; k < series.values.size(); ++k) {
            double x = 0.0;
            if (model.kind == Model::kScatter) {
                // A point without an x value of its own uses its index as x.
                const double value = k < series.xValues.size() ? finite(series.xValues[k]) : double(k);
                x = area.left() + value / xMaximum * area.width();
            } else {
                x = categoryX(k);
            }
            points << QPointF(x, plot.y(finite(series.values[k])));
        }
        painter->setBrush(Qt::NoBrush);
        if (model.kind == Model::kScatter) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            for (const QPointF& point : points) {
                if (band.contains(point))
                    painter->drawEllipse(point, 3.0, 3.0);
            }
        } else if (model.kind == Model::kArea) {
            // first() and last() below need at least one point.
            if (points.isEmpty())
                continue;
            // The outline is closed along the zero line, not the plot's bottom edge, so negative
            // values fill up towards zero.
            const double zero = plot.y(std::max(plot.axis.minimum, 0.0));
            QPolygonF polygon = points;
            polygon << QPointF(points.last().x(), zero) << QPointF(points.first().x(), zero);
            painter->setPen(QPen(color, 1.5));
            // The translucent fill lets the grid and earlier series show through, while the
            // outline keeps the series colour unchanged.
            QColor fill = color;
            fill.setAlpha(90);
            painter->setBrush(fill);
            painter->drawPolygon(polygon, Qt::OddEvenFill);
        } else {
            painter->setPen(QPen(color, 2.0));
            painter->drawPolyline(points);
            // The markers come after the line so that they cover its joints, and without a pen so
            // that their size stays at the given radius.
            painter->setPen(Qt::NoPen);
            painter->setBrush(color);
            for (const QPointF& point : points)
                painter->drawEllipse(point, 2.5, 2.5);
        }
    }
    painter->setBrush(Qt::NoBrush);
    if (model.kind == Model::kScatter)
        return;
    painter->setPen(kLabelText);
    // Labels are cut to width / count, while their centres are width / (count - 1) apart. At 400
    // wide with five points that is 80 against 100, so neighbours stay separate.
    const double labelWidth = count < 2 ? area.width() : area.width() / double(count);
    for (std::size_t i = 0; i < model.categories.size() && i < count; ++i) {
        const double x = categoryX(i);
        drawText(painter, QRectF(x - 40, area.bottom() + 2, 80, lineHeight), kCenterH,
                 elided(metrics, model.categories[i], labelWidth), sink);
    }
}

// Only the first series is shown, so the caller must make sure there is one; paintChart returns
// early without series. Values of 0 or less get no slice and don't count towards the total.
void drawPie(QPainter* painter, const Model& model, const QRectF& content)
{
    const Series& series = model.series.front();
    double total = 0.0;
    for (double value : series.values) {
        if (finite(value) > 0)
            total += finite(value);
    }
    if (!(total > 0) || !std::isfinite(total))
        return;
    const double diameter = 0.92 * std::min(content.width(), content.height());
    const QRectF circle(content.center().x() - diameter / 2, content.center().y() - diameter / 2, diameter, diameter);
    painter->setPen(QPen(Qt::white, 1.0));
    // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90 degrees and using negative spans runs the slices clockwise from the top; a
    // value of 1 in a total of 4 spans 1440 units.
    double start = 90.0 * 16;
    const bool single = series.hasColor && series.values.size() == 1;
    for (std::size_t k = 0; k < series.values.size(); ++k) {
        const double value = finite(series.values[k]);
        if (!(value > 0))
            continue;
        const double span = value / total * 360.0 * 16;
        // k also counts the values skipped above, so a slice's default colour depends on its
        // position in the series, not on how many slices precede it.
        painter->setBrush(single ? series.color : defaultSeriesColor(int(k)));
        // start stays a double and is cut to an int only for the call, so rounding losses don't
        // add up around the circle.
        painter->drawPie(circle, int(start), -int(span));
        start -= span;
    }
    painter->setBrush(Qt::NoBrush);
}

} // namespace

// Splits x into a power of ten p and a factor f, then raises f to 1, 2, 5 or 10. For 37, p is 10
// and f is 3.7, giving 50; 0.12 gives 0.2, and 100 stays 100.
double niceCeiling(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return 1.0;
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    const double f = x / p;
    if (f <= 1)
        return p;
    if (f <= 2)
        return 2 * p;
    if (f <= 5)
        return 5 * p;
    return 10 * p;
}

// Measures the items first, because the total width decides where the centred row starts. An item
// takes 12 for its square and gap, then the text, then 12 of spacing: texts of 30 and 50 make 128,
// so around a centre of 200 they start at 136 and 190.
void drawLegend(QPainter* painter, const Model& model, const QRectF& legendRect, const QFont& font,
                const TextSink& sink)
{
    const bool pie = model.kind == Model::kPie;
    const std::size_t items = pie ? model.categories.size() : model.series.size();
    if (items == 0)
        return;
    painter->save();
    painter->setFont(font);
    const QFontMetricsF metrics(font, painter->device());
    const double lineHeight = metrics.height();
    std::vector<double> widths;
    double total = 0.0;
    for (std::size_t i = 0; i < items; ++i) {
        const QString& text = pie ? model.categories[i] : model.series[i].name;
        widths.push_back(metrics.horizontalAdvance(text));
        total += 12 + widths.back() + 12;
    }
    const double g = legendRect.top() + (legendRect.height() - lineHeight) / 2;
    double x = legendRect.center().x() - total / 2;
    for (std::size_t i = 0; i < items; ++i) {
        const QString& text = pie ? model.categories[i] : model.series[i].name;
        const QColor square = pie ? defaultSeriesColor(int(i)) : seriesColor(model, i);
        painter->fillRect(QRectF(x, g + lineHeight / 2 - 4, 8, 8), square);
        painter->setPen(kLegendText);
        // This overload takes the baseline, hence the ascent. The sink gets the matching line box
        // with top-left alignment, which describes the same position.
        painter->drawText(QPointF(x + 12, g + metrics.ascent()), text);
        if (sink)
            sink(text, painter->font(), QRectF(x + 12, g, widths[i], lineHeight), kLeftTop);
        x += 12 + widths[i] + 12;
        if (x > legendRect.right())
            break;
    }
    painter->restore();
}

// Parsing comes before the painter is opened, so a failed parse leaves the pixels alone. True
// means the part was parsed; paintChart may still draw nothing, for example on an image under 40
// pixels wide.
bool paintChartPart(const QByteArray& chartPart, QImage* image)
{
    Model model;
    if (!image || image->isNull() || !parseChart(chartPart, &model))
        return false;
    QPainter painter(image);
    paintChart(&painter, model, QRectF(image->rect()), {});
    return true;
}

void paintChart(QPainter* painter, const Model& model, const QRectF& rect, const TextSink& sink)
{
    // The negated comparisons also reject NaN sizes. Returning before save() means there is no
    // state to restore.
    if (!painter || model.series.empty() || !(rect.width() >= 40) || !(rect.height() >= 40)
        || !std::isfinite(rect.left()) || !std::isfinite(rect.top()) || !std::isfinite(rect.width())
        || !std::isfinite(rect.height()))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->fillRect(rect, Qt::white);

    QFont base = painter->font();
    // The size is 3% of the height, held between 7 and 11 points: a height of 300 gives 9, and
    // anything above about 367 stays at 11.
    base.setPointSizeF(std::clamp(0.03 * rect.height(), 7.0, 11.0));
    painter->setFont(base);
    // Measuring against the painter's device makes the metrics follow its resolution, so layout
    // and drawn text agree.
    const QFontMetricsF metrics(base, painter->device());
    const double lineHeight = metrics.height();
    QRectF content = rect.adjusted(2, 2, -2, -2);

    if (!model.title.isEmpty()) {
        QFont titleFont = base;
        titleFont.setPointSizeF(base.pointSizeF() * 1.25);
        titleFont.setWeight(QFont::Bold);
        painter->setFont(titleFont);
        const QFontMetricsF titleMetrics(titleFont, painter->device());
        const QRectF titleRect(content.left(), content.top(), content.width(), 1.5 * titleMetrics.height());
        painter->setPen(kTitleText);
        drawText(painter, titleRect, kCenter, elided(titleMetrics, model.title, content.width()), sink);
        content.setTop(titleRect.bottom());
        painter->setFont(base);
    }

    // A pie needs its legend even with one series, since drawPie writes no category names.
    const bool legend = model.showLegend && (model.series.size() >= 2 || model.kind == Model::kPie);
    QRectF legendRect;
    if (legend) {
        legendRect = QRectF(content.left(), content.bottom() - 1.6 * lineHeight, content.width(), 1.6 * lineHeight);
        content.setBottom(legendRect.top());
    }

    if (model.kind == Model::kPie) {
        drawPie(painter, model, content);
        if (legend)
            drawLegend(painter, model, legendRect, base, sink);
        // This path leaves before the shared end of the function, so it must restore the painter
        // itself.
        painter->restore();
        return;
    }

    Plot plot;
    plot.axis = valueAxis(model);
    const bool horizontal = model.kind == Model::kBar;
    // Horizontal bars have category names on the left, in a fixed column; the other kinds leave
    // room for the label of the axis maximum.
    const double margin =
        horizontal ? 66.0 : metrics.horizontalAdvance(valueLabel(plot.axis.maximum, plot.axis.range)) + 10;
    // The strip below the plot holds one line of labels, which starts 2 under the plot and ends 4
    // above the content's bottom.
    plot.rect = QRectF(content.left() + margin, content.top() + 2, content.width() - margin - 4,
                       content.height() - lineHeight - 8);
    if (!(plot.rect.width() >= 30) || !(plot.rect.height() >= 30)) {
        painter->restore();
        return;
    }

    if (plot.axis.finite) {
        // Six lines make five equal steps: an axis from 0 to 20 is labelled 0, 4, 8, 12, 16 and
        // 20.
        for (int k = 0; k <= 5; ++k) {
            // As fractions first: k x range can pass the double range where range cannot.
            const double fraction = k / 5.0;
            const double v = plot.axis.minimum + fraction * plot.axis.range;
            const QString label = valueLabel(v, plot.axis.range);
            if (horizontal) {
                const double x = plot.rect.left() + fraction * plot.rect.width();
                painter->setPen(kGridLine);
                painter->drawLine(QPointF(x, plot.rect.top()), QPointF(x, plot.rect.bottom()));
                painter->setPen(kLabelText);
                drawText(painter, QRectF(x - 30, plot.rect.bottom() + 2, 60, lineHeight), kCenterH, label, sink);
            } else {
                const double y = plot.rect.bottom() - fraction * plot.rect.height();
                painter->setPen(kGridLine);
                painter->drawLine(QPointF(plot.rect.left(), y), QPointF(plot.rect.right(), y));
                painter->setPen(kLabelText);
                drawText(painter,
                         QRectF(content.left(), y - lineHeight / 2, plot.rect.left() - 4 - content.left(), lineHeight),
                         kRightVCenter, label, sink);
            }
        }
    }
    // Drawn after the grid so that the darker lines cover the grid lines on the same edges. The
    // lower line marks the axis minimum, which is not zero when there are negative values.
    painter->setPen(kAxisLine);
    painter->drawLine(plot.rect.topLeft(), plot.rect.bottomLeft());
    painter->drawLine(plot.rect.bottomLeft(), plot.rect.bottomRight());

    // With a range that isn't finite, Plot would produce unusable coordinates, so only the data is
    // left out and the legend still follows.
    if (plot.axis.finite) {
        switch (model.kind) {
        case Model::kColumn:
        case Model::kBar:
            drawBars(painter, model, plot, content, lineHeight, metrics, sink);
            break;
        case Model::kLine:
        case Model::kArea:
        case Model::kScatter:
            drawSeriesPoints(painter, model, plot, lineHeight, metrics, rect, sink);
            break;
        default:
            break; // an unknown kind shows grid, axes and legend only
        }
    }
    if (legend)
        drawLegend(painter, model, legendRect, base, sink);
    painter->restore();
}

} // namespace chart
