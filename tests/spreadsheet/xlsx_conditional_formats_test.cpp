// Conditional formats of a worksheet: cellIs rules, priorities, colour scales and data bars.
#include "spreadsheet/xlsx_conditional_formats.h"
#include "tests/spreadsheet/xlsx_fixture.h"

using namespace xlsx_fixture;

namespace {

// dxf 0 red fill, 1 blue fill, 2 red fill and bold, 3 green text with b val="0".
const QByteArray kDxfs = "<dxfs>"
                         "<dxf><fill><patternFill><bgColor rgb=\"FFFF0000\"/></patternFill></fill></dxf>"
                         "<dxf><fill><patternFill><bgColor rgb=\"FF0000FF\"/></patternFill></fill></dxf>"
                         "<dxf><font><b/></font><fill><patternFill><bgColor rgb=\"FFFF0000\"/></patternFill></fill></dxf>"
                         "<dxf><font><b val=\"0\"/><color rgb=\"FF00FF00\"/></font></dxf>"
                         "</dxfs>";

// Writes one row from column A rightwards, so numbers(2, {1, 5}) fills A2 and B2. The column is a
// single letter counted up from 'A', which limits a row to 26 values.
QByteArray numbers(int row, std::initializer_list<double> values)
{
    QByteArray cells = "<row r=\"" + QByteArray::number(row) + "\">";
    int column = 0;
    for (const double v : values)
        cells += "<c r=\"" + QByteArray(1, char('A' + column++)) + QByteArray::number(row) + "\"><v>"
            + QByteArray::number(v) + "</v></c>";
    return cells + "</row>";
}

// Builds a block with one rule. The formulas arrive with their own formula elements, two for
// "between" and one for the other operators used here; extra lands among the attributes of cfRule.
// Without a priority in extra the rule has none.
QByteArray cellIs(const char* sqref, const char* op, int dxf, QByteArray formulas, const QByteArray& extra = {})
{
    return "<conditionalFormatting sqref=\"" + QByteArray(sqref) + "\"><cfRule type=\"cellIs\" operator=\"" + op
        + "\" dxfId=\"" + QByteArray::number(dxf) + "\" " + extra + ">" + formulas + "</cfRule></conditionalFormatting>";
}

// Reads a sheet whose rules follow its cell data. The book is taken by value because its styles
// are replaced here, so that the dxfId numbers refer to kDxfs; its other sheets remain and come
// after the formatted one.
SpreadsheetSheet formatted(const QByteArray& rows, const QByteArray& rules, Book book = Book())
{
    book.styles = "<cellXfs><xf/></cellXfs>" + kDxfs;
    return readOnly(worksheet("<sheetData>" + rows + "</sheetData>" + rules), book);
}

// Returns a reference into the sheet, which must outlive it. A cell that isn't stored yields a
// shared default cell, so a check that some format is absent also passes for a missing cell.
const SpreadsheetCell& cell(const SpreadsheetSheet& sheet, const char* a1)
{
    // Static, because a reference to it leaves the function.
    static const SpreadsheetCell none;
    const auto it = sheet.cells.find(at(a1));
    return it == sheet.cells.end() ? none : it->second;
}

// The dash stands for "no conditional fill" and can't be mistaken for a colour, since
// QColor::name() gives lower-case "#rrggbb".
QString fill(const SpreadsheetSheet& sheet, const char* a1)
{
    const SpreadsheetCell& c = cell(sheet, a1);
    return c.hasConditionalFill ? c.conditionalFill.name() : QStringLiteral("-");
}

} // namespace

TEST(XlsxConditionalFormats, CellIsRules)
{
    // The values sit on the edges of the operators. 100 is not greater than 100, while "between"
    // includes both bounds, so 1 and 10 match and 11 doesn't. Text equality ignores case: "ABC"
    // equals "abc". Bounds given as 10 and 1 are not swapped, so 7 lies outside them, and a
    // boolean cell is not matched by TRUE.
    const SpreadsheetSheet sheet = formatted(
        numbers(1, {150, 100}) + numbers(2, {1, 5, 10, 11})
            + "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>ABC</t></is></c>"
              "<c r=\"B3\" t=\"inlineStr\"><is><t>abd</t></is></c></row>"
            + numbers(4, {7, 7}) + "<row r=\"5\"><c r=\"A5\" t=\"b\"><v>1</v></c></row>",
        cellIs("A1:B1", "greaterThan", 0, "<formula>100</formula>")
            + cellIs("A2:D2", "between", 0, "<formula>1</formula><formula>10</formula>")
            + cellIs("A3:B3", "equal", 0, "<formula>\"abc\"</formula>")
            + cellIs("A3:B3", "lessThan", 3, "<formula>\"zzz\"</formula>")
            + cellIs("A4", "between", 0, "<formula>10</formula><formula>1</formula>")
            + cellIs("B4", "notEqual", 3, "<formula>6</formula>")
            + cellIs("A5", "equal", 0, "<formula>TRUE</formula>"));
    // The keys are ordered by address, not by text, which is enough for a table that is walked and
    // never searched.
    const std::map<const char*, const char*> fills = {
        {"A1", "#ff0000"}, {"B1", "-"}, {"A2", "#ff0000"}, {"B2", "#ff0000"}, {"C2", "#ff0000"}, {"D2", "-"},
        {"A3", "#ff0000"}, {"B3", "-"}, {"A4", "-"},       {"A5", "-"},
    };
    for (const auto& [where, colour] : fills)
        EXPECT_EQ(fill(sheet, where), QLatin1String(colour)) << where;
    // Text never matches lessThan; a dxf whose b is switched off gives no bold.
    EXPECT_FALSE(cell(sheet, "A3").hasConditionalFontColor);
    // 7 differs from 6, so the rule applies its green text.
    EXPECT_TRUE(cell(sheet, "B4").hasConditionalFontColor);
    EXPECT_EQ(cell(sheet, "B4").conditionalFontColor, QColor(QStringLiteral("#00ff00")));
    EXPECT_FALSE(cell(sheet, "B4").conditionalBold);
}

TEST(XlsxConditionalFormats, PrioritiesAndStopIfTrue)
{
    // All three rules match the value 5, and the document order differs from the priority order:
    // the blue rule with priority 1 is written last, the red and bold one has priority 2, and the
    // plain red one has none.
    const auto rules = [](const QByteArray& stop) {
        return "<conditionalFormatting sqref=\"A1\">"
               "<cfRule type=\"cellIs\" operator=\"greaterThan\" dxfId=\"2\" priority=\"2\"><formula>0</formula></cfRule>"
               "<cfRule type=\"cellIs\" operator=\"greaterThan\" dxfId=\"0\"><formula>0</formula></cfRule>"
               "<cfRule type=\"cellIs\" operator=\"greaterThan\" dxfId=\"1\" priority=\"1\" "
            + stop + "><formula>0</formula></cfRule></conditionalFormatting>";
    };
    // Without a stop, the blue rule sets the fill and the priority 2 rule can still add its bold,
    // though not its red fill. The value "1" ends the evaluation after the blue rule, so bold is
    // lost. The word "true" is expected to act as if the attribute were absent.
    const struct {
        QByteArray stop;
        bool bold;
    } cases[] = {{"", true}, {"stopIfTrue=\"1\"", false}, {"stopIfTrue=\"true\"", true}};
    for (const auto& c : cases) {
        const SpreadsheetSheet sheet = formatted(numbers(1, {5}), rules(c.stop));
        EXPECT_EQ(fill(sheet, "A1"), QStringLiteral("#0000ff")) << c.stop.constData(); // priority 1 wins the fill
        EXPECT_EQ(cell(sheet, "A1").conditionalBold, c.bold) << c.stop.constData();
    }
}

TEST(XlsxConditionalFormats, ColourScalesAndDataBars)
{
    // The expected colours put the middle stop at 50 and not at 37.5, the interpolated median of
    // 0, 25, 50 and 100. So B1 is pure yellow, and 25 in D1 lies halfway between red and yellow.
    const QByteArray scale =
        "<conditionalFormatting sqref=\"A1:D1\"><cfRule type=\"colorScale\" priority=\"1\"><colorScale>"
        "<cfvo type=\"min\"/><cfvo type=\"percentile\" val=\"50\"/><cfvo type=\"max\"/>"
        "<color rgb=\"FFFF0000\"/><color rgb=\"FFFFFF00\"/><color rgb=\"FF00FF00\"/></colorScale></cfRule></conditionalFormatting>";
    // The first rule has two ranges and a plain colour. The second has no colour and the third
    // names only a theme colour; both are expected to leave their cells without a bar.
    const QByteArray bar = "<conditionalFormatting sqref=\"A2:C2 A3:B3\"><cfRule type=\"dataBar\" priority=\"2\"><dataBar>"
                           "<cfvo type=\"min\"/><cfvo type=\"max\"/><color rgb=\"FF638EC6\"/></dataBar></cfRule></conditionalFormatting>"
                           "<conditionalFormatting sqref=\"A4:B4\"><cfRule type=\"dataBar\" priority=\"3\"><dataBar>"
                           "<cfvo type=\"min\"/><cfvo type=\"max\"/></dataBar></cfRule></conditionalFormatting>"
                           "<conditionalFormatting sqref=\"A5:B5\"><cfRule type=\"dataBar\" priority=\"4\"><dataBar>"
                           "<cfvo type=\"min\"/><cfvo type=\"max\"/><color theme=\"4\"/></dataBar></cfRule></conditionalFormatting>";
    const SpreadsheetSheet sheet = formatted(numbers(1, {0, 50, 100, 25}) + numbers(2, {10, 20, 30})
                                                 + numbers(3, {4, 4}) + numbers(4, {1, 2}) + numbers(5, {1, 2}),
                                             scale + bar);
    EXPECT_EQ(fill(sheet, "A1"), QStringLiteral("#ff0000"));
    EXPECT_EQ(fill(sheet, "C1"), QStringLiteral("#00ff00"));
    EXPECT_EQ(fill(sheet, "D1"), QStringLiteral("#ff8000")); // halfway to yellow, 127.5 rounded up
    EXPECT_EQ(fill(sheet, "B1"), QStringLiteral("#ffff00"));
    // One rule over two ranges measures both: 4 lies between 4 and 30.
    const struct {
        const char* where;
        // A negative fraction means no bar, whereas 0 is a bar of no length, as for A3, which
        // holds the minimum. A2 is (10 - 4) / (30 - 4) = 6/26.
        double fraction;
    } bars[] = {{"A2", 6.0 / 26}, {"B2", 16.0 / 26}, {"C2", 1}, {"A3", 0}, {"A4", -1}, {"A5", -1}};
    for (const auto& b : bars)
        EXPECT_DOUBLE_EQ(cell(sheet, b.where).dataBarFraction, b.fraction) << b.where;
    EXPECT_EQ(cell(sheet, "C2").dataBarColor, QColor(QStringLiteral("#638ec6")));

    // Every value equal: no bar at all.
    const SpreadsheetSheet flat = formatted(numbers(2, {3, 3, 3}), bar);
    // Minimum and maximum are both 3 here, so there is no span to divide by. Row 3 isn't written,
    // and the rule's second range adds no values.
    EXPECT_LT(cell(flat, "A2").dataBarFraction, 0);
}

TEST(XlsxConditionalFormats, RangesReferencesAndWholeGrids)
{
    Book book;
    // This sheet ends up second, because the formatted one is inserted in front of it. The rule
    // finds it by its name.
    book.sheet(sheetData(numbers(1, {40})), "Limits");
    // Reversed corners, whole columns and rows, the whole grid, and a bound
    // read from another sheet through a formula that has no cached value.
    const SpreadsheetSheet sheet = formatted(
        numbers(1, {1, 2}) + numbers(3, {50, 5}) + numbers(2000, {9}),
        cellIs("C3:A1", "greaterThan", 1, "<formula>40</formula>")
            + cellIs("B:B", "lessThan", 3, "<formula>Limits!A1</formula>")
            + cellIs("2000:2000", "equal", 0, "<formula>9</formula>")
            + "<conditionalFormatting sqref=\"A1:XFD1048576\"><cfRule type=\"dataBar\" priority=\"9\"><dataBar>"
              "<cfvo type=\"min\"/><cfvo type=\"max\"/><color rgb=\"FF000000\"/></dataBar></cfRule></conditionalFormatting>",
        book);
    // C3:A1 covers the same cells as A1:C3, so 50 in A3 is tested against 40.
    EXPECT_EQ(fill(sheet, "A3"), QStringLiteral("#0000ff"));
    EXPECT_EQ(fill(sheet, "A1"), QStringLiteral("-"));
    EXPECT_TRUE(cell(sheet, "B1").hasConditionalFontColor); // 2 < Limits!A1
    EXPECT_TRUE(cell(sheet, "B3").hasConditionalFontColor);
    // Column A is outside B:B, so that rule's text colour must not reach A3.
    EXPECT_FALSE(cell(sheet, "A3").hasConditionalFontColor);
    EXPECT_EQ(fill(sheet, "A2000"), QStringLiteral("#ff0000"));
    // The data bar over the whole grid measured 1 to 50 from the cells alone.
    EXPECT_DOUBLE_EQ(cell(sheet, "A3").dataBarFraction, 1.0);
    EXPECT_DOUBLE_EQ(cell(sheet, "A1").dataBarFraction, 0.0);
    // 9 lies 8 above the minimum of 1, in a span of 50 - 1 = 49.
    EXPECT_DOUBLE_EQ(cell(sheet, "A2000").dataBarFraction, 8.0 / 49.0);

    // The leading, doubled and trailing spaces must not produce empty ranges. Rows and columns
    // count from 0: E5 is row 4, column 4, with equal first and last cells.
    const std::vector<xlsx_parse::CellRange> ranges = xlsx_parse::parseSqref(QStringLiteral(" A1:C3  E5 B:D 3:4 "));
    ASSERT_EQ(ranges.size(), 4u);
    EXPECT_EQ(ranges[1].lastRow, 4);
    EXPECT_EQ(ranges[1].lastColumn, 4);
    // B:D reaches down to the last row of the grid and 3:4 across to its last column, XFD, which
    // is 16383 counted from 0. The checks that fail lie just past the ranges, in column E and row
    // 5.
    EXPECT_TRUE(ranges[2].contains(1048575, 3));
    EXPECT_FALSE(ranges[2].contains(0, 4));
    EXPECT_TRUE(ranges[3].contains(3, 16383));
    EXPECT_FALSE(ranges[3].contains(4, 0));
}

TEST(XlsxConditionalFormats, RulesWithoutPriorityComeLast)
{
    pugi::xml_document document;
    document.load_string("<worksheet><conditionalFormatting sqref=\"A1\"><cfRule type=\"a\"/>"
                         "<cfRule type=\"b\" priority=\"5\"/><cfRule type=\"c\" priority=\"x\"/></conditionalFormatting>"
                         "<extLst><ext><conditionalFormatting><cfRule type=\"d\" priority=\"1\"/></conditionalFormatting>"
                         "</ext></extLst></worksheet>");
    // Rules are gathered from the nested extension list too, then ordered by priority: d has 1 and
    // b has 5. The "x" of c isn't a number and counts as no priority, so a and c come last and
    // keep their document order.
    const std::vector<xlsx_parse::ConditionalRule> rules = xlsx_parse::readConditionalRules(document);
    QStringList order;
    for (const auto& rule : rules)
        order << rule.type;
    EXPECT_EQ(order, QStringList({"d", "b", "a", "c"}));
    EXPECT_TRUE(rules[0].ranges.empty()); // extension lists carry no sqref
}
