/*
 * Runs small hand-written Word packages through the importer and checks the Document that comes
 * out, from sections, notes and lists to tables, drawings, charts and error texts. A test writes
 * body XML as a string, has the fixtures wrap it with relationships and further parts into a
 * package, builds it and looks at the blocks, objects and pools. storyTexts reduces a list of
 * blocks to strings, showing a break as <break> and a table as <table>, so an expected story reads
 * as a plain list.
 */
#include "docmodel/docx_import.h"
#include "tests/docmodel/docx_fixture.h"
#include "tests/support/zip_fixture.h"

#include <gtest/gtest.h>

using namespace docmodel;
using docx_fixture::build;
using docx_fixture::package;
using docx_fixture::partXml;
using docx_fixture::storyTexts;

namespace {

// The text goes into the XML as it is, so callers must pass text that is already valid there. The
// w:pPr element is left out when there is nothing to put in it.
QByteArray para(const QByteArray& text, const QByteArray& pPr = QByteArray())
{
    return "<w:p>" + (pPr.isEmpty() ? QByteArray() : "<w:pPr>" + pPr + "</w:pPr>") + "<w:r><w:t xml:space='preserve'>"
        + text + "</w:t></w:r></w:p>";
}

// The root element decides the kind of part: w:hdr for a header, w:ftr for a footer.
QByteArray headerPart(const QByteArray& root, const QByteArray& text)
{
    return partXml(root, para(text));
}

// Reports a missing or wrong block and hands back an empty paragraph, so the test can go on to its
// other checks instead of reading past the end. On success the result refers into blocks, which
// must outlive it.
const Paragraph& paragraphAt(const std::vector<Block>& blocks, std::size_t index)
{
    // Static because a reference to it is returned.
    static const Paragraph none;
    if (index >= blocks.size() || blocks[index].type != Block::kParagraph) {
        ADD_FAILURE() << "no paragraph at " << index;
        return none;
    }
    return blocks[index].paragraph;
}

} // namespace

TEST(DocxBuilder, SectionsOwnTheirBlocksAndCarryHeadersForward)
{
    QByteArray body;
    for (int i = 0; i < 10; ++i) {
        // Section properties inside a paragraph end the section that paragraph belongs to. Those
        // on p4 therefore cover p0 to p4, and the properties at the end of the body cover p5 to
        // p9.
        const QByteArray sectPr = i == 4 ? "<w:sectPr><w:headerReference w:type='default' r:id='rIdH1'/>"
                                           "<w:headerReference w:type='first' r:id='rIdH2'/><w:titlePg/>"
                                           "<w:footerReference w:type='default' r:id='rIdF1'/></w:sectPr>"
                                         : QByteArray();
        body += para("p" + QByteArray::number(i), sectPr);
    }
    // The second section names its own default header and says nothing about the first-page header
    // or the footer, so those two have to come from the section before.
    body += "<w:sectPr><w:headerReference w:type='default' r:id='rIdH3'/><w:pgSz w:w='11906' w:h='16838'/></w:sectPr>";
    // The picture's id rIdImg is defined in the relationships of header2.xml, not in those of the
    // main part, so it has to be looked up in the part that holds the drawing.
    const QByteArray picture = "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='635' cy='635'/><a:graphic>"
                               "<a:graphicData><pic:pic><pic:blipFill><a:blip r:embed='rIdImg'/></pic:blipFill>"
                               "</pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    // After the body come the main part's relationships, as id, type and target, and then the
    // extra parts by full name. Targets are relative to the word folder, so header1.xml means
    // word/header1.xml.
    const Document document = build(package(
        body,
        {{"rIdH1", "header", "header1.xml"}, {"rIdH2", "header", "header2.xml"}, {"rIdH3", "header", "header3.xml"},
         {"rIdF1", "footer", "footer1.xml"}},
        {{"word/header1.xml", headerPart("w:hdr", "one")},
         {"word/header2.xml", partXml("w:hdr", picture)},
         {"word/_rels/header2.xml.rels", docx_fixture::relationships({{"rIdImg", "image", "media/h.png"}})},
         {"word/media/h.png", "\x89PNG header picture"},
         {"word/header3.xml", headerPart("w:hdr", "three")},
         {"word/footer1.xml", headerPart("w:ftr", "foot")}}));

    ASSERT_EQ(document.sections.size(), 2u);
    for (std::size_t i = 0; i < document.mainStory.size(); ++i)
        EXPECT_EQ(document.mainStory[i].sectionIndex, i <= 4 ? 0 : 1) << i;
    EXPECT_TRUE(document.sections[0].titlePage);
    EXPECT_EQ(document.sections[1].pageWidthTwips, 11906);
    // The default header is replaced, while the two checks below show the first-page header and
    // the footer carried over.
    EXPECT_EQ(document.sections[1].headerRefs.at("default"), "word/header3.xml");
    EXPECT_EQ(document.sections[1].headerRefs.at("first"), "word/header2.xml");
    EXPECT_EQ(document.sections[1].footerRefs.at("default"), "word/footer1.xml");
    // Stories are keyed by part name, so three header parts give three entries although both
    // sections refer to header2.xml.
    EXPECT_EQ(document.headers.size(), 3u);
    EXPECT_EQ(storyTexts(document.headers.at("word/header3.xml")), QStringList {"three"});
    EXPECT_EQ(storyTexts(document.footers.at("word/footer1.xml")), QStringList {"foot"});
    // The header both sections use is walked once; its picture knows its story.
    ASSERT_EQ(document.objects.size(), 1u);
    EXPECT_EQ(document.objects[0].anchorStoryKey, "word/header2.xml");
    EXPECT_EQ(document.objects[0].imageBytes, QByteArray("\x89PNG header picture"));
}

TEST(DocxBuilder, SectionEdgeCases)
{
    // No section properties: one Letter section owning everything.
    Document plain = build(package(para("a") + para("b")));
    ASSERT_EQ(plain.sections.size(), 1u);
    EXPECT_EQ(plain.sections[0].pageWidthTwips, 12240);
    EXPECT_EQ(plain.sections[0].marginLeftTwips, 1440);

    // A sectPr in the last paragraph and the body's after it: the surplus section owns nothing;
    // one inside a content control starts a section, one inside a table cell does not.
    const Document document = build(package(
        "<w:sdt><w:sdtContent>" + para("a", "<w:sectPr/>") + "</w:sdtContent></w:sdt>"
        + "<w:tbl><w:tr><w:tc>" + para("cell", "<w:sectPr/>") + "</w:tc></w:tr></w:tbl>" + para("b", "<w:sectPr/>")
        + "<w:sectPr/>"));
    // The properties on "a", on "b" and at the end of the body make three sections; those in the
    // cell add none. Block "a" belongs to section 0. The table and "b" belong to section 1, which
    // the properties on "b" close, so section 2 is left without blocks.
    ASSERT_EQ(document.sections.size(), 3u);
    ASSERT_EQ(document.mainStory.size(), 3u);
    EXPECT_EQ(document.mainStory[0].sectionIndex, 0);
    EXPECT_EQ(document.mainStory[1].sectionIndex, 1);
    EXPECT_EQ(document.mainStory[2].sectionIndex, 1);

    // A main part that is not the usual one, found through the package relationships.
    zip_fixture::Entry rels;
    rels.name = "_rels/.rels";
    // The first main-part relationship is external and must be passed over. The second has an
    // absolute target, whose leading slash is not part of the name inside the zip.
    rels.data = docx_fixture::relationships({{"rId2", "officeDocument", "http://x/doc.xml", true},
                                             {"rId3", "officeDocument", "/custom/main.xml"}});
    zip_fixture::Entry main;
    main.name = "custom/main.xml";
    // The body lies inside an unknown element, so it has to be found deeper than directly under
    // the document root.
    main.data = partXml("w:document", "<w:wrapper><w:body>" + para("nested body") + "</w:body></w:wrapper>");
    const Document custom = build(zip_fixture::build({rels, main}));
    EXPECT_EQ(storyTexts(custom.mainStory), QStringList {"nested body"});
}

TEST(DocxBuilder, NotesAreNumberedByFirstReference)
{
    // The footnote ids appear in the order 2, 2, 9, then 1 in the next paragraph. Id 2 gets number
    // 1 both times, id 9 has no note and gives no mark, and id 1 gets number 2. The endnote with
    // id 4 counts separately and gets 1.
    const QByteArray body =
        "<w:p><w:r><w:t>see</w:t></w:r><w:r><w:footnoteReference w:id='2'/></w:r>"
        "<w:r><w:footnoteReference w:id='2'/></w:r><w:r><w:footnoteReference w:id='9'/></w:r>"
        "<w:r><w:endnoteReference w:id='4'/></w:r></w:p>"
        "<w:p><w:r><w:footnoteReference w:id='1'/></w:r></w:p>";
    // The separator entries hold no notes and must not show up. Id 2 has the type Separator with a
    // capital letter and still counts as a note. Id 3 is not referred to and stays out. The
    // reference inside note 1 gives no mark, which leaves that paragraph empty.
    const QByteArray footnotes = partXml(
        "w:footnotes",
        "<w:footnote w:type='separator' w:id='-1'><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
        "<w:footnote w:type='continuationSeparator' w:id='0'><w:p/></w:footnote>"
        "<w:footnote w:id='1'>" + para("note one") + "<w:p><w:r><w:footnoteReference w:id='2'/></w:r></w:p></w:footnote>"
        "<w:footnote w:id='2' w:type='Separator'>" + para("note two") + "</w:footnote>"
        "<w:footnote w:id='3'>" + para("never referenced") + "</w:footnote>");
    const QByteArray endnotes = partXml("w:endnotes", "<w:endnote w:id='4'>" + para("end four") + "</w:endnote>");
    const Document document =
        build(package(body, {{"rId5", "endnotes", "endnotes.xml"}},
                      {{"word/footnotes.xml", footnotes}, {"word/endnotes.xml", endnotes}}));

    const Paragraph& first = paragraphAt(document.mainStory, 0);
    EXPECT_EQ(first.text, "see[1][1][1]");
    // The text "see" and the three marks have a span each, so the two marks for the same footnote
    // are not joined.
    ASSERT_EQ(first.spans.size(), 4u);
    EXPECT_EQ(first.spans[1].note, 1);
    EXPECT_FALSE(first.spans[1].endnote);
    // The mark's formatting is found through the pool: the span stores an index, and the entry
    // there is superscript.
    EXPECT_EQ(document.chpPool[std::size_t(first.spans[1].chp)].vertAlign, CharProps::kSuperscript);
    EXPECT_TRUE(first.spans[3].endnote);
    EXPECT_EQ(paragraphAt(document.mainStory, 1).text, "[2]");

    // Footnotes (in number order), then endnotes, after the body.
    EXPECT_EQ(storyTexts(document.mainStory),
              (QStringList {"see[1][1][1]", "[2]", QString::fromUtf8("\xe8\x84\x9a\xe6\xb3\xa8"), "note two",
                            "note one", "", QString::fromUtf8("\xe5\xb0\xbe\xe6\xb3\xa8"), "end four"}));
    // Blocks 2 and 6 are the headings put before the footnotes and the endnotes. They are
    // recognised by style name and carry no label.
    EXPECT_EQ(paragraphAt(document.mainStory, 2).paraProps.styleName, "NotesHeading");
    EXPECT_TRUE(paragraphAt(document.mainStory, 2).paraProps.labelText.isEmpty());
    EXPECT_EQ(paragraphAt(document.mainStory, 3).paraProps.labelText, "[1]");
    EXPECT_EQ(paragraphAt(document.mainStory, 4).paraProps.labelText, "[2]");
    // A note's label goes on its first paragraph; this is the second paragraph of note one.
    EXPECT_TRUE(paragraphAt(document.mainStory, 5).paraProps.labelText.isEmpty());
    EXPECT_EQ(paragraphAt(document.mainStory, 6).paraProps.styleName, "EndnotesHeading");
    EXPECT_EQ(paragraphAt(document.mainStory, 7).paraProps.labelText, "[1]");

    // Lists in notes count on their own, apart from the body's.
    const QByteArray numbering = partXml(
        "w:numbering", "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:start w:val='3'/>"
                       "<w:lvlText w:val='%1.'/></w:lvl></w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>");
    // The same list item serves in the body and inside the note, so that both use list 1, which
    // starts at 3.
    const QByteArray item = "<w:p><w:pPr><w:numPr><w:numId w:val='1'/></w:numPr></w:pPr><w:r><w:t>i</w:t></w:r>"
                            "<w:r><w:footnoteReference w:id='1'/></w:r></w:p>";
    const Document lists = build(package(
        item + item, {},
        {{"word/numbering.xml", numbering},
         {"word/footnotes.xml", partXml("w:footnotes", "<w:footnote w:id='1'>" + item + item + "</w:footnote>")}}));
    // The body has items 0 and 1, block 2 is the heading, and the note's items are 3 and 4. If the
    // note went on with the body's count, its second item would read "6." instead of "4.".
    EXPECT_EQ(paragraphAt(lists.mainStory, 0).paraProps.labelText, "3.");
    EXPECT_EQ(paragraphAt(lists.mainStory, 1).paraProps.labelText, "4.");
    EXPECT_EQ(paragraphAt(lists.mainStory, 3).paraProps.labelText, "[1]"); // the note's label replaces its "3."
    EXPECT_EQ(paragraphAt(lists.mainStory, 4).paraProps.labelText, "4.");

    // A footnotes relationship without any reference reads the part but shows no notes.
    const Document unreferenced = build(package(para("plain"), {{"rId7", "footnotes", "footnotes.xml"}},
                                                {{"word/footnotes.xml", footnotes}}));
    EXPECT_EQ(storyTexts(unreferenced.mainStory), QStringList {"plain"});
}

TEST(DocxBuilder, ADeletedParagraphMarkTakesItsLabel)
{
    const QByteArray numbering = partXml(
        "w:numbering", "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:lvlText w:val='%1.'/></w:lvl>"
                       "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>");
    // The mark argument goes into the properties of the paragraph mark and the content into the
    // paragraph itself, so the two can be deleted independently.
    auto item = [](const QByteArray& mark, const QByteArray& content) {
        return "<w:p><w:pPr><w:numPr><w:numId w:val='1'/></w:numPr><w:rPr>" + mark + "</w:rPr></w:pPr>" + content
            + "</w:p>";
    };
    const QByteArray removed = "<w:del w:id='2'><w:r><w:delText>removed</w:delText></w:r></w:del>";
    // The second and third items lose both mark and content and disappear. The fourth has a
    // deleted mark but live text, so it stays without a label. "two" is then numbered 2, which
    // shows that none of those three used up a number.
    const QByteArray body = item({}, "<w:r><w:t>one</w:t></w:r>") + item("<w:del w:id='1'/>", removed)
        + item("<w:moveFrom w:id='3'/>", removed) + item("<w:del w:id='4'/>", "<w:r><w:t>kept</w:t></w:r>")
        + item({}, "<w:r><w:t>two</w:t></w:r>")
        + "<w:tbl><w:tr><w:tc>" + item("<w:del w:id='5'/>", removed) + "</w:tc></w:tr></w:tbl>";
    const Document document = build(package(body, {}, {{"word/numbering.xml", numbering}}));
    EXPECT_EQ(storyTexts(document.mainStory), (QStringList {"one", "kept", "two", "<table>"}));
    EXPECT_EQ(paragraphAt(document.mainStory, 0).paraProps.labelText, "1.");
    EXPECT_TRUE(paragraphAt(document.mainStory, 1).paraProps.labelText.isEmpty());
    EXPECT_EQ(paragraphAt(document.mainStory, 2).paraProps.labelText, "2.");
    // A cell keeps its last paragraph, without the label.
    const std::vector<Block>& cell = document.mainStory[3].table.rows[0].cells[0].blocks;
    EXPECT_EQ(storyTexts(cell), QStringList {""});
    EXPECT_TRUE(paragraphAt(cell, 0).paraProps.labelText.isEmpty());
}

TEST(DocxBuilder, BreaksSliceParagraphs)
{
    const QByteArray numbering = partXml(
        "w:numbering", "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='decimal'/>"
                       "<w:lvlText w:val='%1.'/></w:lvl></w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>");
    // Both properties belong to the start of a paragraph, so a split must not repeat them on the
    // later part.
    const QByteArray numbered = "<w:numPr><w:numId w:val='1'/></w:numPr><w:spacing w:before='240'/>";
    const QByteArray pageBreak = "<w:r><w:br w:type='page'/></w:r>";
    struct Case {
        const char* name;
        QByteArray paragraph;
        QStringList texts;
    };
    // A break that comes first leaves no empty paragraph before it, unless the paragraph is
    // numbered and the label needs a place. A break that comes last does leave an empty paragraph
    // after it. Column breaks split like page breaks, a text-wrapping break becomes a newline, and
    // the type Page is accepted with a capital letter.
    const std::vector<Case> cases = {
        {"text break text", "<w:p><w:pPr>" + numbered + "</w:pPr><w:r><w:t>ab</w:t></w:r>" + pageBreak
                                + "<w:r><w:t>cd</w:t></w:r></w:p>",
         {"ab", "<break>", "cd"}},
        {"break first, unnumbered", "<w:p>" + pageBreak + "<w:r><w:t>x</w:t></w:r></w:p>", {"<break>", "x"}},
        {"break first, numbered", "<w:p><w:pPr>" + numbered + "</w:pPr>" + pageBreak + "<w:r><w:t>x</w:t></w:r></w:p>",
         {"", "<break>", "x"}},
        {"break last", "<w:p><w:r><w:t>x</w:t><w:br w:type='Page'/></w:r></w:p>", {"x", "<break>", ""}},
        {"two breaks", "<w:p><w:r><w:t>x</w:t></w:r>" + pageBreak + pageBreak + "<w:r><w:t>y</w:t></w:r></w:p>",
         {"x", "<break>", "", "<break>", "y"}},
        {"column break", "<w:p><w:r><w:t>x</w:t><w:br w:type='column'/><w:t>y</w:t></w:r></w:p>",
         {"x", "<break>", "y"}},
        {"line break", "<w:p><w:r><w:t>x</w:t><w:br w:type='textWrapping'/><w:t>y</w:t></w:r></w:p>", {"x\ny"}},
        {"only a break", "<w:p>" + pageBreak + "</w:p>", {"<break>", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The numbering part goes into every package, but only the rows with list properties make
        // use of it.
        const Document document = build(package(c.paragraph, {}, {{"word/numbering.xml", numbering}}));
        EXPECT_EQ(storyTexts(document.mainStory), c.texts);
    }

    // Spans are clipped to each slice; the label and space before stay with the first.
    const Document document = build(package("<w:p><w:pPr>" + numbered + "</w:pPr><w:r><w:t>ab</w:t></w:r>" + pageBreak
                                                + "<w:r><w:t>cd</w:t></w:r></w:p>",
                                            {}, {{"word/numbering.xml", numbering}}));
    const Paragraph& before = paragraphAt(document.mainStory, 0);
    // Block 1 is the break, so the second half of the paragraph is block 2.
    const Paragraph& after = paragraphAt(document.mainStory, 2);
    EXPECT_EQ(before.paraProps.labelText, "1.");
    EXPECT_EQ(before.paraProps.spacingBeforeTwips, 240);
    EXPECT_TRUE(after.paraProps.labelText.isEmpty());
    EXPECT_EQ(after.paraProps.spacingBeforeTwips, 0);
    ASSERT_EQ(before.spans.size(), 1u);
    EXPECT_EQ(before.spans[0].length, 2);
    ASSERT_EQ(after.spans.size(), 1u);
    // Spans count from the start of their own slice: "cd" follows "ab" in the source paragraph,
    // yet its span starts at 0.
    EXPECT_EQ(after.spans[0].start, 0);
    EXPECT_EQ(after.spans[0].length, 2);
}

TEST(DocxBuilder, ParagraphPropertiesCascade)
{
    // Spacing after is set to 100 in the document defaults and to 200 in Normal, so the result
    // tells which layer was used. H2 brings numbering, centring and bold. The last style has an id
    // but no name.
    const QByteArray styles = partXml(
        "w:styles",
        "<w:docDefaults><w:pPrDefault><w:pPr><w:spacing w:after='100'/></w:pPr></w:pPrDefault></w:docDefaults>"
        "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/>"
        "<w:pPr><w:spacing w:after='200'/></w:pPr></w:style>"
        "<w:style w:type='paragraph' w:styleId='H2'><w:name w:val='heading 2'/><w:basedOn w:val='Normal'/>"
        "<w:pPr><w:numPr><w:numId w:val='1'/></w:numPr><w:jc w:val='center'/></w:pPr><w:rPr><w:b/></w:rPr></w:style>"
        "<w:style w:type='paragraph' w:styleId='Unnamed'/>");
    // The list level has an alignment and an indent of its own, which compete with those of the
    // style that refers to the list.
    const QByteArray numbering = partXml(
        "w:numbering", "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:numFmt w:val='upperLetter'/>"
                       "<w:lvlText w:val='%1)'/><w:pPr><w:jc w:val='right'/><w:ind w:left='360'/></w:pPr></w:lvl>"
                       "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>");
    // The paragraphs have indexes 0 to 6 in this order, and the checks below refer to them by
    // those numbers.
    const QByteArray body =
        para("default style") + para("heading", "<w:pStyle w:val='H2'/>")
        + para("direct wins", "<w:pStyle w:val='H2'/><w:jc w:val='left'/>")
        + para("numbering off", "<w:pStyle w:val='H2'/><w:numPr><w:numId w:val='0'/></w:numPr>")
        + para("missing style", "<w:pStyle w:val='Nope'/>") + para("unnamed", "<w:pStyle w:val='Unnamed'/>")
        + "<w:p><w:pPr><w:pStyle w:val='H2'/><w:rPr><w:i/></w:rPr></w:pPr><w:r><w:t>mark</w:t></w:r>"
          "<w:r><w:rPr><w:b w:val='0'/></w:rPr><w:t>not bold</w:t></w:r></w:p>";
    const Document document =
        build(package(body, {}, {{"word/styles.xml", styles}, {"word/numbering.xml", numbering}}));
    const std::vector<Block>& story = document.mainStory;

    // A paragraph that names no style still gets the default style, whose 200 overrides the
    // document defaults' 100. Its style name stays empty all the same.
    EXPECT_EQ(paragraphAt(story, 0).paraProps.spacingAfterTwips, 200);
    EXPECT_TRUE(paragraphAt(story, 0).paraProps.styleName.isEmpty());
    const ParaProps& heading = paragraphAt(story, 1).paraProps;
    EXPECT_EQ(heading.styleName, "heading 2");
    // The style sets no outline level, so the 1 comes from its name "heading 2": levels count from
    // 0.
    EXPECT_EQ(heading.outlineLevel, 1);
    EXPECT_EQ(heading.labelText, "A)");
    // The level's right alignment overrides the centring in the style that brought in the list. In
    // the next paragraph an alignment set directly overrides both.
    EXPECT_EQ(heading.alignment, ParaProps::kRight);
    EXPECT_EQ(heading.indentLeftTwips, 360);
    EXPECT_EQ(paragraphAt(story, 2).paraProps.alignment, ParaProps::kLeft);
    EXPECT_EQ(paragraphAt(story, 2).paraProps.labelText, "B)");
    // List id 0 switches off the numbering that came with the style.
    EXPECT_TRUE(paragraphAt(story, 3).paraProps.labelText.isEmpty());
    // An unknown style id gives the document defaults, 100, and not the default style's 200.
    EXPECT_EQ(paragraphAt(story, 4).paraProps.spacingAfterTwips, 100);
    EXPECT_TRUE(paragraphAt(story, 4).paraProps.styleName.isEmpty());
    // A style without a name is reported by its id.
    EXPECT_EQ(paragraphAt(story, 5).paraProps.styleName, "Unnamed");

    // The style's bold reaches the runs; the mark's own italic stays on the mark.
    const Paragraph& mixed = paragraphAt(story, 6);
    EXPECT_TRUE(mixed.paraMarkChp.bold);
    EXPECT_TRUE(mixed.paraMarkChp.italic);
    ASSERT_EQ(mixed.spans.size(), 2u);
    // The index is stored as a signed int, because -1 stands for no properties, and so it needs
    // the cast before it can index the pool.
    const CharProps& first = document.chpPool[std::size_t(mixed.spans[0].chp)];
    const CharProps& second = document.chpPool[std::size_t(mixed.spans[1].chp)];
    EXPECT_TRUE(first.bold);
    EXPECT_FALSE(first.italic);
    // The run sets bold to 0, which turns off the style's bold; a run that says nothing about bold
    // inherits it.
    EXPECT_FALSE(second.bold);
    EXPECT_FALSE(second.italic);
}

// Tab stops add to the style's: a cleared stop removes only the style's stop
// at its place, a stop at a taken place replaces that one, through basedOn too.
TEST(DocxBuilder, TabStopsMergeWithTheStyles)
{
    // Sub clears the centre stop it inherits at 4680 and adds one at 1000, which leaves 1000 and
    // 9360.
    const QByteArray styles = partXml(
        "w:styles",
        "<w:style w:type='paragraph' w:styleId='Footer'><w:name w:val='footer'/><w:pPr><w:tabs>"
        "<w:tab w:val='center' w:pos='4680'/><w:tab w:val='right' w:pos='9360'/></w:tabs></w:pPr></w:style>"
        "<w:style w:type='paragraph' w:styleId='Sub'><w:basedOn w:val='Footer'/><w:pPr><w:tabs>"
        "<w:tab w:val='clear' w:pos='4680'/><w:tab w:val='left' w:pos='1000'/></w:tabs></w:pPr></w:style>");
    // The first paragraph drops the style's stop at 9360 and adds 10080. The second puts a left
    // stop with a dot leader in place of the centre stop at 4680. The last one clears a position
    // where there is no stop, which has no effect and leaves no entry.
    const QByteArray body =
        para("footer", "<w:pStyle w:val='Footer'/><w:tabs><w:tab w:val='clear' w:pos='9360'/>"
                       "<w:tab w:val='right' w:pos='10080'/></w:tabs>")
        + para("replaced", "<w:pStyle w:val='Footer'/><w:tabs><w:tab w:val='left' w:pos='4680' w:leader='dot'/></w:tabs>")
        + para("cleared all", "<w:pStyle w:val='Footer'/><w:tabs><w:tab w:val='clear' w:pos='4680'/>"
                              "<w:tab w:val='clear' w:pos='9360'/></w:tabs>")
        + para("based on", "<w:pStyle w:val='Sub'/>")
        + para("clear nothing", "<w:tabs><w:tab w:val='clear' w:pos='500'/><w:tab w:val='decimal' w:pos='300'/></w:tabs>");
    const Document document = build(package(body, {}, {{"word/styles.xml", styles}}));
    // Writes each stop as position:alignment:leader. The alignments here are 0 left, 1 centre, 2
    // right and 3 decimal; leader 1 is the dot.
    const auto stops = [&](int index) {
        QStringList out;
        for (const TabStop& stop : paragraphAt(document.mainStory, index).paraProps.tabs)
            out << QStringLiteral("%1:%2:%3").arg(stop.positionTwips).arg(stop.alignment).arg(stop.leader);
        return out;
    };
    EXPECT_EQ(stops(0), (QStringList {"4680:1:0", "10080:2:0"}));
    EXPECT_EQ(stops(1), (QStringList {"4680:0:1", "9360:2:0"}));
    EXPECT_TRUE(stops(2).isEmpty());
    // The added stop comes before the inherited one: the list is in order of position, not in the
    // order in which the stops were collected.
    EXPECT_EQ(stops(3), (QStringList {"1000:0:0", "9360:2:0"}));
    EXPECT_EQ(stops(4), (QStringList {"300:3:0"}));
}

TEST(DocxBuilder, RunsLinksAndFields)
{
    // The nested link has no target of its own and takes the outer one. The third link's id cannot
    // be resolved, so its anchor is used. For fields the stored result is kept as text and the
    // instruction sets the kind. Deleted and moved-away runs go, moved-in and inserted ones stay,
    // and the content control's properties are not read as text.
    const QByteArray body =
        "<w:p><w:r><w:t>A</w:t></w:r><w:r><w:t>B</w:t></w:r>"
        "<w:hyperlink r:id='rIdLink'><w:r><w:t>link</w:t></w:r>"
        "<w:hyperlink><w:r><w:t>inner</w:t></w:r></w:hyperlink></w:hyperlink>"
        "<w:hyperlink r:id='missing' w:anchor='_Toc1'><w:r><w:t>toc</w:t></w:r></w:hyperlink>"
        "<w:fldSimple w:instr=' PAGE \\* MERGEFORMAT'><w:r><w:t>3</w:t></w:r></w:fldSimple><w:r><w:t>p</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>NUMPAGES</w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>5</w:t></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>"
        "<w:r><w:tab/><w:sym w:char='F0E0'/><w:sym w:char='zz'/><w:cr/></w:r>"
        "<w:del><w:r><w:delText>gone</w:delText><w:t>gone</w:t></w:r></w:del>"
        "<w:moveFrom><w:r><w:t>moved away</w:t></w:r></w:moveFrom>"
        "<w:moveTo><w:r><w:t>[moved]</w:t></w:r></w:moveTo><w:dir><w:r><w:t>[dir]</w:t></w:r></w:dir>"
        "<w:bdo><w:r><w:t>[bdo]</w:t></w:r></w:bdo><w:ins><w:smartTag><w:customXml><w:r><w:t>[ins]</w:t></w:r>"
        "</w:customXml></w:smartTag></w:ins>"
        "<w:sdt><w:sdtPr><w:r><w:t>props</w:t></w:r></w:sdtPr><w:sdtContent><w:r><w:t>[sdt]</w:t></w:r></w:sdtContent></w:sdt>"
        "<w:r><w:t xml:space='preserve'>  </w:t></w:r></w:p>"
        "<w:customXml><w:p><w:r><w:t>block custom</w:t></w:r></w:p></w:customXml>"
        "<w:ins><w:p><w:r><w:t>block ins</w:t></w:r></w:p></w:ins>";
    const Document document = build(package(body, {{"rIdLink", "hyperlink", "https://example.com/", true}}));
    // The customXml block gives a paragraph; the one inside a block-level w:ins does not.
    ASSERT_EQ(document.mainStory.size(), 2u);
    const Paragraph& p = paragraphAt(document.mainStory, 0);
    // The symbol given as F0E0 names no font, so its code stays as it is. The symbol whose code is
    // not a hexadecimal number adds nothing.
    EXPECT_EQ(p.text, QString("ABlinkinnertoc3p5\t") + QChar(0xF0E0) + "\n[moved][dir][bdo][ins][sdt]  ");
    EXPECT_EQ(paragraphAt(document.mainStory, 1).text, "block custom");

    // In field, 0 means plain text, 1 the page number and 2 the number of pages.
    struct Expected {
        const char* text;
        const char* href;
        int field;
    };
    // "A" and "B" have equal properties and share a span, as do "link" and "inner" with the same
    // target. A change of link or field starts a new span.
    const Expected spans[] = {{"AB", "", 0},  {"linkinner", "https://example.com/", 0}, {"toc", "#_Toc1", 0},
                              {"3", "", 1},   {"p", "", 0}, {"5", "", 2}};
    // Only the first six spans are compared; the paragraph goes on with the tab and the inserted
    // texts.
    ASSERT_GE(p.spans.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(p.text.mid(p.spans[i].start, p.spans[i].length), QString(spans[i].text)) << i;
        EXPECT_EQ(p.spans[i].href, QString(spans[i].href)) << i;
        EXPECT_EQ(p.spans[i].field, spans[i].field) << i;
    }
}

TEST(DocxBuilder, TableStylesCascadeAndDirectSidesWin)
{
    // Base sets the table's borders, its cell margin and the cells' borders. It also holds the
    // look that switches the firstRow condition on, since the table below states no look. Grid
    // builds on Base and adds just a bottom border.
    const QByteArray styles = partXml(
        "w:styles",
        "<w:style w:type='table' w:styleId='Base'><w:tblPr><w:tblBorders><w:top w:val='single'/><w:left w:val='single'/>"
        "<w:right w:val='single'/><w:insideH w:val='dotted'/></w:tblBorders>"
        "<w:tblCellMar><w:left w:w='50' w:type='dxa'/></w:tblCellMar><w:tblLook w:firstRow='1'/></w:tblPr>"
        "<w:tcPr><w:tcBorders><w:top w:val='double'/><w:left w:val='double'/></w:tcBorders></w:tcPr>"
        "<w:tblStylePr w:type='firstRow'><w:tcPr><w:shd w:fill='FFFF00'/><w:tcBorders><w:bottom w:val='thick'/>"
        "</w:tcBorders></w:tcPr></w:tblStylePr></w:style>"
        "<w:style w:type='table' w:styleId='Grid'><w:basedOn w:val='Base'/><w:tblPr><w:tblBorders>"
        "<w:bottom w:val='dashed'/></w:tblBorders></w:tblPr></w:style>");
    const QByteArray cell = "<w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc>";
    // Sets the top border to nil explicitly, which has to differ from saying nothing: nil removes
    // the style's double line.
    const QByteArray ownTop = "<w:tc><w:tcPr><w:tcBorders><w:top w:val='nil'/></w:tcBorders>"
                              "<w:shd w:fill='00FF00'/></w:tcPr><w:p/></w:tc>";
    const QByteArray nested = "<w:tc><w:tbl><w:tr>" + cell + "</w:tr></w:tbl><w:p/></w:tc>";
    // The second column width is not a number and the third is negative; both count as 0 and still
    // keep their columns. The second row sits inside a content control and is read like any other
    // row.
    const QByteArray body =
        "<w:tbl><w:tblPr><w:tblStyle w:val='Grid'/><w:tblBorders><w:left w:val='nil'/></w:tblBorders></w:tblPr>"
        "<w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='abc'/><w:gridCol w:w='-5'/></w:tblGrid>"
        "<w:tr><w:trPr><w:trHeight w:val='400' w:hRule='atLeast'/><w:tblHeader/></w:trPr>" + ownTop + cell + nested
        + "</w:tr><w:sdt><w:sdtContent><w:tr>" + cell + "</w:tr></w:sdtContent></w:sdt></w:tbl>"
        + "<w:tbl><w:tr>" + cell + "</w:tr></w:tbl>";
    const Document document = build(package(body, {}, {{"word/styles.xml", styles}}));
    ASSERT_EQ(document.mainStory.size(), 2u);
    const Table& table = document.mainStory[0].table;
    EXPECT_EQ(table.grid, (std::vector<int> {2000, 0, 0}));
    EXPECT_EQ(table.borders.top.style, Border::kSingle);      // from the base style
    EXPECT_EQ(table.borders.left.style, Border::kNone);       // the table's own nil wins
    EXPECT_EQ(table.borders.bottom.style, Border::kDashed);   // the nearest style
    EXPECT_EQ(table.insideHorizontal.style, Border::kDotted);
    ASSERT_EQ(table.rows.size(), 2u);
    // The height of 400 and its atLeast rule come from the row's own properties, as does the
    // heading flag.
    EXPECT_EQ(table.rows[0].heightTwips, 400);
    EXPECT_EQ(table.rows[0].heightRule, TableRow::kHeightAtLeast);
    EXPECT_TRUE(table.rows[0].header);

    const TableCell& own = table.rows[0].cells[0];
    EXPECT_EQ(own.borders.top.style, Border::kNone);          // nil in the cell wins over the style
    EXPECT_EQ(own.borders.left.style, Border::kDouble);
    EXPECT_EQ(own.borders.bottom.style, Border::kThick);      // firstRow condition
    // The cell's own green fill overrides the yellow of the first-row condition, which shows in
    // the next cell.
    EXPECT_EQ(own.shading, QColor(0, 255, 0));
    EXPECT_EQ(own.marginLeftTwips, 50);
    const TableCell& plain = table.rows[0].cells[1];
    EXPECT_EQ(plain.borders.top.style, Border::kDouble);
    EXPECT_EQ(plain.shading, QColor(Qt::yellow));
    const TableCell& second = table.rows[1].cells[0];
    // The firstRow condition ends with the first row. The table's dashed bottom edge stays on the
    // table as well and is not copied into the cells of the last row.
    EXPECT_FALSE(second.shading.isValid());
    EXPECT_EQ(second.borders.bottom.style, Border::kNone);

    // The nested table inherits the outer table's margins; the next table does not.
    const TableCell& inner = table.rows[0].cells[2].blocks[0].table.rows[0].cells[0];
    EXPECT_EQ(inner.marginLeftTwips, 50);
    // 108 is the default margin, so the 50 given by the first table's style did not leak into the
    // table after it.
    EXPECT_EQ(document.mainStory[1].table.rows[0].cells[0].marginLeftTwips, 108);
}

TEST(DocxBuilder, TableStyleBandsUseTheTypesFilesWrite)
{
    // Builds one conditional part of a table style that sets nothing but a fill, so the fill of a
    // cell tells which condition reached it.
    auto condition = [](const char* type, const char* fill) {
        return QByteArray("<w:tblStylePr w:type='") + type + "'><w:tcPr><w:shd w:val='clear' w:fill='" + fill
            + "'/></w:tcPr></w:tblStylePr>";
    };
    const QByteArray styles = partXml(
        "w:styles", "<w:style w:type='table' w:styleId='Shading'><w:tblPr/>" + condition("firstRow", "000000")
                        + condition("band1Horz", "C0C0C0") + condition("band2Horz", "FFFFFF")
                        + condition("band1Vert", "FF0000") + condition("band2Vert", "00FF00") + "</w:style>");
    const QByteArray cell = "<w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc>";
    const QByteArray rows = "<w:tr>" + cell + cell + "</w:tr><w:tr>" + cell + cell + "</w:tr><w:tr>" + cell + cell
        + "</w:tr><w:tr>" + cell + cell + "</w:tr>";
    auto table = [&](const QByteArray& look) {
        return "<w:tbl><w:tblPr><w:tblStyle w:val='Shading'/>" + look
            + "</w:tblPr><w:tblGrid><w:gridCol w:w='2000'/><w:gridCol w:w='2000'/></w:tblGrid>" + rows + "</w:tbl>";
    };
    // The first table turns on the heading row and turns off column bands, which leaves row bands
    // in effect. The second turns off row bands and names no heading row, so column bands apply
    // from the first row on.
    const Document document = build(package(table("<w:tblLook w:firstRow='1' w:noVBand='1'/>")
                                                + table("<w:tblLook w:noHBand='1'/>"),
                                            {}, {{"word/styles.xml", styles}}));
    ASSERT_EQ(document.mainStory.size(), 2u);
    // Lists the fills of one column from top to bottom, as colour names.
    auto fills = [](const Table& t, std::size_t column) {
        QStringList names;
        for (const TableRow& row : t.rows)
            names << row.cells[column].shading.name();
        return names;
    };
    // Row bands after the heading row alternate, the heading keeps its own fill.
    EXPECT_EQ(fills(document.mainStory[0].table, 1),
              (QStringList {"#000000", "#c0c0c0", "#ffffff", "#c0c0c0"}));
    // Column bands alternate by grid column.
    const Table& columns = document.mainStory[1].table;
    // Row 0 takes the column colour here like the others, because this table's look does not ask
    // for a heading row.
    EXPECT_EQ(fills(columns, 0), (QStringList {"#ff0000", "#ff0000", "#ff0000", "#ff0000"}));
    EXPECT_EQ(fills(columns, 1), (QStringList {"#00ff00", "#00ff00", "#00ff00", "#00ff00"}));
}

TEST(DocxBuilder, TableCellsAndDerivedGrid)
{
    // There is no w:tblGrid, so the grid has to be worked out from the cells. The merge value
    // Restart has a capital letter, and a w:vMerge without a value continues the merge from above.
    // The fill auto and the seven-digit fill give no colour.
    const QByteArray body =
        "<w:tbl><w:tr><w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/><w:gridSpan w:val='3'/>"
        "<w:vMerge w:val='Restart'/><w:vAlign w:val='center'/><w:shd w:fill='auto'/>"
        "<w:tcMar><w:top w:w='10' w:type='dxa'/></w:tcMar></w:tcPr><w:p/></w:tc>"
        "<w:tc><w:tcPr><w:tcW w:w='50' w:type='pct'/><w:vMerge/><w:shd w:fill='FF0000'/></w:tcPr><w:p/></w:tc></w:tr>"
        "<w:tr><w:tc><w:tcPr><w:shd w:fill='FF00001'/><w:gridSpan w:val='2147483647'/></w:tcPr><w:p/></w:tc>"
        "<w:tc><w:p/></w:tc></w:tr></w:tbl>";
    const Document document = build(package(body));
    const Table& table = document.mainStory[0].table;
    // The first cell's 3000 is shared among its three columns, 1000 each. The second cell's width
    // is in percent rather than twips, so its column gets 0. The huge span in the second row does
    // not widen the grid, which would otherwise need billions of columns.
    EXPECT_EQ(table.grid, (std::vector<int> {1000, 1000, 1000, 0}));
    const TableCell& first = table.rows[0].cells[0];
    EXPECT_EQ(first.gridSpan, 3);
    EXPECT_EQ(first.vMerge, TableCell::kMergeRestart);
    EXPECT_EQ(first.verticalAlign, TableCell::kCenter);
    EXPECT_FALSE(first.shading.isValid());
    EXPECT_EQ(first.marginTopTwips, 10);
    EXPECT_EQ(table.rows[0].cells[1].vMerge, TableCell::kMergeContinue);
    EXPECT_EQ(table.rows[0].cells[1].shading, QColor(Qt::red));
    // A cell continuing a merge shows nothing of its own: its content is not read.
    EXPECT_TRUE(table.rows[0].cells[1].blocks.empty());
    EXPECT_EQ(first.blocks.size(), 1u);
    EXPECT_FALSE(table.rows[1].cells[0].shading.isValid());
    // The cell after the huge span is still read.
    EXPECT_EQ(table.rows[1].cells.size(), 2u);
}

TEST(DocxBuilder, Drawings)
{
    const QByteArray pic = "<a:graphic><a:graphicData><pic:pic><pic:blipFill><a:blip r:embed='rIdImg'/></pic:blipFill>"
                           "</pic:pic></a:graphicData></a:graphic>";
    // The text "x" in front of each drawing keeps a paragraph recognisable even when its drawing
    // gives no object.
    auto run = [](const QByteArray& drawing) { return "<w:p><w:r><w:t>x</w:t>" + drawing + "</w:r></w:p>"; };
    // The group maps a child space 1000000 wide onto 2000000, so x values double, and its height
    // onto the same height, so y values stay. Of the three shapes inside, the second has a size
    // but no geometry, and the third is a text box.
    const QByteArray group =
        "<w:drawing><wp:anchor><wp:extent cx='1270000' cy='635000'/><wp:positionH relativeFrom='page'>"
        "<wp:posOffset>635000</wp:posOffset></wp:positionH><a:graphic><a:graphicData><wpg:wgp><wpg:grpSpPr><a:xfrm>"
        "<a:off x='0' y='0'/><a:ext cx='2000000' cy='1000000'/><a:chOff x='0' y='0'/><a:chExt cx='1000000' cy='1000000'/>"
        "</a:xfrm></wpg:grpSpPr><wps:wsp><wps:spPr><a:xfrm><a:off x='500000' y='0'/><a:ext cx='500000' cy='500000'/>"
        "</a:xfrm><a:prstGeom prst='ellipse'/></wps:spPr></wps:wsp>"
        "<wps:wsp><wps:spPr><a:xfrm><a:off x='0' y='0'/><a:ext cx='1' cy='1'/></a:xfrm></wps:spPr></wps:wsp>"
        "<wps:wsp><wps:spPr><a:prstGeom prst='rect'/></wps:spPr><wps:txbx><w:txbxContent><w:p><w:r><w:t>in group</w:t>"
        "</w:r></w:p></w:txbxContent></wps:txbx></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing>";
    // There are eleven paragraphs and eleven objects, but they do not pair up one to one: the
    // group in paragraph 2 gives two objects and the missing picture in paragraph 9 gives none.
    const QByteArray body =
        run("<w:drawing><wp:inline><wp:extent cx='914400' cy='457200'/>" + pic + "</wp:inline></w:drawing>")
        + run("<w:drawing><wp:anchor distT='6350' distL='-635'><wp:extent cx='0' cy='0'/><wp:positionH relativeFrom='page'>"
              "<wp:posOffset>-6350</wp:posOffset></wp:positionH><wp:positionV><wp:align>center</wp:align></wp:positionV>"
              "<wp:wrapTopAndBottom/>" + pic + "</wp:anchor></w:drawing>")
        + run(group)
        + run("<w:pict><v:shape style='position:absolute;width:144pt;height:72pt;margin-left:9pt;"
              "mso-position-horizontal-relative:page;mso-position-vertical:top'><v:textbox><w:txbxContent>"
              "<w:p><w:r><w:t>vml box</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict>")
        + run("<w:pict><v:shape style='width:2in;height:72pt'><v:textbox><w:txbxContent><w:p/></w:txbxContent>"
              "</v:textbox></v:shape></w:pict>")
        + run("<w:drawing><wp:anchor><a:graphic><a:graphicData><mc:AlternateContent><mc:Fallback><w:pict>"
              "<v:rect style='width:468pt;height:1.5pt' o:hr='t' fillcolor='#a0a0a0'/></w:pict></mc:Fallback>"
              "</mc:AlternateContent></a:graphicData></a:graphic></wp:anchor></w:drawing>")
        + run("<w:pict><v:oval style='width:10pt;height:20pt' filled='f' strokecolor='red'/></w:pict>")
        + run("<w:drawing><wp:inline><a:graphic><a:graphicData><wps:wsp><wps:spPr><a:prstGeom prst='diamond'/>"
              "</wps:spPr></wps:wsp></a:graphicData></a:graphic></wp:inline></w:drawing>")
        + run("<w:pict><v:shape style='width:30pt;height:15pt'><v:imagedata r:id='rIdImg'/></v:shape></w:pict>")
        + run("<w:drawing><wp:inline>" + QByteArray(pic).replace("rIdImg", "rIdMissing") + "</wp:inline></w:drawing>")
        + run("<mc:AlternateContent><mc:Choice><w:drawing><wp:inline><wp:extent cx='6350' cy='6350'/>" + pic
              + "</wp:inline></w:drawing></mc:Choice><mc:Fallback><w:pict><v:oval/></w:pict></mc:Fallback>"
                "</mc:AlternateContent>");
    const Document document = build(package(body, {{"rIdImg", "image", "media/image1.png"}},
                                            {{"word/media/image1.png", "\x89PNG\r\n\x1A\nimage"}}));
    const std::vector<DrawingObject>& objects = document.objects;
    ASSERT_EQ(objects.size(), 11u);

    EXPECT_EQ(objects[0].kind, DrawingObject::kImage);
    // 914400 EMU are one inch. At 635 EMU to the twip that makes 1440, and half of it 720.
    EXPECT_EQ(objects[0].widthTwips, 1440);
    EXPECT_EQ(objects[0].heightTwips, 720);
    EXPECT_EQ(objects[0].placement, DrawingObject::kInline);
    EXPECT_EQ(objects[0].wrap, DrawingObject::kWrapNone);

    EXPECT_EQ(objects[1].placement, DrawingObject::kFloating);
    // -6350 / 635 is -10: offsets may be negative. So may the distances to the text, such as -1
    // for distL below.
    EXPECT_EQ(objects[1].offsetXTwips, -10);
    EXPECT_EQ(objects[1].relativeFromH, "page");
    // The vertical position names an alignment and no offset, so the offset stays 0. It names no
    // reference either, so the default "paragraph" remains.
    EXPECT_EQ(objects[1].alignV, "center");
    EXPECT_EQ(objects[1].offsetYTwips, 0);
    EXPECT_EQ(objects[1].relativeFromV, "paragraph");
    EXPECT_EQ(objects[1].wrap, DrawingObject::kWrapTopAndBottom);
    EXPECT_EQ(objects[1].distTopTwips, 10);
    EXPECT_EQ(objects[1].distLeftTwips, -1);

    // Group: an ellipse at R(500000 x 2) / 635 from the anchor, the shape without
    // geometry dropped, a text box whose content comes before it.
    EXPECT_EQ(objects[2].kind, DrawingObject::kShape);
    // The anchor's 635000 EMU are 1000 twips. The ellipse starts at 500000 x 2 = 1000000 EMU, and
    // 1000000 / 635 = 1574.8 is cut to 1574. The height is not scaled: 500000 / 635 gives 787.
    EXPECT_EQ(objects[2].offsetXTwips, 1574 + 1000);
    EXPECT_EQ(objects[2].widthTwips, 1574);
    EXPECT_EQ(objects[2].heightTwips, 787);
    EXPECT_EQ(objects[2].shape.preset, "ellipse");
    EXPECT_EQ(objects[3].kind, DrawingObject::kTextBox);
    // A text box with a preset outline is still a text box, and the flag says that the outline is
    // to be drawn as well.
    EXPECT_TRUE(objects[3].drawShape);
    EXPECT_EQ(storyTexts(objects[3].textStory), QStringList {"in group"});
    const Paragraph& groupParagraph = paragraphAt(document.mainStory, 2);
    ASSERT_EQ(groupParagraph.spans.size(), 3u);
    EXPECT_EQ(groupParagraph.spans[1].object, 2);
    // One run produced both objects, each with a span of its own after the span for "x". Such a
    // span has length 0 and chp -1: it marks a place in the text and covers no characters.
    EXPECT_EQ(groupParagraph.spans[2].object, 3);
    EXPECT_EQ(groupParagraph.spans[2].length, 0);
    EXPECT_EQ(groupParagraph.spans[2].chp, -1);

    EXPECT_EQ(objects[4].kind, DrawingObject::kTextBox);
    // A point is 20 twips: 144pt gives 2880, 72pt gives 1440 and the left margin of 9pt gives an
    // offset of 180.
    EXPECT_EQ(objects[4].widthTwips, 2880);
    EXPECT_EQ(objects[4].heightTwips, 1440);
    EXPECT_EQ(objects[4].offsetXTwips, 180);
    EXPECT_EQ(objects[4].relativeFromH, "page");
    EXPECT_EQ(objects[4].alignV, "top");
    EXPECT_EQ(objects[5].widthTwips, 0); // inches keep the previous width
    EXPECT_EQ(objects[5].heightTwips, 1440);
    // A VML shape floats only when placed absolutely; otherwise it sits in its line.
    EXPECT_EQ(objects[4].placement, DrawingObject::kFloating);
    EXPECT_EQ(objects[5].placement, DrawingObject::kInline);

    // The o:hr attribute turns the rectangle into a horizontal rule. It is placed inline although
    // it was found inside a wp:anchor. Its size comes from the style: 468 x 20 = 9360 and 1.5 x 20
    // = 30.
    EXPECT_EQ(objects[6].kind, DrawingObject::kHorizontalRule);
    EXPECT_EQ(objects[6].placement, DrawingObject::kInline);
    EXPECT_EQ(objects[6].widthTwips, 9360);
    EXPECT_EQ(objects[6].heightTwips, 30);
    EXPECT_EQ(objects[6].ruleColor, QColor(0xa0, 0xa0, 0xa0));

    // v:oval gets the same preset name as a drawing's ellipse, so later code need not know which
    // markup a shape came from.
    EXPECT_EQ(objects[7].shape.preset, "ellipse");
    EXPECT_TRUE(objects[7].shape.noFill);
    EXPECT_EQ(objects[7].shape.lineColor, QColor(Qt::red));
    EXPECT_EQ(objects[7].heightTwips, 400);
    EXPECT_EQ(objects[8].shape.preset, "diamond");
    EXPECT_TRUE(objects[8].drawShape);
    EXPECT_EQ(objects[9].kind, DrawingObject::kImage);
    // A v:shape that holds image data is an image and not a shape; 30pt are 600 twips.
    EXPECT_EQ(objects[9].widthTwips, 600);
    // The missing picture made no object; the choice branch's picture did.
    EXPECT_EQ(paragraphAt(document.mainStory, 9).text, "x");
    // 6350 / 635 = 10 is the size given in the choice branch. The oval in the fallback branch is
    // not read as a second object.
    EXPECT_EQ(objects[10].widthTwips, 10);
    EXPECT_EQ(objects[10].kind, DrawingObject::kImage);
}

TEST(DocxBuilder, VmlFillAndStrokeHoldForEveryShape)
{
    const QByteArray textBox = "<w:txbxContent><w:p><w:r><w:t>text</w:t></w:r></w:p></w:txbxContent>";
    // Builds the usual pair for one shape: a drawing in the choice branch and its VML twin in the
    // fallback. The arguments set what each side says about fill and line, so a case can let them
    // agree, differ or stay silent.
    auto alternate = [&](const QByteArray& spPr, const QByteArray& vml) {
        return "<mc:AlternateContent><mc:Choice Requires='wps'><w:drawing><wp:anchor><wp:extent cx='914400' "
               "cy='457200'/><a:graphic><a:graphicData><wps:wsp><wps:spPr><a:prstGeom prst='rect'/>" + spPr
            + "</wps:spPr><wps:txbx>" + textBox + "</wps:txbx></wps:wsp></a:graphicData></a:graphic></wp:anchor>"
              "</w:drawing></mc:Choice><mc:Fallback><w:pict><v:shapetype id='t202'/><v:shape type='#t202' " + vml
            + "><v:textbox>" + textBox + "</v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent>";
    };
    struct Case {
        const char* name;
        // Holds the content of one run, which the loop wraps in a paragraph.
        QByteArray run;
        bool noFill;
        QColor fill; // invalid: none stated
        bool noLine;
    };
    // The fallback's fill and line count where the drawing is silent, as in the first and third
    // cases. In the second case the drawing states red, and the fallback's filled='f' has no
    // effect. The VML flags are accepted as f, false and False.
    const Case cases[] = {
        {"fallback unfilled", alternate({}, "filled='f' stroked='f'"), true, QColor(), true},
        {"drawing states its fill", alternate("<a:solidFill><a:srgbClr val='FF0000'/></a:solidFill>", "filled='f'"),
         false, QColor(Qt::red), false},
        {"fallback colour", alternate({}, "fillcolor='yellow'"), false, QColor(Qt::yellow), false},
        {"vml shape", "<w:pict><v:roundrect style='width:10pt;height:20pt' filled='false' stroked='False'/></w:pict>",
         true, QColor(), true},
        {"vml text box", "<w:pict><v:shape style='width:100pt;height:20pt' filled='f'><v:textbox>" + textBox
             + "</v:textbox></v:shape></w:pict>",
         true, QColor(), false},
    };
    for (const Case& c : cases) {
        const Document document = build(package("<w:p><w:r>" + c.run + "</w:r></w:p>"));
        // The two branches describe one shape and must give one object; the v:shapetype before the
        // shape adds none either.
        ASSERT_EQ(document.objects.size(), 1u) << c.name;
        const ShapeStyle& shape = document.objects[0].shape;
        EXPECT_EQ(shape.noFill, c.noFill) << c.name;
        // hasFill and noFill are separate because there are three states: a stated colour, an
        // explicit no-fill, and nothing said at all, where both are false.
        EXPECT_EQ(shape.hasFill, c.fill.isValid()) << c.name;
        if (c.fill.isValid()) {
            EXPECT_EQ(shape.fillColor, c.fill) << c.name;
        }
        EXPECT_EQ(shape.noLine, c.noLine) << c.name;
    }
}

TEST(DocxBuilder, DiagramsBecomeBulletedTextBoxes)
{
    // Point 3 is background and point 4 has no text, so neither is listed. The parOf connections
    // give the depth: 1 under 0, 2 under 1. The presOf connection also ends at point 0 and has to
    // be ignored, or the root would count as a child of 9.
    const QByteArray data = partXml(
        "dgm:dataModel",
        "<dgm:ptLst><dgm:pt modelId='0' type='doc'><dgm:t><a:p><a:r><a:t>root</a:t></a:r></a:p></dgm:t></dgm:pt>"
        "<dgm:pt modelId='1'><dgm:t><a:p><a:r><a:t> First </a:t></a:r></a:p></dgm:t></dgm:pt>"
        "<dgm:pt modelId='2'><dgm:t><a:p><a:r><a:t>Sec</a:t></a:r><a:r><a:t>ond</a:t></a:r></a:p></dgm:t></dgm:pt>"
        "<dgm:pt modelId='3' type='bg'><dgm:t><a:p><a:r><a:t>background</a:t></a:r></a:p></dgm:t></dgm:pt>"
        "<dgm:pt modelId='4'><dgm:t/></dgm:pt></dgm:ptLst>"
        "<dgm:cxnLst><dgm:cxn type='parOf' modelIdBegin='0' modelIdEnd='1'/>"
        "<dgm:cxn type='parOf' modelIdBegin='1' modelIdEnd='2'/><dgm:cxn type='presOf' modelIdBegin='9' modelIdEnd='0'/>"
        "</dgm:cxnLst>");
    const QByteArray body =
        "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='6350' cy='12700'/><a:graphic><a:graphicData>"
        "<dgm:relIds r:dm='rIdData'/></a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
    const Document document =
        build(package(body, {{"rIdData", "diagramData", "diagrams/data1.xml"}}, {{"word/diagrams/data1.xml", data}}));
    ASSERT_EQ(document.objects.size(), 1u);
    const DrawingObject& box = document.objects[0];
    EXPECT_EQ(box.kind, DrawingObject::kTextBox);
    // The drawing was written as wp:inline, but a diagram's text box is placed as floating.
    EXPECT_EQ(box.placement, DrawingObject::kFloating);
    EXPECT_EQ(box.widthTwips, 10);
    // The runs of a point are joined, "Sec" and "ond", and the blanks around " First " are
    // trimmed.
    EXPECT_EQ(storyTexts(box.textStory), (QStringList {"root", "First", "Second"}));
    EXPECT_EQ(paragraphAt(box.textStory, 0).paraProps.indentLeftTwips, 0);
    // The indent is 360 twips per level: 0 for the root, 360 below it and 720 below that.
    EXPECT_EQ(paragraphAt(box.textStory, 1).paraProps.indentLeftTwips, 360);
    EXPECT_EQ(paragraphAt(box.textStory, 2).paraProps.indentLeftTwips, 720);
    EXPECT_EQ(paragraphAt(box.textStory, 2).paraProps.labelText, QString(QChar(0x2022)));
}

TEST(DocxBuilder, ChartsComeFromTheChartReader)
{
    // The %1 stands for the chart's relationship id. A picture is placed beside the chart so that
    // falling back to it would show up as an image object.
    const QByteArray chartDrawing =
        "<w:p><w:r><w:drawing><wp:inline><wp:extent cx='635' cy='635'/><a:graphic><a:graphicData><c:chart r:id='%1'/>"
        "</a:graphicData><pic:pic><pic:blipFill><a:blip r:embed='rIdImg'/></pic:blipFill></pic:pic></a:graphic>"
        "</wp:inline></w:drawing></w:r></w:p>";
    // replace() changes the array it is called on, so each paragraph starts from a fresh copy of
    // the template. The order is good, bad, good.
    const QByteArray body = QByteArray(chartDrawing).replace("%1", "rIdGood") + QByteArray(chartDrawing).replace("%1", "rIdBad")
        + QByteArray(chartDrawing).replace("%1", "rIdGood");
    const QByteArray chart =
        "<c:chartSpace xmlns:c='urn:c' xmlns:a='urn:a'><c:chart><c:title><c:tx><c:rich><a:p><a:r><a:t>Sales</a:t>"
        "</a:r></a:p></c:rich></c:tx></c:title><c:plotArea><c:barChart><c:ser><c:val><c:numRef><c:numCache>"
        "<c:pt idx='0'><c:v>3</c:v></c:pt></c:numCache></c:numRef></c:val></c:ser></c:barChart></c:plotArea>"
        "</c:chart></c:chartSpace>";
    const QByteArray packageBytes = package(
        body,
        {{"rIdGood", "chart", "charts/chart1.xml"}, {"rIdBad", "chart", "charts/chart2.xml"},
         {"rIdImg", "image", "media/i.png"}},
        {{"word/charts/chart1.xml", chart}, {"word/charts/chart2.xml", "<c:chartSpace/>"},
         {"word/media/i.png", "png"}});

    // A part that does not parse gives no object and never falls back to the
    // picture beside it.
    const Document document = build(packageBytes);
    // The bad part in the middle leaves neither an object nor a gap, so the chart indexes are 0
    // and 1. The good part is used by two drawings and gives two entries in charts, not a shared
    // one.
    ASSERT_EQ(document.objects.size(), 2u);
    ASSERT_EQ(document.charts.size(), 2u);
    EXPECT_EQ(document.objects[0].kind, DrawingObject::kChart);
    EXPECT_EQ(document.objects[0].chartIndex, 0);
    EXPECT_EQ(document.objects[1].chartIndex, 1);
    EXPECT_EQ(document.charts[0].title, "Sales");
    ASSERT_EQ(document.charts[0].series.size(), 1u);
    // The cached point 0 with the value 3 is the whole series.
    EXPECT_EQ(document.charts[0].series[0].values, std::vector<double> {3});
}

TEST(DocxBuilder, FailuresCarryTheirTexts)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* error;
    };
    // A valid zip with a part in it, but none that can serve as the main document.
    zip_fixture::Entry noMain;
    noMain.name = "word/styles.xml";
    noMain.data = "<w:styles/>";
    // The elements are left open, so the part exists but does not parse. It gives the same error
    // text as a missing main part.
    zip_fixture::Entry broken;
    broken.name = "word/document.xml";
    broken.data = "<w:document><w:body>";
    zip_fixture::Entry bodiless;
    bodiless.name = "word/document.xml";
    bodiless.data = "<w:document/>";
    zip_fixture::Entry huge;
    huge.name = "word/document.xml";
    huge.data = "<w:document/>";
    // The entry claims 200 MiB while its data is a few bytes, so the refusal has to come from the
    // declared size and not from what was actually unpacked.
    huge.declaredSize = 200ll * 1024 * 1024;
    zip_fixture::Entry overArchiveLimit = huge; // refused by the archive itself
    // Just under 4 GiB. The archive layer refuses this entry before the importer's own size check
    // comes into play, yet the reader gets the same message in both cases.
    overArchiveLimit.declaredSize = 0xFFFFFFF0ll;
    const std::vector<Case> cases = {
        {"empty", QByteArray(), "File is empty"},
        {"not a zip", "PK but no zip at all", "File is not a valid OpenXML ZIP package"},
        {"no main part", zip_fixture::build({noMain}), "Cannot read the main document part"},
        {"broken main part", zip_fixture::build({broken}), "Cannot read the main document part"},
        {"no body", zip_fixture::build({bodiless}), "The document has no body"},
        {"main part too large", zip_fixture::build({huge}),
         "This document exceeds an internal safety limit (XML part size) and cannot be previewed."},
        {"main part over the archive's limit", zip_fixture::build({overArchiveLimit}),
         "This document exceeds an internal safety limit (XML part size) and cannot be previewed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document document;
        // Left over from an imagined earlier use of the document. A failed build must clear it, or
        // old warnings would show beside the new error.
        document.warnings << "stale";
        QString error;
        EXPECT_FALSE(buildDocxPreviewModelFromBytes(c.bytes, &document, &error));
        EXPECT_EQ(error, QString(c.error));
        EXPECT_TRUE(document.warnings.isEmpty());
        // The error pointer may be null; the call then fails in the same way without a text.
        EXPECT_FALSE(buildDocxPreviewModelFromBytes(c.bytes, &document, nullptr));
    }
    // Without a document to fill the call returns false instead of writing through the null
    // pointer.
    EXPECT_FALSE(buildDocxPreviewModelFromBytes("x", nullptr, nullptr));
}

namespace {

// Runs in a symbol font and symbols of one read as the characters the font draws.
TEST(DocxBuilder, SymbolFontCharactersReadAsTheirCharacters)
{
    // The first run is set in Symbol, so even its plain letter "a" is read through that font. The
    // last run holds the same letter and the same special character in Arial, and there both stay
    // as they are.
    const QByteArray body =
        "<w:p><w:r><w:rPr><w:rFonts w:ascii='Symbol' w:hAnsi='Symbol'/></w:rPr><w:t>\xEF\x82\xB7 a</w:t></w:r>"
        "<w:r><w:sym w:font='Wingdings' w:char='F0FC'/><w:sym w:font='Symbol' w:char='00B3'/></w:r>"
        "<w:r><w:rPr><w:rFonts w:ascii='Arial'/></w:rPr><w:t>a\xEF\x82\xB7</w:t></w:r></w:p>";
    // The two w:sym elements name their own fonts and give their codes in different forms, F0FC
    // and 00B3; both are turned into the character drawn.
    const Document document = build(package(body));
    EXPECT_EQ(paragraphAt(document.mainStory, 0).text,
              QString::fromUtf8("\xE2\x80\xA2 \xCE\xB1\xE2\x9C\x93\xE2\x89\xA5" "a\xEF\x82\xB7"));
}

} // namespace
