#pragma once

#include "core/spreadsheet_model.h"
#include "spreadsheet/xlsx_styles.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <climits>
#include <unordered_map>
#include <vector>

namespace xlsx_parse {

class CellValues;

// Zero-based and kept as written: either corner may come first.
struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;

    bool contains(int row, int column) const;
};

struct ConditionalThreshold {
    QString type;
    double value = 0;
};

struct ConditionalRule {
    int priority = INT_MAX;
    bool stopIfTrue = false;
    QString type;
    QString operatorText;
    int dxfId = -1;
    std::vector<QString> formulas;
    std::vector<CellRange> ranges;
    QColor barColor;
    std::vector<ConditionalThreshold> thresholds;
    std::vector<QColor> colors;
    double minValue = 0;
    double maxValue = 0;
};

// The ranges of a sqref: parts split at spaces, "A1:C3" a block, "A:C" whole
// columns and "3:5" whole rows, as formulas read them.
std::vector<CellRange> parseSqref(const QString& sqref);

// Every conditionalFormatting element's cfRules, ordered by priority (stable),
// within the reader's caps; *cut (may be null) is set when a cap left rules out.
std::vector<ConditionalRule> readConditionalRules(const pugi::xml_document& sheetXml, bool* cut = nullptr);

double conditionalThresholdValue(const ConditionalThreshold& threshold, double minValue, double maxValue);

using CellMap = std::unordered_map<SpreadsheetCellKey, SpreadsheetCell>;

// The conditional-format step of a worksheet read: sets the conditional
// fields of the stored cells (first-screen and later ones). Rules past the
// cap add the limit text to `warnings` (may be null).
void applyConditionalFormatting(const pugi::xml_document& sheetXml, const std::vector<DifferentialFormat>& formats,
                                CellValues& values, CellMap& cells, CellMap* laterCells, QStringList* warnings = nullptr);

} // namespace xlsx_parse
