/*
 * Turns a w:tbl element into a Table with its grid, borders, rows and cells. buildTable combines
 * the table's own properties with its style chain, leaves the resulting cell margins and style
 * borders in the StoryContext, and then has buildTableCell read each cell against them.
 * applyConditions afterwards lays the style's conditional formats over the finished cell. Cell
 * content goes back through walkStory with the same context, so nested tables start from the
 * defaults of the table around them. For that reason buildTable saves those defaults on entry,
 * restores them at the end, and counts its depth in the context.
 */
#include "docmodel/docx_story.h"

#include "core/convert_error.h"
#include "core/ooxml.h"
#include "docmodel/docx_limits.h"
#include "docmodel/docx_xml.h"

#include <QCoreApplication>

#include <array>
#include <cstring>

namespace docmodel {
namespace {

// The cell defaults a table hands to the tables nested in it, never to its siblings.
struct CellDefaults {
    // Copies the values rather than referring to them, because buildTable overwrites the context
    // fields right after taking this snapshot.
    explicit CellDefaults(const StoryContext& context)
        : borders(context.tableStyleCellBorders), hasBorders(context.hasTableStyleCellBorders),
          top(context.cellMarginTopTwips), left(context.cellMarginLeftTwips), bottom(context.cellMarginBottomTwips),
          right(context.cellMarginRightTwips)
    {
    }
    void restore(StoryContext& context) const
    {
        context.tableStyleCellBorders = borders;
        context.hasTableStyleCellBorders = hasBorders;
        context.cellMarginTopTwips = top;
        context.cellMarginLeftTwips = left;
        context.cellMarginBottomTwips = bottom;
        context.cellMarginRightTwips = right;
    }

    CellBorders borders;
    bool hasBorders;
    int top, left, bottom, right;
};

// The order is shared by both cellSides overloads, conditionSides and the side arrays in
// buildTable, which are all indexed together. A change to one must be made in all of them, or
// borders land on the wrong side.
constexpr std::array<const char*, 6> kSideNames = {"top", "left", "bottom", "right", "insideH", "insideV"};

// The pointers lead into the argument, so writing through them changes the cell's borders in
// place; they must not outlive it.
std::array<Border*, 6> cellSides(CellBorders& borders)
{
    return {&borders.top, &borders.left, &borders.bottom, &borders.right, &borders.insideHorizontal,
            &borders.insideVertical};
}

std::array<const Border*, 6> cellSides(const CellBorders& borders)
{
    return {&borders.top, &borders.left, &borders.bottom, &borders.right, &borders.insideHorizontal,
            &borders.insideVertical};
}

std::array<bool, 6> conditionSides(const ConditionalCellFormat& format)
{
    return {format.hasTop, format.hasLeft, format.hasBottom, format.hasRight, format.hasInsideH, format.hasInsideV};
}

// Stands in for a table nested too deeply: one row with one cell that holds all the text, over a
// single grid column of width 0. It does not descend through walkStory, which ends the nesting
// here.
Table flattenedTable(const pugi::xml_node& tbl, StoryContext& context)
{
    Table table;
    table.grid = {0};
    TableRow row;
    TableCell cell;
    cell.blocks.push_back(makeParagraphBlock(plainTextParagraph(*context.document, ooxml::collectText(tbl))));
    row.cells.push_back(std::move(cell));
    table.rows.push_back(std::move(row));
    context.document->warnings.append(
        QCoreApplication::translate("DocxBuilder", "Table nesting exceeds %1 levels; deeper content was flattened to text.")
            .arg(docx_limits::kMaxTableDepth));
    return table;
}

// The result is at least 1, also for a missing, zero or negative gridSpan, so gridFromFirstRow can
// divide by it and column counting moves forward with each cell.
int spanOf(const pugi::xml_node& tcPr)
{
    const int span = intAttribute(docxChild(tcPr, "gridSpan"), "val", 1);
    return span > 1 ? span : 1;
}

// Fallback for a table without grid columns. A cell's width is divided evenly over the columns it
// spans: 3000 twips with a gridSpan of 3 gives three columns of 1000, and any remainder is
// dropped.
std::vector<int> gridFromFirstRow(const pugi::xml_node& row)
{
    std::vector<int> grid;
    for (pugi::xml_node tc = row.first_child(); tc; tc = tc.next_sibling()) {
        if (tc.type() != pugi::node_element || !hasLocalName(tc, "tc"))
            continue;
        const pugi::xml_node tcPr = docxChild(tc, "tcPr");
        const int span = spanOf(tcPr);
        const pugi::xml_node width = docxChild(tcPr, "tcW");
        // Only widths of type dxa are absolute; for other types the column gets 0, the same value
        // buildTable stores for a gridCol without a usable width.
        int w = std::strcmp(docxAttrRaw(width, "type"), "dxa") == 0 ? intAttribute(width, "w", 0) / span : 0;
        if (w < 1)
            w = 0;
        // The span comes from the document and may be huge, so it is cut to the room left before
        // anything is inserted. Since the loop ends once the limit is reached, the room is
        // positive here.
        const int room = docx_limits::kMaxDerivedGridColumns - int(grid.size());
        grid.insert(grid.end(), std::size_t(std::min(span, room)), w);
        if (int(grid.size()) >= docx_limits::kMaxDerivedGridColumns)
            break;
    }
    return grid;
}

// Cells directly inside a content control are taken in place, which keeps the row's document order
// and thus the column positions that buildTable counts.
std::vector<pugi::xml_node> rowCells(const pugi::xml_node& tr)
{
    std::vector<pugi::xml_node> cells;
    for (pugi::xml_node item = tr.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element)
            continue;
        if (hasLocalName(item, "tc")) {
            cells.push_back(item);
        } else if (hasLocalName(item, "sdt")) {
            for (pugi::xml_node inner = docxChild(item, "sdtContent").first_child(); inner; inner = inner.next_sibling()) {
                if (inner.type() == pugi::node_element && hasLocalName(inner, "tc"))
                    cells.push_back(inner);
            }
        }
    }
    return cells;
}

using ConditionMap = std::map<QString, const ConditionalCellFormat*>;

// Collects the matching formats from weakest to strongest: bands, outer columns, outer rows,
// corners. Where several state the same side or a shading, the last one wins. The cell must
// already come from buildTableCell, since its own settings take precedence over all of them.
void applyConditions(const ConditionMap& conditions, const TableLook& look, int rowIndex, int rowCount, int gridColumn,
                     int gridCount, const pugi::xml_node& tc, TableCell& cell)
{
    const bool isFirstRow = look.firstRow && rowIndex == 0;
    const bool isLastRow = look.lastRow && rowIndex == rowCount - 1;
    const bool isFirstCol = look.firstColumn && gridColumn == 0;
    // A spanning cell counts as last when it reaches the grid's end: column 2 with span 2 in a
    // grid of 4 gives 4 >= 4. The sum is 64-bit because both numbers may be near the int limit.
    const bool isLastCol = look.lastColumn && qint64(gridColumn) + cell.gridSpan >= gridCount;

    std::vector<const ConditionalCellFormat*> matches;
    auto match = [&](const char* type) {
        const auto found = conditions.find(QLatin1String(type));
        if (found != conditions.end())
            matches.push_back(found->second);
    };
    if (!look.noHBand && !isLastRow) {
        // A first row with its own format does not count as a band. With firstRow set, row 0 gives
        // -1 and no match, row 1 gives 0 and band1Horz, row 2 gives 1 and band2Horz. Columns work
        // the same way below.
        const int band = look.firstRow ? rowIndex - 1 : rowIndex;
        if (band >= 0)
            match(band % 2 == 0 ? "band1Horz" : "band2Horz");
    }
    if (!look.noVBand && !isLastCol) {
        const int band = look.firstColumn ? gridColumn - 1 : gridColumn;
        if (band >= 0)
            match(band % 2 == 0 ? "band1Vert" : "band2Vert");
    }
    if (isFirstCol)
        match("firstCol");
    if (isLastCol)
        match("lastCol");
    if (isFirstRow)
        match("firstRow");
    if (isLastRow)
        match("lastRow");
    // Corners need both the row and the column option of the look, because these flags already
    // include them.
    if (isFirstRow && isFirstCol)
        match("nwCell");
    if (isFirstRow && isLastCol)
        match("neCell");
    if (isLastRow && isFirstCol)
        match("swCell");
    if (isLastRow && isLastCol)
        match("seCell");
    if (matches.empty())
        return;

    const pugi::xml_node ownBorders = docxChild(docxChild(tc, "tcPr"), "tcBorders");
    const std::array<Border*, 6> target = cellSides(cell.borders);
    // Each side is merged separately, so a row format that states just the bottom leaves the other
    // sides to weaker formats. The result replaces the table style's cell border, but not a side
    // that the cell's own tcBorders names, even as none.
    for (std::size_t side = 0; side < 6; ++side) {
        const Border* merged = nullptr;
        for (const ConditionalCellFormat* format : matches) {
            if (conditionSides(*format)[side])
                merged = cellSides(format->borders)[side];
        }
        if (merged && !docxChild(ownBorders, kSideNames[side]))
            *target[side] = *merged;
    }
    QColor shading;
    for (const ConditionalCellFormat* format : matches) {
        if (format->shading.isValid())
            shading = format->shading;
    }
    // A valid shading at this point can only be the cell's own, since buildTableCell sets it from
    // tcPr alone.
    if (shading.isValid() && !cell.shading.isValid())
        cell.shading = shading;
}

} // namespace

void collectTableRows(const pugi::xml_node& tbl, std::vector<pugi::xml_node>* rows)
{
    // Content controls around rows may nest to any depth: an explicit stack.
    ElementWalk walk(tbl);
    // Content controls are the only elements entered, so the rows of a table nested inside a cell
    // are left to that table's own buildTable call.
    while (const pugi::xml_node node = walk.next()) {
        if (hasLocalName(node, "tr"))
            rows->push_back(node);
        else if (hasLocalName(node, "sdt"))
            walk.enter(docxChild(node, "sdtContent"));
    }
}

// Relies on the context holding the current table's margins and style borders, which buildTable
// puts there before its first row.
TableCell buildTableCell(const pugi::xml_node& tc, StoryContext& context)
{
    TableCell cell;
    const DocxTheme& theme = *context.theme;
    const pugi::xml_node tcPr = docxChild(tc, "tcPr");
    cell.gridSpan = spanOf(tcPr);
    // A vMerge without a value continues the merge above; only "restart" begins a new one.
    if (const pugi::xml_node merge = docxChild(tcPr, "vMerge"))
        cell.vMerge = docxAttr(merge, "val").toLower() == QLatin1String("restart") ? TableCell::kMergeRestart
                                                                                   : TableCell::kMergeContinue;
    const QColor shading = readHexColor(docxAttrRaw(docxChild(tcPr, "shd"), "fill"));
    if (shading.isValid())
        cell.shading = shading;

    // A side the cell states itself, none and nil included, wins over the table style.
    const pugi::xml_node borders = docxChild(tcPr, "tcBorders");
    const std::array<Border*, 6> sides = cellSides(cell.borders);
    const CellBorders& styleBorders = context.tableStyleCellBorders;
    const std::array<const Border*, 6> styleSides = cellSides(styleBorders);
    for (std::size_t side = 0; side < 6; ++side) {
        const pugi::xml_node own = docxChild(borders, kSideNames[side]);
        if (own)
            *sides[side] = readBorder(own, theme);
        else if (context.hasTableStyleCellBorders)
            *sides[side] = *styleSides[side];
    }

    const QString align = docxAttr(docxChild(tcPr, "vAlign"), "val").toLower();
    cell.verticalAlign = align == QLatin1String("center") ? TableCell::kCenter
        : align == QLatin1String("bottom")                ? TableCell::kBottom
                                                          : TableCell::kTop;
    // The margins start from the table's values, and tcMar then overrides the sides it states, so
    // a cell may change one margin and keep the other three.
    cell.marginTopTwips = context.cellMarginTopTwips;
    cell.marginLeftTwips = context.cellMarginLeftTwips;
    cell.marginBottomTwips = context.cellMarginBottomTwips;
    cell.marginRightTwips = context.cellMarginRightTwips;
    if (const pugi::xml_node margins = docxChild(tcPr, "tcMar")) {
        readDxaWidth(margins, "top", &cell.marginTopTwips);
        readDxaWidth(margins, "left", &cell.marginLeftTwips);
        readDxaWidth(margins, "bottom", &cell.marginBottomTwips);
        readDxaWidth(margins, "right", &cell.marginRightTwips);
    }
    // A cell that continues a vertical merge shows nothing of its own (the
    // merge shows the first cell's content), so its content is not read:
    // 20,000 rows of merged cells kept 400,000 empty paragraphs, 665 MB.
    if (cell.vMerge != TableCell::kMergeContinue)
        walkStory(tc, context, &cell.blocks, nullptr, nullptr);
    return cell;
}

Table buildTable(const pugi::xml_node& tbl, StoryContext& context)
{
    // Checked before the depth is raised or any default is changed, so this early return has
    // nothing to undo.
    if (context.tableDepth >= docx_limits::kMaxTableDepth)
        return flattenedTable(tbl, context);
    ++context.tableDepth;
    const DocxTheme& theme = *context.theme;
    Table table;

    for (pugi::xml_node col = docxChild(tbl, "tblGrid").first_child(); col; col = col.next_sibling()) {
        if (col.type() != pugi::node_element || !hasLocalName(col, "gridCol"))
            continue;
        const int width = intAttribute(col, "w", 0);
        table.grid.push_back(width < 1 ? 0 : width);
    }
    std::vector<pugi::xml_node> rows;
    collectTableRows(tbl, &rows);
    if (table.grid.empty() && !rows.empty())
        table.grid = gridFromFirstRow(rows.front());

    const pugi::xml_node tblPr = docxChild(tbl, "tblPr");
    const pugi::xml_node tableBorders = docxChild(tblPr, "tblBorders");
    const std::array<Border*, 6> sides = {&table.borders.top, &table.borders.left, &table.borders.bottom,
                                          &table.borders.right, &table.insideHorizontal, &table.insideVertical};
    // Remembers which sides the table names itself. A side stated as none looks the same as an
    // absent one in the Border, and without this flag the style would fill it in.
    std::array<bool, 6> stated {};
    for (std::size_t side = 0; side < 6; ++side) {
        const pugi::xml_node own = docxChild(tableBorders, kSideNames[side]);
        stated[side] = bool(own);
        *sides[side] = readBorder(own, theme);
    }
    const QString styleId = docxAttr(docxChild(tblPr, "tblStyle"), "val");

    // Must be taken before `margins` is used, because those pointers write straight into the
    // context.
    const CellDefaults saved(context);
    // Marks sides already decided by this table or a nearer style. Margins inherited from an
    // enclosing table are not marked, so this table's style can still replace them.
    std::array<bool, 4> marginSet {};
    std::array<int*, 4> margins = {&context.cellMarginTopTwips, &context.cellMarginLeftTwips,
                                   &context.cellMarginBottomTwips, &context.cellMarginRightTwips};
    if (const pugi::xml_node cellMargins = docxChild(tblPr, "tblCellMar")) {
        const char* names[4] = {"top", "left", "bottom", "right"};
        for (std::size_t side = 0; side < 4; ++side) {
            bool found = false;
            readDxaWidth(cellMargins, names[side], margins[side], &found);
            marginSet[side] = found;
        }
    }
    TableLook look;
    if (const pugi::xml_node tableLook = docxChild(tblPr, "tblLook")) {
        look.present = true;
        look.firstRow = readFlagAttribute(tableLook, "firstRow");
        look.lastRow = readFlagAttribute(tableLook, "lastRow");
        look.firstColumn = readFlagAttribute(tableLook, "firstColumn");
        look.lastColumn = readFlagAttribute(tableLook, "lastColumn");
        look.noHBand = readFlagAttribute(tableLook, "noHBand");
        look.noVBand = readFlagAttribute(tableLook, "noVBand");
    }

    ConditionMap conditions;
    bool styleCellBorders = false;
    bool chainCut = false;
    const std::vector<const DocxStyleDef*> styleChain =
        context.styles->chain(styleId, docx_limits::kMaxTableStyleChain, &chainCut);
    if (chainCut && context.document)
        warnOnce(*context.document, ConvertError::contentLimitWarning());
    // The chain runs from the nearest style to the farthest, so the first style that decides a
    // value keeps it, and the steps below skip what is already settled.
    for (const DocxStyleDef* style : styleChain) {
        if (style->hasTableBorders) {
            const std::array<const Border*, 6> styleSides = {&style->tableBorders.top, &style->tableBorders.left,
                                                             &style->tableBorders.bottom, &style->tableBorders.right,
                                                             &style->tableInsideH, &style->tableInsideV};
            for (std::size_t side = 0; side < 6; ++side) {
                if (!stated[side] && sides[side]->style == Border::kNone)
                    *sides[side] = *styleSides[side];
            }
        }
        // Cell borders are taken as a complete set from the nearest style that has any, not mixed
        // side by side along the chain.
        if (!styleCellBorders && style->hasCellBorders) {
            context.tableStyleCellBorders = style->cellBorders;
            context.hasTableStyleCellBorders = true;
            styleCellBorders = true;
        }
        const int styleMargins[4] = {style->cellMarginTop, style->cellMarginLeft, style->cellMarginBottom,
                                     style->cellMarginRight};
        for (std::size_t side = 0; side < 4; ++side) {
            // -1 means the style does not state the margin, while 0 is a real value and is taken.
            // If the table sets left to 200 and the style says 100, 200 stays.
            if (!marginSet[side] && styleMargins[side] >= 0) {
                *margins[side] = styleMargins[side];
                marginSet[side] = true;
            }
        }
        // emplace does not replace an existing entry, so the nearest style's format for a type is
        // used whole. The pointers lead into the style sheet, which is not changed while the table
        // is built.
        for (const auto& condition : style->conditions)
            conditions.emplace(condition.first, &condition.second);
        // The table's own tblLook comes first; otherwise the nearest style that has one supplies
        // all its flags.
        if (!look.present && style->look.present)
            look = style->look;
    }

    const int rowCount = int(rows.size());
    for (int rowIndex = 0; rowIndex < rowCount; ++rowIndex) {
        const pugi::xml_node tr = rows[std::size_t(rowIndex)];
        TableRow row;
        const pugi::xml_node trPr = docxChild(tr, "trPr");
        if (const pugi::xml_node height = docxChild(trPr, "trHeight")) {
            row.heightTwips = intAttribute(height, "val", 0);
            const QString rule = docxAttr(height, "hRule").toLower();
            // The rule was lowercased above, hence "atleast". A missing or unknown rule gives
            // auto, though the height value is still kept.
            row.heightRule = rule == QLatin1String("exact") ? TableRow::kHeightExact
                : rule == QLatin1String("atleast")          ? TableRow::kHeightAtLeast
                                                            : TableRow::kHeightAuto;
        }
        row.header = readOnOffChild(trPr, "tblHeader");
        row.cantSplit = readOnOffChild(trPr, "cantSplit");
        // Counts grid columns, not cells: spans of 2, 1 and 1 put the cells at columns 0, 2 and 3.
        // applyConditions needs this to recognize the first and last column and the vertical
        // bands.
        int gridColumn = 0;
        const std::vector<pugi::xml_node> cellNodes = rowCells(tr);
        row.cells.reserve(cellNodes.size());
        for (const pugi::xml_node& tc : cellNodes) {
            TableCell cell = buildTableCell(tc, context);
            if (!conditions.empty())
                applyConditions(conditions, look, rowIndex, rowCount, gridColumn, int(table.grid.size()), tc, cell);
            // Added in 64 bits and clamped, so that very large spans cannot overflow the counter.
            gridColumn = clampToInt(std::int64_t(gridColumn) + cell.gridSpan);
            row.cells.push_back(std::move(cell));
        }
        table.rows.push_back(std::move(row));
    }

    // Without this, the next table beside this one would start with this table's margins and cell
    // borders instead of those of the enclosing table.
    saved.restore(context);
    --context.tableDepth;
    return table;
}

} // namespace docmodel
