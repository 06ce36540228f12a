#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The formula engine: evaluates one spreadsheet formula (as a workbook stores
// it, without a leading "=") to one value. It knows nothing of workbooks;
// every cell it needs is asked of the caller's resolver.
namespace formula {

struct Value {
    enum Type : int {
        Empty = 0,
        Number = 1,
        Text = 2,
        Boolean = 3,
        Error = 4, // text holds the error literal
        Range = 5, // only while a formula is evaluated; evaluate never returns one
    };

    int type = Empty;
    double number = 0;
    QString text;
    bool boolean = false;
    // Range: the sheet as written (empty when unqualified) and two corners as
    // written, zero-based; consumers walk from the smaller to the larger index.
    QString sheet;
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = -1;
    int lastColumn = -1;

    static Value makeNumber(double number);
    static Value makeText(const QString& text);
    static Value makeBoolean(bool boolean);
    static Value makeError(const QString& literal);
    static Value makeEmpty();

    bool isError() const { return type == Error; }

    // Number: integral values below 1e15 in plain digits, others with 15
    // significant digits; Text and Error: the text; Boolean: "TRUE" or "FALSE";
    // Empty and Range: empty.
    QString toText() const;
    // Empty false; Number non-zero; Text "TRUE"/"FALSE" (trimmed, any case);
    // Boolean itself. *ok is false for other texts, errors and ranges.
    bool toBoolean(bool* ok = nullptr) const;
};

// The caller's cell lookup: the sheet as written in the formula (empty when
// unqualified, quotes removed) and a zero-based row and column. Answers Empty
// for a blank or unknown cell. It may evaluate a referenced formula cell with
// evaluate, passing the same extent resolver; guarding against cycles is its
// task. Formulas nested that way share one set of limits (calc_limits.h): a
// chain of references deeper than they allow ends in "#VALUE!", so a caller
// with long chains evaluates cells in dependency order (row by row) and caches
// the results, which keeps every nested chain short.
using CellResolver = std::function<Value(const QString& sheet, int row, int column)>;

// The used part of a sheet: its last row and column, zero-based, -1 when the
// sheet is empty. Range walks stop there, so a range over a whole column or
// the whole grid costs only the cells that can hold something.
struct SheetExtent {
    int lastRow = -1;
    int lastColumn = -1;
};
using ExtentResolver = std::function<SheetExtent(const QString& sheet)>;

// The value of a formula; every failure is an Error value ("#VALUE!",
// "#DIV/0!", "#NUM!", "#REF!", "#N/A", "#NAME?"). An empty resolver reads every
// cell as Empty. `now` is the time TODAY and NOW see; an invalid one means the
// clock. Without an extent resolver, ranges are clipped to the spreadsheet
// model's limits. Re-entrant: the resolver may call evaluate again.
Value evaluate(const QString& formula, const CellResolver& resolver, const QDateTime& now);
Value evaluate(const QString& formula, const CellResolver& resolver, const QDateTime& now,
               const ExtentResolver& extent);

} // namespace formula
