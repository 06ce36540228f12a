/*
 * Turns parsed slide nodes into HTML fragments with inline styles. A shape is built from its
 * paragraphs, and each paragraph from the text, font, colour and alignment that the shared slide
 * text readers return. Pictures take another path: the image goes into the caller's map and the
 * fragment refers to it by name, so the HTML and the map must be kept together. The node functions
 * return an empty string when there is nothing to show, so a caller can append their results
 * unchecked.
 */
#include "office/pptx_html.h"

#include "docmodel/docx_html_shared.h"
#include "office/pptx_drawing.h"
#include "office/pptx_text.h"
#include "office/pptx_theme.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kShapeBox = QStringLiteral("<div style=\"%1\">%2</div>");
const QString kShapeStyle = QStringLiteral("margin:0 0 10pt 0;padding:4pt 6pt;");
const QString kShapeBackground = QStringLiteral("background:%1;");
const QString kParagraph = QStringLiteral("<p style=\"%1\">%2</p>");
const QString kParagraphStyle = QStringLiteral("margin:0 0 6pt 0;white-space:pre-wrap;color:%1;");
const QString kFontSize = QStringLiteral("font-size:%1pt;");
const QString kBold = QStringLiteral("font-weight:700;");
const QString kItalic = QStringLiteral("font-style:italic;");
const QString kCentred = QStringLiteral("text-align:center;");
const QString kRight = QStringLiteral("text-align:right;");
const QString kPicture = QStringLiteral("<div style=\"margin:0 0 10pt 0;\"><img src=\"%1\" width=\"%2\"></div>");
const QString kTableStart = QStringLiteral(
    "<table cellspacing=\"0\" cellpadding=\"4\" style=\"width:100%;border-collapse:collapse;margin:0 0 10pt 0;\">");
const QString kCell = QStringLiteral("<td style=\"border:1px solid #d0d7de;vertical-align:top;\">%1</td>");

const QColor kDefaultParagraphColor(32, 36, 42);
constexpr int kMinPictureWidth = 80;
constexpr int kMaxPictureWidth = 720;
// One point is 12700 EMU (914400 per inch / 72), so a frame 3657600 EMU wide comes out as 288.
constexpr double kPointsPerEmu = 1.0 / 12700.0;
// Above QFont::Medium counts as bold.
constexpr int kBoldWeight = 57;

// Compares the name without its namespace prefix, so both "a:p" and "p" match "p".
bool hasName(const pugi::xml_node& node, const char* name)
{
    return ooxml::localName(node.name()) == QLatin1String(name);
}

} // namespace

QString pptxShapeHtml(const pugi::xml_node& shape, const pugi::xml_node& inherited)
{
    const pugi::xml_node body = ooxml::descendant(shape, "txBody");
    if (!body)
        return QString();
    QString paragraphs;
    for (const pugi::xml_node& p : body.children()) {
        if (hasName(p, "p"))
            paragraphs += pptxParagraphHtml(p, inherited);
    }
    if (paragraphs.isEmpty())
        return QString();
    QString style = kShapeStyle;
    // Transparent is the fallback, so a shape without a solid fill fails the alpha test below and
    // gets no background rule.
    const QColor fill = drawingSolidFillColor(ooxml::child(shape, "spPr"), Qt::transparent);
    if (fill.isValid() && fill.alpha() > 0)
        style += kShapeBackground.arg(fill.name());
    return kShapeBox.arg(style, paragraphs);
}

QString pptxParagraphHtml(const pugi::xml_node& paragraph, const pugi::xml_node& inherited)
{
    // Trimming drops blanks at both ends; spaces inside the text survive through the pre-wrap
    // style.
    const QString text = pptxParagraphText(paragraph).trimmed();
    if (text.isEmpty())
        return QString();
    const QFont font = pptxParagraphFont(paragraph, inherited);
    QColor color = pptxParagraphColor(paragraph, inherited);
    if (!color.isValid())
        color = kDefaultParagraphColor;
    QString style = kParagraphStyle.arg(color.name());
    // Qt reports -1 as the point size of a font sized in pixels; such a paragraph gets no
    // font-size rule.
    if (font.pointSizeF() > 0)
        style += kFontSize.arg(QString::number(font.pointSizeF(), 'f', 1));
    if (font.weight() > kBoldWeight)
        style += kBold;
    if (font.style() != QFont::StyleNormal)
        style += kItalic;
    const Qt::Alignment align = pptxParagraphAlignment(paragraph);
    if (align & Qt::AlignHCenter)
        style += kCentred;
    else if (align & Qt::AlignRight)
        style += kRight;
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" typed on the slide
    // stays literal text.
    return kParagraph.arg(style, escapeHtmlWithBreaks(text));
}

QString pptxPictureHtml(const ZipArchive& package, const ooxml::Relationships& slideRelationships,
                        const pugi::xml_node& picture, int* imageCounter, PptxInlineImages* images)
{
    const QImage image = pptxBlipImage(package, slideRelationships, picture, QSize());
    if (image.isNull())
        return QString();
    const QRectF frame = pptxShapeRect(picture, kPointsPerEmu);
    const double width = frame.isValid() ? frame.width() : image.width() / 2.0;
    // The upper bound is applied before the cast to int, so a huge frame cannot overflow it. A
    // 12192000 EMU frame is 960 and becomes 720; one of 635000 EMU is 50 and is raised to 80 by
    // the clamp.
    const double rounded = std::round(std::min(width, double(kMaxPictureWidth)));
    const int htmlWidth = std::clamp(int(rounded), kMinPictureWidth, kMaxPictureWidth);
    // The same counter has to run on across slides: a repeated number would give a repeated name
    // and replace the earlier picture in the map.
    ++*imageCounter;
    const QString name = pptxInlineImageName(*imageCounter);
    (*images)[name] = image;
    return kPicture.arg(name).arg(htmlWidth);
}

QString pptxInlineImageName(int number)
{
    return QStringLiteral("pptx-inline-image-%1").arg(number);
}

QString pptxTableHtml(const pugi::xml_node& graphicFrame)
{
    const pugi::xml_node table = ooxml::descendant(graphicFrame, "tbl");
    if (!table)
        return QString();
    QString html = kTableStart;
    for (const pugi::xml_node& row : table.children()) {
        if (!hasName(row, "tr"))
            continue;
        html += QLatin1String("<tr>");
        for (const pugi::xml_node& cell : row.children()) {
            if (hasName(cell, "tc"))
                html += kCell.arg(escapeHtmlWithBreaks(pptxCellText(cell)));
        }
        html += QLatin1String("</tr>");
    }
    html += QLatin1String("</table>");
    return html;
}
