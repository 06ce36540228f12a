// The text helpers shared by the three Office converters.

#include "tests/markdown/office_fixtures.h"

#include <gtest/gtest.h>

using namespace office_markdown;

namespace {

// Fails the calling test if the XML does not parse, but still returns the document, because the
// fatal ASSERT macros cannot be used in a function that returns a value. Callers keep the result
// in a variable, since pugi nodes point into their document and must not outlive it.
pugi::xml_document parsed(const QByteArray& xml)
{
    pugi::xml_document document;
    QString error;
    EXPECT_TRUE(parseXml(xml, &document, &error)) << error.toStdString();
    return document;
}

// The exact text that marks a cut. Its length is part of the size check below, so both change
// together.
const QString kNote = QStringLiteral("\n\n> Preview content was truncated.\n");

} // namespace

TEST(OfficeMarkdownText, EscapingAndWhitespace)
{
    const struct {
        const char* in;
        const char* escaped;
    } escapes[] = {
        {"plain # - | 1. text", "plain # - | 1. text"},
        {"\\ * _ ` [ ]", "\\\\ \\* \\_ \\` \\[ \\]"},
        {"<b>x</b> &amp;", "\\<b>x\\</b> \\&amp;"},
        {"![x](/abs/p.png)", "!\\[x\\](/abs/p.png)"},
    };
    // Characters that matter only at the start of a line or in a table, such as # and |, pass
    // through unchanged. An ampersand is escaped so that &amp; shows as typed instead of being
    // decoded.
    for (const auto& c : escapes)
        EXPECT_EQ(escapeMarkdown(QString::fromUtf8(c.in)), QString::fromUtf8(c.escaped)) << c.in;

    // The bytes c2 a0 are a no-break space. It collapses with the ordinary space after it, as the
    // tab and line break do, and the ends are trimmed.
    EXPECT_EQ(normalizeWhitespace(QString::fromUtf8(" a\xc2\xa0 b\t\nc ")), QStringLiteral("a b c"));
    // A line break inside a cell would end the table row, so it becomes a space, and the pipe is
    // escaped on top of the usual Markdown characters.
    EXPECT_EQ(tableCell(QStringLiteral(" a|b\n*c* ")), QStringLiteral("a\\|b \\*c\\*"));
    EXPECT_EQ(tableCell(QStringLiteral("<b>x</b>")), QStringLiteral("\\<b>x\\</b>"));
    EXPECT_EQ(tableSeparator(3), QStringLiteral("--- | --- | ---"));
    EXPECT_EQ(tableSeparator(0), QString());
}

TEST(OfficeMarkdownText, PlainTextKeepsLoneSpacesAndTakesOneAlternative)
{
    const pugi::xml_document run =
        parsed("<w:r><w:t>A</w:t><w:tab/><w:t>B</w:t><w:br/><w:t> </w:t><w:cr/><w:t>C</w:t></w:r>");
    // Tabs and both kinds of break turn into characters. pugixml drops text made only of
    // whitespace unless told otherwise, so the lone space also depends on the options parseXml
    // uses.
    EXPECT_EQ(plainText(run.document_element()), QStringLiteral("A\tB\n \nC"));

    // A text box with a fallback: the choice counts, else the fallback, never both.
    const pugi::xml_document both = parsed(
        "<p><t>x</t><mc:AlternateContent><mc:Choice><t>new</t><blip embed=\"r1\"/></mc:Choice>"
        "<mc:Fallback><t>old</t><blip embed=\"r2\"/></mc:Fallback></mc:AlternateContent><t>y</t></p>");
    EXPECT_EQ(plainText(both.document_element()), QStringLiteral("xnewy"));
    EXPECT_EQ(imageRelationshipIds(both.document_element()), QStringList {QStringLiteral("r1")});
    // Without a Choice the Fallback is used. The missing prefix here, against mc: above, shows
    // that elements are found by local name.
    const pugi::xml_document fallbackOnly = parsed(
        "<p><AlternateContent><Fallback><t>old</t><blip embed=\"r2\"/></Fallback></AlternateContent></p>");
    EXPECT_EQ(plainText(fallbackOnly.document_element()), QStringLiteral("old"));
    EXPECT_EQ(imageRelationshipIds(fallbackOnly.document_element()), QStringList {QStringLiteral("r2")});
    // All three helpers skip the same branch, so a search cannot report an element whose text or
    // picture is left out.
    EXPECT_FALSE(hasDescendant(both.document_element(), "Fallback"));
    EXPECT_TRUE(hasDescendant(both.document_element(), "Choice"));
}

TEST(OfficeMarkdownText, DeepNestingCostsNoStack)
{
    // Deep enough that a walk calling itself once per level would likely run out of stack. The
    // search for "drawing" finds nothing and so has to visit the whole tree.
    constexpr int kDepth = 100000;
    QByteArray xml;
    for (int i = 0; i < kDepth; ++i)
        xml += "<r>";
    xml += "<t>deep</t><blip embed=\"rId1\"/>";
    for (int i = 0; i < kDepth; ++i)
        xml += "</r>";
    const pugi::xml_document document = parsed(xml);
    EXPECT_EQ(plainText(document), QStringLiteral("deep"));
    EXPECT_TRUE(hasDescendant(document, "blip"));
    EXPECT_FALSE(hasDescendant(document, "drawing"));
    EXPECT_EQ(imageRelationshipIds(document), QStringList {QStringLiteral("rId1")});
}

TEST(OfficeMarkdownText, AppendStopsAtTheCapWithOneNote)
{
    // Three characters of room take "abc" exactly: reaching the cap is not yet a cut and adds no
    // note.
    QString markdown(kMaxMarkdownChars - 3, QLatin1Char('x'));
    appendLimited(&markdown, QStringLiteral("abc"));
    EXPECT_EQ(markdown.size(), kMaxMarkdownChars);
    EXPECT_FALSE(markdown.contains(QLatin1String("truncated")));

    // Makes room for three characters again, now for a text of four. "abc" is kept, "d" is dropped
    // and the note is added beyond the cap, so the final size is the cap plus the note.
    markdown.chop(3);
    appendLimited(&markdown, QStringLiteral("abcd"));
    EXPECT_EQ(markdown.size(), kMaxMarkdownChars + kNote.size());
    EXPECT_TRUE(markdown.endsWith(QStringLiteral("abc") + kNote));
    // Once the note is there, later appends change nothing, so callers may keep appending without
    // checking.
    appendLimited(&markdown, QStringLiteral("more"));
    EXPECT_TRUE(markdown.endsWith(kNote));
    EXPECT_EQ(markdown.count(QLatin1String("truncated")), 1);
    // A null target is accepted and ignored.
    appendLimited(nullptr, QStringLiteral("ignored"));
}

TEST(OfficeMarkdownText, ParseFailureNamesTheReason)
{
    pugi::xml_document document;
    QString error;
    EXPECT_FALSE(parseXml("<a><b></a>", &document, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("XML parse failed: "))) << error.toStdString();
    // Some reason must follow the prefix, whatever its wording.
    EXPECT_GT(error.size(), QStringLiteral("XML parse failed: ").size());
}
