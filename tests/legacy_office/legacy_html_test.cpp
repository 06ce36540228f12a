/*
 * Checks how a parsed Office document is turned into HTML, mostly by comparing whole strings, so a
 * changed space or attribute order is enough to fail a test. The page tests build a
 * LegacyOfficeDocument by hand and run it through LegacyOfficeParser::toHtml, often cutting the
 * result down with pageBody. The other tests call the helpers for boxes, tables, CSS, runs and
 * pictures directly. Lengths go in as twips and come out as pixels at 15 twips to the pixel, with
 * limits at both ends. The last test fills a document with markup and hands the finished page to
 * html_safety::check. The tests share builders but no state.
 */
#include "core/bounded_image.h"
#include "legacy_office/legacy_html.h"
#include "legacy_office/legacy_office_parser.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/html_safety.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns what follows the meta section, without the closing tags, so that a body test need not
// repeat the head, title and kind. It relies on the meta section being the first section on the
// page; slides are sections too, but come later.
QString pageBody(const LegacyOfficeDocument& doc)
{
    QString html = LegacyOfficeParser::toHtml(doc);
    // The 10 is the length of the closing section tag, so start is the first character after it.
    const int start = html.indexOf(QLatin1String("</section>")) + 10;
    return html.mid(start, html.size() - start - QStringLiteral("</body></html>").size());
}

LegacyOfficeBlock paragraphBlock(const QString& text, LegacyOfficeBlockType type = LegacyBlockParagraph)
{
    LegacyOfficeBlock block;
    block.type = type;
    block.text = text;
    return block;
}

// Takes the four edges, not a width and height as the boxes given to legacyFloatingBoxesHtml do.
// hasBounds is set even when the edges coincide, which lets a test build a box with bounds but no
// area.
LegacyOfficeBlock textBox(int left, int top, int right, int bottom, const QString& text)
{
    LegacyOfficeBlock block = paragraphBlock(text, LegacyBlockTextBox);
    block.leftTwips = left;
    block.topTwips = top;
    block.rightTwips = right;
    block.bottomTwips = bottom;
    block.hasBounds = true;
    return block;
}

TEST(LegacyHtmlPage, HeadMetaAndEnd)
{
    // The next check builds its expected text from legacyPageHead() itself, so it can't notice a
    // change in the head. This fixed size does, and has to be updated with any edit that changes
    // the length of the head.
    EXPECT_EQ(legacyPageHead().size(), 1139);
    LegacyOfficeDocument doc;
    doc.kind = LegacyKindExcel;
    doc.title = QStringLiteral("Budget <2024>");
    // A line break in a warning stays a plain newline on the page, whereas legacyEscapeHtml turns
    // one into a br tag. The ampersand is escaped in both.
    doc.warnings = QStringList {QStringLiteral("first\nline"), QStringLiteral("second & last")};
    doc.sheets.resize(1);
    // Cell text must not reach this page: the expected string ends right after the warnings.
    doc.sheets[0].cells.push_back({0, 0, QStringLiteral("not on the page")});
    EXPECT_EQ(LegacyOfficeParser::toHtml(doc),
              legacyPageHead()
                  + QStringLiteral("<section class=\"legacy-meta\"><h2>Budget &lt;2024&gt;</h2><p>Excel 97-2003</p>"
                                   "<div class=\"legacy-warning\">first\nline</div>"
                                   "<div class=\"legacy-warning\">second &amp; last</div></section></body></html>"));
}

TEST(LegacyHtmlPage, BlocksInWritingOrder)
{
    LegacyOfficeDocument doc;
    doc.kind = LegacyKindWord;
    LegacyOfficeBlock heading = paragraphBlock(QStringLiteral("Intro"), LegacyBlockHeading);
    heading.paragraphStyle.alignment = LegacyAlignCenter;
    LegacyOfficeBlock table;
    table.type = LegacyBlockTable;
    table.tableRows = {{QStringLiteral("a")}};
    // The first box has an area, so it is taken out of the flow and written after all other
    // blocks. The SHAPE field code leaves no output despite its lower case and extra spaces, but
    // the same words with 70 more characters count as real text and stay.
    doc.blocks = {textBox(1500, 1500, 3000, 2000, QStringLiteral("box")), heading,
                  paragraphBlock(QStringLiteral(" SHAPE  \\* mergeformat ")),
                  paragraphBlock(QStringLiteral("SHAPE MERGEFORMAT") + QString(70, QLatin1Char('x'))),
                  paragraphBlock(QString(), LegacyBlockPageBreak), table,
                  textBox(100, 100, 100, 500, QStringLiteral("in place"))};
    // The last box has equal left and right edges, so it has no width and is written as a plain
    // div at its place in the flow. The first becomes a table: 1500 twips down is a 100 px spacer,
    // 1500 wide is 100 px, and 500 high is 33.3, cut to 33.
    EXPECT_EQ(pageBody(doc),
              QStringLiteral("<div class=\"legacy-heading\" style=\"text-align:center\">Intro</div>"
                             "<p class=\"legacy-paragraph\" style=\"\">SHAPE MERGEFORMAT")
                  + QString(70, QLatin1Char('x'))
                  + QStringLiteral("</p><hr class=\"legacy-page-break\">"
                                   "<table class=\"legacy-table\" width=\"640\"><tr><td>a</td></tr></table>"
                                   "<div class=\"legacy-text-box\">in place</div>"
                                   "<p class=\"legacy-textbox-spacer\" style=\"margin:0;font-size:1px;line-height:100px;\">"
                                   "&nbsp;</p><table class=\"legacy-text-box\" width=\"100\" height=\"33\" "
                                   "style=\"margin-left:100px;margin-top:0;margin-bottom:0;\"><tr><td>box</td></tr></table>"));
}

TEST(LegacyHtmlPage, FloatingBoxesStackInTopOrder)
{
    // The numbers are left, top, width and height in twips. The third box tries the limits: left
    // -300 is raised to 0, top 50000 (3333 px) is held at 2400, width 99999 (6666 px) at 1600, and
    // height 0 becomes 18 px.
    const QString html = legacyFloatingBoxesHtml({{0, 1500, 1500, 600, QStringLiteral("second")},
                                                  {0, 1500, 1500, 600, QStringLiteral("first")},
                                                  {-300, 50000, 99999, 0, QStringLiteral("far")}});
    const QString box = QStringLiteral("<table class=\"legacy-text-box\" width=\"%1\" height=\"%2\" style=\"margin-left:"
                                       "%3px;margin-top:0;margin-bottom:0;\"><tr><td>%4</td></tr></table>");
    // Boxes are placed by spacers in normal flow, so each spacer is the distance from the lowest
    // bottom edge so far. Both twins end at 100 + 40 = 140, and their shared span counts once,
    // which gives 2400 - 140 for the last one. Boxes with equal tops keep their input order.
    const QString spacer =
        QStringLiteral("<p class=\"legacy-textbox-spacer\" style=\"margin:0;font-size:1px;line-height:%1px;\">&nbsp;</p>");
    // 100 px down, 40 px high: the twin follows with no gap; the far box is
    // held at 2400 px and pushed below the others.
    EXPECT_EQ(html, spacer.arg(100) + box.arg(100).arg(40).arg(0).arg(QStringLiteral("second"))
                        + box.arg(100).arg(40).arg(0).arg(QStringLiteral("first")) + spacer.arg(2400 - 140)
                        + box.arg(1600).arg(18).arg(0).arg(QStringLiteral("far")));
}

TEST(LegacyHtmlPage, TableGeometryBordersAndCells)
{
    struct Widths {
        std::vector<int> twips;
        const char* open;
    } widths[] = {
        {{}, "<table class=\"legacy-table\" width=\"640\">"},
        {{1440, 2880}, "<table class=\"legacy-table\" width=\"288\"><colgroup><col width=\"96\"><col width=\"192\"></colgroup>"},
        {{0, 0}, "<table class=\"legacy-table\" width=\"160\"><colgroup><col width=\"80\"><col width=\"80\"></colgroup>"},
    };
    // Without column widths the table is 640 px wide and has no colgroup. Otherwise the table
    // width is the sum of its columns, 96 + 192 = 288, and a column of width 0 counts as 80 px.
    for (const Widths& w : widths)
        EXPECT_EQ(legacyTableOpenHtml(w.twips), QString::fromLatin1(w.open));

    // 200 twips would be 13 px, so the row is raised to the minimum of 16. A height of 0 means
    // none was given and adds no attribute at all.
    EXPECT_EQ(legacyRowAttribute(200), QStringLiteral(" height=\"16\""));
    EXPECT_EQ(legacyRowAttribute(600), QStringLiteral(" height=\"40\""));
    EXPECT_EQ(legacyRowAttribute(0), QString());
    // Widths are in eighths of a point. 11 of them are about 1.8 px and are cut to 1, while
    // thinner lines are raised to 1 so that they stay visible. 12 are 1.5 points, exactly 2 px.
    for (int eighths = 1; eighths <= 11; ++eighths)
        EXPECT_EQ(legacyBorderDeclaration("top", eighths), QStringLiteral("border-top:1px solid #7c838d;"));
    EXPECT_EQ(legacyBorderDeclaration("left", 12), QStringLiteral("border-left:2px solid #7c838d;"));
    EXPECT_EQ(legacyBorderDeclaration("left", 0), QStringLiteral("border-left:none;"));

    LegacyOfficeDocument doc;
    LegacyOfficeBlock table;
    table.type = LegacyBlockTable;
    table.tableRows = {{QStringLiteral("a<b"), QStringLiteral("hidden"), QStringLiteral("c\td")}, {QStringLiteral("x")}};
    // One height for two rows and, below, two styles for three cells: the lists may be shorter
    // than the table, and rows or cells past their end are written without attributes.
    table.rowHeightTwips = {0};
    LegacyTableCellStyle spanning;
    spanning.colSpan = 2;
    spanning.rowSpan = 3;
    spanning.verticalAlign = 2;
    // Zero is an explicit "no border" and writes border-top:none. The left and bottom borders are
    // left at their defaults and write nothing, so the default must stay distinct from 0.
    spanning.borderTopEighths = 0;
    spanning.borderRightEighths = 12;
    spanning.shade = QStringLiteral("#A0b0C0");
    LegacyTableCellStyle hidden;
    // A hidden cell loses its whole td, not just its text, because the colspan of the cell before
    // it already takes up that column.
    hidden.hidden = true;
    table.tableCellStyles = {{spanning, hidden}};
    doc.blocks = {table};
    EXPECT_EQ(pageBody(doc), QStringLiteral("<table class=\"legacy-table\" width=\"640\"><tr>"
                                            "<td colspan=\"2\" rowspan=\"3\" valign=\"bottom\" style=\"border-top:none;"
                                            "border-right:2px solid #7c838d;background-color:#A0b0C0;\">a&lt;b</td>"
                                            "<td>c&emsp;d</td></tr><tr><td>x</td></tr></table>"));
}

TEST(LegacyHtmlPage, SlidesGroupConsecutiveBlocksOfOnePage)
{
    LegacyOfficeDocument doc;
    doc.kind = LegacyKindPowerPoint;
    doc.blocks = {paragraphBlock(QStringLiteral("One <b>"), LegacyBlockSlideTitle),
                  paragraphBlock(QStringLiteral("text"), LegacyBlockSlideText),
                  paragraphBlock(QStringLiteral("Two"), LegacyBlockSlideTitle),
                  paragraphBlock(QString(), LegacyBlockSlideTitle)};
    // A new section starts when pageIndex differs from that of the block before, not at each
    // title. The first two blocks share index 0 and so share one section.
    doc.blocks[0].pageIndex = doc.blocks[1].pageIndex = 0;
    doc.blocks[2].pageIndex = 1;
    // The empty title writes no h3, but its section must still appear so that the slide isn't
    // lost.
    doc.blocks[3].pageIndex = 2; // a slide without text
    EXPECT_EQ(pageBody(doc), QStringLiteral("<section class=\"legacy-slide\"><h3>One &lt;b&gt;</h3><p>text</p></section>"
                                            "<section class=\"legacy-slide\"><h3>Two</h3></section>"
                                            "<section class=\"legacy-slide\"></section>"));
}

TEST(LegacyHtmlInline, EscapingAndPixels)
{
    // A lone carriage return passes through unchanged; the newline and the tab are the ones
    // replaced by markup.
    EXPECT_EQ(legacyEscapeHtml(QStringLiteral("a<b\"\nc\td\re")), QStringLiteral("a&lt;b&quot;<br>c&emsp;d\re"));
    struct Case {
        int twips, minimum, maximum;
        // Zero is tested before the limits apply: 0 adds no declaration, while -100 is raised to 0
        // and still writes 0.0px. -9000 is held at -7200, which is -480 px, and 20000 at 14400,
        // which is 960 px.
        const char* css;
    } cases[] = {{720, -7200, 14400, "x:48.0px"}, {-9000, -7200, 14400, "x:-480.0px"}, {-100, 0, 14400, "x:0.0px"},
                 {20000, 0, 14400, "x:960.0px"},  {0, 0, 14400, ""}};
    for (const Case& c : cases) {
        QStringList declarations;
        appendPxDeclaration(declarations, "x", c.twips, c.minimum, c.maximum);
        EXPECT_EQ(declarations.join(QString()), QString::fromLatin1(c.css)) << c.twips;
    }
}

TEST(LegacyHtmlInline, ParagraphCss)
{
    LegacyParagraphStyle style;
    style.alignment = LegacyAlignCenter;
    style.leftIndentTwips = 720;
    style.spacingAfterTwips = 120;
    EXPECT_EQ(legacyParagraphCss(style), QStringLiteral("text-align:center;margin-left:48.0px;margin-bottom:8.0px"));
    // 100 twips would be 6.7 px, but line height doesn't go below 8 px. 0 means no spacing was set
    // and writes nothing.
    for (const auto& lineHeight : {std::make_pair(100, "line-height:8.0px"), std::make_pair(240, "line-height:16.0px"),
                                   std::make_pair(0, "")}) {
        LegacyParagraphStyle s;
        s.lineSpacingTwips = lineHeight.first;
        EXPECT_EQ(legacyParagraphCss(s), QString::fromLatin1(lineHeight.second));
    }
    LegacyParagraphStyle kept;
    // keepNext is what produces the one declaration expected here; pageBreakBefore and left
    // alignment add none.
    kept.keepNext = true;
    kept.pageBreakBefore = true;
    kept.alignment = LegacyAlignLeft;
    EXPECT_EQ(legacyParagraphCss(kept), QStringLiteral("page-break-inside:avoid"));
}

TEST(LegacyHtmlInline, CharacterCss)
{
    // Each case changes a fresh style, so the expected text also proves that untouched fields
    // write nothing. In the colour case one index gives two different colours, since text and
    // highlight are looked up separately; indexes 0 and 17 give none. A raise of 6 is 0.50em, and
    // by that ratio -40 would be -3.33em, but it is held at -2.00em. A scale of 5 percent is
    // raised to 10.
    struct Case {
        const char* name;
        std::function<void(LegacyCharacterStyle&)> set;
        const char* css;
    } cases[] = {
        {"size 21", [](LegacyCharacterStyle& s) { s.sizeHalfPoints = 21; }, "font-size:10.5pt"},
        {"underline", [](LegacyCharacterStyle& s) { s.underline = true; }, "text-decoration:underline"},
        {"strike", [](LegacyCharacterStyle& s) { s.strike = true; }, "text-decoration: line-through"},
        {"both lines", [](LegacyCharacterStyle& s) { s.underline = s.strike = true; },
         "text-decoration:underline line-through"},
        {"small caps win", [](LegacyCharacterStyle& s) { s.smallCaps = s.allCaps = true; }, "font-variant:small-caps"},
        {"colour 3", [](LegacyCharacterStyle& s) { s.colorIndex = 3; s.highlightIndex = 3; },
         "color:#00a0a0;background-color:#00ffff"},
        {"colour 0 and 17", [](LegacyCharacterStyle& s) { s.colorIndex = 0; s.highlightIndex = 17; }, ""},
        {"raised", [](LegacyCharacterStyle& s) { s.positionHalfPoints = 6; }, "vertical-align:0.50em"},
        {"lowered far", [](LegacyCharacterStyle& s) { s.positionHalfPoints = -40; }, "vertical-align:-2.00em"},
        {"scale 5", [](LegacyCharacterStyle& s) { s.characterScale = 5; },
         "display:inline-block;transform:scaleX(0.10);transform-origin:left"},
        {"scale 0", [](LegacyCharacterStyle& s) { s.characterScale = 0; }, ""},
        {"bold italic font", [](LegacyCharacterStyle& s) { s.bold = s.italic = true; s.font = QStringLiteral("Arial"); },
         "font-family:'Arial';font-weight:700;font-style:italic"},
        // A font name could close the quoted string and add declarations.
        {"hostile font",
         [](LegacyCharacterStyle& s) { s.font = QStringLiteral("Evil\\';background-image:url(x);{}<>\"\x01"); },
         "font-family:'Evilbackground-image:url(x)'"},
        {"font of unsafe characters only", [](LegacyCharacterStyle& s) { s.font = QStringLiteral("';\\"); }, ""},
    };
    for (const Case& c : cases) {
        LegacyCharacterStyle style;
        c.set(style);
        // For the font cases, backslashes, quotes, semicolons, braces, angle brackets and control
        // characters are removed, while the colon and parentheses stay inside the quoted name. If
        // nothing is left, the whole font-family declaration is dropped.
        EXPECT_EQ(legacyCharacterCss(style), QString::fromLatin1(c.css)) << c.name;
    }
}

TEST(LegacyHtmlInline, RunsPicturesAndLinks)
{
    const QByteArray png = word_fixture::pngPicture(2, 2);
    // The type is read from the first bytes of the picture. R0lG is base64 for "GIF", which shows
    // that the data itself is passed on unchanged.
    EXPECT_TRUE(legacyImageHtml(png).startsWith(QStringLiteral("<img class=\"legacy-image\" src=\"data:image/png;base64,")));
    EXPECT_TRUE(legacyImageHtml(QByteArray("GIF89a....")).contains(QLatin1String("data:image/png;base64,R0lG")));
    EXPECT_TRUE(legacyImageHtml(QByteArray("\xFF\xD8\xFF\xE0", 4)).contains(QLatin1String("data:image/jpeg;")));
    EXPECT_TRUE(legacyImageHtml(QByteArray("BMxx")).contains(QLatin1String("data:image/bmp;")));
    // Proves first that the header really declares more pixels than the limit. Without this, the
    // empty result below could have some other cause.
    ASSERT_GT(bounded_image::pixelCount(bounded_image::declaredSize(hugeBmpHeader())), bounded_image::kMaxPixels);
    EXPECT_EQ(legacyImageHtml(hugeBmpHeader()), QString());

    // The plain case fills LegacyRun by position, so adding or reordering its fields affects that
    // line. The other cases set fields by name in a lambda that is called at once.
    struct Case {
        const char* name;
        LegacyRun run;
        QString html;
    } cases[] = {
        {"plain", {QStringLiteral("a&b"), {}, {}, 0, 0, {}}, QStringLiteral("a&amp;b")},
        {"styled link", [] {
             // The link goes outside the styled span, and the ampersand and quotes in the address
             // are escaped so that they can't end the attribute.
             LegacyRun r;
             r.text = QStringLiteral("site");
             r.style.bold = true;
             r.href = QStringLiteral("https://example.com/?a=1&b=\"2\"");
             return r;
         }(),
         QStringLiteral("<a href=\"https://example.com/?a=1&amp;b=&quot;2&quot;\"><span style=\"font-weight:700\">site"
                        "</span></a>")},
        {"in-page link", [] {
             LegacyRun r;
             r.text = QStringLiteral("jump");
             r.href = QStringLiteral("#top");
             return r;
         }(),
         QStringLiteral("<a href=\"#top\">jump</a>")},
        {"script link", [] {
             // A scheme that isn't accepted costs the run its link but not its text. The file link
             // below behaves the same way.
             LegacyRun r;
             r.text = QStringLiteral("click");
             r.href = QStringLiteral("javascript:alert(1)");
             return r;
         }(),
         QStringLiteral("click")},
        {"file link", [] {
             LegacyRun r;
             r.text = QStringLiteral("open");
             r.href = QStringLiteral("file:///etc/passwd");
             return r;
         }(),
         QStringLiteral("open")},
        {"hidden link", [] {
             // Hidden wins over the link: not even an empty anchor is written.
             LegacyRun r;
             r.text = QStringLiteral("secret");
             r.style.hidden = true;
             r.href = QStringLiteral("https://example.com");
             return r;
         }(),
         QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(legacyRunHtml(c.run), c.html) << c.name;

    // All runs hidden or empty: the block falls back to its plain text.
    LegacyOfficeBlock block;
    block.text = QStringLiteral("plain <text>");
    // Run 0 has text but is hidden, and run 1 is visible but empty. Neither yields HTML, so having
    // runs in the list isn't enough to skip the fallback.
    block.runs.resize(2);
    block.runs[0].style.hidden = true;
    block.runs[0].text = QStringLiteral("x");
    EXPECT_EQ(legacyBlockInlineHtml(block), QStringLiteral("plain &lt;text&gt;"));
}

// Markup in titles, fonts, cells, warnings, links and shades stays text.
TEST(LegacyHtmlPage, HostileDocumentKeepsTheSafetyRules)
{
    // Combines a closing style tag, a script, both kinds of quote and an image with an event
    // handler, so one string tries to break out of the style block, attributes and element text
    // alike.
    const QString markup = QStringLiteral("</style><script>alert(1)</script>\"'><img src=x onerror=y>");
    LegacyOfficeDocument doc;
    doc.kind = LegacyKindWord;
    doc.title = markup;
    doc.warnings = QStringList {markup};
    LegacyOfficeBlock paragraph = paragraphBlock(markup);
    LegacyRun run;
    run.text = markup;
    run.style.font = QStringLiteral("x\\'}</style><script>;background:url(javascript:1)");
    run.href = QStringLiteral("javascript:alert(1)\" onclick=\"x");
    LegacyRun picture;
    picture.image = word_fixture::pngPicture(3, 3);
    // Here the scheme is an accepted one, so the link can't simply be dropped as in the run above;
    // the quote and tag at its end have to be escaped.
    picture.href = QStringLiteral("https://ok.example/\"><script>");
    paragraph.runs = {run, picture};
    LegacyOfficeBlock table;
    table.type = LegacyBlockTable;
    table.tableRows = {{markup, markup}};
    LegacyTableCellStyle shaded;
    shaded.shade = QStringLiteral("red;background-image:url(http://x/)");
    table.tableCellStyles = {{shaded}};
    // The first box has an area and floats, the second has none and stays in the flow, so the
    // markup passes through both ways of writing a box.
    doc.blocks = {paragraph, table, textBox(0, 0, 2000, 2000, markup), textBox(0, 0, 0, 0, markup),
                  paragraphBlock(markup, LegacyBlockHeading)};
    const QString html = LegacyOfficeParser::toHtml(doc);
    // check returns an empty string when no rule is broken, so a failure prints what it found.
    EXPECT_EQ(html_safety::check(html, html_safety::legacyHtmlRules()), QString());
    // The shade has to be rejected as a whole, because it isn't a plain colour such as #A0b0C0.
    EXPECT_FALSE(html.contains(QLatin1String("url(http://x/)")));

    // The same blocks go through the slide path as well. They all get index 0 and so end up on one
    // slide.
    doc.kind = LegacyKindPowerPoint;
    for (LegacyOfficeBlock& block : doc.blocks)
        block.pageIndex = 0;
    EXPECT_EQ(html_safety::check(LegacyOfficeParser::toHtml(doc), html_safety::legacyHtmlRules()), QString());
}

} // namespace
