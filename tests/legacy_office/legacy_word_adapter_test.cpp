/*
 * Checks how the records of the legacy Word reader become the unified document model. Paragraphs,
 * pictures, tables and text boxes go in mainly as blocks filled by hand, while one test starts
 * from the bytes of a built Word file. The result refers to shared data by index: a span names its
 * character properties in chpPool and its picture or text box in objects, so the tests follow
 * these numbers to the values. The tests for mixed paragraphs and for text boxes also pass the
 * whole result to the model checker, which must report nothing.
 */
#include "legacy_office/legacy_word_adapter.h"
#include "tests/legacy_office/word_test_support.h"
#include "tests/support/docmodel_checker.h"
#include "tests/support/qt_print.h"
#include "tests/support/word_fixture.h"

#include <gtest/gtest.h>

namespace {

// The object replacement character stands in a paragraph's text where a picture or text box
// belongs. It takes one position, so span offsets have to count it.
const QChar kObject(0xFFFC);

// The fixed warning lets a test see that the reader's notes survive the adaptation. The blocks are
// taken by value and moved into the document.
LegacyOfficeDocument wordDocument(std::vector<LegacyOfficeBlock> blocks = {})
{
    LegacyOfficeDocument doc;
    doc.kind = LegacyKindWord;
    doc.title = QStringLiteral("Letter");
    doc.warnings = QStringList {QStringLiteral("reader note")};
    doc.blocks = std::move(blocks);
    return doc;
}

LegacyRun textRun(const QString& text, bool bold = false)
{
    LegacyRun run;
    run.text = text;
    run.style.bold = bold;
    return run;
}

TEST(LegacyWordAdaptation, OneLetterSectionOnlyForWord)
{
    const docmodel::Document word = adaptLegacyDocument(wordDocument());
    ASSERT_EQ(word.sections.size(), 1u);
    const docmodel::Section& section = word.sections[0];
    // The input sets no page size. 12240 by 15840 twips is 8.5 by 11 inches at 1440 twips to the
    // inch, and the margin of 1440 is one inch.
    EXPECT_EQ(section.pageWidthTwips, 12240);
    EXPECT_EQ(section.pageHeightTwips, 15840);
    EXPECT_EQ(section.marginLeftTwips, 1440);
    EXPECT_EQ(section.headerMarginTwips, 0);
    EXPECT_EQ(section.columnCount, 1);
    EXPECT_TRUE(word.mainStory.empty());
    EXPECT_EQ(word.warnings, QStringList {QStringLiteral("reader note")});

    // One block is put in on purpose, so that the empty story below shows it being left out and
    // not merely absent from the input.
    LegacyOfficeDocument excel = wordDocument({LegacyOfficeBlock()});
    excel.kind = LegacyKindExcel;
    const docmodel::Document other = adaptLegacyDocument(excel);
    EXPECT_TRUE(other.sections.empty());
    EXPECT_TRUE(other.mainStory.empty());
    // The reader's warnings come first and the adapter adds its own at the end.
    EXPECT_EQ(other.warnings, (QStringList {QStringLiteral("reader note"),
                                            QStringLiteral("adaptLegacyDocument: 非 Word 文档不进入统一模型")}));
}

TEST(LegacyWordAdaptation, ParagraphsRunsAndPictures)
{
    LegacyOfficeBlock heading;
    heading.type = LegacyBlockHeading;
    heading.text = QStringLiteral("Title");
    heading.paragraphStyle.alignment = LegacyAlignJustify;
    // Only the spacing is set and the rule keeps its default, which must come out as "at least".
    heading.paragraphStyle.lineSpacingTwips = 360;
    heading.paragraphStyle.keepNext = true;

    LegacyOfficeBlock mixed;
    LegacyRun picture = textRun(QStringLiteral("see"));
    // At 96 pixels to the inch a pixel is 15 twips, so 4 by 3 pixels must become 60 by 45 twips.
    picture.image = word_fixture::pngPicture(4, 3);
    // The same index 3 is used for text and highlight, and the two give different colours, #00a0a0
    // and #00ffff. Each must be looked up in its own table.
    picture.style.colorIndex = 3;
    picture.style.highlightIndex = 3;
    picture.style.font = QStringLiteral("Arial");
    LegacyRun link = textRun(QStringLiteral(" here"), true);
    link.href = QStringLiteral("https://example.com");
    // Highlight 17 has no colour and must leave the highlight invalid. The run then has the same
    // properties as the plain bold run after it, as the link is kept on the span and not in the
    // character properties.
    link.style.highlightIndex = 17;
    mixed.runs = {picture, link, textRun(QStringLiteral("!"), true)};

    LegacyOfficeBlock empty;
    empty.text = QStringLiteral("plain text");
    // This run has neither text nor picture, so the paragraph must fall back to the block's own
    // text.
    empty.runs = {LegacyRun()};

    const docmodel::Document doc = adaptLegacyDocument(wordDocument({heading, mixed, empty}));
    ASSERT_EQ(doc.mainStory.size(), 3u);
    const docmodel::Paragraph& title = doc.mainStory[0].paragraph;
    EXPECT_EQ(title.paraProps.styleName, QStringLiteral("Heading"));
    EXPECT_EQ(title.paraProps.alignment, docmodel::ParaProps::kJustify);
    EXPECT_EQ(title.paraProps.lineRule, docmodel::ParaProps::kLineAtLeast);
    EXPECT_EQ(title.paraProps.lineValue, 360);
    EXPECT_TRUE(title.paraProps.keepNext);
    ASSERT_EQ(title.spans.size(), 1u);

    const docmodel::Paragraph& p = doc.mainStory[1].paragraph;
    // The picture follows the text of its own run. The positions are 3 for "see", 1 for the
    // object, 5 for " here" and 1 for "!", so the spans start at 0, 3, 4 and 9.
    EXPECT_EQ(p.text, QStringLiteral("see") + kObject + QStringLiteral(" here!"));
    ASSERT_EQ(p.spans.size(), 4u);
    EXPECT_EQ(p.spans[0].length, 3);
    EXPECT_EQ(p.spans[1].start, 3);
    // This is an index into doc.objects, where 0 is the first picture and not a sign for none.
    EXPECT_EQ(p.spans[1].object, 0);
    EXPECT_EQ(p.spans[2].href, QStringLiteral("https://example.com"));
    // The text and picture of one run share its properties; two bold runs share theirs.
    EXPECT_EQ(p.spans[0].chp, p.spans[1].chp);
    EXPECT_EQ(p.spans[2].chp, p.spans[3].chp);
    const docmodel::CharProps& coloured = doc.chpPool[std::size_t(p.spans[0].chp)];
    EXPECT_EQ(coloured.color, QColor(QStringLiteral("#00a0a0")));
    EXPECT_EQ(coloured.highlight, QColor(QStringLiteral("#00ffff")));
    EXPECT_EQ(coloured.fontAscii, QStringLiteral("Arial"));
    EXPECT_EQ(coloured.fontHAnsi, QStringLiteral("Arial"));
    // A run with a single font name sets the Latin fonts only. The complex-script font stays empty
    // and is not filled with a guess.
    EXPECT_TRUE(coloured.fontCs.isEmpty());
    EXPECT_FALSE(doc.chpPool[std::size_t(p.spans[2].chp)].highlight.isValid());
    ASSERT_EQ(doc.objects.size(), 1u);
    EXPECT_EQ(doc.objects[0].kind, docmodel::DrawingObject::kImage);
    EXPECT_EQ(doc.objects[0].widthTwips, 60);
    EXPECT_EQ(doc.objects[0].heightTwips, 45);

    // Runs with nothing in them: the block's text with one default span,
    // whose properties are the pool entry the heading's default span made.
    const docmodel::Paragraph& plain = doc.mainStory[2].paragraph;
    EXPECT_EQ(plain.text, QStringLiteral("plain text"));
    ASSERT_EQ(plain.spans.size(), 1u);
    EXPECT_EQ(doc.chpPool[std::size_t(plain.spans[0].chp)], docmodel::CharProps());
    // Six spans share three entries: the default, the coloured Arial and the bold one. Equal
    // properties must be stored once.
    EXPECT_EQ(doc.chpPool.size(), 3u);
    EXPECT_EQ(docmodel_checker::check(doc), QStringList());
}

// Word's line spacing keeps its kind; an empty paragraph is as high as its
// mark's font, which its one run carries.
// Latin text shows in the run's ASCII font; the complex-script font is kept for complex-script text.
TEST(LegacyWordAdaptation, LatinTextTakesTheAsciiFont)
{
    using namespace word_fixture;
    Document source;
    // The order matters, because the run below names its fonts by their position in this list.
    source.fonts = QStringList {QStringLiteral("Times New Roman"), QStringLiteral("Lohit Hindi"), QStringLiteral("SimSun")};
    // The run covers the 10 characters of the text. Its font numbers 0, 2, 0 and 1 must arrive as
    // ASCII, East Asian, other Latin and complex-script font, so a mix-up of two slots shows in
    // the names below.
    source.paragraphs.push_back(
        wordParagraph(QStringLiteral("Latin text"), QByteArray(),
                      {word_fixture::Run {10, sprm16(0x4A4F, 0) + sprm16(0x4A50, 2) + sprm16(0x4A51, 0)
                                                  + sprm16(0x4A5E, 1)}}));
    LegacyOfficeDocument doc;
    // The bytes pass through the real reader here, so this test also fails if the reader loses one
    // of the four fonts before the adapter sees it.
    ASSERT_TRUE(readWordBytes(buildFile(source), &doc));
    const docmodel::Document model = adaptLegacyDocument(doc);
    ASSERT_FALSE(model.mainStory.empty());
    const docmodel::Paragraph& paragraph = model.mainStory.front().paragraph;
    ASSERT_FALSE(paragraph.spans.empty());
    const docmodel::CharProps& chp = model.chpPool.at(std::size_t(paragraph.spans.front().chp));
    EXPECT_EQ(chp.fontAscii, QStringLiteral("Times New Roman"));
    EXPECT_EQ(chp.fontHAnsi, QStringLiteral("Times New Roman"));
    EXPECT_EQ(chp.fontEastAsia, QStringLiteral("SimSun"));
    EXPECT_EQ(chp.fontCs, QStringLiteral("Lohit Hindi"));
}

TEST(LegacyWordAdaptation, LineRulesAndEmptyParagraphHeights)
{
    // Each rule is paired with the model's own constant. The value 276 must pass through unchanged
    // under all three, since only the rule says how it is to be read.
    const struct {
        LegacyLineRule rule;
        int lineRule;
    } cases[] = {
        {LegacyLineAtLeast, docmodel::ParaProps::kLineAtLeast},
        {LegacyLineMultiple, docmodel::ParaProps::kLineAuto},
        {LegacyLineExact, docmodel::ParaProps::kLineExact},
    };
    for (const auto& c : cases) {
        LegacyOfficeBlock empty;
        empty.paragraphStyle.lineSpacingTwips = 276;
        empty.paragraphStyle.lineSpacingRule = c.rule;
        // The run has a size but no text. 28 half-points are 14 points, and the size has to move
        // to the paragraph mark, as there is no text left to carry it.
        LegacyRun mark;
        mark.style.sizeHalfPoints = 28;
        empty.runs = {mark};
        const docmodel::Document doc = adaptLegacyDocument(wordDocument({empty}));
        ASSERT_EQ(doc.mainStory.size(), 1u);
        const docmodel::Paragraph& p = doc.mainStory[0].paragraph;
        EXPECT_EQ(p.paraProps.lineRule, c.lineRule);
        EXPECT_EQ(p.paraProps.lineValue, 276);
        EXPECT_TRUE(p.text.isEmpty());
        EXPECT_EQ(p.paraMarkChp.sizeHalfPoints, 28);
    }
}

TEST(LegacyWordAdaptation, TablesKeepVerticalContinuations)
{
    LegacyOfficeBlock table;
    table.type = LegacyBlockTable;
    table.columnWidths = {1000, 2000, 1500};
    // Each row has three cells of text. The cell styles below decide which of them remain in the
    // model.
    table.tableRows = {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("hidden")},
                       {QString(), QStringLiteral("C"), QStringLiteral("D")}};
    table.rowHeightTwips = {0, 300};
    LegacyTableCellStyle restart;
    // The first cell opens a vertical merge over both rows. The cell below it carries
    // verticalMerged without the restart flag and continues it.
    restart.verticalMerged = restart.verticalMergeRestart = true;
    restart.rowSpan = 2;
    // The border values cover zero, negative and positive: 0 and -1 must both give no border, and
    // 12 eighths a single line of 1.5 points.
    restart.borderTopEighths = 0;
    restart.borderLeftEighths = -1;
    restart.borderBottomEighths = 12;
    restart.shade = QStringLiteral("#12abEF");
    restart.verticalAlign = 1;
    LegacyTableCellStyle spanning;
    // B spans columns two and three, so the third cell of this row is covered by it and must
    // disappear along with its text.
    spanning.colSpan = 2;
    spanning.firstMerged = true;
    // QColor would accept both this name and the short form #abc further down. The adapter takes
    // neither, only six hexadecimal digits as in the first cell.
    spanning.shade = QStringLiteral("red");
    LegacyTableCellStyle merged;
    merged.merged = merged.hidden = true;
    LegacyTableCellStyle continuation;
    // This cell is hidden like the horizontally merged one, but it must stay. Without it the cells
    // after it would move one column to the left.
    continuation.verticalMerged = continuation.hidden = true;
    LegacyTableCellStyle zeroSpan;
    // A span of zero columns cannot be laid out and must be raised to 1.
    zeroSpan.colSpan = 0;
    zeroSpan.shade = QStringLiteral("#abc");
    // The second row has styles for two of its three cells, which leaves D without one.
    table.tableCellStyles = {{restart, spanning, merged}, {continuation, zeroSpan}};

    const docmodel::Document doc = adaptLegacyDocument(wordDocument({table}));
    ASSERT_EQ(doc.mainStory.size(), 1u);
    const docmodel::Table& t = doc.mainStory[0].table;
    EXPECT_EQ(t.grid, table.columnWidths);
    ASSERT_EQ(t.rows.size(), 2u);
    // A height of 0 means that none was given, so the row sizes itself. Any real height is a
    // minimum that the content may exceed.
    EXPECT_EQ(t.rows[0].heightRule, docmodel::TableRow::kHeightAuto);
    EXPECT_EQ(t.rows[1].heightTwips, 300);
    EXPECT_EQ(t.rows[1].heightRule, docmodel::TableRow::kHeightAtLeast);
    // The horizontally merged cell goes; the vertical continuation stays in its place.
    ASSERT_EQ(t.rows[0].cells.size(), 2u);
    ASSERT_EQ(t.rows[1].cells.size(), 3u);
    const docmodel::TableCell& a = t.rows[0].cells[0];
    EXPECT_EQ(a.vMerge, docmodel::TableCell::kMergeRestart);
    EXPECT_EQ(a.verticalAlign, docmodel::TableCell::kCenter);
    EXPECT_EQ(a.borders.top.style, docmodel::Border::kNone) << "0 eighths: no border";
    EXPECT_EQ(a.borders.left.style, docmodel::Border::kNone);
    EXPECT_EQ(a.borders.bottom.style, docmodel::Border::kSingle);
    EXPECT_EQ(a.borders.bottom.widthEighths, 12);
    EXPECT_EQ(a.shading, QColor(QStringLiteral("#12abef")));
    // Nothing in the table above sets a margin, so the 108 twips, 0.075 inch, are supplied by the
    // adapter.
    EXPECT_EQ(a.marginLeftTwips, 108);
    // One column for A and two for B fill the three columns of the grid. The second row reaches
    // the same width with three single cells.
    EXPECT_EQ(t.rows[0].cells[1].gridSpan, 2);
    EXPECT_FALSE(t.rows[0].cells[1].shading.isValid());
    EXPECT_EQ(t.rows[1].cells[0].vMerge, docmodel::TableCell::kMergeContinue);
    EXPECT_EQ(t.rows[1].cells[1].blocks[0].paragraph.text, QStringLiteral("C"));
    EXPECT_EQ(t.rows[1].cells[1].gridSpan, 1);
    EXPECT_FALSE(t.rows[1].cells[1].shading.isValid());
    // A cell beyond its row's styles has the default cell.
    EXPECT_EQ(t.rows[1].cells[2].vMerge, docmodel::TableCell::kNoMerge);
    EXPECT_EQ(t.rows[1].cells[2].blocks.size(), 1u);
    // An empty cell still holds one (empty) paragraph.
    EXPECT_TRUE(t.rows[1].cells[0].blocks[0].paragraph.text.isEmpty());
}

TEST(LegacyWordAdaptation, TextBoxesBecomeFloatingObjectsWithAnchors)
{
    LegacyOfficeBlock boxed;
    boxed.type = LegacyBlockTextBox;
    boxed.text = QStringLiteral("In a box");
    boxed.leftTwips = 720;
    boxed.topTwips = 1440;
    boxed.rightTwips = 3600;
    // The bottom edge lies above the top edge. The difference of 1000 and 1440 would be -440, and
    // the height must stop at 0.
    boxed.bottomTwips = 1000;
    boxed.hasBounds = true;
    // The copy keeps its four edges but says that they do not count, so its width must be 0 and
    // not 2880.
    LegacyOfficeBlock unbounded = boxed;
    unbounded.hasBounds = false;
    LegacyOfficeBlock paragraph;
    paragraph.text = QStringLiteral("after");

    const docmodel::Document doc = adaptLegacyDocument(wordDocument({paragraph, boxed, unbounded}));
    ASSERT_EQ(doc.objects.size(), 2u);
    const docmodel::DrawingObject& box = doc.objects[0];
    EXPECT_EQ(box.kind, docmodel::DrawingObject::kTextBox);
    EXPECT_EQ(box.placement, docmodel::DrawingObject::kFloating);
    EXPECT_EQ(box.offsetXTwips, 720);
    EXPECT_EQ(box.offsetYTwips, 1440);
    // The width is the right edge minus the left, 3600 - 720.
    EXPECT_EQ(box.widthTwips, 2880);
    EXPECT_EQ(box.heightTwips, 0); // bottom above top
    EXPECT_EQ(box.relativeFromH, QStringLiteral("page"));
    EXPECT_EQ(box.relativeFromV, QStringLiteral("page"));
    // The index is the position in the main story of the paragraph that holds the object. The text
    // paragraph before it is block 0, so the two boxes get 1 and 2.
    EXPECT_EQ(box.anchorBlockIndex, 1);
    ASSERT_EQ(box.textStory.size(), 1u);
    // The text of the box lives in its own story. The main story holds only the object character,
    // so the words do not appear twice.
    EXPECT_EQ(box.textStory[0].paragraph.text, QStringLiteral("In a box"));
    EXPECT_EQ(doc.objects[1].widthTwips, 0);
    EXPECT_EQ(doc.objects[1].anchorBlockIndex, 2);

    ASSERT_EQ(doc.mainStory.size(), 3u);
    const docmodel::Paragraph& anchor = doc.mainStory[1].paragraph;
    EXPECT_EQ(anchor.text, QString(kObject));
    ASSERT_EQ(anchor.spans.size(), 1u);
    // The link runs both ways: the span names the object, and the object's anchorBlockIndex names
    // this paragraph. Anything that inserts or removes blocks has to keep the two in step.
    EXPECT_EQ(anchor.spans[0].object, 0);
    EXPECT_EQ(doc.chpPool[std::size_t(anchor.spans[0].chp)], docmodel::CharProps());
    for (const docmodel::Block& block : doc.mainStory)
        EXPECT_EQ(block.sectionIndex, 0);
    // The checker looks at the model as a whole and returns a list of complaints, so an empty list
    // is the pass.
    EXPECT_EQ(docmodel_checker::check(doc), QStringList());
}

} // namespace
