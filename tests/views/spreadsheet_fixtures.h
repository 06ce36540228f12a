/*
 * Builds sheets and workbooks in memory from literal cell texts, so that a test can state its data
 * inline: sheets made by sheetOf are copied into a workbook by workbookOf.
 */
#pragma once

#include "core/spreadsheet_model.h"

#include <QString>

#include <initializer_list>

namespace spreadsheet_test {

// A sheet whose rows are given as lists of cell texts.
inline SpreadsheetSheet sheetOf(const QString& name, std::initializer_list<std::initializer_list<const char*>> rows)
{
    SpreadsheetSheet sheet;
    sheet.name = name;
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (const char* text : row) {
            SpreadsheetCell cell;
            cell.text = QString::fromUtf8(text);
            // An empty text still makes a cell: {"d", "", "f"} stores three entries and raises
            // lastColumn to 2.
            sheet.cells.emplace(cellKey(r, c), cell);
            sheet.lastColumn = std::max(sheet.lastColumn, c);
            ++c;
        }
        sheet.lastRow = std::max(sheet.lastRow, r);
        ++r;
    }
    return sheet;
}

inline SpreadsheetWorkbook workbookOf(std::initializer_list<SpreadsheetSheet> sheets)
{
    SpreadsheetWorkbook workbook;
    workbook.path = QStringLiteral("book.csv");
    workbook.sheets.assign(sheets.begin(), sheets.end());
    return workbook;
}

} // namespace spreadsheet_test
