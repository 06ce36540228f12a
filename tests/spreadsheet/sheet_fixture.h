/*
 * Formulas are evaluated against cells held in memory, and the resolver is what joins the two.
 * Literals and formula texts are stored under a key parsed from the reference; evaluate() passes a
 * formula to the engine, which calls back into resolve(), and resolve() may start a further
 * evaluation for a formula cell. These nested calls share one cache, one set of in-progress marks
 * and one call log, so cells are to be set before the first evaluation that reads them.
 * sameValue() compares a result with the expected one, and describe() words the failure.
 */
#pragma once

#include "spreadsheet/formula.h"
#include "spreadsheet/formula_parser.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

// A small sheet for formula tests: literal cells and formula cells by A1
// name, a resolver that evaluates formula cells on demand (with a cycle
// guard and a cache, as the worksheet reader does) and a log of its calls.
namespace sheet_fixture {

using formula::Value;

inline Value number(double n) { return Value::makeNumber(n); }
inline Value text(const QString& t) { return Value::makeText(t); }
inline Value boolean(bool b) { return Value::makeBoolean(b); }
inline Value error(const QString& literal) { return Value::makeError(literal); }
inline Value empty() { return Value(); }

inline std::string describe(const Value& v)
{
    switch (v.type) {
    case Value::Empty:
        return "Empty";
    case Value::Number:
        return "Number " + QString::number(v.number, 'g', 17).toStdString();
    case Value::Text:
        return "Text \"" + v.text.toStdString() + "\"";
    case Value::Boolean:
        return v.boolean ? "Boolean TRUE" : "Boolean FALSE";
    case Value::Error:
        return "Error " + v.text.toStdString();
    default:
        return "Range";
    }
}

// Types must match first, so the number 1 never equals the text "1"; two empty values are the same
// by type alone. Numbers pass when equal or within 1e-12 of the expected magnitude, with a floor
// of 1: 1000 allows a difference of 1e-9. The plain equality test comes first because equal
// infinities differ by NaN, which no tolerance accepts.
inline ::testing::AssertionResult sameValue(const Value& actual, const Value& expected)
{
    bool same = actual.type == expected.type;
    if (same && actual.type == Value::Number)
        same = actual.number == expected.number
               || std::abs(actual.number - expected.number) <= 1e-12 * std::max(1.0, std::abs(expected.number));
    else if (same && (actual.type == Value::Text || actual.type == Value::Error))
        same = actual.text == expected.text;
    else if (same && actual.type == Value::Boolean)
        same = actual.boolean == expected.boolean;
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << describe(actual) << ", expected " << describe(expected);
}

class Sheet {
public:
    using Key = std::pair<int, int>;

    // Cells of the unqualified sheet; other sheets are prefixed "Name!".
    void set(const QString& reference, const Value& value) { values_[key(reference)] = value; }
    // A result already cached for the cell is not dropped here, and a literal in the same cell
    // takes precedence over the formula.
    void setFormula(const QString& reference, const QString& formulaText) { formulas_[key(reference)] = formulaText; }

    // Every resolver call as "sheet!row,column".
    QStringList calls;

    formula::CellResolver resolver()
    {
        // The callback holds a pointer to this Sheet, which must stay alive and in place while the
        // callback is used.
        return [this](const QString& sheet, int row, int column) { return resolve(sheet, row, column); };
    }

    Value evaluate(const QString& formulaText, const QDateTime& now = QDateTime())
    {
        return formula::evaluate(formulaText, resolver(), now);
    }

    Value resolve(const QString& sheet, int row, int column)
    {
        calls << QStringLiteral("%1!%2,%3").arg(sheet).arg(row).arg(column);
        const Cell cell {sheet, {row, column}};
        const auto value = values_.find(cell);
        if (value != values_.end())
            return value->second;
        const auto cached = evaluated_.find(cell);
        if (cached != evaluated_.end())
            return cached->second;
        const auto formulaText = formulas_.find(cell);
        if (formulaText == formulas_.end())
            return Value();
        // A cell met again while its own formula is running is a cycle. With A1 "=B1" and B1
        // "=A1", resolving A1 asks for B1, which asks for A1 and gets the error here instead of
        // recursing without end.
        if (inProgress_.count(cell))
            return error(QStringLiteral("#VALUE!"));
        inProgress_[cell] = true;
        const Value result = formula::evaluate(formulaText->second, resolver(), QDateTime());
        inProgress_.erase(cell);
        evaluated_[cell] = result;
        return result;
    }

private:
    struct Cell {
        QString sheet;
        Key position;
        bool operator<(const Cell& other) const
        {
            return sheet != other.sheet ? sheet < other.sheet : position < other.position;
        }
    };

    static Cell key(const QString& reference)
    {
        Cell cell;
        QString name = reference;
        const int bang = reference.indexOf(QLatin1Char('!'));
        if (bang >= 0) {
            cell.sheet = reference.left(bang);
            name = reference.mid(bang + 1);
        }
        int row = 0;
        int column = 0;
        formula::parseCellReference(name, &row, &column);
        cell.position = {row, column};
        return cell;
    }

    std::map<Cell, Value> values_;
    std::map<Cell, QString> formulas_;
    std::map<Cell, Value> evaluated_;
    std::map<Cell, bool> inProgress_;
};

} // namespace sheet_fixture
