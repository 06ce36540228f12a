/*
 * Checks the HTML page written from a document model, mostly by comparing it byte for byte. Small
 * helpers build paragraphs, pictures and tables straight into a Document, and body() runs the
 * writer, passes the page through the safety rules and cuts off the fixed frame. The table-driven
 * tests cover paragraph and run properties, and further tests cover stories, pictures, text boxes
 * and tables. The last test starts from RTF, ODT, EPUB and DOCX input instead, so importer and
 * writer are checked as a chain.
 */
#include "core/bounded_image.h"
#include "core/html_nesting.h"
#include "docmodel/docx_import.h"
#include "importers/document_html.h"
#include "importers/epub_import.h"
#include "importers/import_limits.h"
#include "importers/odt_import.h"
#include "importers/rtf_import.h"
#include "tests/importers/import_test_support.h"
#include "tests/support/html_safety.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <zlib.h>

#include <functional>

using namespace docmodel;

namespace {

// Must equal the writer's page head exactly. body() cuts by its length, so a change to the style
// sheet has to be made here too.
const QString kHead = QStringLiteral(
    "<html><head><style>body{font-family:'Times New Roman','Segoe UI','Microsoft YaHei',serif;margin:0;"
    "padding:18px;line-height:1.4;}a{color:#0645ad;}.docx-story-head{border-bottom:1px solid #c7cbd1;"
    "padding-bottom:6pt;margin-bottom:12pt;color:#444;}.docx-story-foot{border-top:1px solid #c7cbd1;"
    "padding-top:6pt;margin-top:12pt;color:#444;}</style></head><body>");

// The page between the fixed head and the end, checked for safety on the way.
QString body(const Document& document)
{
    const QString html = documentToHtml(document);
    // The check answers with a text that is empty when no rule is broken, so a failure prints what
    // was found.
    EXPECT_EQ(html_safety::check(html, html_safety::documentHtmlRules()), QString());
    EXPECT_TRUE(html.startsWith(kHead));
    EXPECT_TRUE(html.endsWith(QLatin1String("</body></html>")));
    // The 14 is the length of the closing body and html tags, 7 characters each.
    return html.mid(kHead.size(), html.size() - kHead.size() - 14);
}

// Makes a paragraph with one span over the whole text. The span refers to its character properties
// by their index in this document's pool, so the paragraph belongs in this same document.
Paragraph paragraph(Document& document, const QString& text, const CharProps& chp = CharProps())
{
    Paragraph p;
    p.text = text;
    // An empty text gets no span at all, which is the case behind the "&nbsp;" paragraphs below.
    if (!text.isEmpty())
        p.spans.push_back(Span {0, int(text.size()), document.internCharProps(chp)});
    return p;
}

// The callback changes the paragraph properties before the block is made. It may be left out, as
// an empty std::function tests false.
Block textBlock(Document& document, const QString& text, const std::function<void(ParaProps&)>& props = {})
{
    Paragraph p = paragraph(document, text);
    if (props)
        props(p.paraProps);
    return makeParagraphBlock(std::move(p));
}

// Returns the encoded file bytes. They stay empty when Qt has no writer for the format, because
// the result of save is not looked at.
QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(DocumentHtml, PageHeaderAndFooter)
{
    Document empty;
    EXPECT_EQ(documentToHtml(empty), kHead + QStringLiteral("</body></html>"));

    Document document;
    document.headers["h1"].push_back(textBlock(document, QStringLiteral("Head")));
    document.footers["f1"].push_back(textBlock(document, QStringLiteral("Foot")));
    document.mainStory.push_back(textBlock(document, QStringLiteral("Body")));
    EXPECT_EQ(body(document), QStringLiteral("<p style=\"margin:3pt 0;\">Body</p>")); // no section, no stories

    // The footer has no reference at all and is still expected, since it is the only footer story
    // there is.
    Section section;
    section.headerRefs["first"] = QStringLiteral("h1");
    document.sections.push_back(section);
    EXPECT_EQ(body(document), QStringLiteral("<div class=\"docx-story-head\"><p style=\"margin:3pt 0;\">Head</p></div>"
                                             "<p style=\"margin:3pt 0;\">Body</p>"
                                             "<div class=\"docx-story-foot\"><p style=\"margin:3pt 0;\">Foot</p></div>"));
    // With two header stories the "first" reference is not enough to choose one, so the header
    // disappears until a "default" reference names h2.
    document.headers["h2"].push_back(textBlock(document, QStringLiteral("Other")));
    EXPECT_FALSE(body(document).contains(QLatin1String("docx-story-head")));
    document.sections[0].headerRefs["default"] = QStringLiteral("h2");
    EXPECT_TRUE(body(document).contains(QLatin1String("Other")));
}

// One paragraph in, its markup out.
TEST(DocumentHtml, ParagraphsTable)
{
    // Returns a builder instead of a block, because the block has to be made inside the Document
    // that the loop creates for its case.
    const auto p = [](const QString& text, std::function<void(ParaProps&)> props) {
        return [text, props](Document& d) { d.mainStory.push_back(textBlock(d, text, props)); };
    };
    const auto none = [](ParaProps&) {};
    const struct {
        // Alignment 1 is centre, 2 right and 4 justify. Outline levels 0 to 5 become h1 to h6, so
        // level 5 gives h6, while level 6 is an ordinary paragraph again.
        const char* name;
        // Distances are in twips, 20 to a point: 720 gives 36.0pt and -360 gives -18.0pt.
        // Automatic line height is in 240ths, so 276 gives 115%; 120 would be 50% and is raised to
        // 80%. With lineRule 1 the value is a length, and 300 gives 15.0pt.
        std::function<void(Document&)> build;
        // A label without an indent of its own gets the 24pt margin and the hanging -18pt; an
        // indent of 360 twips replaces both with 18.0pt. Label text is escaped like other text,
        // and a paragraph with a label but no text shows only the placeholder.
        QString html;
    } cases[] = {
        {"empty", p(QString(), none), "<p style=\"margin:3pt 0;\">&nbsp;</p>"},
        {"centred, spaced", p("x", [](ParaProps& pp) { pp.alignment = 1; pp.spacingAfterTwips = 240; }),
         "<p style=\"margin:3pt 0;text-align:center;margin-bottom:12.0pt\">x</p>"},
        {"indents and lines",
         p("x", [](ParaProps& pp) { pp.alignment = 4; pp.indentLeftTwips = 720; pp.indentFirstLineTwips = -360;
                                    pp.spacingBeforeTwips = 120; pp.lineValue = 276; pp.shading = QColor(255, 0, 0); }),
         "<p style=\"margin:3pt 0;text-align:justify;margin-left:36.0pt;text-indent:-18.0pt;margin-top:6.0pt;"
         "line-height:115%;background-color:#ff0000\">x</p>"},
        {"small auto line", p("x", [](ParaProps& pp) { pp.lineValue = 120; }),
         "<p style=\"margin:3pt 0;line-height:80%\">x</p>"},
        {"exact line", p("x", [](ParaProps& pp) { pp.lineRule = 1; pp.lineValue = 300; pp.alignment = 2; }),
         "<p style=\"margin:3pt 0;text-align:right;line-height:15.0pt\">x</p>"},
        {"heading", p("T", [](ParaProps& pp) { pp.outlineLevel = 0; }),
         "<h1 style=\"font-size:16pt;font-weight:700;margin-top:10pt;margin-bottom:6pt;\">T</h1>"},
        {"level 5", p("T", [](ParaProps& pp) { pp.outlineLevel = 5; pp.alignment = 1; }),
         "<h6 style=\"font-size:11pt;font-weight:700;margin-top:10pt;margin-bottom:6pt;text-align:center\">T</h6>"},
        {"level 6", p("T", [](ParaProps& pp) { pp.outlineLevel = 6; }), "<p style=\"margin:3pt 0;\">T</p>"},
        {"title", p("T", [](ParaProps& pp) { pp.styleName = "Title"; }),
         "<p style=\"font-size:26pt;margin:12pt 0 6pt;\">T</p>"},
        {"notes heading", p("N", [](ParaProps& pp) { pp.styleName = "NotesHeading"; }),
         "<p style=\"font-size:11pt;font-weight:700;margin-top:14pt;\">N</p>"},
        {"label", p("item", [](ParaProps& pp) { pp.labelText = "1."; }),
         "<p style=\"margin:3pt 0;;margin-left:24pt;text-indent:-18pt\">1.&nbsp;&nbsp;item</p>"},
        {"label, indented", p("item", [](ParaProps& pp) { pp.labelText = "<b>"; pp.indentLeftTwips = 360; }),
         "<p style=\"margin:3pt 0;margin-left:18.0pt\">&lt;b&gt;&nbsp;&nbsp;item</p>"},
        {"label alone", p(QString(), [](ParaProps& pp) { pp.labelText = "1."; }),
         "<p style=\"margin:3pt 0;;margin-left:24pt;text-indent:-18pt\">&nbsp;</p>"},
        // Right to left: the start is the right, and so is its indent.
        {"rtl start", p("x", [](ParaProps& pp) { pp.bidi = true; pp.indentLeftTwips = 720; }),
         "<p dir=\"rtl\" style=\"margin:3pt 0;text-align:right;margin-right:36.0pt\">x</p>"},
        {"rtl end heading", p("T", [](ParaProps& pp) { pp.bidi = true; pp.alignment = 2; pp.outlineLevel = 0; }),
         "<h1 dir=\"rtl\" style=\"font-size:16pt;font-weight:700;margin-top:10pt;margin-bottom:6pt;text-align:left\">T</h1>"},
        {"escapes", p("a\nb\tc & <d> \"e\" %1", none), "<p style=\"margin:3pt 0;\">a<br>b&emsp;c &amp; &lt;d&gt; &quot;e&quot; %1</p>"},
        {"page break", [](Document& d) { d.mainStory.push_back(makePageBreakBlock()); },
         "<hr style=\"border:0;border-top:1px dashed #a8adb5;\">"},
    };
    // A new Document for each case keeps pool entries and blocks of one case out of the next.
    for (const auto& c : cases) {
        Document document;
        c.build(document);
        EXPECT_EQ(body(document), c.html) << c.name;
    }
}

TEST(DocumentHtml, RunsTable)
{
    // Builds a paragraph with one styled run. The text must not be empty, since the link is set on
    // spans[0]. The inner lambda captures by value because it runs after this call has returned.
    const auto run = [](const QString& text, std::function<void(CharProps&)> change, QString href = QString()) {
        return [=](Document& d) {
            CharProps chp;
            change(chp);
            Paragraph p = paragraph(d, text, chp);
            p.spans[0].href = href;
            d.mainStory.push_back(makeParagraphBlock(std::move(p)));
        };
    };
    const auto plain = [](CharProps&) {};
    // With both fonts set, the characters decide: "abc" takes Latin and the two Chinese characters
    // take SimSun. With only the East Asian font set, Latin text uses that one.
    const auto fonts = [](CharProps& c) { c.fontAscii = "Latin"; c.fontEastAsia = "SimSun"; };
    const QString p = QStringLiteral("<p style=\"margin:3pt 0;\">%1</p>");
    const struct {
        // Font names lose quotes, braces, angle brackets, semicolons, backslashes and control
        // characters, so the third font case keeps just the letters A, b and B. If nothing
        // remains, no span is written.
        const char* name;
        // Sizes are in half points, so 21 gives 10.5pt. Small caps win over all caps when both are
        // set. Superscript and subscript tags go outside the styling span.
        std::function<void(Document&)> build;
        // Web, mail and "#" links keep their anchor, with the scheme matched regardless of case.
        // Other targets lose the anchor and keep the text, and a leading space is enough to make
        // "http" count as another target.
        QString inner;
    } cases[] = {
        {"latin font", run("abc", fonts), "<span style=\"font-family:'Latin'\">abc</span>"},
        {"east asian font", run(QStringLiteral("\u4E2D\u6587"), fonts),
         QStringLiteral("<span style=\"font-family:'SimSun'\">\u4E2D\u6587</span>")},
        {"only east asian", run("abc", [](CharProps& c) { c.fontEastAsia = "SimSun"; }),
         "<span style=\"font-family:'SimSun'\">abc</span>"},
        {"hostile font", run("x", [](CharProps& c) { c.fontAscii = "A'}\";<b>\\\x01{B"; }),
         "<span style=\"font-family:'AbB'\">x</span>"},
        {"font of nothing but quotes", run("x", [](CharProps& c) { c.fontAscii = "'\"'"; }), "x"},
        {"size and weight", run("x", [](CharProps& c) { c.sizeHalfPoints = 21; c.bold = true; c.italic = true; }),
         "<span style=\"font-size:10.5pt;font-weight:700;font-style:italic\">x</span>"},
        {"underline and strike", run("x", [](CharProps& c) { c.underline = 2; c.strike = true; }),
         "<span style=\"text-decoration:underline line-through\">x</span>"},
        {"strike", run("x", [](CharProps& c) { c.strike = true; c.smallCaps = true; c.allCaps = true; }),
         "<span style=\"text-decoration: line-through;font-variant:small-caps\">x</span>"},
        {"caps and colours",
         run("x", [](CharProps& c) { c.allCaps = true; c.color = QColor(1, 2, 3); c.highlight = QColor(255, 255, 0); }),
         "<span style=\"text-transform:uppercase;color:#010203;background-color:#ffff00\">x</span>"},
        {"super", run("2", [](CharProps& c) { c.vertAlign = 1; c.bold = true; }),
         "<sup><span style=\"font-weight:700\">2</span></sup>"},
        {"sub", run("2", [](CharProps& c) { c.vertAlign = 2; }), "<sub>2</sub>"},
        {"hidden falls back to the text", run("a\uFFFCb", [](CharProps& c) { c.hidden = true; }), "ab"},
        {"web link", run("w", plain, "https://example.com/?a=1&b=\"2\""),
         "<a href=\"https://example.com/?a=1&amp;b=&quot;2&quot;\">w</a>"},
        {"mail link", run("m", plain, "MAILTO:someone@example.com"), "<a href=\"MAILTO:someone@example.com\">m</a>"},
        {"bookmark", run("b", plain, "#_Toc1"), "<a href=\"#_Toc1\">b</a>"},
        {"script link", run("s", plain, "javascript:alert(1)"), "s"},
        {"file link", run("f", plain, "file:///etc/passwd"), "f"},
        {"relative link", run("r", plain, "../secret.html"), "r"},
        {"spaced scheme", run("t", plain, " http://x"), "t"},
    };
    for (const auto& c : cases) {
        Document document;
        c.build(document);
        EXPECT_EQ(body(document), p.arg(c.inner)) << c.name;
    }

    // Spans out of range: no pool entry gives no styling, no object gives text.
    Document loose;
    Paragraph para;
    para.text = QStringLiteral("ab\uFFFC");
    // The fields are start, length, character-properties index and object index. Neither index 99
    // nor -1 is in the pool, and objects 42 and 7 do not exist. The writer has to test these
    // bounds, as a model may carry such values.
    para.spans = {Span {0, 1, 99}, Span {1, 1, -1, 42}, Span {2, 1, -1, 7}};
    loose.mainStory.push_back(makeParagraphBlock(std::move(para)));
    EXPECT_EQ(body(loose), p.arg(QStringLiteral("ab\uFFFC")));
}

TEST(DocumentHtml, PicturesAndTextBoxes)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Builds a document whose only character is U+FFFC, the placeholder for an object, and whose
    // only object holds the given bytes. Sizes are in twips.
    const auto pictureDocument = [](const QByteArray& bytes, int width, int height) {
        Document document;
        DrawingObject object;
        object.imageBytes = bytes;
        object.widthTwips = width;
        object.heightTwips = height;
        document.objects.push_back(object);
        Paragraph p;
        p.text = QStringLiteral("\uFFFC");
        // The last field is the index into document.objects, here the object pushed above.
        p.spans.push_back(Span {0, 1, document.internCharProps(CharProps()), 0});
        document.mainStory.push_back(makeParagraphBlock(std::move(p)));
        return document;
    };
    const QByteArray jpeg = encoded(image, "JPEG");
    // At 15 twips to a pixel, 1440 by 720 becomes 96 by 48. The JPEG bytes are expected unchanged
    // inside the data URL.
    EXPECT_EQ(body(pictureDocument(jpeg, 1440, 720)),
              QStringLiteral("<p style=\"margin:3pt 0;\"><img src=\"data:image/jpeg;base64,%1\" width=\"96\" "
                             "height=\"48\" alt=\"\"></p>")
                  .arg(QString::fromLatin1(jpeg.toBase64())));
    const QByteArray gif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    // Both formats are expected as image/png, so the GIF does not keep its own type.
    for (const QByteArray& bytes : {gif, encoded(image, "PNG")}) {
        const QString html = body(pictureDocument(bytes, 0, 0));
        EXPECT_TRUE(html.contains(QLatin1String("<img src=\"data:image/png;base64,"))) << html.toStdString();
        // A size of 0 means unknown, and the size attributes are left out.
        EXPECT_FALSE(html.contains(QLatin1String("width=")));
    }
    EXPECT_TRUE(body(pictureDocument(encoded(image, "BMP"), 0, 0)).contains(QLatin1String("data:image/bmp")));

    // A picture the view's decoder would refuse is not embedded: here a PNG
    // header that claims 100000 x 100000 pixels, and bytes that are no picture.
    QByteArray huge = encoded(image, "PNG");
    // In a PNG the 8-byte signature is followed by the length and type of the IHDR chunk, so width
    // and height start at offset 16. Hex 000186a0 is 100000.
    huge.replace(16, 8, QByteArray::fromHex("000186a0000186a0"));
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12. It must
    // be renewed, or the picture could be refused for a bad checksum instead of for its size.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(huge.constData() + 12), 17));
    // The checksum follows the data at offset 16 + 13 = 29, with the highest byte first: the
    // shifts are 24, 16, 8 and 0.
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = char(crc >> (24 - 8 * i));
    // Confirms that the altered header can still be read and gives the claimed size, so that the
    // refusal below is about that size.
    ASSERT_EQ(bounded_image::declaredSize(huge), QSize(100000, 100000));
    EXPECT_EQ(body(pictureDocument(huge, 1440, 1440)), QStringLiteral("<p style=\"margin:3pt 0;\">&nbsp;</p>"));
    EXPECT_EQ(body(pictureDocument("not a picture", 1440, 1440)), QStringLiteral("<p style=\"margin:3pt 0;\">&nbsp;</p>"));

    // Reuses the picture document for its placeholder and span; only the object behind them is
    // turned into a text box.
    Document box = pictureDocument(QByteArray(), 0, 0);
    box.objects[0].kind = DrawingObject::kTextBox;
    // The text asks for heading level 0, but inside a text box it is expected as an ordinary
    // paragraph.
    box.objects[0].textStory.push_back(textBlock(box, QStringLiteral("inside"), [](ParaProps& pp) { pp.outlineLevel = 0; }));
    EXPECT_EQ(body(box), QStringLiteral("<p style=\"margin:3pt 0;\"><span style=\"border:1px solid #8f96a0;padding:2px 6px;\">"
                                        "<p style=\"margin:3pt 0;\">inside</p></span></p>"));
}

TEST(DocumentHtml, Tables)
{
    Document document;
    Table table;
    // The entries are taken as column widths and written as shares of their sum, 9000: 0 gives
    // 0.0%, 3000 gives 33.3% and 6000 gives 66.7%.
    table.grid = {0, 3000, 6000};
    for (int r = 0; r < 3; ++r) {
        TableRow row;
        TableCell first;
        // One restart followed by two continuations makes a single cell with rowspan 3. The
        // continuing cells are not written, so their text "m" appears once in the expected page.
        first.vMerge = r == 0 ? TableCell::kMergeRestart : TableCell::kMergeContinue;
        // As in a text box, the heading level has no effect inside a cell.
        first.blocks.push_back(textBlock(document, QStringLiteral("m"), [](ParaProps& pp) { pp.outlineLevel = 0; }));
        row.cells.push_back(first);
        TableCell second;
        second.gridSpan = 2;
        second.verticalAlign = r == 0 ? TableCell::kCenter : TableCell::kBottom;
        // Border widths are in eighths of a point: 16 gives 2.00pt, while 2 would be 0.25 and
        // comes out as 0.50pt. An invalid QColor leaves the colour out of the style.
        second.borders.top = Border {Border::kSingle, 2, QColor(), 0};
        second.borders.left = Border {Border::kDouble, 16, QColor(0, 0, 0), 0};
        second.shading = QColor(0, 0, 255);
        row.cells.push_back(second);
        table.rows.push_back(row);
    }
    table.rows.emplace_back(); // a row without cells
    document.mainStory.push_back(makeTableBlock(std::move(table)));
    // The part that the second cell of each row shares; only the vertical alignment differs,
    // middle in the first row and bottom after it. A cell with borders of its own gets just those,
    // while the first cell, which sets none, gets the default border on all sides.
    const QString secondCell = QStringLiteral(
        " colspan=\"2\" valign=\"%1\" style=\"border-top:0.50pt solid;border-left:2.00pt double #000000;"
        "background-color:#0000ff;\"></td>");
    EXPECT_EQ(body(document),
              QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" "
                             "style=\"border-collapse:collapse;margin:6pt 0;\"><colgroup><col width=\"0.0%\">"
                             "<col width=\"33.3%\"><col width=\"66.7%\"></colgroup>"
                             "<tr><td rowspan=\"3\" style=\"border:0.75pt solid #7c838d;\"><p style=\"margin:3pt 0;\">m</p></td><td")
                  + secondCell.arg(QStringLiteral("middle")) + QStringLiteral("</tr><tr><td")
                  + secondCell.arg(QStringLiteral("bottom")) + QStringLiteral("</tr><tr><td")
                  + secondCell.arg(QStringLiteral("bottom")) + QStringLiteral("</tr><tr></tr></table>"));

    // Nesting deeper than the writer's bound is left out, not followed, and
    // what the rich-text engine gets keeps the grid of its bound only.
    Table nested;
    // Each round wraps the table so far into the only cell of a new one, so the result is deeper
    // than kMaxHtmlNesting by 50 levels. Moving instead of copying keeps the cost of a round from
    // growing with the depth.
    for (int i = 0; i < import_limits::kMaxHtmlNesting + 50; ++i) {
        Table outer;
        TableRow row;
        TableCell cell;
        cell.blocks.push_back(makeTableBlock(std::move(nested)));
        row.cells.push_back(std::move(cell));
        outer.rows.push_back(std::move(row));
        nested = std::move(outer);
    }
    Document deep;
    deep.mainStory.push_back(makeTableBlock(std::move(nested)));
    // The number of tables written is the smaller bound for table nesting, not the general one for
    // HTML nesting. The page is counted directly, without the checks in body().
    EXPECT_EQ(documentToHtml(deep).count(QLatin1String("<table ")), html::kMaxTableNesting);
}

// Hostile text, font names and links from each importer stay inert in the page.
TEST(DocumentHtml, ImportedHostileDocumentsStaySafe)
{
    // Holds no braces and no backslashes, so the RTF reader takes it as plain text and not as
    // groups or control words.
    const QByteArray markup = "<script>alert(1)</script>\"'&amp;<img src=x onerror=alert(1)>";
    // The order matters: the checks at the end pick the ODT result as index 1 and the EPUB result
    // as index 2.
    std::vector<Document> documents;
    Document rtf;
    ASSERT_TRUE(buildRtfPreviewModelFromBytes("{\\rtf1{\\fonttbl{\\f0 Evil'</style><script>x;}}\\f0 " + markup
                                                  + "\\par {\\field{\\*\\fldinst HYPERLINK \"javascript:x\"}{\\fldrslt go}}}",
                                              &rtf, nullptr));
    documents.push_back(std::move(rtf));

    // Similar text for the XML formats, escaped so that it survives parsing: the reader turns it
    // back into a script element, quotes and a literal "&amp;", which the writer then has to
    // escape again.
    const QByteArray escaped = "&lt;script&gt;alert(1)&lt;/script&gt;&quot;'&amp;amp;";
    // The entities in the attributes decode to quotes, braces and a closing style tag, so the font
    // name and the colour reach the model as text that would break out of a style if it were
    // copied as it is.
    const QByteArray odtContent =
        "<office:document-content><office:automatic-styles><style:style style:name=\"E\" style:family=\"text\">"
        "<style:text-properties style:font-name=\"x&apos;;}&lt;/style&gt;{\" fo:color=\"#12345&quot;\"/></style:style>"
        "</office:automatic-styles><office:body><office:text><text:p>" + escaped
        + "<text:a xlink:href=\"javascript:alert(1)\">js</text:a><text:a xlink:href=\"file:///etc/passwd\">file</text:a>"
          "<text:a xlink:href=\"../x.odt\">rel</text:a><text:a xlink:href=\"http://ok/&quot;onmouseover=&quot;x\">ok</text:a>"
          "<text:span text:style-name=\"E\">styled</text:span></text:p></office:text></office:body></office:document-content>";
    const auto odt = import_test::package({{"content.xml", odtContent}});
    Document fromOdt;
    ASSERT_TRUE(buildOdtPreviewModelFromArchive(*odt, &fromOdt, nullptr));
    documents.push_back(std::move(fromOdt));

    // The smallest chain the importer needs: the container names the package file, its manifest
    // lists the chapter and its spine puts the chapter in reading order. "FILE:x" is in capitals
    // to check that the scheme test ignores case.
    const auto epub = import_test::package(
        {{"META-INF/container.xml", "<container><rootfile full-path=\"b.opf\"/></container>"},
         {"b.opf", "<package><manifest><item id=\"c\" href=\"c.xhtml\"/></manifest><spine><itemref idref=\"c\"/></spine>"
                   "</package>"},
         {"c.xhtml", "<html><body><p>" + escaped + "<a href=\"javascript:alert(1)\">js</a><a href=\"FILE:x\">f</a>"
                         "<a href=\"c.xhtml#top\">rel</a><a href=\"#top\">top</a></p><h1>&lt;h1&gt;</h1></body></html>"}});
    Document fromEpub;
    ASSERT_TRUE(buildEpubPreviewModelFromArchive(*epub, &fromEpub, nullptr));
    documents.push_back(std::move(fromEpub));

    // The text-document preview writes DOCX models through the same page.
    const QByteArray w = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
    const QByteArray r = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // A DOCX link holds only a relationship id. The targets are in the part's own relationship
    // file, so that file has to be in the package for the links to resolve.
    const QByteArray docx = zip_fixture::build(
        {{"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
         {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                         "<Relationship Id=\"rId1\" Type=\"" + r + "/officeDocument\" Target=\"word/document.xml\"/>"
                         "</Relationships>"},
         {"word/_rels/document.xml.rels",
          "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
          "<Relationship Id=\"rJs\" Type=\"" + r + "/hyperlink\" Target=\"javascript:alert(1)\" TargetMode=\"External\"/>"
          "<Relationship Id=\"rFile\" Type=\"" + r + "/hyperlink\" Target=\"file:///etc/passwd\" TargetMode=\"External\"/>"
          "</Relationships>"},
         {"word/document.xml",
          "<w:document xmlns:w=\"" + w + "\" xmlns:r=\"" + r + "\"><w:body><w:p><w:hyperlink r:id=\"rJs\"><w:r>"
          "<w:rPr><w:rFonts w:ascii=\"x';}&lt;/style&gt;\"/></w:rPr><w:t>js " + escaped + "</w:t></w:r></w:hyperlink>"
          "<w:hyperlink r:id=\"rFile\"><w:r><w:t>file</w:t></w:r></w:hyperlink></w:p></w:body></w:document>"}});
    Document fromDocx;
    ASSERT_TRUE(buildDocxPreviewModelFromBytes(docx, &fromDocx, nullptr));
    ASSERT_FALSE(fromDocx.mainStory.empty());
    // The DOCX importer keeps the script target in the model. That makes this input a real test of
    // the page writer, which has to drop the link itself.
    EXPECT_EQ(fromDocx.mainStory[0].paragraph.spans.at(0).href, QStringLiteral("javascript:alert(1)"));
    documents.push_back(std::move(fromDocx));

    // The rules are applied to the whole page, and the plain text searches after them do not
    // depend on the checker.
    for (const Document& document : documents) {
        const QString html = documentToHtml(document);
        EXPECT_EQ(html_safety::check(html, html_safety::documentHtmlRules()), QString()) << html.toStdString();
        EXPECT_FALSE(html.contains(QLatin1String("href=\"javascript"), Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains(QLatin1String("href=\"file"), Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains(QLatin1String("<script")));
    }
    const QString odtHtml = documentToHtml(documents[1]);
    // The three refused links leave only their texts, with no markup between them, and the
    // accepted one follows directly.
    EXPECT_TRUE(odtHtml.contains(QLatin1String("jsfilerel<a href=")));
    // The quote in the address stays an entity, so "onmouseover" remains part of the href value
    // and does not become an attribute.
    EXPECT_TRUE(odtHtml.contains(QLatin1String("<a href=\"http://ok/&quot;onmouseover=&quot;x\">ok</a>")));
    EXPECT_FALSE(odtHtml.contains(QLatin1String("href=\"file")));
    // A target inside the page is kept as a link, in contrast to the one that names a chapter
    // file.
    EXPECT_TRUE(documentToHtml(documents[2]).contains(QLatin1String("<a href=\"#top\">top</a>")));
}

} // namespace
