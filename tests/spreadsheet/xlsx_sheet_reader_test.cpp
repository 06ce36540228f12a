// One worksheet into the model: extent, sizes, merges, panes, cells and the first screen.
#include "core/convert_error.h"
#include "spreadsheet/xlsx_limits.h"
#include "tests/spreadsheet/xlsx_fixture.h"

using namespace xlsx_fixture;

namespace {

// Builds one numeric cell; without a style the s attribute is left out altogether, which is not
// the same input as s="0".
QByteArray number(const char* ref, const char* v, const char* style = nullptr)
{
    QByteArray c = "<c r=\"" + QByteArray(ref) + "\"";
    if (style)
        c += " s=\"" + QByteArray(style) + "\"";
    return c + "><v>" + v + "</v></c>";
}

// Row r holds the number r in column A, counted from one, so the number of cells equals the number
// of rows and the model's row index is r - 1.
QByteArray rowsOfNumbers(int count)
{
    QByteArray rows;
    for (int r = 1; r <= count; ++r)
        rows += "<row r=\"" + QByteArray::number(r) + "\">" + number(("A" + QByteArray::number(r)).constData(),
                                                                     QByteArray::number(r).constData())
            + "</row>";
    return rows;
}

} // namespace

// One sheet mixes ordinary sizes with zero, missing, negative, huge and NaN ones, and has a
// dimension, a merge and cells reaching past the grid. Each must be clamped, dropped or replaced
// by a default without affecting its neighbours.
TEST(XlsxSheetReader, ExtentSizesMergesAndPanes)
{
    const SpreadsheetSheet sheet = readOnly(worksheet(
        "<dimension ref=\"A1:Z5000\"/>"
        "<sheetViews><sheetView><pane xSplit=\"2.5\" ySplit=\"2\" state=\"frozen\"/></sheetView></sheetViews>"
        "<cols><col min=\"2\" max=\"4\" width=\"10\"/><col min=\"5\" max=\"5\" width=\"0\"/>"
        "<col min=\"6\" max=\"6\"/><col min=\"7\" max=\"7\" width=\"100\"/><col min=\"8\" max=\"8\" width=\"5\" hidden=\"1\"/>"
        "<col min=\"9\" max=\"9\" width=\"5\" hidden=\"true\"/><col min=\"10\" max=\"10\" width=\"1e300\"/>"
        "<col min=\"11\" max=\"11\" width=\"nan\"/><col min=\"-5\" max=\"1\" width=\"1\"/>"
        "<col min=\"190\" max=\"2147483647\" width=\"2\"/></cols>"
        "<sheetData><row r=\"1\" ht=\"15\">" + number("A1", "1") + number("IQ1", "2") + "</row>"
        "<row r=\"2\" ht=\"30\"/><row r=\"3\" ht=\"200\"/><row r=\"4\" ht=\"0\"/><row r=\"5\" ht=\"1e308\"/>"
        "<row r=\"2001\">" + number("A2001", "3") + "</row></sheetData>"
        "<mergeCells><mergeCell ref=\"A1:ZZ3\"/><mergeCell ref=\"C5\"/></mergeCells>"));
    // The dimension claims 5000 rows and a cell sits in row 2001, but the last row index stops at
    // 1999, the end of the 2000 rows the model keeps.
    EXPECT_EQ(sheet.lastRow, 1999);
    EXPECT_EQ(sheet.lastColumn, 199); // raised by the merge, only to the model's last column
    EXPECT_EQ(sheet.cells.size(), 1u); // IQ1 (column 250) and row 2001 are beyond the grid

    // The last col element adds columns from index 189 on, so this copy stops before index 11 and
    // the tail is checked separately below.
    const std::map<int, int> widths(sheet.columnWidths.begin(), sheet.columnWidths.lower_bound(11));
    // The expected values fit 7 times the width plus 12, held between 36 and 360: 10 gives 82, 5
    // gives 47, 1 would give 19 and becomes 36, 100 would give 712 and becomes 360. Zero, missing
    // and NaN widths give 71. Only hidden="1" hides a column; "true" leaves it at 47.
    const std::map<int, int> expectedWidths = {{0, 36}, {1, 82}, {2, 82}, {3, 82}, {4, 71},
                                               {5, 71}, {6, 360}, {7, 0}, {8, 47}, {9, 360}, {10, 71}};
    EXPECT_EQ(widths, expectedWidths);
    EXPECT_EQ(sheet.columnWidths.rbegin()->first, 199); // a huge max stops at the last column
    EXPECT_EQ(sheet.columnWidths.size(), 11u + 11u); // and columns 189 to 199

    // Points become pixels at 4/3: 15 gives 20 and 30 gives 40. A height of 200 would give 266 and
    // stops at 180, as does 1e308. Row 4 with height 0 gets no entry, so index 3 is absent.
    const std::map<int, int> heights = {{0, 20}, {1, 40}, {2, 180}, {4, 180}};
    EXPECT_EQ(sheet.rowHeights, heights);

    ASSERT_EQ(sheet.merges.size(), 2u);
    // ZZ is index 701. The range itself is not clamped, so code that walks a merge must bound it
    // by the grid.
    EXPECT_EQ(sheet.merges[0].lastColumn, 701); // kept as read
    // A reference without a colon, here C5, is a range of one cell.
    EXPECT_EQ(sheet.merges[1].firstRow, sheet.merges[1].lastRow);
    // The split of 2.5 columns comes out as 3 whole ones.
    EXPECT_EQ(sheet.frozenColumns, 3);
    EXPECT_EQ(sheet.frozenRows, 2);
    EXPECT_TRUE(sheet.complete);
}

TEST(XlsxSheetReader, PanesNeedTheFrozenState)
{
    // A missing state counts as not frozen. Huge splits stop at the 200 columns of the grid, while
    // NaN and negative ones freeze nothing, each without spoiling the other direction.
    const struct {
        QByteArray pane;
        int columns;
        int rows;
    } cases[] = {
        {"<pane xSplit=\"1\" ySplit=\"2\" state=\"frozen\"/>", 1, 2},
        {"<pane xSplit=\"1\" ySplit=\"2\" state=\"frozenSplit\"/>", 1, 2},
        {"<pane xSplit=\"1\" ySplit=\"2\" state=\"split\"/>", 0, 0},
        {"<pane xSplit=\"1\" ySplit=\"2\"/>", 0, 0},
        {"<pane xSplit=\"1e300\" ySplit=\"nan\" state=\"frozen\"/>", 200, 0},
        {"<pane xSplit=\"-3\" ySplit=\"4\" state=\"frozen\"/>", 0, 4},
        // Only the first pane among siblings is looked at.
        {"<pane state=\"split\" xSplit=\"4\"/><pane xSplit=\"5\" state=\"frozen\"/>", 0, 0},
    };
    for (const auto& c : cases) {
        // The sheet data is empty, so the frozen counts come from the pane alone and are not cut
        // down to the rows or columns in use.
        const SpreadsheetSheet sheet =
            readOnly(worksheet("<sheetViews><sheetView>" + c.pane + "</sheetView></sheetViews><sheetData/>"));
        EXPECT_EQ(sheet.frozenColumns, c.columns) << c.pane.constData();
        EXPECT_EQ(sheet.frozenRows, c.rows) << c.pane.constData();
    }
}

TEST(XlsxSheetReader, CellKindsAndFormats)
{
    Book book;
    book.sharedStrings = "<si><t>one</t></si><si><t>two</t></si>";
    // There are seven formats. Index 1 has the custom code 0.00 and index 6 the built-in date
    // format 14; the others are plain, so a number in them shows through General.
    book.styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"0.00\"/></numFmts>"
                  "<cellXfs><xf/><xf numFmtId=\"164\"/><xf/><xf/><xf/><xf/><xf numFmtId=\"14\"/></cellXfs>";
    const SpreadsheetSheet sheet = readOnly(
        sheetData("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>3</v></c>"
                  "<c r=\"C1\" t=\"b\"><v>1</v></c><c r=\"D1\" t=\"b\"><v>0</v></c><c r=\"E1\" t=\"e\"><v>#DIV/0!</v></c>"
                  "<c r=\"F1\"><v>0.1</v></c><c r=\"G1\" s=\"1\"><v>0.1</v></c><c r=\"H1\" t=\"str\"><v>text</v></c>"
                  "<c r=\"I1\" s=\"0\"/><c r=\"J1\" s=\"5\"/><c r=\"K1\" s=\"6\"><v>45000</v></c>"
                  "<c r=\"L1\" t=\"inlineStr\"><is><r><t>rich</t></r><r><t xml:space=\"preserve\"> </t></r><r><t>text</t></r></is></c>"
                  "<c r=\"M1\" s=\"-4\"><v>7</v></c><c r=\"N1\" t=\"d\"><v>2024-01-02</v></c>"
                  "<c r=\"O1\"><v>6.2555199999999989</v></c><c r=\"P1\" s=\"40\"><v>0.30000000000000004</v></c>"
                  "<c r=\"Q1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">two  spaces&#10;next</t></is></c></row>"),
        book);
    // B1 asks for string 3 of two and shows the index. I1 and J1 both lack a value, but only J1
    // has a style other than 0, so only J1 is kept as a blank cell. The style -4 falls back to 0,
    // while 40, past the seven formats, is kept as read.
    const struct {
        const char* cell;
        const char* text;
        bool isNumber;
        int format;
    } expected[] = {
        {"A1", "two", false, 0},     {"B1", "3", false, 0},     {"C1", "TRUE", false, 0},
        {"D1", "FALSE", false, 0},   {"E1", "#DIV/0!", false, 0}, {"F1", "0.1", true, 0},
        {"G1", "0.10", true, 1},     {"H1", "text", false, 0},  {"I1", "<none>", false, 0},
        {"J1", "", false, 5},        {"K1", "03-15-23", true, 6}, {"L1", "rich text", false, 0},
        {"M1", "7", true, 0},        {"N1", "2024-01-02", false, 0},
        // Numbers without a code show through General, whatever the file stores.
        {"O1", "6.25552", true, 0},  {"P1", "0.3", true, 40},  {"Q1", "two  spaces\nnext", false, 0},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(text(sheet, e.cell), QLatin1String(e.text)) << e.cell;
        const auto it = sheet.cells.find(at(e.cell));
        // I1 is expected to be absent, and the text check above has already covered that, so there
        // is no cell to look into.
        if (it == sheet.cells.end())
            continue;
        EXPECT_EQ(it->second.isNumber, e.isNumber) << e.cell;
        EXPECT_EQ(it->second.formatIndex, e.format) << e.cell;
    }
}

TEST(XlsxSheetReader, CellsAndRowsWithoutReferencesFollowTheOnesBefore)
{
    // A reference moves the position and what follows counts on from it: after E1 comes F1, and
    // after row 7 comes row 8. The second row has no number and follows the first, so its cell is
    // A2.
    const SpreadsheetSheet sheet = readOnly(sheetData(
        "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E1\"><v>3</v></c><c><v>4</v></c></row>"
        "<row><c><v>5</v></c></row>"
        "<row r=\"7\"><c><v>6</v></c></row><row><c r=\"C8\"><v>7</v></c><c><v>8</v></c></row>"));
    const std::map<QString, QString> expected = {{"A1", "1"}, {"B1", "2"}, {"E1", "3"}, {"F1", "4"},
                                                 {"A2", "5"}, {"A7", "6"}, {"C8", "7"}, {"D8", "8"}};
    for (const auto& [cell, value] : expected)
        EXPECT_EQ(text(sheet, cell.toLatin1().constData()), value) << cell.toStdString();
    // Equal counts show that no cell was also stored at some other place.
    EXPECT_EQ(sheet.cells.size(), expected.size());
}

// The same limit of 30 rows is used on a longer and a shorter sheet. The snapshot callback must
// run exactly once for each: partway through the long sheet, and with the finished sheet for the
// short one.
TEST(XlsxSheetReader, FirstScreenIsHandedOverOnce)
{
    Book book;
    book.sheet(sheetData(rowsOfNumbers(100))).sheet(sheetData(rowsOfNumbers(20)));
    const auto session = open(book);
    ASSERT_TRUE(session);

    for (const int sheetIndex : {0, 1}) {
        std::vector<SpreadsheetSheet> snapshots;
        SpreadsheetSheet sheet;
        // Declared inside the loop so that each sheet starts with empty outputs; leftovers of the
        // first would make the later.empty() check fail for the second.
        SpreadsheetWorkbookReader::CellMap later;
        std::map<int, int> laterHeights;
        std::vector<SpreadsheetImage> laterImages;
        QString error;
        ASSERT_TRUE(session->readSheet(sheetIndex, 30, &sheet, &later, &laterHeights, &laterImages, &error,
                                       [&](SpreadsheetSheet s) { snapshots.push_back(std::move(s)); }));
        ASSERT_EQ(snapshots.size(), 1u);
        if (sheetIndex == 0) {
            // Handed over when row index 30 is met, holding rows 0 to 29.
            EXPECT_EQ(snapshots[0].cells.size(), 30u);
            EXPECT_EQ(snapshots[0].lastRow, 29);
            EXPECT_FALSE(snapshots[0].complete);
            // Past the first screen the cells go to the separate map and not into the sheet: 30
            // stay here and 70 go to later. The sheet is therefore still marked incomplete, and
            // the caller has to join the two.
            EXPECT_EQ(sheet.cells.size(), 30u);
            EXPECT_EQ(later.size(), 70u);
            EXPECT_TRUE(later.count(cellKey(99, 0)));
            EXPECT_FALSE(sheet.complete);
        } else {
            // All 20 rows fit below the limit, so row index 30 is never met. The snapshot then
            // holds the whole sheet and is already complete.
            EXPECT_EQ(snapshots[0].cells.size(), 20u);
            EXPECT_TRUE(snapshots[0].complete);
            EXPECT_TRUE(later.empty());
            EXPECT_TRUE(sheet.complete);
        }
    }
}

// A cached value is taken as it stands even when it contradicts its formula; a formula is
// evaluated only where no value was stored.
TEST(XlsxSheetReader, CachedValuesWinAndFormulasFillTheRest)
{
    Book book;
    book.styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"0.0\"/></numFmts><cellXfs><xf/><xf numFmtId=\"164\"/></cellXfs>";
    const SpreadsheetSheet sheet = readOnly(
        sheetData("<row r=\"1\">" + number("A1", "2")
                  + "<c r=\"B1\"><f>A1*10</f><v>99</v></c>"           // the cached value is shown
                    "<c r=\"C1\" s=\"1\"><f>A1*10</f></c>"            // evaluated and formatted
                    "<c r=\"D1\"><f>E1+1</f></c><c r=\"E1\"><f>D1+1</f></c>" // a cycle
                    "<c r=\"F1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
                    "<c r=\"G1\"><f>IFERROR(F1,\"caught\")</f></c>"  // a cached error stays an error
                    "<c r=\"H1\" t=\"b\"><f>A1&gt;1</f></c>"         // no v: evaluated, not FALSE
                    "<c r=\"I1\"><f>IFERROR(J1,5)</f></c><c r=\"J1\"><f>I1+1</f></c>"
                    "<c r=\"K1\"><f t=\"shared\" si=\"0\"/></c>"
                    "<c r=\"L1\"><f>Sheet1!A1+1</f></c><c r=\"M1\"><f>NOSUCH(1)</f></c></row>"
                    "<row r=\"3\"><c r=\"A3\"><f>A1&amp;\"x\"</f></c></row>"),
        book);
    // I1 asks for J1, which refers back to I1 in progress and fails; IFERROR catches that and
    // gives 5, while J1 keeps its error. K1 is a shared formula without text or value, so it has
    // no cell. L1 names its own sheet and gives 2 + 1 = 3.
    const std::map<QString, QString> expected = {
        {"B1", "99"},     {"C1", "20.0"},   {"D1", "#VALUE!"}, {"E1", "#VALUE!"}, {"F1", "#DIV/0!"},
        {"G1", "caught"}, {"H1", "TRUE"},   {"I1", "5"},       {"J1", "#VALUE!"}, {"K1", "<none>"},
        {"L1", "3"},      {"M1", "#NAME?"}, {"A3", "2x"},
    };
    for (const auto& [cell, value] : expected)
        EXPECT_EQ(text(sheet, cell.toLatin1().constData()), value) << cell.toStdString();
    // An evaluated result takes its kind from the value: 20 is a number and keeps the format that
    // shows it as 20.0, while "2x" in A3 is text.
    EXPECT_TRUE(sheet.cells.at(at("C1")).isNumber);
    EXPECT_EQ(sheet.cells.at(at("C1")).formatIndex, 1);
    EXPECT_FALSE(sheet.cells.at(at("A3")).isNumber);
    // Row 3 holds nothing but a formula without a cached value, and it still counts towards the
    // extent.
    EXPECT_EQ(sheet.lastRow, 2);
}

// An empty v caches the empty text of a t="str" formula; a numeric one
// caches nothing, so its formula is evaluated, and a formula that only reads
// an empty cell stays blank.
TEST(XlsxSheetReader, EmptyCachedValues)
{
    Book book;
    book.styles = "<cellXfs><xf/><xf numFmtId=\"2\"/></cellXfs>";
    const SpreadsheetSheet sheet = readOnly(
        sheetData("<row r=\"1\">" + number("A1", "2")
                  + "<c r=\"B1\" s=\"1\" t=\"str\"><f>TEXT(A1,\"\")</f><v/></c>"
                    "<c r=\"C1\" t=\"str\"><f>A1*3</f><v></v></c>"
                    "<c r=\"D1\" t=\"str\"><f>A1*3</f></c>"     // no v: evaluated
                    "<c r=\"E1\"><f>A1*3</f><v/></c>"             // empty numeric cache: evaluated
                    "<c r=\"F1\"><f>XFD1</f><v/></c>"
                    "<c r=\"G1\"><f>B1&amp;\"x\"</f></c>"        // reads the cached empty text
                    "<c r=\"H1\" t=\"str\"><f>A1</f><v>kept</v></c></row>"),
        book);
    // B1 and C1 both cache an empty text, but B1 has a style, so it stays as a blank cell while C1
    // has none. G1 joins B1's empty text with "x" and does not evaluate B1's formula again. D1 and
    // E1 both compute 2 * 3 = 6. H1 keeps its cached text although A1 holds 2.
    const std::map<QString, QString> expected = {
        {"B1", ""}, {"C1", "<none>"}, {"D1", "6"}, {"E1", "6"}, {"F1", "<none>"}, {"G1", "x"}, {"H1", "kept"},
    };
    for (const auto& [cell, value] : expected)
        EXPECT_EQ(text(sheet, cell.toLatin1().constData()), value) << cell.toStdString();
}

// Only the Summary sheet is read into the model; the formulas pull what they need from the other
// sheets, including cells there that have to be evaluated first.
TEST(XlsxSheetReader, OtherSheetsAreReadForFormulasWithoutCachedValues)
{
    Book book;
    book.sheet(sheetData("<row r=\"1\"><c r=\"A1\"><f>SUM('Data Sheet'!A1:A3)</f></c>"
                         "<c r=\"B1\"><f>'data sheet'!B1*2</f></c><c r=\"C1\"><f>Loop!A1</f></c>"
                         "<c r=\"D1\"><f>Missing!A1+1</f></c><c r=\"E1\"><f>SUM('Data Sheet'!A:A)</f></c></row>"),
               "Summary")
        .sheet(sheetData("<row r=\"1\">" + number("A1", "1") + "<c r=\"B1\"><f>A1+A2</f></c></row><row r=\"2\">"
                         + number("A2", "2") + "</row><row r=\"3\"><c r=\"A3\"><f>A2*10</f></c></row>"),
               "Data Sheet")
        .sheet(sheetData("<row r=\"1\"><c r=\"A1\"><f>Summary!C1+1</f></c></row>"), "Loop");
    const auto session = open(book);
    ASSERT_TRUE(session);
    const SpreadsheetSheet summary = read(*session, 0);
    // A3 of the data sheet is A2*10 = 20, so the range must see evaluated results and not just the
    // stored numbers.
    EXPECT_EQ(text(summary, "A1"), QStringLiteral("23")); // 1 + 2 + 20, the last one a formula there
    // The data sheet's B1 is 1 + 2 = 3, doubled here.
    EXPECT_EQ(text(summary, "B1"), QStringLiteral("6"));  // names compare without case
    // Summary C1 reads Loop A1, which reads Summary C1 again. A guard kept for each sheet alone
    // would not see the cell still in progress.
    EXPECT_EQ(text(summary, "C1"), QStringLiteral("#VALUE!")); // one cycle guard across the sheets
    EXPECT_EQ(text(summary, "D1"), QStringLiteral("1"));  // an unknown sheet reads as empty
    // The whole column A:A must give the same sum as the exact range in A1.
    EXPECT_EQ(text(summary, "E1"), QStringLiteral("23"));
}

// Merges and conditional rules stop at their caps; the sheet then carries
// the limit text once for the sheet view, a sheet within them none.
TEST(XlsxSheetReader, MergeAndRuleCapsSayTheCut)
{
    // Each merge covers A and B of a row of its own, so no two overlap and the number of ranges is
    // exactly the count asked for.
    const auto merges = [](int count) {
        QByteArray xml = "<mergeCells>";
        for (int i = 0; i < count; ++i) {
            const QByteArray row = QByteArray::number(i + 1);
            xml += "<mergeCell ref=\"A" + row + ":B" + row + "\"/>";
        }
        return xml + "</mergeCells>";
    };
    // All rules share one conditionalFormatting element on A1, so the cap is tested on the number
    // of rules and not on the number of elements or ranges.
    const auto rules = [](int count) {
        QByteArray xml = "<conditionalFormatting sqref=\"A1\">";
        for (int i = 0; i < count; ++i)
            xml += "<cfRule type=\"cellIs\" operator=\"greaterThan\" priority=\"" + QByteArray::number(i + 1)
                + "\"><formula>0</formula></cfRule>";
        return xml + "</conditionalFormatting>";
    };
    const QByteArray data = sheetData("<row r=\"1\">" + number("A1", "1") + "</row>");
    // Each cap is tried at its exact value and one above, which pins the boundary: the cap itself
    // is still allowed.
    const struct {
        const char* name;
        QByteArray xml;
        bool cut;
    } cases[] = {
        {"merges at the cap", data + merges(xlsx_limits::kMaxMergedRanges), false},
        {"merges past the cap", data + merges(xlsx_limits::kMaxMergedRanges + 1), true},
        {"rules at the cap", data + rules(xlsx_limits::kMaxConditionalRules), false},
        {"rules past the cap", data + rules(xlsx_limits::kMaxConditionalRules + 1), true},
        {"both past their caps", data + merges(xlsx_limits::kMaxMergedRanges + 1)
                                     + rules(xlsx_limits::kMaxConditionalRules + 1), true},
    };
    for (const auto& c : cases) {
        const SpreadsheetSheet sheet = readOnly(worksheet(c.xml));
        // The whole list is compared, so a second copy of the warning fails the case in which both
        // caps are passed.
        EXPECT_EQ(sheet.warnings, c.cut ? QStringList {ConvertError::contentLimitWarning()} : QStringList()) << c.name;
    }
}
