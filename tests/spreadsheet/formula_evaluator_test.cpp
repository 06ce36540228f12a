/*
 * Evaluates formula strings and compares the resulting values, error codes included, with expected
 * ones. Most tests fill a Sheet, whose resolver answers cell lookups and records them in calls, so
 * a test can check both a result and which cells were read, in what order. Others pass their own
 * resolver or extent function to formula::evaluate, to shape recursion depth, used area or grid
 * size. The later tests concern limits: long formulas, deep reference chains and huge ranges must
 * end in #VALUE! rather than exhaust stack or time.
 */
#include "spreadsheet/formula.h"

#include "tests/spreadsheet/sheet_fixture.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>

using namespace sheet_fixture;

namespace {

// The formula is written without a leading equals sign; with one, as the malformed table shows,
// the evaluator returns #VALUE!.
struct EvalCase {
    const char* formula;
    Value expected;
};

// Uses non-fatal checks and prints the formula, so one run reports each failing row.
void expectValues(Sheet& sheet, const std::vector<EvalCase>& cases)
{
    for (const EvalCase& c : cases)
        EXPECT_TRUE(sameValue(sheet.evaluate(QString::fromUtf8(c.formula)), c.expected)) << c.formula;
}

const Value kValue = error(QStringLiteral("#VALUE!"));
const Value kDiv0 = error(QStringLiteral("#DIV/0!"));
const Value kNum = error(QStringLiteral("#NUM!"));
const Value kName = error(QStringLiteral("#NAME?"));

} // namespace

// Pins down grouping, conversion of operands and the order between types.
TEST(FormulaEvaluator, OperatorsAndPrecedence)
{
    Sheet sheet;
    // Powers group from the left, so 2^3^2 is 8^2 = 64, and a leading minus binds tighter, so -2^2
    // is (-2)^2 = 4. Each percent sign divides by 100: 5%% is 0.0005. Addition comes before
    // joining, so 1+2&3 is the text 33, and 1&2=12 compares text with a number and is false.
    // Numbers sort below text and text below booleans, and text compares without regard to case.
    // With two failing operands the left error wins. Overflow gives infinity, not an error.
    expectValues(sheet, {
        {"1+2*3", number(7)},
        {"(1+2)*3", number(9)},
        {"2^3^2", number(64)},
        {"-2^2", number(4)},
        {"2^-1", number(0.5)},
        {"50%", number(0.5)},
        {"5%%", number(0.0005)},
        {"--3", number(3)},
        {"+\"4\"", number(4)},
        {"10-4-3", number(3)},
        {"12/4/3", number(1)},
        {"1+2&3", text(QStringLiteral("33"))},
        {"1&2=12", boolean(false)},
        {"\"abc\"=\"ABC\"", boolean(true)},
        {"\"a\"<\"B\"", boolean(true)},
        {"TRUE>5", boolean(true)},
        {"\"z\"<TRUE", boolean(true)},
        {"1<>1", boolean(false)},
        {"2>=2", boolean(true)},
        {"2<=1", boolean(false)},
        {"1/0", kDiv0},
        {"0/0", kDiv0},
        {"0^-1", kNum},
        {"(-8)^0.5", kNum},
        {"\"abc\"+1", kValue},
        {"\"\"+1", kValue},
        {"\" 12 \"*2", number(24)},
        {"\"inf\"*1", kValue},
        {"TRUE+1", number(2)},
        {"-\"x\"", kValue},
        {"(1/0)+(0^-1)", kDiv0},
        {"1e308*10", number(std::numeric_limits<double>::infinity())},
        {"1.2.3", number(0)},
        {"1e3", number(1000)},
        {".5", number(0.5)},
        {"  1+1  ", number(2)},
    });
}

// Separates text that does not parse, or a range used as a single value, both #VALUE!, from names
// that resolve to nothing, which are #NAME?. A1048577 is one row past the last, 1048576, so it is
// read as an unknown name instead of a cell.
TEST(FormulaEvaluator, MalformedFormulas)
{
    Sheet sheet;
    expectValues(sheet, {
        {"", kValue},
        {"=1+1", kValue},
        {"#N/A", kValue},
        {"\"open", kValue},
        {"1e", kValue},
        {"1 2", kValue},
        {"SUM(1", kValue},
        {"SUM(1,,2)", kValue},
        {"TRUE()", kValue},
        {"FOO", kName},
        {"AAAA1", kName},
        {"A0", kName},
        {"A1048577", kName},
        {"FOO(1)", kName},
        {"A1:B2", kValue},
        {"A1:B2+1", kValue},
        {"A1:B2=1", kValue},
        {"A1:B2&\"x\"", kValue},
        {"A:A", kValue},
    });
    // Formulas beyond the length limit are refused whole.
    EXPECT_TRUE(sameValue(sheet.evaluate(QString(9000, QLatin1Char(' ')) + QStringLiteral("1+1")), number(2)));
    // The repeated pieces run together as 1+01+01+0, which is valid arithmetic 9,000 characters
    // long, so the refusal comes from size and not from syntax. The 9,000 leading blanks in the
    // check above do not count towards the limit.
    EXPECT_TRUE(sameValue(sheet.evaluate(QStringLiteral("1+0").repeated(3000)), kValue));
}

// Brackets the limits from both sides: each kind of growth has a length that must work, and for
// sums and parentheses also one that must be refused.
TEST(FormulaEvaluator, LongOrdinaryFormulasEvaluate)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), number(1));
    // One A1 plus 999 more gives 1,000 terms. Addition groups from the left, so each further term
    // makes the expression tree one level taller.
    const QString sum = QStringLiteral("A1") + QStringLiteral("+A1").repeated(999);
    EXPECT_TRUE(sameValue(sheet.evaluate(sum), number(1000)));
    EXPECT_TRUE(sameValue(sheet.evaluate(QString(100, QLatin1Char('(')) + QStringLiteral("SUM(") + sum
                                         + QLatin1Char(')') + QString(100, QLatin1Char(')'))),
                          number(1000)));
    // An even number of minus signs cancels out, leaving 1.
    EXPECT_TRUE(sameValue(sheet.evaluate(QStringLiteral("-").repeated(100) + QStringLiteral("1")), number(1)));
    // Past the tree-height and nesting limits the formula is refused, not crashed on.
    EXPECT_TRUE(sameValue(sheet.evaluate(sum + QStringLiteral("+A1").repeated(100)), kValue));
    // One hundred nested parentheses passed above, even with a long sum inside; two hundred are
    // over the limit.
    EXPECT_TRUE(sameValue(sheet.evaluate(QString(200, QLatin1Char('(')) + QLatin1Char('1') + QString(200, QLatin1Char(')'))),
                          kValue));
}

// A sheet name reaches the resolver without its quotes and with a doubled apostrophe reduced to
// one, while dollar signs and letter case in the cell part make no difference. B9 is not set: a
// blank cell equals 0, empty text and FALSE alike, counts as 0 in sums, joins as nothing, and
// stays blank when it is the whole formula.
TEST(FormulaEvaluator, ReferencesAskTheResolver)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), number(3));
    sheet.set(QStringLiteral("sheet2!B2"), text(QStringLiteral("two")));
    sheet.set(QStringLiteral("My Sheet!A1"), number(5));
    sheet.set(QStringLiteral("it's!A1"), number(6));
    sheet.set(QStringLiteral("C1"), error(QStringLiteral("#N/A")));
    expectValues(sheet, {
        {"A1", number(3)},
        {"$A$1*2", number(6)},
        {"sheet2!b2", text(QStringLiteral("two"))},
        {"'My Sheet'!A1", number(5)},
        {"'it''s'!A1", number(6)},
        {"B9+1", number(1)},
        {"B9=0", boolean(true)},
        {"B9=\"\"", boolean(true)},
        {"B9=FALSE", boolean(true)},
        {"B9&\"x\"", text(QStringLiteral("x"))},
        {"B9", empty()},
        {"C1+1", error(QStringLiteral("#N/A"))},
    });

    // The table above has already logged lookups, so the log must be emptied before an exact
    // comparison.
    sheet.calls.clear();
    sheet.evaluate(QStringLiteral("sheet2!b2&'My Sheet'!A1&B9"));
    // Entries are sheet, row and column, with row and column counted from zero: B9 is row 8,
    // column 1. An empty sheet name means the formula's own sheet. The order shows operands being
    // read from left to right.
    EXPECT_EQ(sheet.calls, QStringList({QStringLiteral("sheet2!1,1"), QStringLiteral("My Sheet!0,0"),
                                        QStringLiteral("!8,1")}));

    // An error on the left stops before the right side is asked.
    sheet.calls.clear();
    sheet.evaluate(QStringLiteral("C1+A1"));
    EXPECT_EQ(sheet.calls, QStringList({QStringLiteral("!0,2")}));

    // Without a resolver every cell is blank; a resolver answering a range is an error.
    const formula::CellResolver none;
    EXPECT_TRUE(sameValue(formula::evaluate(QStringLiteral("A1+1"), none, QDateTime()), number(1)));
    EXPECT_TRUE(sameValue(formula::evaluate(QStringLiteral("A1&\"x\""), none, QDateTime()), text(QStringLiteral("x"))));
    // A resolver is expected to answer with a single cell's value, so a Range answer becomes
    // #VALUE! instead of spreading into the expression.
    const formula::CellResolver rangeAnswer = [](const QString&, int, int) {
        Value range;
        range.type = Value::Range;
        return range;
    };
    EXPECT_TRUE(sameValue(formula::evaluate(QStringLiteral("A1"), rangeAnswer, QDateTime()), kValue));
}

// Cells holding formulas are evaluated on demand: B1 is 2*10 = 20, C1 is 20+2 = 22, and the range
// sums to 2+20+22 = 44.
TEST(FormulaEvaluator, FormulaCellsAndCycles)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), number(2));
    sheet.setFormula(QStringLiteral("B1"), QStringLiteral("A1*10"));
    sheet.setFormula(QStringLiteral("C1"), QStringLiteral("B1+A1"));
    // D1 and E1 refer to each other. The cycle has to end in an ordinary #VALUE! error, which F1's
    // IFERROR can then replace with 7.
    sheet.setFormula(QStringLiteral("D1"), QStringLiteral("E1+1"));
    sheet.setFormula(QStringLiteral("E1"), QStringLiteral("D1+1"));
    sheet.setFormula(QStringLiteral("F1"), QStringLiteral("IFERROR(D1,7)"));
    expectValues(sheet, {{"C1", number(22)}, {"D1", kValue}, {"F1", number(7)}, {"SUM(A1:C1)", number(44)}});
}

TEST(FormulaEvaluator, ValueConversions)
{
    // Numbers print with at most 15 significant digits, which hides the rounding noise in 0.1+0.2.
    // The value 999999999999999 has 15 digits and stays plain; 1e15 needs 16 and switches to
    // exponent form. Negative zero loses its sign.
    const std::vector<std::pair<Value, const char*>> texts = {
        {number(3), "3"},           {number(-0.0), "0"},        {number(0.1 + 0.2), "0.3"},
        {number(1.0 / 3), "0.333333333333333"},                 {number(1e15), "1e+15"},
        {number(999999999999999), "999999999999999"},           {number(-2.5), "-2.5"},
        {text(QStringLiteral("t")), "t"},                       {boolean(true), "TRUE"},
        {boolean(false), "FALSE"},  {error(QStringLiteral("#N/A")), "#N/A"},
        {empty(), ""},
    };
    for (const auto& c : texts)
        EXPECT_EQ(c.first.toText(), QString::fromLatin1(c.second)) << c.second;

    struct BooleanCase {
        Value value;
        bool result;
        bool ok;
    };
    // A nonzero number is true, NaN included. Text must spell true or false, ignoring case and
    // outer spaces; other text and errors report failure and return false.
    const std::vector<BooleanCase> booleans = {
        {empty(), false, true},
        {number(0), false, true},
        {number(-2), true, true},
        {number(std::nan("")), true, true},
        {text(QStringLiteral(" true ")), true, true},
        {text(QStringLiteral("False")), false, true},
        {text(QStringLiteral("yes")), false, false},
        {boolean(true), true, true},
        {error(QStringLiteral("#N/A")), false, false},
    };
    for (const BooleanCase& c : booleans) {
        // Starts as the opposite of the expected flag, so a conversion that leaves it untouched
        // fails the test.
        bool ok = !c.ok;
        EXPECT_EQ(c.value.toBoolean(&ok), c.result) << describe(c.value);
        EXPECT_EQ(ok, c.ok) << describe(c.value);
    }
    // The success flag is optional, so a null pointer must be accepted.
    EXPECT_FALSE(text(QStringLiteral("maybe")).toBoolean(nullptr));
}

TEST(FormulaEvaluator, EvaluationTimeIsPerCallAndPerThread)
{
    // Day serial 45292 is 2024-01-01, and noon adds half a day.
    const QDateTime noon(QDate(2024, 1, 1), QTime(12, 0, 0));
    Sheet sheet;
    // A nested evaluation (with its own, invalid time) must not take the outer call's time away.
    sheet.setFormula(QStringLiteral("A1"), QStringLiteral("1"));
    // A1 is evaluated first, in a nested call without a time. NOW() runs after that call has
    // returned and must still see the outer noon: 1 + 45292.5.
    EXPECT_TRUE(sameValue(sheet.evaluate(QStringLiteral("A1+NOW()"), noon), number(45292.5 + 1)));
    EXPECT_TRUE(sameValue(sheet.evaluate(QStringLiteral("TODAY()"), noon), number(45292)));

    Value other;
    std::thread worker([&other] {
        // Serial 36526 is 2000-01-01. The worker's own time must apply there, and the main thread
        // must not be affected by it.
        other = formula::evaluate(QStringLiteral("TODAY()"), formula::CellResolver(),
                                  QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    });
    worker.join();
    EXPECT_TRUE(sameValue(other, number(36526)));
    // Without a valid time the evaluator falls back to the current date. The tolerance of one day
    // covers midnight passing between the two clock reads.
    const double today = sheet.evaluate(QStringLiteral("TODAY()")).number;
    EXPECT_NEAR(today, 45292 + QDate(2024, 1, 1).daysTo(QDate::currentDate()), 1);
}

// Each link calls evaluate from inside the resolver, so depth is spent on the native stack, not
// within one formula. The evaluator therefore has to limit nesting across calls.
TEST(FormulaEvaluator, LongReferenceChainsEndInAnErrorNotACrash)
{
    // A1 = 1, An = A(n-1) + 1, none with a cached value.
    for (int length : {50, 300000}) {
        // The lambda refers to itself by reference, which works because it is first called after
        // initialization. The zero-based row equals the one-based number of the cell above: row
        // 49, cell A50, evaluates A49+1.
        const formula::CellResolver chain = [&](const QString&, int row, int) -> Value {
            if (row == 0)
                return number(1);
            if (row >= length)
                return empty();
            return formula::evaluate(QStringLiteral("A%1+1").arg(row), chain, QDateTime());
        };
        const Value last = formula::evaluate(QStringLiteral("A%1").arg(length), chain, QDateTime());
        if (length == 50)
            EXPECT_TRUE(sameValue(last, number(50)));
        else
            EXPECT_TRUE(sameValue(last, kValue));
    }

    // The same on a worker thread with a small stack, with more frames per link.
    Value result;
    std::unique_ptr<QThread> worker(QThread::create([&result] {
        const formula::CellResolver chain = [&chain](const QString&, int row, int) -> Value {
            // IF, SUM and the parentheses add evaluator frames for each link, so a limit that
            // counts just the links would use up far more stack here than in the plain chain.
            return row == 0 ? number(1)
                            : formula::evaluate(QStringLiteral("IF(TRUE,SUM((A%1+1)*1))").arg(row), chain, QDateTime());
        };
        result = formula::evaluate(QStringLiteral("A100000"), chain, QDateTime());
    }));
    // The stack size applies when the thread starts, so it must be set before start().
    worker->setStackSize(2 * 1024 * 1024);
    worker->start();
    // Waiting also orders the accesses: result is written on the worker and read here after it has
    // finished.
    ASSERT_TRUE(worker->wait(60000));
    EXPECT_TRUE(sameValue(result, kValue));
}

// Lookup counts matter as much as results here, since a full-column range must not visit a million
// rows.
TEST(FormulaEvaluator, WideRangesAreClippedToTheUsedExtent)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), number(1));
    sheet.set(QStringLiteral("A2"), number(2));
    sheet.set(QStringLiteral("B5"), number(5));
    sheet.set(QStringLiteral("C3"), number(3));

    // Without an extent: the model's limits (2000 rows, 200 columns).
    sheet.calls.clear();
    EXPECT_TRUE(sameValue(sheet.evaluate(QStringLiteral("SUM(A:A)")), number(3)));
    // One lookup per row, although just two cells of the column are filled.
    EXPECT_EQ(sheet.calls.size(), 2000);
    sheet.calls.clear();
    EXPECT_TRUE(sameValue(sheet.evaluate(QStringLiteral("SUM(5:5)")), number(5)));
    EXPECT_EQ(sheet.calls.size(), 200);

    // With the sheet's own extent only the used block is walked.
    const formula::ExtentResolver extent = [](const QString& name) {
        // The extent holds the last used row and column counted from zero, so {4, 2} is 5 rows by
        // 3 columns, or 15 cells. The default extent for other sheets stands for an empty sheet,
        // which takes no lookups.
        return name.isEmpty() ? formula::SheetExtent {4, 2} : formula::SheetExtent {};
    };
    struct Case {
        const char* formula;
        Value expected;
        int calls;
    };
    // The four filled cells sum to 1+2+5+3 = 11. B2:B1048576 shrinks to B2:B5, four lookups, and
    // D1:Z9 lies outside the extent and takes none. INDEX reads its one target cell even far below
    // the used rows. An unknown function does not touch its range at all.
    const std::vector<Case> cases = {
        {"SUM(A1:XFD1048576)", number(11), 15},
        {"SUM(A:C)", number(11), 15},
        {"COUNT(1:1048576)", number(4), 15},
        {"SUM(B2:B1048576)", number(5), 4},
        {"SUM(Other!A:A)", number(0), 0},
        {"SUM(D1:Z9)", number(0), 0},
        {"MATCH(5,B:B,0)", number(5), 5},
        {"INDEX(A:A,1000000)", empty(), 1},
        {"ROWS_UNKNOWN(A:A)", kName, 0},
    };
    for (const Case& c : cases) {
        sheet.calls.clear();
        const Value value = formula::evaluate(QString::fromLatin1(c.formula), sheet.resolver(), QDateTime(), extent);
        EXPECT_TRUE(sameValue(value, c.expected)) << c.formula;
        EXPECT_EQ(sheet.calls.size(), c.calls) << c.formula;
    }
}

TEST(FormulaEvaluator, RangeWorkIsBounded)
{
    // Many full-grid ranges in one formula stop at the visit budget.
    const formula::CellResolver blank = [](const QString&, int, int) { return Value(); };
    // Claims the whole grid is in use, so clipping cannot help: 1,048,576 rows by 16,384 columns
    // is about 17 billion cells, and just the visit budget can stop the walk.
    const formula::ExtentResolver whole = [](const QString&) {
        return formula::SheetExtent {1048575, 16383};
    };
    QElapsedTimer timer;
    timer.start();
    const Value value = formula::evaluate(QStringLiteral("SUM(A:XFD)"), blank, QDateTime(), whole);
    EXPECT_TRUE(sameValue(value, kValue));
    // A1:GR2000 is 200 columns by 2,000 rows, or 400,000 cells. One hundred of them make 40
    // million visits, so the budget has to add up over the whole formula and not start afresh for
    // each range. Two of them, 800,000 visits, still fit in the check below.
    const Value many = formula::evaluate(QStringLiteral("COUNTA(") + QStringLiteral("A1:GR2000,").repeated(100)
                                             + QStringLiteral("1)"),
                                         blank, QDateTime());
    EXPECT_TRUE(sameValue(many, kValue));
    // The time limit catches a version that returns the right error but walks the cells first.
    EXPECT_LT(timer.elapsed(), 5000);
    // Within the budget the same ranges count normally.
    EXPECT_TRUE(sameValue(formula::evaluate(QStringLiteral("COUNTA(A1:GR2000,A1:GR2000,1)"), blank, QDateTime()),
                          number(1)));
}
