/*
 * Checks the HTML strings made from single paragraphs and runs of WordprocessingML. Two helpers
 * parse a fragment and hand its root straight to the converter with an empty package and fresh
 * state, so a case depends on its own XML, the styles passed in and, where given, the result
 * object. That result is also an input: it carries the note numbers and the switch for floating
 * objects. Expected strings are compared whole, so attribute order, spacing and entities all
 * count.
 */
#include "tests/docx_html/docx_fixture.h"

#include <gtest/gtest.h>

using namespace docx_html;
using docx_fixture::Xml;

namespace {

// Heading1 sets a level and nothing else, so its expected size, weight and margins are the
// converter's own heading defaults. Heading2 adds CSS to show the merge: its margin-top of 3pt
// replaces the default in the h2 tag, while its run size of 20pt goes on the inner span and leaves
// the tag's 13pt alone.
DocxStyleMap headingStyles()
{
    DocxStyleMap styles;
    styles[QStringLiteral("Heading1")].headingLevel = 1;
    styles[QStringLiteral("Heading2")].headingLevel = 2;
    styles[QStringLiteral("Heading2")].paragraphCss = QStringLiteral("margin-top:3pt;");
    styles[QStringLiteral("Heading2")].runCss = QStringLiteral("font-size:20.0pt;");
    return styles;
}

// Numbering and list state are new in each call, so no case can change the numbers of the next. A
// null result is replaced by a local one, so the converter gets a real object here, unlike in
// runHtml.
QString paragraphHtml(const QByteArray& xml, const DocxStyleMap& styles = {}, DocxHtmlResult* result = nullptr)
{
    const Xml p(xml);
    DocxNumbering numbering;
    DocxNumberState numberState;
    DocxConversionState state;
    DocxHtmlResult local;
    return docxParagraphHtml(docx_fixture::emptyPackage(), p.root(), {}, styles, numbering, &numberState,
                             result ? result : &local, &state);
}

// The result pointer is handed on as it is, null included, because the note and floating-object
// tests also check runs converted without one. The inherited text is CSS that the run's own
// properties are merged with.
QString runHtml(const QByteArray& xml, const QString& inherited = QString(), DocxHtmlResult* result = nullptr)
{
    const Xml r(xml);
    DocxConversionState state;
    return docxRunHtml(docx_fixture::emptyPackage(), r.root(), {}, result, &state, inherited);
}

} // namespace

TEST(ParagraphHtml, ElementStyleAndPlaceholder)
{
    const DocxStyleMap styles = headingStyles();
    // Font sizes are in half points and indents in twentieths of a point: sz 30 gives 15.0pt, ind
    // 720 gives 36.00pt. A lone space counts as no content in a plain run and yields the
    // placeholder, but a bold run keeps it in its span, and xml:space="preserve" turns it into an
    // en space.
    const struct {
        const char* xml;
        const char* html;
    } cases[] = {
        {"<w:p/>", "<p style=\"\">&nbsp;</p>"},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Title</w:t></w:r></w:p>",
         "<h1 style=\"font-size:16pt;font-weight:700;margin-bottom:6pt;margin-top:12pt;\">Title</h1>"},
        {"<w:p><w:pPr><w:pStyle w:val=\"Heading2\"/></w:pPr><w:r><w:t>Sub</w:t></w:r></w:p>",
         "<h2 style=\"font-size:13pt;font-weight:700;margin-bottom:6pt;margin-top:3pt;\"><span style=\"font-size:20.0pt;\">Sub</span></h2>"},
        {"<w:p><w:pPr><w:rPr><w:sz w:val=\"30\"/></w:rPr></w:pPr></w:p>", "<p style=\"\"><span style=\"font-size:15.0pt;\">&nbsp;</span></p>"},
        // A right-to-left paragraph starts at the right; its end is the left.
        {"<w:p><w:pPr><w:bidi/><w:ind w:left=\"720\"/></w:pPr><w:r><w:t>x</w:t></w:r></w:p>",
         "<p dir=\"rtl\" style=\"margin-right:36.00pt;text-align:right;\">x</p>"},
        {"<w:p><w:pPr><w:bidi/><w:jc w:val=\"right\"/></w:pPr><w:r><w:t>x</w:t></w:r></w:p>",
         "<p dir=\"rtl\" style=\"text-align:left;\">x</p>"},
        // The mark's own formatting stays off the runs.
        {"<w:p><w:pPr><w:rPr><w:b/><w:i/></w:rPr></w:pPr><w:r><w:t>plain</w:t></w:r></w:p>", "<p style=\"\">plain</p>"},
        // Runs of content controls and simple fields are left out, hyperlink runs kept.
        {"<w:p><w:sdt><w:sdtContent><w:r><w:t>no</w:t></w:r></w:sdtContent></w:sdt><w:fldSimple><w:r><w:t>no</w:t></w:r></w:fldSimple>"
         "<w:hyperlink r:id=\"rId9\"><w:r><w:t>link</w:t></w:r></w:hyperlink></w:p>",
         "<p style=\"\">link</p>"},
        {"<w:p><w:r><w:pict><v:shape id=\"PowerPlusWaterMarkObject1\"/></w:pict></w:r></w:p>", "<p style=\"\">&nbsp;</p>"},
        {"<w:p><w:r><w:t> </w:t></w:r></w:p>", "<p style=\"\">&nbsp;</p>"},
        {"<w:p><w:r><w:rPr><w:b/></w:rPr><w:t> </w:t></w:r></w:p>", "<p style=\"\"><span style=\"font-weight:700;\"> </span></p>"},
        {"<w:p><w:r><w:t xml:space=\"preserve\"> </w:t></w:r></w:p>", "<p style=\"\">&ensp;</p>"},
        // Percent signs in text never act as placeholders.
        {"<w:p><w:r><w:t>%1 %2</w:t></w:r></w:p>", "<p style=\"\">%1 %2</p>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paragraphHtml(c.xml, styles), QLatin1String(c.html)) << c.xml;
}

TEST(RunHtml, TextTabsBreaksAndEscaping)
{
    // A tab becomes four spaces, and in a row of spaces the first stays plain while the rest are
    // written as &#160; so that HTML does not collapse them. A preserved run of nothing but spaces
    // becomes a single en space, here three for one. Double quotes are escaped, apostrophes are
    // not.
    const struct {
        const char* xml;
        const char* html;
    } cases[] = {
        {"<w:r><w:t>a</w:t><w:tab/><w:t>b</w:t></w:r>", "a &#160;&#160;&#160;b"},
        {"<w:r><w:t xml:space=\"preserve\">   </w:t></w:r>", "&ensp;"},
        {"<w:r><w:t>  </w:t></w:r>", " &#160;"},
        {"<w:r><w:t>x</w:t><w:br/><w:t>y</w:t><w:cr/></w:r>", "x<br>y<br>"},
        {"<w:r><w:t>&lt;&amp;\"'</w:t></w:r>", "&lt;&amp;&quot;'"},
        {"<w:r><w:instrText>PAGE</w:instrText><w:delText>gone</w:delText></w:r>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(runHtml(c.xml), QLatin1String(c.html)) << c.xml;

    // Inherited and own CSS end up in one span with the properties in alphabetical order, not in
    // the order they were given; sz 24 is 12.0pt.
    EXPECT_EQ(runHtml("<w:r><w:rPr><w:b/><w:sz w:val=\"24\"/></w:rPr><w:t>x</w:t></w:r>", QStringLiteral("font-family:'A';")),
              QStringLiteral("<span style=\"font-family:'A';font-size:12.0pt;font-weight:700;\">x</span>"));
    // An off value in the run cancels the paragraph's bold.
    EXPECT_EQ(runHtml("<w:r><w:rPr><w:b w:val=\"0\"/></w:rPr><w:t>x</w:t></w:r>", QStringLiteral("font-weight:700;")),
              QStringLiteral("<span style=\"font-weight:400;\">x</span>"));
}

// The number shown is the one mapped to the id, not the id itself. Id 4 stands in both maps with
// different numbers, 3 and 8, so looking in the wrong map would show. An id without an entry, or
// no result at all, gives an empty string.
TEST(RunHtml, NoteReferencesShowTheirNumbers)
{
    DocxHtmlResult result;
    result.footnoteNumbers[QStringLiteral("4")] = 3;
    result.endnoteNumbers[QStringLiteral("4")] = 8;
    EXPECT_EQ(runHtml("<w:r><w:footnoteReference w:id=\"4\"/></w:r>", {}, &result), QStringLiteral("<sup>[3]</sup>"));
    EXPECT_EQ(runHtml("<w:r><w:t>x</w:t><w:endnoteReference w:id=\"4\"/></w:r>", {}, &result), QStringLiteral("x<sup>[8]</sup>"));
    EXPECT_EQ(runHtml("<w:r><w:footnoteReference w:id=\"5\"/></w:r>", {}, &result), QString());
    EXPECT_EQ(runHtml("<w:r><w:footnoteReference w:id=\"4\"/></w:r>"), QString());
}

TEST(RunHtml, FloatingObjectsStayOutOfTheRasterFlow)
{
    // The run holds plain text ahead of the anchored box. Without inline floating objects the
    // whole run is dropped, "lost" included; with them both texts share one bordered span, the
    // double space collapses to one and the angle brackets are escaped.
    const QByteArray box = "<w:r><w:t>lost</w:t><w:drawing><wp:anchor><wp:extent cx=\"1\" cy=\"1\"/><w:txbxContent><w:p><w:r>"
                           "<w:t>Boxed  &lt;b&gt;</w:t></w:r></w:p></w:txbxContent></wp:anchor></w:drawing></w:r>";
    DocxHtmlResult raster;
    EXPECT_EQ(runHtml(box, {}, &raster), QString());
    EXPECT_EQ(runHtml(box), QString());
    DocxHtmlResult preview;
    preview.inlineFloatingObjects = true;
    EXPECT_EQ(runHtml(box, {}, &preview),
              QStringLiteral("<span style=\"border:1px solid #d0d7de;padding:1pt 4pt;\">lost Boxed &lt;b&gt;</span>"));
    // An absolutely positioned shape with no text leaves nothing, even in the preview.
    EXPECT_EQ(runHtml("<w:r><w:pict><v:shape style=\"position:absolute;left:0\"/></w:pict></w:r>", {}, &preview), QString());
    // In plain node text a paragraph begins with a newline, a tab is one space and a break is a
    // newline.
    EXPECT_EQ(docxNodeText(Xml("<w:p><w:r><w:t>a</w:t><w:tab/><w:br/></w:r></w:p>").root()), QStringLiteral("\na \n"));
}

TEST(RunHtml, HiddenRunsStayOut)
{
    // The spaces belong to the first two runs, so dropping the middle one must leave "a c" with
    // one space. The note reference adds nothing where the run is shown, since paragraphHtml
    // supplies a result without note numbers.
    const struct {
        const char* rPr;
        const char* html;
    } cases[] = {
        {"<w:vanish/>", "<p style=\"\">a c</p>"},
        {"<w:specVanish/>", "<p style=\"\">a c</p>"},
        {"<w:vanish w:val=\"0\"/>", "<p style=\"\">a b c</p>"},
        {"<w:vanish w:val=\"false\"/>", "<p style=\"\">a b c</p>"},
        // Hidden only in a web view: shown on the page.
        {"<w:webHidden/>", "<p style=\"\">a b c</p>"},
    };
    for (const auto& c : cases) {
        const QByteArray xml = QByteArray("<w:p><w:r><w:t xml:space=\"preserve\">a </w:t></w:r><w:r><w:rPr>") + c.rPr
            + "</w:rPr><w:t xml:space=\"preserve\">b </w:t><w:footnoteReference w:id=\"1\"/></w:r>"
              "<w:r><w:t>c</w:t></w:r></w:p>";
        EXPECT_EQ(paragraphHtml(xml), QLatin1String(c.html)) << c.rPr;
    }
}
