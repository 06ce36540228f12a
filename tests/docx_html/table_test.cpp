/*
 * Checks the HTML of tables: splitting into chunks, widths, merged cells, shading, nesting and
 * borders. The tableHtml helper converts a lone w:tbl into one string, while the chunk test goes
 * through a whole document, since there the rows are spread over several blocks. Most checks look
 * at the opening td tags picked out by cellTags, where spans, widths and styles are written.
 */
#include "tests/docx_html/docx_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace docx_html;
using docx_fixture::Xml;

namespace {

// Each row has one cell with its own text, r0, r1 and so on. A count of zero gives an empty string
// and so a table without rows.
QByteArray rows(int count)
{
    QByteArray xml;
    for (int i = 0; i < count; ++i)
        xml += "<w:tr><w:tc><w:p><w:r><w:t>r" + QByteArray::number(i) + "</w:t></w:r></w:p></w:tc></w:tr>";
    return xml;
}

// Styles and numbering are passed empty and the state is new in each call, so the nesting and
// numbering of one table cannot affect the next.
QString tableHtml(const QByteArray& xml)
{
    const Xml tbl(xml);
    DocxNumberState numberState;
    DocxHtmlResult result;
    DocxConversionState state;
    return docxTableHtml(docx_fixture::emptyPackage(), tbl.root(), {}, {}, {}, &numberState, &result, &state);
}

// The opening tags of the cells, in order.
QStringList cellTags(const QString& html)
{
    QStringList tags;
    // The pattern ends at the first closing bracket, so it relies on attribute values holding
    // none. Being static, it is built once for all calls.
    static const QRegularExpression td(QStringLiteral("<td[^>]*>"));
    for (auto it = td.globalMatch(html); it.hasNext();)
        tags << it.next().captured();
    return tags;
}

// The sides run top, right, bottom, left. These are the values for a cell when neither it nor its
// table sets margins.
const char kPadding[] = "padding:0.00pt 5.40pt 0.00pt 5.40pt;";
// Used when neither the table nor the cell says anything about borders.
const char kPlainBorders[] = "border-top:0.75pt solid;border-bottom:0.75pt solid;border-left:0.75pt solid;border-right:0.75pt solid;";

} // namespace

TEST(TableHtml, LongBodyTablesComeInChunks)
{
    // Splitting starts at 40 rows: 39 stay in one block, 40 give four blocks of ten, and 45 give a
    // fifth with the last five. A table without rows gives no block at all.
    const std::pair<int, std::vector<int>> cases[] = {{39, {39}}, {40, {10, 10, 10, 10}}, {45, {10, 10, 10, 10, 5}}, {0, {}}};
    for (const auto& [count, sizes] : cases) {
        const auto converted = docx_fixture::convert("<w:tbl>" + rows(count) + "</w:tbl>");
        const QStringList blocks = converted.result.blocks;
        // The loop below uses the block index on the expected sizes, so a different count has to
        // stop the test first.
        ASSERT_EQ(blocks.size(), int(sizes.size())) << count;
        for (int i = 0; i < blocks.size(); ++i) {
            // Rows are written without attributes, which is why counting the bare tag works.
            EXPECT_EQ(blocks[i].count(QStringLiteral("<tr>")), sizes[std::size_t(i)]) << count;
            EXPECT_TRUE(blocks[i].startsWith(QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" width=\"100%\"")));
        }
    }
    // Only the very first and very last rows of a chunked table take the outer borders.
    const auto bordered = docx_fixture::convert("<w:tbl><w:tblPr><w:tblBorders><w:top w:val=\"single\" w:sz=\"8\"/>"
                                                "<w:bottom w:val=\"double\"/></w:tblBorders></w:tblPr>" + rows(40) + "</w:tbl>");
    const QString all = bordered.result.blocks.join(QString());
    // Border widths are in eighths of a point, so sz 8 is 1.00pt, and a missing width is 0.50pt. A
    // count of one over all four blocks shows that the rows at the chunk edges do not repeat the
    // outer border.
    EXPECT_EQ(all.count(QStringLiteral("border-top:1.00pt solid")), 1);
    EXPECT_EQ(all.count(QStringLiteral("border-bottom:0.50pt double")), 1);
    // Converted directly, a table without rows still gives an empty table element, unlike the
    // document conversion above, which writes no block.
    EXPECT_EQ(tableHtml("<w:tbl/>"),
              QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\" width=\"100%\" style=\"border-collapse:collapse;margin:0 0 8pt 0;"
                             "font-size:9pt;line-height:1.15;width:100%;\"></table>"));
}

TEST(TableHtml, WidthsAlignmentAndCellDefaults)
{
    // Percent widths are in fiftieths of a percent, so 5000 is 100.0%. The width then stands in
    // the style alone, without the width attribute.
    const QString pct = tableHtml("<w:tbl><w:tblPr><w:tblW w:type=\"pct\" w:w=\"5000\"/><w:jc w:val=\"center\"/></w:tblPr></w:tbl>");
    EXPECT_TRUE(pct.contains(QStringLiteral("width:100.0%;\"")));
    EXPECT_FALSE(pct.contains(QStringLiteral("width=\"100%\"")));
    EXPECT_TRUE(pct.contains(QStringLiteral(" align=\"center\"")));
    // The alignment value is matched with its case, so "CENTER" is not recognised; left needs no
    // attribute.
    for (const char* jc : {"CENTER", "left"})
        EXPECT_FALSE(tableHtml(QByteArray("<w:tbl><w:tblPr><w:jc w:val=\"") + jc + "\"/></w:tblPr></w:tbl>").contains(QStringLiteral("align=")));

    // Each cell takes its share of the grid, 3000 of 9000 or 33.3%, written both as an attribute
    // and in the style.
    const QString dxa = tableHtml("<w:tbl><w:tblPr><w:tblW w:type=\"dxa\" w:w=\"9000\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/>"
                                  "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc/><w:tc/><w:tc/></w:tr></w:tbl>");
    EXPECT_EQ(cellTags(dxa).first(), QStringLiteral("<td width=\"33.3%\" style=\"") + QLatin1String(kPadding)
                                          + QStringLiteral("vertical-align:middle;") + QLatin1String(kPlainBorders)
                                          + QStringLiteral("width:33.3%;\">"));
    // Without a grid there is nothing to take a share of, so no width is written.
    EXPECT_EQ(cellTags(tableHtml("<w:tbl><w:tr><w:tc/></w:tr></w:tbl>")).first(),
              QStringLiteral("<td style=\"") + QLatin1String(kPadding) + QStringLiteral("vertical-align:middle;")
                  + QLatin1String(kPlainBorders) + QStringLiteral("\">"));

    // The grid adds up to 10000. The first cell covers 2000 and 3000, half of it. The third cell
    // sits on the last column, whose share of 0.01% is raised to 1.0%. A left margin of 0 is taken
    // over, while the right one has the type nil and falls back to the default 5.40pt. Unlike the
    // table's alignment, vAlign is read in any case.
    const QString spans = tableHtml(
        "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"4999\"/><w:gridCol w:w=\"1\"/></w:tblGrid>"
        "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vAlign w:val=\"TOP\"/><w:tcMar><w:left w:w=\"0\" w:type=\"dxa\"/>"
        "<w:right w:w=\"40\" w:type=\"nil\"/></w:tcMar></w:tcPr></w:tc><w:tc/><w:tc/></w:tr></w:tbl>");
    const QStringList tags = cellTags(spans);
    EXPECT_TRUE(tags[0].startsWith(QStringLiteral("<td colspan=\"2\" width=\"50.0%\" style=\"padding:0.00pt 5.40pt 0.00pt 0.00pt;vertical-align:top;")))
        << tags[0].toStdString();
    EXPECT_TRUE(tags[2].contains(QStringLiteral("width:1.0%;")));
}

TEST(TableHtml, VerticalMergesSpanRowsAtTheSameColumn)
{
    // The first two rows are fixed, a merge start and its continuation in the first column, and
    // the caller supplies the third.
    auto table = [](const char* thirdRow) {
        return tableHtml(QByteArray("<w:tbl><w:tblGrid><w:gridCol/><w:gridCol/></w:tblGrid>"
                                    "<w:tr><w:tc><w:tcPr><w:vMerge w:val=\"restart\"/></w:tcPr><w:p/></w:tc><w:tc/></w:tr>"
                                    "<w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr></w:tc><w:tc/></w:tr>")
                         + thirdRow + "</w:tbl>");
    };
    const QString merged = table("<w:tr><w:tc><w:tcPr><w:vMerge w:val=\"continue\"/></w:tcPr></w:tc><w:tc/></w:tr>");
    EXPECT_TRUE(cellTags(merged)[0].startsWith(QStringLiteral("<td rowspan=\"3\"")));
    // Three rows of two cells make six, and the two continuations write no td of their own.
    EXPECT_EQ(cellTags(merged).size(), 4);
    // A plain cell in the first column ends the merge, so the span stops at 2.
    EXPECT_TRUE(cellTags(table("<w:tr><w:tc/><w:tc/></w:tr>"))[0].startsWith(QStringLiteral("<td rowspan=\"2\"")));
    // A continuation at another column does not count.
    EXPECT_TRUE(cellTags(table("<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr></w:tc></w:tr>"))[0].startsWith(
        QStringLiteral("<td rowspan=\"2\"")));
}

TEST(TableHtml, HugeGridSpansAreClampedToTheGrid)
{
    // In a grid of three, the first cell takes one column and the second is cut to the two that
    // remain, 200 of 300 or 66.7%. The third starts past the grid and gets neither colspan nor
    // width. In the second row the continuation also starts at the second column, so the cell
    // above spans both rows, even without a restart mark of its own.
    const QString html = tableHtml("<w:tbl><w:tblGrid><w:gridCol w:w=\"100\"/><w:gridCol w:w=\"100\"/><w:gridCol w:w=\"100\"/></w:tblGrid>"
                                   "<w:tr><w:tc/><w:tc><w:tcPr><w:gridSpan w:val=\"2147483647\"/></w:tcPr></w:tc>"
                                   "<w:tc><w:tcPr><w:gridSpan w:val=\"2147483647\"/></w:tcPr></w:tc></w:tr>"
                                   "<w:tr><w:tc/><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vMerge/></w:tcPr></w:tc></w:tr></w:tbl>");
    const QStringList tags = cellTags(html);
    // Three cells from the first row and one from the second; the continuation is not written. The
    // tags are indexed next, so the count must hold.
    ASSERT_EQ(tags.size(), 4);
    EXPECT_TRUE(tags[1].startsWith(QStringLiteral("<td colspan=\"2\" rowspan=\"2\" width=\"66.7%\""))) << tags[1].toStdString();
    EXPECT_TRUE(tags[2].startsWith(QStringLiteral("<td style="))) << tags[2].toStdString();

    // Grid widths near the int limit sum without overflow.
    const QString wide = tableHtml("<w:tbl><w:tblGrid><w:gridCol w:w=\"2147483647\"/><w:gridCol w:w=\"2147483647\"/></w:tblGrid>"
                                   "<w:tr><w:tc/><w:tc/></w:tr></w:tbl>");
    // The pattern with the colon matches the style but not the width attribute, so one hit is
    // expected. The two widths together exceed the int range.
    EXPECT_EQ(cellTags(wide)[0].count(QStringLiteral("width:50.0%;")), 1);
    // A grid of millions of columns counts only the first ones.
    const QString columns = tableHtml("<w:tbl><w:tblGrid>" + QByteArray("<w:gridCol w:w=\"1\"/>").repeated(200000)
                                      + "</w:tblGrid><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"999999\"/></w:tcPr></w:tc></w:tr></w:tbl>");
    // Both the grid and the span are larger than the limit, so the colspan must be exactly the
    // limit.
    EXPECT_TRUE(columns.contains(QStringLiteral("colspan=\"%1\"").arg(kMaxGridColumns)));
}

TEST(TableHtml, ShadingAndNestedContent)
{
    // Returns the opening tag of the only cell, where the background is written.
    auto shaded = [](const char* fill) {
        return cellTags(tableHtml(QByteArray("<w:tbl><w:tr><w:tc><w:tcPr><w:shd w:fill=\"") + fill + "\"/></w:tcPr></w:tc></w:tr></w:tbl>"))
            .first();
    };
    // A dark fill also gets white text, so that it can be read.
    EXPECT_TRUE(shaded("1F3864").contains(QStringLiteral("background-color:#1F3864;color:#ffffff;")));
    // The closing quote in the pattern shows that no text colour follows a light fill.
    EXPECT_TRUE(shaded("FFFF00").contains(QStringLiteral("background-color:#FFFF00;\"")));
    // Only six hex digits are taken as a fill; any other value leaves the cell without a
    // background.
    for (const char* fill : {"auto", "FFF", "12345z", "&quot;&gt;&lt;img src=x&gt;", "00000&quot;"})
        EXPECT_FALSE(shaded(fill).contains(QStringLiteral("background"))) << fill;

    // A cell's children are written in document order, with the nested table ahead of the second
    // paragraph. That paragraph sits in a content control, whose block content is kept here.
    const QString nested = tableHtml("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>"
                                     "<w:sdt><w:sdtContent><w:p><w:r><w:t>b</w:t></w:r></w:p></w:sdtContent></w:sdt></w:tc></w:tr></w:tbl>");
    EXPECT_EQ(nested.count(QStringLiteral("<table")), 2);
    EXPECT_TRUE(nested.contains(QStringLiteral("</table><p style=\"\">b</p></td>")));
}

TEST(TableHtml, DeeplyNestedTablesKeepTheirTextWithoutTheirGrids)
{
    // Qt's rich-text layout takes about twice as long per level of tables
    // inside tables: 40 levels of one cell each never finished laying out.
    const int levels = kMaxTableNesting + 6;
    QByteArray xml;
    // This loop leaves every cell open, so each table lies inside the one before; the next loop
    // closes them all.
    for (int i = 0; i < levels; ++i)
        xml += "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>level" + QByteArray::number(i) + "</w:t></w:r></w:p>";
    for (int i = 0; i < levels; ++i)
        xml += "</w:tc></w:tr></w:tbl>";
    const QString html = tableHtml(xml);
    EXPECT_EQ(html.count(QStringLiteral("<table")), kMaxTableNesting);
    // The brackets around the name keep level1 from matching inside level10.
    for (int i = 0; i < levels; ++i)
        EXPECT_TRUE(html.contains(QStringLiteral(">level%1<").arg(i))) << i;
    // The flattened levels follow on inside the deepest cell written.
    EXPECT_LT(html.indexOf(QStringLiteral(">level%1<").arg(levels - 1)), html.indexOf(QStringLiteral("</td>")));
}

TEST(BorderCss, SidesStylesWidthsAndColours)
{
    // Widths are in eighths of a point with a floor of 0.50pt: 12 gives 1.50pt, while 3 would be
    // 0.375pt and is raised. Dash patterns become dashed, styles without a CSS match become solid,
    // and names are read in any case. A missing style counts as none, like nil. The colour auto is
    // left out.
    const struct {
        const char* element;
        const char* css;
    } cases[] = {
        {"<w:top w:val=\"single\" w:sz=\"12\" w:color=\"FF0000\"/>", "border-top:1.50pt solid #FF0000;"},
        {"<w:top w:val=\"dotDash\"/>", "border-top:0.50pt dashed;"},
        {"<w:top w:val=\"dotted\" w:sz=\"6\"/>", "border-top:0.75pt dotted;"},
        {"<w:top w:val=\"Double\" w:sz=\"3\" w:color=\"auto\"/>", "border-top:0.50pt double;"},
        {"<w:top w:val=\"thick\" w:sz=\"24\" w:color=\"1f4e79\"/>", "border-top:3.00pt solid #1f4e79;"},
        {"<w:top w:val=\"wave\" w:sz=\"2\"/>", "border-top:0.50pt solid;"},
        {"<w:top w:val=\"nil\"/>", "border-top:none;"},
        {"<w:top/>", "border-top:none;"},
        // Colours that are not six hex digits count as absent.
        {"<w:top w:val=\"single\" w:color=\"12&quot;&gt;\"/>", "border-top:0.50pt solid;"},
        {"<w:top w:val=\"single\" w:color=\"red;x\"/>", "border-top:0.50pt solid;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(docxBorderCss(Xml(c.element).root(), QStringLiteral("top")), QLatin1String(c.css)) << c.element;

    // The last argument tells whether the side lies on the table's outer edge. The cell's own
    // border comes first, and its nil beats the table's single line. Otherwise an inner side takes
    // the table's inside border and an outer side the table's border of that name.
    const Xml table("<w:tblBorders><w:top w:val=\"single\"/><w:insideV w:val=\"dashed\"/></w:tblBorders>");
    const Xml cell("<w:tcBorders><w:top w:val=\"nil\"/></w:tcBorders>");
    const Xml empty("<w:tcBorders/>");
    EXPECT_EQ(docxCellBorderCss(table.root(), cell.root(), "top", "insideH", true), QStringLiteral("border-top:none;"));
    EXPECT_EQ(docxCellBorderCss(table.root(), empty.root(), "left", "insideV", false), QStringLiteral("border-left:0.50pt dashed;"));
    // On the outer edge insideV does not apply, and the table has no left border, so nothing is
    // written.
    EXPECT_EQ(docxCellBorderCss(table.root(), empty.root(), "left", "insideV", true), QString());
    // An empty borders element on the cell is enough to suppress the default line; only when both
    // nodes are null does the default appear.
    EXPECT_EQ(docxCellBorderCss(pugi::xml_node(), empty.root(), "bottom", "insideH", false), QString());
    EXPECT_EQ(docxCellBorderCss(pugi::xml_node(), pugi::xml_node(), "right", "insideV", false), QStringLiteral("border-right:0.75pt solid;"));
}
