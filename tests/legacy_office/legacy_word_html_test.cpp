/*
 * Checks the HTML written for Word documents, often by comparing whole strings so that a lost tag
 * or a changed attribute fails. Some tests fill a docmodel::Document by hand with the small
 * builders at the top, render it and compare what body() leaves of the page. Others start one step
 * earlier, from a legacy record or from Word bytes built in memory, and follow it through
 * adaptLegacyDocument to the HTML writer or the paginator. Objects and character properties belong
 * to the document and are referred to by index, so a builder must be given the same document that
 * is rendered.
 */
#include "legacy_office/legacy_html.h"
#include "legacy_office/legacy_model_json.h"
#include "legacy_office/legacy_word_adapter.h"
#include "layout/paginator.h"
#include "legacy_office/legacy_word_html.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/html_safety.h"
#include "tests/support/qt_print.h"
#include "tests/support/word_fixture.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// U+FFFC, the object replacement character, holds the place of a picture or text box in a
// paragraph's text; the span over it carries the object's index.
const QChar kObject(0xFFFC);
// The style of a cell without borders: every side says so.
const QString kNoBorders = QStringLiteral("style=\"border-top:none;border-left:none;border-bottom:none;border-right:none;\"");

// Renders the document and cuts out what follows the meta section. The 10 skips the closing
// section tag and the 14 drops the closing body and html tags, so both numbers must follow if
// those tags change. The texts T and S are fixed because the part that shows them is cut off.
QString body(const docmodel::Document& doc)
{
    const QString html = buildLegacyWordHtml(doc, QStringLiteral("T"), QStringLiteral("S"));
    const int start = html.indexOf(QLatin1String("</section>")) + 10;
    return html.mid(start, html.size() - start - 14);
}

// Builds a paragraph with one span over its whole text. Empty text gets no span, so no span of
// length zero is made. The properties are interned in doc and the span keeps the returned number,
// which ties the paragraph to this document.
docmodel::Paragraph paragraph(docmodel::Document& doc, const QString& text, const docmodel::CharProps& chp = {})
{
    docmodel::Paragraph p;
    p.text = text;
    if (!text.isEmpty())
        p.spans.emplace_back(0, text.size(), doc.internCharProps(chp));
    return p;
}

// A cell with a single paragraph. Empty text still gives a paragraph block, as in the merge
// continuations below. Tests add spans, borders or more blocks afterwards.
docmodel::TableCell cell(docmodel::Document& doc, const QString& text, int vMerge = docmodel::TableCell::kNoMerge)
{
    docmodel::TableCell c;
    c.vMerge = vMerge;
    c.blocks.push_back(docmodel::makeParagraphBlock(paragraph(doc, text)));
    return c;
}

// Adds a floating text box whose story is two paragraphs with an empty table between them, the
// text being split after its second character: "abcd" becomes "ab" and "cd". The expected page
// shows "abcd" in one piece, so the paragraphs are joined and the empty table leaves nothing. The
// returned index stays right as long as objects are only appended.
int addTextBox(docmodel::Document& doc, int widthTwips, const QString& text)
{
    docmodel::DrawingObject box;
    box.kind = docmodel::DrawingObject::kTextBox;
    box.placement = docmodel::DrawingObject::kFloating;
    box.widthTwips = widthTwips;
    // At 15 twips to a CSS pixel (1440 against 96 to the inch) the height is 40 px, the left
    // offset 10 px and the top offset 20 px, the numbers in the expected table and spacer.
    box.heightTwips = 600;
    box.offsetXTwips = 150;
    box.offsetYTwips = 300;
    box.textStory.push_back(docmodel::makeParagraphBlock(paragraph(doc, text.left(2))));
    box.textStory.push_back(docmodel::makeTableBlock(docmodel::Table()));
    box.textStory.push_back(docmodel::makeParagraphBlock(paragraph(doc, text.mid(2))));
    doc.objects.push_back(box);
    return int(doc.objects.size()) - 1;
}

// A paragraph that is nothing but the object mark, with one span of length 1 naming the object. A
// text box is drawn only from such a paragraph; the mixed paragraph in the text box test shows the
// other case.
docmodel::Paragraph anchor(docmodel::Document& doc, int object)
{
    docmodel::Paragraph p;
    p.text = QString(kObject);
    p.spans.emplace_back(0, 1, doc.internCharProps(docmodel::CharProps()), object);
    return p;
}

// With no blocks the page is the shared head, the meta section and the closing tags. This pins the
// frame that body() relies on, and shows that the ampersand of the title and the angle brackets of
// the warning are written as entities.
TEST(LegacyWordPage, EmptyDocumentIsHeadMetaAndEnd)
{
    docmodel::Document doc;
    doc.warnings = QStringList {QStringLiteral("<note>")};
    EXPECT_EQ(buildLegacyWordHtml(doc, QStringLiteral("A & B"), QStringLiteral("Word 97-2003")),
              legacyPageHead()
                  + QStringLiteral("<section class=\"legacy-meta\"><h2>A &amp; B</h2><p>Word 97-2003</p>"
                                   "<div class=\"legacy-warning\">&lt;note&gt;</div></section></body></html>"));
}

// The style name is compared exactly: "Heading" gives a heading block, while "heading" and
// "Heading 1" stay plain paragraphs. The paragraph of leftover field code is written as nothing,
// not even an empty element.
TEST(LegacyWordPage, HeadingsParagraphsAndFieldRemainders)
{
    docmodel::Document doc;
    const char* styles[] = {"Heading", "heading", "Heading 1"};
    for (const char* style : styles) {
        docmodel::Paragraph p = paragraph(doc, QString::fromLatin1(style));
        p.paraProps.styleName = QString::fromLatin1(style);
        doc.mainStory.push_back(docmodel::makeParagraphBlock(std::move(p)));
    }
    docmodel::Paragraph spaced = paragraph(doc, QStringLiteral("spaced"));
    // Distributed alignment leaves no text-align in the output. The indent of 720 twips becomes
    // 48.0px and the at-least line height of 240 twips 16.0px, both divided by 15.
    spaced.paraProps.alignment = docmodel::ParaProps::kDistribute;
    spaced.paraProps.indentLeftTwips = 720;
    spaced.paraProps.lineRule = docmodel::ParaProps::kLineAtLeast;
    spaced.paraProps.lineValue = 240;
    doc.mainStory.push_back(docmodel::makeParagraphBlock(std::move(spaced)));
    docmodel::Paragraph exact = paragraph(doc, QStringLiteral("exact"));
    // An exact line height is left out of the style, though its value is the same 240 as above;
    // only the alignment is written.
    exact.paraProps.lineRule = docmodel::ParaProps::kLineExact;
    exact.paraProps.lineValue = 240;
    exact.paraProps.alignment = docmodel::ParaProps::kRight;
    doc.mainStory.push_back(docmodel::makeParagraphBlock(std::move(exact)));
    doc.mainStory.push_back(docmodel::makeParagraphBlock(paragraph(doc, QStringLiteral("INCLUDEPICTURE SHAPE \\* MERGEFORMAT"))));
    doc.mainStory.push_back(docmodel::makePageBreakBlock());
    EXPECT_EQ(body(doc), QStringLiteral("<div class=\"legacy-heading\" style=\"\">Heading</div>"
                                        "<p class=\"legacy-paragraph\" style=\"\">heading</p>"
                                        "<p class=\"legacy-paragraph\" style=\"\">Heading 1</p>"
                                        "<p class=\"legacy-paragraph\" style=\"margin-left:48.0px;line-height:16.0px\">spaced</p>"
                                        "<p class=\"legacy-paragraph\" style=\"text-align:right\">exact</p>"
                                        "<hr class=\"legacy-page-break\">"));
}

// The apostrophe is dropped from the font name, which stands between single quotes. The East Asian
// font, the superscript and the character spacing leave no trace in this CSS, and underlining
// words only becomes a plain underline. A scale of 80 percent turns into scaleX(0.80), which needs
// inline-block because CSS transforms do not apply to plain inline boxes.
TEST(LegacyWordPage, CharacterCssFromTheModel)
{
    docmodel::CharProps chp;
    chp.fontAscii = QStringLiteral("O'Brien Sans");
    chp.fontEastAsia = QStringLiteral("ignored");
    chp.underline = docmodel::CharProps::kUnderlineWords;
    chp.color = QColor(QStringLiteral("#A1B2C3"));
    chp.vertAlign = docmodel::CharProps::kSuperscript;
    chp.charSpacingTwips = 40;
    chp.scalePercent = 80;
    EXPECT_EQ(legacyWordCharacterCss(chp),
              QStringLiteral("font-family:'OBrien Sans';text-decoration:underline;color:#a1b2c3;"
                             "display:inline-block;transform:scaleX(0.80);transform-origin:left"));
}

// The width decides how a box is written, though both are marked floating. Width 0 gives a plain
// block at the anchor; 2880 twips give a table 192 px wide, preceded by a spacer as high as the
// top offset. That table comes after the rest of the body, behind the picture and the mixed
// paragraph, although its anchor is the second block. It is written once even though two spans
// name it.
TEST(LegacyWordPage, TextBoxesAnchorsAndPictures)
{
    docmodel::Document doc;
    const int inPlace = addTextBox(doc, 0, QStringLiteral("abcd"));
    const int floating = addTextBox(doc, 2880, QStringLiteral("efgh"));
    doc.mainStory.push_back(docmodel::makeParagraphBlock(anchor(doc, inPlace)));
    doc.mainStory.push_back(docmodel::makeParagraphBlock(anchor(doc, floating)));

    docmodel::DrawingObject picture;
    picture.imageBytes = word_fixture::pngPicture(2, 2);
    doc.objects.push_back(picture);
    // The object was just appended, so its index is the last one. The local picture was copied and
    // still holds the bytes from which the expected image tag is built.
    doc.mainStory.push_back(docmodel::makeParagraphBlock(anchor(doc, int(doc.objects.size()) - 1)));

    // A text-box object inside other text fails the anchor test: its text shows, the mark does not.
    docmodel::Paragraph mixed;
    mixed.text = QStringLiteral("x") + kObject;
    mixed.spans.emplace_back(1, 1, 0, floating);
    doc.mainStory.push_back(docmodel::makeParagraphBlock(std::move(mixed)));

    const QString html = body(doc);
    const QString img = legacyImageHtml(picture.imageBytes);
    EXPECT_EQ(html, QStringLiteral("<div class=\"legacy-text-box\">abcd</div>"
                                   "<p class=\"legacy-paragraph\" style=\"\">")
                        + img
                        + QStringLiteral("</p><p class=\"legacy-paragraph\" style=\"\">x</p>"
                                         "<p class=\"legacy-textbox-spacer\" style=\"margin:0;font-size:1px;line-height:20px;\">"
                                         "&nbsp;</p><table class=\"legacy-text-box\" width=\"192\" height=\"40\" "
                                         "style=\"margin-left:10px;margin-top:0;margin-bottom:0;\"><tr><td>efgh</td></tr>"
                                         "</table>"));
}

// A restarts a merge and the next two rows continue it in the same column, which gives a rowspan
// of 3 and no cell in the covered places. Widths come from the grid: 1440 and 2880 twips are 96
// and 192 px, and their sum of 288 is the table's width. NONE in the expected text stands for the
// style that borderless cells share and is filled in at the end.
TEST(LegacyWordPage, TablesSpanRowsAndSkipCoveredContinuations)
{
    docmodel::Document doc;
    docmodel::Table table;
    table.grid = {1440, 2880};
    docmodel::TableRow first;
    first.heightTwips = 300;
    first.heightRule = docmodel::TableRow::kHeightExact;
    first.cells = {cell(doc, QStringLiteral("A"), docmodel::TableCell::kMergeRestart), cell(doc, QStringLiteral("B"))};
    first.cells[0].verticalAlign = docmodel::TableCell::kBottom;
    // A side is drawn only when it has both a style and a width. The top gets a style but no
    // width, the left a width but no style, and both come out as none.
    first.cells[0].borders.top.style = docmodel::Border::kSingle;
    first.cells[0].borders.left.widthEighths = 8; // style none: no border
    // 12 eighths of a point are 1.5 pt, or 2 px at 96 to the inch. The double style and the red
    // are not carried over: the page draws the side solid in its own colour.
    first.cells[0].borders.bottom = {docmodel::Border::kDouble, 12, QColor(Qt::red), 2};
    first.cells[0].shading = QColor(0x12, 0x34, 0x56);
    docmodel::TableRow second;
    second.cells = {cell(doc, QString(), docmodel::TableCell::kMergeContinue), cell(doc, QStringLiteral("C"))};
    // Copying the row takes over its continuation cell, so the merge runs on into the third row;
    // only the second cell is replaced.
    docmodel::TableRow third = second;
    third.cells[1] = cell(doc, QStringLiteral("D"));
    third.cells[1].gridSpan = 2;
    // A continuation that no restart covers is written like any cell.
    docmodel::TableRow fourth;
    // Above F stands D, which is in no merge, so nothing spans down over F and leaving it out
    // would lose its text.
    fourth.cells = {cell(doc, QStringLiteral("E")), cell(doc, QStringLiteral("F"), docmodel::TableCell::kMergeContinue)};
    // A cell holding two paragraphs and a nested table.
    docmodel::Table inner;
    docmodel::TableRow innerRow;
    innerRow.cells = {cell(doc, QStringLiteral("in"))};
    inner.rows = {innerRow};
    docmodel::TableRow fifth;
    fifth.cells = {cell(doc, QStringLiteral("ab"))};
    fifth.cells[0].blocks.push_back(docmodel::makeParagraphBlock(paragraph(doc, QStringLiteral("cd"))));
    // The nested table has no grid, so it gets the width 640 and no column group. The cell's two
    // paragraphs are written without tags, joined as "abcd", and the table follows them.
    fifth.cells[0].blocks.push_back(docmodel::makeTableBlock(std::move(inner)));
    table.rows = {first, second, third, fourth, fifth};
    doc.mainStory.push_back(docmodel::makeTableBlock(std::move(table)));

    EXPECT_EQ(body(doc),
              QStringLiteral("<table class=\"legacy-table\" width=\"288\"><colgroup><col width=\"96\"><col width=\"192\">"
                             "</colgroup><tr height=\"20\"><td rowspan=\"3\" valign=\"bottom\" style=\"border-top:none;"
                             "border-left:none;border-bottom:2px solid #7c838d;border-right:none;background-color:#123456;\">"
                             "A</td><td NONE>B</td></tr><tr><td NONE>C</td></tr><tr><td colspan=\"2\" NONE>D</td></tr>"
                             "<tr><td NONE>E</td><td NONE>F</td></tr><tr><td NONE>abcd<table class=\"legacy-table\" "
                             "width=\"640\"><tr><td NONE>in</td></tr></table></td></tr></table>")
                  .replace(QLatin1String("NONE"), kNoBorders));
}

// A restart and its continuation as the Word reader delivers them: the
// continuation is hidden. The adapted page spans the rows and the cell
// below keeps its column.
TEST(LegacyWordPage, VerticalMergeFromTheReaderKeepsTheColumns)
{
    // tableRows and tableCellStyles run in parallel, one style for each text. The hidden
    // continuation is left out of the second row and the rowspan of 2 on A fills its column, so C
    // stays under B. Without the span, C would move into the first column.
    LegacyOfficeBlock table;
    table.type = LegacyBlockTable;
    table.tableRows = {{QStringLiteral("A"), QStringLiteral("B")}, {QString(), QStringLiteral("C")}};
    LegacyTableCellStyle restart;
    restart.verticalMerged = restart.verticalMergeRestart = true;
    restart.rowSpan = 2;
    LegacyTableCellStyle continuation;
    continuation.verticalMerged = continuation.hidden = true;
    table.tableCellStyles = {{restart, LegacyTableCellStyle()}, {continuation, LegacyTableCellStyle()}};
    LegacyOfficeDocument legacy;
    legacy.kind = LegacyKindWord;
    legacy.blocks = {table};
    EXPECT_EQ(body(adaptLegacyDocument(legacy)),
              QStringLiteral("<table class=\"legacy-table\" width=\"640\"><tr><td rowspan=\"2\" NONE>A</td>"
                             "<td NONE>B</td></tr><tr><td NONE>C</td></tr></table>")
                  .replace(QLatin1String("NONE"), kNoBorders));
}

// The https, mailto and # targets become links. The javascript target loses its link while its
// text stays, and hidden text goes together with its link. Quotes inside a target are escaped so
// that they cannot end the href attribute.
TEST(LegacyWordPage, LinksAndHiddenText)
{
    docmodel::Document doc;
    docmodel::CharProps hidden;
    hidden.hidden = true;
    docmodel::CharProps bold;
    bold.bold = true;
    const int plain = doc.internCharProps(docmodel::CharProps());
    docmodel::Paragraph p;
    p.text = QStringLiteral("webmailjumpcmdgone");
    // An entry holds start, length, property index, object and link target, with -1 for no object.
    // The spans cover the 18 characters without gaps; "jump", for example, starts at 7 and is 4
    // long.
    p.spans = {{0, 3, doc.internCharProps(bold), -1, QStringLiteral("https://a.example/?q=\"x\"")},
               {3, 4, plain, -1, QStringLiteral("mailto:x@y.z")},
               {7, 4, plain, -1, QStringLiteral("#mark")},
               {11, 3, plain, -1, QStringLiteral("javascript:alert(1)")},
               {14, 4, doc.internCharProps(hidden), -1, QStringLiteral("https://hidden.example")}};
    EXPECT_EQ(legacyWordParagraphHtml(doc, p),
              QStringLiteral("<a href=\"https://a.example/?q=&quot;x&quot;\"><span style=\"font-weight:700\">web</span></a>"
                             "<a href=\"mailto:x@y.z\">mail</a><a href=\"#mark\">jump</a>cmd"));
}

// The same markup goes into the title, the warning, the paragraph and its run, the table cell and
// the text box, because these reach the page by different routes. It contains closing tags, quotes
// and an angle bracket, the characters that end an element or an attribute.
TEST(LegacyWordPage, HostileModelKeepsTheSafetyRules)
{
    const QString markup = QStringLiteral("</style><script>x</script>\"'><a href=javascript:1>");
    LegacyOfficeDocument legacy;
    legacy.kind = LegacyKindWord;
    legacy.title = markup;
    legacy.warnings = QStringList {markup};
    LegacyOfficeBlock p;
    p.text = markup;
    LegacyRun run;
    run.text = markup;
    // This font name and the shade below both end their own CSS value and go on with a background
    // declaration.
    run.style.font = QStringLiteral("a\\';background:url(http://x/);}<>");
    run.href = QStringLiteral("file:///etc/passwd");
    p.runs = {run};
    LegacyOfficeBlock table;
    table.type = LegacyBlockTable;
    table.tableRows = {{markup}};
    LegacyTableCellStyle shaded;
    shaded.shade = QStringLiteral("#fff;background:url(x)");
    table.tableCellStyles = {{shaded}};
    LegacyOfficeBlock box;
    box.type = LegacyBlockTextBox;
    box.text = markup;
    box.hasBounds = true;
    box.rightTwips = 3000;
    legacy.blocks = {p, table, box};
    const QString html = legacyWordPageHtml(legacy);
    // An empty string from the check means that no rule was broken. The text url(x) occurs only in
    // the shade, so the second test shows that the shade's extra declaration did not reach the
    // page.
    EXPECT_EQ(html_safety::check(html, html_safety::legacyHtmlRules()), QString());
    EXPECT_FALSE(html.contains(QLatin1String("url(x)")));
}

// The reader's tables, in place and with a picture in a cell, come out the
// same way on both pages and in the model dump.
TEST(LegacyWordPage, OutputsAgreeOnTablesInPlace)
{
    using namespace word_fixture;
    const QByteArray png = pngPicture(4, 4);
    const QChar cell(7);
    Document source;
    // One table row between two paragraphs. The paragraphs with 0x2416 alone are the cells; the
    // one that adds 0x2417 and the table definition ends the row and is no cell itself. The
    // picture cell holds the character U+0001, whose property 0x6A03 gives 0, the offset in
    // source.data where the picture begins.
    source.paragraphs = {
        wordParagraph(QStringLiteral("Before")),
        wordParagraph(QStringLiteral("Name"), sprm8(0x2416, 1)),
        wordParagraph(QString(QChar(1)), sprm8(0x2416, 1), {{1, sprm32(0x6A03, 0)}}),
        wordParagraph(QString(), sprm8(0x2416, 1) + sprm8(0x2417, 1) + tableDefinition({0, 2000, 4000})),
        wordParagraph(QStringLiteral("After")),
    };
    // The two cells and the row end are closed by the cell mark, character 7.
    for (int i : {1, 2, 3})
        source.paragraphs[std::size_t(i)].mark = cell;
    // The first argument is the whole length, 68 header bytes plus the picture record, so it must
    // be computed from the same blip that is appended.
    source.data = picf(68 + blip(0xF01E, 0x6E0, png).size(), 68, 0x64, 1440, 720) + blip(0xF01E, 0x6E0, png);
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readWordBytes(buildFile(source), &doc));

    const QString legacyPage = LegacyOfficeParser::toHtml(doc);
    const QString modelPage = legacyWordPageHtml(doc);
    for (const QString& page : {legacyPage, modelPage}) {
        const int before = page.indexOf(QLatin1String("Before"));
        const int table = page.indexOf(QLatin1String("<table class=\"legacy-table\""));
        const int picture = page.indexOf(QLatin1String("<img class=\"legacy-image\""));
        const int after = page.indexOf(QLatin1String("After"));
        // indexOf gives -1 for a missing part. As the first position must be at least 0 and the
        // others must rise, the chain also fails when a later part is missing.
        EXPECT_TRUE(before >= 0 && before < table && table < picture && picture < after) << page.toStdString();
    }

    const QJsonObject json = legacyDocumentToJson(doc);
    const QJsonArray blocks = json.value(QLatin1String("blocks")).toArray();
    QStringList types;
    for (const QJsonValue& block : blocks)
        types << block.toObject().value(QLatin1String("type")).toString();
    // The reader gives the opening paragraph the type Heading. The table is a single block between
    // the paragraphs, and the picture inside its cell is still counted.
    EXPECT_EQ(types, (QStringList {QStringLiteral("Heading"), QStringLiteral("Table"), QStringLiteral("Paragraph")}));
    EXPECT_EQ(json.value(QLatin1String("imageCount")).toInt(), 1);

    const docmodel::Document model = adaptLegacyDocument(doc);
    // Sizes are asserted before they are relied on, so a wrong model ends the test here instead of
    // being read past its end. The way to the picture runs from the cell's paragraph through its
    // one span to the object, which must hold the PNG bytes unchanged.
    ASSERT_EQ(model.mainStory.size(), 3u);
    ASSERT_EQ(model.mainStory[1].type, docmodel::Block::kTable);
    const docmodel::TableCell& pictureCell = model.mainStory[1].table.rows.at(0).cells.at(1);
    ASSERT_EQ(pictureCell.blocks.size(), 1u);
    const docmodel::Paragraph& paragraph = pictureCell.blocks[0].paragraph;
    ASSERT_EQ(paragraph.spans.size(), 1u);
    ASSERT_GE(paragraph.spans[0].object, 0);
    EXPECT_EQ(model.objects.at(std::size_t(paragraph.spans[0].object)).imageBytes, png);
    // The cell edges 0, 2000 and 4000 in the file become two widths of 2000.
    EXPECT_EQ(model.mainStory[1].table.grid, (std::vector<int> {2000, 2000}));
}

} // namespace

namespace {

// The declarations of one side in the style of every cell of a page.
QStringList cellSides(const QString& page, const char* side)
{
    QStringList found;
    const QRegularExpression cell(QStringLiteral("<td[^>]*>"));
    // Captures the value up to the next semicolon or quote, so "1px solid #7c838d" comes out
    // whole.
    const QRegularExpression declaration(QStringLiteral("border-%1:([^;\"]*)").arg(QLatin1String(side)));
    for (auto match = cell.globalMatch(page); match.hasNext();) {
        const QRegularExpressionMatch side = declaration.match(match.next().captured(0));
        // A cell that says nothing about the side adds a marker text. Skipping it would shorten
        // the list and hide which cell leaves the side to the style sheet.
        found << (side.hasMatch() ? side.captured(1) : QStringLiteral("(sheet default)"));
    }
    return found;
}

// One table, with and without borders, is drawn alike by both HTML pages,
// the model and the laid-out page.
TEST(LegacyWordPage, EveryOutputDrawsTheTableBordersTheFileGives)
{
    using namespace word_fixture;
    // 8 eighths of a point are 1 pt, about 1.33 px, written as 1px. With 0 the cells must say none
    // outright, since a missing declaration would show up as the sheet default.
    const struct {
        int eighths;
        const char* css;
    } cases[] = {{0, "none"}, {8, "1px solid #7c838d"}};
    for (const auto& c : cases) {
        QByteArray borders;
        // Adds six entries of four bytes: the width in eighths, the style (1 for a single line, 0
        // for none) and two zero bytes. As all six are alike, the edge between the two cells has
        // the same line as the outer ones.
        for (int side = 0; side < 6; ++side)
            borders += QByteArray(1, char(c.eighths)) + QByteArray(1, c.eighths ? '\1' : '\0') + QByteArray(2, '\0');
        Document source;
        source.paragraphs = {
            wordParagraph(QStringLiteral("a"), sprm8(0x2416, 1)),
            wordParagraph(QStringLiteral("b"), sprm8(0x2416, 1)),
            wordParagraph(QString(), sprm8(0x2416, 1) + sprm8(0x2417, 1) + tableDefinition({0, 2000, 4000})
                                         + sprmVariable(0xD605, borders)),
        };
        for (auto& paragraph : source.paragraphs)
            paragraph.mark = QChar(7);
        LegacyOfficeDocument doc;
        ASSERT_TRUE(readWordBytes(buildFile(source), &doc));
        // One entry for each of the two cells; the paragraph that ends the row adds none.
        const QStringList expected {QString::fromLatin1(c.css), QString::fromLatin1(c.css)};
        for (const char* side : {"top", "left", "bottom", "right"}) {
            EXPECT_EQ(cellSides(LegacyOfficeParser::toHtml(doc), side), expected) << side << c.eighths;
            EXPECT_EQ(cellSides(legacyWordPageHtml(doc), side), expected) << side << c.eighths;
        }

        const docmodel::Document model = adaptLegacyDocument(doc);
        const docmodel::PageLayout layout = docmodel::paginate(model);
        ASSERT_EQ(layout.pages.size(), 1u);
        ASSERT_EQ(layout.pages[0].cellFrames.size(), 2u);
        // The frames keep the borders in eighths of a point, so the file's width is compared here
        // without rounding to pixels.
        for (const docmodel::CellFrame& frame : layout.pages[0].cellFrames) {
            for (const docmodel::Border* border :
                 {&frame.borders.top, &frame.borders.left, &frame.borders.bottom, &frame.borders.right}) {
                EXPECT_EQ(border->style, c.eighths ? docmodel::Border::kSingle : docmodel::Border::kNone) << c.eighths;
                EXPECT_EQ(border->widthEighths, c.eighths) << c.eighths;
            }
        }
    }
}

// A Word 6.0/95 file says on its pages, above the text, that it is shown as
// plain text, as the text view says it above its own.
TEST(LegacyWordPage, Word6PagesShowTheirNotice)
{
    LegacyOfficeDocument doc;
    ASSERT_TRUE(readWordBytes(word_fixture::word6File(QByteArray("Old text\r"), false), &doc));
    // addLegacyPageNotices changes the model in place and puts the notice first, with a line on
    // its left side. It has to run before pagination for the notice to appear among the laid-out
    // lines.
    docmodel::Document model = adaptLegacyDocument(doc);
    addLegacyPageNotices(model);
    ASSERT_EQ(model.mainStory.size(), 2u);
    const docmodel::Paragraph& notice = model.mainStory[0].paragraph;
    EXPECT_EQ(notice.text, LegacyOfficeParser::word6PlainTextWarning());
    EXPECT_EQ(notice.paraProps.borders.left.style, docmodel::Border::kSingle);
    EXPECT_EQ(model.mainStory[1].paragraph.text, QStringLiteral("Old text"));
    const QStringList lines = [&] {
        QStringList texts;
        for (const docmodel::LaidLine& line : docmodel::paginate(model).pages.at(0).bodyLines)
            texts << line.text;
        return texts;
    }();
    ASSERT_FALSE(lines.isEmpty());
    // Only the opening words are compared, because the notice may break over several lines.
    EXPECT_TRUE(lines.first().startsWith(QLatin1String("This Word 6.0/95 document"))) << lines.first();

    // Other documents get no notice.
    docmodel::Document plain;
    // This document carries no warning, so its one empty paragraph must remain the only block.
    plain.mainStory.push_back(docmodel::makeParagraphBlock(docmodel::Paragraph()));
    addLegacyPageNotices(plain);
    EXPECT_EQ(plain.mainStory.size(), 1u);
}

} // namespace
