/*
 * Checks how workbook parts become a grid of cells, sizes, styles and merges, using small packages
 * built in memory. A Book or a raw zip fixture supplies the XML, open() turns the bytes into an
 * archive, and the readers run on it: the sheet list first, then shared strings, then one sheet
 * that needs both. Positions are zero-based and held inside a window of 300 rows by 80 columns, so
 * data far out lands on row 299 or column 79. Number formatting is a separate step after reading.
 */
#include "office/xlsx_grid_reader.h"
#include "tests/support/xlsx_package.h"
#include "tests/support/zip_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using xlsx_fixture::Book;

// Expects a sound zip even in the tests for broken parts: there the damage is in the XML inside
// the archive, not in the archive itself.
std::unique_ptr<ZipArchive> open(const QByteArray& bytes)
{
    auto package = std::make_unique<ZipArchive>();
    EXPECT_TRUE(package->openBuffer(bytes));
    return package;
}

// Gives the cells as the file stores them. Number formats are not applied here; a test that wants
// them calls formatXlsxGridNumbers on the result itself.
XlsxGridSheet readFirstSheet(const Book& book)
{
    const auto package = open(book.package());
    const std::vector<XlsxSheetEntry> sheets = readXlsxSheetList(*package);
    EXPECT_FALSE(sheets.empty());
    return readXlsxGridSheet(*package, sheets.front(), readXlsxSharedStrings(*package));
}

QString cellText(const XlsxGridSheet& sheet, int row, int column)
{
    const auto it = sheet.cells.find({row, column});
    return it == sheet.cells.end() ? QStringLiteral("<none>") : it->second.text;
}

TEST(XlsxGridReaderTest, SheetListKeepsTwentySheetsNamesThemAndFallsBackToNumberedParts)
{
    QByteArray list;
    // Five sheets more than the list keeps, so the size check below sees the cut and not just the
    // length of the input.
    for (int i = 1; i <= 25; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Sheet 2 has no name; sheet 3 names a relationship that does not exist.
        list += "<sheet " + (i == 2 ? QByteArray() : "name=\"S" + n + "\" ") + "r:id=\"" + (i == 3 ? "rIdGone" : "rId" + n)
            + "\"/>";
    }
    // Three spellings of a target: absolute, relative to the xl folder, and one that already
    // starts with xl/ and must not get the folder a second time. Sheets 3 and 5 to 25 match no
    // relationship.
    QByteArray rels = xlsx_fixture::relationship("rId1", "/xl/worksheets/second.xml")
        + xlsx_fixture::relationship("rId2", "worksheets/second.xml")
        + xlsx_fixture::relationship("rId4", "xl/worksheets/fourth.xml");
    const auto package = open(zip_fixture::build(
        {{"xl/workbook.xml", "<workbook xmlns:r=\"" + xlsx_fixture::kRelNs + "\"><sheets>" + list + "</sheets></workbook>"},
         {"xl/_rels/workbook.xml.rels", xlsx_fixture::relationships(rels)}}));
    const std::vector<XlsxSheetEntry> sheets = readXlsxSheetList(*package);
    // Fatal on a mismatch, because the checks below index up to sheets[19].
    ASSERT_EQ(sheets.size(), 20u);
    EXPECT_EQ(sheets[0].name, QStringLiteral("S1"));
    // An absolute target and one relative to the xl folder name the same part.
    EXPECT_EQ(sheets[0].partPath, QStringLiteral("xl/worksheets/second.xml"));
    EXPECT_EQ(sheets[1].partPath, QStringLiteral("xl/worksheets/second.xml"));
    // The missing name is made from the one-based position, so index 1 gives Sheet2.
    EXPECT_EQ(sheets[1].name, QStringLiteral("Sheet2"));
    // Without a matching relationship the part path comes from the position too: index 2 gives
    // sheet3.xml.
    EXPECT_EQ(sheets[2].partPath, QStringLiteral("xl/worksheets/sheet3.xml"));
    EXPECT_EQ(sheets[3].partPath, QStringLiteral("xl/worksheets/fourth.xml"));
    // Index 19 is the twentieth sheet in file order, so it is S21 to S25 that are dropped.
    EXPECT_EQ(sheets[19].name, QStringLiteral("S20"));

    // XML cut off inside the root tag gives an empty list rather than an error.
    EXPECT_TRUE(readXlsxSheetList(*open(zip_fixture::build({{"xl/workbook.xml", "<workbook"}}))).empty());
}

TEST(XlsxGridReaderTest, ReferencesClampIntoTheWindowAndLongColumnLettersSaturate)
{
    // Rows and columns are zero-based and clamped to 299 and 79. CB is 3 * 26 + 2 = 80, so index
    // 79, the last column that fits; DA is 105 and clamps to it. Letters count only at the start
    // while digits are gathered from the whole text: A1B2 gives column A and row 12, index 11, and
    // in $C$3 the leading dollar leaves no column letters, so the column is 0.
    const struct {
        const char* reference;
        int row;
        int column;
    } cases[] = {
        {"A1", 0, 0},     {"B7", 6, 1},  {"b7", 6, 1},     {"B450", 299, 1}, {"DA5", 4, 79},  {"CB300", 299, 79},
        {"", 0, 0},       {"A0", 0, 0},  {"A1B2", 11, 0},  {"7", 6, 0},      {"$C$3", 2, 0},
        // Base 26 of this many letters passes any int: it saturates, far right.
        {"ZZZZZZZZZZZZZZZZZZZZ1", 0, 79},
        {"A99999999999", 0, 0}, // a row number that does not parse counts as none
    };
    for (const auto& c : cases) {
        // The pair is row first, then column, the reverse of how a reference is written.
        const auto [row, column] = parseXlsxCellReference(QString::fromLatin1(c.reference));
        EXPECT_EQ(row, c.row) << c.reference;
        EXPECT_EQ(column, c.column) << c.reference;
    }
    // A range whose end lies before its start is not swapped: the end is raised to the start, so
    // C3:A1 becomes the single cell C3.
    const XlsxMergeRange reversed = parseXlsxRange(QStringLiteral("C3:A1"));
    EXPECT_EQ(std::make_tuple(reversed.firstRow, reversed.firstColumn, reversed.lastRow, reversed.lastColumn),
              std::make_tuple(2, 2, 2, 2));
    // With no colon the one reference serves as both corners.
    const XlsxMergeRange single = parseXlsxRange(QStringLiteral("B2"));
    EXPECT_EQ(std::make_tuple(single.firstRow, single.firstColumn, single.lastRow, single.lastColumn),
              std::make_tuple(1, 1, 1, 1));
}

TEST(XlsxGridReaderTest, CellsShowTheirStoredTextAndLaterCellsOnAClampedPositionWin)
{
    Book book;
    // Five entries, so indexes 0 to 4 are valid. Entry 1 is split into two runs that must be
    // joined with their spaces and line break intact.
    book.sharedStrings = "<si><t>zero</t></si><si><r><t xml:space=\"preserve\">rich  </t></r><r><t>\n text</t></r></si>"
                         "<si><t>2</t></si><si><t>3</t></si><si><t>4</t></si>";
    // One cell for each way of storing a value, then two cells in column B of rows 300 and 450.
    // Both rows clamp to index 299, so the two compete for one place in the map.
    book.sheet(xlsx_fixture::sheetData(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>7</v></c><c r=\"C1\" t=\"b\"><v>0</v></c>"
        "<c r=\"D1\" t=\"b\"><v>1</v></c><c r=\"E1\"><v>45292</v></c><c r=\"F1\" t=\"inlineStr\"><is><t> in \n line </t></is></c>"
        "<c r=\"G1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"H1\"/><c r=\"I1\" s=\"2\"/></row>"
        "<row r=\"300\"><c r=\"B300\"><v>first</v></c></row><row r=\"450\"><c r=\"B450\"><v>second</v></c></row>"));
    const XlsxGridSheet sheet = readFirstSheet(book);
    EXPECT_EQ(cellText(sheet, 0, 0), QStringLiteral("rich  \n text")); // spaces and breaks as written
    // An index past the end of the shared strings falls back to the stored text of the cell, here
    // the index itself.
    EXPECT_EQ(cellText(sheet, 0, 1), QStringLiteral("7")); // only five shared strings
    EXPECT_EQ(cellText(sheet, 0, 2), QStringLiteral("FALSE"));
    EXPECT_EQ(cellText(sheet, 0, 3), QStringLiteral("TRUE"));
    EXPECT_EQ(cellText(sheet, 0, 4), QStringLiteral("45292"));
    EXPECT_EQ(cellText(sheet, 0, 5), QStringLiteral(" in \n line "));
    EXPECT_EQ(cellText(sheet, 0, 6), QStringLiteral("#DIV/0!"));
    EXPECT_EQ(cellText(sheet, 0, 7), QStringLiteral("<none>")); // empty and unstyled
    EXPECT_EQ(cellText(sheet, 0, 8), QString());               // styled: kept
    EXPECT_EQ(sheet.cells.at({0, 8}).styleIndex, 2);
    // B450 comes later in the file and replaces B300, which has the same clamped position.
    EXPECT_EQ(cellText(sheet, 299, 1), QStringLiteral("second"));
    // Column 8 is the styled blank I1, so a cell without text still widens the used range once it
    // is kept.
    EXPECT_EQ(std::make_tuple(sheet.firstRow, sheet.firstColumn, sheet.lastRow, sheet.lastColumn),
              std::make_tuple(0, 0, 299, 8));
}

TEST(XlsxGridReaderTest, ColumnWidthsAndRowHeightsBecomeBoundedPixels)
{
    Book book;
    // Covers a reversed range, a width over the limit, a hidden column, a missing and a
    // non-numeric width, and a range running far past the window. The rows do the same for
    // heights.
    book.sheet(xlsx_fixture::worksheet(
        "<cols><col min=\"3\" max=\"2\" width=\"20\"/><col min=\"5\" max=\"5\" width=\"50\"/>"
        "<col min=\"6\" max=\"6\" width=\"30\" hidden=\"1\"/><col min=\"7\" max=\"7\"/><col min=\"8\" max=\"8\" width=\"nan\"/>"
        "<col min=\"79\" max=\"16384\" width=\"1\"/></cols>"
        "<sheetData><row r=\"1\" ht=\"15\"/><row r=\"2\" ht=\"6\"/><row r=\"3\" ht=\"409\"/><row r=\"4\"/>"
        "<row r=\"5\" ht=\"30\" hidden=\"1\"/><row r=\"9000\" ht=\"30\"/></sheetData>"));
    const XlsxGridSheet sheet = readFirstSheet(book);
    // The pixels follow width * 7 + 5: 20 gives 145 and 1 gives 12. A width of 50 would be 355 and
    // is capped at 260, hidden is 0, and a missing or nan width takes 64. The reversed range 3 to
    // 2 counts as column 3 alone, and 79 to 16384 stops at index 79.
    const std::map<int, double> widths {{2, 145}, {4, 260}, {5, 0}, {6, 64}, {7, 64}, {78, 12}, {79, 12}};
    EXPECT_EQ(sheet.columnWidths, widths);
    // Points become pixels at 96 / 72: 15 gives 20. A height of 6 would be 8 and is raised to 18,
    // 409 is cut to 160, and hidden is 0. Row 4 has no height and so no entry, while row 9000 sets
    // its 40 on index 299.
    const std::map<int, double> heights {{0, 20}, {1, 18}, {2, 160}, {4, 0}, {299, 40}};
    EXPECT_EQ(sheet.rowHeights, heights);
    // Sizes alone do not make a used range; a negative lastRow is how a sheet without content is
    // recognised.
    EXPECT_LT(sheet.lastRow, 0); // nothing stored
}

TEST(XlsxGridReaderTest, StylesTakeRgbFillsBoldFontsAndHorizontalAlignment)
{
    Book book;
    // Fill ids run one ahead of the style indexes here: style 0 uses fill 1, style 3 uses fill 4.
    // Style 4 names font 9 and style 5 names fill 99, neither of which exists.
    book.styles = "<fonts><font/><font><b val=\"0\"/></font></fonts>"
                  "<fills><fill><patternFill patternType=\"none\"/></fill>"
                  "<fill><patternFill><fgColor rgb=\"FFFFFFFF\"/></patternFill></fill>"
                  "<fill><patternFill><fgColor theme=\"4\"/></patternFill></fill>"
                  "<fill><patternFill><fgColor indexed=\"10\"/></patternFill></fill>"
                  "<fill><patternFill><fgColor rgb=\"FF00AA00\"/></patternFill></fill>"
                  "<fill><patternFill><fgColor rgb=\"123\"/></patternFill></fill></fills>"
                  "<cellXfs><xf fillId=\"1\"/><xf fillId=\"2\"/><xf fillId=\"3\"/><xf fillId=\"4\" fontId=\"1\">"
                  "<alignment horizontal=\"center\"/></xf><xf fillId=\"5\" fontId=\"9\"><alignment horizontal=\"right\"/></xf>"
                  "<xf fillId=\"99\"><alignment horizontal=\"general\"/></xf></cellXfs>";
    book.sheet(xlsx_fixture::sheetData(""));
    const std::vector<XlsxCellStyle> styles = readXlsxCellStyles(*open(book.package()));
    ASSERT_EQ(styles.size(), 6u);
    // In order: white, a theme colour, an indexed colour, a malformed rgb value and a fill id out
    // of range. None of them counts as a fill.
    for (int i : {0, 1, 2, 4, 5})
        EXPECT_FALSE(styles[i].hasFill) << i;
    EXPECT_TRUE(styles[3].hasFill);
    EXPECT_EQ(styles[3].fill, QColor(0, 0xAA, 0));
    EXPECT_TRUE(styles[3].bold); // any b child counts
    EXPECT_EQ(styles[3].alignment, int(Qt::AlignHCenter | Qt::AlignVCenter));
    // A font id past the end of the font list reads as not bold.
    EXPECT_FALSE(styles[4].bold);
    EXPECT_EQ(styles[4].alignment, int(Qt::AlignRight | Qt::AlignVCenter));
    // The general alignment comes out as left.
    EXPECT_EQ(styles[5].alignment, int(Qt::AlignLeft | Qt::AlignVCenter));
    for (const XlsxCellStyle& style : styles)
        EXPECT_EQ(style.textColor, QColor(32, 35, 40));

    Book plain;
    plain.sheet(xlsx_fixture::sheetData(""));
    // With no styles set, or styles without cellXfs as below, there is still one entry, so style
    // index 0 can be looked up.
    EXPECT_EQ(readXlsxCellStyles(*open(plain.package())).size(), 1u);
    plain.styles = "<fills/>";
    EXPECT_EQ(readXlsxCellStyles(*open(plain.package())).size(), 1u);
}

// A number cell shows what its format makes of the number, General when it
// has none, whatever text the file stores; text cells stay as they are.
TEST(XlsxGridReaderTest, NumberCellsShowThroughTheirNumberFormats)
{
    Book book;
    // Format 14 is not declared in numFmts and must come from the built-in formats; 164 is
    // declared here. Style 3 carries no format and is there for its wrap flag.
    book.styles = "<numFmts><numFmt numFmtId=\"164\" formatCode=\"0.00\"/></numFmts>"
                  "<cellXfs><xf/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf><alignment wrapText=\"1\"/></xf></cellXfs>";
    // D1 is a string that looks like a number and must not be formatted. E1 names style 99, past
    // the four that exist, and falls back to General.
    book.sheet(xlsx_fixture::sheetData(
        "<row r=\"1\"><c r=\"A1\"><v>6.2555199999999989</v></c><c r=\"B1\" s=\"1\"><v>45292</v></c>"
        "<c r=\"C1\" s=\"2\" t=\"n\"><v>3.14159</v></c><c r=\"D1\" t=\"str\"><v>0.30000000000000004</v></c>"
        "<c r=\"E1\" s=\"99\"><v>1.0000000000000001E-9</v></c></row>"));
    const auto package = open(book.package());
    const std::vector<XlsxCellStyle> styles = readXlsxCellStyles(*package);
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(styles[1].numberFormat, QStringLiteral("mm-dd-yy"));
    EXPECT_EQ(styles[2].numberFormat, QStringLiteral("0.00"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(styles[i].wrap, i == 3) << i;
    // Kept as a variable because the formatting step below rewrites the text of this same sheet.
    XlsxGridSheet sheet = readXlsxGridSheet(*package, readXlsxSheetList(*package).front(), readXlsxSharedStrings(*package));
    EXPECT_EQ(cellText(sheet, 0, 0), QStringLiteral("6.2555199999999989")); // read as stored
    // Styles and the date system must be read first, since both decide the text. Serial 45292 is 1
    // January 2024 when days are counted from 1900; in the 1904 system the same number is a later
    // date.
    formatXlsxGridNumbers(&sheet, styles, readXlsxDate1904(*package));
    const char* shown[] = {"6.25552", "01-01-24", "3.14", "0.30000000000000004", "1e-09"};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(cellText(sheet, 0, c), QLatin1String(shown[c])) << c;

    // A workbook that does not set the flag uses the 1900 system.
    EXPECT_FALSE(readXlsxDate1904(*package));
    book.workbookPr = " date1904=\"1\"";
    EXPECT_TRUE(readXlsxDate1904(*open(book.package())));
}

TEST(XlsxGridReaderTest, MergesKeepFileOrderAndAloneGiveTheSheetAUsedRange)
{
    Book book;
    // The sheet has no cells, so the used range can come from the merges alone.
    book.sheet(xlsx_fixture::worksheet("<sheetData/><mergeCells><mergeCell ref=\"C3:A1\"/>"
                                       "<mergeCell ref=\"B5:D9\"/></mergeCells>"));
    const XlsxGridSheet sheet = readFirstSheet(book);
    ASSERT_EQ(sheet.merges.size(), 2u);
    EXPECT_EQ(std::make_tuple(sheet.merges[0].firstRow, sheet.merges[0].firstColumn, sheet.merges[0].lastRow,
                              sheet.merges[0].lastColumn),
              std::make_tuple(2, 2, 2, 2));
    // The union of C3, which is (2, 2), and B5:D9, which is (4, 1) to (8, 3): the first row comes
    // from one merge and the first column from the other.
    EXPECT_EQ(std::make_tuple(sheet.firstRow, sheet.firstColumn, sheet.lastRow, sheet.lastColumn),
              std::make_tuple(2, 1, 8, 3));
}

// Everything a grid page is painted from.
void expectSameSheet(const XlsxGridSheet& a, const XlsxGridSheet& b, const char* label)
{
    SCOPED_TRACE(label);
    // Fatal on purpose: the loop below tests only the iterator of a, so with unequal sizes the one
    // of b could run past its end. A fatal failure leaves this helper but not the calling test.
    ASSERT_EQ(a.cells.size(), b.cells.size());
    for (auto i = a.cells.begin(), j = b.cells.begin(); i != a.cells.end(); ++i, ++j) {
        // Once the positions differ, the remaining pairs no longer belong together, so comparing
        // on would only add noise.
        ASSERT_EQ(i->first, j->first);
        EXPECT_EQ(i->second.text, j->second.text) << i->first.first << "," << i->first.second;
        EXPECT_EQ(i->second.styleIndex, j->second.styleIndex);
        EXPECT_EQ(i->second.isNumber, j->second.isNumber);
        EXPECT_EQ(i->second.number, j->second.number);
    }
    EXPECT_EQ(a.columnWidths, b.columnWidths);
    EXPECT_EQ(a.rowHeights, b.rowHeights);
    ASSERT_EQ(a.merges.size(), b.merges.size());
    for (std::size_t m = 0; m < a.merges.size(); ++m) {
        EXPECT_EQ(std::make_tuple(a.merges[m].firstRow, a.merges[m].firstColumn, a.merges[m].lastRow, a.merges[m].lastColumn),
                  std::make_tuple(b.merges[m].firstRow, b.merges[m].firstColumn, b.merges[m].lastRow, b.merges[m].lastColumn))
            << m;
    }
    EXPECT_EQ(std::make_tuple(a.firstRow, a.firstColumn, a.lastRow, a.lastColumn),
              std::make_tuple(b.firstRow, b.firstColumn, b.lastRow, b.lastColumn));
}

// Takes the XML of the whole worksheet part, so a caller can damage the root or what surrounds it.
// Shared string indexes 1 and 2 read as "one" and "two", which the tests look for.
XlsxGridSheet readSheetXml(const QByteArray& xml)
{
    Book book;
    book.sharedStrings = "<si><t>zero</t></si><si><t>one</t></si><si><t>two</t></si>";
    book.sheet(xml);
    return readFirstSheet(book);
}

// Long enough to be read in several slices; rows, cells and merges far past
// the window land on its last row and column, so they change what the first
// page shows.
QByteArray clampedSheetBody()
{
    QByteArray rows;
    // Column CZ is number 104 and clamps to index 79. From row 300 on, the rows share index 299
    // and the last writer wins. Row 6999 is hidden and row 7000, a multiple of 7, has a height, so
    // the order of these two decides the final height.
    for (int r = 1; r <= 7000; ++r) {
        const QByteArray n = QByteArray::number(r);
        rows += "<row r=\"" + n + "\"" + (r % 7 == 0 ? " ht=\"40\"" : "") + (r == 6999 ? " hidden=\"1\"" : "")
            + ">\n <c r=\"A" + n + "\" t=\"s\"><v>" + QByteArray::number(r % 3) + "</v></c><c r=\"CZ" + n + "\"><v>" + n
            + "</v></c><c r=\"D" + n + "\" s=\"1\"/></row>\n";
    }
    // A late row whose cells name places inside the window.
    rows += "<row r=\"9000\"><c r=\"B1\" t=\"inlineStr\"><is><t>late</t></is></c><c r=\"C299\" t=\"s\"><v>2</v></c></row>";
    // The first merge is cut at the last row, the second at the last column. The loop adds 2330
    // more; many become equal after clamping and are still kept.
    QByteArray merges = "<mergeCell ref=\"B290:E400\"/><mergeCell ref=\"BZ3:DD7\"/>";
    for (int r = 10; r < 7000; r += 3)
        merges += "<mergeCell ref=\"A" + QByteArray::number(r) + ":B" + QByteArray::number(r + 1) + "\"/>";
    // The prefixed sheetData tag, the space in its end tag and a merge count of 9 that does not
    // match the content are all part of the test: none may change the result.
    return "<sheetViews><sheetView workbookViewId=\"0\"/></sheetViews><cols><col min=\"2\" max=\"3\" width=\"20\"/></cols>"
           "<x:sheetData xmlns:x=\"" + xlsx_fixture::kMain + "\">" + rows + "</x:sheetData ><mergeCells count=\"9\">" + merges
        + "</mergeCells><pageMargins left=\"0.7\"/>";
}

// The prolog goes directly before the root, which lets a test steer between slicing and reading
// one tree without touching the content.
QByteArray worksheetWithProlog(const QByteArray& prolog, const QByteArray& children)
{
    return prolog + "<worksheet xmlns=\"" + xlsx_fixture::kMain + "\">" + children + "</worksheet>\n";
}

TEST(XlsxGridReaderTest, ALargeSheetReadInSlicesGivesWhatTheWholeTreeGives)
{
    const QByteArray body = clampedSheetBody();
    const XlsxGridSheet sliced = readSheetXml(worksheetWithProlog("<?xml version=\"1.0\"?>\n", body));
    // A comment before the root keeps the part from being sliced.
    const XlsxGridSheet whole = readSheetXml(worksheetWithProlog("<?xml version=\"1.0\"?><!-- tree -->", body));
    // Agreement alone would not show a mistake common to both ways of reading, so fixed values are
    // checked after it.
    expectSameSheet(sliced, whole, "sliced vs tree");
    // The late row is number 9000, yet its cells land on B1 and C299: a cell's own reference
    // decides its place, not the row around it.
    EXPECT_EQ(cellText(sliced, 0, 1), QStringLiteral("late"));
    EXPECT_EQ(cellText(sliced, 298, 2), QStringLiteral("two"));
    EXPECT_EQ(cellText(sliced, 299, 79), QStringLiteral("7000"));
    // 7000 % 3 is 1, so the last row to reach index 299 names shared string 1.
    EXPECT_EQ(cellText(sliced, 299, 0), QStringLiteral("one")); // A7000
    // About 53.3 pixels; the hidden row before it had set 0 on the same index.
    EXPECT_EQ(sliced.rowHeights.at(299), 40 * 96.0 / 72.0);     // row 7000, after the hidden 6999
    EXPECT_EQ(sliced.columnWidths.at(1), 145);
    // The two clipped merges plus one for each r from 10 up to 6997 in steps of 3, which is 2330.
    ASSERT_EQ(sliced.merges.size(), 2332u);
    EXPECT_EQ(std::make_tuple(sliced.merges[0].firstRow, sliced.merges[0].lastRow, sliced.merges[0].lastColumn),
              std::make_tuple(289, 299, 4));
    // BZ is number 78, index 77, and stays; DD is number 108 and clamps to 79.
    EXPECT_EQ(std::make_tuple(sliced.merges[1].firstColumn, sliced.merges[1].lastColumn), std::make_tuple(77, 79));
    EXPECT_EQ(std::make_tuple(sliced.firstRow, sliced.firstColumn, sliced.lastRow, sliced.lastColumn),
              std::make_tuple(0, 0, 299, 79));
}

// Parts the slices cannot stand for are read as one tree, with its results;
// one the tree refuses gives an empty sheet either way.
TEST(XlsxGridReaderTest, PartsThatCannotBeSlicedAreReadAsOneTree)
{
    // B500 lies past the window, so each readable case also shows that clamping works on its
    // route.
    const QByteArray rows = "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>"
                            "<row r=\"500\"><c r=\"B500\"><v>5</v></c></row></sheetData>";
    const QByteArray cols = "<cols><col min=\"1\" max=\"1\" width=\"20\"/></cols>";
    const QByteArray nestedCols = "<sheetPr><cols><col min=\"1\" max=\"1\" width=\"30\"/></cols></sheetPr>";
    QByteArray utf16 = QByteArray("\xFF\xFE");
    const QString text = QString::fromUtf8(worksheetWithProlog("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", cols + rows));
    // size() counts 16-bit units, hence the factor of two. The units are copied in host byte
    // order, so the FF FE mark before them fits a little-endian machine.
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // The damaged cases contain complete cols and rows, so an empty result shows that nothing read
    // before the error is kept. Cutting 12 bytes from rows removes exactly its closing sheetData
    // tag.
    const struct {
        const char* label;
        QByteArray xml;
        double width; // column A; 0: the sheet is empty
    } cases[] = {
        {"plain", worksheetWithProlog("", cols + rows), 145},
        {"utf-16", utf16, 145},
        {"comment first", worksheetWithProlog("<!-- c -->", cols + rows), 145},
        // The tree takes the first cols anywhere, here inside sheetPr.
        {"section nested first", worksheetWithProlog("", nestedCols + cols + rows), 215},
        {"text after the root", worksheetWithProlog("", cols + rows) + "<!-- after -->", 145},
        {"malformed tail", worksheetWithProlog("", cols + rows + "<pageSetup><x></y></pageSetup>"), 0},
        {"section closed by another name", worksheetWithProlog("", cols + rows.left(rows.size() - 12) + "</sheetDatx>"), 0},
        {"root never closed", worksheetWithProlog("", cols + rows).replace("</worksheet>", ""), 0},
    };
    for (const auto& c : cases) {
        const XlsxGridSheet sheet = readSheetXml(c.xml);
        if (c.width == 0) {
            EXPECT_TRUE(sheet.cells.empty() && sheet.columnWidths.empty()) << c.label;
            EXPECT_LT(sheet.lastRow, 0) << c.label;
            continue;
        }
        // The whole map is compared, so a width taken from both the nested and the outer cols
        // would show as well: 30 gives 215 and 20 gives 145.
        EXPECT_EQ(sheet.columnWidths, (std::map<int, double> {{0, c.width}})) << c.label;
        EXPECT_EQ(cellText(sheet, 0, 0), QStringLiteral("one")) << c.label;
        EXPECT_EQ(cellText(sheet, 299, 1), QStringLiteral("5")) << c.label;
        EXPECT_EQ(sheet.cells.size(), 2u) << c.label;
    }
}

TEST(XlsxGridReaderTest, MissingOrMalformedPartsGiveEmptyResults)
{
    // The sheet has neither name nor id, the shared strings break off midway, and the
    // relationships and worksheet parts are absent.
    const auto package = open(zip_fixture::build({{"xl/workbook.xml", "<workbook><sheets><sheet/></sheets></workbook>"},
                                                  {"xl/sharedStrings.xml", "<sst><si>"}}));
    const std::vector<XlsxSheetEntry> sheets = readXlsxSheetList(*package);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(readXlsxWorkbookRelationships(*package).empty());
    EXPECT_TRUE(readXlsxSharedStrings(*package).empty());
    // The listed sheet points at a part the package does not hold; the result keeps the fallback
    // name and has no content.
    const XlsxGridSheet sheet = readXlsxGridSheet(*package, sheets.front(), {});
    EXPECT_EQ(sheet.name, QStringLiteral("Sheet1"));
    EXPECT_TRUE(sheet.cells.empty());
    EXPECT_LT(sheet.lastRow, 0);
}

} // namespace
