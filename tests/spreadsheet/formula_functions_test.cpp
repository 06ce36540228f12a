/*
 * Runs tables of formulas through the Sheet fixture, one test per family of functions, and
 * compares each result with an expected value or error code. A test first fills a few cells, then
 * its rows contrast arguments given directly with the same kinds of values met inside a range,
 * which many functions treat differently. Rows also settle which error wins when several arguments
 * are bad. Where it matters which cells are read, the fixture's calls log is cleared and then
 * compared.
 */
#include "spreadsheet/formula.h"

#include "tests/spreadsheet/sheet_fixture.h"

#include <gtest/gtest.h>

using namespace sheet_fixture;

namespace {

struct EvalCase {
    const char* formula;
    Value expected;
};

// The time is passed to each row and matters to TODAY and NOW; the other tests leave it invalid.
// Failures do not stop the loop.
void expectValues(Sheet& sheet, const std::vector<EvalCase>& cases, const QDateTime& now = QDateTime())
{
    for (const EvalCase& c : cases)
        EXPECT_TRUE(sameValue(sheet.evaluate(QString::fromUtf8(c.formula), now), c.expected)) << c.formula;
}

// Decodes UTF-8, so the rows with accented letters compare as characters and not as bytes.
Value t(const char* s)
{
    return text(QString::fromUtf8(s));
}

const Value kValue = error(QStringLiteral("#VALUE!"));
const Value kDiv0 = error(QStringLiteral("#DIV/0!"));
const Value kNum = error(QStringLiteral("#NUM!"));
const Value kRef = error(QStringLiteral("#REF!"));
const Value kNA = error(QStringLiteral("#N/A"));
const Value kName = error(QStringLiteral("#NAME?"));

} // namespace

// The central rule is that a direct argument is converted, while text and booleans inside a range
// are skipped.
TEST(FormulaFunctions, Aggregates)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), number(1));
    sheet.set(QStringLiteral("A2"), t("2"));
    sheet.set(QStringLiteral("A3"), boolean(true));
    sheet.set(QStringLiteral("B1"), t("abc"));
    sheet.set(QStringLiteral("B2"), number(4));
    sheet.set(QStringLiteral("C1"), kDiv0);
    // A stored empty text is not a blank cell: COUNTA counts it, and MAX over a range ignores it.
    sheet.set(QStringLiteral("D1"), t(""));
    sheet.set(QStringLiteral("E2"), number(0));
    sheet.set(QStringLiteral("F1"), number(-3));
    sheet.set(QStringLiteral("F2"), number(8));
    // SUM(A2) converts the text 2, but SUM(A1:A3) sees just the number 1. A blank counts as 0 when
    // given directly, so AVERAGE(G1,B2) is (0+4)/2 = 2, and is skipped in a range, so
    // AVERAGE(G1:G3) has nothing to divide by. Range corners may be reversed: F2:F1 gives 8-3,
    // plus A1 makes 6. COUNTA(D1:E2) counts the empty text and the zero. An error in a range is
    // passed on, even by COUNT and COUNTA.
    expectValues(sheet, {
        {"SUM(1,2,3)", number(6)},
        {"SUM()", number(0)},
        {"SUM(A1:A3)", number(1)},
        {"SUM(A2)", number(2)},
        {"SUM(B1)", kValue},
        {"SUM(\"x\")", kValue},
        {"SUM(TRUE,G9)", number(1)},
        {"SUM(C1:C3)", kDiv0},
        {"SUM(A1:C1)", kDiv0},
        {"SUM(A1,1/0)", kDiv0},
        {"SUM(F2:F1,A1)", number(6)},
        {"COUNT(G1)", number(1)},
        {"COUNT(G1:G3)", number(0)},
        {"COUNT(\"abc\",5)", number(1)},
        {"COUNT(\"7\",TRUE,A1:A3)", number(3)},
        {"COUNT(1/0)", kDiv0},
        {"AVERAGE(G1:G3)", kDiv0},
        {"AVERAGE(G1,B2)", number(2)},
        {"AVERAGE(F1:F2,1)", number(2)},
        {"MIN()", number(0)},
        {"MAX(B1,D1:D3)", kValue},
        {"MAX(D1:D3)", number(0)},
        {"MIN(F1:F2,5)", number(-3)},
        {"MAX(F1:F2,5)", number(8)},
        {"COUNTA(D1:E2)", number(2)},
        {"COUNTA()", number(0)},
        {"COUNTA(G1,\"\",0)", number(2)},
        {"COUNTA(A1:C1)", kDiv0},
    });
}

// Besides ordinary results, these rows fix the rounding direction, the sign of remainders and the
// order of argument checks.
TEST(FormulaFunctions, Numbers)
{
    Sheet sheet;
    // Halves round away from zero. ROUND(1.005,2) is 1 because the nearest double to 1.005 lies
    // slightly below it. A digit count far out of range leaves the number alone or gives 0. INT
    // rounds down, so -1.5 becomes -2. MOD follows the divisor's sign: -3 - 2*(-2) = 1 and 3 -
    // (-2)*(-2) = -1. MOD("a",0) reports the bad text before the zero divisor, and ABS(1/0) yields
    // #VALUE!, not the argument's own error.
    expectValues(sheet, {
        {"ROUND(2.5)", number(3)},
        {"ROUND(-2.5)", number(-3)},
        {"ROUND(1234.5678,-2)", number(1200)},
        {"ROUND(1.005,2)", number(1)},
        {"ROUND(3.14159,3)", number(3.142)},
        {"ROUND(\"2.4\",TRUE)", number(2.4)},
        {"ROUND(2.5,400)", number(2.5)},
        {"ROUND(2.5,-400)", number(0)},
        {"ROUND()", kValue},
        {"ROUND(\"x\")", kValue},
        {"ROUND(1,\"x\")", kValue},
        {"INT(-1.5)", number(-2)},
        {"INT(1.9)", number(1)},
        {"INT()", kValue},
        {"ABS(-3)", number(3)},
        {"ABS(1/0)", kValue},
        {"ABS()", kValue},
        {"MOD(-3,2)", number(1)},
        {"MOD(3,-2)", number(-1)},
        {"MOD(7,3)", number(1)},
        {"MOD(1,0)", kDiv0},
        {"MOD(1)", kValue},
        {"MOD(\"a\",0)", kValue},
        {"POWER(2,10)", number(1024)},
        {"POWER(0,-1)", kNum},
        {"POWER(-8,0.5)", kNum},
        {"POWER(2)", kValue},
    });
}

// Positions count from 1, and fractional positions and lengths are cut to whole numbers: MID at
// 1.9 for 2.9 characters takes two from the first.
TEST(FormulaFunctions, Text)
{
    Sheet sheet;
    // An error cell checks precedence: LEFT(A1,-1) returns the cell's #N/A before the bad count is
    // judged, and SUBSTITUTE reports its second argument's error before the third's.
    sheet.set(QStringLiteral("A1"), kNA);
    // LEN(1/3) is 17: a zero, a point and 15 digits. Upper-casing may lengthen a text, as the
    // sharp s becomes SS. TRIM removes and merges spaces but keeps tabs. FIND respects case, and
    // from position 3 in banana it finds the a at 4. An empty search text is found at the start
    // position while that lies within reach. SUBSTITUTE's fourth argument picks one occurrence:
    // one beyond the last changes nothing, and 0 is an error.
    expectValues(sheet, {
        {"LEN(123)", number(3)},
        {"LEN(TRUE)", number(4)},
        {"LEN(1/3)", number(17)},
        {"LEN(\"\u00e9\u00e9\")", number(2)},
        {"LEN(B1)", number(0)},
        {"LEN(A1)", kNA},
        {"LEN()", kValue},
        {"UPPER(\"stra\u00dfe x\")", t("STRASSE X")},
        {"LOWER(\"\u00c4B\")", t("\u00e4b")},
        {"LEFT(\"abc\")", t("a")},
        {"LEFT(\"abc\",2)", t("ab")},
        {"RIGHT(\"abc\",5)", t("abc")},
        {"RIGHT(\"abc\",0)", t("")},
        {"LEFT(\"abc\",-1)", kValue},
        {"LEFT(\"abc\",\"x\")", kValue},
        {"LEFT(A1,-1)", kNA},
        {"MID(\"abcdef\",2,3)", t("bcd")},
        {"MID(\"abcdef\",0,1)", kValue},
        {"MID(\"abcdef\",10,1)", t("")},
        {"MID(\"abcdef\",2,-1)", kValue},
        {"MID(\"abcdef\",2)", kValue},
        {"MID(\"abcdef\",1.9,2.9)", t("ab")},
        {"CONCAT(\"a\",1,TRUE)", t("a1TRUE")},
        {"CONCATENATE()", t("")},
        {"CONCAT(C1:D2,\"!\")", t("!")},
        {"CONCAT(\"a\",A1)", kNA},
        {"TEXT(0.5,\"0%\")", t("50%")},
        {"TEXT(45292,\"yyyy-mm-dd\")", t("2024-01-01")},
        {"TEXT(1234.5,\"#,##0.0\")", t("1,234.5")},
        {"TEXT(-3,\"0;\")", t("-3")},
        {"TEXT(\"abc\",\"0.00\")", t("abc")},
        {"TEXT(1,2,3)", kValue},
        {"TEXT(A1,\"0\")", kNA},
        {"VALUE(\"50%\")", number(0.5)},
        {"VALUE(\" 12.5 \")", number(12.5)},
        {"VALUE(\"2024-01-01\")", number(45292)},
        {"VALUE(\"1899-12-31\")", kValue},
        {"VALUE(\"abc\")", kValue},
        {"VALUE(\"inf\")", kValue},
        {"VALUE(TRUE)", kValue},
        {"VALUE()", kValue},
        {"TRIM(\"  a   b  \")", t("a b")},
        {"TRIM(\"a\tb \")", t("a\tb")},
        {"TRIM(\"   \")", t("")},
        {"FIND(\"b\",\"abc\")", number(2)},
        {"FIND(\"B\",\"abc\")", kValue},
        {"FIND(\"a\",\"banana\",3)", number(4)},
        {"FIND(\"a\",\"banana\",0)", kValue},
        {"FIND(\"\",\"abc\",3)", number(3)},
        {"FIND(\"\",\"abc\",5)", kValue},
        {"FIND(\"a\")", kValue},
        {"FIND(\"a\",A1)", kNA},
        {"SUBSTITUTE(\"aaa\",\"a\",\"b\")", t("bbb")},
        {"SUBSTITUTE(\"aaa\",\"a\",\"b\",2)", t("aba")},
        {"SUBSTITUTE(\"aaa\",\"a\",\"b\",4)", t("aaa")},
        {"SUBSTITUTE(\"aaa\",\"\",\"b\")", t("aaa")},
        {"SUBSTITUTE(\"aAa\",\"a\",\"x\")", t("xAx")},
        {"SUBSTITUTE(\"abab\",\"ab\",\"\",2)", t("ab")},
        {"SUBSTITUTE(\"aaa\",\"a\",\"b\",0)", kValue},
        {"SUBSTITUTE(\"aaa\",\"a\")", kValue},
        {"SUBSTITUTE(\"aaa\",A1,1/0)", kNA},
    });
}

TEST(FormulaFunctions, BuiltTextsStayWithinACellsLength)
{
    // Formula cells that double a text stop at a cell's 32,767 characters instead of exhausting memory.
    Sheet sheet;
    // At 20,000 characters one copy fits in a cell and two do not, so a single join already
    // crosses the limit.
    sheet.set(QStringLiteral("A1"), text(QString(20000, QLatin1Char('a'))));
    sheet.setFormula(QStringLiteral("B1"), QStringLiteral("A1&A1"));
    // C1 joins B1 with itself, and B1 is already an error, so growth stops at the first step
    // instead of doubling again.
    sheet.setFormula(QStringLiteral("C1"), QStringLiteral("B1&B1"));
    // 20,000+12,767 is exactly 32,767 and passes; one more character fails. Replacement is
    // measured by its result: each a turned into bb gives 40,000 and is refused, while 10,000
    // pairs turned into bbb give 30,000. Replacing just the second a with the whole text gives
    // 19,999+20,000 = 39,999, again too long.
    expectValues(sheet, {
        {"LEN(B1)", kValue},
        {"LEN(C1)", kValue},
        {"LEN(A1&LEFT(A1,12767))", number(32767)},
        {"LEN(A1&LEFT(A1,12768))", kValue},
        {"LEN(CONCAT(A1,A1))", kValue},
        {"LEN(CONCAT(A1,\"x\",A2:A3))", number(20001)},
        {"LEN(CONCATENATE(A1:A3,A1:A3))", kValue},
        {"LEN(SUBSTITUTE(A1,\"a\",\"bb\"))", kValue},
        {"LEN(SUBSTITUTE(A1,\"aa\",\"bbb\"))", number(30000)},
        {"LEN(SUBSTITUTE(A1,\"a\",A1,2))", kValue},
        {"LEN(SUBSTITUTE(A1,\"a\",\"\"))", number(0)},
    });
}

// Covers conditions, branches left unevaluated, and how AND and OR treat ranges.
TEST(FormulaFunctions, Logic)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), t("x"));
    sheet.set(QStringLiteral("A2"), t("y"));
    sheet.set(QStringLiteral("B1"), number(1));
    // The text TRUE, not a boolean: inside a range it is skipped, although the same word given
    // directly counts as true.
    sheet.set(QStringLiteral("B2"), t("TRUE"));
    sheet.set(QStringLiteral("B3"), boolean(false));
    sheet.set(QStringLiteral("C1"), kNA);
    // A missing else branch gives FALSE. IF and IFERROR pass a range through, so SUM(IF(1,B1:B3))
    // still skips the text and the boolean and returns 1. OR(B2:B3) is false because the text is
    // ignored, and AND(A1:A2) has no usable value left, which is an error. An error decides the
    // result even when another value would settle it: OR(B1:C1) is #N/A although B1 is 1.
    expectValues(sheet, {
        {"IF(1,2,3)", number(2)},
        {"IF(0,2)", boolean(false)},
        {"IF(\"yes\",1,2)", kValue},
        {"IF(\" true \",1,2)", number(1)},
        {"IF(G1,1,2)", number(2)},
        {"IF(TRUE,1,1/0)", number(1)},
        {"IF(FALSE,1/0,2)", number(2)},
        {"IF(A1:A2,1,2)", kValue},
        {"IF(C1,1,2)", kNA},
        {"IF(1)", kValue},
        {"IF(1,2,3,4)", kValue},
        {"SUM(IF(1,B1:B3))", number(1)},
        {"IFERROR(1/0,5)", number(5)},
        {"IFERROR(2,1/0)", number(2)},
        {"IFERROR(1/0)", kValue},
        {"IFERROR(C1,\"none\")", t("none")},
        {"SUM(IFERROR(B1:B3,0))", number(1)},
        {"AND(TRUE,1)", boolean(true)},
        {"AND(TRUE,0)", boolean(false)},
        {"OR(0,FALSE)", boolean(false)},
        {"OR(0,\"true\")", boolean(true)},
        {"AND(\"abc\")", kValue},
        {"AND(G1)", boolean(false)},
        {"AND(A1:A2)", kValue},
        {"AND(B1:B3)", boolean(false)},
        {"OR(B1:B3)", boolean(true)},
        {"OR(B2:B3)", boolean(false)},
        {"OR(B1:C1)", kNA},
        {"AND(1,1/0)", kDiv0},
        {"AND()", kValue},
        {"NOT(0)", boolean(true)},
        {"NOT(\"false\")", boolean(true)},
        {"NOT(\"x\")", kValue},
        {"NOT(C1)", kNA},
        {"NOT(B1:B2)", kValue},
        {"NOT()", kValue},
        {"NOT(1,2)", kValue},
    });
}

TEST(FormulaFunctions, Lookups)
{
    Sheet sheet;
    // Ascending order is what the approximate lookups rely on, and the gaps between the values
    // give them something to fall between.
    const double column[] = {1, 3, 5};
    const char* letters[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        sheet.set(QStringLiteral("A%1").arg(i + 1), number(column[i]));
        sheet.set(QStringLiteral("B%1").arg(i + 1), t(letters[i]));
    }
    sheet.set(QStringLiteral("D1"), t("Apple"));
    sheet.set(QStringLiteral("E1"), t("Banana"));
    // An error inside the header row must be stepped over: the exact match for Cherry still finds
    // position 4.
    sheet.set(QStringLiteral("F1"), kNA);
    sheet.set(QStringLiteral("G1"), t("Cherry"));
    sheet.set(QStringLiteral("D2"), number(10));
    sheet.set(QStringLiteral("E2"), number(20));
    sheet.set(QStringLiteral("G2"), number(40));
    // Approximate matching takes the last value not above the target, so 4 lands on 3 at position
    // 2, and Blueberry falls between Banana and Cherry and returns 20. A miss is #N/A, and an
    // index outside the table is #REF!. MATCH needs a single row or column. With one index, INDEX
    // counts down a column or across a row. Reversed corners are put in order, so B3:A1 still
    // starts at A1. A single cell is not accepted as a table.
    expectValues(sheet, {
        {"MATCH(4,A1:A3)", number(2)},
        {"MATCH(3,A1:A3,0)", number(2)},
        {"MATCH(6,A1:A3,0)", kNA},
        {"MATCH(5,A1:A3,-1)", number(3)},
        {"MATCH(0,A1:A3)", kNA},
        {"MATCH(1,A1:B3,0)", kNA},
        {"MATCH(1,A1,0)", kValue},
        {"MATCH(\"b\",B3:B1,0)", number(2)},
        {"MATCH(\"BANANA\",D1:G1,0)", number(2)},
        {"MATCH(\"Cherry\",D1:G1,0)", number(4)},
        {"MATCH(1,A1:A3,\"x\")", kValue},
        {"MATCH(1/0,A1:A3)", kDiv0},
        {"MATCH(1)", kValue},
        {"VLOOKUP(4,A1:B3,2)", t("b")},
        {"VLOOKUP(4,A1:B3,2,FALSE)", kNA},
        {"VLOOKUP(5,A1:B3,2,FALSE)", t("c")},
        {"VLOOKUP(0,A1:B3,2)", kNA},
        {"VLOOKUP(9,A1:B3,2,TRUE)", t("c")},
        {"VLOOKUP(3,A1:B3,3)", kRef},
        {"VLOOKUP(3,A1:B3,0)", kRef},
        {"VLOOKUP(3,A1:C3,3)", empty()},
        {"VLOOKUP(3,A1:B3,2,\"maybe\")", kValue},
        {"VLOOKUP(3,A1:B3)", kValue},
        {"VLOOKUP(3,B9,1)", kValue},
        {"HLOOKUP(\"cherry\",D1:G2,2,FALSE)", number(40)},
        {"HLOOKUP(\"Blueberry\",D1:G2,2)", number(20)},
        {"HLOOKUP(\"Apple\",D1:G2,3)", kRef},
        {"INDEX(A1:B3,3,2)", t("c")},
        {"INDEX(A1:B3,4,1)", kRef},
        {"INDEX(A1:B3,0,1)", kRef},
        {"INDEX(A1:B3,1,0)", kRef},
        {"INDEX(B1:B3,2)", t("b")},
        {"INDEX(D1:G1,2)", t("Banana")},
        {"INDEX(B3:A1,1,1)", number(1)},
        {"INDEX(A1,1)", kValue},
        {"INDEX(F1,1)", kNA},
        {"INDEX(A1:B3)", kValue},
        {"INDEX(A1:B3,1,1,1)", kValue},
    });

    // INDEX(A1:C1,2) reads B1 and nothing else.
    sheet.calls.clear();
    sheet.evaluate(QStringLiteral("INDEX(A1:C1,2)"));
    // Picking from a range must not load the whole range; the one entry is row 0, column 1.
    EXPECT_EQ(sheet.calls, QStringList({QStringLiteral("!0,1")}));
}

// Column A mixes two numbers, a text and a blank (A4), so the rows show which kinds of cell a
// criterion considers.
TEST(FormulaFunctions, Criteria)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), number(1));
    sheet.set(QStringLiteral("A2"), number(5));
    sheet.set(QStringLiteral("A3"), t("x"));
    sheet.set(QStringLiteral("B1"), number(10));
    sheet.set(QStringLiteral("B2"), number(20));
    sheet.set(QStringLiteral("B3"), number(30));
    // The asterisk is an ordinary character here: the criterion a* counts this cell but not abc.
    sheet.set(QStringLiteral("C1"), t("a*"));
    sheet.set(QStringLiteral("C2"), t("abc"));
    sheet.set(QStringLiteral("C3"), boolean(true));
    sheet.set(QStringLiteral("D1"), kNA);
    // A numeric criterion looks at numbers alone: <>1 counts the 5 but neither the text nor the
    // blank, and >0 across A1:D1 passes over the text and the error. A space after the operator is
    // allowed. SUMIF uses the sum range's first cell and the shape of the criteria range, so B1:B1
    // gives the same 10+20 = 30 as B1:B4, yet a plain B1 is refused because it is not a range.
    expectValues(sheet, {
        {"COUNTIF(A1:A4,\">2\")", number(1)},
        {"COUNTIF(A1:A4,\"X\")", number(1)},
        {"COUNTIF(A1:A4,\"<>1\")", number(1)},
        {"COUNTIF(A1:A4,\"<>x\")", number(2)},
        {"COUNTIF(A1:A4,5)", number(1)},
        {"COUNTIF(A1:A4,\">= 1\")", number(2)},
        {"COUNTIF(A1:A4,\"=5\")", number(1)},
        {"COUNTIF(A1:A4,\"<x\")", number(0)},
        {"COUNTIF(A1:A4,A9)", number(0)},
        {"COUNTIF(C1:C3,\"a*\")", number(1)},
        {"COUNTIF(C1:C3,TRUE)", number(1)},
        {"COUNTIF(C1:C3,\">b\")", number(1)},
        {"COUNTIF(A1:D1,\">0\")", number(2)},
        {"COUNTIF(A1:A4,1/0)", kDiv0},
        {"COUNTIF(A1,1)", kValue},
        {"COUNTIF(A1:A4)", kValue},
        {"COUNTIF(A1:A4,1,B1:B4)", number(1)},
        {"SUMIF(A1:A4,\">0\",B1:B4)", number(30)},
        {"SUMIF(A1:A4,\">0\",B1:B1)", number(30)},
        {"SUMIF(A1:A4,\">0\",B1)", kValue},
        {"SUMIF(A1:A4,\">0\")", number(6)},
        {"SUMIF(A1:A4,\"x\",B1:B4)", number(30)},
        {"SUMIF(C1:C3,\"abc\",A1:A3)", number(5)},
        {"SUMIF(A1:A4,\"none\")", number(0)},
        {"SUMIF(A1:A4,\">0\",5)", kValue},
    });
}

// Serials follow the spreadsheet calendar, in which 1900-01-01 is day 1 and a 29 February 1900,
// absent from the real calendar, occupies day 60.
TEST(FormulaFunctions, Dates)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), t("45292"));
    // The 900 milliseconds are there to be dropped: NOW() is expected to count whole seconds.
    const QDateTime now(QDate(2024, 3, 1), QTime(18, 0, 30, 900));
    // Months and days roll over: month 13 of 2024 is January 2025, 45292+366 = 45658, and day 0 is
    // the last day of the month before. Years below 1900 have 1900 added, so 24 means 1924 and
    // 1899 means 3799. Serials 59 and 61 are 28 February and 1 March 1900. Fractions are cut off,
    // so 0.5 becomes day 0, which is invalid. TODAY ignores its arguments, even a failing one.
    expectValues(sheet,
                 {
                     {"DATE(2024,1,1)", number(45292)},
                     {"DATE(2024,13,1)", number(45658)},
                     {"DATE(2024,1,0)", number(45291)},
                     {"DATE(2024,3,-1)", number(45350)},
                     {"DATE(2024,0,1)", number(45261)},
                     {"DATE(24,1,1)", number(8767)},
                     {"DATE(1900,1,1)", number(1)},
                     {"DATE(1900,2,28)", number(59)},
                     {"DATE(1900,3,1)", number(61)},
                     {"DATE(1899,1,1)", number(693598)},
                     {"DATE(2024.9,1.9,1.9)", number(45292)},
                     {"DATE(-1,1,1)", kValue},
                     {"DATE(10000,1,1)", kValue},
                     {"DATE(1900,1,-5)", kValue},
                     {"DATE(2024,1)", kValue},
                     {"DATE(\"x\",1,1)", kValue},
                     {"DATE(2024,1e300,1)", kValue},
                     {"YEAR(45292)", number(2024)},
                     {"YEAR(A1)", number(2024)},
                     {"MONTH(60)", number(2)},
                     {"DAY(60)", number(29)},
                     {"DAY(59)", number(28)},
                     {"MONTH(61)", number(3)},
                     {"DAY(61)", number(1)},
                     {"DAY(1)", number(1)},
                     {"YEAR(1)", number(1900)},
                     {"DAY(0)", kValue},
                     {"DAY(0.5)", kValue},
                     {"DAY(45292.9)", number(1)},
                     {"YEAR(1e300)", kValue},
                     {"YEAR(\"x\")", kValue},
                     {"YEAR()", kValue},
                     {"YEAR(DATE(2024,2,29))", number(2024)},
                     {"TODAY()", number(45352)},
                     {"TODAY(1/0)", number(45352)},
                     {"NOW()", number(45352 + (18 * 3600 + 30) / 86400.0)},
                 },
                 now);
}

// Function names ignore case, and the _xlfn. and _xlws. prefixes are dropped before the lookup. An
// unknown name gives #NAME? before its arguments are evaluated, so FOO(1/0) does not report the
// division.
TEST(FormulaFunctions, NamesAndArgumentOrder)
{
    Sheet sheet;
    sheet.set(QStringLiteral("A1"), number(1));
    expectValues(sheet, {
        {"FOO(1/0)", kName},
        {"sum(1,2)", number(3)},
        {"Sum(A1,A1)", number(2)},
        // Newer functions as files write them.
        {"_xlfn.CONCAT(\"a\",\"b\")", text(QStringLiteral("ab"))},
        {"_xlws.SUM(A1,2)", number(3)},
        {"_xlfn.NOSUCH(1)", kName},
    });
    // Unknown functions evaluate nothing; IF evaluates only the branch it takes.
    sheet.calls.clear();
    sheet.evaluate(QStringLiteral("FOO(A1)"));
    sheet.evaluate(QStringLiteral("IF(A1,B1,C1)"));
    // D1 is blank, which is not an error, so the fallback E1 must not be read.
    sheet.evaluate(QStringLiteral("IFERROR(D1,E1)"));
    sheet.evaluate(QStringLiteral("SUBSTITUTE(F1,G1,H1)"));
    // FOO leaves no entry. IF reads A1, which is 1, and then just B1. IFERROR reads D1 alone, and
    // SUBSTITUTE reads F1, G1 and H1 in argument order. C1 (0,2) and E1 (0,4) must be absent.
    EXPECT_EQ(sheet.calls, QStringList({QStringLiteral("!0,0"), QStringLiteral("!0,1"), QStringLiteral("!0,3"),
                                        QStringLiteral("!0,5"), QStringLiteral("!0,6"), QStringLiteral("!0,7")}));
}
