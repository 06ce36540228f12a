/*
 * Feeds the ODT importer small packages built in memory and compares the document model it returns
 * with values worked out by hand. XML fragments are wrapped by content(), styles() and
 * paragraphStyle(), travel through importBody() and importOdt() into the importer, and are read
 * back with paragraphAt(), blockTexts() and charPropsAt(). Tests of failing imports call the
 * importer directly, because importOdt() expects success. Expected lengths are in twips, 1440 to
 * the inch or 20 to the point, while font sizes are in half points and border widths in eighths of
 * a point. Bounds come from import_limits, so most of the limit tests follow a changed constant.
 */
#include "importers/document_html.h"
#include "importers/import_limits.h"
#include "importers/odt_import.h"
#include "tests/importers/import_test_support.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

using namespace docmodel;
using import_test::blockTexts;
using import_test::charPropsAt;

namespace {

// Puts the body and the automatic styles into a content.xml unescaped, so a caller must pass
// well-formed XML unless broken input is the point. Just the office and text prefixes are declared
// here, yet bodies also use table, draw, fo and others: the tests depend on the importer matching
// prefixed names without needing their declarations.
QByteArray content(const QByteArray& body, const QByteArray& automaticStyles = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
           "<office:automatic-styles>"
        + automaticStyles + "</office:automatic-styles><office:body><office:text>" + body
        + "</office:text></office:body></office:document-content>";
}

// Builds a styles.xml whose two arguments land in different places: named styles go under
// office:styles, the page layout under the automatic styles. Either may be empty, which leaves an
// empty element behind.
QByteArray styles(const QByteArray& named, const QByteArray& pageLayout = QByteArray())
{
    return "<office:document-styles><office:styles>" + named + "</office:styles><office:automatic-styles>" + pageLayout
        + "</office:automatic-styles></office:document-styles>";
}

// Null and empty differ for the two property arguments. QByteArray() leaves the properties element
// out, while "" writes one without attributes, so a test can choose between a style that has no
// such element and one whose element states nothing. For the parent, null and empty both mean no
// parent.
QByteArray paragraphStyle(const QByteArray& name, const QByteArray& paragraphProperties,
                          const QByteArray& textProperties = QByteArray(), const QByteArray& parent = QByteArray())
{
    QByteArray xml = "<style:style style:name=\"" + name + "\" style:family=\"paragraph\"";
    if (!parent.isEmpty())
        xml += " style:parent-style-name=\"" + parent + "\"";
    xml += ">";
    // Tests isNull() and not isEmpty(), because isEmpty() is true for "" too and would drop the
    // attribute-free element that the "Inherits" style of the right-to-left test asks for.
    if (!paragraphProperties.isNull())
        xml += "<style:paragraph-properties " + paragraphProperties + "/>";
    if (!textProperties.isNull())
        xml += "<style:text-properties " + textProperties + "/>";
    return xml + "</style:style>";
}

// The path for packages that must import. It also runs the model checker, so tests that come
// through here get the invariants checked without asking. The archive is destroyed on return, so
// what the tests read afterwards, picture bytes included, must not depend on it.
Document importOdt(const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    const auto archive = import_test::package(entries);
    Document document;
    QString error;
    // EXPECT and not ASSERT, since the fatal form can't be used in a function that returns a
    // value. After a failed import the test therefore goes on with whatever the document holds.
    EXPECT_TRUE(buildOdtPreviewModelFromArchive(*archive, &document, &error)) << error.toStdString();
    import_test::expectSound(document);
    return document;
}

// Without stylesXml the package holds content.xml alone, so the many tests that omit it also show
// that a missing styles.xml is no error.
Document importBody(const QByteArray& body, const QByteArray& automaticStyles = QByteArray(),
                    const QByteArray& stylesXml = QByteArray())
{
    std::vector<std::pair<QByteArray, QByteArray>> entries {{"content.xml", content(body, automaticStyles)}};
    if (!stylesXml.isEmpty())
        entries.emplace_back("styles.xml", stylesXml);
    return importOdt(entries);
}

// The index counts blocks, not paragraphs: a table takes up an index as well, and asking for it
// gives that block's paragraph member. An index past the end throws from at() instead of reading
// out of bounds. The reference points into the document, so don't pass a temporary and keep the
// result.
const Paragraph& paragraphAt(const Document& document, std::size_t index)
{
    return document.mainStory.at(index).paragraph;
}

// Both entry points, archive and file path, must report the exact message and leave the caller's
// text, warnings and sections as they were. A success afterwards must replace the old content.
TEST(OdtImport, FailuresLeaveTheCallersDocumentAlone)
{
    const QByteArray notPackage = "The file is not an ODT package (content.xml missing).";
    // Each case pins one message. An absent, an empty and a wrongly capitalised content.xml count
    // alike as no package. The encrypted case has unparsable bytes too, so the manifest must be
    // taken into account before a parse error is reported. The last case puts a paragraph straight
    // into a table of contents without an index body, which yields no content. The literal is
    // split after \x13 because the c of "ciphertext" would otherwise be read as another hex digit.
    const struct {
        std::vector<std::pair<QByteArray, QByteArray>> entries;
        QByteArray message;
    } cases[] = {
        {{{"mimetype", "application/vnd.oasis.opendocument.text"}}, notPackage},
        {{{"content.xml", ""}}, notPackage},
        {{{"Content.xml", content("<text:p>x</text:p>")}}, notPackage},
        {{{"content.xml", "<office:document-content><broken"}}, "Cannot parse content.xml."},
        {{{"content.xml", "\x8f\x13" "ciphertext\xa0"},
          {"META-INF/manifest.xml",
           "<manifest:manifest><manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
           "</manifest:file-entry></manifest:manifest>"}},
         "This document is encrypted or password-protected and cannot be previewed."},
        {{{"content.xml", "<office:document-content><office:body/></office:document-content>"}},
         "The ODT document has no text body."},
        {{{"content.xml", content("<text:table-of-content><text:p>x</text:p></text:table-of-content>")}},
         "The ODT document has no readable content."},
    };
    // The archive, document and error are made anew for each case, so a message or a changed
    // document can't carry over and hide a later failure.
    for (const auto& c : cases) {
        const auto archive = import_test::package(c.entries);
        Document document = import_test::callersDocument();
        QString error;
        EXPECT_FALSE(buildOdtPreviewModelFromArchive(*archive, &document, &error)) << c.message.constData();
        EXPECT_EQ(error, QString::fromUtf8(c.message));
        import_test::expectCallersDocument(document);
    }

    const QString dir = glimra_test::makeTempDir();
    Document document = import_test::callersDocument();
    QString error;
    // A file that is no zip at all gives the same message as a zip without content.xml.
    EXPECT_FALSE(buildOdtPreviewModel(glimra_test::writeFile(dir + QStringLiteral("/a.odt"), "not a zip"), &document,
                                      &error));
    EXPECT_EQ(error, QString::fromUtf8(notPackage));
    import_test::expectCallersDocument(document);

    const QString good = glimra_test::writeFile(dir + QStringLiteral("/b.odt"),
                                                zip_fixture::build({{"content.xml", content("<text:p>Hi</text:p>")}}));
    // Reuses the document and error of the failed call on purpose. The result must be "Hi" alone:
    // if the importer appended, "keep me" would still be the first block.
    ASSERT_TRUE(buildOdtPreviewModel(good, &document, &error));
    EXPECT_EQ(blockTexts(document), QStringList {QStringLiteral("Hi")});
}

// Each length goes into a paragraph style of its own, L0, L1 and so on, used by the paragraph at
// the same index. One import can thus check the whole table, with the left indent as the measured
// value.
TEST(OdtImport, PageLayoutAndLengths)
{
    // The first page layout sets the page; a zero margin keeps one inch.
    const QByteArray layout = "<style:page-layout style:name=\"pm1\"><style:page-layout-properties "
                              "fo:page-width=\"21cm\" fo:page-height=\"297mm\" fo:margin-top=\"0cm\" "
                              "fo:margin-left=\"0.5in\" fo:margin-right=\"36pt\" fo:margin-bottom=\"x\"/>"
                              "</style:page-layout>";
    // Half a twip rounds up: 0.025pt is 0.5 twip and gives 1, while -0.025pt gives 0 and not -1. A
    // pixel counts as 15 twips, so 96px is an inch. A bare number is taken as points after
    // trimming, so " 12 " is 240. The units em, % and pc give 0, as does nan, and a value too
    // large for an int stops at 2147483647 instead of overflowing.
    const struct {
        const char* length;
        int twips;
    } lengths[] = {{"2.54cm", 1440}, {"25.4mm", 1440}, {"12pt", 240}, {"10.5pt", 210}, {"0.5in", 720},
                   {"96px", 1440},   {" 12 ", 240},    {"1.5em", 0},   {"50%", 0},      {"2pc", 0},
                   {"0.025pt", 1},   {"-0.025pt", 0},  {"nan", 0},     {"1e30in", 2147483647}};
    QByteArray named;
    QByteArray body;
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        const QByteArray name = "L" + QByteArray::number(int(i));
        named += paragraphStyle(name, "fo:margin-left=\"" + QByteArray(lengths[i].length) + "\"");
        body += "<text:p text:style-name=\"" + name + "\">x</text:p>";
    }
    const Document document = importBody(body, QByteArray(), styles(named, layout));
    const Section& section = document.sections.at(0);
    // 21cm / 2.54 * 1440 is 11905.5 and rounds to 11906; 297mm comes to 16837.8 and so 16838.
    // Truncation would miss both by one.
    EXPECT_EQ(section.pageWidthTwips, 11906);
    EXPECT_EQ(section.pageHeightTwips, 16838);
    EXPECT_EQ(section.marginTopTwips, 1440);
    EXPECT_EQ(section.marginLeftTwips, 720);
    EXPECT_EQ(section.marginRightTwips, 720);
    // "x" is no length, so the bottom margin keeps the one inch default just as the zero top
    // margin does.
    EXPECT_EQ(section.marginBottomTwips, 1440);
    for (std::size_t i = 0; i < std::size(lengths); ++i)
        EXPECT_EQ(paragraphAt(document, i).paraProps.indentLeftTwips, lengths[i].twips) << lengths[i].length;
}

// Follows properties from named paragraph styles through parents, then through text styles on
// spans, and last lets an automatic style take the place of a named one.
TEST(OdtImport, StylesInheritAndResolve)
{
    // LoopA and LoopB name each other as parent, so resolving either must stop by itself. "Strong"
    // states nearly every text property and "Normal" a few that must undo or add to the
    // paragraph's, which separates a stated value from an absent one.
    const QByteArray named =
        paragraphStyle("Base", "fo:text-align=\"center\" fo:margin-left=\"1in\" fo:margin-top=\"6pt\" "
                               "fo:line-height=\"115%\"",
                       "style:font-name=\"Liberation Serif\" fo:font-size=\"12pt\" fo:font-weight=\"bold\"")
        + paragraphStyle("Child", "fo:margin-left=\"0cm\" fo:margin-right=\"0.5in\"", QByteArray(), "Base")
        + paragraphStyle("Right", "fo:text-align=\"right\"") + paragraphStyle("End", "fo:text-align=\"end\"")
        + paragraphStyle("Start", "fo:text-align=\"start\"") + paragraphStyle("Justify", "fo:text-align=\"justify\"")
        + paragraphStyle("Exact", "fo:line-height=\"0.6cm\"")
        + paragraphStyle("LoopA", "fo:margin-left=\"1pt\"", QByteArray(), "LoopB")
        + paragraphStyle("LoopB", "fo:margin-right=\"1pt\"", QByteArray(), "LoopA")
        + "<style:style style:name=\"Strong\" style:family=\"text\"><style:text-properties fo:font-weight=\"bold\" "
          "fo:font-style=\"italic\" style:text-underline-style=\"solid\" style:text-position=\"super 58%\" "
          "fo:color=\"#ff0000\" fo:background-color=\"#00ff00\" fo:font-size=\"10.5pt\"/></style:style>"
          "<style:style style:name=\"Normal\" style:family=\"text\"><style:text-properties fo:font-weight=\"normal\" "
          "fo:color=\"red\" style:text-position=\"sub\"/></style:style>";
    const Document document = importBody(
        "<text:p text:style-name=\"Base\">a</text:p><text:p text:style-name=\"Child\">b</text:p>"
        "<text:p text:style-name=\"Right\">c</text:p><text:p text:style-name=\"End\">d</text:p>"
        "<text:p text:style-name=\"Start\">e</text:p><text:p text:style-name=\"Justify\">f</text:p>"
        "<text:p text:style-name=\"Exact\">g</text:p><text:p text:style-name=\"LoopA\">h</text:p>"
        "<text:p text:style-name=\"Base\">x<text:span text:style-name=\"Strong\">y</text:span>"
        "<text:span text:style-name=\"Normal\">z</text:span></text:p>",
        QByteArray(), styles(named));
    const ParaProps& base = paragraphAt(document, 0).paraProps;
    EXPECT_EQ(base.alignment, ParaProps::kCenter);
    EXPECT_EQ(base.indentLeftTwips, 1440);
    EXPECT_EQ(base.spacingBeforeTwips, 120);
    EXPECT_EQ(base.lineRule, ParaProps::kLineAuto);
    // With the auto rule, line height is counted in 240ths of a line, so 115% gives 240 * 1.15 =
    // 276.
    EXPECT_EQ(base.lineValue, 276);
    // A child keeps what it does not state and overrides what it does, a zero margin too.
    const ParaProps& child = paragraphAt(document, 1).paraProps;
    EXPECT_EQ(child.alignment, ParaProps::kCenter);
    // Zero here means stated as zero. If the importer treated 0 as unset, the parent's 1440 would
    // show through.
    EXPECT_EQ(child.indentLeftTwips, 0);
    EXPECT_EQ(child.indentRightTwips, 720);
    EXPECT_EQ(child.spacingBeforeTwips, 120);
    EXPECT_EQ(child.lineValue, 276);
    EXPECT_EQ(paragraphAt(document, 2).paraProps.alignment, ParaProps::kRight);
    EXPECT_EQ(paragraphAt(document, 3).paraProps.alignment, ParaProps::kRight);
    EXPECT_EQ(paragraphAt(document, 4).paraProps.alignment, ParaProps::kLeft);
    EXPECT_EQ(paragraphAt(document, 5).paraProps.alignment, ParaProps::kJustify);
    // A line height given as a length becomes a minimum, not an exact height, despite the style's
    // name. 0.6cm / 2.54 * 1440 is 340.2, hence 340.
    EXPECT_EQ(paragraphAt(document, 6).paraProps.lineRule, ParaProps::kLineAtLeast);
    EXPECT_EQ(paragraphAt(document, 6).paraProps.lineValue, 340);
    // The cycle still merges both styles once: 1pt on the left from LoopA itself and 1pt on the
    // right from its parent LoopB, 20 twips each.
    EXPECT_EQ(paragraphAt(document, 7).paraProps.indentLeftTwips, 20);
    EXPECT_EQ(paragraphAt(document, 7).paraProps.indentRightTwips, 20);

    // The second paragraph with style "Base". Its letters x, y and z sit at offsets 0, 1 and 2 and
    // have the paragraph style alone, "Strong" and "Normal" on top of it, in that order.
    const Paragraph& runs = paragraphAt(document, 8);
    ASSERT_EQ(runs.text, QStringLiteral("xyz"));
    EXPECT_EQ(runs.paraMarkChp.fontAscii, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(runs.paraMarkChp.sizeHalfPoints, 24);
    // charPropsAt() returns null when no span with pooled properties covers the offset, and this
    // dereference assumes one does. The text assertion above guards the offsets but not the spans.
    const CharProps& y = *charPropsAt(document, runs, 1);
    EXPECT_TRUE(y.bold && y.italic);
    EXPECT_EQ(y.underline, CharProps::kUnderlineSingle);
    EXPECT_EQ(y.vertAlign, CharProps::kSuperscript);
    EXPECT_EQ(y.color, QColor(255, 0, 0));
    EXPECT_EQ(y.highlight, QColor(0, 255, 0));
    // 10.5pt is 21 half points, which is why sizes are kept in halves. The span's own size wins
    // over the 24 of the paragraph style, while the font, which "Strong" does not name, comes
    // through from it.
    EXPECT_EQ(y.sizeHalfPoints, 21);
    EXPECT_EQ(y.fontAscii, QStringLiteral("Liberation Serif"));
    // "normal" weight switches the paragraph style's bold off; "red" is no colour.
    const CharProps& z = *charPropsAt(document, runs, 2);
    EXPECT_FALSE(z.bold);
    EXPECT_FALSE(z.color.isValid());
    EXPECT_EQ(z.vertAlign, CharProps::kSubscript);

    // Automatic styles of content.xml replace named ones of the same name.
    const Document automatic = importBody("<text:p text:style-name=\"Base\">a</text:p>",
                                          paragraphStyle("Base", "fo:text-align=\"justify\""), styles(named));
    // Replacing is meant literally: "Base" is centred in styles.xml and justified in content.xml,
    // and the paragraph follows content.xml.
    EXPECT_EQ(paragraphAt(automatic, 0).paraProps.alignment, ParaProps::kJustify);
}

// Checks how inline elements turn into characters and spans, and how heading levels are mapped.
TEST(OdtImport, InlineContent)
{
    const Document document = importBody(
        "<text:p>a<text:s/>b<text:s text:c=\"3\"/>c<text:s text:c=\"0\"/><text:s text:c=\"-2\"/>d<text:tab/>e"
        "<text:line-break/>f<text:note><text:note-body><text:p>n</text:p></text:note-body></text:note>"
        "<text:bookmark text:name=\"b\"/>  g </text:p>"
        "<text:p><text:a xlink:href=\"http://example.com/\">link</text:a><text:span>same</text:span></text:p>"
        "<text:p text:style-name=\"Missing\"/>"
        "<text:h>Top</text:h><text:h text:outline-level=\"3\">Three</text:h><text:h text:outline-level=\"x\">X</text:h>");
    // text:s without a count gives one space and a count of 3 gives three, while 0 and -2 give
    // none, so c and d touch. The tab and the line break become \t and \n. The note leaves no text
    // and the bookmark no character. Spaces typed around g stay as they are, neither collapsed nor
    // trimmed.
    EXPECT_EQ(paragraphAt(document, 0).text, QStringLiteral("a b   cd\te\nf  g "));
    // -1 marks a paragraph that is no heading; 0 can't serve for that, as it is the top heading
    // level.
    EXPECT_EQ(paragraphAt(document, 0).paraProps.outlineLevel, -1);
    const Paragraph& linked = paragraphAt(document, 1);
    // The href is stored on the span, so it has to end with the four letters of "link" and must
    // not leak into the text behind it.
    ASSERT_EQ(linked.spans.size(), 2u);
    EXPECT_EQ(linked.spans[0].href, QStringLiteral("http://example.com/"));
    EXPECT_EQ(linked.spans[0].length, 4);
    EXPECT_TRUE(linked.spans[1].href.isEmpty());
    // An empty paragraph still gives a block, without spans.
    EXPECT_TRUE(paragraphAt(document, 2).text.isEmpty());
    EXPECT_TRUE(paragraphAt(document, 2).spans.empty());
    // Levels count from 0 in the model: a top-level heading (level 1 or none) is 0.
    EXPECT_EQ(paragraphAt(document, 3).paraProps.outlineLevel, 0);
    EXPECT_EQ(paragraphAt(document, 4).paraProps.outlineLevel, 2);
    // A level that is not a number is treated like a missing one, so the heading stays a heading.
    EXPECT_EQ(paragraphAt(document, 5).paraProps.outlineLevel, 0);
    // The HTML writer counts from 1 again, so outline level 0 comes out as h1. The space in the
    // searched text means the tag carries at least one attribute.
    EXPECT_TRUE(docmodel::documentToHtml(document).contains(QStringLiteral("<h1 ")));

    // Two spans of equal properties make one run.
    const Document merged = importBody("<text:p>one<text:span>two</text:span></text:p>");
    // A span element without a style changes nothing, so its text joins the run before it instead
    // of starting a new one.
    EXPECT_EQ(paragraphAt(merged, 0).spans.size(), 1u);
}

// A tiny text:s element can ask for billions of characters, so two limits apply: one for each
// element and one for the sum over the document.
TEST(OdtImport, SpacesAreBoundedPerElementAndPerDocument)
{
    const Document one = importBody("<text:p>a<text:s text:c=\"2147483647\"/>b</text:p>");
    // The 2 stands for the letters a and b: the count is cut to the bound and the text around it
    // survives.
    EXPECT_EQ(paragraphAt(one, 0).text.size(), import_limits::kMaxRepeatedSpaces + 2);

    // The division gives the number of full-size elements that fit the document's allowance; ten
    // more push it over. This relies on the 1024 asked for below being no smaller than the bound
    // per element, so look here when that bound is raised.
    const int elements = int(import_limits::kMaxSpacesPerDocument / import_limits::kMaxRepeatedSpaces) + 10;
    QByteArray body = "<text:p>";
    for (int i = 0; i < elements; ++i)
        body += "<text:s text:c=\"1024\"/>";
    body += "x</text:p><text:p><text:s/>y</text:p>";
    const Document many = importBody(body);
    // The 1 is the x: once the allowance is used up, text:s adds nothing but ordinary text still
    // comes through.
    EXPECT_EQ(paragraphAt(many, 0).text.size(), import_limits::kMaxSpacesPerDocument + 1);
    // The allowance is not renewed for the next paragraph, so even a single space is refused here.
    EXPECT_EQ(paragraphAt(many, 1).text, QStringLiteral("y"));
}

// First the structure of lists, with a table and a section, then nesting that goes past the bounds
// for lists, tables and inline elements.
TEST(OdtImport, ListsAndDepthBounds)
{
    const Document document = importBody(
        "<text:list><text:list-item><text:p>one</text:p><text:p>more</text:p><text:list><text:list-header>"
        "<text:p>header</text:p></text:list-header><text:list-item><text:h>two</text:h>"
        "<table:table><table:table-row><table:table-cell><text:p>cell</text:p></table:table-cell>"
        "</table:table-row></table:table></text:list-item></text:list></text:list-item></text:list>"
        "<text:section><text:p>in section</text:p></text:section>");
    // "header" is missing from the expected texts because the paragraph in a list header is not
    // imported. List items and the section add no blocks themselves; what they hold appears at the
    // top level in document order.
    ASSERT_EQ(blockTexts(document), (QStringList {"one", "more", "two", "[table]", "in section"}));
    // Both paragraphs of one list item get the bullet and the indent, not just the first.
    for (std::size_t i : {0u, 1u}) {
        EXPECT_EQ(paragraphAt(document, i).paraProps.labelText, QStringLiteral("\u2022"));
        EXPECT_EQ(paragraphAt(document, i).paraProps.indentLeftTwips, 360);
    }
    // Each list level adds 360 twips, so the second level stands at 720. The entry is a heading as
    // well, and being in a list does not take its outline level away.
    EXPECT_EQ(paragraphAt(document, 2).paraProps.indentLeftTwips, 720);
    EXPECT_EQ(paragraphAt(document, 2).paraProps.outlineLevel, 0);
    // A table inside a list item starts afresh: its cell paragraphs don't take over the bullet.
    // The section after the list, checked next, shows that the list state also ends with the list.
    const Paragraph& cell = document.mainStory[3].table.rows.at(0).cells.at(0).blocks.at(0).paragraph;
    EXPECT_TRUE(cell.paraProps.labelText.isEmpty());
    EXPECT_TRUE(paragraphAt(document, 4).paraProps.labelText.isEmpty());

    // Lists, tables and inline elements nested beyond their bounds lose only
    // what lies deeper.
    const auto lists = [](int depth) {
        QByteArray xml;
        // "ten" goes into the item opened at i == 10, which is the eleventh level, and "deep" into
        // the innermost one. The bound on nested lists must therefore be at least 11 for "ten" to
        // survive below.
        for (int i = 0; i < depth; ++i)
            xml += "<text:list><text:list-item>" + (i == 10 ? QByteArray("<text:p>ten</text:p>") : QByteArray());
        xml += "<text:p>deep</text:p>";
        for (int i = 0; i < depth; ++i)
            xml += "</text:list-item></text:list>";
        return xml;
    };
    // At exactly the bound nothing is lost; one level more loses "deep" while "ten" further out
    // stays. The pair would catch a limit that is off by one in either direction.
    EXPECT_EQ(blockTexts(importBody(lists(import_limits::kMaxNestedLists))), (QStringList {"ten", "deep"}));
    EXPECT_EQ(blockTexts(importBody(lists(import_limits::kMaxNestedLists + 1))), QStringList {"ten"});

    QByteArray tables = "<text:p>top</text:p>";
    // The hundred levels have to exceed the table bound for the depth check to mean anything.
    // "bottom" lies in the innermost cell and is cut off with it.
    for (int i = 0; i < 100; ++i)
        tables += "<table:table><table:table-row><table:table-cell>";
    tables += "<text:p>bottom</text:p>";
    for (int i = 0; i < 100; ++i)
        tables += "</table:table-cell></table:table-row></table:table>";
    const Document nested = importBody(tables);
    int depth = 0;
    // Goes down through the last block of each first cell and counts the tables on the way. It
    // ends at the first cell whose last block is no table; the check for an empty list comes first
    // because back() on an empty vector is undefined.
    for (const std::vector<Block>* blocks = &nested.mainStory; blocks && !blocks->empty();) {
        const Block& last = blocks->back();
        if (last.type != Block::kTable)
            break;
        ++depth;
        blocks = &last.table.rows.at(0).cells.at(0).blocks;
    }
    EXPECT_EQ(depth, import_limits::kMaxNestedTables);

    // With this many levels, code that recursed once for each could exhaust the stack. The tags
    // are made by replacing each X of a filled byte array.
    const int spans = 100000;
    const Document deep = importBody("<text:p>a" + QByteArray(spans, 'X').replace("X", "<text:span>") + "b"
                                     + QByteArray(spans, 'X').replace("X", "</text:span>") + "c</text:p>");
    // b lies too deep and is dropped, but c has to come back: the skipped elements must be matched
    // with their end tags so that reading resumes in the paragraph.
    EXPECT_EQ(paragraphAt(deep, 0).text, QStringLiteral("ac"));
}

// Covers where the column grid comes from, which cells a row receives, and how column counts and
// spans are limited.
TEST(OdtImport, TablesColumnsAndSpans)
{
    // Returns the table by value because the document it belongs to ends with the lambda.
    const auto table = [](const QByteArray& xml) {
        const Document document = importBody("<table:table>" + xml + "</table:table>");
        return document.mainStory.at(0).table;
    };
    const Table four = table("<table:table-column/><table:table-column table:number-columns-repeated=\"2\"/>"
                             "<table:table-column/><table:table-header-rows><table:table-row><table:table-cell/>"
                             "</table:table-row></table:table-header-rows><table:table-row><table:table-cell>"
                             "<text:p>a</text:p></table:table-cell><table:covered-table-cell/></table:table-row>");
    // One column, one repeated twice and one more make four. None states a width, so 9360 twips
    // are shared equally: 2340 for each of four here, 3120 for each of three further down.
    EXPECT_EQ(four.grid, std::vector<int>(4, 2340));
    ASSERT_EQ(four.rows.size(), 2u);
    // Rows inside table-header-rows join the others in order, but the header flag is left unset.
    EXPECT_FALSE(four.rows[0].header);
    // Rows are not filled up to the grid: one cell stays one cell although there are four columns.
    ASSERT_EQ(four.rows[0].cells.size(), 1u);
    EXPECT_EQ(four.rows[0].cells[0].blocks.size(), 1u); // an empty cell gets one paragraph
    // The covered cell adds nothing here because no cell above spans down into it. Under a cell
    // that spans rows it would become a continuation cell.
    EXPECT_EQ(four.rows[1].cells.size(), 1u);

    const Table derived = table("<table:table-row><table:table-cell table:number-columns-spanned=\"2\"/>"
                                "<table:table-cell/></table:table-row><table:table-row><table:table-cell/>"
                                "</table:table-row>");
    // Without column elements the widest row decides, with spans counted: 2 + 1 = 3 in the first
    // row against 1 in the second.
    EXPECT_EQ(derived.grid, std::vector<int>(3, 3120));
    EXPECT_EQ(derived.rows[0].cells[0].gridSpan, 2);

    // Hostile counts: the grid stops at the column bound, spans at the grid.
    const Table huge = table("<table:table-column table:number-columns-repeated=\"2147483647\"/>"
                             "<table:table-column table:number-columns-repeated=\"5\"/><table:table-row>"
                             "<table:table-cell table:number-columns-spanned=\"99999999999\"/>"
                             "<table:table-cell table:number-columns-spanned=\"0\"/></table:table-row>");
    // The first repeat already fills the grid to the bound, so the five columns after it find no
    // room.
    EXPECT_EQ(huge.grid.size(), std::size_t(import_limits::kMaxTableColumns));
    EXPECT_EQ(huge.rows[0].cells[0].gridSpan, 1); // not an int: 1
    EXPECT_EQ(huge.rows[0].cells[1].gridSpan, 1);
    const Table spanned = table("<table:table-column/><table:table-row>"
                                "<table:table-cell table:number-columns-spanned=\"2000000000\"/></table:table-row>");
    EXPECT_EQ(spanned.grid.size(), 1u);
    // 2000000000 does fit an int, so unlike the count above it is read and then cut to the single
    // column of the grid.
    EXPECT_EQ(spanned.rows[0].cells[0].gridSpan, 1);
    const Table derivedHuge = table("<table:table-row><table:table-cell table:number-columns-spanned=\"2000000000\"/>"
                                    "</table:table-row>");
    // With no columns declared, the span itself sets the grid size, so the bound has to hold on
    // this path too, for both the grid and the span.
    EXPECT_EQ(derivedHuge.grid.size(), std::size_t(import_limits::kMaxTableColumns));
    EXPECT_EQ(derivedHuge.rows[0].cells[0].gridSpan, import_limits::kMaxTableColumns);
}

// A picture becomes one U+FFFC character in the text, with a span whose object field is an index
// into document.objects.
TEST(OdtImport, PicturesFromThePackage)
{
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    const QByteArray frame = "<draw:frame svg:width=\"2in\" svg:height=\"1in\"><draw:image xlink:href=\"%1\"/>"
                             "</draw:frame>";
    // Works on a copy, since QByteArray::replace() changes the array it is called on and the
    // template is needed again for the next frame.
    const auto frameFor = [&](const char* href) { return QByteArray(frame).replace("%1", href); };
    const Document document = importOdt(
        {{"content.xml",
          content("<text:p>a" + frameFor("Pictures/p.png") + "b" + frameFor("http://example.com/p.png")
                  + frameFor("./Pictures/p.png") + frameFor("Pictures/missing.png") + frameFor("content.xml")
                  + "<text:a xlink:href=\"#x\">" + frameFor("Pictures/p.png") + "</text:a>c</text:p>")},
         {"Pictures/p.png", png}});
    const Paragraph& p = paragraphAt(document, 0);
    // Six frames go in but two placeholders come out. A frame that gives no picture leaves no
    // character behind, so offsets in the text count real pictures.
    EXPECT_EQ(p.text, QStringLiteral("a\uFFFCb\uFFFCc"));
    ASSERT_EQ(document.objects.size(), 2u);
    EXPECT_EQ(document.objects[0].imageBytes, png);
    EXPECT_EQ(document.objects[0].widthTwips, 2880);
    EXPECT_EQ(document.objects[0].heightTwips, 1440);
    EXPECT_EQ(document.objects[0].placement, DrawingObject::kInline);
    // Spans in text order: the pictures' own spans stand where they are.
    ASSERT_EQ(p.spans.size(), 5u);
    // Every piece is one character long, so the start of a span equals its index. Object -1 marks
    // text; 0 and 1 point to the pictures in the order they appear.
    const int starts[] = {0, 1, 2, 3, 4};
    const int objects[] = {-1, 0, -1, 1, -1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(p.spans[i].start, starts[i]);
        EXPECT_EQ(p.spans[i].length, 1);
        EXPECT_EQ(p.spans[i].object, objects[i]);
        EXPECT_TRUE(p.spans[i].href.isEmpty()) << i; // a link around a picture does not reach it
    }
}

// Sizes are judged by what the zip entry declares, so the tests need no huge data: the entries
// hold a few bytes and claim far more.
TEST(OdtImport, ThePackageIsReadWithinOneBudget)
{
    const QByteArray body = content("<text:p>a<draw:frame><draw:image xlink:href=\"Pictures/big.png\"/></draw:frame>"
                                    "</text:p>");
    zip_fixture::Entry picture {"Pictures/big.png", "small", false};
    // One byte over the limit for the picture alone, before content.xml is even counted.
    picture.declaredSize = std::int64_t(import_limits::kMaxPackageReadBytes) + 1;
    ZipArchive archive;
    // Opening succeeds in spite of the false size; it matters when the entry is to be read.
    ASSERT_TRUE(archive.openBuffer(zip_fixture::build({{"content.xml", body, false}, picture})));
    Document document = import_test::callersDocument();
    QString error;
    // A picture that breaks the budget fails the whole import, whereas one that is missing from
    // the package is just left out.
    EXPECT_FALSE(buildOdtPreviewModelFromArchive(archive, &document, &error));
    EXPECT_EQ(error, QStringLiteral("The ODT package is too large to read (over 512 MiB inflated)."));
    import_test::expectCallersDocument(document);

    // Entries the import does not need are never read.
    zip_fixture::Entry unused {"Thumbnails/big.png", "small", false};
    // Twice the whole budget, so the import can succeed only if this entry's size is not counted.
    unused.declaredSize = std::int64_t(import_limits::kMaxPackageReadBytes) * 2;
    ZipArchive other;
    ASSERT_TRUE(other.openBuffer(zip_fixture::build({{"content.xml", content("<text:p>x</text:p>"), false}, unused})));
    EXPECT_TRUE(buildOdtPreviewModelFromArchive(other, &document, &error));
}

// Looks at what applies without being named, the default style and the font table, and at text
// styles on links and spans over a paragraph style.
TEST(OdtImport, DefaultStyleFontFacesAndLinkStyles)
{
    // Written out by hand because styles() has no place for font face declarations. "Big" passes a
    // null paragraph argument and so has text properties alone.
    const QByteArray stylesXml =
        "<office:document-styles><office:font-face-decls><style:font-face style:name=\"Serif1\" "
        "svg:font-family=\"'Liberation Serif'\"/></office:font-face-decls><office:styles>"
        "<style:default-style style:family=\"paragraph\"><style:paragraph-properties fo:margin-bottom=\"0.1in\"/>"
        "<style:text-properties style:font-name=\"Serif1\" fo:font-size=\"12pt\"/></style:default-style>"
        + paragraphStyle("Big", QByteArray(), "fo:font-size=\"150%\" fo:font-style=\"italic\"")
        + "<style:style style:name=\"Link\" style:family=\"text\"><style:text-properties fo:color=\"#000080\" "
          "style:text-underline-style=\"solid\"/></style:style>"
          "<style:style style:name=\"Upright\" style:family=\"text\"><style:text-properties fo:font-style=\"normal\"/>"
          "</style:style></office:styles></office:document-styles>";
    const Document document = importBody(
        "<text:p>plain</text:p><text:p text:style-name=\"Big\">a<text:a xlink:href=\"https://example.com/\" "
        "text:style-name=\"Link\">link</text:a><text:span text:style-name=\"Upright\">b</text:span></text:p>",
        QByteArray(), stylesXml);
    // The default style reaches paragraphs without a style of their own.
    const Paragraph& plain = paragraphAt(document, 0);
    // The style names the face "Serif1", which the font table turns into the family. The single
    // quotes around the family name are removed.
    EXPECT_EQ(plain.paraMarkChp.fontAscii, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(plain.paraMarkChp.sizeHalfPoints, 24);
    // 0.1in * 1440 = 144.
    EXPECT_EQ(plain.paraProps.spacingAfterTwips, 144);
    const Paragraph& big = paragraphAt(document, 1);
    // The percentage applies to the inherited size: 24 half points * 1.5 = 36.
    EXPECT_EQ(big.paraMarkChp.sizeHalfPoints, 36); // 150 % of the default
    // The text is "alinkb", so "link" covers offsets 1 to 4 and b stands at 5.
    const CharProps& link = *charPropsAt(document, big, 1);
    EXPECT_EQ(link.color, QColor(0, 0, 128));
    EXPECT_EQ(link.underline, CharProps::kUnderlineSingle);
    // The link style says nothing about slant, so the italic of "Big" stays.
    EXPECT_TRUE(link.italic);
    EXPECT_FALSE(charPropsAt(document, big, 5)->italic); // "normal" undoes the paragraph's italic
}

// In the model, left means the side where the paragraph starts, so a right-to-left paragraph swaps
// the physical names while start and end need no swap.
TEST(OdtImport, RightToLeftParagraphsNameTheirSides)
{
    const QByteArray rtl = "style:writing-mode=\"rl-tb\" ";
    // "Inherits" passes "" to get a properties element without attributes, so both its direction
    // and its alignment have to come from "Start".
    const QByteArray named = paragraphStyle("Start", rtl + "fo:text-align=\"start\"")
        + paragraphStyle("End", rtl + "fo:text-align=\"end\"") + paragraphStyle("Left", rtl + "fo:text-align=\"left\"")
        + paragraphStyle("Right", rtl + "fo:text-align=\"right\"") + paragraphStyle("Inherits", "", {}, "Start")
        + paragraphStyle("Ltr", "style:writing-mode=\"lr-tb\" fo:text-align=\"right\"");
    const Document document = importBody(
        "<text:p text:style-name=\"Start\">a</text:p><text:p text:style-name=\"End\">b</text:p>"
        "<text:p text:style-name=\"Left\">c</text:p><text:p text:style-name=\"Right\">d</text:p>"
        "<text:p text:style-name=\"Inherits\">e</text:p><text:p text:style-name=\"Ltr\">f</text:p>",
        QByteArray(), styles(named));
    // In the order of the paragraphs above. For right-to-left text, fo "left" is the end and gives
    // kRight, and "right" is the start and gives kLeft. "Ltr" keeps "right" as kRight.
    const struct {
        bool bidi;
        int alignment; // by the paragraph's direction: left is its start
    } expected[] = {{true, ParaProps::kLeft},  {true, ParaProps::kRight}, {true, ParaProps::kRight},
                    {true, ParaProps::kLeft},  {true, ParaProps::kLeft},  {false, ParaProps::kRight}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(paragraphAt(document, i).paraProps.bidi, expected[i].bidi) << i;
        EXPECT_EQ(paragraphAt(document, i).paraProps.alignment, expected[i].alignment) << i;
    }
    // A page laid out right to left makes every paragraph that says nothing so.
    const Document page = importBody("<text:p>x</text:p>", QByteArray(),
                                     styles(QByteArray(), "<style:page-layout style:name=\"pm1\"><style:page-layout-"
                                                          "properties style:writing-mode=\"rl-tb\"/></style:page-layout>"));
    // No style mentions a direction here, so the page layout is the one place it can come from.
    EXPECT_TRUE(paragraphAt(page, 0).paraProps.bidi);
}

// Checks cell formatting and that row spans and column spans leave different traces in the model.
TEST(OdtImport, CellStylesAndSpansOverRowsAndColumns)
{
    const QByteArray cellStyles =
        "<style:style style:name=\"Boxed\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:background-color=\"#ffff00\" fo:border=\"0.5pt solid #ff0000\" fo:border-left=\"none\" "
        "style:vertical-align=\"middle\" fo:padding=\"0.1in\"/></style:style>";
    const Document document = importBody(
        "<table:table><table:table-column table:number-columns-repeated=\"3\"/>"
        "<table:table-row><table:table-cell table:style-name=\"Boxed\" table:number-rows-spanned=\"2\">"
        "<text:p>tall</text:p></table:table-cell><table:table-cell table:number-columns-spanned=\"2\"><text:p>wide"
        "</text:p></table:table-cell><table:covered-table-cell/></table:table-row>"
        "<table:table-row><table:covered-table-cell table:style-name=\"Boxed\"/><table:table-cell><text:p>b</text:p>"
        "</table:table-cell><table:table-cell><text:p>c</text:p></table:table-cell></table:table-row></table:table>",
        cellStyles);
    const Table& table = document.mainStory.at(0).table;
    ASSERT_EQ(table.rows.size(), 2u);
    // Three cell elements but two cells: the covered one lies under a column span, which gridSpan
    // already expresses.
    ASSERT_EQ(table.rows[0].cells.size(), 2u);
    const TableCell& tall = table.rows[0].cells[0];
    // A cell that spans rows begins a vertical merge, and the covered cells below it continue the
    // merge. No row count is needed in the model.
    EXPECT_EQ(tall.vMerge, TableCell::kMergeRestart);
    EXPECT_EQ(tall.shading, QColor(255, 255, 0));
    EXPECT_EQ(tall.borders.top.style, Border::kSingle);
    EXPECT_EQ(tall.borders.top.color, QColor(255, 0, 0));
    // 0.5pt is 4 eighths of a point.
    EXPECT_EQ(tall.borders.top.widthEighths, 4);
    // fo:border sets all four sides and fo:border-left then overrides one, so the single side must
    // win over the shorthand.
    EXPECT_EQ(tall.borders.left.style, Border::kNone);
    EXPECT_EQ(tall.verticalAlign, TableCell::kCenter);
    EXPECT_EQ(tall.marginLeftTwips, 144);
    EXPECT_EQ(table.rows[0].cells[1].gridSpan, 2);
    // Below the tall cell its covered cell continues it; b and c keep their columns.
    ASSERT_EQ(table.rows[1].cells.size(), 3u);
    EXPECT_EQ(table.rows[1].cells[0].vMerge, TableCell::kMergeContinue);
    EXPECT_EQ(table.rows[1].cells[1].blocks.at(0).paragraph.text, QStringLiteral("b"));
    EXPECT_EQ(table.rows[1].cells[2].blocks.at(0).paragraph.text, QStringLiteral("c"));
}

// Covers content whose result is stored in the file: fields and indexes are shown with their saved
// text, not computed again. Deleted text is kept and marked rather than hidden.
TEST(OdtImport, StoredFieldResultsIndexesTextBoxesAndTrackedChanges)
{
    const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==");
    const QByteArray body =
        "<text:tracked-changes><text:changed-region text:id=\"c1\"><text:insertion><office:change-info/>"
        "</text:insertion></text:changed-region><text:changed-region text:id=\"c2\"><text:deletion>"
        "<office:change-info><dc:creator>x</dc:creator></office:change-info><text:p>old</text:p></text:deletion>"
        "</text:changed-region></text:tracked-changes>"
        "<text:table-of-content><text:table-of-content-source><text:index-title-template>Contents"
        "</text:index-title-template></text:table-of-content-source><text:index-body><text:index-title>"
        "<text:p>Contents</text:p></text:index-title><text:p>Intro<text:tab/>1</text:p></text:index-body>"
        "</text:table-of-content>"
        "<text:p>See <text:bookmark-ref text:ref-name=\"b\">Intro</text:bookmark-ref>, page "
        "<text:page-number>1</text:page-number><text:note><text:note-citation>1</text:note-citation>"
        "<text:note-body><text:p>note</text:p></text:note-body></text:note>"
        "<office:annotation><text:p>comment</text:p></office:annotation>.</text:p>"
        "<text:p>a <text:change-start text:change-id=\"c1\"/>new<text:change-end text:change-id=\"c1\"/> "
        "<text:change text:change-id=\"c2\"/>b</text:p>"
        "<text:p><draw:frame text:anchor-type=\"paragraph\"><draw:text-box><text:p><draw:frame "
        "text:anchor-type=\"paragraph\" svg:width=\"1in\" svg:height=\"1in\"><draw:image "
        "xlink:href=\"Pictures/p.png\"/></draw:frame>Figure <text:sequence>1</text:sequence>: caption</text:p>"
        "</draw:text-box></draw:frame></text:p>";
    const Document document = importOdt({{"content.xml", content(body)}, {"Pictures/p.png", png}});
    // The index shows its body but not the title template, and the note and the comment leave no
    // text. The deleted "old" is put in where its change mark stands. The text box becomes a block
    // of its own after the paragraph that holds its frame, which stays as an empty block. In the
    // box, the picture anchored to the paragraph is followed by a line break, so the caption
    // starts below it.
    EXPECT_EQ(blockTexts(document), (QStringList {"Contents", "Intro\t1", "See Intro, page 1.", "a new oldb", "",
                                                  QStringLiteral("\uFFFC\nFigure 1: caption")}));
    const Paragraph& changed = paragraphAt(document, 3);
    // Falls back to default properties when no span covers the offset, so that a missing span
    // fails the checks for underline and strike instead of dereferencing null.
    const auto at = [&](int offset) {
        const CharProps* chp = charPropsAt(document, changed, offset);
        return chp ? *chp : CharProps();
    };
    // In "a new oldb" the inserted "new" covers offsets 2 to 4, the deleted "old" 6 to 8, and b
    // stands at 9. The last check makes sure that neither mark runs on past its change.
    EXPECT_EQ(at(2).underline, CharProps::kUnderlineSingle); // inserted
    EXPECT_TRUE(at(7).strike);                               // deleted
    EXPECT_FALSE(at(9).strike || at(9).underline);
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects[0].widthTwips, 1440);
}

} // namespace

namespace {

// A covered cell without a style of its own goes on with the spanning
// cell's box; one with a style keeps it.
TEST(OdtImport, CoveredCellsWithoutAStyleContinueTheSpanningBox)
{
    // "Dark" has a visible fill and border and "Plain" states no border and no fill, so it is
    // plain from the values which of the two a covered cell took.
    const QByteArray cellStyles =
        "<style:style style:name=\"Dark\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:background-color=\"#203040\" fo:border=\"1pt solid #000000\"/></style:style>"
        "<style:style style:name=\"Plain\" style:family=\"table-cell\"><style:table-cell-properties "
        "fo:border=\"none\"/></style:style>";
    // The first column has one cell over all three rows. In the second, x spans two rows and y
    // follows as an ordinary cell. The covered cells of the first column name no style; the one
    // under x names "Plain".
    const Document document = importBody(
        "<table:table><table:table-column table:number-columns-repeated=\"2\"/>"
        "<table:table-row><table:table-cell table:style-name=\"Dark\" table:number-rows-spanned=\"3\">"
        "<text:p>tall</text:p></table:table-cell><table:table-cell table:number-rows-spanned=\"2\" "
        "table:style-name=\"Dark\"><text:p>x</text:p></table:table-cell></table:table-row>"
        "<table:table-row><table:covered-table-cell/><table:covered-table-cell table:style-name=\"Plain\"/>"
        "</table:table-row><table:table-row><table:covered-table-cell/><table:table-cell><text:p>y</text:p>"
        "</table:table-cell></table:table-row></table:table>",
        cellStyles);
    const Table& table = document.mainStory.at(0).table;
    ASSERT_EQ(table.rows.size(), 3u);
    const TableCell& tall = table.rows[0].cells.at(0);
    // Checks both rows below the tall cell, since the box must reach the last covered cell and not
    // just the next one.
    for (std::size_t r = 1; r < 3; ++r) {
        const TableCell& covered = table.rows[r].cells.at(0);
        EXPECT_EQ(covered.vMerge, TableCell::kMergeContinue) << r;
        EXPECT_EQ(covered.shading, QColor(0x20, 0x30, 0x40)) << r;
        EXPECT_EQ(covered.borders.left, tall.borders.left) << r;
        EXPECT_EQ(covered.borders.right, tall.borders.right) << r;
        EXPECT_EQ(covered.borders.bottom, tall.borders.bottom) << r;
        // Comparing with the tall cell would also succeed if both had lost their borders, so the
        // style is checked by itself as well.
        EXPECT_EQ(covered.borders.left.style, Border::kSingle) << r;
    }
    // Its own style replaces the box as a whole: "Plain" mentions no fill, and the fill of "Dark"
    // must not be added.
    const TableCell& styled = table.rows[1].cells.at(1);
    EXPECT_FALSE(styled.shading.isValid());
    EXPECT_EQ(styled.borders.left.style, Border::kNone);
    // y comes after the two rows that x spans and has no style, so the fill must not carry on
    // below the end of a span.
    EXPECT_FALSE(table.rows[2].cells.at(1).shading.isValid());
}

} // namespace
