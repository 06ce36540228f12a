/*
 * Checks the text view of a PPTX deck from the bottom up: which layout or master placeholder a
 * shape inherits from, the exact HTML made from paragraphs, shapes, tables and pictures, and the
 * finished document in a QTextEdit. The lower tests parse XML fragments and call the helpers
 * directly; the upper ones write a whole deck and run renderPptxTextDocument on it. Two kinds of
 * shared state matter: the counter and image list that number pictures across calls, and the theme
 * colours kept for the thread, which a build must put back afterwards.
 */
#include "docmodel/docx_html_shared.h"
#include "office/pptx_html.h"
#include "office/pptx_placeholders.h"
#include "office/pptx_text_document.h"
#include "office/pptx_theme.h"
#include "tests/office/pptx_fixture.h"
#include "tests/office/recording_text_edit.h"
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using pptx_fixture::Deck;
using pptx_fixture::Slide;
using pptx_fixture::paragraph;
using pptx_fixture::textShape;
using pptx_fixture::xfrm;

// Whitespace-only text is kept, which pugixml drops by default; without the flag, the cases with
// blank runs would test empty elements instead. Nodes refer into the returned document, so callers
// hold it in a local for as long as they use them.
pugi::xml_document parse(const QByteArray& xml)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(xml.constData(), std::size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata))
        << xml.constData();
    return document;
}

// Lines logged by this process. The log keeps growing, so a test notes the count beforehand and
// looks only at what follows.
QStringList hostLog()
{
    return glimra_test::hostLogLines(QCoreApplication::applicationPid());
}

// The name serves as a marker that tells which of several matching shapes was picked. An empty
// transform makes a placeholder without a position.
QByteArray placeholderShape(const QByteArray& ph, const QByteArray& transform, const QByteArray& name)
{
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"1\" name=\"" + name + "\"/><p:nvPr>" + ph + "</p:nvPr></p:nvSpPr><p:spPr>"
        + transform + "</p:spPr></p:sp>";
}

// A null shape gives an empty name, since pugixml lets lookups on null nodes run through; the case
// that finds no placeholder relies on this.
QString nameOf(const pugi::xml_node& shape)
{
    return QString::fromUtf8(shape.child("p:nvSpPr").child("p:cNvPr").attribute("name").value());
}

// A match with a position wins over one without, even if it is further away in the master. If no
// match has a position, an unpositioned one is still returned, first by index and then by type.
TEST(PptxPlaceholders, InheritanceOrder)
{
    const QByteArray placed = xfrm(1, 2, 3, 4);
    const QByteArray layoutXml = "<p:sldLayout><p:cSld><p:spTree>"
        + placeholderShape("<p:ph type=\"title\"/>", QByteArray(), "layout-title")
        + placeholderShape("<p:ph type=\"body\" idx=\"1\"/>", QByteArray(), "layout-body")
        + placeholderShape("<p:ph idx=\"2\"/>", placed, "layout-obj2-first")
        + placeholderShape("<p:ph idx=\"2\"/>", placed, "layout-obj2-second")
        + placeholderShape("<p:ph type=\"pic\" idx=\"9\"/>", QByteArray(), "layout-pic")
        + "<p:grpSp>" + placeholderShape("<p:ph type=\"dt\"/>", placed, "grouped") + "</p:grpSp>"
        + "</p:spTree></p:cSld></p:sldLayout>";
    const QByteArray masterXml = "<p:sldMaster><p:cSld><p:spTree>"
        + placeholderShape("<p:ph type=\"title\"/>", placed, "master-title")
        + placeholderShape("<p:ph type=\"body\" idx=\"1\"/>", placed, "master-body")
        + "</p:spTree></p:cSld></p:sldMaster>";
    // Named locals, because the maps hand out nodes that live in these documents.
    const pugi::xml_document layoutDocument = parse(layoutXml);
    const pugi::xml_document masterDocument = parse(masterXml);
    const PlaceholderMap layout = pptxPlaceholderMap(layoutDocument);
    const PlaceholderMap master = pptxPlaceholderMap(masterDocument);
    EXPECT_EQ(layout.size(), 4u); // the later idx 2 replaces the first; groups are not entered
    struct Case {
        QByteArray ph;
        QString expected;
    } cases[] = {
        {"<p:ph type=\"title\"/>", QStringLiteral("master-title")},     // the layout twin has no position
        {"<p:ph idx=\"1\"/>", QStringLiteral("master-body")},           // same idx, positioned
        {"<p:ph idx=\"2\"/>", QStringLiteral("layout-obj2-second")},
        {"<p:ph type=\"pic\" idx=\"9\"/>", QStringLiteral("layout-pic")}, // no positioned twin anywhere
        {"<p:ph type=\"pic\" idx=\"7\"/>", QStringLiteral("layout-pic")}, // same type, unpositioned
        {"<p:ph type=\"dt\"/>", QString()},
    };
    for (const Case& c : cases) {
        const pugi::xml_document slide = parse(placeholderShape(c.ph, QByteArray(), "slide"));
        EXPECT_EQ(nameOf(resolveInheritedPlaceholder(slide.first_child(), layout, master)), c.expected)
            << c.ph.constData();
    }
    const pugi::xml_document plain = parse("<p:sp/>");
    EXPECT_TRUE(pptxPlaceholderKey(plain.first_child()).isEmpty());
    // A placeholder without attributes still has a key, with obj as its type and nothing after the
    // mark; an empty key therefore means that the shape is no placeholder at all.
    const pugi::xml_document obj = parse(placeholderShape("<p:ph/>", QByteArray(), "x"));
    EXPECT_EQ(pptxPlaceholderKey(obj.first_child()), QStringLiteral("obj#"));
}

// Compares whole strings, so the order of the style properties counts too. Sizes are in hundredths
// of a point (2400 gives 24.0pt) and a run without one gets 18.0pt. Justified text adds no
// alignment, line ends at the paragraph's edges are dropped, and a paragraph of blanks gives
// nothing. The literal %1 in the text has to survive any placeholder filling in the HTML builder.
TEST(PptxHtml, Paragraphs)
{
    struct Case {
        QByteArray p;
        QString html;
    } cases[] = {
        {"<a:p><a:r><a:rPr sz=\"2400\" b=\"1\" i=\"1\"/><a:t>Big</a:t></a:r></a:p>",
         "<p style=\"margin:0 0 6pt 0;white-space:pre-wrap;color:#20242a;font-size:24.0pt;font-weight:700;"
         "font-style:italic;\">Big</p>"},
        {"<a:p><a:pPr algn=\"ctr\"/><a:r><a:t>C</a:t></a:r></a:p>",
         "<p style=\"margin:0 0 6pt 0;white-space:pre-wrap;color:#20242a;font-size:18.0pt;text-align:center;\">C</p>"},
        {"<a:p><a:pPr algn=\"r\"/><a:r><a:t>R</a:t></a:r></a:p>",
         "<p style=\"margin:0 0 6pt 0;white-space:pre-wrap;color:#20242a;font-size:18.0pt;text-align:right;\">R</p>"},
        {"<a:p><a:pPr algn=\"just\"/><a:r><a:t>J</a:t></a:r></a:p>",
         "<p style=\"margin:0 0 6pt 0;white-space:pre-wrap;color:#20242a;font-size:18.0pt;\">J</p>"},
        {"<a:p><a:r><a:t>\n&lt;b&gt; &amp; \"q\"</a:t></a:r><a:br/><a:r><a:t>%1 next\n</a:t></a:r></a:p>",
         "<p style=\"margin:0 0 6pt 0;white-space:pre-wrap;color:#20242a;font-size:18.0pt;\">&lt;b&gt; &amp; "
         "&quot;q&quot;<br>%1 next</p>"},
        {"<a:p><a:r><a:t>  </a:t></a:r></a:p>", QString()},
    };
    for (const Case& c : cases) {
        const pugi::xml_document document = parse(c.p);
        EXPECT_EQ(pptxParagraphHtml(document.first_child(), pugi::xml_node()), c.html) << c.p.constData();
    }
}

TEST(PptxHtml, ShapesAndTables)
{
    // The colours apply while this object lives, so it has to stay in scope until the shape that
    // uses accent1 has been converted.
    const PptxThemeScope theme({{QStringLiteral("accent1"), QColor(0x11, 0x22, 0x33)}});
    const pugi::xml_document filled = parse(textShape(
        paragraph("Hi"), QByteArray(), "<a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill>"));
    EXPECT_TRUE(pptxShapeHtml(filled.first_child(), pugi::xml_node())
                    .startsWith(QStringLiteral("<div style=\"margin:0 0 10pt 0;padding:4pt 6pt;background:#112233;\"><p ")));
    // The fill alone does not make a shape worth showing: with no visible text, no empty coloured
    // box may appear.
    const pugi::xml_document blank = parse(textShape(paragraph(" ") + "<a:p/>", QByteArray(),
                                                     "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>"));
    EXPECT_TRUE(pptxShapeHtml(blank.first_child(), pugi::xml_node()).isEmpty());

    // The marker is filled with r * 3 + c, so the cells run from 0 to 5 in reading order; the last
    // column gets an extra escaped sign to show that cell text is escaped again in the HTML.
    const QByteArray tc = "<a:tc><a:txBody><a:p><a:r><a:t>%1</a:t></a:r></a:p></a:txBody></a:tc>";
    QByteArray rows;
    for (int r = 0; r < 2; ++r) {
        rows += "<a:tr>";
        for (int c = 0; c < 3; ++c)
            rows += QByteArray(tc).replace("%1", QByteArray::number(r * 3 + c) + (c == 2 ? "&lt;" : ""));
        rows += "</a:tr>";
    }
    // Marks all six cells as merged. The count of six td elements below shows that such cells are
    // written like others and not left out.
    rows.replace("<a:tc>", "<a:tc hMerge=\"1\">");
    const pugi::xml_document frame =
        parse("<p:graphicFrame><a:graphic><a:graphicData><a:tbl><a:tblGrid/>" + rows + "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>");
    const QString html = pptxTableHtml(frame.first_child());
    EXPECT_EQ(html.count(QStringLiteral("<table ")), 1);
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 2);
    EXPECT_EQ(html.count(QStringLiteral("<td style=\"border:1px solid #d0d7de;vertical-align:top;\">")), 6);
    // Together with the check below this fixes the order: cell 0 is followed directly by another
    // cell, and cell 5 closes both the row and the table.
    EXPECT_TRUE(html.contains(QStringLiteral(">0</td><td")));
    EXPECT_TRUE(html.contains(QStringLiteral(">5&lt;</td></tr></table>")));
    // A graphic frame can hold something other than a table, and then the result has to be empty
    // rather than a bare table element.
    const pugi::xml_document chartFrame = parse("<p:graphicFrame><c:chart/></p:graphicFrame>");
    EXPECT_TRUE(pptxTableHtml(chartFrame.first_child()).isEmpty());
}

// The width in points is the extent divided by 12,700: 2743200 gives 216, while 18288000 would
// give 1440 and is held to 720. A picture without a transform comes out at 80.
TEST(PptxHtml, PictureWidthsAndNumbering)
{
    ZipArchive package;
    ASSERT_TRUE(package.openBuffer(zip_fixture::build(
        {zip_fixture::Entry {"ppt/media/a.png", pptx_fixture::png(QSize(100, 40), Qt::red)},
         zip_fixture::Entry {"ppt/media/bad.png", "not a picture"}})));
    ooxml::Relationships relationships;
    relationships.insert(QStringLiteral("rA"), {QStringLiteral("ppt/media/a.png"), QString(), false});
    relationships.insert(QStringLiteral("rBad"), {QStringLiteral("ppt/media/bad.png"), QString(), false});
    // The last field marks the target as external; such a picture is left out, just like one whose
    // data cannot be decoded.
    relationships.insert(QStringLiteral("rOut"), {QStringLiteral("http://x/a.png"), QString(), true});
    struct Case {
        QByteArray id;
        QByteArray transform;
        QString html;
    } cases[] = {
        {"rA", xfrm(0, 0, 2743200, 100), "<div style=\"margin:0 0 10pt 0;\"><img src=\"pptx-inline-image-1\" width=\"216\"></div>"},
        {"rBad", xfrm(0, 0, 2743200, 100), QString()},
        {"rOut", xfrm(0, 0, 2743200, 100), QString()},
        {"rA", xfrm(0, 0, 18288000, 100), "<div style=\"margin:0 0 10pt 0;\"><img src=\"pptx-inline-image-2\" width=\"720\"></div>"},
        {"rA", QByteArray(), "<div style=\"margin:0 0 10pt 0;\"><img src=\"pptx-inline-image-3\" width=\"80\"></div>"},
    };
    // One counter and one list serve all cases. Numbers go just to pictures that were taken, so
    // the two refused ones leave no gap, and the same file used three times gets three numbers.
    int counter = 0;
    PptxInlineImages images;
    for (const Case& c : cases) {
        const pugi::xml_document picture = parse(pptx_fixture::picture(c.id, c.transform));
        EXPECT_EQ(pptxPictureHtml(package, relationships, picture.first_child(), &counter, &images), c.html)
            << c.id.constData();
    }
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(images.size(), 3u);
}

// Of the three slides the middle one does not parse. The last holds text inside a group, one good
// picture and one whose part is absent, so a build of this deck should give two slides and two
// pictures.
Deck threeSlides()
{
    Deck deck;
    Slide first;
    first.shapes = textShape(paragraph("First &amp; &lt;b&gt;"), xfrm(0, 0, 100, 100))
        + pptx_fixture::picture("rP", xfrm(0, 0, 914400, 914400));
    first.relationships = pptx_fixture::relationship("rP", "image", "../media/p.png");
    Slide damaged;
    damaged.rawPart = "<p:sld><unclosed>";
    Slide third;
    third.shapes = "<p:grpSp><p:nvGrpSpPr/><p:grpSpPr/>" + textShape(paragraph("Grouped"), QByteArray()) + "</p:grpSp>"
        + pptx_fixture::picture("rQ", QByteArray()) + pptx_fixture::picture("rBad", QByteArray());
    third.relationships = pptx_fixture::relationship("rQ", "image", "../media/q.png")
        + pptx_fixture::relationship("rBad", "image", "../media/missing.png");
    deck.slides = {first, damaged, third};
    deck.parts.append(zip_fixture::Entry {"ppt/media/p.png", pptx_fixture::png(QSize(20, 20), Qt::red)});
    deck.parts.append(zip_fixture::Entry {"ppt/media/q.png", pptx_fixture::png(QSize(30, 20), Qt::blue)});
    return deck;
}

TEST(PptxTextDocument, SlidesPicturesAndLog)
{
    // On show, as in the preview: the view lays the document out as it is set.
    RecordingTextEdit edit;
    edit.resize(400, 300);
    edit.show();
    QString error;
    // Taken before the build, so that lines from earlier tests in the same process do not count.
    const int logged = hostLog().size();
    ASSERT_TRUE(renderPptxTextDocument(pptx_fixture::write(threeSlides()), &edit, &error)) << error.toStdString();
    const QString text = edit.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Slide 1")));
    // The damaged slide is left out and takes no number, so the deck's third slide appears as
    // Slide 2.
    EXPECT_TRUE(text.contains(QStringLiteral("Slide 2")));
    EXPECT_FALSE(text.contains(QStringLiteral("Slide 3")));
    EXPECT_TRUE(text.contains(QStringLiteral("First & <b>")));
    // Text inside groups is not part of this view, although the pictures beside the group are.
    EXPECT_FALSE(text.contains(QStringLiteral("Grouped")));
    // Deck-wide numbering, pictures registered before the HTML asked for them.
    const QTextDocument* document = edit.document();
    EXPECT_EQ(document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pptx-inline-image-1"))).value<QImage>().size(),
              QSize(20, 20));
    // Picture 2 comes from the third slide: numbering runs on across slides and the picture with
    // the absent part uses up no number.
    EXPECT_EQ(document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("pptx-inline-image-2"))).value<QImage>().size(),
              QSize(30, 20));
    EXPECT_TRUE(edit.asked.filter(QStringLiteral("pptx-inline-image")).isEmpty()) << edit.asked.join(' ').toStdString();
    // Filling the document must leave the cursor at the start, so that the view opens at the first
    // slide.
    EXPECT_EQ(edit.textCursor().position(), 0);
    EXPECT_EQ(hostLog().mid(logged).filter(QStringLiteral("renderPptxTextDocument ready slides=2 images=2")).size(), 1);
}

// A slide that can be read but has nothing to show counts as a success and gets a grey note; a
// deck where no slide can be read is a failure.
TEST(PptxTextDocument, BlankSlidesAndFailures)
{
    Deck blank;
    Slide empty;
    empty.shapes = textShape(paragraph("   ") + "<a:p/>", xfrm(0, 0, 100, 100));
    blank.slides = {empty};
    QTextEdit edit;
    QString error;
    ASSERT_TRUE(renderPptxTextDocument(pptx_fixture::write(blank), &edit, &error));
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("Blank slide")));
    EXPECT_TRUE(edit.toHtml().contains(QStringLiteral("#8c959f")));

    // Known content that the failing calls below have to leave untouched, so a failed build does
    // not wipe what is on show.
    edit.setPlainText(QStringLiteral("kept"));
    Deck allDamaged;
    Slide damaged;
    damaged.rawPart = "<<<";
    allDamaged.slides = {damaged, damaged};
    // The first two messages differ by one word: with damaged slides the deck lists slides but
    // none gives content, while an empty deck lists none at all.
    struct Case {
        QString path;
        QString error;
    } cases[] = {
        {pptx_fixture::write(allDamaged), QStringLiteral("PPTX has no directly displayable content")},
        {pptx_fixture::write(Deck()), QStringLiteral("PPTX has no directly displayable slides")},
        {glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/n.pptx"), zip_fixture::build({{"x", "y"}})),
         QStringLiteral("PPTX is missing ppt/presentation.xml")},
        {glimra_test::writeFile(glimra_test::makeTempDir() + QStringLiteral("/z.pptx"), "no zip"),
         QStringLiteral("File is not a valid OpenXML ZIP package")},
    };
    for (const Case& c : cases) {
        // The string is shared by the cases; clearing it keeps the message of one case from
        // passing for that of the next.
        error.clear();
        EXPECT_FALSE(renderPptxTextDocument(c.path, &edit, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(edit.toPlainText(), QStringLiteral("kept"));
    }
}

// Content that would pass the rich-text engine's height range (huge letters
// here; its layout of it never ends) is left out from there on, with a note,
// and the later slides with it.
TEST(PptxTextDocument, ADeckTooTallForTheEngineEndsWithANote)
{
    Deck deck;
    Slide first;
    first.shapes = textShape(paragraph("Opening"), xfrm(0, 0, 100, 100));
    Slide huge;
    // The fitting text and the huge text share a slide, so the cut has to fall between two shapes
    // and not before the whole slide. A size of 400000 means letters of 4,000 pt.
    huge.shapes = textShape(paragraph("Fits"), xfrm(0, 0, 100, 100))
        + textShape(paragraph(QByteArray("Huge text ").repeated(2000), "<a:rPr sz=\"400000\"/>"), xfrm(0, 0, 100, 100));
    Slide last;
    last.shapes = textShape(paragraph("Closing"), xfrm(0, 0, 100, 100));
    deck.slides = {first, huge, last};
    QTextEdit edit;
    edit.resize(900, 700);
    // The error pointer may be null, and a shortened document still counts as success.
    ASSERT_TRUE(renderPptxTextDocument(pptx_fixture::write(deck), &edit, nullptr));
    const QString text = edit.toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Opening")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fits")));
    EXPECT_TRUE(text.contains(QStringLiteral("The rest of the presentation is too long to show as a text document.")));
    EXPECT_FALSE(text.contains(QStringLiteral("Huge text")));
    EXPECT_FALSE(text.contains(QStringLiteral("Closing")));
    // Laid out in a narrow pane, to the end.
    edit.document()->setTextWidth(200);
    // Asking for the size makes the layout run through to the end; text that wraps in a narrow
    // pane grows taller, so the cut must have left room for that.
    EXPECT_GT(edit.document()->size().height(), 0);
}

// The deck's theme colours serve its own build only; the thread's map is as
// it was before (empty here), so a DOCX HTML build after it sees no deck.
TEST(PptxTextDocument, LeavesNoThemeOnTheThread)
{
    Deck deck = threeSlides();
    deck.themeScheme = "<a:accent1><a:srgbClr val=\"123456\"/></a:accent1>";
    // Empties the thread's map first, so that finding it empty afterwards says something about
    // this build and not about an earlier test.
    pptxThemeColors().clear();
    QTextEdit edit;
    ASSERT_TRUE(renderPptxTextDocument(pptx_fixture::write(deck), &edit, nullptr));
    EXPECT_TRUE(pptxThemeColors().empty());
    const pugi::xml_document accent = parse("<a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill>");
    // With no deck theme in force, accent1 falls back to the built-in 4472C4; a leftover from the
    // build would give 123456.
    EXPECT_EQ(findSolidFillColor(accent, QColor()), QColor(0x44, 0x72, 0xc4));
}

} // namespace
