/*
 * Turns the bytes of a DrawingML chart part into a chart::Model. parseChart first has surplus
 * points cut out of the raw XML by a tag scan, then parses the rest into a tree and reads the
 * title, the legend, the first supported chart group and its series. Cached names, categories and
 * numbers pass through readPointCache, which sorts them by index under one point cap. The result
 * grows in a local Model and reaches the caller only after at least one series was read.
 */
#include "docmodel/chart_reader.h"

#include "core/color_value.h"
#include "core/ooxml.h"
#include "core/xml_tag_scanner.h"
#include "docmodel/chart_limits.h"

#include <QString>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace chart {
namespace {

using drawing_limits::kMaxChartLabelLength;
using drawing_limits::kMaxChartPoints;
using drawing_limits::kMaxChartSeries;

struct Point {
    int index = 0;
    QString text;
};

QString capped(QString text)
{
    if (text.size() > kMaxChartLabelLength)
        text.truncate(kMaxChartLabelLength);
    return text;
}

QString nodeText(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.text().get());
}

// The node itself when it has the local name, else the first match below it.
pugi::xml_node atOrBelow(const pugi::xml_node& node, const char* name)
{
    if (!node)
        return pugi::xml_node();
    if (ooxml::localName(node.name()) == QLatin1String(name))
        return node;
    return ooxml::descendant(node, name);
}

// The "pt" children of a string or number cache in index order. Gaps stay
// gaps and the declared point count is not trusted.
std::vector<Point> readPointCache(const pugi::xml_node& cache)
{
    std::vector<Point> points;
    for (const pugi::xml_node& item : cache.children()) {
        if (ooxml::localName(item.name()) != QLatin1String("pt"))
            continue;
        // The cap applies in document order, before the sort, because withoutPointsPastLimit cuts
        // the raw bytes by the same count.
        if (int(points.size()) >= kMaxChartPoints)
            break;
        bool ok = false;
        const int index = ooxml::attribute(item, QStringLiteral("idx")).toInt(&ok);
        // The size is taken before the push, so a third point without a usable idx gets index 2.
        points.push_back({ok ? index : int(points.size()), nodeText(ooxml::child(item, "v"))});
    }
    // Stable, so points that share an index keep their document order.
    std::stable_sort(points.begin(), points.end(), [](const Point& a, const Point& b) { return a.index < b.index; });
    return points;
}

} // namespace

// Drops what readPointCache would not read. A part caching 1,000,000 points
// parsed into a tree of 300 MB before all but 4,096 of them were passed
// over. Comments, CDATA sections and quoted attribute values are stepped
// over whole, so only real elements count; a part that is no well-formed XML
// stays so.
QByteArray withoutPointsPastLimit(const QByteArray& bytes)
{
    // The bottom entry stands for the level above the root element, so the size less one is the
    // depth of the innermost open element.
    std::vector<int> pointsAt {0}; // "pt" children counted per open element
    QByteArray kept;
    bool cut = false;
    int copiedUpTo = 0;
    int skipDepth = -1; // depth of the point being dropped, or -1
    XmlTagScanner scanner(bytes);
    XmlTagScanner::Tag tag;
    while (scanner.next(&tag)) {
        const int depth = int(pointsAt.size()) - 1;
        if (tag.closing) {
            // A stray closing tag must not remove the bottom entry, which the next opening tag
            // still indexes.
            if (pointsAt.size() > 1)
                pointsAt.pop_back();
            // The pop comes first, so the size is back at the parent's level. With the parent at
            // depth 3, opening a dropped point makes five entries and closing it leaves four, and
            // 4 - 1 matches skipDepth. Elements nested in the point close at greater depths.
            if (skipDepth >= 0 && int(pointsAt.size()) - 1 == skipDepth) {
                copiedUpTo = tag.end;
                skipDepth = -1;
            }
            continue;
        }
        // Inside a dropped point nothing is counted. Otherwise the count goes to the parent
        // element, so each cache has its own limit: its point 4,096 stays and 4,097 is the first
        // to go.
        if (skipDepth < 0 && scanner.localNameIs(tag, "pt") && ++pointsAt[std::size_t(depth)] > kMaxChartPoints) {
            kept.append(bytes.constData() + copiedUpTo, tag.begin - copiedUpTo);
            cut = true;
            copiedUpTo = tag.selfClosing ? tag.end : tag.begin;
            if (!tag.selfClosing)
                skipDepth = depth;
        }
        if (!tag.selfClosing)
            pointsAt.push_back(0);
    }
    if (!cut)
        return bytes;
    // When a dropped point never closes, the tail is left off; its parent stays open in the
    // output, so the text is still not well formed.
    if (skipDepth < 0)
        kept.append(bytes.constData() + copiedUpTo, bytes.size() - copiedUpTo);
    return kept;
}

namespace {

// Text that is no finite number counts as 0: the C conversion accepts "inf"
// and "nan", which would turn every coordinate of the chart into NaN.
double numberValue(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A point without a v child has empty text, which fails to convert and gives 0, so it still
    // takes its place in the list.
    return ok && std::isfinite(value) ? value : 0.0;
}

std::vector<double> readNumbers(const pugi::xml_node& parent)
{
    std::vector<double> values;
    const pugi::xml_node cache = atOrBelow(parent, "numCache");
    if (!cache)
        return values;
    for (const Point& point : readPointCache(cache))
        values.push_back(numberValue(point.text));
    return values;
}

QColor seriesFill(const pugi::xml_node& spPr)
{
    const pugi::xml_node fill = ooxml::child(spPr, "solidFill");
    if (!fill)
        return QColor();
    // A direct RGB colour wins; one that gives no valid colour falls through to the scheme colour.
    if (const pugi::xml_node rgb = ooxml::child(fill, "srgbClr")) {
        const QColor color = color_value::drawingRgbColor(rgb, color_value::DrawingTransforms::Ignore);
        if (color.isValid())
            return color;
    }
    if (const pugi::xml_node scheme = ooxml::child(fill, "schemeClr")) {
        const QString name = ooxml::attribute(scheme, QStringLiteral("val"));
        // Accent names map to the built-in palette, not to a document theme: accent3 gives i = 2,
        // the grey (165, 165, 165). Other scheme names leave the colour invalid.
        for (int i = 0; i < 6; ++i) {
            if (name == QStringLiteral("accent%1").arg(i + 1))
                return defaultSeriesColor(i);
        }
    }
    return QColor();
}

// Tries the first cached string, then a literal v child, then a generated name, so the result is
// never empty.
QString seriesName(const pugi::xml_node& tx, int position)
{
    QString name;
    if (const pugi::xml_node cache = atOrBelow(tx, "strCache")) {
        const std::vector<Point> points = readPointCache(cache);
        if (!points.empty())
            name = points.front().text;
    }
    if (name.isEmpty())
        name = nodeText(ooxml::child(tx, "v"));
    if (name.isEmpty())
        name = QStringLiteral("Series %1").arg(position);
    return capped(name);
}

std::vector<QString> readCategories(const pugi::xml_node& cat)
{
    std::vector<QString> categories;
    if (!cat)
        return categories;
    if (const pugi::xml_node strings = atOrBelow(cat, "strCache")) {
        for (const Point& point : readPointCache(strings))
            categories.push_back(capped(point.text));
        return categories;
    }
    // Ten significant digits hide binary rounding: 0.30000000000000004 becomes 0.3, and 2019 stays
    // 2019.
    for (double value : readNumbers(cat))
        categories.push_back(QString::number(value, 'g', 10));
    return categories;
}

// Both stacked forms give the same flag, so the model does not tell them apart. A missing grouping
// counts as not stacked.
bool isStacked(const pugi::xml_node& group)
{
    const QString grouping = ooxml::attribute(ooxml::child(group, "grouping"), QStringLiteral("val"));
    return grouping == QLatin1String("stacked") || grouping == QLatin1String("percentStacked");
}

} // namespace

QColor defaultSeriesColor(int index)
{
    static const std::array<QColor, 6> palette = {QColor(68, 114, 196), QColor(237, 125, 49), QColor(165, 165, 165),
                                                  QColor(255, 192, 0),  QColor(91, 155, 213), QColor(112, 173, 71)};
    // The remainder of a negative number is negative in C++, so 6 is added before the second
    // modulo: -1 gives 5, and 7 gives 1.
    const int slot = ((index % 6) + 6) % 6;
    return palette[std::size_t(slot)];
}

bool parseChart(const QByteArray& bytes, Model* model)
{
    if (!model)
        return false;
    pugi::xml_document document;
    if (!ooxml::parseXml(withoutPointsPastLimit(bytes), document))
        return false;
    const pugi::xml_node chartNode = ooxml::descendant(document, "chart");
    if (!chartNode)
        return false;

    // Filled locally so that the failures below leave *model untouched.
    Model result;
    const pugi::xml_node autoDeleted = ooxml::child(chartNode, "autoTitleDeleted");
    if (!(autoDeleted && ooxml::attribute(autoDeleted, QStringLiteral("val")) == QLatin1String("1"))) {
        if (const pugi::xml_node title = ooxml::child(chartNode, "title"))
            result.title = capped(ooxml::collectText(title));
    }
    result.showLegend = bool(ooxml::child(chartNode, "legend"));

    const pugi::xml_node plotArea = ooxml::child(chartNode, "plotArea");
    if (!plotArea)
        return false;
    pugi::xml_node group;
    QString groupName;
    // The first supported group in document order wins; in a chart that combines bars and a line,
    // the later group is not read.
    for (const pugi::xml_node& item : plotArea.children()) {
        const QString name = ooxml::localName(item.name());
        if (name == QLatin1String("barChart") || name == QLatin1String("lineChart")
            || name == QLatin1String("areaChart") || name == QLatin1String("pieChart")
            || name == QLatin1String("scatterChart")) {
            group = item;
            groupName = name;
            break;
        }
    }
    if (!group)
        return false;

    if (groupName == QLatin1String("barChart")) {
        const QString direction = ooxml::attribute(ooxml::child(group, "barDir"), QStringLiteral("val"));
        result.kind = direction == QLatin1String("bar") ? Model::kBar : Model::kColumn;
        result.stacked = isStacked(group);
    } else if (groupName == QLatin1String("lineChart")) {
        result.kind = Model::kLine;
        result.stacked = isStacked(group);
    } else if (groupName == QLatin1String("areaChart")) {
        result.kind = Model::kArea;
    } else if (groupName == QLatin1String("pieChart")) {
        result.kind = Model::kPie;
    } else {
        result.kind = Model::kScatter;
    }

    for (const pugi::xml_node& item : group.children()) {
        if (ooxml::localName(item.name()) != QLatin1String("ser"))
            continue;
        if (int(result.series.size()) >= kMaxChartSeries)
            break;
        Series series;
        series.name = seriesName(ooxml::child(item, "tx"), int(result.series.size()) + 1);
        // Categories are shared, so the first series with a non-empty list supplies them and later
        // lists are ignored.
        if (result.categories.empty())
            result.categories = readCategories(ooxml::child(item, "cat"));
        if (result.kind == Model::kScatter) {
            series.xValues = readNumbers(ooxml::child(item, "xVal"));
            series.values = readNumbers(ooxml::child(item, "yVal"));
        } else {
            series.values = readNumbers(ooxml::child(item, "val"));
        }
        const QColor color = seriesFill(ooxml::child(item, "spPr"));
        if (color.isValid()) {
            series.color = color;
            series.hasColor = true;
        }
        result.series.push_back(std::move(series));
    }
    if (result.series.empty())
        return false;
    *model = std::move(result);
    return true;
}

} // namespace chart
