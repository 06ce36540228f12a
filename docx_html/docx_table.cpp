// Tables and their cell borders.
#include "core/color_value.h"
#include "docx_html/docx_html_internal.h"
#include "docx_html/xml_walk.h"

#include <algorithm>

namespace docx_html {
namespace {

// Rows per chunk of a long body table, so the page painter can spread it.
constexpr int kLongTableRows = 40;
// A table of 45 rows is cut into chunks of 10, 10, 10, 10 and 5 rows.
constexpr int kLongTableChunkRows = 10;
// Used only below kLongTableRows, so a short table stays in one piece: 39 rows never reach this
// limit.
constexpr int kShortTableChunkRows = 200;

int gridCount(const DocxTableLayout& layout)
{
    // A table without grid columns counts as one column, which keeps the upper bound in
    // clampedSpan at 1 or more.
    return std::max<int>(1, int(layout.gridWidths.size()));
}

// The grid columns a cell covers: its gridSpan, cut to the columns left in
// the row (a cell past the grid's end covers one).
int clampedSpan(const pugi::xml_node& tc, int column, int columns)
{
    // This has to come before the clamp: here columns - column is 0 or less, and std::clamp is
    // undefined when its upper bound lies below its lower one.
    if (column >= columns)
        return 1;
    // In a grid of 4 columns, a cell at column 2 with a gridSpan of 5 covers 2 columns.
    return std::clamp(docxGridSpan(tc), 1, columns - column);
}

// Bundles the arguments that the mutual recursion between cells, paragraphs and nested tables
// hands down unchanged. It holds references and raw pointers and owns nothing, so it must not
// outlive the call that built it.
struct TableWalk {
    const ZipArchive& package;
    const Relationships& relationships;
    const DocxStyleMap& styles;
    const DocxNumbering& numbering;
    DocxNumberState* numberState;
    DocxHtmlResult* result;
    DocxConversionState* state;
};

// Appends the paragraphs, nested tables and content controls of a container in document order and
// passes over other elements. Nested tables go back through docxTableHtml, which ends up here
// again for their cells.
void appendCellContent(const TableWalk& walk, const pugi::xml_node& container, QString* html)
{
    for (const pugi::xml_node& item : container.children()) {
        if (isNamed(item, "p")) {
            *html += docxParagraphHtml(walk.package, item, walk.relationships, walk.styles, walk.numbering,
                                       walk.numberState, walk.result, walk.state);
        } else if (isNamed(item, "tbl")) {
            // At the nesting limit a table loses its grid: the content of its cells is appended
            // straight into the enclosing cell, row by row. This path bypasses docxTableHtml, so
            // it takes its own NestingGuard to keep the recursion bounded.
            if (walk.state && walk.state->tableDepth >= kMaxTableNesting) {
                NestingGuard guard(walk.state);
                if (!guard.allowed())
                    continue;
                for (const pugi::xml_node& tr : item.children())
                    for (const pugi::xml_node& tc : tr.children())
                        if (isNamed(tr, "tr") && isNamed(tc, "tc"))
                            appendCellContent(walk, tc, html);
            } else {
                *html += docxTableHtml(walk.package, item, walk.relationships, walk.styles, walk.numbering,
                                       walk.numberState, walk.result, walk.state);
            }
        } else if (isNamed(item, "sdt")) {
            // A content control is only a wrapper, so its sdtContent is walked as if it stood
            // directly in the cell. The guard is needed because such wrappers can nest within each
            // other.
            NestingGuard guard(walk.state);
            if (guard.allowed())
                appendCellContent(walk, ooxml::child(item, "sdtContent"), html);
        }
    }
}

// Writes one row while tracking the grid column each cell starts at. The column must advance
// exactly as it does in readDocxTableLayout, because docxRowSpan finds the cells of later rows by
// their start column.
QString rowHtml(const TableWalk& walk, const pugi::xml_node& tr, int rowIndex, const DocxTableLayout& layout)
{
    const int rowCount = int(layout.rows.size());
    const int columns = gridCount(layout);
    QString html = QStringLiteral("<tr>");
    int column = 0;
    for (const pugi::xml_node& tc : tr.children()) {
        if (!isNamed(tc, "tc"))
            continue;
        const int span = clampedSpan(tc, column, columns);
        // The cell that began the merge covers this place with its rowspan, so a td here would
        // push the rest of the row to the right. The column still advances, or the following cells
        // would get wrong widths and borders.
        if (isVMergeContinuation(tc)) {
            column += span;
            continue;
        }
        const pugi::xml_node tcPr = ooxml::child(tc, "tcPr");
        const pugi::xml_node tcBorders = ooxml::child(tcPr, "tcBorders");

        QString css = docxCellPaddingCss(layout.cellMargins, ooxml::child(tcPr, "tcMar"));
        const QString vAlign = attr(ooxml::child(tcPr, "vAlign"), "val").toLower();
        if (vAlign == QLatin1String("top"))
            css += QLatin1String("vertical-align:top;");
        else if (vAlign == QLatin1String("bottom"))
            css += QLatin1String("vertical-align:bottom;");
        else
            css += QLatin1String("vertical-align:middle;");
        // The last argument says whether the edge lies on the outside of the table. In the first
        // row the top edge falls back to the table's own "top" border, in later rows to "insideH".
        css += docxCellBorderCss(layout.borders, tcBorders, "top", "insideH", rowIndex == 0);
        css += docxCellBorderCss(layout.borders, tcBorders, "bottom", "insideH", rowIndex + 1 >= rowCount);
        css += docxCellBorderCss(layout.borders, tcBorders, "left", "insideV", column == 0);
        // With 3 columns, a cell at column 1 spanning 2 reaches 3 and so takes the table's right
        // border.
        css += docxCellBorderCss(layout.borders, tcBorders, "right", "insideV", column + span >= columns);

        const QString fill = hexColorAttribute(attr(ooxml::child(tcPr, "shd"), "fill"));
        if (!fill.isEmpty()) {
            css += QLatin1String("background-color:#") + fill + QLatin1Char(';');
            // White text keeps dark fills readable; lighter fills leave the text color alone.
            if (color_value::fromHex(fill).lightness() < 128)
                css += QLatin1String("color:#ffffff;");
        }

        qint64 spanned = 0;
        for (int i = column; i < column + span; ++i) {
            // The index can run past the widths: a table without a grid still has one column here,
            // and a cell beyond the grid's end still covers one.
            if (i >= 0 && std::size_t(i) < layout.gridWidths.size())
                spanned += layout.gridWidths[std::size_t(i)];
        }
        QString widthAttribute;
        if (spanned > 0 && layout.totalWidth > 0) {
            // With grid widths 2000, 3000 and 5000 and a total of 10000, a cell over the last two
            // columns gets 80.0%. The total may come from tblW instead of the grid, so a share can
            // exceed 100 and is cut.
            const double percent = std::clamp(spanned * 100.0 / double(layout.totalWidth), 1.0, 100.0);
            const QString number = QString::number(percent, 'f', 1);
            css += QLatin1String("width:") + number + QLatin1String("%;");
            widthAttribute = QLatin1String(" width=\"") + number + QLatin1String("%\"");
        }

        QString spans;
        if (span > 1)
            spans += QStringLiteral(" colspan=\"%1\"").arg(span);
        const int rowSpan = docxRowSpan(layout, rowIndex, column);
        if (rowSpan > 1)
            spans += QStringLiteral(" rowspan=\"%1\"").arg(rowSpan);

        html += QLatin1String("<td") + spans + widthAttribute + QLatin1String(" style=\"") + escapeHtmlAttribute(css)
            + QLatin1String("\">");
        appendCellContent(walk, tc, &html);
        html += QLatin1String("</td>");
        column += span;
    }
    html += QLatin1String("</tr>");
    return html;
}

// Scoped count of the tables being written with their grid.
class TableDepth {
public:
    // The state must not be null, as both the constructor and the destructor write to it.
    explicit TableDepth(DocxConversionState* state)
        : state_(state)
    {
        ++state_->tableDepth;
    }
    ~TableDepth() { --state_->tableDepth; }
    // A copy would lower the depth a second time on destruction, so copying is disabled.
    TableDepth(const TableDepth&) = delete;
    TableDepth& operator=(const TableDepth&) = delete;

private:
    DocxConversionState* state_;
};

// Calls visit for the direct tr children, numbering them from 0 without counting other elements.
// Layout and output both use it, so a rowIndex always points at the matching entry of layout.rows.
template <typename Visit>
void forEachRow(const pugi::xml_node& tbl, Visit visit)
{
    int rowIndex = 0;
    for (const pugi::xml_node& tr : tbl.children()) {
        if (isNamed(tr, "tr"))
            visit(tr, rowIndex++);
    }
}

} // namespace

// Reads the grid first, then the table properties, and the cell positions last, since clamping a
// span needs the number of columns. The borders and margins are pugixml handles into the document,
// which must stay loaded while the layout is in use.
DocxTableLayout readDocxTableLayout(const pugi::xml_node& tbl)
{
    DocxTableLayout layout;
    const pugi::xml_node tblPr = ooxml::child(tbl, "tblPr");
    for (const pugi::xml_node& gridCol : ooxml::child(tbl, "tblGrid").children()) {
        if (!isNamed(gridCol, "gridCol"))
            continue;
        if (layout.gridWidths.size() >= std::size_t(kMaxGridColumns))
            break;
        bool ok = false;
        const int width = attr(gridCol, "w").toInt(&ok);
        // A missing or invalid width is kept as 0 rather than dropped, so that later columns keep
        // their index.
        layout.gridWidths.push_back(ok && width >= 1 ? width : 0);
    }
    for (const int width : layout.gridWidths)
        layout.totalWidth += width;

    const pugi::xml_node tblW = ooxml::child(tblPr, "tblW");
    const QString type = attr(tblW, "type").toLower();
    const int w = intAttribute(tblW, "w", 0);
    layout.css = QStringLiteral("border-collapse:collapse;margin:0 0 8pt 0;font-size:9pt;line-height:1.15;");
    // A pct width is given in fiftieths of a percent, so 2500 becomes 50.0%.
    if (type == QLatin1String("pct") && w > 0)
        layout.css += QLatin1String("width:") + QString::number(w / 50.0, 'f', 1) + QLatin1String("%;");
    else
        layout.css += QLatin1String("width:100%;");
    // A fixed width replaces the sum of the grid as the base for cell percentages, while the
    // table's CSS width stays at 100%.
    if (type == QLatin1String("dxa") && w > 0)
        layout.totalWidth = w;
    layout.align = attr(ooxml::child(tblPr, "jc"), "val");
    layout.borders = ooxml::child(tblPr, "tblBorders");
    layout.cellMargins = ooxml::child(tblPr, "tblCellMar");

    // Where each cell starts, so a vertical merge is followed down without
    // walking the rows from the top for every cell.
    const int columns = gridCount(layout);
    forEachRow(tbl, [&](const pugi::xml_node& tr, int) {
        std::vector<DocxGridCell> cells;
        int column = 0;
        for (const pugi::xml_node& tc : tr.children()) {
            if (!isNamed(tc, "tc"))
                continue;
            cells.push_back({column, isVMergeContinuation(tc)});
            // The span is at least 1, so start columns strictly increase within a row, which the
            // binary search in docxRowSpan relies on. Cells with spans 2 and 1 start at columns 0
            // and 2.
            column += clampedSpan(tc, column, columns);
        }
        layout.rows.push_back(std::move(cells));
    });
    return layout;
}

QString wrapDocxTableHtml(const QString& rowsHtml, const DocxTableLayout& layout)
{
    QString attributes = QStringLiteral(" cellspacing=\"0\" cellpadding=\"0\"");
    // Looks for the exact text that readDocxTableLayout writes for full width, so the two must
    // change together.
    if (layout.css.contains(QLatin1String("width:100%")))
        attributes += QLatin1String(" width=\"100%\"");
    if (layout.align == QLatin1String("center"))
        attributes += QLatin1String(" align=\"center\"");
    else if (layout.align == QLatin1String("right"))
        attributes += QLatin1String(" align=\"right\"");
    return QLatin1String("<table") + attributes + QLatin1String(" style=\"") + escapeHtmlAttribute(layout.css)
        + QLatin1String("\">") + rowsHtml + QLatin1String("</table>");
}

QString docxTableHtml(const ZipArchive& package, const pugi::xml_node& tbl, const Relationships& relationships,
                      const DocxStyleMap& styles, const DocxNumbering& numbering, DocxNumberState* numberState,
                      DocxHtmlResult* result, DocxConversionState* state)
{
    NestingGuard guard(state);
    if (!guard.allowed())
        return QString();
    // Held until the rows are written, so that appendCellContent sees this table counted when it
    // meets a nested one.
    const TableDepth depth(state);
    const DocxTableLayout layout = readDocxTableLayout(tbl);
    const TableWalk walk {package, relationships, styles, numbering, numberState, result, state};
    QString rows;
    forEachRow(tbl, [&](const pugi::xml_node& tr, int rowIndex) { rows += rowHtml(walk, tr, rowIndex, layout); });
    return wrapDocxTableHtml(rows, layout);
}

QStringList docxTableHtmlChunks(const ZipArchive& package, const pugi::xml_node& tbl,
                                const Relationships& relationships, const DocxStyleMap& styles,
                                const DocxNumbering& numbering, DocxNumberState* numberState,
                                DocxHtmlResult* result, DocxConversionState* state)
{
    QStringList chunks;
    NestingGuard guard(state);
    if (!guard.allowed())
        return chunks;
    const TableDepth depth(state);
    // The layout is read once for the whole table and row indexes run on across chunks. The outer
    // top and bottom borders therefore fall on the table's real first and last rows, not on those
    // of each chunk.
    const DocxTableLayout layout = readDocxTableLayout(tbl);
    const TableWalk walk {package, relationships, styles, numbering, numberState, result, state};
    const int limit = int(layout.rows.size()) >= kLongTableRows ? kLongTableChunkRows : kShortTableChunkRows;
    QString pending;
    int count = 0;
    forEachRow(tbl, [&](const pugi::xml_node& tr, int rowIndex) {
        pending += rowHtml(walk, tr, rowIndex, layout);
        if (++count >= limit) {
            chunks.append(wrapDocxTableHtml(pending, layout));
            pending.clear();
            count = 0;
        }
    });
    // Writes the rows left after the last full chunk. A table without rows gives an empty list.
    if (!pending.isEmpty())
        chunks.append(wrapDocxTableHtml(pending, layout));
    return chunks;
}

// Missing, unreadable, zero and negative spans all become 1. The result is not limited to the
// grid; clampedSpan does that.
int docxGridSpan(const pugi::xml_node& tc)
{
    const int span = intAttribute(ooxml::child(ooxml::child(tc, "tcPr"), "gridSpan"), "val", 1);
    return span > 1 ? span : 1;
}

bool isVMergeContinuation(const pugi::xml_node& tc)
{
    const pugi::xml_node vMerge = ooxml::child(ooxml::child(tc, "tcPr"), "vMerge");
    if (!vMerge)
        return false;
    const QString value = attr(vMerge, "val").toLower();
    // A vMerge without a value means the same as "continue"; another value, such as "restart",
    // begins a new merge.
    return value.isEmpty() || value == QLatin1String("continue");
}

// Counts the rows directly below that hold a continuation cell starting at exactly the same
// column. If rows 1 and 2 continue a cell of row 0 and row 3 does not, the result is 3.
int docxRowSpan(const DocxTableLayout& layout, int rowIndex, int startColumn)
{
    int span = 1;
    for (std::size_t row = std::size_t(rowIndex) + 1; row < layout.rows.size(); ++row) {
        const std::vector<DocxGridCell>& cells = layout.rows[row];
        const auto cell = std::lower_bound(cells.begin(), cells.end(), startColumn,
                                           [](const DocxGridCell& c, int column) { return c.startColumn < column; });
        if (cell == cells.end() || cell->startColumn != startColumn || !cell->continuation)
            break;
        ++span;
    }
    return span;
}

int docxCellMarginTwips(const pugi::xml_node& marginsElement, const char* side, int defaultTwips)
{
    const pugi::xml_node element = ooxml::child(marginsElement, side);
    if (!element)
        return defaultTwips;
    const QString type = attr(element, "type").toLower();
    if (type == QLatin1String("nil") || type == QLatin1String("auto"))
        return defaultTwips;
    return intAttribute(element, "w", defaultTwips);
}

QString docxCellPaddingCss(const pugi::xml_node& tableCellMargins, const pugi::xml_node& cellMargins)
{
    auto side = [&](const char* name, int fallback) {
        // The cell's margin wins over the table's, and the table's over the fallback, because the
        // inner call supplies the default of the outer one. The fallback of 108 twips at the sides
        // is 5.4 points.
        return docxCellMarginTwips(cellMargins, name, docxCellMarginTwips(tableCellMargins, name, fallback));
    };
    return QStringLiteral("padding:%1 %2 %3 %4;")
        .arg(twipsToPointsCss(side("top", 0)), twipsToPointsCss(side("right", 108)),
             twipsToPointsCss(side("bottom", 0)), twipsToPointsCss(side("left", 108)));
}

QString docxCellBorderCss(const pugi::xml_node& tableBorders, const pugi::xml_node& cellBorders, const char* side,
                          const char* insideName, bool outer)
{
    // A border set on the cell wins even when it is "nil": the element exists, so docxBorderCss
    // writes "none" and the table's border is not consulted.
    pugi::xml_node element = ooxml::child(cellBorders, side);
    if (!element)
        element = ooxml::child(tableBorders, outer ? side : insideName);
    if (element)
        return docxBorderCss(element, QLatin1String(side));
    // The thin default line appears only if neither the table nor the cell has a borders element.
    // If one exists but leaves this side out, no rule is written.
    if (!tableBorders && !cellBorders)
        return QStringLiteral("border-%1:0.75pt solid;").arg(QLatin1String(side));
    return QString();
}

QString docxBorderCss(const pugi::xml_node& borderElement, const QString& side)
{
    if (!borderElement)
        return QString();
    const QString style = attr(borderElement, "val").toLower();
    if (style.isEmpty() || style == QLatin1String("nil") || style == QLatin1String("none"))
        return QStringLiteral("border-%1:none;").arg(side);
    // Border sizes are in eighths of a point: 12 gives 1.50pt. A missing size counts as 4, and
    // anything up to 4 ends at 0.50pt.
    double width = std::max(intAttribute(borderElement, "sz", 4), 2) * 0.125;
    if (width <= 0.5)
        width = 0.5;
    QString line = QStringLiteral("solid");
    // Dashes are tested before dots, so a mixed style such as "dotDash" becomes dashed. Styles
    // without a match here stay solid.
    if (style.contains(QLatin1String("dash")))
        line = QStringLiteral("dashed");
    else if (style.contains(QLatin1String("dot")))
        line = QStringLiteral("dotted");
    else if (style == QLatin1String("double"))
        line = QStringLiteral("double");
    const QString color = hexColorAttribute(attr(borderElement, "color"));
    QString css = QLatin1String("border-") + side + QLatin1Char(':') + QString::number(width, 'f', 2)
        + QLatin1String("pt ") + line;
    // Without a color in the rule, CSS draws the border in the element's text color.
    if (!color.isEmpty())
        css += QLatin1String(" #") + color;
    return css + QLatin1Char(';');
}

// The default also covers text that is not a whole number or does not fit an int, not just a
// missing attribute.
int intAttribute(const pugi::xml_node& node, const char* name, int defaultValue)
{
    bool ok = false;
    const int value = attr(node, name).toInt(&ok);
    return ok ? value : defaultValue;
}

// Returns the digits unchanged, so callers add the "#" themselves and treat an empty result as no
// color.
QString hexColorAttribute(const QString& value)
{
    return color_value::isHex(value) ? value : QString();
}

} // namespace docx_html
