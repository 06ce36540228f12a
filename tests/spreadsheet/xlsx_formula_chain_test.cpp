// Formula cells without cached values that refer to each other in long chains:
// the results of plain recursion, without the stack growing with the chain.
#include "spreadsheet/xlsx_cell_values.h"
#include "spreadsheet/xlsx_limits.h"
#include "tests/spreadsheet/xlsx_fixture.h"

using namespace xlsx_fixture;

namespace {

constexpr int kChain = 20000;

// Cell i of a chain laid out column by column, 2000 rows each.
QByteArray name(int i)
{
    QByteArray column;
    for (int c = i / kSpreadsheetMaxRows + 1; c > 0; c = (c - 1) / 26)
        column.prepend(char('A' + (c - 1) % 26));
    return column + QByteArray::number(i % kSpreadsheetMaxRows + 1);
}

// Each cell refers to the one before (forward) or after it (backward); the
// chain's end holds 1, or refers back to the start when it is a cycle.
QByteArray chainSheet(bool forward, bool cycle)
{
    std::map<int, QByteArray> rows;
    for (int i = 0; i < kChain; ++i) {
        const int end = forward ? 0 : kChain - 1;
        QByteArray cell;
        if (i == end && !cycle)
            cell = "<c r=\"" + name(i) + "\"><v>1</v></c>";
        else {
            const int next = i == end ? kChain - 1 - end : (forward ? i - 1 : i + 1);
            cell = "<c r=\"" + name(i) + "\"><f>" + name(next) + "+1</f></c>";
        }
        rows[i % kSpreadsheetMaxRows] += cell;
    }
    QByteArray xml;
    for (const auto& [row, cells] : rows)
        xml += "<row r=\"" + QByteArray::number(row + 1) + "\">" + cells + "</row>";
    return sheetData(xml);
}

} // namespace

TEST(XlsxFormulaChains, LongChainsInEitherDirection)
{
    for (const bool forward : {true, false}) {
        const SpreadsheetSheet sheet = readOnly(chainSheet(forward, false));
        // The cell n links away from the end holds n + 1.
        for (const int i : {0, 1, 999, 1000, 1001, 5000, kChain - 2, kChain - 1}) {
            const int links = forward ? i : kChain - 1 - i;
            EXPECT_EQ(text(sheet, name(i).constData()), QString::number(links + 1))
                << (forward ? "forward " : "backward ") << name(i).constData();
        }
    }
}

TEST(XlsxFormulaChains, OnlyARealCycleGivesValueErrors)
{
    for (const bool forward : {true, false}) {
        const SpreadsheetSheet sheet = readOnly(chainSheet(forward, true));
        int errors = 0;
        for (const auto& [key, cell] : sheet.cells)
            errors += cell.text == QLatin1String("#VALUE!");
        EXPECT_EQ(errors, kChain) << (forward ? "forward" : "backward");
    }
}

TEST(XlsxFormulaChains, WorkListMatchesRecursionAroundCycles)
{
    // A1 reaches B1 only when A2 says so; B1 refers back to A1. Recursion
    // evaluates A1 without ever opening B1, so B1 then reads A1's value.
    xlsx_parse::SheetValues values;
    values.literals[cellKey(1, 0)] = formula::Value::makeBoolean(false);
    values.formulas[cellKey(0, 0)] = QStringLiteral("IF(A2,B1,7)");
    values.formulas[cellKey(0, 1)] = QStringLiteral("A1*2");
    values.extent = {1, 1};
    xlsx_parse::CellValues cells(0, values, {QStringLiteral("S")}, {});
    EXPECT_EQ(cells.resolveCell(cellKey(0, 0)).number, 7);
    EXPECT_EQ(cells.resolveCell(cellKey(0, 1)).number, 14);

    // Deep chains hanging off a cycle: every cell of the cycle sees the error
    // exactly where recursion would, however deep the chain below it runs.
    xlsx_parse::SheetValues deep;
    const int length = xlsx_limits::kMaxInlineFormulaDepth * 5;
    for (int i = 0; i < length; ++i)
        deep.formulas[cellKey(i, 0)] = QStringLiteral("IFERROR(A%1+1,-1000)").arg((i + 1) % length + 1);
    deep.extent = {length - 1, 0};
    xlsx_parse::CellValues ring(0, deep, {QStringLiteral("S")}, {});
    // The last cell opens the ring; the one before it meets it in progress
    // and catches the error, and the ring counts up from there.
    EXPECT_EQ(ring.resolveCell(cellKey(length - 1, 0)).number, -1000 + length - 1);
    EXPECT_EQ(ring.resolveCell(cellKey(length - 2, 0)).number, -1000);
    EXPECT_EQ(ring.resolveCell(cellKey(0, 0)).number, -1000 + length - 2);
}

TEST(XlsxFormulaChains, PendingFormulasStopAtTheLimit)
{
    QByteArray rows;
    for (int r = 1; r <= kSpreadsheetMaxRows; ++r) {
        rows += "<row r=\"" + QByteArray::number(r) + "\">";
        for (int c = 0; c < 11; ++c)
            rows += "<c r=\"" + QByteArray(1, char('A' + c)) + QByteArray::number(r) + "\"><f>1+1</f></c>";
        rows += "</row>";
    }
    const SpreadsheetSheet sheet = readOnly(sheetData(rows));
    // Visited in row order: the first 20000 are evaluated, the others stay blank.
    EXPECT_EQ(sheet.cells.size(), std::size_t(xlsx_limits::kMaxPendingFormulas));
    EXPECT_EQ(text(sheet, "A1"), QStringLiteral("2"));
    EXPECT_EQ(text(sheet, "K2000"), QStringLiteral("<none>"));
}

TEST(XlsxFormulaChains, CellsBeyondTheGridGiveUpAsACycleDoes)
{
    // A ring far longer than the rows the model keeps: the link that leaves
    // the grid gives up, and every cell before it carries the error.
    const int ring = 100000;
    QByteArray rows;
    for (int i = 1; i <= ring; ++i)
        rows += "<row r=\"" + QByteArray::number(i) + "\"><c r=\"A" + QByteArray::number(i) + "\"><f>A"
            + QByteArray::number(i % ring + 1) + "+1</f></c></row>";
    const SpreadsheetSheet ringSheet = readOnly(sheetData(rows));
    for (const char* cell : {"A1", "A2", "A1999", "A2000"})
        EXPECT_EQ(text(ringSheet, cell), QStringLiteral("#VALUE!")) << cell;

    // Left out: Z5000 (past the last row) and GS1 (past the last column).
    const struct {
        const char* formula;
        const char* shown;
    } cases[] = {
        {"Z5000+1", "#VALUE!"},
        {"GS1*2", "#VALUE!"},
        {"SUM(Z1:Z6000)", "#VALUE!"},
        {"COUNTIF(Z1:Z6000,\">0\")", "#VALUE!"},
        {"IFERROR(Z5000,7)", "#VALUE!"},
        {"C1+1", "#VALUE!"},         // C1 reaches Z5000
        {"IFERROR(C1,7)", "7"},      // as a cycle's error is caught
        {"Y5000+1", "1"},            // nothing was left out there
        {"SUM(Y:Y)", "0"},
    };
    QByteArray grid = "<row r=\"1\"><c r=\"C1\"><f>Z5000+1</f></c><c r=\"GS1\"><v>4</v></c></row>";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QByteArray row = QByteArray::number(int(i) + 2);
        QByteArray formula = cases[i].formula;
        formula.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
        grid += "<row r=\"" + row + "\"><c r=\"B" + row + "\"><f>" + formula + "</f></c></row>";
    }
    grid += "<row r=\"5000\"><c r=\"Z5000\"><v>5</v></c></row>";
    const SpreadsheetSheet sheet = readOnly(sheetData(grid));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const QByteArray cell = "B" + QByteArray::number(int(i) + 2);
        EXPECT_EQ(text(sheet, cell.constData()), QLatin1String(cases[i].shown)) << cases[i].formula;
    }
}
