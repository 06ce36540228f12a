/*
 * Converts the parsed sheets of a legacy document into the workbook model. Sheets are rebuilt
 * independently: cells go into a map keyed by position, and the last row and column grow to take
 * in whatever the cells and merges reach. The column widths are filled in last because they depend
 * on that final extent.
 */
#include "legacy_office/legacy_spreadsheet_workbook.h"

#include "legacy_office/legacy_limits.h"

#include <QFileInfo>

#include <algorithm>

namespace {

SpreadsheetSheet sheetOf(const LegacyOfficeSheet& legacy)
{
    SpreadsheetSheet sheet;
    sheet.name = legacy.name;
    sheet.lastRow = legacy.maxRow;
    sheet.lastColumn = legacy.maxColumn;
    sheet.cells.reserve(legacy.cells.size());
    for (const LegacySheetCell& cell : legacy.cells) {
        if (cell.row < 0 || cell.column < 0)
            continue;
        SpreadsheetCell value;
        value.text = cell.text;
        sheet.cells[cellKey(cell.row, cell.column)] = std::move(value); // the last cell of a position wins
        // The record's own maximum is only a starting point: with maxColumn 3 and a cell in column
        // 5, lastColumn becomes 5.
        sheet.lastRow = std::max(sheet.lastRow, cell.row);
        sheet.lastColumn = std::max(sheet.lastColumn, cell.column);
    }
    for (const LegacyMergedRange& merge : legacy.merges) {
        sheet.merges.push_back({merge.firstRow, merge.firstColumn, merge.lastRow, merge.lastColumn});
        sheet.lastRow = std::max(sheet.lastRow, merge.lastRow);
        sheet.lastColumn = std::max(sheet.lastColumn, merge.lastColumn);
    }
    // lastColumn counts from zero, hence the + 1: a last column of 5 gives six widths. Columns
    // past the cap get no entry.
    const int widths = std::min(sheet.lastColumn + 1, legacy_limits::kMaxSheetColumns);
    for (int column = 0; column < widths; ++column)
        sheet.columnWidths[column] = 96;
    sheet.complete = true;
    return sheet;
}

} // namespace

SpreadsheetWorkbook legacySpreadsheetWorkbook(const LegacyOfficeDocument& document, const QString& path)
{
    SpreadsheetWorkbook workbook;
    workbook.path = QFileInfo(path).absoluteFilePath();
    SpreadsheetCellFormat format; // both colours invalid, left and vertically centred, no flags
    format.alignment = 0x81;
    workbook.cellFormats.push_back(format);
    workbook.warnings = document.warnings;
    workbook.sheets.reserve(document.sheets.size());
    for (const LegacyOfficeSheet& sheet : document.sheets)
        workbook.sheets.push_back(sheetOf(sheet));
    return workbook;
}
