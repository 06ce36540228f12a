/*
 * Feeds small hand-written DOCX packages through the whole conversion and checks the result: page
 * geometry, background, the one header and footer, the list of HTML blocks, note numbers and the
 * assembled html. Most tests hand convert a body fragment plus extra parts. Those that need
 * control of the main part itself build a package and call convertPackage instead. The same
 * content comes back in two forms, blocks with page break markers between them and html without
 * markers, so several tests check both.
 */
#include "tests/docx_html/docx_fixture.h"

#include <gtest/gtest.h>

using namespace docx_html;
using docx_fixture::convert;
using docx_fixture::rel;
using docx_fixture::relationshipsXml;

namespace {

// Text is pasted in as raw XML, so a caller must escape it already. The extra argument lands ahead
// of the run, which is where paragraph properties have to stand.
QByteArray paragraph(const QByteArray& text, const QByteArray& extra = QByteArray())
{
    return "<w:p>" + extra + "<w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// Written out as a literal, not taken from docxPageBreakMarker(), so a change to the marker's
// value shows up as a failure here.
const QString kMarker = QStringLiteral("__DOCX_PAGE_BREAK__");

} // namespace

TEST(DocxConversion, FailsOnlyWithoutAReadableMainPart)
{
    // The package is a sound archive with a styles part, so it is the absent main part alone that
    // makes the conversion fail.
    const auto missing = docx_fixture::convertPackage(docx_fixture::package({{"word/styles.xml", "<w:styles/>"}}));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, QStringLiteral("DOCX is missing word/document.xml"));
    EXPECT_TRUE(missing.result.html.isEmpty());

    // A main part over the archive's limit is refused from the directory, and said so.
    zip_fixture::Entry huge {"word/document.xml", "<w:document/>"};
    // The entry's real data is 13 bytes, while its declared size is 4294967280, just under what 32
    // bits can hold. Only the declared figure can cause the refusal.
    huge.declaredSize = 0xFFFFFFF0ll;
    const auto tooLarge = docx_fixture::convertPackage(zip_fixture::build({huge}));
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_EQ(tooLarge.error,
              QStringLiteral("This document exceeds an internal safety limit (XML part size) and cannot be previewed."));

    const auto broken = docx_fixture::convertPackage(docx_fixture::package({{"word/document.xml", "<w:document><w:body>"}}));
    EXPECT_FALSE(broken.ok);
    // Just the prefix is compared, because the rest of the message is the detail of the parse
    // failure.
    EXPECT_TRUE(broken.error.startsWith(QStringLiteral("XML parse failed: "))) << broken.error.toStdString();

    // No body: the head, then the end; the raster path lays out html alone.
    const auto bodiless = docx_fixture::convertPackage(docx_fixture::package({{"word/document.xml", "<w:document/>"}}));
    // A missing body is not an error: ok stays true and the html is still a closed document,
    // although there are no blocks.
    EXPECT_TRUE(bodiless.ok);
    EXPECT_EQ(bodiless.result.html, docxHtmlHeadTemplate() + QStringLiteral("</body></html>"));
    EXPECT_TRUE(bodiless.result.blocks.isEmpty());
    EXPECT_FALSE(bodiless.result.html.contains(kMarker));
}

TEST(DocxConversion, PageGeometryAndBackground)
{
    // Sizes are in twips, 20 to a point, and the content width is (width - left - right) / 20 with
    // a floor of 1. The defaults give (12240 - 1440 - 1440) / 20 = 468, and the second row (11906
    // - 3600) / 20 = 415.3. In the third row, sizes of zero or less become 1, the unreadable
    // margin keeps 1440 and the negative one is kept; (1 - 1440 + 20) / 20 is below zero, so the
    // floor applies. The last row passes only if the subtraction is done in something wider than
    // 32 bits.
    const struct {
        const char* sectPr;
        int width, height, left, right;
        double contentWidthPt;
    } cases[] = {
        {"", 12240, 15840, 1440, 1440, 468.0},
        {"<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:left=\"1800\" w:right=\"1800\"/></w:sectPr>", 11906,
         16838, 1800, 1800, 415.3},
        {"<w:sectPr><w:pgSz w:w=\"0\" w:h=\"-5\"/><w:pgMar w:left=\"x\" w:right=\"-20\"/></w:sectPr>", 1, 1, 1440, -20, 1.0},
        {"<w:sectPr><w:pgSz w:w=\"2147483647\"/><w:pgMar w:left=\"-2147483648\" w:right=\"-2147483648\"/></w:sectPr>",
         2147483647, 15840, -2147483647 - 1, -2147483647 - 1, (2147483647.0 + 2 * 2147483648.0) / 20.0},
    };
    for (const auto& c : cases) {
        const auto converted = convert(QByteArray("<w:p/>") + c.sectPr);
        EXPECT_EQ(converted.result.pageWidthTwips, c.width) << c.sectPr;
        EXPECT_EQ(converted.result.pageHeightTwips, c.height) << c.sectPr;
        EXPECT_EQ(converted.result.marginLeftTwips, c.left) << c.sectPr;
        EXPECT_EQ(converted.result.marginRightTwips, c.right) << c.sectPr;
        EXPECT_NEAR(converted.result.contentWidthPt, c.contentWidthPt, 0.01) << c.sectPr;
    }
    // Later sections do not change the one geometry.
    const auto twoSections = convert(
        "<w:p><w:pPr><w:sectPr><w:pgSz w:w=\"5000\" w:h=\"6000\"/></w:sectPr></w:pPr></w:p><w:sectPr><w:pgSz w:w=\"9000\"/></w:sectPr>");
    // The section properties at body level win over those inside a paragraph, even though the
    // paragraph comes first.
    EXPECT_EQ(twoSections.result.pageWidthTwips, 9000);
    const auto firstSection = docx_fixture::convertPackage(docx_fixture::package(
        {{"word/document.xml", "<w:document><w:body><w:p><w:pPr><w:sectPr><w:pgSz w:w=\"5000\" w:h=\"6000\"/></w:sectPr></w:pPr></w:p></w:body></w:document>"}}));
    // With no section at body level, the one held by the paragraph supplies the geometry in place
    // of the defaults.
    EXPECT_EQ(firstSection.result.pageWidthTwips, 5000);

    // Six hex digits are needed for a colour to be taken. One bad digit, as in 12345g, rejects the
    // whole value and leaves white; the readable part is not used.
    const std::pair<const char*, QColor> backgrounds[] = {
        {"auto", Qt::white}, {"FFF", Qt::white}, {"1F3864", QColor(0x1f, 0x38, 0x64)}, {"zzzzzz", Qt::white}, {"12345g", Qt::white}};
    for (const auto& [value, color] : backgrounds) {
        // The background element is a sibling of the body, so the main part is written out in full
        // here.
        const auto converted = docx_fixture::convertPackage(docx_fixture::package(
            {{"word/document.xml", QByteArray("<w:document><w:background w:color=\"") + value + "\"/><w:body/></w:document>"}}));
        EXPECT_TRUE(converted.result.pageBackground.isValid()) << value;
        EXPECT_EQ(converted.result.pageBackground, color) << value;
    }
}

TEST(DocxConversion, OneHeaderAndFooterServeTheDocument)
{
    // Each part holds a different word, so the rendered text tells which part was chosen. The
    // third header wraps its paragraph in a content control, which must be unwrapped for "three"
    // to appear. The fifth relationship is external and has no part in the package.
    auto headers = [](const QByteArray& sections) {
        const QByteArray rels = relationshipsXml(rel("rId1", "header", "header1.xml") + rel("rId2", "header", "header2.xml")
                                                 + rel("rId3", "header", "header3.xml") + rel("rId4", "footer", "footer1.xml")
                                                 + rel("rId5", "header", "http://example.com/h.xml", true));
        return convert("<w:p/>" + sections,
                       {{"word/_rels/document.xml.rels", rels},
                        {"word/header1.xml", "<w:hdr><w:p><w:r><w:t>one</w:t></w:r></w:p></w:hdr>"},
                        {"word/header2.xml", "<w:hdr><w:p><w:r><w:t>two</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl></w:hdr>"},
                        {"word/header3.xml", "<w:hdr><w:sdt><w:sdtContent><w:p><w:r><w:t>three</w:t></w:r></w:p></w:sdtContent></w:sdt></w:hdr>"},
                        {"word/footer1.xml", "<w:ftr><w:p><w:r><w:t>foot</w:t></w:r></w:p></w:ftr>"}})
            .result;
    };
    auto ref = [](const char* type, const char* id) {
        return QByteArray("<w:headerReference w:type=\"") + type + "\" r:id=\"" + id + "\"/>";
    };
    const auto firstOnly = headers("<w:sectPr>" + ref("first", "rId2") + "</w:sectPr>");
    // A "first" reference is used when no default exists. The table after the paragraph shows that
    // a header renders all its blocks; only the start is compared, which leaves the table's markup
    // free to change.
    EXPECT_TRUE(firstOnly.headerHtml.startsWith(QStringLiteral("<p style=\"\">two</p><table")));
    // The default type wins over even and first although it is listed last, so type counts before
    // position.
    EXPECT_EQ(headers("<w:sectPr>" + ref("even", "rId1") + ref("first", "rId2") + ref("default", "rId3") + "</w:sectPr>").headerHtml,
              QStringLiteral("<p style=\"\">three</p>"));
    // Between two default references the earlier section wins. This is the reverse of page
    // geometry, where the section at body level decides.
    EXPECT_EQ(headers("<w:p><w:pPr><w:sectPr>" + ref("default", "rId3") + "</w:sectPr></w:pPr></w:p><w:sectPr>"
                      + ref("default", "rId1") + "</w:sectPr>")
                  .headerHtml,
              QStringLiteral("<p style=\"\">three</p>"));
    // No reference: the first header relationship in Id order; an external one never.
    EXPECT_EQ(headers("").headerHtml, QStringLiteral("<p style=\"\">one</p>"));
    // A reference to the external header counts as none, so the choice falls back to rId1.
    EXPECT_EQ(headers("<w:sectPr>" + ref("default", "rId5") + "</w:sectPr>").headerHtml, QStringLiteral("<p style=\"\">one</p>"));
    // The sections here never reference a footer, so it is found through its relationship alone.
    EXPECT_EQ(firstOnly.footerHtml, QStringLiteral("<p style=\"\">foot</p>"));

    // A relationship whose part is absent costs only the header; the conversion itself must still
    // succeed.
    const auto missingPart = convert("<w:p/>", {{"word/_rels/document.xml.rels", relationshipsXml(rel("rId1", "header", "nothing.xml"))}});
    EXPECT_TRUE(missingPart.ok);
    EXPECT_TRUE(missingPart.result.headerHtml.isEmpty());
}

TEST(DocxConversion, PageBreakMarkersFollowRenderedBreaksSectionsAndBigHeadings)
{
    // The three samples place their breaks differently: a rendered break puts a marker before its
    // own paragraph, a section end puts one after it, and a big heading asks for one before
    // itself. Size 120 is in half-points, so the heading is 60pt.
    const QByteArray rendered = "<w:p><w:r><w:lastRenderedPageBreak/><w:t>R</w:t></w:r></w:p>";
    const QByteArray sectionEnd = "<w:p><w:pPr><w:sectPr/></w:pPr><w:r><w:t>S</w:t></w:r></w:p>";
    const QByteArray big = "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"120\"/></w:rPr><w:t>B</w:t></w:r></w:p>";

    // The first block gets no marker; section end then a rendered break gives two in a row.
    const auto first = convert(rendered + sectionEnd + rendered + "<w:sectPr/>");
    // Expected order is R, S, marker, marker, R. The first marker comes from the section end and
    // the second from the rendered break; they are not merged. The assertion must stop the test on
    // a wrong size, because the lines below index up to 4.
    ASSERT_EQ(first.result.blocks.size(), 5);
    EXPECT_NE(first.result.blocks[0], kMarker);
    EXPECT_EQ(first.result.blocks[2], kMarker);
    EXPECT_EQ(first.result.blocks[3], kMarker);
    EXPECT_NE(first.result.blocks[4], kMarker);
    // Markers belong to the block list only; in html they would show up as text.
    EXPECT_FALSE(first.result.html.contains(kMarker));

    // A big heading after content starts a page; after only blank paragraphs it does not.
    const auto heading = convert(paragraph("text") + big);
    EXPECT_EQ(heading.result.blocks.size(), 3);
    EXPECT_EQ(heading.result.blocks[1], kMarker);
    const auto blankBefore = convert(sectionEnd + "<w:p/><w:p><w:r><w:t> </w:t></w:r></w:p>" + big);
    // The single marker is the section's, straight after S. The two blank paragraphs behind it do
    // not count as content, so the heading already starts its page and adds no second marker.
    EXPECT_EQ(blankBefore.result.blocks.count(kMarker), 1);
    EXPECT_EQ(blankBefore.result.blocks[1], kMarker);
}

TEST(DocxConversion, BlankFragments)
{
    // Spaces and non-breaking spaces, as entity or as character, are blank. An image tag in either
    // letter case or an empty table is content, and so is any other entity: &ensp; is not treated
    // as a space.
    const struct {
        const char* html;
        bool blank;
    } cases[] = {
        {"<p style=\"\">&nbsp;</p>", true},
        {"<p>\xc2\xa0 &nbsp;</p>", true},
        {"<p><IMG src=\"docx-image:1\"></p>", false},
        {"<table></table>", false},
        {"<p>&amp;</p>", false},
        {"<p><span style=\"x\">&ensp;</span></p>", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isBlankHtml(QString::fromUtf8(c.html)), c.blank) << c.html;
    // The content holds %2 on purpose. Text from a document may contain such sequences, and they
    // must come through unchanged when the template's %1 is filled.
    EXPECT_EQ(docxPageHtml(QStringLiteral("<p>%2</p>")),
              QString(docxHtmlDocumentTemplate()).replace(QStringLiteral("%1"), QStringLiteral("<p>%2</p>")));
}

TEST(DocxNotes, NumberedInOrderOfFirstReferenceAndListedAfterTheBody)
{
    auto reference = [](const char* id) {
        return QByteArray("<w:r><w:footnoteReference w:id=\"") + id + "\"/></w:r>";
    };
    // The notes are stored as 3, 5, 7, unlike the order of reference, so numbering by position in
    // the part would be caught. Note 7 has no content, and note 9, referenced below, is not
    // defined at all.
    const QByteArray footnotes =
        "<w:footnotes><w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:t>sep</w:t></w:r></w:p></w:footnote>"
        "<w:footnote w:id=\"3\"><w:p><w:r><w:t>three</w:t></w:r></w:p></w:footnote>"
        "<w:footnote w:id=\"5\"><w:p><w:r><w:t>five</w:t></w:r></w:p></w:footnote>"
        "<w:footnote w:id=\"7\"></w:footnote></w:footnotes>";
    const auto converted =
        convert("<w:p>" + reference("5") + reference("7") + reference("3") + reference("5") + reference("9") + "</w:p>",
                {{"word/footnotes.xml", footnotes}});
    const DocxHtmlResult& result = converted.result;
    // References run 5, 7, 3, 5, 9. Note 5 gets 1; 7 is empty and takes no number; 3 gets 2; the
    // second 5 reuses 1; 9 is unknown and is skipped. Skipped references leave neither a gap in
    // the numbers nor a mark in the text.
    EXPECT_EQ(result.footnoteNumbers, (std::map<QString, int> {{QStringLiteral("5"), 1}, {QStringLiteral("3"), 2}}));
    EXPECT_EQ(result.blocks.first(), QStringLiteral("<p style=\"\"><sup>[1]</sup><sup>[2]</sup><sup>[1]</sup></p>"));
    // Notes are listed by their number, so five stands before three. The separator's text is left
    // out.
    const QString block = QStringLiteral("<hr/><p style=\"font-size:10pt;color:#57606a;\"><b>\u811a\u6ce8</b></p>"
                                         "<div style=\"font-size:9.5pt;\"><p style=\"margin:0 0 2pt 0;\">[1]</p><p style=\"\">five</p></div>"
                                         "<div style=\"font-size:9.5pt;\"><p style=\"margin:0 0 2pt 0;\">[2]</p><p style=\"\">three</p></div>");
    EXPECT_EQ(result.blocks.last(), block);
    EXPECT_TRUE(result.html.endsWith(block + QStringLiteral("</body></html>")));

    // Only separators and no references: no block.
    const auto none = convert(paragraph("x"), {{"word/footnotes.xml", footnotes}});
    EXPECT_EQ(none.result.blocks.size(), 1);
}

TEST(DocxNotes, PartsFollowRelationshipsAndEitherElementName)
{
    const QByteArray body = "<w:p><w:r><w:footnoteReference w:id=\"1\"/><w:endnoteReference w:id=\"2\"/></w:r></w:p>";
    // Both notes use the footnote element, and the same bytes serve as both parts. The endnote is
    // therefore found only if the reader accepts that element name in the endnotes part.
    const QByteArray notes = "<w:notes><w:footnote w:id=\"1\"><w:p><w:r><w:t>f</w:t></w:r></w:p></w:footnote>"
                             "<w:footnote w:id=\"2\"><w:p><w:r><w:t>e</w:t></w:r></w:p></w:footnote></w:notes>";
    const auto renamed = convert(body, {{"word/_rels/document.xml.rels",
                                         relationshipsXml(rel("rId1", "footnotes", "notes/fn.xml") + rel("rId2", "endnotes", "en.xml"))},
                                        {"word/notes/fn.xml", notes},
                                        {"word/en.xml", notes},
                                        {"word/footnotes.xml", "<w:footnotes/>"}});
    // The part at the default path is empty, so a number here proves that the relationship's
    // target was read. The unreferenced second note in that part gets no number.
    EXPECT_EQ(renamed.result.footnoteNumbers.size(), 1u);
    EXPECT_EQ(renamed.result.endnoteNumbers, (std::map<QString, int> {{QStringLiteral("2"), 1}}));
    EXPECT_TRUE(renamed.result.blocks.last().contains(QStringLiteral("\u5c3e\u6ce8")));

    // A relationship to a missing part: the default path is not tried.
    const auto missing = convert(body, {{"word/_rels/document.xml.rels", relationshipsXml(rel("rId1", "footnotes", "gone.xml"))},
                                        {"word/footnotes.xml", notes}});
    // The default part does define note 1, so an empty map shows that a relationship, even a
    // broken one, rules out the fallback.
    EXPECT_TRUE(missing.result.footnoteNumbers.empty());
}

TEST(DocxDepth, DeepNestingIsBoundedNotRecursed)
{
    // Content controls and tables nested far beyond any real document, and
    // runs nesting 300000 levels: no stack overflow, the
    // deepest content is left out, the document still converts.
    const int depth = 200000;
    // The opening and closing tags match in number, so the XML is well formed and the parser has
    // no reason to reject it. The depth limit is what has to drop the text.
    const QByteArray controls = QByteArray("<w:sdt><w:sdtContent>").repeated(depth) + paragraph("deep")
        + QByteArray("</w:sdtContent></w:sdt>").repeated(depth);
    const auto sdt = convert(paragraph("top") + controls);
    EXPECT_TRUE(sdt.ok);
    // Content outside the deep nest must survive; the limit cuts off the branch, not the document.
    EXPECT_TRUE(sdt.result.html.contains(QStringLiteral(">top<")));
    EXPECT_FALSE(sdt.result.html.contains(QStringLiteral("deep")));

    const QByteArray tables = QByteArray("<w:tbl><w:tr><w:tc>").repeated(3000) + paragraph("cell")
        + QByteArray("</w:tc></w:tr></w:tbl>").repeated(3000);
    const auto table = convert(tables);
    EXPECT_TRUE(table.ok);
    // The count must match the limit exactly: tables up to it are written and those further in are
    // dropped along with their text.
    EXPECT_EQ(table.result.html.count(QStringLiteral("<table")), kMaxTableNesting);
    EXPECT_FALSE(table.result.html.contains(QStringLiteral(">cell<")));

    const int levels = 300000;
    // The same nest goes into a body run and into a header part, with a shape, a text and a size
    // at the bottom, so searches for any of these have to cope with the full depth.
    const QByteArray nested = QByteArray("<w:x>").repeated(levels) + "<v:shape id=\"WaterMark\"/><w:t>t</w:t><w:sz w:val=\"9\"/>"
        + QByteArray("</w:x>").repeated(levels);
    const QByteArray deepRun = "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:hyperlink><w:r><w:t>h</w:t>" + nested
        + "</w:r></w:hyperlink></w:p>";
    const auto run = convert(deepRun + "<w:p><w:r><w:drawing>" + QByteArray("<w:x>").repeated(levels)
                             + "<wp:anchor><wp:extent cx=\"1\" cy=\"1\"/><w:t>box</w:t></wp:anchor>"
                             + QByteArray("</w:x>").repeated(levels) + "</w:drawing></w:r></w:p>",
                             {{"word/header1.xml", "<w:hdr>" + nested + "</w:hdr>"},
                              {"word/_rels/document.xml.rels", relationshipsXml(rel("rId1", "header", "header1.xml"))}});
    EXPECT_TRUE(run.ok);
    // The text box lies under 300000 wrappers and is still found. Unlike the descent into content
    // controls, this search has no depth cut-off, so it cannot rest on plain recursion.
    EXPECT_EQ(run.result.anchoredTexts.size(), 1u);
}
