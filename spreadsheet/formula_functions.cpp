/*
 * Finds the implementation for a function call and runs it, and holds the aggregate, number and
 * logic functions along with the argument helpers. callFunction looks the name up in one table
 * that is filled on first use and only read afterwards. Implementations receive the call node with
 * its arguments unevaluated; an argument is computed when argument asks for it, so IF and IFERROR
 * can leave a branch untouched. The aggregates go through visitArgumentValues, which spreads
 * ranges into cells and stops at the first error.
 */
#include "spreadsheet/formula_functions.h"

#include <climits>
#include <cmath>

namespace formula {
namespace {

// ---- Aggregates ------------------------------------------------------------

Value functionSum(const Node& call, EvaluationContext& context)
{
    std::vector<double> numbers;
    Value error;
    // On false, error already holds the finished answer of the function.
    if (!collectNumbers(call, context, false, &numbers, &error))
        return error;
    double sum = 0;
    for (double n : numbers)
        sum += n;
    return Value::makeNumber(sum);
}

Value functionAverage(const Node& call, EvaluationContext& context)
{
    std::vector<double> numbers;
    Value error;
    if (!collectNumbers(call, context, false, &numbers, &error))
        return error;
    // A range holding only texts or blanks yields no numbers, and the mean would divide by zero.
    if (numbers.empty())
        return divideByZeroError();
    double sum = 0;
    for (double n : numbers)
        sum += n;
    return Value::makeNumber(sum / static_cast<double>(numbers.size()));
}

Value extreme(const Node& call, EvaluationContext& context, bool largest)
{
    std::vector<double> numbers;
    Value error;
    if (!collectNumbers(call, context, false, &numbers, &error))
        return error;
    if (numbers.empty())
        return Value::makeNumber(0);
    // Seeded with the first number rather than 0, so the largest of -5 and -2 is -2.
    double result = numbers.front();
    for (double n : numbers)
        result = largest ? (n > result ? n : result) : (n < result ? n : result);
    return Value::makeNumber(result);
}

Value functionMin(const Node& call, EvaluationContext& context)
{
    return extreme(call, context, false);
}

Value functionMax(const Node& call, EvaluationContext& context)
{
    return extreme(call, context, true);
}

Value functionCount(const Node& call, EvaluationContext& context)
{
    std::vector<double> numbers;
    Value error;
    // Count mode passes over an unreadable text argument: COUNT("abc",5) is 1, while SUM with the
    // same arguments is "#VALUE!".
    if (!collectNumbers(call, context, true, &numbers, &error))
        return error;
    return Value::makeNumber(static_cast<double>(numbers.size()));
}

Value functionCountA(const Node& call, EvaluationContext& context)
{
    double count = 0;
    const Value failure = visitArgumentValues(call, context, [&count](const Value& value, bool) {
        // The type decides, not the content, so a text of length zero counts as well.
        if (value.type != Value::Empty)
            ++count;
        return true;
    });
    return failure.isError() ? failure : Value::makeNumber(count);
}

// ---- Numbers ---------------------------------------------------------------

Value functionRound(const Node& call, EvaluationContext& context)
{
    if (argumentCount(call) == 0)
        return valueError();
    bool ok = false;
    const double x = argumentNumber(call, 0, context, &ok);
    if (!ok)
        return valueError();
    double digits = 0;
    if (argumentCount(call) >= 2) {
        digits = argumentNumber(call, 1, context, &ok);
        if (!ok)
            return valueError();
    }
    // Negative digits round to the left of the decimal point: for 1234 and -2 the factor is 0.01,
    // p is 12.34, r is 12 and the result is 1200.
    const double factor = std::pow(10.0, digits);
    // More digits than a double holds leave x as it is; fewer than its magnitude make it 0.
    if (!std::isfinite(factor))
        return Value::makeNumber(x);
    if (factor == 0)
        return Value::makeNumber(0);
    const double p = x * factor;
    // The product can overflow although the factor is finite, as with 1e300 and 20 digits. Such an
    // x has no digits that far to the right, so it is returned unchanged.
    if (!std::isfinite(p))
        return Value::makeNumber(x);
    // Halves go away from zero, which needs a separate formula for each sign: 2.5 becomes
    // floor(3.0) = 3 and -2.5 becomes ceil(-3.0) = -3. Using floor(p + 0.5) for both would turn
    // -2.5 into -2.
    const double r = p >= 0 ? std::floor(p + 0.5) : std::ceil(p - 0.5);
    return Value::makeNumber(r / factor);
}

Value functionAbs(const Node& call, EvaluationContext& context)
{
    if (argumentCount(call) == 0)
        return valueError();
    bool ok = false;
    const double x = argumentNumber(call, 0, context, &ok);
    return ok ? Value::makeNumber(std::fabs(x)) : valueError();
}

Value functionInt(const Node& call, EvaluationContext& context)
{
    if (argumentCount(call) == 0)
        return valueError();
    bool ok = false;
    const double x = argumentNumber(call, 0, context, &ok);
    // Floors instead of cutting off the fraction, so -2.5 gives -3.
    return ok ? Value::makeNumber(std::floor(x)) : valueError();
}

// Reads x and y of MOD and POWER in their order; false when either is missing or unusable.
bool twoNumbers(const Node& call, EvaluationContext& context, double* x, double* y)
{
    if (argumentCount(call) == 0)
        return false;
    bool ok = false;
    *x = argumentNumber(call, 0, context, &ok);
    if (!ok || argumentCount(call) < 2)
        return false;
    *y = argumentNumber(call, 1, context, &ok);
    return ok;
}

Value functionMod(const Node& call, EvaluationContext& context)
{
    double x = 0;
    double y = 0;
    if (!twoNumbers(call, context, &x, &y))
        return valueError();
    if (y == 0)
        return divideByZeroError();
    // Flooring the quotient gives the result the sign of y, unlike std::fmod: -7 and 3 give -7 -
    // (-3 * 3) = 2, and 7 and -3 give 7 - (-3 * -3) = -2.
    return Value::makeNumber(x - std::floor(x / y) * y);
}

Value functionPower(const Node& call, EvaluationContext& context)
{
    double x = 0;
    double y = 0;
    if (!twoNumbers(call, context, &x, &y))
        return valueError();
    const double result = std::pow(x, y);
    if (!std::isfinite(result))
        return numError();
    return Value::makeNumber(result);
}

// ---- Logic -----------------------------------------------------------------

Value functionIf(const Node& call, EvaluationContext& context)
{
    const int n = argumentCount(call);
    if (n < 2 || n > 3)
        return valueError();
    const Value condition = argument(call, 0, context);
    if (condition.isError())
        return condition;
    bool ok = false;
    const bool holds = condition.toBoolean(&ok);
    if (!ok)
        return valueError();
    // Only the chosen branch is evaluated, so IF(A1=0,0,1/A1) does not divide when A1 is 0. The
    // branch is returned as it is, even as a Range, which lets SUM walk a range picked by IF.
    if (holds)
        return argument(call, 1, context);
    return n == 3 ? argument(call, 2, context) : Value::makeBoolean(false);
}

Value functionIfError(const Node& call, EvaluationContext& context)
{
    if (argumentCount(call) != 2)
        return valueError();
    const Value value = argument(call, 0, context);
    // The fallback is evaluated only after an error, and its own error, if it has one, becomes the
    // result.
    return value.isError() ? argument(call, 1, context) : value;
}

Value andOr(const Node& call, EvaluationContext& context, bool isAnd)
{
    const int n = argumentCount(call);
    if (n == 0)
        return valueError();
    // Starts at the value that changes nothing, true for AND and false for OR. Because that start
    // looks like a result, any records separately whether a usable value was met.
    bool accumulator = isAnd;
    bool any = false;
    auto take = [&](const Value& value) {
        bool ok = false;
        const bool b = value.toBoolean(&ok);
        // Text other than TRUE or FALSE is skipped; it leads to "#VALUE!" only when no usable
        // value is found at all.
        if (!ok)
            return;
        any = true;
        accumulator = isAnd ? (accumulator && b) : (accumulator || b);
    };
    const Value failure = visitArgumentValues(call, context, [&take](const Value& value, bool inRange) {
        // Inside a range only numbers and Booleans take part.
        if (!inRange || value.type == Value::Number || value.type == Value::Boolean)
            take(value);
        // The walk goes on even when the outcome is settled, so a later error still wins:
        // AND(FALSE,1/0) is "#DIV/0!".
        return true;
    });
    if (failure.isError())
        return failure;
    return any ? Value::makeBoolean(accumulator) : valueError();
}

Value functionAnd(const Node& call, EvaluationContext& context)
{
    return andOr(call, context, true);
}

Value functionOr(const Node& call, EvaluationContext& context)
{
    return andOr(call, context, false);
}

Value functionNot(const Node& call, EvaluationContext& context)
{
    if (argumentCount(call) != 1)
        return valueError();
    const Value value = argument(call, 0, context);
    if (value.isError())
        return value;
    bool ok = false;
    const bool b = value.toBoolean(&ok);
    return ok ? Value::makeBoolean(!b) : valueError();
}

const FunctionTable& functionTable()
{
    // The static local is built once, and threads arriving during that time wait for it.
    // QHash::insert replaces an existing entry, so if two families added the same name, the later
    // one would win.
    static const FunctionTable table = [] {
        FunctionTable t;
        addMathFunctions(t);
        addTextFunctions(t);
        addLookupFunctions(t);
        addDateFunctions(t);
        return t;
    }();
    return table;
}

} // namespace

void addMathFunctions(FunctionTable& table)
{
    table.insert(QStringLiteral("SUM"), functionSum);
    table.insert(QStringLiteral("AVERAGE"), functionAverage);
    table.insert(QStringLiteral("MIN"), functionMin);
    table.insert(QStringLiteral("MAX"), functionMax);
    table.insert(QStringLiteral("COUNT"), functionCount);
    table.insert(QStringLiteral("COUNTA"), functionCountA);
    table.insert(QStringLiteral("ROUND"), functionRound);
    table.insert(QStringLiteral("ABS"), functionAbs);
    table.insert(QStringLiteral("INT"), functionInt);
    table.insert(QStringLiteral("MOD"), functionMod);
    table.insert(QStringLiteral("POWER"), functionPower);
    table.insert(QStringLiteral("IF"), functionIf);
    table.insert(QStringLiteral("IFERROR"), functionIfError);
    table.insert(QStringLiteral("AND"), functionAnd);
    table.insert(QStringLiteral("OR"), functionOr);
    table.insert(QStringLiteral("NOT"), functionNot);
}

Value callFunction(const Node& call, EvaluationContext& context)
{
    const FunctionTable& table = functionTable();
    // Files write functions newer than the original set with a prefix
    // (_xlfn.CONCAT); the prefix names no other function.
    QStringRef name(&call.function);
    // The order of the prefixes matters, since a name can carry both: _XLFN._XLWS.SORT loses the
    // first, then the second, and SORT is looked up. The other order would leave _XLWS. in place.
    for (const QLatin1String prefix : {QLatin1String("_XLFN."), QLatin1String("_XLWS.")}) {
        if (name.startsWith(prefix))
            name = name.mid(prefix.size());
    }
    // The lookup is case-sensitive and the table's names are in upper case, so call.function must
    // be too.
    const auto it = table.constFind(name.toString());
    if (it == table.constEnd())
        return nameError();
    return it.value()(call, context);
}

Value argument(const Node& call, int index, EvaluationContext& context)
{
    // An absent argument reads as Empty, which would pass as 0 or as empty text. Functions that
    // require an argument therefore check argumentCount first.
    if (index < 0 || index >= argumentCount(call))
        return Value();
    // Every call evaluates the subtree again, resolver calls included, so a value needed twice
    // should be kept by the caller.
    return evaluateNode(*call.children[static_cast<std::size_t>(index)], context);
}

double argumentNumber(const Node& call, int index, EvaluationContext& context, bool* ok)
{
    double number = 0;
    const bool good = readNumber(argument(call, index, context), &number);
    if (ok)
        *ok = good;
    return good ? number : 0;
}

bool argumentRange(const Node& call, int index, EvaluationContext& context, Value* out)
{
    *out = argument(call, index, context);
    if (out->type == Value::Range)
        return true;
    // An argument's own error is kept; any other value that is not a range is replaced, so on
    // false *out can be returned directly.
    if (!out->isError())
        *out = valueError();
    return false;
}

bool argumentText(const Node& call, int index, EvaluationContext& context, QString* text, Value* error)
{
    const Value value = argument(call, index, context);
    if (value.isError()) {
        *error = value;
        return false;
    }
    *text = value.toText();
    return true;
}

int truncateToInt(double value)
{
    // Converting NaN or an out-of-range double to int is undefined behaviour, so these cases are
    // settled before the cast: 3e9 gives INT_MAX, while -2.7 simply gives -2.
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (t <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(t);
}

bool collectNumbers(const Node& call, EvaluationContext& context, bool countMode, std::vector<double>* numbers,
                    Value* error)
{
    // Stopping the walk early makes visitArgumentValues return Empty, just as success does, so
    // this flag is what tells the two apart.
    bool unreadableText = false;
    const Value failure = visitArgumentValues(call, context, [&](const Value& value, bool inRange) {
        // Inside a range only numbers count.
        if (inRange) {
            if (value.type == Value::Number)
                numbers->push_back(value.number);
            return true;
        }
        // Direct arguments are converted, unlike range cells: SUM("3",TRUE) is 4, but the same two
        // values in a range add nothing.
        double number = 0;
        if (readNumber(value, &number)) {
            numbers->push_back(number);
        } else if (value.type == Value::Text && !countMode) {
            unreadableText = true;
            return false;
        }
        return true;
    });
    // After a failure the vector may still hold the numbers met before it, so callers must not use
    // it.
    if (failure.isError() || unreadableText) {
        *error = unreadableText ? valueError() : failure;
        return false;
    }
    return true;
}

} // namespace formula
