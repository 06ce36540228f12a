/*
 * Paints a table cell by cell and records a box for the characters it draws. Column widths are
 * settled first, from the grid and the frame's width; rows are then stacked downwards from the
 * frame's top. In a cell the order is fill, border, text, and then the same text, font and inner
 * rectangle go to appendCenteredTextChars, which recomputes the line positions from character
 * advances. The overload without a rectangle takes it from the frame and forwards.
 */
#include "office/pptx_table.h"

#include "core/ooxml.h"
#include "layout/line_layout.h"
#include "office/pptx_drawing.h"
#include "office/pptx_text.h"
#include "office/pptx_theme.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString kTableFamily = QStringLiteral("Microsoft YaHei UI");
constexpr double kTablePoints = 8;
constexpr int kMinTableFontPixels = 7;
constexpr double kMinRowHeight = 12;
constexpr double kMinColumnWidth = 1;
const QColor kGridColor(170, 178, 188);
const QColor kHeaderFill(QStringLiteral("#1f5f9f"));
// Cell text inset: 4 px left and right, 1 px top and bottom.
constexpr double kTextInsetX = 4;
constexpr double kTextInsetY = 1;

double numberAttribute(const pugi::xml_node& node, const char* name)
{
    const double value = ooxml::attribute(node, QString::fromLatin1(name)).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

bool hasName(const pugi::xml_node& node, const char* name)
{
    return ooxml::localName(node.name()) == QLatin1String(name);
}

// HSL lightness on 0..255, truncated: yellow is 127 and takes white text.
int hslLightness(const QColor& color)
{
    const int high = std::max({color.red(), color.green(), color.blue()});
    const int low = std::min({color.red(), color.green(), color.blue()});
    return (high + low) / 2;
}

} // namespace

void paintPptxTable(QPainter* painter, const pugi::xml_node& graphicFrame, double scale,
                    std::vector<PageTextChar>* chars)
{
    paintPptxTable(painter, graphicFrame, pptxShapeRect(graphicFrame, scale), scale, chars);
}

void paintPptxTable(QPainter* painter, const pugi::xml_node& graphicFrame, const QRectF& rect, double scale,
                    std::vector<PageTextChar>* chars)
{
    const pugi::xml_node table = ooxml::descendant(graphicFrame, "tbl");
    if (!rect.isValid() || rect.isEmpty() || !table)
        return;
    std::vector<double> widths;
    for (const pugi::xml_node& column : ooxml::child(table, "tblGrid").children()) {
        if (hasName(column, "gridCol"))
            widths.push_back(std::max(numberAttribute(column, "w") * scale, kMinColumnWidth));
    }
    if (widths.empty())
        return;
    double total = 0;
    for (const double width : widths)
        total += width;
    // The grid keeps its proportions and fills the frame: columns of 100 and 300 px in a 200 px
    // frame get a stretch of 0.5 and become 50 and 150. The 1 px minimum applies before this step,
    // so a stretched column may be narrower.
    const double stretch = rect.width() / std::max(total, 1.0);
    for (double& width : widths)
        width *= stretch;

    QFont font(kTableFamily);
    // No text is larger than the slide it is drawn on.
    const double deviceHeight = painter->device() ? painter->device()->height() : 0;
    // Without a device the cap is 0; pptxFontPixelSize then returns its own minimum of 6, which is
    // raised to 7 here.
    font.setPixelSize(std::max(pptxFontPixelSize(kTablePoints, scale, deviceHeight), kMinTableFontPixels));
    painter->save();
    painter->setFont(font);
    const int columns = int(widths.size());
    double y = rect.top();
    int rowIndex = 0;
    for (const pugi::xml_node& row : table.children()) {
        if (!hasName(row, "tr"))
            continue;
        // Unlike the columns, rows are not stretched to the frame: their heights are used as
        // declared, so the table can end above or below the frame's bottom.
        const double height = std::max(numberAttribute(row, "h") * scale, kMinRowHeight);
        double x = rect.left();
        int column = 0;
        for (const pugi::xml_node& cell : row.children()) {
            if (column >= columns)
                break;
            if (!hasName(cell, "tc"))
                continue;
            bool ok = false;
            const int declared = ooxml::attribute(cell, QStringLiteral("gridSpan")).toInt(&ok, 10);
            // A missing, unreadable, zero or negative span counts as 1, and a long one ends at the
            // last grid column, which keeps the index into widths in range. In a grid of 4, a span
            // of 5 at column 2 becomes 2.
            const int span = ok ? std::min(std::max(declared, 1), columns - column) : 1;
            double width = 0;
            for (int g = column; g < column + span; ++g)
                width += widths[std::size_t(g)];
            const QRectF cellRect(x, y, width, height);

            QColor fill = drawingSolidFillColor(ooxml::child(cell, "tcPr"), QColor());
            // A first-row cell with a valid colour of its own keeps it, even a fully transparent
            // one, which then paints nothing.
            if (!fill.isValid() && rowIndex == 0)
                fill = kHeaderFill;
            if (fill.isValid() && fill.alpha() > 0)
                painter->fillRect(cellRect, fill);
            painter->setPen(kGridColor);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(cellRect);

            // The default header blue has 159 as its highest and 31 as its lowest component, so
            // its lightness is 95 and its text white. A cell without a fill gets black text.
            painter->setPen(fill.isValid() && hslLightness(fill) < 128 ? Qt::white : Qt::black);
            const QRectF textRect = cellRect.adjusted(kTextInsetX, kTextInsetY, -kTextInsetX, -kTextInsetY);
            const QString text = pptxCellText(cell);
            const int wrap = docmodel::hasOverlongRun(text) ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
            painter->drawText(textRect, Qt::AlignCenter | wrap, text);
            appendCenteredTextChars(chars, text, font, textRect);
            column += span;
            x += width;
        }
        ++rowIndex;
        y += height;
    }
    painter->restore();
}

int appendCenteredTextChars(std::vector<PageTextChar>* chars, const QString& text, const QFont& font,
                            const QRectF& rect)
{
    // The insets can turn the rectangle of a tiny cell negative: one 6 px wide leaves -2, and
    // nothing is recorded for it.
    if (!chars || text.isEmpty() || rect.width() <= 1 || rect.height() <= 1)
        return 0;
    const QFontMetricsF metrics(font);
    const double h = std::max(metrics.height(), 1.0);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const double block = std::max(lines.size() * h, h);
    // Two lines of 11 px in a 40 px rectangle start 9 px below its top. A block taller than the
    // rectangle starts at the top, and the loop below stops at the bottom edge.
    double y = rect.top() + std::max(0.0, (rect.height() - std::min(rect.height(), block)) / 2);
    int appended = 0;
    for (const QString& line : lines) {
        if (!(y < rect.bottom()))
            break;
        const double x = rect.left() + std::max(0.0, (rect.width() - pptxAdvanceWidth(line, metrics)) / 2);
        appended += appendAdvanceLine(chars, line, metrics, QPointF(x, y), rect);
        y += h;
    }
    return appended;
}
