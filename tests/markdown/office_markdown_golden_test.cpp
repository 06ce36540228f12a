// Whole conversions of small packages compared with checked-in Markdown.
// The references are golden files (scripts/update-golden rewrites them).

#include "tests/markdown/office_fixtures.h"

#include "tests/support/golden.h"

#include <gtest/gtest.h>

using namespace office_fixture;

namespace {

// The golden file office_markdown/<name>.
::testing::AssertionResult matchesGolden(const char* name, const QString& markdown)
{
    return glimra_test::matchesGolden(QStringLiteral("office_markdown/") + QLatin1String(name), markdown.toUtf8());
}

} // namespace

// Gathers the ways a paragraph can become a heading, a list item or a table in one document, so
// that a change in any of them shows up as a difference in the golden file.
TEST(GoldenOfficeMarkdown, Docx)
{
    // Quote7 can be known as a heading by its name but not by its id, and Derived has an outline
    // level only through Base. LoopA and LoopB are based on each other, so following basedOn
    // without noticing repeats would not end.
    const QByteArray styles =
        "<w:style w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/></w:style>"
        "<w:style w:styleId=\"Quote7\"><w:name w:val=\"heading 2\"/></w:style>"
        "<w:style w:styleId=\"Base\"><w:name w:val=\"Base\"/><w:pPr><w:outlineLvl w:val=\"2\"/></w:pPr></w:style>"
        "<w:style w:styleId=\"Derived\"><w:name w:val=\"Derived\"/><w:basedOn w:val=\"Base\"/></w:style>"
        "<w:style w:styleId=\"LoopA\"><w:basedOn w:val=\"LoopB\"/></w:style>"
        "<w:style w:styleId=\"LoopB\"><w:basedOn w:val=\"LoopA\"/></w:style>"
        "<w:style w:styleId=\"Title\"><w:name w:val=\"Title\"/></w:style>";
    // Outline levels count from zero, so 3 stands for a fourth-level heading, while 9 is Word's
    // value for body text. Heading4 is used without being declared in the styles. The table rows
    // have two, three and one cells, and one cell holds a bar, which would split a Markdown cell
    // if left as it is.
    const QByteArray body = para("Report", "<w:pStyle w:val=\"Title\"/>")
        + para("Intro", "<w:pStyle w:val=\"Heading1\"/>") + para("Named", "<w:pStyle w:val=\"Quote7\"/>")
        + para("Outlined", "<w:pStyle w:val=\"Heading1\"/><w:outlineLvl w:val=\"3\"/>")
        + para("Nine falls back", "<w:pStyle w:val=\"Derived\"/><w:outlineLvl w:val=\"9\"/>")
        + para("From the chain", "<w:pStyle w:val=\"Derived\"/>")
        + para("Cycle stays plain", "<w:pStyle w:val=\"LoopA\"/>")
        + para("Id only", "<w:pStyle w:val=\"Heading4\"/>")
        + para("first item", "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>")
        + para("second item", "<w:numPr><w:numId w:val=\"0\"/></w:numPr>") + para("After the list") + para("")
        + para("Stars *a* _b_ `c` [d] \\e")
        + "<w:tbl><w:tr><w:tc>" + para("A") + para("B") + "</w:tc><w:tc>" + para("x|y") + "</w:tc></w:tr>"
          "<w:tr><w:tc>" + para("1") + "</w:tc><w:tc>" + para("2") + "</w:tc><w:tc>" + para("3") + "</w:tc></w:tr>"
          "<w:tr><w:tc>" + para("only") + "</w:tc></w:tr></w:tbl>"
        + "<w:p><w:r><w:drawing><c:chart xmlns:c=\"urn:c\"/></w:drawing></w:r></w:p>"
        + "<w:p>" + pictureRun("rIdPic") + "</w:p>"
        + "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>" + pictureRun("rIdPic") + "</w:p>";
    // Both picture paragraphs use this one media file. The second is styled as a heading but has
    // no text, so there is a picture without a heading line to go with it.
    const QString path = writePackage(QStringLiteral("golden_doc.docx"),
                                      docxEntries(body, {{"rIdPic", "media/image1.png"}}, styles)
                                          + QVector<Entry> {{"word/media/image1.png", markdown_test::pngBytes(2, 2)}});
    EXPECT_TRUE(matchesGolden("docx.md", convertText(path)));
}

// The presentation part lists no slides, so their order has to come from the part names. The
// entries start with slide10, which also sorts before slide2 as text; just a numeric comparison
// puts it last.
TEST(GoldenOfficeMarkdown, Pptx)
{
    const QByteArray png = markdown_test::pngBytes(2, 2);
    // Besides readable slides there are three poor ones: slide3 is broken XML, slide4 has a shape
    // without text, and slide5 names a picture although it has no relationship part. The notes
    // part is there to show how text outside the slides folder is treated.
    const QVector<Entry> entries {
        {"[Content_Types].xml", "<Types/>"},
        {"ppt/presentation.xml", "<p:presentation xmlns:p=\"urn:p\"/>"},
        {"ppt/slides/slide10.xml", slide(slideText("Tenth part, third slide"))},
        {"ppt/slides/slide2.xml",
         slide(slideText("Second *part*") + "<p:sp><p:txBody><a:p/><a:p><a:r><a:t>Two</a:t></a:r><a:br/>"
                                             "<a:r><a:t>lines</a:t></a:r></a:p></p:txBody></p:sp>")},
        {"ppt/slides/slide1.xml", slide(slideText("# Starts with a hash") + slidePicture("rId1"))},
        {"ppt/slides/_rels/slide1.xml.rels", relationships({{"rId1", "../media/image1.png"}})},
        {"ppt/media/image1.png", png},
        {"ppt/slides/slide3.xml", "<p:sld><broken"},
        {"ppt/slides/slide4.xml", slide("<p:sp><p:txBody><a:p/></p:txBody></p:sp>")},
        {"ppt/slides/slide5.xml", slide(slidePicture("rIdMissing"))},
        {"ppt/notesSlides/notesSlide1.xml", slide(slideText("Speaker notes"))},
        {"ppt/slides/_rels/slide2.xml.rels", relationships({})},
    };
    EXPECT_TRUE(matchesGolden("pptx.md", convertText(writePackage(QStringLiteral("golden_deck.pptx"), entries))));
}

TEST(GoldenOfficeMarkdown, Xlsx)
{
    QByteArray longRows;
    // Each value is ten times its row number, 10 in the first row and 1610 in row 161, so a row
    // that is lost or shifted can be spotted in the golden file.
    for (int r = 1; r <= 161; ++r)
        longRows += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"A" + QByteArray::number(r) + "\"><v>"
            + QByteArray::number(r * 10) + "</v></c></row>";
    // Three entries, reached by the indexes 0 to 2. The second is split over two runs and contains
    // a line break and a no-break space, neither of which fits into a Markdown table cell
    // unchanged. The third has characters with a meaning in Markdown.
    const QByteArray shared = "<sst xmlns=\"urn:x\"><si><t>Name</t></si><si><r><t>Line</t></r><r><t xml:space=\"preserve\">"
                              "\n two\xc2\xa0three</t></r></si><si><t>a|b *c*</t></si></sst>";
    // The gaps are deliberate: B1 and row 2 are absent, E4 has no value, and B5 has a formula with
    // an empty result. C3 asks for shared string 9 although there are three, so a lookup without a
    // range check would read past the end.
    const QByteArray typed =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"s\"><v>1</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" t=\"b\"><v>0</v></c><c r=\"C3\" t=\"s\"><v>9</v></c>"
        "<c r=\"D3\"><v>45123</v></c></row>"
        "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>inline</t></is></c><c r=\"B4\" t=\"e\"><v>#DIV/0!</v></c>"
        "<c r=\"C4\" t=\"s\"><v>2</v></c><c r=\"D4\"><v>3.14159</v></c><c r=\"E4\"/></row>"
        "<row r=\"5\"><c r=\"B5\"><f>A1</f><v></v></c></row>";
    // The picture of sheet3 is two steps away. The sheet's relationship rIdD leads to
    // drawing1.xml, and the drawing's own relationship rIdImg leads to the image. Each target is
    // relative to the part that names it.
    const QVector<Entry> parts {
        {"xl/sharedStrings.xml", shared},
        {"xl/worksheets/sheet1.xml", worksheet(typed)},
        {"xl/worksheets/sheet2.xml", worksheet(longRows)},
        {"xl/worksheets/sheet3.xml", worksheet("<row r=\"1\"><c r=\"B1\"><v>7</v></c></row>",
                                               "<drawing r:id=\"rIdD\"/>")},
        {"xl/worksheets/_rels/sheet3.xml.rels",
         relationships({{"rIdD", "../drawings/drawing1.xml", {},
                         "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing"}})},
        {"xl/drawings/drawing1.xml",
         "<xdr:wsDr xmlns:xdr=\"urn:xdr\" xmlns:a=\"urn:a\" xmlns:r=\"urn:r\"><xdr:pic><xdr:blipFill>"
         "<a:blip r:embed=\"rIdImg\"/></xdr:blipFill></xdr:pic></xdr:wsDr>"},
        {"xl/drawings/_rels/drawing1.xml.rels", relationships({{"rIdImg", "../media/image1.png"}})},
        {"xl/media/image1.png", markdown_test::pngBytes(2, 2)},
    };
    // Sheet targets come in three spellings: relative to the xl folder, from the package root with
    // a slash, and from the root without one. The second sheet has an empty name, and the last one
    // points to a part that is not in the package.
    const QString path = writePackage(QStringLiteral("golden_book.xlsx"),
                                      xlsxEntries({{"Typed_cells", "worksheets/sheet1.xml"},
                                                   {"", "/xl/worksheets/sheet2.xml"},
                                                   {"Pictures", "xl/worksheets/sheet3.xml"},
                                                   {"Gone", "worksheets/sheet9.xml"}},
                                                  parts));
    EXPECT_TRUE(matchesGolden("xlsx.md", convertText(path)));
}
