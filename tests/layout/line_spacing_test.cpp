/*
 * Checks, in points, how line spacing rules and paragraph spacing turn into heights, first through
 * the bare functions and then through the layout of table cells. The cell tests build paragraphs
 * on a Document, wrap them in blocks or nested tables and pass the same Document to
 * layoutCellBlocks. That call fills two parallel vectors, the measured lines and the paragraph
 * that owns each, and paragraph spacing shows up among them as separate spacer lines.
 */
#include "layout/line_spacing.h"
#include "tests/layout/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace docmodel;
using namespace layout_test;

namespace {

double ppp()
{
    return screenPointsPerPixel();
}

// The paragraph carries no text, since the functions tested with it get the line's height from
// outside and need only the rule and its value.
Paragraph ruled(int rule, int value)
{
    Paragraph p;
    p.paraProps.lineRule = rule;
    p.paraProps.lineValue = value;
    return p;
}

// Makes a one-row table in which each inner vector becomes one cell, with one grid column per
// cell. The argument is taken by value so that the loop can move the blocks out of it, which keeps
// deep nesting cheap.
Block tableOf(std::vector<std::vector<Block>> cells)
{
    Table table;
    TableRow row;
    for (auto& blocks : cells) {
        TableCell cell;
        cell.blocks = std::move(blocks);
        row.cells.push_back(std::move(cell));
        table.grid.push_back(1000);
    }
    table.rows.push_back(std::move(row));
    return makeTableBlock(std::move(table));
}

} // namespace

TEST(LineSpacing, RuleOnAHeight)
{
    // Auto counts in 240ths of the natural height: 14 * 360 / 240 = 21. Values as small as 10 or
    // 19 leave the height alone instead of squashing the line. The other two rules count in twips,
    // 20 to the point: exactly 240 gives 12 whatever the natural height, and at least 300 gives
    // the larger of 15 and the height. Exactly 0 and the unknown rule 7 fall back to the natural
    // height.
    const struct {
        int rule;
        int value;
        double height;
        double expected;
    } cases[] = {
        {ParaProps::kLineAuto, 360, 14, 21},  {ParaProps::kLineAuto, 10, 14, 14},
        {ParaProps::kLineAuto, 19, 14, 14},   {ParaProps::kLineAuto, 480, 14, 28},
        {ParaProps::kLineExact, 240, 30, 12}, {ParaProps::kLineExact, 0, 30, 30},
        {ParaProps::kLineAtLeast, 300, 12, 15}, {ParaProps::kLineAtLeast, 300, 20, 20},
        {7, 300, 13, 13},
    };
    for (const auto& c : cases) {
        const Paragraph p = ruled(c.rule, c.value);
        EXPECT_DOUBLE_EQ(applyLineSpacingRule(p, c.height), c.expected) << c.rule << " " << c.value;
        // With a grid pitch of 0 there is no grid, so lineHeight has to agree with the bare rule.
        MeasuredLine line;
        line.naturalHeight = c.height;
        EXPECT_DOUBLE_EQ(lineHeight(p, line, 0.0), c.expected) << c.rule << " " << c.value;
    }
    // The grid raises the base of every rule but exact.
    MeasuredLine line;
    line.naturalHeight = 14;
    EXPECT_DOUBLE_EQ(lineHeight(ruled(ParaProps::kLineAuto, 240), line, 18.0), 18.0);
    EXPECT_DOUBLE_EQ(lineHeight(ruled(ParaProps::kLineExact, 240), line, 18.0), 12.0);
}

TEST(LineSpacing, ParagraphSpacing)
{
    Paragraph p;
    // Spacing given in lines needs a line height. Without a grid it comes from the font of the
    // paragraph mark, as the boxHeight check below shows.
    p.paraMarkChp = font();
    p.paraProps.spacingBeforeTwips = 240;
    p.paraProps.spacingAfterTwips = 120;
    // The flag picks the space before (true) or after (false): 240 / 20 = 12 and 120 / 20 = 6.
    EXPECT_DOUBLE_EQ(paragraphSpacing(p, true, ppp(), 0.0), 12.0);
    EXPECT_DOUBLE_EQ(paragraphSpacing(p, false, ppp(), 0.0), 6.0);
    // One line before, on an 18 pt grid with an 11 pt font: one grid line.
    p.paraProps.spacingBeforeLines = 100;
    EXPECT_DOUBLE_EQ(paragraphSpacing(p, true, ppp(), 18.0), 18.0);
    EXPECT_NEAR(paragraphSpacing(p, true, ppp(), 0.0), boxHeight(font()), 1e-9);
    p.paraProps.spacingBeforeAuto = true; // automatic spacing falls back to the twips
    EXPECT_DOUBLE_EQ(paragraphSpacing(p, true, ppp(), 18.0), 12.0);

    Paragraph next;
    next.paraProps.styleName = QStringLiteral("Normal");
    // Space after and space before add up, 6 + 12 = 18, rather than the larger one winning. The
    // gap vanishes only when the styles match and either paragraph asks for contextual spacing; an
    // empty style name does not match "Normal".
    EXPECT_DOUBLE_EQ(spacingBetween(false, QStringLiteral("Normal"), 6.0, next, 12.0), 18.0);
    EXPECT_DOUBLE_EQ(spacingBetween(true, QStringLiteral("Normal"), 6.0, next, 12.0), 0.0);
    next.paraProps.contextualSpacing = true;
    EXPECT_DOUBLE_EQ(spacingBetween(false, QStringLiteral("Normal"), 6.0, next, 12.0), 0.0);
    EXPECT_DOUBLE_EQ(spacingBetween(false, QStringLiteral("Heading"), 6.0, next, 12.0), 18.0);
    EXPECT_DOUBLE_EQ(spacingBetween(true, QString(), 6.0, next, 12.0), 18.0);
}

TEST(CellLayout, SpacingBetweenParagraphsBecomesSpacerLines)
{
    // The threshold applies to the sum of both spacings: 1 + 0 twips is 0.05 pt and makes no
    // spacer, while 1 + 1 is 0.1 pt and does.
    const struct {
        const char* name;
        QString secondStyle;
        bool contextual;
        int afterTwips;
        int beforeTwips;
        double expectedSpacer; // 0 = none
    } cases[] = {
        {"same style, contextual", QStringLiteral("Normal"), true, 120, 60, 0.0},
        {"other style", QStringLiteral("Body"), true, 120, 60, 6.0 + 3.0},
        {"no more than 0.05 pt", QStringLiteral("Body"), false, 1, 0, 0.0},
        {"just above 0.05 pt", QStringLiteral("Body"), false, 1, 1, 0.1},
    };
    for (const auto& c : cases) {
        Document doc;
        Paragraph first = paragraph(doc, QStringLiteral("one"));
        first.paraProps.styleName = QStringLiteral("Normal");
        first.paraProps.spacingAfterTwips = c.afterTwips;
        Paragraph second = paragraph(doc, QStringLiteral("two"));
        second.paraProps.styleName = c.secondStyle;
        second.paraProps.contextualSpacing = c.contextual;
        second.paraProps.spacingBeforeTwips = c.beforeTwips;
        const std::vector<Block> blocks = {block(first), block(second)};
        std::vector<MeasuredLine> lines;
        std::vector<const Paragraph*> owners;
        layoutCellBlocks(doc, ppp(), blocks, 200.0, lines, owners);
        // The two vectors must stay equally long, because a line and its owner are matched by
        // index.
        ASSERT_EQ(lines.size(), owners.size());
        ASSERT_EQ(lines.size(), c.expectedSpacer > 0 ? 3u : 2u) << c.name;
        if (c.expectedSpacer > 0) {
            EXPECT_TRUE(lines[1].spacer);
            EXPECT_DOUBLE_EQ(lines[1].naturalHeight, c.expectedSpacer);
            // The spacer between two paragraphs belongs to the second one. Owners point into the
            // blocks passed in, so the addresses can be compared.
            EXPECT_EQ(owners[1], &blocks[1].paragraph);
        }
    }
}

// As in the editors: a cell's first paragraph keeps its space before and
// its last its space after, also around a nested table.
TEST(CellLayout, TheCellsOuterParagraphsKeepTheirSpacing)
{
    Document doc;
    Paragraph spaced = paragraph(doc, QStringLiteral("x"));
    spaced.paraProps.spacingBeforeTwips = 120;
    spaced.paraProps.spacingAfterTwips = 240;
    // Between two such paragraphs the gap is 12 + 6 = 18. Before the nested table the 12 pt after
    // the paragraph stays, although more content follows in the cell.
    const struct {
        const char* name;
        std::vector<Block> blocks;
        std::vector<double> spacers; // the spacer heights in order
    } cases[] = {
        {"one paragraph", {block(spaced)}, {6.0, 12.0}},
        {"two paragraphs", {block(spaced), block(spaced)}, {6.0, 18.0, 12.0}},
        {"before a nested table", {block(spaced), tableOf({{block(paragraph(doc, QStringLiteral("in")))}})},
         {6.0, 12.0}},
    };
    for (const auto& c : cases) {
        std::vector<MeasuredLine> lines;
        std::vector<const Paragraph*> owners;
        layoutCellBlocks(doc, ppp(), c.blocks, 200.0, lines, owners);
        std::vector<double> spacers;
        for (const MeasuredLine& line : lines)
            if (line.spacer)
                spacers.push_back(line.naturalHeight);
        EXPECT_EQ(spacers, c.spacers) << c.name;
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(lines.front().spacer) << c.name;
    }
}

TEST(CellLayout, EmptyCellsNestedTablesAndExtraSpacing)
{
    Document doc;
    std::vector<MeasuredLine> lines;
    std::vector<const Paragraph*> owners;
    // A cell without blocks still gets one 12 pt line so that it has a height. It is no spacer,
    // and its owner is null, which users of the owners must expect.
    layoutCellBlocks(doc, ppp(), {}, 200.0, lines, owners);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].naturalHeight, 12.0);
    EXPECT_FALSE(lines[0].spacer);
    EXPECT_EQ(owners[0], nullptr);

    // A nested table's cells stack their paragraphs at the outer width.
    lines.clear();
    owners.clear();
    const std::vector<Block> nested = {
        tableOf({{block(paragraph(doc, QStringLiteral("left")))}, {block(paragraph(doc, QStringLiteral("right")))}})};
    layoutCellBlocks(doc, ppp(), nested, 200.0, lines, owners);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("left"));
    EXPECT_EQ(lines[1].text, QStringLiteral("right"));

    // An empty nested cell adds no filler: only the outer cell would, were it
    // empty in the end.
    lines.clear();
    owners.clear();
    layoutCellBlocks(doc, ppp(), {tableOf({{}, {block(paragraph(doc, QStringLiteral("right")))}})}, 200.0, lines,
                     owners);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("right"));

    // Double spacing adds half the extra above the text, or none with
    // noExtraLineSpacing.
    Paragraph doubled = paragraph(doc, QStringLiteral("x"));
    doubled.paraProps.lineValue = 480;
    // The paragraph's own layout gives the height before the rule is applied, the base for both
    // checks below.
    const MeasuredLine natural = layoutParagraph(doc, doubled, 0, true, 200, 0, ppp(), nullptr, 0).front();
    for (const bool noExtra : {false, true}) {
        doc.noExtraLineSpacing = noExtra;
        lines.clear();
        owners.clear();
        layoutCellBlocks(doc, ppp(), {block(doubled)}, 200.0, lines, owners);
        ASSERT_EQ(lines.size(), 1u);
        // The option changes only where the text sits: the line is twice as high either way.
        // Doubling adds one natural height, so half of that goes into the ascent.
        EXPECT_DOUBLE_EQ(lines[0].naturalHeight, 2 * natural.naturalHeight);
        EXPECT_DOUBLE_EQ(lines[0].ascent, natural.ascent + (noExtra ? 0.0 : natural.naturalHeight / 2));
    }
}

// Cell layout recurses into nested tables; a hostile nesting ends at the
// depth the import keeps instead of exhausting the stack.
TEST(CellLayout, TablesNestedTooDeepAreSkipped)
{
    Document doc;
    std::vector<Block> blocks = {block(paragraph(doc, QStringLiteral("deep")))};
    // Each pass moves everything built so far into the single cell of a new table, so the text
    // ends up 200 tables deep.
    for (int depth = 0; depth < 200; ++depth)
        blocks = {tableOf({std::move(blocks)})};
    std::vector<MeasuredLine> lines;
    std::vector<const Paragraph*> owners;
    layoutCellBlocks(doc, ppp(), blocks, 200.0, lines, owners);
    ASSERT_EQ(lines.size(), 1u); // the one filler of a cell that ends up empty
    EXPECT_EQ(owners[0], nullptr);

    // Ten levels are within the limit: the text comes through as the only line, with no filler
    // from any of the cells around it.
    blocks = {block(paragraph(doc, QStringLiteral("shallow")))};
    for (int depth = 0; depth < 10; ++depth)
        blocks = {tableOf({std::move(blocks)})};
    lines.clear();
    owners.clear();
    layoutCellBlocks(doc, ppp(), blocks, 200.0, lines, owners);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("shallow"));
}
