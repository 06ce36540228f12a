/*
 * Checks the reading of binary Excel workbooks at two levels. Most reader tests assemble BIFF
 * records in memory, wrap them in a compound file, run the legacy parser on it and compare the
 * resulting sheets, cells, merges, title and warnings. The others call the record splitter, the
 * string readers and the number formatters directly, with an ExcelFormatContext filled by hand in
 * place of a workbook's own format records. Each test builds its own input, so none depends on
 * another having run.
 */
#include "core/convert_error.h"
#include "legacy_office/excel_reader.h"
#include "legacy_office/legacy_limits.h"
#include "legacy_office/legacy_office_parser.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/compound_file_writer.h"
#include "tests/support/legacy_fixture.h"
#include "tests/support/legacy_parse.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>
#include <map>

using namespace biff_fixture;
using word_fixture::le16;
using word_fixture::le32;

namespace {

// The fixed file name matters to callers: the parser takes the document title from it, and the dot
// inside the name shows that just the last suffix is dropped, giving "Quarterly.report".
bool readWorkbook(const QByteArray& stream, LegacyOfficeDocument* doc, QString* error = nullptr)
{
    return glimra_test::parseLegacyBytes(xlsFile(stream), QStringLiteral("/tmp/Quarterly.report.xls"), doc, error);
}

// One sheet named Data holding the records.
LegacyOfficeDocument readCells(const QByteArray& cells, const QByteArray& globals = QByteArray())
{
    LegacyOfficeDocument doc;
    QString error;
    // EXPECT is used because a fatal gtest assertion can't stand in a function that returns a
    // value. A refused workbook is therefore recorded as a failure and the document is still
    // returned.
    EXPECT_TRUE(readWorkbook(workbookStream(globals, {{QStringLiteral("Data"), cells}}), &doc, &error)) << error;
    return doc;
}

// "row,column" -> text of the first sheet; a later cell of a position wins.
std::map<QString, QString> cellMap(const LegacyOfficeDocument& doc, std::size_t sheet = 0)
{
    std::map<QString, QString> cells;
    // A sheet index past the end gives an empty map, so a missing sheet shows up as a failed
    // comparison and not as an access out of bounds.
    if (sheet < doc.sheets.size())
        for (const LegacySheetCell& cell : doc.sheets[sheet].cells)
            cells[QStringLiteral("%1,%2").arg(cell.row).arg(cell.column)] = cell.text;
    return cells;
}

QString encryptedMessage()
{
    return QStringLiteral("This document is encrypted or password-protected and cannot be previewed.");
}

TEST(ExcelReader, ReadsSheetsInOffsetOrderEachWithItsOwnRecords)
{
    // The last argument is the directory order: the nameless third sheet is entered first, then
    // First, then Second. The substreams themselves stay in the order listed, and the result has
    // to follow them. Every sheet has its single cell at a different position, so records credited
    // to the wrong sheet would show.
    const QByteArray stream = workbookStream(QByteArray(),
                                             {{QStringLiteral("First"), number(0, 0, 1)},
                                              {QStringLiteral("Second"), number(1, 1, 2)},
                                              {QString(), number(2, 2, 3)}},
                                             {2, 0, 1});
    LegacyOfficeDocument doc;
    QString error;
    ASSERT_TRUE(readWorkbook(stream, &doc, &error)) << error;
    ASSERT_EQ(doc.sheets.size(), 3u);
    EXPECT_EQ(doc.kind, LegacyKindExcel);
    EXPECT_EQ(doc.title, QStringLiteral("Quarterly.report"));
    EXPECT_EQ(doc.sheets[0].name, QStringLiteral("First"));
    EXPECT_EQ(doc.sheets[1].name, QStringLiteral("Second"));
    // The nameless sheet was first in the directory.
    EXPECT_EQ(doc.sheets[2].name, QStringLiteral("Sheet1"));
    EXPECT_EQ(cellMap(doc, 0), (std::map<QString, QString> {{"0,0", "1"}}));
    EXPECT_EQ(cellMap(doc, 1), (std::map<QString, QString> {{"1,1", "2"}}));
    EXPECT_EQ(cellMap(doc, 2), (std::map<QString, QString> {{"2,2", "3"}}));
    // maxRow is the zero-based index of the last used row, not a count: the single cell in row 1
    // gives 1.
    EXPECT_EQ(doc.sheets[1].maxRow, 1);
    EXPECT_EQ(doc.warnings.last(),
              QStringLiteral("Version 1 reads BIFF worksheet values and merged ranges; charts, macros and exact Excel "
                             "formatting are not rendered yet."));
}

TEST(ExcelReader, NamelessSheetsAreNumberedByDirectoryPosition)
{
    // Named sheets use up a number too. The second nameless sheet stands third in the directory
    // and so becomes Sheet3, not Sheet2.
    const QByteArray stream =
        workbookStream(QByteArray(), {{QString(), number(0, 0, 1)}, {QStringLiteral("Named"), number(0, 0, 2)},
                                      {QString(), number(0, 0, 3)}});
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readWorkbook(stream, &doc));
    ASSERT_EQ(doc.sheets.size(), 3u);
    EXPECT_EQ(doc.sheets[0].name, QStringLiteral("Sheet1"));
    EXPECT_EQ(doc.sheets[1].name, QStringLiteral("Named"));
    EXPECT_EQ(doc.sheets[2].name, QStringLiteral("Sheet3"));
}

TEST(ExcelReader, WithoutDirectoryTheWholeStreamIsOneSheet)
{
    LegacyOfficeDocument doc;
    // The stream has a BOF, one label and an EOF but no sheet entries, so there is neither a name
    // nor an offset to go by. The sheet gets the same default name as a nameless first sheet.
    ASSERT_TRUE(readWorkbook(bof() + label(0, 0, QStringLiteral("alone")) + eof(), &doc));
    ASSERT_EQ(doc.sheets.size(), 1u);
    EXPECT_EQ(doc.sheets[0].name, QStringLiteral("Sheet1"));
    EXPECT_EQ(cellMap(doc), (std::map<QString, QString> {{"0,0", "alone"}}));
    EXPECT_EQ(doc.warnings.first(),
              QStringLiteral("The workbook sheet directory was missing; records were exposed as a single worksheet."));
}

TEST(ExcelReader, Refusals)
{
    // A FILEPASS record refuses the workbook even where its cells could be read. Blank records
    // give no cells, so a workbook of nothing else counts as unreadable. The last stream announces
    // a 16-byte payload and holds one byte of it, so not even its first record is complete; its
    // length is passed explicitly because the bytes contain NULs.
    struct Case {
        const char* name;
        QByteArray stream;
        QString message;
    } cases[] = {
        {"encrypted although readable", workbookStream(filePass(), {{QStringLiteral("S"), number(0, 0, 1)}}),
         encryptedMessage()},
        {"only empty cells", workbookStream(QByteArray(), {{QStringLiteral("S"), blank(0, 0) + blank(1, 1)}}),
         QStringLiteral("No readable cells were found in the legacy Excel workbook.")},
        {"no complete record", QByteArray("\x09\x08\x10\x00\x00", 5),
         QStringLiteral("No BIFF records were found in the legacy Excel workbook.")},
    };
    for (const Case& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        EXPECT_FALSE(readWorkbook(c.stream, &doc, &error)) << c.name;
        EXPECT_EQ(error, c.message) << c.name;
    }
    // A Book stream is read when Workbook is missing; a short one is a missing part.
    LegacyOfficeDocument doc;
    QString error;
    EXPECT_TRUE(glimra_test::parseLegacyBytes(
        cfb_fixture::build({{QStringLiteral("Book"), workbookStream(QByteArray(), {{QStringLiteral("S"), number(0, 0, 5)}})}}),
        QStringLiteral("old.xls"), &doc, &error))
        << error;
    // Two bytes are treated as if the stream were absent, while the five bytes of the last case
    // above get as far as the record splitter and fail with a different message.
    EXPECT_FALSE(
        glimra_test::parseLegacyBytes(cfb_fixture::build({{QStringLiteral("Workbook"), QByteArray("\x01\x02", 2)}}),
                                      QStringLiteral("short.xls"), &doc, &error));
    EXPECT_EQ(error, QStringLiteral("The document is missing a required part (Workbook) and cannot be previewed."));
}

TEST(ExcelReader, CellRecords)
{
    const double onePointFive = 1.5;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &onePointFive, sizeof bits);
    // An RK value keeps the upper 30 bits of a double and uses the two lowest bits as flags. 1.5
    // has the high word 0x3FF80000, whose low bits are already clear, so it survives exactly.
    const std::uint32_t rkOnePointFive = std::uint32_t(bits >> 32) & 0xFFFFFFFCu;

    // In an RK value, flag 2 means a 30-bit integer and flag 1 a division by 100, so (12345 << 2)
    // | 3 reads as 123.45. A formula with a text result takes its text from the STRING record
    // after it; the second STRING has no formula waiting and must change nothing. The formula at
    // 4,4 has an unknown result kind and gives no cell.
    const QByteArray cells = rk(0, 0, 0x00000002) + rk(0, 1, rkOnePointFive) + rk(0, 2, (12345u << 2) | 3)
        + mulRk(3, 1, {{0, (7u << 2) | 2}, {0, (8u << 2) | 2}, {0, (9u << 2) | 2}})
        + formulaSpecial(4, 0, 0) + string(QStringLiteral("from formula")) + string(QStringLiteral("stray"))
        + formulaSpecial(4, 1, 1, 1) + formulaSpecial(4, 2, 1, 0) + formulaSpecial(4, 3, 2, 0x17)
        + formulaSpecial(4, 4, 7) + formulaNumber(4, 5, 2.25) + boolErr(5, 0, 5, true) + boolErr(5, 1, 1, false)
        + boolErr(5, 2, 0, false) + label(6, 0, QStringLiteral("label\x01text")) + number(7, 0, 10) + number(7, 0, 11);
    const LegacyOfficeDocument doc = readCells(cells);
    // The maps are compared whole, so a cell too many fails as well as a missing one. Error code 5
    // has no Excel name and is shown by number, and the control character inside the label is
    // dropped.
    const std::map<QString, QString> expected {
        {"0,0", "0"},        {"0,1", "1.5"},          {"0,2", "123.45"}, {"3,1", "7"},
        {"3,2", "8"},        {"3,3", "9"},            {"4,0", "from formula"}, {"4,1", "TRUE"},
        {"4,2", "FALSE"},    {"4,3", "#REF!"},        {"4,5", "2.25"},   {"5,0", "#ERROR(5)"},
        {"5,1", "TRUE"},     {"5,2", "FALSE"},        {"6,0", "labeltext"}, {"7,0", "11"}};
    EXPECT_EQ(cellMap(doc), expected);
    // Both cells of one position are kept, in record order.
    EXPECT_EQ(doc.sheets[0].cells.back().text, QStringLiteral("11"));
    EXPECT_EQ(doc.sheets[0].cells[doc.sheets[0].cells.size() - 2].text, QStringLiteral("10"));
}

TEST(ExcelReader, ErrorCellsShowExcelsNames)
{
    const std::pair<int, const char*> codes[] = {{0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"},
                                                 {0x17, "#REF!"},  {0x1D, "#NAME?"},  {0x24, "#NUM!"},
                                                 {0x2A, "#N/A"},   {0x2B, "#ERROR(43)"}};
    for (const auto& code : codes) {
        // Every code goes in twice, as an error cell and as a formula's cached result, and both
        // must give the same text. A code without a name appears in decimal: 0x2B becomes
        // #ERROR(43).
        const LegacyOfficeDocument doc = readCells(boolErr(0, 0, code.first, true) + formulaSpecial(0, 1, 2, code.first));
        EXPECT_EQ(cellMap(doc), (std::map<QString, QString> {{"0,0", code.second}, {"0,1", code.second}}))
            << code.first;
    }
}

// Charts are substreams of their own (BOF to EOF) inside a sheet's records,
// or a chart sheet's whole substream; their cached series are no cells.
TEST(ExcelReader, ChartSubstreamsGiveNoCells)
{
    // The chart holds a second chart. The value at 5,5 comes after the inner EOF but still before
    // the outer one, so a reader that resumed at the first EOF, without counting depth, would show
    // it as a cell.
    const QByteArray chart = bof(0x0020) + number(0, 0, 1) + label(3, 3, QStringLiteral("Series"))
        + bof(0x0020) + number(4, 4, 9) + eof() + number(5, 5, 8) + eof();
    // The number at 1,0 follows the embedded chart and must still be read. Chart1 is a chart from
    // its own BOF on: it keeps its place in the sheet list but stays without cells, so After
    // remains the third sheet.
    const QByteArray stream = workbookStream(
        QByteArray(), {{QStringLiteral("Data"), label(0, 0, QStringLiteral("HEADER TEXT A1")) + chart + number(1, 0, 2)},
                       {QStringLiteral("Chart1"), number(0, 0, 7) + label(1, 1, QStringLiteral("Cached")), 0x0020},
                       {QStringLiteral("After"), number(2, 2, 3)}});
    LegacyOfficeDocument doc;
    QString error;
    ASSERT_TRUE(readWorkbook(stream, &doc, &error)) << error;
    ASSERT_EQ(doc.sheets.size(), 3u);
    EXPECT_EQ(cellMap(doc, 0), (std::map<QString, QString> {{"0,0", "HEADER TEXT A1"}, {"1,0", "2"}}));
    // The chart's values reach down to row 5; they must not widen the sheet's extent either.
    EXPECT_EQ(doc.sheets[0].maxRow, 1);
    EXPECT_EQ(doc.sheets[1].name, QStringLiteral("Chart1"));
    EXPECT_TRUE(doc.sheets[1].cells.empty());
    EXPECT_EQ(cellMap(doc, 2), (std::map<QString, QString> {{"2,2", "3"}}));
}

TEST(ExcelReader, GridLimitsAndMerges)
{
    // The grid ends at row 1999 and column 199, so the first number is the last one inside and the
    // next two are dropped. Merges are given as first row, last row, first column, last column.
    // One that runs over an edge is clipped, 2500 to 1999 and 250 to 199; the two whose end lies
    // before their start are left out.
    const QByteArray cells = number(1999, 199, 1) + number(2000, 0, 2) + number(0, 200, 3)
        + mergedCells({{5, 2500, 0, 1}, {0, 0, 5, 3}, {10, 9, 0, 0}, {1, 2, 2, 250}});
    const LegacyOfficeDocument doc = readCells(cells);
    const LegacyOfficeSheet& sheet = doc.sheets[0];
    EXPECT_EQ(cellMap(doc), (std::map<QString, QString> {{"1999,199", "1"}}));
    ASSERT_EQ(sheet.merges.size(), 2u);
    EXPECT_EQ(sheet.merges[0].firstRow, 5);
    EXPECT_EQ(sheet.merges[0].lastRow, 1999);
    EXPECT_EQ(sheet.merges[1].lastColumn, 199);
    EXPECT_EQ(sheet.maxRow, 1999);
    EXPECT_EQ(sheet.maxColumn, 199);

    // The sheet above already reaches both limits, so it can't show whether dropped cells count
    // towards the extent. Here the one kept cell at 2,3 must set it alone.
    const LegacyOfficeDocument small = readCells(number(2, 3, 1) + number(2000, 0, 2) + number(0, 200, 3));
    EXPECT_EQ(small.sheets[0].maxRow, 2);
    EXPECT_EQ(small.sheets[0].maxColumn, 3);
}

TEST(ExcelReader, MergedCellsRecordTakesOnlyWholeRanges)
{
    // Two ranges declared, one and a half present.
    QByteArray payload = le16(2) + le16(1) + le16(2) + le16(3) + le16(4) + le16(7) + le16(8);
    // Two ranges would need 18 bytes with the count, and the payload has 14, so reading stops by
    // the bytes present and not by the declared count. The number cell is there because a workbook
    // without cells is refused.
    const LegacyOfficeDocument doc = readCells(number(0, 0, 1) + record(0x00E5, payload));
    ASSERT_EQ(doc.sheets[0].merges.size(), 1u);
    EXPECT_EQ(doc.sheets[0].merges[0].lastColumn, 4);
}

// An SST whose strings run over two CONTINUE records; the first CONTINUE
// switches a string from 8-bit to 16-bit characters in its middle.
TEST(ExcelReader, SharedStringsAcrossContinueRecords)
{
    const QByteArray sstPayload = le32(3) + le32(3) + le16(6) + QByteArray(1, '\0') + QByteArray("abc");
    // When a string is cut inside its characters, the CONTINUE record starts with a fresh flag
    // byte that sets the width of the rest. Here 1 switches "abc" to 16-bit for its last three
    // characters. Taking that byte for text would shift everything after it.
    QByteArray continue1 = QByteArray(1, '\x01');
    // The literal is split because "\xE9f" would be read as one longer hex escape. The cast to an
    // unsigned byte keeps 0xE9 from being sign-extended to 0xFFE9 where char is signed.
    for (const char c : QByteArray("d\xE9" "f"))
        continue1 += le16(std::uint8_t(c));
    continue1 += le16(4) + QByteArray(1, '\0') + QByteArray("wx");
    const QByteArray continue2 = QByteArray(1, '\0') + QByteArray("yz") + le16(2) + QByteArray(1, '\x01') + le16(0x3A9)
        + le16('!');
    const QByteArray globals = record(0x00FC, sstPayload) + record(0x003C, continue1) + record(0x003C, continue2);
    // The table holds three strings, so index 3 points past its end; that record must give no
    // cell.
    const LegacyOfficeDocument doc = readCells(labelSst(0, 0, 0) + labelSst(0, 1, 1) + labelSst(0, 2, 2) + labelSst(0, 3, 3),
                                               globals);
    EXPECT_EQ(cellMap(doc), (std::map<QString, QString> {{"0,0", QStringLiteral("abcd\u00e9f")},
                                                          {"0,1", QStringLiteral("wxyz")},
                                                          {"0,2", QStringLiteral("\u03a9!")}}));
}

TEST(ExcelReader, SharedStringSkipsPastTheDataEndTheTable)
{
    // A rich string with 0xFFFF runs and a 4 GiB extended block: in 32 bits
    // the skip wraps to 0x3FFFB bytes and the table goes on reading the
    // padding; the skip runs past the data, so the table ends there.
    QByteArray first = le32(3) + le32(3) + le16(2) + QByteArray(1, '\0') + QByteArray("ok");
    // The flags 0x0C announce both formatting runs and an extended block. The runs take 0xFFFF x 4
    // = 0x3FFFC bytes, and adding 0xFFFFFFFF gives 0x10003FFFB, which needs more than 32 bits.
    first += le16(3) + QByteArray(1, '\x0C') + le16(0xFFFF) + le32(0xFFFFFFFF) + QByteArray("bad");
    // The padding is exactly as long as the wrapped skip, so arithmetic in 32 bits would land on a
    // well-formed string and return "ghost".
    QByteArray padding(0x3FFFB, 'p');
    padding += le16(5) + QByteArray(1, '\0') + QByteArray("ghost");
    // "bad" is left out although its three characters are present: a string counts only once the
    // data behind it has been skipped in full.
    const std::vector<QString> strings = readSharedStrings({first, padding});
    EXPECT_EQ(strings, std::vector<QString> {QStringLiteral("ok")});

    // A skip that ends exactly at the end of the data completes its string.
    const QByteArray exact = le32(1) + le32(1) + le16(2) + QByteArray(1, '\x08') + le16(1) + QByteArray("hi") + le32(0);
    // The single run takes four bytes, which are the last four of the data. A bounds check that
    // refused to end at the very end would lose "hi".
    EXPECT_EQ(readSharedStrings({exact}), std::vector<QString> {QStringLiteral("hi")});
}

TEST(ExcelReader, LabelsAndFormatsInBothForms)
{
    // A BIFF8 label with 16-bit characters, and a short one read in the code page.
    QByteArray wide = le16(0) + le16(0) + le16(0) + le16(2) + QByteArray(1, '\x01') + le16(0x4E2D) + le16(0x6587);
    EXPECT_EQ(readLabelText(wide, 1252), QStringLiteral("\u4e2d\u6587"));
    // This form has no flag byte after the length, and the bytes go through the code page: 0x80 is
    // the euro sign in 1252. Three characters are declared but one is present, and that one is
    // returned.
    EXPECT_EQ(readLabelText(le16(0) + le16(0) + le16(0) + le16(3) + QByteArray("\x80"), 1252), QStringLiteral("\u20ac"));
    EXPECT_EQ(readLabelText(QByteArray(7, '\0'), 1252), QString());

    // The first record has a 16-bit length and a flag byte before the text, the second an 8-bit
    // length followed directly by it. With nothing after the format index the code is empty.
    EXPECT_EQ(readFormatRecordCode(le16(164) + le16(4) + QByteArray(1, '\0') + QByteArray("0.00")), QStringLiteral("0.00"));
    EXPECT_EQ(readFormatRecordCode(le16(164) + QByteArray(1, '\x03') + QByteArray("d/m")), QStringLiteral("d/m"));
    EXPECT_EQ(readFormatRecordCode(le16(164)), QString());
}

TEST(ExcelReader, NumbersGoThroughTheWorkbookFormats)
{
    // Cells name an XF by its position, and the XF names a format: position 1 is format 14, 2 is
    // 164, 3 is 165 and 4 is 49. The 1904 date mode moves serial 45000 on by 1462 days, from
    // 2023-03-15 to 2027-03-16.
    const QByteArray globals = format(164, QStringLiteral("0.00")) + format(165, QStringLiteral("yyyy\"x\"mm"))
        + xf(0) + xf(14) + xf(164) + xf(165) + xf(49) + dateMode(true);
    // The custom date format decides only that the value is a date; the text comes out in the
    // fixed year-month-day form. XF 99 doesn't exist, and its number is shown plainly.
    const LegacyOfficeDocument doc = readCells(number(0, 0, 45000, 1) + number(0, 1, 3.14159, 2)
                                                   + number(0, 2, 45000, 3) + number(0, 3, 7, 4) + number(0, 4, 7, 99),
                                               globals);
    EXPECT_EQ(cellMap(doc), (std::map<QString, QString> {{"0,0", "2027-03-16"},
                                                          {"0,1", "3.14"},
                                                          {"0,2", "2027-03-16"},
                                                          {"0,3", "7"},
                                                          {"0,4", "7"}}));
}

TEST(ExcelValueFormat, SerialDates)
{
    // A time is added to a date format as soon as the serial has a fraction, and for format 22
    // even at midnight. 1.9999999999 must stay at 23:59 of its own day and not round up into the
    // next. Serials too large for a date, NaN and infinity give an empty string, which callers can
    // take as "no date".
    struct Case {
        double serial;
        bool date1904;
        int formatIndex;
        const char* text;
    } cases[] = {
        {45000, false, 14, "2023-03-15"},
        {45000, true, 14, "2027-03-16"},
        {0.5, false, 20, "12:00:00"},
        {45000.75, false, 14, "2023-03-15 18:00"},
        {45000, false, 22, "2023-03-15 00:00"},
        {1.9999999999, false, 14, "1899-12-31 23:59"},
        {1e300, false, 14, ""},
        {-1e300, false, 14, ""},
        {1e12, false, 14, ""},
        {std::numeric_limits<double>::quiet_NaN(), false, 14, ""},
        {std::numeric_limits<double>::infinity(), false, 14, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatExcelSerialDate(c.serial, c.date1904, c.formatIndex), QString::fromUtf8(c.text)) << c.serial;
}

TEST(ExcelValueFormat, DateCodes)
{
    // Letters in quotes or brackets are no date codes, so the d in [Red] and in "day" doesn't
    // count. A false result doesn't mean a plain number: mm:ss is refused here and accepted by
    // isTimeOnlyFormatCode.
    struct Case {
        const char* code;
        bool date;
    } cases[] = {
        {"yyyy\"\u5e74\"m\"\u6708\"", true}, {"[Red]0.00", false}, {"\\d0", true}, {"mm:ss", false},
        {"h", false},  {"s", false}, {"h:mm", true}, {"hh:ss", true}, {"\"day\"0", false}, {"[h]:mm", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isDateFormatCode(QString::fromUtf8(c.code)), c.date) << c.code;
}

TEST(ExcelValueFormat, CellValues)
{
    ExcelFormatContext context;
    context.xfFormatIndexes = {0, 14, 164, 165, 49};
    context.formatCodes[164] = QStringLiteral("0.0%");
    context.formatCodes[165] = QStringLiteral("@");
    // Noise from binary fractions is rounded away, and negative zero loses its sign. 1e300 has a
    // date format but is no possible date, so it falls back to the plain number. An XF out of
    // range does the same.
    struct Case {
        double value;
        int xf;
        const char* text;
    } cases[] = {
        {3.0000000000001, 0, "3"}, {1e16, 0, "1e+16"}, {0.1 + 0.2, 0, "0.3"}, {-0.0, 0, "0"},
        {45000, 1, "2023-03-15"},  {0.256, 2, "25.6%"}, {12.5, 3, "12.5"},   {12.5, 99, "12.5"},
        {1e300, 1, "1e+300"},      {7, 4, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatExcelCellValue(c.value, c.xf, context), QString::fromUtf8(c.text)) << c.value;
    EXPECT_EQ(formatExcelCellValue(std::numeric_limits<double>::quiet_NaN(), 0, context), QString());
}

// Formats of time parts alone show the time as they write it, on any day,
// and zero as their zero time; built-in time formats too.
TEST(ExcelValueFormat, TimeOnlyFormatsShowTheTimeTheyWrite)
{
    ExcelFormatContext context;
    context.xfFormatIndexes = {0, 164, 165, 20, 19, 166, 45, 167};
    context.formatCodes[164] = QStringLiteral("HH:MM");
    context.formatCodes[165] = QStringLiteral("h:mm:ss AM/PM");
    context.formatCodes[166] = QStringLiteral("[h]:mm");
    context.formatCodes[167] = QStringLiteral("[mm]:ss");
    // The fractions lie slightly below the time they stand for: 0.2736111111 of a day is
    // 393.99999998 minutes, which cutting off would show as 06:33. Bracketed units count on past
    // their usual limit, so 1.5 days is 36:00 and an hour and a half 90:00.
    struct Case {
        double value;
        int xf;
        const char* text;
    } cases[] = {
        {0.2736111111, 1, "06:34"},     {45000.2736111111, 1, "06:34"}, {0, 1, "00:00"},
        {45000.7736111111, 2, "6:34:00 PM"}, {0, 2, "12:00:00 AM"}, {0.5, 3, "12:00"},
        {45000.25, 4, "6:00:00 AM"},    {1.5, 5, "36:00"}, {45000.00070601851, 6, "01:01"},
        {1.0 / 24 * 1.5, 7, "90:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatExcelCellValue(c.value, c.xf, context), QString::fromUtf8(c.text)) << c.value << " " << c.xf;
    for (const char* code : {"hh:mm", "h:mm AM/PM", "HH:MM:SS", "[h]:mm", "[mm]:ss", "mm:ss"})
        EXPECT_TRUE(isTimeOnlyFormatCode(QString::fromLatin1(code))) << code;
    // One date code is enough to rule a format out, and a month code alone is no time, although m
    // also stands for minutes. Letters in quotes or in a colour name don't count.
    for (const char* code : {"yyyy-mm-dd hh:mm", "d h:mm", "mmm", "[Red]0", "0.00", "\"h\"0"})
        EXPECT_FALSE(isTimeOnlyFormatCode(QString::fromLatin1(code))) << code;
}

// Binary workbooks show numbers through the same formatter as .xlsx: the
// accounting zero, the built-in mm:ss.0 and decimals of seconds.
TEST(ExcelValueFormat, AccountingZerosAndSecondDecimalsAsInXlsx)
{
    ExcelFormatContext context;
    context.xfFormatIndexes = {0, 44, 47, 164, 165};
    context.formatCodes[164] = QStringLiteral("ss.00");
    context.formatCodes[165] = QStringLiteral("[$-F400]h:mm:ss\\ AM/PM;[$-F400]h:mm:ss\\ AM/PM;_-* \"\"??_-;_-@_-");
    const double second = 1.0 / 86400;
    // 1.2 is 4:48:00 in the morning, and a format without hours leaves the 4 out: 48:00.0. Seconds
    // are rounded to the decimals the format asks for, so 10.63 gives 10.6 or 10.63. In the last
    // case zero takes the third section of the format, which has no time codes, instead of showing
    // midnight.
    struct Case {
        double value;
        int xf;
        const char* text;
    } cases[] = {
        {0, 1, "$ -"},         {1234.5, 1, "$ 1,234.50"}, {1.2, 2, "48:00.0"}, {10.63 * second, 2, "00:10.6"},
        {10.63 * second, 3, "10.63"}, {0, 4, " 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatExcelCellValue(c.value, c.xf, context), QString::fromUtf8(c.text)) << c.value << " " << c.xf;
}

TEST(ExcelReader, RecordRangesFollowStreamOrder)
{
    // Each record has a four-byte header, so the three start at 0, 4 and 11. The three bytes at
    // the end are too few for a header and are dropped.
    const QByteArray stream = record(1, QByteArray()) + record(2, QByteArray(3, 'x')) + record(3, QByteArray())
        + QByteArray("\x04\x00\x10", 3);
    const std::vector<BiffRecord> records = splitBiffRecords(stream);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].streamOffset, 4);
    EXPECT_EQ(records[1].payload(stream), QByteArray(3, 'x'));
    // The result is a half-open pair of record indexes, chosen by where records start: the one at
    // offset 11 is outside. Offset 5 lies inside the second record, so the search moves on to the
    // third and the range is empty.
    EXPECT_EQ(biffRecordRange(records, 4, 11), std::make_pair(std::size_t(1), std::size_t(2)));
    EXPECT_EQ(biffRecordRange(records, 5, 5), std::make_pair(std::size_t(2), std::size_t(2)));
    EXPECT_EQ(biffRecordRange(records, 0, UINT64_MAX), std::make_pair(std::size_t(0), std::size_t(3)));
}

} // namespace

namespace {

// The sheet directory and the string table stop at their caps; what is cut
// is said once with the limit text, a workbook within them says nothing of it.
TEST(ExcelReader, SheetAndStringCapsSayTheCut)
{
    const QString limit = ConvertError::contentLimitWarning();
    const auto sheets = [](int count) {
        std::vector<Sheet> list;
        for (int i = 0; i < count; ++i)
            list.push_back({QStringLiteral("S%1").arg(i), number(0, 0, i)});
        return list;
    };
    // A table that declares more unique strings than the cap, holding two.
    const QByteArray manyStrings = le32(legacy_limits::kMaxSharedStrings + 1)
        + le32(legacy_limits::kMaxSharedStrings + 1) + le16(1) + QByteArray(1, '\0') + "a" + le16(1)
        + QByteArray(1, '\0') + "b";
    // Exactly kMaxSheets sheets must pass without a warning, which pins the cap to the right side
    // of the boundary. For the strings the declared count alone triggers the warning, since the
    // table holds just two.
    const struct {
        const char* name;
        QByteArray stream;
        std::size_t sheets;
        bool cut;
    } cases[] = {
        {"sheets within the cap", workbookStream(QByteArray(), sheets(legacy_limits::kMaxSheets)),
         std::size_t(legacy_limits::kMaxSheets), false},
        {"sheets past the cap", workbookStream(QByteArray(), sheets(legacy_limits::kMaxSheets + 3)),
         std::size_t(legacy_limits::kMaxSheets), true},
        {"strings past the cap", workbookStream(record(0x00FC, manyStrings), {{QStringLiteral("S"), labelSst(0, 0, 1)}}),
         1, true},
    };
    for (const auto& c : cases) {
        LegacyOfficeDocument doc;
        QString error;
        // Reaching a cap shortens the result but doesn't fail the workbook. In the strings case
        // the only cell refers to the second string, so success also shows that the strings
        // present were kept.
        ASSERT_TRUE(readWorkbook(c.stream, &doc, &error)) << c.name << ' ' << error.toStdString();
        EXPECT_EQ(doc.sheets.size(), c.sheets) << c.name;
        EXPECT_EQ(doc.warnings.count(limit), c.cut ? 1 : 0) << c.name;
    }
}

} // namespace
