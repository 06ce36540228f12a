#pragma once

#include "spreadsheet/formula.h"
#include "spreadsheet/formula_parser.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>

// Internals of the formula engine shared by the evaluator and the function library.
namespace formula {

// What an evaluation hands down the tree.
struct EvaluationContext {
    const CellResolver& resolver;
    const ExtentResolver& extent;
};

inline Value valueError() { return Value::makeError(QStringLiteral("#VALUE!")); }
inline Value divideByZeroError() { return Value::makeError(QStringLiteral("#DIV/0!")); }
inline Value numError() { return Value::makeError(QStringLiteral("#NUM!")); }
inline Value refError() { return Value::makeError(QStringLiteral("#REF!")); }
inline Value notAvailableError() { return Value::makeError(QStringLiteral("#N/A")); }
inline Value nameError() { return Value::makeError(QStringLiteral("#NAME?")); }

// This thread's evaluation time for TODAY and NOW; invalid outside evaluate.
QDateTime& evaluationTime();
// This thread's evaluation has used up its stack allowance.
bool stackExhausted();
// Takes one cell from this thread's visit budget; false once it is spent.
bool takeCellVisit();

Value evaluateNode(const Node& node, EvaluationContext& context);
// The resolver's answer (Empty without a resolver; a Range answer is "#VALUE!").
Value cellValue(const EvaluationContext& context, const QString& sheet, int row, int column);
// The value of a function call; "#NAME?" for an unknown name.
Value callFunction(const Node& call, EvaluationContext& context);
// -1, 0 or 1: numbers < texts < Booleans; texts ignore case; Empty is the zero of the other side.
int compareValues(const Value& a, const Value& b);
// Text trimmed and read as a finite number in the C locale.
bool readNumberText(const QString& text, double* number);
// Number reading of a value: Empty 0, Boolean 1 or 0, Text read as a number;
// false for unreadable text, errors and ranges.
bool readNumber(const Value& value, double* number);

// Rows and columns of a range walk: from the smaller corner to the larger,
// clipped to the sheet's extent. Empty when bottom < top or right < left.
struct CellSpan {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;
};
CellSpan clippedSpan(const EvaluationContext& context, const Value& range);

inline int rangeTop(const Value& range) { return std::min(range.firstRow, range.lastRow); }
inline int rangeLeft(const Value& range) { return std::min(range.firstColumn, range.lastColumn); }
inline int rangeRows(const Value& range) { return std::abs(range.lastRow - range.firstRow) + 1; }
inline int rangeColumns(const Value& range) { return std::abs(range.lastColumn - range.firstColumn) + 1; }

// Visits the cells of a range row by row, left to right, within the sheet's
// extent. visit(cell, rowOffset, columnOffset) returns false to stop; offsets
// count from the range's top-left corner. False when the visit budget ran out.
template <typename Visitor>
bool walkRange(EvaluationContext& context, const Value& range, Visitor&& visit)
{
    const CellSpan span = clippedSpan(context, range);
    const int top = rangeTop(range);
    const int left = rangeLeft(range);
    for (int row = span.top; row <= span.bottom; ++row) {
        for (int column = span.left; column <= span.right; ++column) {
            if (!takeCellVisit())
                return false;
            if (!visit(cellValue(context, range.sheet, row, column), row - top, column - left))
                return true;
        }
    }
    return true;
}

} // namespace formula
