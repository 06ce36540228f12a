/*
 * Fixes how the in-memory document records behave before any reader or writer is involved: their
 * defaults, the shared pool of character properties, the cutting of a paragraph into runs, and
 * copying and moving. Character properties are interned into a Document's pool, spans refer to
 * them by index, and paragraphRuns turns those indexes into pointers. Several tests look at
 * objects after moving from them on purpose, because the records promise a definite state there.
 */
#include "docmodel/document.h"

#include <gtest/gtest.h>

using namespace docmodel;

namespace {

// One span covers the whole text and names pool entry 0, without adding such an entry to any
// document. The cast is needed because size() may be wider than int and braces refuse a narrowing
// conversion.
Block paragraphBlock(const QString& text)
{
    Paragraph paragraph;
    paragraph.text = text;
    paragraph.spans.push_back(Span {0, int(text.size()), 0});
    return makeParagraphBlock(std::move(paragraph));
}

// A table of one cell holding a table, `depth` levels deep.
Table nestedTable(int depth)
{
    Table table;
    table.grid = {1000};
    TableRow row;
    TableCell cell;
    // The recursion ends at depth 1 with the paragraph "leaf". Depth 3 gives a table in a table in
    // a table, with the leaf in the innermost cell.
    cell.blocks.push_back(depth > 1 ? makeTableBlock(nestedTable(depth - 1)) : paragraphBlock("leaf"));
    row.cells.push_back(std::move(cell));
    table.rows.push_back(std::move(row));
    return table;
}

} // namespace

TEST(DocumentRecords, DefaultsAreTheDocumentedOnes)
{
    const Section section;
    // At 1440 twips to the inch this is Letter paper, 8.5 by 11 inches, with margins of one inch.
    EXPECT_EQ(section.pageWidthTwips, 12240);
    EXPECT_EQ(section.pageHeightTwips, 15840);
    for (int margin : {section.marginTopTwips, section.marginRightTwips, section.marginBottomTwips,
                       section.marginLeftTwips})
        EXPECT_EQ(margin, 1440);
    EXPECT_EQ(section.headerMarginTwips, 0);
    EXPECT_EQ(section.footerMarginTwips, 0);
    EXPECT_EQ(section.columnCount, 1);

    const ParaProps para;
    EXPECT_EQ(para.lineValue, 240);
    // Here -1 means not set, which has to differ from 0: the JSON writer outputs a
    // spacingBeforeLines or outlineLevel of 0 as a real value.
    EXPECT_EQ(para.spacingBeforeLines, -1);
    EXPECT_EQ(para.spacingAfterLines, -1);
    EXPECT_TRUE(para.snapToGrid);
    EXPECT_TRUE(para.widowControl);
    EXPECT_EQ(para.outlineLevel, -1);
    // An invalid QColor stands for no colour, so black remains usable as a real one.
    EXPECT_FALSE(para.shading.isValid());

    const CharProps chp;
    EXPECT_EQ(chp.scalePercent, 100);
    EXPECT_FALSE(chp.color.isValid());
    EXPECT_FALSE(chp.highlight.isValid());

    const TableCell cell;
    EXPECT_EQ(cell.gridSpan, 1);
    EXPECT_EQ(cell.marginLeftTwips, 108);
    EXPECT_EQ(cell.marginRightTwips, 108);
    EXPECT_EQ(cell.marginTopTwips, 0);
    EXPECT_EQ(cell.marginBottomTwips, 0);

    const DrawingObject object;
    EXPECT_EQ(object.chartIndex, -1);
    EXPECT_EQ(object.anchorBlockIndex, -1);
    EXPECT_EQ(object.opacityPermyriad, 10000);
    EXPECT_DOUBLE_EQ(object.shape.lineWidthPt, 0.75);
    EXPECT_EQ(object.relativeFromH, "column");
    EXPECT_EQ(object.relativeFromV, "paragraph");

    const chart::Model model;
    EXPECT_EQ(model.kind, chart::Model::kColumn);
    EXPECT_TRUE(model.showLegend);
    EXPECT_FALSE(model.stacked);

    const Block block;
    EXPECT_EQ(block.type, Block::kParagraph);
    EXPECT_EQ(block.sectionIndex, 0);
}

TEST(DocumentRecords, InterningSharesEqualRecordsAndKeepsFirstUseOrder)
{
    Document document;
    CharProps plain;
    CharProps wider;
    wider.scalePercent = 101;
    CharProps red;
    red.color = QColor(255, 0, 0);

    // The first call appends the record and returns 0; the second finds the equal record and
    // returns 0 again without growing the pool.
    EXPECT_EQ(document.internCharProps(plain), 0);
    EXPECT_EQ(document.internCharProps(plain), 0);
    EXPECT_EQ(document.chpPool.size(), 1u);
    EXPECT_EQ(document.internCharProps(wider), 1);
    EXPECT_EQ(document.internCharProps(red), 2);
    EXPECT_EQ(document.internCharProps(wider), 1);
    // Has to be fatal on failure, because the next line indexes the pool.
    ASSERT_EQ(document.chpPool.size(), 3u);
    EXPECT_EQ(document.chpPool[1], wider);

    // An entry appended behind the index's back is still found.
    CharProps bold;
    bold.bold = true;
    document.chpPool.push_back(bold);
    EXPECT_EQ(document.internCharProps(bold), 3);

    // A moved-from document interns afresh.
    Document moved(std::move(document));
    // The pool went to the new document, so the old one starts again at 0. If it kept its earlier
    // lookup data it would answer 2 for a pool that is now empty. The new document still finds red
    // at 2.
    EXPECT_EQ(document.internCharProps(red), 0);
    EXPECT_EQ(moved.internCharProps(red), 2);
}

TEST(DocumentRecords, EveryCharPropsFieldTakesPartInEquality)
{
    const CharProps base;
    // Each copy differs from the base in one field, a different one each time. A field left out of
    // equality makes its variant equal to the base, and interning would then return 0. A new
    // CharProps field needs a larger count here and a line of its own below.
    std::vector<CharProps> variants(19, base);
    variants[0].fontAscii = "A";
    variants[1].fontEastAsia = "A";
    variants[2].fontHint = "eastAsia";
    variants[3].fontHAnsi = "A";
    variants[4].fontCs = "A";
    variants[5].sizeHalfPoints = 24;
    variants[6].bold = true;
    variants[7].italic = true;
    variants[8].strike = true;
    variants[9].smallCaps = true;
    variants[10].allCaps = true;
    variants[11].hidden = true;
    variants[12].underline = 1;
    // Black differs from the base because the base's colour is invalid rather than black.
    variants[13].color = Qt::black;
    variants[14].highlight = Qt::yellow;
    variants[15].vertAlign = 1;
    variants[16].positionHalfPoints = 2;
    variants[17].charSpacingTwips = 20;
    variants[18].scalePercent = 90;
    Document document;
    EXPECT_EQ(document.internCharProps(base), 0);
    for (std::size_t i = 0; i < variants.size(); ++i) {
        EXPECT_NE(variants[i], base) << i;
        // The base holds index 0, so variant i lands at i + 1 as long as no two records compare
        // equal.
        EXPECT_EQ(document.internCharProps(variants[i]), int(i) + 1) << i;
    }
}

TEST(DocumentRecords, ParagraphRunsClampAndSkip)
{
    Document document;
    // Three default entries give the spans valid indexes 0 to 2, which leaves 7 outside the pool.
    document.chpPool.resize(3);
    Paragraph paragraph;
    paragraph.text = "abc";
    // The text has length 3. {0,2} gives "ab" and {2,5} is cut to "c". A start of 3 is at the end,
    // a length of 0 is empty and a start of -1 is negative, so those three give no run.
    // {1,2147483647} is cut to "bc", so the end cannot be computed as start plus length in an int,
    // which would overflow.
    paragraph.spans = {Span {0, 2, 0}, Span {2, 5, 1}, Span {3, 1, 2}, Span {1, 0, 0}, Span {-1, 2, 0},
                       Span {0, 1, 7, 4, "#mark"}, Span {1, 2147483647, 1}};
    const std::vector<RunSlice> runs = paragraphRuns(document, paragraph);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text.toString(), "ab");
    // Runs point at the pool entry itself rather than at a copy, so growing the pool may leave the
    // pointers of earlier runs dangling.
    EXPECT_EQ(runs[0].chp, &document.chpPool[0]);
    EXPECT_EQ(runs[1].text.toString(), "c");
    EXPECT_EQ(runs[1].chp, &document.chpPool[1]);
    EXPECT_EQ(runs[2].text.toString(), "a");
    // An index outside the pool gives a null pointer, but the run is kept with its text, object
    // and link. Code that uses runs has to allow for a null chp.
    EXPECT_EQ(runs[2].chp, nullptr);
    EXPECT_EQ(runs[2].object, 4);
    EXPECT_EQ(runs[2].href, "#mark");
    EXPECT_EQ(runs[3].text.toString(), "bc");
}

TEST(DocumentRecords, BlockFactories)
{
    const Block pageBreak = makePageBreakBlock();
    EXPECT_EQ(pageBreak.type, Block::kPageBreak);
    EXPECT_TRUE(pageBreak.paragraph.text.isEmpty());

    Paragraph paragraph;
    paragraph.text = "text";
    const Block block = makeParagraphBlock(std::move(paragraph));
    EXPECT_EQ(block.type, Block::kParagraph);
    EXPECT_EQ(block.paragraph.text, "text");

    Table table = nestedTable(1);
    table.borders.top.style = Border::kSingle;
    table.insideVertical.style = Border::kDouble;
    table.shading = Qt::gray;
    const Block tableBlock = makeTableBlock(std::move(table));
    EXPECT_EQ(tableBlock.type, Block::kTable);
    EXPECT_EQ(tableBlock.table.grid, std::vector<int> {1000});
    EXPECT_EQ(tableBlock.table.borders.top.style, Border::kSingle);
    EXPECT_EQ(tableBlock.table.insideVertical.style, Border::kDouble);
    EXPECT_EQ(tableBlock.table.shading, QColor(Qt::gray));
    EXPECT_TRUE(tableBlock.paragraph.text.isEmpty());
    // The source is examined after the move on purpose. Moving a plain number leaves the old value
    // behind, so finding kNone again shows that the table's move puts its source back to defaults.
    EXPECT_TRUE(table.grid.empty());
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(table.borders.top.style, Border::kNone);
    EXPECT_FALSE(table.shading.isValid());
}

TEST(DocumentRecords, CopiesAreDeepAndMovesEmptyTheSource)
{
    Block original = makeTableBlock(nestedTable(3));
    Block copy = original;
    // Points at the second-level table of the copy. The next line goes through the third level to
    // the leaf, so a copy sharing any level would also change the original's text.
    Table* inner = &copy.table.rows[0].cells[0].blocks[0].table;
    inner->rows[0].cells[0].blocks[0].table.rows[0].cells[0].blocks[0].paragraph.text = "changed";
    EXPECT_EQ(original.table.rows[0].cells[0].blocks[0].table.rows[0].cells[0].blocks[0].table.rows[0]
                  .cells[0].blocks[0].paragraph.text,
              "leaf");

    const Block moved = std::move(original);
    EXPECT_EQ(moved.table.rows.size(), 1u);
    EXPECT_TRUE(original.table.rows.empty());

    DrawingObject box;
    box.kind = DrawingObject::kTextBox;
    box.textStory.push_back(paragraphBlock("inside"));
    DrawingObject boxCopy = box;
    boxCopy.textStory[0].paragraph.text = "other";
    EXPECT_EQ(box.textStory[0].paragraph.text, "inside");

    Section section;
    section.headerRefs["default"] = "word/header1.xml";
    section.pageWidthTwips = 11906;
    Section sectionCopy = section;
    sectionCopy.headerRefs["first"] = "word/header2.xml";
    EXPECT_EQ(section.headerRefs.size(), 1u);
    const Section sectionMoved = std::move(section);
    EXPECT_EQ(sectionMoved.headerRefs.size(), 1u);
    EXPECT_TRUE(section.headerRefs.empty());
    // Unlike Table, a moved-from Section keeps its plain numbers; its maps are what become empty.
    EXPECT_EQ(section.pageWidthTwips, 11906);
}

TEST(DocumentRecords, MovingADocumentCarriesItsReadersAndEmptiesTheSource)
{
    // Something is put into each container so that the checks for emptiness after the move mean
    // something.
    Document document;
    document.sections.emplace_back();
    document.mainStory.push_back(paragraphBlock("body"));
    document.headers["word/header1.xml"].push_back(paragraphBlock("head"));
    document.footers["word/footer1.xml"].push_back(paragraphBlock("foot"));
    document.objects.emplace_back();
    document.charts.emplace_back();
    document.internCharProps(CharProps());
    document.warnings << "warned";
    document.noExtraLineSpacing = true;
    // Returns the part name as its content, so a call on the target proves that this very function
    // was carried over.
    document.loadPart = [](const QString& name) { return name.toUtf8(); };
    document.sourceUnchanged = [] { return true; };

    Document target(std::move(document));
    EXPECT_EQ(target.loadPart("word/media/a.png"), QByteArray("word/media/a.png"));
    EXPECT_TRUE(target.sourceUnchanged());
    EXPECT_EQ(target.mainStory.size(), 1u);
    EXPECT_TRUE(target.noExtraLineSpacing);

    // The callbacks must test as empty in the source, so that a document which gave its content
    // away no longer offers to read parts.
    EXPECT_FALSE(document.loadPart);
    EXPECT_FALSE(document.sourceUnchanged);
    EXPECT_TRUE(document.sections.empty());
    EXPECT_TRUE(document.mainStory.empty());
    EXPECT_TRUE(document.headers.empty());
    EXPECT_TRUE(document.footers.empty());
    EXPECT_TRUE(document.objects.empty());
    EXPECT_TRUE(document.charts.empty());
    EXPECT_TRUE(document.chpPool.empty());
    EXPECT_TRUE(document.warnings.isEmpty());
    // The flag is copied rather than reset, so it is true on both sides.
    EXPECT_TRUE(document.noExtraLineSpacing);

    // The source stays usable after the move: it takes new blocks, and interning starts from index
    // 0.
    document.mainStory.push_back(paragraphBlock("again"));
    EXPECT_EQ(document.internCharProps(CharProps()), 0);
}
