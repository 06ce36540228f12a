#pragma once

#include "spreadsheet/formula_engine.h"

#include <QDate>
#include <QHash>

#include <vector>

// The function library behind formula::callFunction.
namespace formula {

using FunctionImpl = Value (*)(const Node& call, EvaluationContext& context);
using FunctionTable = QHash<QString, FunctionImpl>;

// Each family adds its functions under their upper-case names.
void addMathFunctions(FunctionTable& table);
void addTextFunctions(FunctionTable& table);
void addLookupFunctions(FunctionTable& table);
void addDateFunctions(FunctionTable& table);

inline int argumentCount(const Node& call) { return static_cast<int>(call.children.size()); }
// Evaluates argument `index` (counted from 0).
Value argument(const Node& call, int index, EvaluationContext& context);
// Number reading: Empty 0, Boolean 1 or 0, Text read as a number; *ok false
// (and 0) for unreadable text, errors and ranges.
double argumentNumber(const Node& call, int index, EvaluationContext& context, bool* ok);
// True with the Range in *out; false with the argument's Error or "#VALUE!" in *out.
bool argumentRange(const Node& call, int index, EvaluationContext& context, Value* out);
// Text reading: false with the argument's Error in *error, else its toText.
bool argumentText(const Node& call, int index, EvaluationContext& context, QString* text, Value* error);
// Truncates toward zero into int range; NaN gives 0.
int truncateToInt(double value);

// Visits every argument's value in order, a range cell by cell; visit(value,
// inRange) returns false to stop early. The first error met, as an argument
// or as a cell, ends the walk and is returned; a range beyond the visit budget
// gives "#VALUE!"; otherwise the result is Empty.
template <typename Visitor>
Value visitArgumentValues(const Node& call, EvaluationContext& context, Visitor&& visit)
{
    for (int i = 0; i < argumentCount(call); ++i) {
        const Value value = argument(call, i, context);
        if (value.isError())
            return value;
        if (value.type != Value::Range) {
            if (!visit(value, false))
                return Value();
            continue;
        }
        Value error;
        bool stopped = false;
        const bool completed = walkRange(context, value, [&](const Value& cell, int, int) {
            if (cell.isError()) {
                error = cell;
                return false;
            }
            stopped = !visit(cell, true);
            return !stopped;
        });
        if (!completed)
            return valueError();
        if (error.isError() || stopped)
            return error;
    }
    return Value();
}

// The numbers of SUM, AVERAGE, MIN, MAX and COUNT (countMode for COUNT only);
// false with the error in *error.
bool collectNumbers(const Node& call, EvaluationContext& context, bool countMode, std::vector<double>* numbers,
                    Value* error);

// A COUNTIF / SUMIF criterion; no wildcards.
struct Criterion {
    enum Op : int { Equal = 0, Greater = 1, GreaterEqual = 2, Less = 3, LessEqual = 4, NotEqual = 5 };
    int op = Equal;
    bool numeric = false;
    double number = 0;
    QString text;

    bool matches(const Value& cell) const;
};
Criterion makeCriterion(const Value& value);

// 1900 date system serials, its fictitious 29 February 1900 included.
double dateToSerial(const QDate& date);
bool serialToDate(double serial, int* year, int* month, int* day);

} // namespace formula
