// Excel packages to Markdown: what the golden file does not show.

#include "tests/markdown/office_fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace office_markdown;
using namespace office_fixture;

namespace {

// An empty ref leaves out the r attribute altogether. The value goes into the XML as it is, so
// markup in it has to be escaped by the caller, as in &lt;b&gt;.
QByteArray cell(const QByteArray& ref, const QByteArray& value)
{
    return (ref.isEmpty() ? QByteArray("<c>") : "<c r=\"" + ref + "\">") + "<v>" + value + "</v></c>";
}

// Turns a zero-based column into its letters. There is no letter for zero, hence the minus one at
// each step: 31 becomes 32, 31 % 26 = 5 gives F, 31 / 26 = 1 gives A, so AF. Column 25 gives Z and
// stops.
QByteArray columnName(int column)
{
    QByteArray name;
    for (++column; column > 0; column = (column - 1) / 26)
        name.prepend(char('A' + (column - 1) % 26));
    return name;
}

// The table of a workbook with one sheet holding the rows.
QString sheetTable(const QByteArray& rows, const char* fileName = "book.xlsx")
{
    const QString markdown = convertText(writePackage(
        QString::fromUtf8(fileName),
        xlsxEntries({{"S", "worksheets/sheet1.xml"}}, {{"xl/worksheets/sheet1.xml", worksheet(rows)}})));
    const int start = markdown.indexOf(QLatin1String("## Worksheet: S\n\n"));
    // 17 is the length of the heading searched for, with its two line breaks. If the heading is
    // missing, the whole Markdown is returned so that the failing comparison shows it.
    return start < 0 ? markdown : markdown.mid(start + 17);
}

} // namespace

TEST(OfficeMarkdownXlsx, CellsFindTheirColumns)
{
    // Forty columns A..AN: the cells past the 32nd are dropped, AF keeps its own value.
    QByteArray wide = "<row r=\"1\">";
    // Each cell holds its own column name, so the header row shows which columns were kept and
    // whether any value moved.
    for (int c = 0; c < 40; ++c)
        wide += cell(columnName(c) + "1", columnName(c));
    wide += "</row>";
    const QString table = sheetTable(wide);
    const QString header = table.section(QLatin1Char('\n'), 0, 0);
    // 32 columns have 31 separators between them; the closing pipe has no space after it and is
    // not counted.
    EXPECT_EQ(header.count(QLatin1String(" | ")), 31) << header.toStdString();
    EXPECT_TRUE(header.endsWith(QLatin1String("| AE | AF |"))) << header.toStdString();
    EXPECT_FALSE(table.contains(QLatin1String("AN")));

    // The first row becomes the table header, and shorter rows are filled up to the widest one. In
    // the first case b, c and d land in columns B to D, and the next row starts again at A. The
    // long reference is more than an int can hold as a column number, so it must be dropped rather
    // than wrap round to a real column.
    const struct {
        const char* what;
        QByteArray rows;
        const char* table;
    } cases[] = {
        {"a cell without r follows the cell before it",
         "<row>" + cell("B1", "b") + cell("", "c") + cell("", "d") + "</row><row>" + cell("", "a") + "</row>",
         "|  | b | c | d |\n| --- | --- | --- | --- |\n| a |  |  |  |\n"},
        {"a reference without letters counts as none", "<row>" + cell("C1", "c") + cell("7", "d") + "</row>",
         "|  |  | c | d |\n| --- | --- | --- | --- |\n"},
        {"a later cell of the same column wins", "<row>" + cell("A1", "x") + cell("a1", "y") + "</row>",
         "| y |\n| --- |\n"},
        {"references beyond any sheet are dropped", "<row>" + cell("A1", "x") + cell("ZZZZZZZZZZZZ1", "far") + "</row>",
         "| x |\n| --- |\n"},
        {"markup in cells stays text",
         "<row>" + cell("A1", "![x](/abs/p.png)") + cell("B1", "&lt;b&gt;x&lt;/b&gt;") + cell("C1", "_u_ *s*") + "</row>",
         "| !\\[x\\](/abs/p.png) | \\<b>x\\</b> | \\_u\\_ \\*s\\* |\n| --- | --- | --- |\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheetTable(c.rows), QString::fromUtf8(c.table)) << c.what;
}

TEST(OfficeMarkdownXlsx, RowCapAndEmptySheets)
{
    QByteArray rows;
    // Every row with a value is preceded by an empty one. That makes twice as many row elements as
    // the cap, yet nothing is cut, so empty rows between the kept ones are not counted.
    for (int r = 1; r <= kMaxSheetRows; ++r)
        rows += "<row/><row>" + cell("A" + QByteArray::number(r), QByteArray::number(r)) + "</row>";
    EXPECT_FALSE(sheetTable(rows).contains(QLatin1String("truncated")));
    // One line for each of the kept rows, the header among them, plus the separator line.
    EXPECT_EQ(sheetTable(rows).count(QLatin1Char('\n')), kMaxSheetRows + 1);
    // After the last allowed row any further row element brings the note, even an empty one.
    EXPECT_TRUE(sheetTable(rows + "<row/>").contains(QLatin1String("\n> Worksheet preview was truncated to 160 rows.\n")));

    // A cell without a value does not make a table.
    EXPECT_EQ(sheetTable("<row><c r=\"A1\"/></row>"), QStringLiteral("_No visible cells._\n"));
    EXPECT_EQ(convertText(writePackage(QStringLiteral("none.xlsx"), xlsxEntries({}, {}))),
              QStringLiteral("ERROR: XLSX has no worksheets"));
    // Without workbook relationships sheets are found by position; a_b is escaped in the title.
    EXPECT_EQ(convertText(writePackage(QStringLiteral("a_b.xlsx"),
                                       xlsxEntries({{"One", ""}, {"Two", ""}},
                                                   {{"xl/worksheets/sheet2.xml", worksheet("<row>" + cell("A1", "2") + "</row>")},
                                                    {"xl/worksheets/sheet1.xml", "<worksheet><broken"}}))),
              QStringLiteral("# a\\_b.xlsx\n\n## Worksheet: One\n\n_Unable to parse worksheet XML._\n\n"
                             "## Worksheet: Two\n\n| 2 |\n| --- |\n"));
}

TEST(OfficeMarkdownXlsx, OnePartNamedByManySheetsIsReadOnce)
{
    // 10,000 sheet entries on one part with a picture: one copy, no limit warnings.
    QVector<QPair<QByteArray, QByteArray>> sheets;
    for (int i = 0; i < 10000; ++i)
        sheets.append({"S" + QByteArray::number(i), "worksheets/sheet1.xml"});
    // The picture is reached in four steps: the sheet's drawing id, the sheet's .rels part, the
    // drawing's blip id and the drawing's .rels part. Each target is relative to the folder of the
    // part that names it, so a missing or misplaced .rels entry breaks the chain.
    const QVector<Entry> parts {
        {"xl/worksheets/sheet1.xml", worksheet("<row>" + cell("A1", "v") + "</row>", "<drawing r:id=\"rIdD\"/>")},
        {"xl/worksheets/_rels/sheet1.xml.rels", relationships({{"rIdD", "../drawings/drawing1.xml"}})},
        {"xl/drawings/drawing1.xml", "<wsDr><pic><blipFill><blip r:embed=\"rIdImg\"/></blipFill></pic></wsDr>"},
        {"xl/drawings/_rels/drawing1.xml.rels", relationships({{"rIdImg", "../media/image1.png"}})},
        {"xl/media/image1.png", markdown_test::pngBytes(1, 1)},
    };
    ConversionResult result;
    const QString markdown = convertText(writePackage(QStringLiteral("many.xlsx"), xlsxEntries(sheets, parts)), &result);
    // Reading the part once must not shorten the output: each sheet entry still gets its own
    // heading, table and image link. The full text has to stay under kMaxMarkdownChars, or the
    // last sheet would be missing.
    EXPECT_EQ(markdown.count(QLatin1String("## Worksheet: ")), 10000);
    EXPECT_EQ(markdown.count(QLatin1String("![Worksheet image](xlsx/media/image1.png)")), 10000);
    EXPECT_TRUE(result.warnings.isEmpty());
    EXPECT_TRUE(markdown.endsWith(QStringLiteral("## Worksheet: S9999\n\n| v |\n| --- |\n\n### Images\n\n"
                                                 "![Worksheet image](xlsx/media/image1.png)\n")));
}

TEST(OfficeMarkdownXlsx, SheetsPastTheCapAreNotRead)
{
    // The first sheet fills the Markdown; the second one's picture is never copied.
    QByteArray rows;
    // 40 rows of 32 cells with 2000 characters make 2,560,000 characters, while rows and columns
    // stay within their own limits. Only the character cap can cut this sheet. If
    // kMaxMarkdownChars is raised above that amount, the data here must grow too.
    const QByteArray text(2000, 'x');
    for (int r = 1; r <= 40; ++r) {
        rows += "<row>";
        for (int c = 0; c < 32; ++c)
            rows += cell(columnName(c) + QByteArray::number(r), text);
        rows += "</row>";
    }
    const QVector<Entry> parts {
        {"xl/worksheets/sheet1.xml", worksheet(rows)},
        {"xl/worksheets/sheet2.xml", worksheet("<row>" + cell("A1", "later") + "</row>", "<drawing r:id=\"rIdD\"/>")},
        {"xl/worksheets/_rels/sheet2.xml.rels", relationships({{"rIdD", "../drawings/drawing1.xml"}})},
        {"xl/drawings/drawing1.xml", "<wsDr><blip r:embed=\"rIdImg\"/></wsDr>"},
        {"xl/drawings/_rels/drawing1.xml.rels", relationships({{"rIdImg", "../media/image1.png"}})},
        {"xl/media/image1.png", markdown_test::pngBytes(1, 1)},
    };
    ConversionResult result;
    const QString markdown = convertText(
        writePackage(QStringLiteral("big.xlsx"),
                     xlsxEntries({{"Big", "worksheets/sheet1.xml"}, {"Later", "worksheets/sheet2.xml"}}, parts)),
        &result);
    EXPECT_TRUE(markdown.endsWith(QLatin1String("\n\n> Preview content was truncated.\n")));
    // Not even the heading of the second sheet is written.
    EXPECT_FALSE(markdown.contains(QLatin1String("Later")));
    // Copied pictures go under xlsx, so the folder would exist if the second sheet's drawing had
    // been followed.
    EXPECT_FALSE(QDir(result.assetDirectory + QStringLiteral("/xlsx")).exists());
}
