// Session::readSheet: one worksheet into the spreadsheet model.
#include "spreadsheet/xlsx_session.h"

#include "core/convert_error.h"
#include "core/office_open_error.h"
#include "spreadsheet/number_format.h"
#include "spreadsheet/xlsx_cell_values.h"
#include "spreadsheet/xlsx_conditional_formats.h"
#include "spreadsheet/xlsx_drawings.h"
#include "spreadsheet/xlsx_limits.h"
#include "spreadsheet/xlsx_worksheet_cells.h"
#include "spreadsheet/xlsx_xml.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>

namespace xlsx_parse {
namespace {

constexpr int kMinColumnWidth = 36;
constexpr int kMaxColumnWidth = 360;
constexpr int kMinRowHeight = 20;
constexpr int kMaxRowHeight = 180;
constexpr double kDefaultColumnWidth = 8.43;

// The reader's texts belong to the XLSX renderer.
struct XlsxTexts {
    Q_DECLARE_TR_FUNCTIONS(XlsxRenderer)
};

// Numbers from the file are clamped while still doubles: a width of 1e300 or
// a NaN split must never become an int out of range.
int clampToInt(double value, int low, int high)
{
    if (std::isnan(value))
        return low;
    return int(std::clamp(value, double(low), double(high)));
}

// A pane split as a count of frozen rows or columns, rounded half away from zero.
int splitCount(double value, int maximum)
{
    if (!(value > 0))
        return 0;
    return int(std::floor(std::min(value, double(maximum)) + 0.5));
}

void raiseExtent(SpreadsheetSheet* sheet, int row, int column)
{
    sheet->lastRow = std::max(sheet->lastRow, row);
    sheet->lastColumn = std::max(sheet->lastColumn, column);
}

// Worksheet parts are refused unread above the size limit, and a missing or
// broken part is this sheet's failure.
bool loadWorksheet(const ZipArchive& package, const QString& part, pugi::xml_document* document, QString* error)
{
    QByteArray bytes;
    const PartStatus status = readPart(package, part, &bytes);
    if (status == PartStatus::TooLarge) {
        OfficeOpenError limit;
        limit.kind = OfficeOpenError::LimitExceeded;
        limit.part = part;
        limit.limit = QStringLiteral("XML part over %1 MiB").arg(xlsx_limits::kMaxXmlPartBytes / (1024 * 1024));
        if (error)
            *error = limit.message();
        return false;
    }
    return parseXml(bytes, document, error);
}

void readColumns(const pugi::xml_document& document, SpreadsheetSheet* sheet)
{
    for (const pugi::xml_node& col : findOutsideCells(document, "cols").children()) {
        if (col.type() != pugi::node_element || !hasLocalName(col, "col"))
            continue;
        const int first = std::max(attributeValue(col, "min").toInt(), 1);
        const int last = std::max(first, attributeValue(col, "max").toInt());
        const double width = attributeValue(col, "width").toDouble();
        const bool hidden = attributeValue(col, "hidden") == QLatin1String("1");
        const double w = width > 0 ? width : kDefaultColumnWidth;
        const int pixels = hidden ? 0 : clampToInt(std::floor(w * 7 + 12), kMinColumnWidth, kMaxColumnWidth);
        for (int c = first - 1; c <= last - 1 && c < kSpreadsheetMaxColumns; ++c)
            sheet->columnWidths[c] = pixels;
    }
}

void readMerges(const pugi::xml_document& document, SpreadsheetSheet* sheet)
{
    for (const pugi::xml_node& merge : findOutsideCells(document, "mergeCells").children()) {
        if (merge.type() != pugi::node_element || !hasLocalName(merge, "mergeCell"))
            continue;
        if (int(sheet->merges.size()) >= xlsx_limits::kMaxMergedRanges) {
            sheet->warnings.append(ConvertError::contentLimitWarning());
            break;
        }
        const QStringList parts = attributeValue(merge, "ref").split(QLatin1Char(':'));
        const QString& last = parts.size() >= 2 ? parts.last() : parts.first();
        SpreadsheetMergeRange range;
        range.firstColumn = columnIndexFromReference(parts.first());
        range.firstRow = rowIndexFromReference(parts.first());
        range.lastColumn = columnIndexFromReference(last);
        range.lastRow = rowIndexFromReference(last);
        sheet->merges.push_back(range);
        raiseExtent(sheet, std::min(range.lastRow, kSpreadsheetMaxRows - 1),
                    std::min(range.lastColumn, kSpreadsheetMaxColumns - 1));
    }
}

void readFrozenPane(const pugi::xml_document& document, SpreadsheetSheet* sheet)
{
    walkOutsideCells(document, [sheet](const pugi::xml_node& node) {
        if (!hasLocalName(node, "pane"))
            return WalkStep::Descend;
        const QString state = attributeValue(node, "state");
        if (state == QLatin1String("frozen") || state == QLatin1String("frozenSplit")) {
            sheet->frozenColumns = splitCount(attributeValue(node, "xSplit").toDouble(), kSpreadsheetMaxColumns);
            sheet->frozenRows = splitCount(attributeValue(node, "ySplit").toDouble(), kSpreadsheetMaxRows);
        }
        // Only the first pane among siblings counts.
        return sheet->frozenColumns > 0 || sheet->frozenRows > 0 ? WalkStep::Stop : WalkStep::SkipSiblings;
    });
}

// Every number goes through its format, General when it has none: the
// text a file stores (6.2555199999999989) is not what its cell shows.
QString formattedNumber(double number, int formatIndex, const Session::State& state, const QString& fallback)
{
    const bool known = formatIndex >= 0 && formatIndex < int(state.cellFormats.size());
    const QString code = known ? state.cellFormats[std::size_t(formatIndex)].numberFormat : QString();
    const QString text = formatSpreadsheetNumber(number, code, state.date1904);
    return text.isEmpty() ? fallback : text;
}

} // namespace

bool Session::readSheet(int sheetIndex, int firstScreenRows, SpreadsheetSheet* sheet, CellMap* laterCells,
                        std::map<int, int>* laterRowHeights, std::vector<SpreadsheetImage>* laterImages,
                        QString* error, const Progress& progress)
{
    const State& s = *state_;
    if (!sheet || sheetIndex < 0 || sheetIndex >= sheetCount()) {
        if (error)
            *error = XlsxTexts::tr("XLSX has no worksheets");
        return false;
    }
    const SheetEntry& entry = s.sheets[std::size_t(sheetIndex)];
    *sheet = SpreadsheetSheet();
    sheet->name = entry.name;
    sheet->complete = firstScreenRows < 0;

    pugi::xml_document document;
    if (!loadWorksheet(s.package, entry.partPath, &document, error))
        return false;

    readDimension(document, &sheet->lastRow, &sheet->lastColumn);
    // The dimension tells how many cells to expect; the maps are sized once.
    const std::size_t expected = std::size_t(sheet->lastRow + 1) * std::size_t(sheet->lastColumn + 1);
    readColumns(document, sheet);
    readMerges(document, sheet);
    readFrozenPane(document, sheet);
    appendDrawingImageRefs(s.package, entry.partPath, document, sheet);

    const auto inFirstScreen = [firstScreenRows](int row) { return firstScreenRows < 0 || row < firstScreenRows; };
    bool firstScreenSent = false;
    SheetValues values;
    std::map<SpreadsheetCellKey, int> pending; // in row order, so the evaluated subset is a fixed one
    values.literals.reserve(expected);
    if (firstScreenRows < 0)
        sheet->cells.reserve(expected);

    readSheetRows(
        findElement(document, "sheetData"), s.sharedStrings,
        [&](int rowIndex, const pugi::xml_node& row) {
            const bool inSheet = inFirstScreen(rowIndex);
            if (!inSheet && progress && !firstScreenSent) {
                firstScreenSent = true;
                progress(*sheet);
            }
            const double height = attributeValue(row, "ht").toDouble();
            if (height > 0) {
                const int pixels = clampToInt(height * 96 / 72, kMinRowHeight, kMaxRowHeight);
                if (inSheet)
                    sheet->rowHeights[rowIndex] = pixels;
                else if (laterRowHeights)
                    (*laterRowHeights)[rowIndex] = pixels;
            }
        },
        [&](CellRecord&& record) {
            const SpreadsheetCellKey key = cellKey(record.row, record.column);
            const bool inSheet = inFirstScreen(record.row);
            SpreadsheetCell cell;
            cell.text = record.text;
            cell.formatIndex = record.formatIndex;
            cell.isNumber = record.isNumber;
            if (record.isNumber)
                cell.text = formattedNumber(record.number, record.formatIndex, s, cell.text);
            if (!record.imageId.isEmpty()) {
                const auto picture = s.cellImages.find(record.imageId);
                if (picture != s.cellImages.end()) {
                    SpreadsheetImage image;
                    image.row = record.row;
                    image.column = record.column;
                    image.partPath = picture->second;
                    image.inCell = true;
                    (inSheet || !laterImages ? sheet->images : *laterImages).push_back(image);
                    cell.text.clear();
                    cell.hasImage = true;
                    raiseExtent(sheet, record.row, record.column);
                }
            }
            if (record.literal.type != formula::Value::Empty) {
                values.literals[key] = record.literal;
                values.includeInExtent(record.row, record.column);
            }
            if (!record.formula.isEmpty()) {
                values.formulas[key] = record.formula;
                values.includeInExtent(record.row, record.column);
                if (record.literal.type == formula::Value::Empty)
                    pending[key] = record.formatIndex;
            }
            if (cell.text.isEmpty() && cell.formatIndex <= 0 && !cell.hasImage)
                return;
            if (inSheet)
                sheet->cells[key] = std::move(cell);
            else if (laterCells)
                (*laterCells)[key] = std::move(cell);
            else
                return;
            raiseExtent(sheet, record.row, record.column);
        },
        [&values](int row, int column) { values.includeLeftOut(row, column); });

    values.includeInExtent(sheet->lastRow, sheet->lastColumn);
    std::vector<QString> names;
    for (const SheetEntry& other : s.sheets)
        names.push_back(other.name);
    CellValues cellValues(sheetIndex, std::move(values), std::move(names),
                          [this](int index, SheetValues* out) { return loadSheetValues(index, out); });

    int visited = 0;
    for (const auto& [key, formatIndex] : pending) {
        if (++visited > xlsx_limits::kMaxPendingFormulas || cellValues.budgetSpent())
            break;
        const formula::Value value = cellValues.resolveCell(key);
        if (value.type == formula::Value::Empty || value.type == formula::Value::Range)
            continue;
        CellMap* home = inFirstScreen(cellKeyRow(key)) ? &sheet->cells : laterCells;
        if (!home)
            continue;
        // A formula cell with nothing stored (no text, format 0) is stored now.
        const bool created = !home->count(key);
        SpreadsheetCell* cell = &(*home)[key];
        if (created)
            cell->formatIndex = formatIndex;
        raiseExtent(sheet, cellKeyRow(key), cellKeyColumn(key));
        if (value.type == formula::Value::Number) {
            cell->isNumber = true;
            cell->text = formattedNumber(value.number, cell->formatIndex, s, value.toText());
        } else {
            cell->isNumber = false;
            cell->text = value.toText();
        }
    }

    applyConditionalFormatting(document, s.differentialFormats, cellValues, sheet->cells, laterCells,
                               &sheet->warnings);

    if (firstScreenRows >= 0 && laterCells && laterCells->empty())
        sheet->complete = true;
    if (progress && !firstScreenSent)
        progress(*sheet);
    return true;
}

bool Session::loadSheetValues(int sheetIndex, SheetValues* values) const
{
    const State& s = *state_;
    if (sheetIndex < 0 || sheetIndex >= sheetCount())
        return false;
    pugi::xml_document document;
    if (!loadWorksheet(s.package, s.sheets[std::size_t(sheetIndex)].partPath, &document, nullptr))
        return false;
    int lastRow = -1;
    int lastColumn = -1;
    if (readDimension(document, &lastRow, &lastColumn))
        values->includeInExtent(lastRow, lastColumn);
    readSheetRows(
        findElement(document, "sheetData"), s.sharedStrings, [](int, const pugi::xml_node&) {},
        [values](CellRecord&& record) {
            const SpreadsheetCellKey key = cellKey(record.row, record.column);
            if (record.literal.type != formula::Value::Empty)
                values->literals[key] = record.literal;
            if (!record.formula.isEmpty())
                values->formulas[key] = record.formula;
            if (record.literal.type != formula::Value::Empty || !record.formula.isEmpty())
                values->includeInExtent(record.row, record.column);
        },
        [values](int row, int column) { values->includeLeftOut(row, column); });
    return true;
}

} // namespace xlsx_parse
