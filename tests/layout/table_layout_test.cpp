#include "layout/line_layout.h"
#include "layout/line_spacing.h"
#include "layout/paginator.h"
#include "tests/layout/layout_fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <thread>

using namespace docmodel;
using namespace layout_test;

namespace {

// A cell of n exact lines of the given height.
TableCell cell(Document& doc, int lines, double linePoints = 12.0)
{
    TableCell c;
    if (lines > 0)
        c.blocks.push_back(block(exactLines(doc, lines, int(linePoints * 20))));
    return c;
}

TableRow row(std::vector<TableCell> cells, bool header = false)
{
    TableRow r;
    r.cells = std::move(cells);
    r.header = header;
    return r;
}

Block table(std::vector<int> grid, std::vector<TableRow> rows)
{
    Table t;
    t.grid = std::move(grid);
    t.rows = std::move(rows);
    return makeTableBlock(std::move(t));
}

// A document whose body is 400 pt wide.
Document narrowDocument()
{
    Document doc;
    doc.sections.emplace_back();
    doc.sections[0].pageWidthTwips = 400 * 20 + 2880;
    return doc;
}

// Cell lines of a table block on a page.
int cellLines(const LaidPage& page, int blockIndex)
{
    return linesOf(page, blockIndex);
}

} // namespace

TEST(TableLayout, GridIsScaledToTheColumn)
{
    Document doc = narrowDocument();
    TableCell past = cell(doc, 1);
    TableCell wide = cell(doc, 1);
    wide.gridSpan = 2;
    TableCell beyond = cell(doc, 1);
    beyond.gridSpan = 3;
    doc.mainStory = {table({2000, 6000}, {row({cell(doc, 1), cell(doc, 1)}), row({wide, past}), row({beyond})})};
    const PageLayout layout = paginate(doc);
    const auto& frames = layout.pages[0].cellFrames;
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_DOUBLE_EQ(frames[0].rect.width(), 100.0);
    EXPECT_DOUBLE_EQ(frames[1].rect.width(), 300.0);
    EXPECT_DOUBLE_EQ(frames[1].rect.x(), 72.0 + 100.0);
    EXPECT_DOUBLE_EQ(frames[2].rect.width(), 400.0);
    // A cell starting past the grid: frame width 0, text at the full width.
    EXPECT_DOUBLE_EQ(frames[3].rect.width(), 0.0);
    const auto& lines = layout.pages[0].bodyLines;
    EXPECT_DOUBLE_EQ(lines[3].boxWidth, 400.0 - 2 * 5.4);
    EXPECT_DOUBLE_EQ(lines[3].x, 72.0 + 400.0 + 5.4);
    // A span partly past the grid is as wide as the columns it covers.
    EXPECT_DOUBLE_EQ(frames[4].rect.width(), 400.0);
}

TEST(TableLayout, CellSizes)
{
    Document doc = narrowDocument();
    TableCell narrow = cell(doc, 1);
    TableCell empty;
    empty.marginTopTwips = 100;
    empty.marginBottomTwips = 60;
    TableRow exact = row({cell(doc, 1)});
    exact.heightTwips = 400;
    exact.heightRule = TableRow::kHeightExact;
    TableRow exactTaller = row({cell(doc, 3)});
    exactTaller.heightTwips = 400;
    exactTaller.heightRule = TableRow::kHeightExact;
    TableRow atLeast = row({cell(doc, 1)});
    atLeast.heightTwips = 400;
    atLeast.heightRule = TableRow::kHeightAtLeast;
    doc.mainStory = {table({100, 7900}, {row({narrow, cell(doc, 1)}), row({empty}), exact, exactTaller, atLeast})};
    const PageLayout layout = paginate(doc);
    const auto& frames = layout.pages[0].cellFrames;
    ASSERT_EQ(frames.size(), 6u);
    // 5 pt wide, narrower than its margins: laid at 30 pt.
    EXPECT_DOUBLE_EQ(layout.pages[0].bodyLines[0].boxWidth, 30.0);
    EXPECT_DOUBLE_EQ(frames[2].rect.height(), 12.0 + 5.0 + 3.0); // empty: a 12 pt filler
    EXPECT_DOUBLE_EQ(frames[3].rect.height(), 20.0);
    EXPECT_DOUBLE_EQ(frames[4].rect.height(), 36.0); // grows to the text when placed whole
    EXPECT_DOUBLE_EQ(frames[5].rect.height(), 20.0);
    EXPECT_DOUBLE_EQ(frames[3].rect.y(), frames[2].rect.bottom());
}

TEST(TableLayout, RowsMoveOrSplitWithRepeatedHeaders)
{
    Document doc;
    // Filler, then a table: header, a row that fits an empty page but not the
    // rest of this one, and a row taller than a page.
    doc.mainStory = {block(exactLines(doc, 40)),
                     table({4000, 4000}, {row({cell(doc, 1), cell(doc, 1)}, true), row({cell(doc, 20), cell(doc, 2)}),
                                          row({cell(doc, 120), cell(doc, 1)})})};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 4u);
    // Page 1: filler and the header only (the first row is never preceded by
    // repeated headers, and it moves here whole).
    EXPECT_EQ(cellLines(layout.pages[0], 1), 2);
    // Page 2: repeated header, the moved row, the start of the tall row.
    const auto& page2 = layout.pages[1].bodyLines;
    EXPECT_EQ(page2[0].text, QStringLiteral("line"));
    EXPECT_DOUBLE_EQ(page2[0].y, kBodyTop);
    EXPECT_DOUBLE_EQ(layout.pages[1].cellFrames[0].rect.height(), 12.0);
    // Every further page repeats the header above the continued row.
    for (std::size_t i = 2; i < layout.pages.size(); ++i) {
        EXPECT_DOUBLE_EQ(layout.pages[i].cellFrames[0].rect.y(), kBodyTop);
        EXPECT_DOUBLE_EQ(layout.pages[i].cellFrames[0].rect.height(), 12.0);
    }
    int tallLines = 0;
    for (const LaidPage& page : layout.pages)
        tallLines += cellLines(page, 1);
    EXPECT_EQ(tallLines, 2 * 4 + 22 + 121); // the header on every page
}

// After an advance the repeated headers leave the cursor below the column
// top; a row that fits an empty column but not below the headers must then
// be split there, not moved on for ever.
TEST(TableLayout, RowThatFitsOnlyWithoutHeadersIsSplitBelowThem)
{
    Document doc;
    doc.mainStory = {table({8000}, {row({cell(doc, 1, 100.0)}, true), row({cell(doc, 1)}), row({cell(doc, 50)})})};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 3u);
    int placed = 0;
    for (const LaidPage& page : layout.pages)
        placed += cellLines(page, 0);
    EXPECT_EQ(placed, 3 + 1 + 50); // the header on every page
    EXPECT_DOUBLE_EQ(layout.pages[1].cellFrames[0].rect.height(), 100.0); // the repeated header

    // Headers that by themselves leave no room for a line are not repeated.
    Document tall;
    tall.mainStory = {table({8000}, {row({cell(tall, 1, 640.0)}, true), row({cell(tall, 2)})})};
    const PageLayout noRepeat = paginate(tall);
    ASSERT_EQ(noRepeat.pages.size(), 2u);
    EXPECT_EQ(cellLines(noRepeat.pages[1], 0), 2);
    EXPECT_DOUBLE_EQ(noRepeat.pages[1].bodyLines[0].y, kBodyTop);
}

TEST(TableLayout, VerticalAlignmentUsesTheTallestCell)
{
    Document doc;
    TableCell centred = cell(doc, 1);
    centred.verticalAlign = TableCell::kCenter;
    TableCell bottom = cell(doc, 1);
    bottom.verticalAlign = TableCell::kBottom;
    TableRow r = row({cell(doc, 5), centred, bottom});
    r.heightTwips = 4000; // 200 pt, not used for the alignment
    doc.mainStory = {table({1000, 1000, 1000}, {r})};
    const PageLayout layout = paginate(doc);
    const auto& lines = layout.pages[0].bodyLines;
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_DOUBLE_EQ(lines[5].y, kBodyTop + 24.0);
    EXPECT_DOUBLE_EQ(lines[6].y, kBodyTop + 48.0);
    EXPECT_DOUBLE_EQ(layout.pages[0].cellFrames[0].rect.height(), 200.0);
}

TEST(TableLayout, SpacingAroundATable)
{
    Document doc;
    Paragraph before = exactLines(doc, 1);
    before.paraProps.spacingAfterTwips = 200;
    Paragraph after = exactLines(doc, 1);
    after.paraProps.spacingBeforeTwips = 100;
    doc.mainStory = {block(before), table({8000}, {row({cell(doc, 1)})}), block(after)};
    const PageLayout layout = paginate(doc);
    const auto& frames = layout.pages[0].cellFrames;
    EXPECT_DOUBLE_EQ(frames[0].rect.y(), kBodyTop + 12.0 + 10.0);
    EXPECT_DOUBLE_EQ(layout.pages[0].bodyLines[2].y, kBodyTop + 12.0 + 10.0 + 12.0 + 5.0);

    // At the top of a column the spacing after is not added.
    Document top;
    top.mainStory = {block(before), pageBreak(), table({8000}, {row({cell(top, 1)})})};
    top.mainStory[0].paragraph = before;
    EXPECT_DOUBLE_EQ(paginate(top).pages[1].cellFrames[0].rect.y(), kBodyTop);
}

TEST(TableLayout, BordersResolveFromCellAndTable)
{
    Document doc;
    Border table;
    table.style = Border::kSingle;
    table.widthEighths = 8;
    Border inside = table;
    inside.widthEighths = 2;
    Border own = table;
    own.widthEighths = 16;
    Table t;
    t.grid = {1000, 1000};
    t.borders.top = t.borders.bottom = t.borders.left = t.borders.right = table;
    t.insideHorizontal = t.insideVertical = inside;
    TableCell a = cell(doc, 1);
    a.borders.right = own;
    t.rows = {row({a, cell(doc, 1)}), row({cell(doc, 1), cell(doc, 1)})};
    doc.mainStory = {makeTableBlock(std::move(t))};
    const auto& frames = paginate(doc).pages[0].cellFrames;
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].borders.top, table);
    EXPECT_EQ(frames[0].borders.left, table);
    EXPECT_EQ(frames[0].borders.right, own);
    EXPECT_EQ(frames[0].borders.bottom, inside);
    EXPECT_EQ(frames[1].borders.left, inside);
    EXPECT_EQ(frames[3].borders.bottom, table);
    EXPECT_EQ(frames[3].borders.right, table);
    EXPECT_EQ(frames[0].borders.insideHorizontal, Border());
}

// A cell merged over rows is one box: its continuation frames draw its
// sides, and no line runs across it.
TEST(TableLayout, AMergedCellIsOneBox)
{
    Document doc;
    Border line;
    line.style = Border::kSingle;
    line.widthEighths = 4;
    Table t;
    t.grid = {1000, 1000};
    t.borders.top = t.borders.bottom = t.borders.left = t.borders.right = line;
    t.insideHorizontal = t.insideVertical = line;
    TableCell first = cell(doc, 1);
    first.vMerge = TableCell::kMergeRestart;
    TableCell middle = cell(doc, 0);
    middle.vMerge = TableCell::kMergeContinue;
    TableCell last = middle;
    t.rows = {row({first, cell(doc, 1)}), row({middle, cell(doc, 1)}), row({last, cell(doc, 1)})};
    doc.mainStory = {makeTableBlock(std::move(t))};
    const auto& frames = paginate(doc).pages[0].cellFrames;
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].borders.top, line);
    EXPECT_EQ(frames[0].borders.bottom, Border());
    EXPECT_EQ(frames[2].borders.top, Border());
    EXPECT_EQ(frames[2].borders.left, line);
    EXPECT_EQ(frames[2].borders.bottom, Border());
    EXPECT_EQ(frames[4].borders.top, Border());
    EXPECT_EQ(frames[4].borders.bottom, line);
    EXPECT_EQ(frames[1].borders.bottom, line); // the cells beside it keep theirs
}

// Rows that only continue merges from above have no height; their inner
// frames would paint nothing, and 20,000 such rows put 400,000 on one page.
TEST(TableLayout, RowsThatOnlyContinueMergesAddNoFrames)
{
    Document doc;
    Border line;
    line.style = Border::kSingle;
    line.widthEighths = 4;
    Table t;
    t.grid = {1000, 1000};
    t.borders.top = t.borders.bottom = t.borders.left = t.borders.right = line;
    TableCell first = cell(doc, 1);
    first.vMerge = TableCell::kMergeRestart;
    TableCell continued = cell(doc, 0);
    continued.vMerge = TableCell::kMergeContinue;
    t.rows = {row({first, first})};
    for (int i = 0; i < 2000; ++i)
        t.rows.push_back(row({continued, continued}));
    doc.mainStory = {makeTableBlock(std::move(t))};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 1u);
    const auto& frames = layout.pages[0].cellFrames;
    // The first row's frames and the last row's, which close the merges.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].borders.bottom, Border());
    EXPECT_EQ(frames[2].borders.bottom, line);
    EXPECT_EQ(frames[3].borders.bottom, line);
    EXPECT_DOUBLE_EQ(frames[2].rect.top(), frames[0].rect.bottom());
}

TEST(TableLayout, HostileSpansAndEmptyGrids)
{
    Document doc;
    TableCell huge = cell(doc, 1);
    huge.gridSpan = INT_MAX;
    TableCell negative = cell(doc, 1);
    negative.gridSpan = -5;
    std::vector<TableCell> many(50, huge);
    many.push_back(negative);
    doc.mainStory = {table({1000, -1000, INT_MAX}, {row(many)}), table({}, {row({cell(doc, 1)})}),
                     block(exactLines(doc, 1))};
    const PageLayout layout = paginate(doc);
    ASSERT_FALSE(layout.pages.empty());
    for (const CellFrame& frame : layout.pages[0].cellFrames) {
        EXPECT_GE(frame.rect.width(), 0.0);
        EXPECT_LE(frame.rect.right(), 72.0 + kBodyWidth + 1e-6);
    }
    EXPECT_EQ(pageOf(layout, 2), int(layout.pages.size()) - 1);
}

// A table cell that takes seconds to lay out stops soon after its render is
// superseded, as the same paragraph in the body does.
TEST(TableLayout, ALayoutInsideATableCellStopsOnceCancelled)
{
    Document doc = narrowDocument();
    QString text;
    text.reserve(3600000);
    for (int i = 0; i < 500000; ++i)
        text += QStringLiteral("word%1 ").arg(i % 97);
    TableCell big;
    big.blocks.push_back(block(paragraph(doc, text)));
    doc.mainStory.push_back(table({1000}, {row({big})}));

    const RenderToken token = std::make_shared<std::atomic<bool>>(false);
    PaginateOptions options;
    options.cancel = token;
    std::chrono::steady_clock::time_point cancelledAt;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancelledAt = std::chrono::steady_clock::now();
        token->store(true);
    });
    paginate(doc, options);
    const auto returnedAt = std::chrono::steady_clock::now();
    canceller.join();
    // Generous: the cell's lines stop at the next one measured.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(returnedAt - cancelledAt).count(), 1000);
}

TEST(TableLayout, CellLinesEndEarlyOnceCancelled)
{
    Document doc;
    QString text;
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("word ");
    const std::vector<Block> blocks = {block(paragraph(doc, text)), block(paragraph(doc, text))};
    const RenderToken current = std::make_shared<std::atomic<bool>>(false);
    const RenderToken cancelled = std::make_shared<std::atomic<bool>>(true);
    std::vector<MeasuredLine> whole;
    std::vector<MeasuredLine> stopped;
    std::vector<const Paragraph*> owners;
    layoutCellBlocks(doc, screenPointsPerPixel(), blocks, 200.0, whole, owners, current);
    owners.clear();
    layoutCellBlocks(doc, screenPointsPerPixel(), blocks, 200.0, stopped, owners, cancelled);
    EXPECT_GT(whole.size(), 100u);
    EXPECT_LT(stopped.size(), 3u);
}
