#pragma once

#include "core/zip_archive.h"

#include <QColor>
#include <QString>

#include <pugixml.hpp>

#include <map>
#include <utility>
#include <vector>

// The grid pages' own small workbook reader: what a printed grid shows
// (cell texts, numbers through their number formats, one fill, bold,
// horizontal alignment, wrapping, column widths, row heights, hidden rows and
// columns, merges) inside a window of the first rows and columns of the first
// sheets. No formula is evaluated. Missing or malformed parts give empty
// results; nothing here reports an error.

// Limits against large and hostile workbooks.
// - The window: sheets, rows and columns beyond it are not shown; cell and
//   range references past it are clamped onto its last row or column.
// - Column letters are read as base 26 up to kMaxColumnLetterValue, where they
//   stop growing (any such column lies far outside the window).
// - Merged ranges: at most kMaxMergeRanges are kept per sheet. The window
//   holds 24,000 cells, so later ranges could only cover cells that earlier
//   ones already own or repeat their clamped edges.
// - Shared strings: at most kMaxSharedStrings; a cell naming a later one
//   shows its index, as for any index the list lacks.
namespace xlsx_grid_limits {
constexpr int kMaxSheets = 20;
constexpr int kMaxRows = 300;
constexpr int kMaxColumns = 80;
constexpr int kMaxColumnLetterValue = 1 << 20;
constexpr int kMaxMergeRanges = 1 << 16;
constexpr int kMaxSharedStrings = 1 << 20;
} // namespace xlsx_grid_limits

struct XlsxSheetEntry {
    QString name;
    QString partPath;
};

struct XlsxCellStyle {
    QColor fill = QColor(Qt::white);
    QColor textColor = QColor(32, 35, 40);
    int alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool bold = false;
    bool hasFill = false;
    QString numberFormat; // the cell format's code; empty: General
    bool wrap = false;    // a line per line break; otherwise one line
};

struct XlsxGridCell {
    QString text;
    int styleIndex = 0;
    bool isNumber = false; // a number cell: text is its value until formatted
    double number = 0;
};

// 0-based, inclusive.
struct XlsxMergeRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

struct XlsxGridSheet {
    QString name;
    std::map<std::pair<int, int>, XlsxGridCell> cells; // (row, column)
    std::map<int, double> columnWidths;                // pixels; 0 = hidden
    std::map<int, double> rowHeights;                  // pixels; 0 = hidden
    std::vector<XlsxMergeRange> merges;                // file order
    int firstRow = xlsx_grid_limits::kMaxRows;
    int firstColumn = xlsx_grid_limits::kMaxColumns;
    int lastRow = -1; // negative: the sheet shows nothing
    int lastColumn = -1;
};

std::vector<XlsxSheetEntry> readXlsxSheetList(const ZipArchive& package);
std::map<QString, QString> readXlsxWorkbookRelationships(const ZipArchive& package);
std::vector<QString> readXlsxSharedStrings(const ZipArchive& package);
// Never empty: the default style stands first when the file names none.
std::vector<XlsxCellStyle> readXlsxCellStyles(const ZipArchive& package);
XlsxGridSheet readXlsxGridSheet(const ZipArchive& package, const XlsxSheetEntry& sheet,
                                const std::vector<QString>& sharedStrings);

QString xlsxCellText(const pugi::xml_node& cell, const std::vector<QString>& sharedStrings);
// The workbook counts its dates from 1904 (workbookPr date1904).
bool readXlsxDate1904(const ZipArchive& package);
// Every number cell's text becomes its value through its style's number
// format (General without one), as the cell shows it, whatever text the
// file stores.
void formatXlsxGridNumbers(XlsxGridSheet* sheet, const std::vector<XlsxCellStyle>& styles, bool date1904);
// Invalid when the element has no six- or eight-digit rgb value.
QColor xlsxRgbColor(const pugi::xml_node& colour);
// (row, column) of a reference such as "B7", clamped into the window.
std::pair<int, int> parseXlsxCellReference(const QString& reference);
XlsxMergeRange parseXlsxRange(const QString& reference);
