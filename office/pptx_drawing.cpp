/*
 * Paints the shapes, connector lines and charts of a slide from their DrawingML nodes.
 * pptxShapeRect turns a node's position into the rectangle the painting functions take, and
 * pptxPresetPath gives the outline within it, an empty path standing for the plain rectangle. A
 * shape's fill goes first and its outline over it. Pictures and charts are read from the package
 * through the slide's relationships, and one that is not found there is left out. Each painting
 * function leaves the painter's state as it found it.
 */
#include "office/pptx_drawing.h"

#include "docmodel/docx_xml.h"
#include "layout/chart_painter.h"
#include "docmodel/chart_reader.h"
#include "layout/drawing_limits.h"
#include "layout/page_painter.h"
#include "layout/preset_shapes.h"
#include "office/pptx_styles.h"
#include "office/pptx_theme.h"
#include "office/drawn_text_chars.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Text that is no finite number counts as 0, as a missing attribute does.
double numberAttribute(const pugi::xml_node& node, const char* name)
{
    const double value = ooxml::attribute(node, QString::fromLatin1(name)).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

bool paintable(const QRectF& rect)
{
    // A side that is not a number fails isValid, because its comparison with 0 is false.
    return rect.isValid() && !rect.isEmpty();
}

bool visible(const QColor& color)
{
    return color.isValid() && color.alpha() > 0;
}

// The solid outline of a shape: w / 12700 px, at least 1 px. False when
// the line has no visible colour.
bool outlinePen(const pugi::xml_node& sp, const PptxThemeFormats& formats, QPen* pen)
{
    const PptxLine line = pptxShapeLine(ooxml::child(sp, "spPr"), ooxml::child(sp, "style"), formats);
    if (!visible(line.color))
        return false;
    *pen = QPen(line.color);
    // A line of 25400 EMU becomes 2 px, one of 6350 is lifted from 0.5 to 1 px, and one without a
    // width keeps the 1 px set here.
    pen->setWidth(1);
    if (line.widthEmu > 0)
        pen->setWidthF(std::max(line.widthEmu / pptx_limits::kEmuPerPoint, 1.0));
    return true;
}

// Pixels per inch of the chart painter's layout units.
constexpr double kChartUnitsPerInch = 96.0;
constexpr double kEmuPerInch = 914400.0;

} // namespace

QRectF pptxShapeRect(const pugi::xml_node& node, double scale)
{
    // Searched at any depth, because a shape keeps its xfrm inside spPr and a graphic frame
    // directly below itself.
    const pugi::xml_node xfrm = ooxml::descendant(node, "xfrm");
    const pugi::xml_node off = ooxml::child(xfrm, "off");
    const pugi::xml_node ext = ooxml::child(xfrm, "ext");
    // The null rectangle makes the painting functions draw nothing.
    if (!off || !ext)
        return QRectF();
    // At a scale of 1/12700, one pixel per point, an offset of 914400 EMU lands at 72.
    return QRectF(numberAttribute(off, "x") * scale, numberAttribute(off, "y") * scale,
                  numberAttribute(ext, "cx") * scale, numberAttribute(ext, "cy") * scale);
}

QImage pptxBlipImage(const ZipArchive& package, const ooxml::Relationships& relationships, const pugi::xml_node& node,
                     const QSize& targetSize)
{
    const pugi::xml_node blip = ooxml::descendant(node, "blip");
    const auto found = relationships.constFind(ooxml::attribute(blip, QStringLiteral("embed")));
    // An external target lies outside the package and is not fetched. The image is null then, so
    // test it before drawing.
    if (found == relationships.constEnd() || found->external)
        return QImage();
    return docmodel::decodeImageBytes(package.readPart(found->target), targetSize);
}

QSize pptxDeviceSize(const QPainter* painter, const QRectF& rect)
{
    // The whole transform counts, zoom and rotation included: a rectangle of 100 by 50 turned by a
    // quarter covers 50 by 100 pixels.
    const QRectF mapped = painter->combinedTransform().mapRect(rect);
    const auto side = [](double length) {
        if (!std::isfinite(length))
            return 0;
        // Limited before the conversion, since a double beyond the range of int has no defined
        // result. Adding 0.5 rounds to the nearest pixel: 99.5 gives 100.
        return int(std::floor(std::min(std::abs(length), double(drawing_limits::kMaxDecodeTargetSide)) + 0.5));
    };
    return QSize(side(mapped.width()), side(mapped.height()));
}

QPainterPath pptxCustomPath(const pugi::xml_node& spPr, const QRectF& rect)
{
    QPainterPath out;
    const pugi::xml_node paths = ooxml::child(ooxml::child(spPr, "custGeom"), "pathLst");
    int commands = 0;
    for (const pugi::xml_node& path : paths.children()) {
        if (ooxml::localName(path.name()) != QLatin1String("path"))
            continue;
        const double w = numberAttribute(path, "w");
        const double h = numberAttribute(path, "h");
        // Both sizes are divisors below, so a path without positive ones is passed over.
        if (w <= 0 || h <= 0)
            continue;
        // Points are given on the path's own grid: with w 200 and a rectangle 100 wide, x 50 lies
        // 25 to the right of its left edge.
        const double sx = rect.width() / w;
        const double sy = rect.height() / h;
        for (const pugi::xml_node& command : path.children()) {
            // The count runs on across all paths of the shape. Past the limit, the outline built
            // so far is kept.
            if (++commands > pptx_limits::kMaxCustomPathCommands)
                return out;
            const QString name = ooxml::localName(command.name());
            // Curves need at most three points, so further ones are ignored; a command with too
            // few adds nothing.
            QPointF points[3];
            int count = 0;
            for (const pugi::xml_node& pt : command.children()) {
                if (count < 3 && ooxml::localName(pt.name()) == QLatin1String("pt"))
                    points[count++] = QPointF(rect.x() + numberAttribute(pt, "x") * sx,
                                              rect.y() + numberAttribute(pt, "y") * sy);
            }
            if (name == QLatin1String("moveTo") && count >= 1) {
                out.moveTo(points[0]);
            } else if (name == QLatin1String("lnTo") && count >= 1) {
                out.lineTo(points[0]);
            } else if (name == QLatin1String("quadBezTo") && count >= 2) {
                out.quadTo(points[0], points[1]);
            } else if (name == QLatin1String("cubicBezTo") && count >= 3) {
                out.cubicTo(points[0], points[1], points[2]);
            } else if (name == QLatin1String("close")) {
                out.closeSubpath();
            } else if (name == QLatin1String("arcTo")) {
                // The arc starts at the current point, which lies on the
                // ellipse at the start angle; angles run clockwise in
                // 60000ths of a degree, Qt's counter-clockwise in degrees.
                const double wR = numberAttribute(command, "wR") * sx;
                const double hR = numberAttribute(command, "hR") * sy;
                const double start = numberAttribute(command, "stAng") / 60000.0;
                const double sweep = numberAttribute(command, "swAng") / 60000.0;
                // Without two positive radii there is no ellipse, and a sweep of more than ten
                // full turns is dropped.
                if (wR <= 0 || hR <= 0 || std::abs(sweep) > 3600)
                    continue;
                const double radians = start * M_PI / 180.0;
                // From the current point (100, 40) with wR 50 and a start angle of 0, the centre
                // is (50, 40).
                const QPointF centre = out.currentPosition() - QPointF(wR * std::cos(radians), hR * std::sin(radians));
                // Both angles change sign for the opposite direction: a stAng of 5400000 is 90
                // degrees clockwise and goes in as -90.
                out.arcTo(QRectF(centre.x() - wR, centre.y() - hR, 2 * wR, 2 * hR), -start, -sweep);
            }
        }
    }
    return out;
}

QPainterPath pptxPresetPath(const pugi::xml_node& spPr, const QRectF& rect)
{
    const pugi::xml_node geometry = ooxml::child(spPr, "prstGeom");
    if (!geometry)
        return pptxCustomPath(spPr, rect);
    const QString name = ooxml::attribute(geometry, QStringLiteral("prst"));
    // The empty path tells paintPptxShapeGeometry to draw the rectangle itself.
    if (!geometry || name.isEmpty() || name == QLatin1String("rect"))
        return QPainterPath();
    std::vector<double> adjust;
    for (const pugi::xml_node& guide : ooxml::child(geometry, "avLst").children()) {
        if (ooxml::localName(guide.name()) != QLatin1String("gd"))
            continue;
        const QString formula = ooxml::attribute(guide, QStringLiteral("fmla"));
        // Only literal guides are read: "val 50000" becomes 0.5. The values go on in file order,
        // without their names.
        if (formula.startsWith(QLatin1String("val ")))
            adjust.push_back(formula.mid(4).toDouble() / 100000.0);
    }
    return docmodel::presetShapePath(name, rect, adjust);
}

void paintPptxShapeGeometry(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                            const pugi::xml_node& sp, const QRectF& rect, const PptxThemeFormats& formats)
{
    if (!paintable(rect))
        return;
    const pugi::xml_node spPr = ooxml::child(sp, "spPr");
    // One path serves both fill and outline, so their edges coincide.
    const QPainterPath path = pptxPresetPath(spPr, rect);

    const PptxFill fill = pptxShapeFill(spPr, ooxml::child(sp, "style"), formats);
    if (fill.kind == PptxFill::Picture) {
        // The picture is stretched over the rectangle. If it cannot be decoded the fill is left
        // out, and the outline below is still drawn.
        const QImage image = pptxBlipImage(package, relationships, fill.picture, QSize());
        if (!image.isNull())
            painter->drawImage(rect, image);
    } else if (fill.kind == PptxFill::Gradient || (fill.kind == PptxFill::Solid && visible(fill.color))) {
        // fillRect takes the colour directly and needs no change of pen or brush. A gradient needs
        // its brush even on a plain rectangle, so it takes the other branch.
        if (path.isEmpty() && fill.kind == PptxFill::Solid) {
            painter->fillRect(rect, fill.color);
        } else {
            painter->save();
            // Smoothing is for paths; on a plain rectangle with fractional edges it would leave a
            // soft border.
            painter->setRenderHint(QPainter::Antialiasing, !path.isEmpty());
            painter->setPen(Qt::NoPen);
            painter->setBrush(pptxFillBrush(fill, rect));
            if (path.isEmpty())
                painter->drawRect(rect);
            else
                painter->drawPath(path);
            painter->restore();
        }
    }

    QPen pen;
    if (!outlinePen(sp, formats, &pen))
        return;
    painter->save();
    painter->setPen(pen);
    // Without this the painter's current brush would fill the shape again, over the fill just
    // painted.
    painter->setBrush(Qt::NoBrush);
    if (path.isEmpty()) {
        painter->drawRect(rect);
    } else {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawPath(path);
    }
    painter->restore();
}

bool paintPptxLineShape(QPainter* painter, const pugi::xml_node& sp, const QRectF& rect,
                        const PptxThemeFormats& formats)
{
    const pugi::xml_node spPr = ooxml::child(sp, "spPr");
    const QString preset = ooxml::attribute(ooxml::child(spPr, "prstGeom"), QStringLiteral("prst"));
    // False means that the shape is no line and nothing was done with it. From here on the answer
    // is true, even when nothing can be drawn, so the caller need not paint it another way.
    if (preset != QLatin1String("line") && !preset.startsWith(QLatin1String("straightConnector")))
        return false;
    QPen pen;
    // paintable would be too strict here: a horizontal line has a height of 0 and must still
    // appear. isNull refuses only a rectangle with both sides 0.
    if (rect.isNull() || !std::isfinite(rect.width()) || !std::isfinite(rect.height()) || !outlinePen(sp, formats, &pen))
        return true;
    const pugi::xml_node xfrm = ooxml::child(spPr, "xfrm");
    const bool flipH = docmodel::readFlagAttribute(xfrm, "flipH");
    const bool flipV = docmodel::readFlagAttribute(xfrm, "flipV");
    // Unflipped, the line runs from top left to bottom right; flipV alone makes it run from bottom
    // left to top right.
    const QPointF from(flipH ? rect.right() : rect.left(), flipV ? rect.bottom() : rect.top());
    const QPointF to(flipH ? rect.left() : rect.right(), flipV ? rect.top() : rect.bottom());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(pen);
    painter->drawLine(from, to);
    painter->restore();
    return true;
}

void drawBarChart(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                  const pugi::xml_node& graphicFrame, double scale, std::vector<PageTextChar>* chars)
{
    drawBarChart(painter, package, relationships, graphicFrame, pptxShapeRect(graphicFrame, scale), scale, chars);
}

void drawBarChart(QPainter* painter, const ZipArchive& package, const ooxml::Relationships& relationships,
                  const pugi::xml_node& graphicFrame, const QRectF& rect, double scale,
                  std::vector<PageTextChar>* chars)
{
    if (!paintable(rect))
        return;
    const auto found = relationships.constFind(ooxml::relationshipId(ooxml::descendant(graphicFrame, "chart")));
    // A chart that is missing, external or unreadable leaves its place empty, and the painter has
    // not been touched yet.
    if (found == relationships.constEnd() || found->external)
        return;
    chart::Model model;
    if (!chart::parseChart(package.readPart(found->target), &model))
        return;

    painter->save();
    // Painter units per chart unit: a scale of 1/12700 gives 914400 / 12700 / 96 = 0.75.
    const double f = scale * kEmuPerInch / kChartUnitsPerInch;
    painter->scale(f, f);
    // Taken after the scaling, so it holds both f and the slide's own transform. The chart painter
    // reports its text boxes in chart units, and this maps them for the text characters.
    const QTransform toSlide = painter->worldTransform();
    // Dividing by f cancels the scaling: at 0.75 a width of 72 becomes 96 chart units, which are
    // painted 72 wide again.
    const QRectF chartRect(rect.x() / f, rect.y() / f, rect.width() / f, rect.height() / f);
    chart::paintChart(painter, model, chartRect, [chars, toSlide](const QString& text, const QFont& font,
                                                                 const QRectF& textRect, int flags) {
        appendDrawnTextChars(chars, text, font, textRect, flags, toSlide);
    });
    painter->restore();
}
