/*
 * Builds the whole HTML page of a legacy document and holds the pieces for such pages: head,
 * summary section, headings, paragraphs, tables and text boxes. The page is put together in order:
 * head, title section with warnings, body, end tags. A presentation's blocks are grouped into
 * sections by page index; in other kinds a block is written by its type, while positioned text
 * boxes are set aside and follow after the rest. Helpers taking inner HTML or attributes insert
 * them as they are, so callers escape text first. Class names written here must match the
 * stylesheet in the head.
 */
#include "core/color_value.h"
#include "core/html_nesting.h"
#include "core/html_safety.h"
#include "legacy_office/legacy_html.h"
#include "legacy_office/legacy_office_parser.h"

#include <algorithm>

namespace {

// A box without bounds, or with no positive width, stays in the flow at its place among the
// blocks. The height is not tested, because the placement gives each box at least 18px.
bool isFloatingTextBox(const LegacyOfficeBlock& block)
{
    return block.type == LegacyBlockTextBox && block.hasBounds && block.rightTwips > block.leftTwips;
}

// The legacy page writes a cell colour only as "#rrggbb", so a colour text
// from a file can never carry further declarations.
QString safeShade(const QString& shade)
{
    return color_value::fromHashHex(shade).isValid() ? shade : QString();
}

QString cellAttributes(const LegacyTableCellStyle& style)
{
    QString attributes;
    if (style.colSpan > 1)
        attributes += QStringLiteral(" colspan=\"%1\"").arg(style.colSpan);
    if (style.rowSpan > 1)
        attributes += QStringLiteral(" rowspan=\"%1\"").arg(style.rowSpan);
    if (style.verticalAlign == 1)
        attributes += QStringLiteral(" valign=\"middle\"");
    else if (style.verticalAlign == 2)
        attributes += QStringLiteral(" valign=\"bottom\"");
    QString css;
    const std::pair<const char*, int> borders[] = {{"top", style.borderTopEighths},
                                                   {"left", style.borderLeftEighths},
                                                   {"bottom", style.borderBottomEighths},
                                                   {"right", style.borderRightEighths}};
    // A negative width means the file set no border here, so the stylesheet's one stays; 0 is
    // passed on and switches the side off.
    for (const auto& border : borders)
        if (border.second >= 0)
            css += legacyBorderDeclaration(border.first, border.second);
    const QString shade = safeShade(style.shade);
    if (!shade.isEmpty())
        css += QStringLiteral("background-color:%1;").arg(shade);
    // Needs no escaping: the text consists of fixed names, numbers and a shade that has passed the
    // colour check.
    if (!css.isEmpty())
        attributes += QStringLiteral(" style=\"%1\"").arg(css);
    return attributes;
}

// A cell's paragraphs with their formatting and pictures when the reader
// kept them, else its text.
QString cellContent(const LegacyOfficeBlock& block, std::size_t row, std::size_t cell)
{
    // The paragraph lists may be shorter than the table's rows, so each level is checked before it
    // is indexed. The fallback needs row and cell to lie inside tableRows, which the loops in
    // tableHtml ensure.
    if (row >= block.tableCellParagraphs.size() || cell >= block.tableCellParagraphs[row].size()
        || block.tableCellParagraphs[row][cell].empty())
        return legacyEscapeHtml(block.tableRows[row][cell]);
    QStringList paragraphs;
    for (const LegacyOfficeBlock& paragraph : block.tableCellParagraphs[row][cell])
        paragraphs.append(legacyBlockInlineHtml(paragraph));
    // Empty paragraphs at the end are dropped while those between others stay as blank lines: "a",
    // "", "b", "" gives a, a blank line and b.
    while (!paragraphs.isEmpty() && paragraphs.last().isEmpty())
        paragraphs.removeLast();
    return paragraphs.join(QLatin1String("<br>"));
}

// The rows of tableRows decide what is written; heights and styles are optional extras looked up
// by the same indexes, and a missing one means no height or no attributes.
QString tableHtml(const LegacyOfficeBlock& block)
{
    QString html = legacyTableOpenHtml(block.columnWidths);
    for (std::size_t i = 0; i < block.tableRows.size(); ++i) {
        const int height = i < block.rowHeightTwips.size() ? block.rowHeightTwips[i] : 0;
        html += QStringLiteral("<tr%1>").arg(legacyRowAttribute(height));
        const std::vector<QString>& row = block.tableRows[i];
        const std::vector<LegacyTableCellStyle>* styles =
            i < block.tableCellStyles.size() ? &block.tableCellStyles[i] : nullptr;
        for (std::size_t k = 0; k < row.size(); ++k) {
            const LegacyTableCellStyle* style = styles && k < styles->size() ? &(*styles)[k] : nullptr;
            // A hidden cell writes no td at all. The index still moves on, so the cells after it
            // keep their own style and content.
            if (style && style->hidden)
                continue;
            html += legacyCellHtml(style ? cellAttributes(*style) : QString(), cellContent(block, i, k));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// Finds slide limits by comparing each block's page index with its neighbours', so blocks of a
// slide must stand together. For page indexes 0, 0, 1 the first block opens a section, the second
// closes it, and the third does both.
QString slidesHtml(const std::vector<LegacyOfficeBlock>& blocks)
{
    QString html;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const LegacyOfficeBlock& block = blocks[i];
        const bool opens = i == 0 || blocks[i - 1].pageIndex != block.pageIndex;
        const bool closes = i + 1 == blocks.size() || blocks[i + 1].pageIndex != block.pageIndex;
        if (opens)
            html += QStringLiteral("<section class=\"legacy-slide\">");
        // A slide without text keeps its section, with no empty heading.
        if (!block.text.isEmpty())
            html += (block.type == LegacyBlockSlideTitle ? QStringLiteral("<h3>%1</h3>") : QStringLiteral("<p>%1</p>"))
                        .arg(legacyEscapeHtml(block.text));
        if (closes)
            html += QStringLiteral("</section>");
    }
    return html;
}

QString blocksHtml(const std::vector<LegacyOfficeBlock>& blocks)
{
    QString html;
    std::vector<LegacyFloatingBox> floating;
    for (const LegacyOfficeBlock& block : blocks) {
        // Tested before the switch, so the text box case below sees just the boxes that have no
        // usable bounds.
        if (isFloatingTextBox(block)) {
            // The differences are taken in 64 bits, so edges at opposite ends of the 32-bit range
            // cannot overflow.
            floating.push_back({block.leftTwips, block.topTwips, std::int64_t(block.rightTwips) - block.leftTwips,
                                std::int64_t(block.bottomTwips) - block.topTwips, block.text});
            continue;
        }
        switch (block.type) {
        case LegacyBlockHeading:
            if (!isLegacyFieldRemainder(block.text))
                html += legacyHeadingHtml(legacyParagraphCss(block.paragraphStyle), legacyBlockInlineHtml(block));
            break;
        case LegacyBlockPageBreak:
            html += legacyPageBreakHtml();
            break;
        case LegacyBlockTable:
            html += tableHtml(block);
            break;
        case LegacyBlockTextBox:
            html += legacyTextBoxHtml(block.text);
            break;
        case LegacyBlockParagraph:
            // The break leaves the switch with nothing written; other paragraphs fall through to
            // the default, which also serves block types without a case of their own.
            if (isLegacyFieldRemainder(block.text))
                break;
            [[fallthrough]];
        default:
            html += legacyParagraphHtml(legacyParagraphCss(block.paragraphStyle), legacyBlockInlineHtml(block));
            break;
        }
    }
    return html + legacyFloatingBoxesHtml(std::move(floating));
}

} // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid.
const QString& legacyPageHead()
{
    static const QString head = QStringLiteral(
        "<html><head><style>"
        "body{font-family:'Segoe UI','Microsoft YaHei',sans-serif;margin:0;padding:22px;line-height:1.55;}"
        ".legacy-meta{padding:12px 14px;margin:0 0 18px;border:1px solid #c7cbd1;border-radius:8px;}"
        ".legacy-meta h2{margin:0 0 4px;font-size:18px;}"
        ".legacy-meta p{margin:2px 0;}"
        ".legacy-warning{margin:8px 0 0;padding:8px 10px;border-left:3px solid #d69200;}"
        ".legacy-page-break{border:0;border-top:1px dashed #a8adb5;margin:22px 0;}"
        ".legacy-heading{font-size:16px;font-weight:600;margin:18px 0 8px;}"
        ".legacy-paragraph{white-space:normal;margin:7px 0;}"
        ".legacy-image{max-width:100%;height:auto;}"
        "a{color:#0645ad;}"
        ".legacy-table{border-collapse:collapse;width:100%;table-layout:fixed;margin:12px 0;}"
        ".legacy-table td{border:1px solid #7c838d;min-height:22px;padding:4px 6px;vertical-align:top;}"
        ".legacy-text-box{border-collapse:collapse;min-width:72px;margin:8px 10px 8px 0;}"
        ".legacy-text-box td{border:1px solid #8f96a0;padding:8px 10px;vertical-align:top;}"
        ".legacy-slide{border:1px solid #c7cbd1;border-radius:10px;margin:0 0 18px;padding:18px;}"
        ".legacy-slide h3{margin:0 0 12px;font-size:17px;}"
        ".legacy-slide p{margin:7px 0;}"
        "</style></head><body>");
    return head;
}

QString legacyMetaSection(const QString& heading, const QString& summary, const QStringList& warnings)
{
    // Title and summary are filled in by one arg call, so a "%2" within the title stays as it is.
    QString html = QStringLiteral("<section class=\"legacy-meta\"><h2>%1</h2><p>%2</p>")
                       .arg(html::escape(heading), html::escape(summary));
    for (const QString& warning : warnings)
        html += QStringLiteral("<div class=\"legacy-warning\">%1</div>").arg(html::escape(warning));
    return html + QStringLiteral("</section>");
}

QString legacyPageEnd()
{
    return QStringLiteral("</body></html>");
}

QString legacyHeadingHtml(const QString& css, const QString& inner)
{
    return QStringLiteral("<div class=\"legacy-heading\" style=\"%1\">%2</div>").arg(html::escape(css), inner);
}

QString legacyParagraphHtml(const QString& css, const QString& inner)
{
    return QStringLiteral("<p class=\"legacy-paragraph\" style=\"%1\">%2</p>").arg(html::escape(css), inner);
}

QString legacyPageBreakHtml()
{
    return QStringLiteral("<hr class=\"legacy-page-break\">");
}

QString legacyTextBoxHtml(const QString& text)
{
    return QStringLiteral("<div class=\"legacy-text-box\">%1</div>").arg(legacyEscapeHtml(text));
}

// Whitespace is collapsed before measuring, and both words must occur, in any case. "SHAPE \*
// MERGEFORMAT" has 20 characters and counts; text of 80 or more is kept as real content even if it
// holds both words.
bool isLegacyFieldRemainder(const QString& text)
{
    const QString simplified = text.simplified();
    return simplified.size() < 80 && simplified.contains(QLatin1String("SHAPE"), Qt::CaseInsensitive)
        && simplified.contains(QLatin1String("MERGEFORMAT"), Qt::CaseInsensitive);
}

// Widths of 1440 and 2880 twips add up to 4320, so the table gets 288px and the columns 96 and
// 192. A width below 1 counts as 1, which keeps the sum above zero whenever there are columns;
// without any, the table is 640px wide.
QString legacyTableOpenHtml(const std::vector<int>& columnWidths)
{
    std::int64_t sum = 0;
    for (int width : columnWidths)
        sum += std::max(width, 1);
    const std::int64_t tableWidth = columnWidths.empty() || sum < 1 ? 640 : std::clamp<std::int64_t>(sum / 15, 160, 900);
    QString html = QStringLiteral("<table class=\"legacy-table\" width=\"%1\">").arg(tableWidth);
    if (columnWidths.empty())
        return html;
    html += QStringLiteral("<colgroup>");
    for (int width : columnWidths) {
        // Each column gets its share of the clamped table width, so a table cut to 900px keeps its
        // proportions. The 24px minimum can push the columns' total slightly past the table's
        // width.
        const std::int64_t column = sum < 1 ? 80 : std::max<std::int64_t>(24, std::max(width, 1) * tableWidth / sum);
        html += QStringLiteral("<col width=\"%1\">").arg(column);
    }
    return html + QStringLiteral("</colgroup>");
}

QString legacyRowAttribute(int heightTwips)
{
    // 300 twips give 20px, while 100 would give 6 and is raised to 16; the leading space lets the
    // result follow the tag name directly.
    return heightTwips > 0 ? QStringLiteral(" height=\"%1\"").arg(std::max(16, heightTwips / 15)) : QString();
}

QString legacyBorderDeclaration(const char* side, int widthEighths)
{
    if (widthEighths == 0)
        return QStringLiteral("border-%1:none;").arg(QLatin1String(side));
    // Rounds to the nearest whole pixel at eight units each, and keeps thin lines visible: 12
    // gives 2px, 1 would give 0 and becomes 1px.
    const std::int64_t px = std::max<std::int64_t>(1, (std::int64_t(widthEighths) + 4) / 8);
    return QStringLiteral("border-%1:%2px solid #7c838d;").arg(QLatin1String(side)).arg(px);
}

QString legacyCellHtml(const QString& attributes, const QString& content)
{
    return QStringLiteral("<td%1>%2</td>").arg(attributes, content);
}

QString legacyFloatingBoxesHtml(std::vector<LegacyFloatingBox> boxes)
{
    // Boxes with the same top go from left to right, and those equal in both keep their document
    // order. The list is the function's own copy, so the caller's order is untouched.
    std::stable_sort(boxes.begin(), boxes.end(), [](const LegacyFloatingBox& a, const LegacyFloatingBox& b) {
        return a.topTwips != b.topTwips ? a.topTwips < b.topTwips : a.leftTwips < b.leftTwips;
    });
    QString html;
    std::int64_t previousBottom = 0;
    bool placed = false;
    for (const LegacyFloatingBox& box : boxes) {
        const std::int64_t left = std::clamp<std::int64_t>(box.leftTwips / 15, 0, 1600);
        const std::int64_t width = std::clamp<std::int64_t>(box.widthTwips / 15, 24, 1600);
        const std::int64_t height = std::clamp<std::int64_t>(box.heightTwips / 15, 18, 1600);
        const std::int64_t top = std::clamp<std::int64_t>(box.topTwips / 15, 0, 2400);
        // The gap runs from the previous box's bottom to this one's top. After a box at 100px that
        // is 50px high, one at 200px gets a 50px spacer; one at 120px would overlap and follows
        // directly with none.
        const std::int64_t spacer = placed ? std::max<std::int64_t>(0, top - previousBottom) : top;
        if (spacer > 0)
            html += QStringLiteral("<p class=\"legacy-textbox-spacer\" style=\"margin:0;font-size:1px;line-height:%1px;\">"
                                   "&nbsp;</p>")
                        .arg(spacer);
        // The text is filled in last, because with chained arg calls a "%2" in it would otherwise
        // be replaced by a number.
        html += QStringLiteral("<table class=\"legacy-text-box\" width=\"%1\" height=\"%2\" style=\"margin-left:%3px;"
                               "margin-top:0;margin-bottom:0;\"><tr><td>%4</td></tr></table>")
                    .arg(width)
                    .arg(height)
                    .arg(left)
                    .arg(legacyEscapeHtml(box.text));
        previousBottom = top + height;
        placed = true;
    }
    return html;
}

QString LegacyOfficeParser::toHtml(const LegacyOfficeDocument& document)
{
    // A kind outside the enum's range leaves the summary line empty instead of asking for its
    // name.
    const QString kind = document.kind >= LegacyKindUnknown && document.kind <= LegacyKindPowerPoint
        ? kindDisplayName(document.kind)
        : QString();
    QString html = legacyPageHead();
    html += legacyMetaSection(document.title, kind, document.warnings);
    html += document.kind == LegacyKindPowerPoint ? slidesHtml(document.blocks) : blocksHtml(document.blocks);
    // Runs last, over the complete page, so that tables from cells, floating boxes and blocks are
    // all covered.
    return html::flattenDeepTables(html + legacyPageEnd());
}
