/*
 * Turns the text of one formula into one value: evaluate opens a formula scope, parses the text
 * and walks the tree with evaluateNode, which recurses for operands and hands function calls to
 * callFunction. Cells come from the caller's resolver, which may call evaluate again on the same
 * thread. Nested calls therefore share one thread-local state, whose depth, stack and visit limits
 * run from the outermost formula. Errors travel upward as ordinary values.
 */
#include "spreadsheet/formula.h"

#include "spreadsheet/calc_limits.h"
#include "spreadsheet/formula_engine.h"

#include <QScopedValueRollback>

#include <cmath>
#include <cstdint>

namespace formula {
namespace {

// Per-thread state of the evaluations running on this thread. Nested
// evaluations (through the resolver) share the depth counters, the stack
// allowance and the visit budget of the outermost one.
struct ThreadState {
    QDateTime time;
    int nestedFormulas = 0;
    int depth = 0;
    // Drops below zero once the budget is spent and stays there until the next outermost formula
    // refills it.
    std::int64_t cellVisitsLeft = 0;
    // Zero while no formula is open, which makes stackExhausted answer false.
    std::uintptr_t stackBase = 0;
};

ThreadState& threadState()
{
    // One instance per thread, so evaluations on different threads need no lock and do not spend
    // each other's allowances.
    thread_local ThreadState state;
    return state;
}

std::uintptr_t stackAddress()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

// Counts one open tree level for the lifetime of a node's evaluation.
class DepthScope {
public:
    DepthScope()
        : state_(threadState())
    {
        // Raised before exceeded is asked, so level 6000 still passes and level 6001 fails. The
        // destructor takes the level back in either case.
        ++state_.depth;
    }
    ~DepthScope() { --state_.depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

    bool exceeded() const { return state_.depth > calc_limits::kMaxEvaluationDepth || stackExhausted(); }

private:
    ThreadState& state_;
};

Value evaluateUnary(const Node& node, EvaluationContext& context)
{
    const Value operand = evaluateNode(*node.children.front(), context);
    if (operand.isError())
        return operand;
    double x = 0;
    if (!readNumber(operand, &x))
        return valueError();
    if (node.text == QLatin1String("%"))
        return Value::makeNumber(x / 100);
    if (node.text == QLatin1String("-"))
        return Value::makeNumber(-x);
    // Any other sign keeps the number but still converts: the text "3" comes out as the number 3.
    return Value::makeNumber(x);
}

Value evaluateBinary(const Node& node, EvaluationContext& context)
{
    const Value left = evaluateNode(*node.children[0], context);
    // An error on the left wins, and the right side is then not evaluated: 1/0+A1 gives "#DIV/0!"
    // without asking the resolver for A1.
    if (left.isError())
        return left;
    const Value right = evaluateNode(*node.children[1], context);
    if (right.isError())
        return right;

    const QString& op = node.text;
    // Comparing and joining must refuse ranges explicitly, since toText would turn a range into
    // empty text. The arithmetic further down gets the same refusal from readNumber.
    const bool anyRange = left.type == Value::Range || right.type == Value::Range;
    if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<")
        || op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=")) {
        if (anyRange)
            return valueError();
        const int c = compareValues(left, right);
        if (op == QLatin1String("="))
            return Value::makeBoolean(c == 0);
        if (op == QLatin1String("<>"))
            return Value::makeBoolean(c != 0);
        if (op == QLatin1String("<"))
            return Value::makeBoolean(c < 0);
        if (op == QLatin1String(">"))
            return Value::makeBoolean(c > 0);
        if (op == QLatin1String("<="))
            return Value::makeBoolean(c <= 0);
        return Value::makeBoolean(c >= 0);
    }
    if (op == QLatin1String("&")) {
        if (anyRange)
            return valueError();
        const QString leftText = left.toText();
        const QString rightText = right.toText();
        // Checked before joining, so an oversized text is never built: two texts of 20,000
        // characters would make 40,000 and fail.
        if (leftText.size() + rightText.size() > calc_limits::kMaxTextLength)
            return valueError();
        return Value::makeText(leftText + rightText);
    }

    double l = 0;
    double r = 0;
    if (!readNumber(left, &l) || !readNumber(right, &r))
        return valueError();
    if (op == QLatin1String("+"))
        return Value::makeNumber(l + r);
    if (op == QLatin1String("-"))
        return Value::makeNumber(l - r);
    if (op == QLatin1String("*"))
        return Value::makeNumber(l * r);
    if (op == QLatin1String("/")) {
        if (r == 0)
            return divideByZeroError();
        return Value::makeNumber(l / r);
    }
    if (op == QLatin1String("^")) {
        const double result = std::pow(l, r);
        // Catches overflow and undefined powers alike: 10^400 is infinite and (-8)^0.5 is NaN, and
        // both become "#NUM!".
        if (!std::isfinite(result))
            return numError();
        return Value::makeNumber(result);
    }
    return valueError();
}

// Counts one open formula; the outermost one starts the shared allowances.
class FormulaScope {
public:
    FormulaScope()
        : state_(threadState())
    {
        // Refilling these in a nested formula would give every link of a reference chain a fresh
        // visit budget and stack allowance, and the shared limits would no longer hold.
        if (state_.nestedFormulas == 0) {
            state_.cellVisitsLeft = calc_limits::kMaxCellVisits;
            state_.stackBase = stackAddress();
        }
        ++state_.nestedFormulas;
    }
    ~FormulaScope()
    {
        if (--state_.nestedFormulas == 0)
            state_.stackBase = 0;
    }
    FormulaScope(const FormulaScope&) = delete;
    FormulaScope& operator=(const FormulaScope&) = delete;

    bool exceeded() const
    {
        return state_.nestedFormulas > calc_limits::kMaxNestedFormulas || stackExhausted();
    }

private:
    ThreadState& state_;
};

} // namespace

QDateTime& evaluationTime()
{
    return threadState().time;
}

bool stackExhausted()
{
    const ThreadState& state = threadState();
    const std::uintptr_t here = stackAddress();
    // The stack grows down on every platform this runs on.
    return state.stackBase > here && state.stackBase - here > calc_limits::kMaxStackBytes;
}

bool takeCellVisit()
{
    // The decrement comes first: with one visit left the counter reaches 0 and the call succeeds;
    // the next reaches -1 and fails.
    return --threadState().cellVisitsLeft >= 0;
}

Value cellValue(const EvaluationContext& context, const QString& sheet, int row, int column)
{
    // Calling an empty std::function would throw.
    if (!context.resolver)
        return Value();
    Value value = context.resolver(sheet, row, column);
    if (value.type == Value::Range)
        return valueError();
    return value;
}

CellSpan clippedSpan(const EvaluationContext& context, const Value& range)
{
    SheetExtent extent {calc_limits::kDefaultLastRow, calc_limits::kDefaultLastColumn};
    if (context.extent)
        extent = context.extent(range.sheet);
    // Only the far corner is clipped to the extent. Column A on a sheet whose last row is 99
    // shrinks from rows 0 to 1048575 to rows 0 to 99. A range that starts past the extent, or an
    // extent of -1, leaves bottom below top, so a walk visits nothing.
    CellSpan span;
    span.top = std::max(0, rangeTop(range));
    span.left = std::max(0, rangeLeft(range));
    span.bottom = std::min({std::max(range.firstRow, range.lastRow), extent.lastRow, calc_limits::kLastGridRow});
    span.right = std::min(
        {std::max(range.firstColumn, range.lastColumn), extent.lastColumn, calc_limits::kLastGridColumn});
    return span;
}

Value evaluateNode(const Node& node, EvaluationContext& context)
{
    // Held through the recursion below, so the counter equals the tree levels open at this moment
    // across all nested formulas.
    const DepthScope depth;
    if (depth.exceeded())
        return valueError();
    switch (node.kind) {
    case Node::NumberLiteral:
        return Value::makeNumber(node.number);
    case Node::StringLiteral:
        return Value::makeText(node.text);
    case Node::BooleanLiteral:
        return Value::makeBoolean(node.number != 0);
    case Node::CellReference:
        return cellValue(context, node.sheet, node.row, node.column);
    case Node::RangeReference: {
        // No cell is read here. Only the corners travel upward, and the function that receives
        // them decides which cells to visit.
        Value range;
        range.type = Value::Range;
        range.sheet = node.sheet;
        range.firstRow = node.row;
        range.firstColumn = node.column;
        range.lastRow = node.lastRow;
        range.lastColumn = node.lastColumn;
        return range;
    }
    case Node::Name:
        return nameError();
    case Node::Unary:
        return evaluateUnary(node, context);
    case Node::Binary:
        return evaluateBinary(node, context);
    case Node::FunctionCall:
        return callFunction(node, context);
    default:
        return valueError();
    }
}

Value evaluate(const QString& formula, const CellResolver& resolver, const QDateTime& now)
{
    // The temporary empty resolver lives until the inner call returns, so the reference kept in
    // the context stays valid.
    return evaluate(formula, resolver, now, ExtentResolver());
}

Value evaluate(const QString& formula, const CellResolver& resolver, const QDateTime& now,
               const ExtentResolver& extent)
{
    // Declared first and so destroyed last: parsing, evaluation and the destruction of the tree
    // all happen while this formula is counted.
    const FormulaScope scope;
    if (scope.exceeded())
        return valueError();
    const QString text = formula.trimmed();
    if (text.size() > calc_limits::kMaxFormulaLength)
        return valueError();
    const std::unique_ptr<Node> root = parseFormula(text);
    if (!root)
        return valueError();

    // This thread's evaluation time for this call; the one before it comes back after.
    const QScopedValueRollback<QDateTime> time(evaluationTime(), now);
    EvaluationContext context {resolver, extent};
    Value result = evaluateNode(*root, context);
    // A bare A1:B2, or an IF that picks a range, arrives here as a Range.
    if (result.type == Value::Range)
        return valueError();
    return result;
}

} // namespace formula
