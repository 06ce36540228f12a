// Word packages to Markdown: what the golden file does not show.

#include "tests/markdown/office_fixtures.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace office_markdown;
using namespace office_fixture;

namespace {

// The Markdown after the title line.
QString docxBody(const QByteArray& body, const QVector<Rel>& rels = {}, const QVector<Entry>& extra = {})
{
    const QString markdown = convertText(writePackage(QStringLiteral("t.docx"), docxEntries(body, rels) + extra));
    // The title "# t.docx" and its two line feeds make 10 characters, which is the part cut off.
    // Text without that title, such as an error, is returned whole so that a failed comparison
    // shows it.
    return markdown.startsWith(QLatin1String("# t.docx\n\n")) ? markdown.mid(10) : markdown;
}

// Gives each text a run of its own and marks its spaces as significant, so a run holding a single
// space is not lost as mere formatting. Texts go in unescaped and must already be valid XML.
QByteArray runs(std::initializer_list<const char*> texts)
{
    QByteArray xml;
    for (const char* text : texts)
        xml += QByteArray("<w:r><w:t xml:space=\"preserve\">") + text + "</w:t></w:r>";
    return xml;
}

} // namespace

TEST(OfficeMarkdownDocx, TextOfRunsContentControlsAndAlternatives)
{
    // Some expectations are easy to misread. Content controls are opened up at any depth shown
    // here, but paragraphs in customXml are dropped. A text box is stored twice, as choice and
    // fallback, and may appear once. "&amp;amp;" is the literal text "&amp;" after XML parsing, so
    // its ampersand is escaped to keep Markdown from decoding it again.
    const struct {
        const char* what;
        QByteArray body;
        const char* markdown;
    } cases[] = {
        {"a space in a run of its own", "<w:p>" + runs({"Hello", " ", "World"}) + "</w:p>", "Hello World\n"},
        {"spaces collapse", "<w:p>" + runs({"a ", "  ", " b"}) + "<w:r><w:tab/></w:r>" + runs({"c"}) + "</w:p>",
         "a b c\n"},
        {"a table of contents in a content control",
         para("Before") + "<w:sdt><w:sdtPr><w:docPartObj/></w:sdtPr><w:sdtContent>" + para("Contents", "<w:pStyle w:val=\"Heading1\"/>")
             + "<w:sdt><w:sdtContent>" + para("Nested entry") + "</w:sdtContent></w:sdt>"
             + "<w:tbl><w:tr><w:tc>" + para("cell") + "</w:tc></w:tr></w:tbl></w:sdtContent></w:sdt>"
             + "<w:bookmarkStart/><w:customXml>" + para("custom stays out") + "</w:customXml>" + para("After"),
         "Before\n\n# Contents\n\nNested entry\n\n| cell |\n| --- |\n\nAfter\n"},
        {"a text box with a fallback",
         "<w:p>" + runs({"Box: "}) + "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><w:txbxContent>"
             + para("inside") + "</w:txbxContent></w:drawing></mc:Choice><mc:Fallback><w:pict><w:txbxContent>"
             + para("inside") + "</w:txbxContent></w:pict></mc:Fallback></mc:AlternateContent></w:r></w:p>",
         "Box: inside\n"},
        {"document text never becomes HTML, links or pictures",
         para("&lt;b&gt;x&lt;/b&gt; &amp;amp; ![x](/abs/p.png) &lt;https://e.example&gt;") + "<w:tbl><w:tr><w:tc>" + para("![x](/abs/p.png)")
             + "</w:tc><w:tc>" + para("&lt;b&gt;x&lt;/b&gt;") + "</w:tc></w:tr></w:tbl>",
         "\\<b>x\\</b> \\&amp; !\\[x\\](/abs/p.png) \\<https://e.example>\n\n"
         "| !\\[x\\](/abs/p.png) | \\<b>x\\</b> |\n| --- | --- |\n"},
        {"an empty table gives nothing", "<w:tbl><w:tr/></w:tbl>" + para("x"), "x\n"},
        {"a table after a list item is a table of its own",
         para("item", "<w:numPr/>") + "<w:tbl><w:tr><w:tc>" + para("a") + "</w:tc></w:tr></w:tbl>" + para("item", "<w:numPr/>")
             + para("lazy"),
         "- item\n\n| a |\n| --- |\n\n- item\nlazy\n"},
        {"a deleted paragraph mark takes its list label",
         para("kept", "<w:numPr/><w:rPr><w:del/></w:rPr>")
             + "<w:p><w:pPr><w:numPr/><w:rPr><w:del/></w:rPr></w:pPr><w:del><w:r><w:delText>gone</w:delText></w:r>"
               "</w:del></w:p>"
             + para("item", "<w:numPr/>"),
         "kept\n\n- item\n"},
        {"an empty body gives the title only", "", ""},
    };
    for (const auto& c : cases) {
        const QString markdown = convertText(writePackage(QStringLiteral("t.docx"), docxEntries(c.body)));
        // Trimming and then adding one line feed lets a single pattern serve all rows. For the
        // empty body, "# t.docx" and two line feeds shrink to the title and one; the other rows
        // lose their last line feed and get it back.
        EXPECT_EQ(markdown, QStringLiteral("# t.docx\n\n%1").arg(QString::fromUtf8(c.markdown)).trimmed() + '\n') << c.what;
    }
}

// Without a usable main part there is nothing to show, so these cases end in an error and not in a
// title with an empty body.
TEST(OfficeMarkdownDocx, MainPartProblemsFail)
{
    // The part really holds 64 bytes. Its entry merely declares more, so the error must come from
    // the declared size, before anything is unpacked.
    const QByteArray tooLargeDeclared(64, ' ');
    // An empty part counts as missing and gives the same message. The limit can be read from the
    // first size case: one byte more than allowed is 134217729, so 134217728 bytes is the largest
    // size accepted. The second size, 4294967280, just fits an unsigned 32-bit field and must be
    // reported without turning negative.
    const struct {
        const char* what;
        QVector<Entry> entries;
        const char* errorStart;
    } cases[] = {
        {"missing", {{"word/styles.xml", "<w:styles/>"}}, "DOCX is missing word/document.xml"},
        {"empty", {{"word/document.xml", ""}}, "DOCX is missing word/document.xml"},
        {"not XML", {{"word/document.xml", "<w:document><w:body>"}}, "XML parse failed: "},
        {"declared over the limit",
         {{"word/document.xml", tooLargeDeclared, true, false, false, kMaxXmlPartBytes + 1}},
         "resource limit exceeded (maxXmlPartBytes): word/document.xml declares 134217729 bytes"},
        {"declared over the archive's own limit",
         {{"word/document.xml", tooLargeDeclared, true, false, false, 0xFFFFFFF0ll}},
         "resource limit exceeded (maxXmlPartBytes): word/document.xml declares 4294967280 bytes"},
    };
    for (const auto& c : cases) {
        const QString result = convertText(writePackage(QStringLiteral("bad.docx"), c.entries));
        // Comparing the beginning leaves room for the XML parser's own description after "XML
        // parse failed: ".
        EXPECT_TRUE(result.startsWith(QStringLiteral("ERROR: ") + QString::fromUtf8(c.errorStart)))
            << c.what << ": " << result.toStdString();
    }
}

TEST(OfficeMarkdownDocx, PicturesOfParagraphsAndTables)
{
    const QByteArray png = markdown_test::pngBytes(2, 2);
    // Two drawings of the same relationship in one paragraph give one link, but the next paragraph
    // shows the picture again. Repeats are therefore dropped per paragraph and not for the whole
    // document.
    QByteArray body = "<w:p>" + pictureRun("rIdA") + pictureRun("rIdA") + "</w:p>"; // one link
    body += "<w:p>" + pictureRun("rIdA") + "</w:p>";                                  // counted again
    body += "<w:p>" + pictureRun("rIdNone") + "</w:p>";                              // no relationship
    // The picture cannot stay in its cell, so the expected text has an empty table first and the
    // picture after it, under a label of its own.
    body += "<w:tbl><w:tr><w:tc><w:p>" + pictureRun("rIdB") + "</w:p></w:tc></w:tr></w:tbl>";
    // Slips a picture into a heading by inserting it before the closing paragraph tag. The heading
    // line must keep just its text, with the picture following as a separate block.
    body += para("Named", "<w:pStyle w:val=\"Heading2\"/>").replace("</w:p>", pictureRun("rIdSpace") + "</w:p>");
    const QVector<Rel> rels {{"rIdA", "media/image1.png"}, {"rIdB", "media/table.png"},
                             {"rIdSpace", "media/image 1 (2).png"}};
    const QVector<Entry> media {{"word/media/image1.png", png}, {"word/media/table.png", png},
                                {"word/media/image 1 (2).png", png}};
    ConversionResult result;
    const QString markdown =
        convertText(writePackage(QStringLiteral("p.docx"), docxEntries(body, rels) + media), &result);
    EXPECT_EQ(markdown, QStringLiteral("# p.docx\n\n"
                                       "![Image](docx/media/image1.png)\n\n"
                                       "![Image](docx/media/image1.png)\n\n"
                                       "\\[Image\\]\n\n"
                                       "|  |\n| --- |\n\n"
                                       "![Table image](docx/media/table.png)\n\n"
                                       "## Named\n\n"
                                       "![Image](docx/media/image%201%20%282%29.png)\n"));
    // The drawing whose relationship does not exist has already left a placeholder in the text,
    // and it adds no warning.
    EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join('\n').toStdString();
    // On disk the file keeps its spaces and parentheses; percent encoding is applied to the link
    // alone.
    EXPECT_TRUE(QFile::exists(result.assetDirectory + QStringLiteral("/docx/media/image 1 (2).png")));

    // Past the picture limit a drawing shows the placeholder.
    QByteArray many;
    // The loop includes the limit itself, giving one paragraph more than there may be pictures.
    // They all show the same part, so the limit counts uses and not different files.
    for (int i = 0; i <= kMaxImages; ++i)
        many += "<w:p>" + pictureRun("rIdA") + "</w:p>";
    const QString limited =
        convertText(writePackage(QStringLiteral("many.docx"), docxEntries(many, rels) + media), &result);
    EXPECT_EQ(limited.count(QLatin1String("![Image]")), kMaxImages);
    EXPECT_TRUE(limited.endsWith(QLatin1String("\\[Image\\]\n")));
    EXPECT_EQ(result.warnings, QStringList {QStringLiteral("The image preview limit has been reached.")});
}

TEST(OfficeMarkdownDocx, TextPastTheCapIsCutOnceAndReadsNoFurther)
{
    // Long paragraphs, then a picture that must not be copied.
    const QByteArray line(1000, 'w');
    QByteArray body;
    // Dividing loses fewer than 1000 characters and ten more paragraphs add 10,000, so the text
    // passes the cap by more than 9000 characters for whatever value the cap has.
    for (int i = 0; i < kMaxMarkdownChars / 1000 + 10; ++i)
        body += para(line);
    body += "<w:p>" + pictureRun("rIdA") + "</w:p>";
    ConversionResult result;
    const QString markdown = convertText(
        writePackage(QStringLiteral("long.docx"),
                     docxEntries(body, {{"rIdA", "media/image1.png"}})
                         + QVector<Entry> {{"word/media/image1.png", markdown_test::pngBytes(1, 1)}}),
        &result);
    const QString note = QStringLiteral("\n\n> Preview content was truncated.\n");
    // The note comes on top of the cap and is not counted against it.
    EXPECT_EQ(markdown.size(), kMaxMarkdownChars + note.size());
    // A letter right before the note shows that the cut fell inside a paragraph and did not wait
    // for a paragraph to end.
    EXPECT_TRUE(markdown.endsWith(QStringLiteral("w") + note));
    EXPECT_EQ(markdown.count(QLatin1String("truncated")), 1);
    // The picture stands after the cut. A missing docx folder proves that conversion stopped there
    // and did not go on copying files for text nobody will see.
    EXPECT_FALSE(QDir(result.assetDirectory + QStringLiteral("/docx")).exists());
}

TEST(OfficeMarkdownDocx, LongStyleChainsAndDeepXml)
{
    // A basedOn chain thousands of styles long, used by every paragraph.
    constexpr int kStyles = 20000;
    QByteArray styles = "<w:style w:styleId=\"S0\"><w:pPr><w:outlineLvl w:val=\"1\"/></w:pPr></w:style>";
    for (int i = 1; i < kStyles; ++i)
        styles += "<w:style w:styleId=\"S" + QByteArray::number(i) + "\"><w:basedOn w:val=\"S"
            + QByteArray::number(i - 1) + "\"/></w:style>";
    QByteArray body;
    // Uses S19999, S19997 and so on down to S1, which makes 10,000 paragraphs. Walking each chain
    // from scratch would take 19999 + 19997 + ... + 1 = 100,000,000 steps, so the cost shows
    // unless results are remembered.
    for (int i = 0; i < kStyles; i += 2)
        body += para("h", "<w:pStyle w:val=\"S" + QByteArray::number(kStyles - 1 - i) + "\"/>");
    const QString markdown = convertText(writePackage(QStringLiteral("s.docx"), docxEntries(body, {}, styles)));
    EXPECT_EQ(markdown.count(QLatin1String("## h\n")), kStyles / 2);

    // 100,000 nested elements inside one paragraph.
    QByteArray deep = "<w:p>";
    // A walk that calls itself for each level would need 100,000 stack frames here and could
    // crash. The text at the bottom must still be found.
    for (int i = 0; i < 100000; ++i)
        deep += "<w:r>";
    deep += "<w:t>deep</w:t>";
    for (int i = 0; i < 100000; ++i)
        deep += "</w:r>";
    deep += "</w:p>";
    EXPECT_EQ(docxBody(deep), QStringLiteral("deep\n"));
}
