#pragma once

// The workbook model that every spreadsheet reader fills and the spreadsheet
// view shows. Plain values: a copy of a sheet is complete and independent
// (strings and images are shared implicitly by Qt).

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <unordered_map>
#include <vector>

// (row << 32) | column, both zero-based and taken as unsigned 32-bit values.
using SpreadsheetCellKey = unsigned long long;

constexpr SpreadsheetCellKey cellKey(int row, int column)
{
    return (static_cast<SpreadsheetCellKey>(static_cast<unsigned int>(row)) << 32)
        | static_cast<unsigned int>(column);
}
constexpr int cellKeyRow(SpreadsheetCellKey key) { return static_cast<int>(key >> 32); }
constexpr int cellKeyColumn(SpreadsheetCellKey key) { return static_cast<int>(key & 0xffffffffu); }

// No reader stores a cell, size or extent beyond these.
constexpr int kSpreadsheetMaxRows = 2000;
constexpr int kSpreadsheetMaxColumns = 200;

struct SpreadsheetCell {
    QString text;                   // shown as is; numbers already formatted
    int formatIndex = 0;            // into SpreadsheetWorkbook::cellFormats; outside it = default format
    bool hasImage = false;          // an in-cell picture (one of the sheet's images)
    bool isNumber = false;
    // Written only by conditional formatting.
    QColor conditionalFill;
    bool hasConditionalFill = false;
    QColor conditionalFontColor;
    bool hasConditionalFontColor = false;
    bool conditionalBold = false;
    double dataBarFraction = -1.0;  // 0..1; negative = no data bar
    QColor dataBarColor;
};

struct SpreadsheetMergeRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

struct SpreadsheetImage {
    int row = 0;
    int column = 0;
    QImage image;                   // null until decoded from partPath
    QString partPath;               // package part; empty for a painted chart
    QSize size;                     // invalid = the picture's own size
    // Where the sheet places it over its cells, in pixels at zoom 1: the
    // offset into the anchor cell, then either the cell and offset where it
    // ends (a two-cell anchor) or its extent (a one-cell anchor); neither:
    // its own size. An in-cell picture fits its cell.
    QPointF offset;
    int toRow = -1;
    int toColumn = -1;
    QPointF toOffset;
    QSizeF extent;
    bool inCell = false;
};

struct SpreadsheetCellFormat {
    QColor fillColor;
    QColor fontColor;               // invalid = the view's text colour
    int alignment = 129;            // Qt::AlignLeft | Qt::AlignVCenter
    bool bold = false;
    bool hasFill = false;
    QString numberFormat;
    bool hasHorizontalAlignment = false;
    bool wrapText = false;          // line breaks start new lines, long lines wrap
};

struct SpreadsheetSheet {
    QString name;
    std::unordered_map<SpreadsheetCellKey, SpreadsheetCell> cells;
    std::map<int, int> columnWidths; // pixels at zoom 1
    std::map<int, int> rowHeights;   // pixels at zoom 1
    std::vector<SpreadsheetMergeRange> merges;
    std::vector<SpreadsheetImage> images;
    int frozenRows = 0;
    int frozenColumns = 0;
    int lastRow = -1;                // extent; -1 when empty
    int lastColumn = -1;
    bool complete = true;            // false for placeholders and first-screen snapshots
    QStringList warnings;            // what the reader said of this sheet (core/reader_warnings.h)
};

struct SpreadsheetWorkbook {
    QString path;
    std::vector<SpreadsheetCellFormat> cellFormats;
    std::vector<SpreadsheetSheet> sheets;
    QStringList warnings;            // what the reader said of the whole workbook
};
