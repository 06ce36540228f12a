#pragma once

#include "core/spreadsheet_model.h"
#include "spreadsheet/formula.h"
#include "spreadsheet/xlsx_xml.h"

#include <QString>

#include <pugixml.hpp>

#include <algorithm>
#include <vector>

// The rows and cells of a worksheet's sheetData as the file writes them,
// shared by the worksheet reader and the loader of other sheets' values.
namespace xlsx_parse {

struct CellRecord {
    int row = 0;
    int column = 0;
    QString text;          // before number formatting
    int formatIndex = 0;
    bool isNumber = false;
    double number = 0;
    formula::Value literal; // the cached value, Empty when there is none
    QString formula;        // the formula text, empty when there is none
    QString imageId;        // DISPIMG picture id
};

QString cellText(const pugi::xml_node& c, const std::vector<QString>& sharedStrings);
bool numericCellValue(const pugi::xml_node& c, double* value);

// One c element at the position the caller worked out.
CellRecord readCell(const pugi::xml_node& c, int row, int column, const std::vector<QString>& sharedStrings);

// Calls onRow(rowIndex, rowElement) for every row within the model's rows,
// then onCell(CellRecord) for each of its cells within the model's grid, and
// onLeftOut(row, column) for each cell with content that lies outside it. A
// row without r is the one after the row before it; a cell without r is in
// the column after the cell before it.
template <typename OnRow, typename OnCell, typename OnLeftOut>
void readSheetRows(const pugi::xml_node& sheetData, const std::vector<QString>& sharedStrings, OnRow&& onRow,
                   OnCell&& onCell, OnLeftOut&& onLeftOut)
{
    int previousRow = -1;
    for (const pugi::xml_node& row : sheetData.children()) {
        if (row.type() != pugi::node_element || !hasLocalName(row, "row"))
            continue;
        const QString r = attributeValue(row, "r");
        const int rowIndex = r.isEmpty() ? previousRow + 1 : std::max(0, r.toInt() - 1);
        previousRow = rowIndex;
        const bool rowInGrid = rowIndex < kSpreadsheetMaxRows;
        if (rowInGrid)
            onRow(rowIndex, row);
        int previousColumn = -1;
        for (const pugi::xml_node& c : row.children()) {
            if (c.type() != pugi::node_element || !hasLocalName(c, "c"))
                continue;
            const char* reference = c.attribute("r").value();
            int cellRow = rowIndex;
            int column = previousColumn + 1;
            if (*reference) {
                cellRow = rowIndexFromReference(reference);
                column = columnIndexFromReference(reference);
            }
            previousColumn = column;
            if (rowInGrid && column < kSpreadsheetMaxColumns && cellRow < kSpreadsheetMaxRows)
                onCell(readCell(c, cellRow, column, sharedStrings));
            else if (c.find_child([](const pugi::xml_node& child) { return child.type() == pugi::node_element; }))
                onLeftOut(cellRow, column);
        }
    }
}

// The dimension's last cell, within the model's grid; false without one.
bool readDimension(const pugi::xml_document& sheetXml, int* lastRow, int* lastColumn);

} // namespace xlsx_parse
