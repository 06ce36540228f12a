#pragma once

#include "core/spreadsheet_model.h"
#include "spreadsheet/formula.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace xlsx_parse {

// The rectangle around the cells with content that the reader left out
// because they lie beyond the model's grid.
struct LeftOutCells {
    int top = std::numeric_limits<int>::max();
    int left = std::numeric_limits<int>::max();
    int bottom = -1;
    int right = -1;

    void include(int row, int column)
    {
        top = std::min(top, row);
        left = std::min(left, column);
        bottom = std::max(bottom, row);
        right = std::max(right, column);
    }
    bool contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
};

// What one worksheet holds for formulas: the values cached in the file and
// the formula texts, by cell.
struct SheetValues {
    std::unordered_map<SpreadsheetCellKey, formula::Value> literals;
    std::unordered_map<SpreadsheetCellKey, QString> formulas;
    formula::SheetExtent extent;
    LeftOutCells leftOut;

    void includeInExtent(int row, int column)
    {
        extent.lastRow = std::max(extent.lastRow, row);
        extent.lastColumn = std::max(extent.lastColumn, column);
    }
    // A left-out cell widens the extent, so that a range over it meets it.
    void includeLeftOut(int row, int column)
    {
        leftOut.include(row, column);
        includeInExtent(row, column);
    }
};

// Values of the cells that formulas refer to, within one readSheet call: a
// cached value wins; a formula without one is evaluated once and kept.
// References to other sheets read those sheets' cells (loaded on first use),
// with one cycle guard over the whole workbook.
//
// A formula's references are evaluated inside it, up to a small depth; a
// deeper chain stops there and the cells of the chain go onto a work list
// that evaluates the deepest first and then retries the ones above it. The
// cells are met in the order recursion would meet them and the cells "in
// progress" are the ones recursion would have open, so the results (cycles
// included) are those of plain recursion, at any chain length.
//
// A formula that reaches a cell the reader left out (beyond the model's grid)
// gives up: it is the error a cycle gives, whatever its functions would have
// made of the cell, and the cells that refer to it see that error.
class CellValues {
public:
    // Loads the values of sheet `index`; false when it cannot be read.
    using SheetLoader = std::function<bool(int index, SheetValues* values)>;

    CellValues(int currentSheet, SheetValues current, std::vector<QString> sheetNames, SheetLoader loader);
    CellValues(const CellValues&) = delete;
    CellValues& operator=(const CellValues&) = delete;

    // A cell of the current sheet.
    formula::Value resolveCell(SpreadsheetCellKey key);
    // A reference as a formula of the current sheet writes it ("" = this sheet).
    formula::Value resolveReference(const QString& sheet, int row, int column);
    // A formula evaluated on the current sheet, such as a conditional format's.
    formula::Value evaluate(const QString& formulaText);

    const SheetValues& currentValues() const;
    // The lookup budget ran out: formulas not yet evaluated stay unevaluated.
    bool budgetSpent() const { return budgetSpent_; }

private:
    struct CellId {
        int sheet;
        SpreadsheetCellKey key;
        bool operator==(const CellId& other) const { return sheet == other.sheet && key == other.key; }
    };
    struct CellIdHash {
        std::size_t operator()(const CellId& id) const
        {
            return std::hash<SpreadsheetCellKey>()(id.key) ^ (std::size_t(id.sheet) * 0x9e3779b97f4a7c15ull);
        }
    };
    struct Sheet {
        bool loaded = false;
        bool available = false;
        SheetValues values;
        std::unordered_map<SpreadsheetCellKey, formula::Value> evaluated;
    };

    Sheet* sheet(int index);
    int sheetIndex(const QString& name, int home) const;
    formula::Value lookup(int home, const QString& sheetName, int row, int column);
    formula::Value valueOf(const CellId& id, bool fromFormula);
    formula::Value evaluateCell(const CellId& id);
    formula::Value evaluateInline(const CellId& id);
    formula::Value evaluateFromWorkList(const CellId& id);
    formula::Value evaluateText(const QString& text, int home);

    int current_;
    std::vector<Sheet> sheets_;
    std::vector<QString> names_;
    SheetLoader loader_;
    std::unordered_set<CellId, CellIdHash> inProgress_;
    // Cells being evaluated inside each other on the stack, outermost first.
    std::vector<CellId> inlineChain_;
    // Set when an evaluation met a cell beyond the inline depth: its result is
    // void, and the chain that led there waits on the work list.
    bool abandoned_ = false;
    // Set when the formula being evaluated reached a left-out cell.
    bool reachedLeftOut_ = false;
    std::vector<CellId> waiting_;
    std::int64_t lookupsLeft_;
    bool budgetSpent_ = false;
};

} // namespace xlsx_parse
