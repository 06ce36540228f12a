/*
 * Implements the formula functions that look up cells, total them by a criterion and convert
 * dates, and enters them by name into a FunctionTable. A handler receives the call node and the
 * evaluation context, evaluates its arguments through shared helpers and reports failure as an
 * error Value. The searching functions hand walkRange a lambda, which gets offsets from the
 * range's top-left corner and returns false to stop early. Functions that differ in one detail
 * share a body, so a change to lookup, countOrSumIf or datePart reaches all its callers.
 */
#include "spreadsheet/formula_functions.h"

#include "spreadsheet/calc_limits.h"
#include "spreadsheet/serial_date.h"

#include <cmath>

namespace formula {
namespace {

// ---- Lookups ---------------------------------------------------------------

Value functionIndex(const Node& call, EvaluationContext& context)
{
    const int n = argumentCount(call);
    if (n < 2)
        return valueError();
    Value range;
    // On failure `range` holds the value to hand back, so it is returned as it is. The other range
    // functions here follow the same pattern.
    if (!argumentRange(call, 0, context, &range))
        return range;
    if (n > 3)
        return valueError();
    bool ok = false;
    const double first = argumentNumber(call, 1, context, &ok);
    if (!ok)
        return valueError();
    const int rows = rangeRows(range);
    const int columns = rangeColumns(range);
    // Both offsets start at 0, so an index the call leaves out means the first row or column of
    // the range.
    int rowOffset = 0;
    int columnOffset = 0;
    // A single index counts columns in a one-row range: INDEX(A1:E1, 3) gives column offset 2,
    // cell C1. In any other shape it counts rows, so INDEX(A1:A5, 3) reads A3.
    if (n == 2 && rows == 1) {
        columnOffset = truncateToInt(first) - 1;
    } else {
        rowOffset = truncateToInt(first) - 1;
        if (n == 3) {
            const double second = argumentNumber(call, 2, context, &ok);
            if (!ok)
                return valueError();
            columnOffset = truncateToInt(second) - 1;
        }
    }
    // Indexes count from 1, so an index of 0 arrives here as -1 and gives the reference error, as
    // does one past the last row or column.
    if (rowOffset < 0 || rowOffset >= rows || columnOffset < 0 || columnOffset >= columns)
        return refError();
    return cellValue(context, range.sheet, rangeTop(range) + rowOffset, rangeLeft(range) + columnOffset);
}

// Walks the cells in order instead of halving the range. With a non-zero type `match` is
// overwritten by each cell that qualifies, so the last one wins: for 10, 20, 30 and a wanted 25,
// type 1 records 0, then 1, passes over 30 and returns 2.
Value functionMatch(const Node& call, EvaluationContext& context)
{
    const int n = argumentCount(call);
    if (n < 2)
        return valueError();
    Value range;
    if (!argumentRange(call, 1, context, &range))
        return range;
    const int rows = rangeRows(range);
    const int columns = rangeColumns(range);
    // The result is one number, so the range must be a single row or a single column.
    if (rows > 1 && columns > 1)
        return notAvailableError();
    const Value wanted = argument(call, 0, context);
    if (wanted.isError())
        return wanted;
    double type = 1;
    if (n >= 3) {
        bool ok = false;
        type = argumentNumber(call, 2, context, &ok);
        if (!ok)
            return valueError();
    }
    int match = -1;
    const bool completed = walkRange(context, range, [&](const Value& cell, int rowOffset, int columnOffset) {
        // Error cells are passed over, so one of them does not spoil the whole search.
        if (cell.isError())
            return true;
        const int position = rows > 1 ? rowOffset : columnOffset;
        const int c = compareValues(cell, wanted);
        // Type 0 stops at the first equal cell, so duplicates resolve to the earliest. A positive
        // type accepts cells up to the wanted value, a negative one cells from it upwards.
        if (type == 0) {
            if (c == 0) {
                match = position;
                return false;
            }
        } else if (type > 0 ? c <= 0 : c >= 0) {
            match = position;
        }
        return true;
    });
    // An unfinished walk is an error even when `match` is set, since a later cell might have
    // replaced it.
    if (!completed)
        return valueError();
    if (match < 0)
        return notAvailableError();
    return Value::makeNumber(match + 1);
}

// Finds the line of the table that holds the wanted value, then steps across it to the requested
// cell. `vertical` swaps the roles of rows and columns, so a change to one axis needs its mirror
// image on the other.
Value lookup(const Node& call, EvaluationContext& context, bool vertical)
{
    const int n = argumentCount(call);
    if (n < 2)
        return valueError();
    Value table;
    if (!argumentRange(call, 1, context, &table))
        return table;
    if (n != 3 && n != 4)
        return valueError();
    const Value wanted = argument(call, 0, context);
    if (wanted.isError())
        return wanted;
    bool ok = false;
    const int index = truncateToInt(argumentNumber(call, 2, context, &ok));
    if (!ok)
        return valueError();
    // The index counts the searched column (or row) itself as 1. Testing it before the search
    // means a bad index gives the reference error even when no key would match.
    if (index < 1 || index > (vertical ? rangeColumns(table) : rangeRows(table)))
        return refError();
    // Without a fourth argument the search is approximate; a caller that wants equality has to
    // pass a false flag.
    bool approximate = true;
    if (n == 4) {
        const Value flag = argument(call, 3, context);
        if (flag.isError())
            return flag;
        approximate = flag.toBoolean(&ok);
        if (!ok)
            return valueError();
    }

    // The first column (or row) of the table is the one searched.
    Value key = table;
    // The corners are rebuilt from rangeTop and rangeLeft, the same origin that the final
    // cellValue calls add `match` to.
    const int top = rangeTop(table);
    const int left = rangeLeft(table);
    key.firstRow = top;
    key.firstColumn = left;
    key.lastRow = vertical ? top + rangeRows(table) - 1 : top;
    key.lastColumn = vertical ? left : left + rangeColumns(table) - 1;
    int match = -1;
    const bool completed = walkRange(context, key, [&](const Value& cell, int rowOffset, int columnOffset) {
        if (cell.isError())
            return true;
        const int position = vertical ? rowOffset : columnOffset;
        const int c = compareValues(cell, wanted);
        // This mode needs ascending keys, because it stops at the first larger cell and keeps the
        // one before. With keys 10, 20, 30 and a wanted 25, `match` becomes 0, then 1, and the
        // walk ends at 30. A wanted 5 stops at once and leaves -1, the not-available case.
        if (approximate) {
            if (c > 0)
                return false;
            match = position;
            return true;
        }
        // Here the first of several equal keys wins, whereas the approximate branch moves on to
        // the last of them.
        if (c == 0) {
            match = position;
            return false;
        }
        return true;
    });
    if (!completed)
        return valueError();
    if (match < 0)
        return notAvailableError();
    // `match` is already a zero-based offset while `index` counts from 1, hence the -1 on one axis
    // alone.
    if (vertical)
        return cellValue(context, table.sheet, top + match, left + index - 1);
    return cellValue(context, table.sheet, top + index - 1, left + match);
}

Value functionVLookup(const Node& call, EvaluationContext& context)
{
    return lookup(call, context, true);
}

Value functionHLookup(const Node& call, EvaluationContext& context)
{
    return lookup(call, context, false);
}

// ---- Criteria --------------------------------------------------------------

// COUNTIF and SUMIF: the count and the sum of the matching cells.
Value countOrSumIf(const Node& call, EvaluationContext& context, bool sum)
{
    const int n = argumentCount(call);
    if (n != 2 && n != 3)
        return valueError();
    Value range;
    if (!argumentRange(call, 0, context, &range))
        return range;
    const Value criterionValue = argument(call, 1, context);
    if (criterionValue.isError())
        return criterionValue;
    Value sumRange;
    if (n == 3 && !argumentRange(call, 2, context, &sumRange))
        return sumRange;
    const Criterion criterion = makeCriterion(criterionValue);

    // The count rises for each match, but the total takes numbers only. For the criterion ">2"
    // over 1, 3 and 5 the count is 2 and the total 8.
    double count = 0;
    double total = 0;
    bool outOfBudget = false;
    const bool completed = walkRange(context, range, [&](const Value& cell, int rowOffset, int columnOffset) {
        if (!criterion.matches(cell))
            return true;
        ++count;
        Value addend = cell;
        if (n == 3) {
            // The sum range only gives its top-left corner; cells past its end are read as well.
            const std::int64_t row = std::int64_t(rangeTop(sumRange)) + rowOffset;
            // Both sums are 64-bit, so corner plus offset cannot overflow before the grid check;
            // they are narrowed to int after it.
            const std::int64_t column = std::int64_t(rangeLeft(sumRange)) + columnOffset;
            if (row > calc_limits::kLastGridRow || column > calc_limits::kLastGridColumn)
                return true;
            // This read comes on top of the one walkRange made for the tested cell, so it is
            // charged separately. Returning false merely ends the walk; `outOfBudget` is what
            // turns the stop into an error.
            if (!takeCellVisit()) {
                outOfBudget = true;
                return false;
            }
            addend = cellValue(context, sumRange.sheet, int(row), int(column));
        }
        if (addend.type == Value::Number)
            total += addend.number;
        return true;
    });
    if (!completed || outOfBudget)
        return valueError();
    return Value::makeNumber(sum ? total : count);
}

Value functionCountIf(const Node& call, EvaluationContext& context)
{
    return countOrSumIf(call, context, false);
}

Value functionSumIf(const Node& call, EvaluationContext& context)
{
    return countOrSumIf(call, context, true);
}

// ---- Dates -----------------------------------------------------------------

Value functionDate(const Node& call, EvaluationContext& context)
{
    if (argumentCount(call) != 3)
        return valueError();
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    const double y = argumentNumber(call, 0, context, &yearOk);
    const double m = argumentNumber(call, 1, context, &monthOk);
    const double d = argumentNumber(call, 2, context, &dayOk);
    if (!yearOk || !monthOk || !dayOk)
        return valueError();
    const double yearPart = std::trunc(y);
    // The negated form also rejects NaN, for which both comparisons are false, before the cast to
    // int. The month and day tests below work the same way.
    if (!(yearPart >= 0 && yearPart <= 9999))
        return valueError();
    // Months and days beyond these cannot give a date the calendar holds.
    if (!(std::fabs(m) < 1e9) || !(std::fabs(d) < 1e12))
        return valueError();
    int year = static_cast<int>(yearPart);
    // Smaller years count from 1900: 0 becomes 1900, 99 becomes 1999 and 1899 becomes 3799.
    if (year < 1900)
        year += 1900;
    // Moving on from 1 January lets months and days roll over: DATE(2024, 14, 1) is 1 February
    // 2025 and DATE(2024, 3, 0) is 29 February 2024. Months go first, while the day is still 1, so
    // addMonths has no month end to clamp to.
    const QDate date = QDate(year, 1, 1)
                           .addMonths(static_cast<int>(std::trunc(m)) - 1)
                           .addDays(static_cast<qint64>(std::trunc(d)) - 1);
    // `year` is at least 1900 by now, but zero or negative months and days can still lead back
    // before it.
    if (!date.isValid() || date.year() < 1900)
        return valueError();
    return Value::makeNumber(dateToSerial(date));
}

// `part` selects the field: 0 is the year, 1 the month and anything else the day.
Value datePart(const Node& call, EvaluationContext& context, int part)
{
    if (argumentCount(call) != 1)
        return valueError();
    bool ok = false;
    const double serial = argumentNumber(call, 0, context, &ok);
    if (!ok)
        return valueError();
    int year = 0;
    int month = 0;
    int day = 0;
    if (!serialToDate(serial, &year, &month, &day))
        return valueError();
    return Value::makeNumber(part == 0 ? year : (part == 1 ? month : day));
}

Value functionYear(const Node& call, EvaluationContext& context)
{
    return datePart(call, context, 0);
}

Value functionMonth(const Node& call, EvaluationContext& context)
{
    return datePart(call, context, 1);
}

Value functionDay(const Node& call, EvaluationContext& context)
{
    return datePart(call, context, 2);
}

// A valid evaluationTime takes precedence, so TODAY and NOW agree with each other while it is set;
// otherwise the clock is read on each call.
QDateTime currentEvaluationTime()
{
    const QDateTime& time = evaluationTime();
    return time.isValid() ? time : QDateTime::currentDateTime();
}

Value functionToday(const Node&, EvaluationContext&)
{
    return Value::makeNumber(dateToSerial(currentEvaluationTime().date()));
}

Value functionNow(const Node&, EvaluationContext&)
{
    // Date and time come from one copy. Two readings of the clock could pair a date from before
    // midnight with a time after it.
    const QDateTime now = currentEvaluationTime();
    const QTime time = now.time();
    // Milliseconds are dropped. 18:00 gives 64800 seconds, 0.75 of a day, and the largest value,
    // 86399, stays short of the next day.
    const double seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
    return Value::makeNumber(dateToSerial(now.date()) + seconds / 86400.0);
}

// Only the sign of `c` matters, so a difference of two numbers and the result of QString::compare
// both fit.
bool compareWith(int op, double c)
{
    switch (op) {
    case Criterion::Equal:
        return c == 0;
    case Criterion::Greater:
        return c > 0;
    case Criterion::GreaterEqual:
        return c >= 0;
    case Criterion::Less:
        return c < 0;
    case Criterion::LessEqual:
        return c <= 0;
    default:
        return !(c == 0);
    }
}

} // namespace

// Splits a criterion into operator and operand. A number value keeps the operator a new Criterion
// starts with. Text first loses its comparison prefix, and the rest is tried as a number: ">=10"
// becomes GreaterEqual with the number 10, "<>abc" NotEqual with the text abc.
Criterion makeCriterion(const Value& value)
{
    Criterion criterion;
    if (value.type == Value::Number) {
        criterion.numeric = true;
        criterion.number = value.number;
        return criterion;
    }
    QString text = value.toText();
    // The first prefix that fits wins, so the longer ones must come first. With ">" ahead of ">=",
    // the text ">=10" would leave "=10" as its operand.
    static const struct {
        const char* prefix;
        int op;
    } prefixes[] = {{">=", Criterion::GreaterEqual}, {"<=", Criterion::LessEqual}, {"<>", Criterion::NotEqual},
                    {">", Criterion::Greater},       {"<", Criterion::Less},       {"=", Criterion::Equal}};
    for (const auto& entry : prefixes) {
        const QLatin1String prefix(entry.prefix);
        if (text.startsWith(prefix)) {
            criterion.op = entry.op;
            text = text.mid(prefix.size());
            break;
        }
    }
    double number = 0;
    if (readNumberText(text, &number)) {
        criterion.numeric = true;
        criterion.number = number;
    } else {
        criterion.text = text;
    }
    return criterion;
}

bool Criterion::matches(const Value& cell) const
{
    // Cells of these types match no criterion, whichever operator it has.
    if (cell.type == Value::Empty || cell.type == Value::Error || cell.type == Value::Range)
        return false;
    if (numeric) {
        if (cell.type != Value::Number)
            return false;
        return compareWith(op, cell.number - number);
    }
    // `text` did not read as a number, so a number cell counts as different from it and can
    // satisfy NotEqual alone.
    if (cell.type == Value::Number)
        return op == NotEqual;
    return compareWith(op, QString::compare(cell.toText(), text, Qt::CaseInsensitive));
}

double dateToSerial(const QDate& date)
{
    return serial_date::toSerial(date);
}

bool serialToDate(double serial, int* year, int* month, int* day)
{
    // Both range tests have to precede the cast, since converting NaN, infinity or an oversized
    // double to an integer is undefined. The outputs are written on success only, and their
    // pointers must not be null.
    if (!std::isfinite(serial))
        return false;
    // Flooring drops the time of day, so 45000.75 gives the same date as 45000. A serial below 1
    // has no date.
    const double floored = std::floor(serial);
    if (floored <= 0 || floored > 1e12)
        return false;
    const serial_date::CivilDate date = serial_date::fromSerialDay(static_cast<std::int64_t>(floored), false);
    if (!date.valid)
        return false;
    *year = date.year;
    *month = date.month;
    *day = date.day;
    return true;
}

void addLookupFunctions(FunctionTable& table)
{
    // Keys are in upper case, the form parsePrimary gives to Node::function.
    table.insert(QStringLiteral("INDEX"), functionIndex);
    table.insert(QStringLiteral("MATCH"), functionMatch);
    table.insert(QStringLiteral("VLOOKUP"), functionVLookup);
    table.insert(QStringLiteral("HLOOKUP"), functionHLookup);
    table.insert(QStringLiteral("COUNTIF"), functionCountIf);
    table.insert(QStringLiteral("SUMIF"), functionSumIf);
}

void addDateFunctions(FunctionTable& table)
{
    table.insert(QStringLiteral("DATE"), functionDate);
    table.insert(QStringLiteral("YEAR"), functionYear);
    table.insert(QStringLiteral("MONTH"), functionMonth);
    table.insert(QStringLiteral("DAY"), functionDay);
    table.insert(QStringLiteral("TODAY"), functionToday);
    table.insert(QStringLiteral("NOW"), functionNow);
}

} // namespace formula
