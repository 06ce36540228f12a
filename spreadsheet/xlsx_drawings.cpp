/*
 * Collects the pictures and charts of a worksheet, and the images that cells name in their
 * formulas. appendDrawingImageRefs follows drawing elements through the sheet's relationships to
 * drawing parts, whose anchors become SpreadsheetImage entries: a picture keeps just its part
 * path, while a chart is painted at once. One DrawingBudget runs through the drawings of a call,
 * so the caps hold for the sheet as a whole. Images in cells take a separate path: readCellImages
 * maps names to part paths, and cellImageId finds the name in a cell's formula or value.
 */
#include "spreadsheet/xlsx_drawings.h"

#include "core/zip_archive.h"
#include "layout/chart_painter.h"
#include "spreadsheet/xlsx_limits.h"
#include "spreadsheet/xlsx_xml.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace xlsx_parse {
namespace {

constexpr double kEmuPerPixel = 9525.0;

// Text that is no int, one too large included, gives 0 rather than last; a parsed number is
// brought into 0..last.
int clampedIndex(const QString& text, int last)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::clamp(value, 0, last) : 0;
}

// Clamped as a double first, so a huge extent never becomes an int out of range.
int chartSide(double emu, int low, int high, int fallback)
{
    // Catches NaN as well as zero and negative lengths. As a width, 5715000 EMU is 600 pixels,
    // while 952500 would be 100 and is raised to the low limit of 200.
    if (!(emu > 0))
        return fallback;
    return int(std::lround(std::clamp(emu / kEmuPerPixel, double(low), double(high))));
}

// Null for an unknown id and for a target marked external. The pointer leads into the
// relationships map, so it must not outlive that map.
const Relationship* internalTarget(const Relationships& relationships, const QString& id)
{
    const auto it = relationships.find(id);
    return it == relationships.end() || it->second.external ? nullptr : &it->second;
}

struct DrawingBudget {
    int anchors = 0;
    int charts = 0;
};

void raiseExtent(SpreadsheetSheet* sheet, int row, int column)
{
    sheet->lastRow = std::max(sheet->lastRow, row);
    sheet->lastColumn = std::max(sheet->lastColumn, column);
}

// An anchor length in EMU as view pixels, 0 for text that is no length.
double anchorPixels(const QString& emu)
{
    const double value = emu.toDouble() / kEmuPerPixel;
    return std::isfinite(value) ? std::clamp(value, 0.0, xlsx_limits::kMaxAnchorPixels) : 0.0;
}

// Where the anchor puts the picture: its from cell and offset, and its to
// cell and offset (two-cell) or its extent (one-cell).
void placeAnchor(const pugi::xml_node& anchor, SpreadsheetImage* image)
{
    const pugi::xml_node from = ooxml::child(anchor, "from");
    image->row = clampedIndex(elementText(ooxml::child(from, "row")), kSpreadsheetMaxRows - 1);
    image->column = clampedIndex(elementText(ooxml::child(from, "col")), kSpreadsheetMaxColumns - 1);
    image->offset = QPointF(anchorPixels(elementText(ooxml::child(from, "colOff"))),
                            anchorPixels(elementText(ooxml::child(from, "rowOff"))));
    // A two-cell anchor without a to element falls through to ext. In that branch toRow keeps its
    // default, and appendImage tests toRow to see whether there is a second corner.
    const pugi::xml_node to = hasLocalName(anchor, "twoCellAnchor") ? ooxml::child(anchor, "to") : pugi::xml_node();
    if (to) {
        image->toRow = clampedIndex(elementText(ooxml::child(to, "row")), kSpreadsheetMaxRows - 1);
        image->toColumn = clampedIndex(elementText(ooxml::child(to, "col")), kSpreadsheetMaxColumns - 1);
        image->toOffset = QPointF(anchorPixels(elementText(ooxml::child(to, "colOff"))),
                                  anchorPixels(elementText(ooxml::child(to, "rowOff"))));
    } else if (const pugi::xml_node ext = ooxml::child(anchor, "ext")) {
        image->extent = QSizeF(anchorPixels(attributeValue(ext, "cx")), anchorPixels(attributeValue(ext, "cy")));
    }
}

void appendImage(SpreadsheetSheet* sheet, SpreadsheetImage image)
{
    raiseExtent(sheet, image.row, image.column);
    if (image.toRow >= 0)
        raiseExtent(sheet, image.toRow, image.toColumn);
    sheet->images.push_back(std::move(image));
}

// One anchor: a picture by reference, else a chart painted now.
void readAnchor(const ZipArchive& package, const pugi::xml_node& anchor, const Relationships& relationships,
                DrawingBudget& budget, SpreadsheetSheet* sheet)
{
    SpreadsheetImage placed;
    placeAnchor(anchor, &placed);

    const QString embed = attributeValue(findElement(anchor, "blip"), "embed");
    // Only the part path is kept; the picture's bytes are not read here. This comes before the
    // chart cap, so pictures are still placed once the charts are used up.
    if (const Relationship* picture = internalTarget(relationships, embed)) {
        SpreadsheetImage image = placed;
        image.partPath = picture->target;
        appendImage(sheet, std::move(image));
        return;
    }

    if (budget.charts >= xlsx_limits::kMaxCharts)
        return;
    const Relationship* chart = internalTarget(relationships, attributeValue(findElement(anchor, "chart"), "id"));
    if (!chart)
        return;
    QByteArray bytes;
    if (readPart(package, chart->target, &bytes) != PartStatus::Read)
        return;
    const pugi::xml_node ext = findElement(anchor, "ext");
    const int width = chartSide(attributeValue(ext, "cx").toDouble(), 200, 1200, 640);
    const int height = chartSide(attributeValue(ext, "cy").toDouble(), 140, 900, 400);
    QImage picture(width, height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels; without this the areas left unpainted would show
    // garbage.
    picture.fill(Qt::transparent);
    if (!::chart::paintChartPart(bytes, &picture))
        return;
    // Counted after painting has succeeded, so charts that cannot be read or painted do not use up
    // the cap.
    ++budget.charts;
    SpreadsheetImage image = placed;
    image.image = picture;
    appendImage(sheet, std::move(image));
}

void readDrawing(const ZipArchive& package, const QString& target,
                 DrawingBudget& budget, SpreadsheetSheet* sheet)
{
    pugi::xml_document drawing;
    if (!loadXmlPart(package, target, &drawing))
        return;
    // Relationship ids are local to their part, so anchors are resolved with the drawing's own
    // set, not the sheet's.
    const Relationships relationships = readRelationships(package, target);
    walkElements(drawing, [&](const pugi::xml_node& node) {
        if (!hasLocalName(node, "twoCellAnchor") && !hasLocalName(node, "oneCellAnchor"))
            return WalkStep::Descend;
        // Counted before the anchor is read, so anchors that yield no image count too. With a cap
        // of 2 the third anchor stops the walk.
        if (++budget.anchors > xlsx_limits::kMaxDrawingAnchors)
            return WalkStep::Stop;
        readAnchor(package, node, relationships, budget, sheet);
        return WalkStep::SkipChildren;
    });
}

} // namespace

void appendDrawingImageRefs(const ZipArchive& package, const QString& sheetPart, const pugi::xml_document& sheetXml,
                            SpreadsheetSheet* sheet)
{
    const Relationships relationships = readRelationships(package, sheetPart);
    DrawingBudget budget;
    walkOutsideCells(sheetXml, [&](const pugi::xml_node& node) {
        if (!hasLocalName(node, "drawing"))
            return WalkStep::Descend;
        // The count carries over from earlier drawings; once it is at the cap, no further drawing
        // part is loaded.
        if (budget.anchors >= xlsx_limits::kMaxDrawingAnchors)
            return WalkStep::Stop;
        if (const Relationship* drawing = internalTarget(relationships, attributeValue(node, "id")))
            readDrawing(package, drawing->target, budget, sheet);
        return WalkStep::SkipChildren;
    });
}

std::map<QString, QString> readCellImages(const ZipArchive& package)
{
    const QString part = QStringLiteral("xl/cellimages.xml");
    std::map<QString, QString> images;
    pugi::xml_document document;
    if (!loadXmlPart(package, part, &document))
        return images;
    const Relationships relationships = readRelationships(package, part);
    for (const pugi::xml_node& entry : findElement(document, "cellImages").children()) {
        if (entry.type() != pugi::node_element || !hasLocalName(entry, "cellImage"))
            continue;
        const QString name = attributeValue(ooxml::descendant(entry, "cNvPr"), "name");
        const Relationship* picture =
            internalTarget(relationships, attributeValue(ooxml::descendant(entry, "blip"), "embed"));
        // When two entries share a name the later one wins; those without a name or an internal
        // picture are left out.
        if (!name.isEmpty() && picture)
            images[name] = picture->target;
    }
    return images;
}

QString cellImageId(const pugi::xml_node& cell)
{
    return cellImageId(elementText(ooxml::child(cell, "f")), elementText(ooxml::child(cell, "v")));
}

QString cellImageId(const QString& formula, const QString& value)
{
    static const QString kName = QStringLiteral("DISPIMG");
    // Nearly every cell fails this test; the expression runs only for the rest.
    if (!formula.contains(kName, Qt::CaseInsensitive) && !value.contains(kName, Qt::CaseInsensitive))
        return QString();
    // Compiled once per thread rather than once per cell.
    thread_local const QRegularExpression pattern(QStringLiteral("DISPIMG\\(\"([^\"]+)\""),
                                                  QRegularExpression::CaseInsensitiveOption);
    // The formula comes first, so its match is preferred to one in the value. DISPIMG("ID_1",1)
    // gives ID_1.
    const QRegularExpressionMatch match = pattern.match(formula + QLatin1Char('\n') + value);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace xlsx_parse
