/*
 * Runs paginate() on small documents and checks on which page, and at what height, each block's
 * lines end up. Most documents consist of lines exactly 12 pt high; with a 648 pt body a page
 * holds 54 of them, so the expected breaks can be counted by hand. Blocks are identified by their
 * index in mainStory, where page breaks count as blocks too, and pageOf(), linesOf() and
 * firstLineY() look them up in the result. The later tests cover page limits, extreme section
 * values, and the callbacks that report, cancel or end a layout early.
 */
#include "layout/layout_limits.h"
#include "layout/paginator.h"
#include "tests/layout/layout_fixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace docmodel;
using namespace layout_test;

namespace {

// One exact line of the given height in points.
Paragraph tallLine(Document& doc, double points)
{
    // Heights are given in twips, 20 to the point. Adding a half rounds to the nearest one, so
    // that a product such as 628.1 * 20, if it came out just under 12562, would not lose a twip.
    return exactLines(doc, 1, int(points * 20 + 0.5));
}

double firstLineY(const LaidPage& page, int blockIndex)
{
    for (const LaidLine& line : page.bodyLines)
        if (line.blockIndex == blockIndex)
            return line.y;
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the test goes on. No line is expected at -1, so the caller's comparison fails
    // as well.
    ADD_FAILURE() << "block " << blockIndex << " not on the page";
    return -1.0;
}

} // namespace

TEST(Paginator, EmptyStoryYieldsOneBlankPage)
{
    Document doc;
    doc.sections.emplace_back();
    // The section names the header by key and the text is stored under that key in headers. Even a
    // page without body text must have its header resolved and laid out.
    doc.sections[0].headerRefs[QStringLiteral("default")] = QStringLiteral("h");
    doc.headers[QStringLiteral("h")].push_back(block(paragraph(doc, QStringLiteral("Header"))));
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 1u);
    EXPECT_TRUE(layout.pages[0].bodyLines.empty());
    EXPECT_EQ(layout.pages[0].headerKey, QStringLiteral("h"));
    EXPECT_EQ(layout.pages[0].headerLines.size(), 1u);
    EXPECT_DOUBLE_EQ(layout.pages[0].widthPt, 612.0);
    EXPECT_DOUBLE_EQ(layout.pages[0].heightPt, 792.0);
    EXPECT_TRUE(layout.pages[0].footerKey.isEmpty());
    EXPECT_TRUE(layout.pages[0].footerLines.empty());

    Document none; // no sections at all: the default page
    const PageLayout plain = paginate(none);
    ASSERT_EQ(plain.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(plain.pages[0].widthPt, 612.0);
}

TEST(Paginator, LinesFillTheBodyAndOverflowToTheNextPage)
{
    Document doc;
    Paragraph p = exactLines(doc, 60); // 12 pt lines, 54 per page
    // Turned off so that height alone decides where the paragraph breaks.
    p.paraProps.widowControl = false;
    p.paraProps.indentLeftTwips = 400;
    p.paraProps.indentFirstLineTwips = 200;
    doc.mainStory.push_back(block(p));
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 2u);
    ASSERT_EQ(layout.pages[0].bodyLines.size(), 54u);
    EXPECT_EQ(layout.pages[1].bodyLines.size(), 6u);
    const LaidLine& first = layout.pages[0].bodyLines[0];
    EXPECT_DOUBLE_EQ(first.y, kBodyTop);
    EXPECT_DOUBLE_EQ(first.x, 72.0 + 20.0 + 10.0); // margin, indent, first-line indent
    EXPECT_DOUBLE_EQ(layout.pages[0].bodyLines[1].x, 92.0);
    EXPECT_DOUBLE_EQ(layout.pages[0].bodyLines[1].y, kBodyTop + 12.0);
    // The box is narrowed by the left indent only; the first-line indent moves the first line's x
    // but leaves its box width unchanged.
    EXPECT_DOUBLE_EQ(first.boxWidth, kBodyWidth - 20.0);
    EXPECT_DOUBLE_EQ(layout.pages[1].bodyLines[0].y, kBodyTop);
    // A paragraph continued on a new page does not start again: its next line gets the left
    // indent, 72 + 20 = 92, without the first-line indent.
    EXPECT_DOUBLE_EQ(layout.pages[1].bodyLines[0].x, 92.0);
    EXPECT_TRUE(layout.pages[1].bodyLines.back().lastLine);
}

TEST(Paginator, ContinuousSectionNeedsTwentyPointsLeft)
{
    // The limit itself still counts as enough room: with exactly 20 pt left the section continues
    // on the page, and with 19.9 it moves to the next.
    const struct {
        double used;
        std::size_t expectedPage;
    } cases[] = {{648.0 - 19.9, 1}, {648.0 - 20.0, 0}};
    for (const auto& c : cases) {
        Document doc;
        doc.sections.resize(2);
        doc.sections[1].breakType = Section::kContinuous;
        doc.mainStory.push_back(block(tallLine(doc, c.used)));
        doc.mainStory.push_back(block(exactLines(doc, 1), 1));
        const PageLayout layout = paginate(doc);
        ASSERT_EQ(layout.pages.size(), c.expectedPage + 1) << c.used;
        if (c.expectedPage == 0)
            EXPECT_DOUBLE_EQ(firstLineY(layout.pages[0], 1), kBodyTop + c.used);
        else
            EXPECT_DOUBLE_EQ(firstLineY(layout.pages[1], 1), kBodyTop);
    }
}

TEST(Paginator, OddAndEvenSectionsInsertBlankPages)
{
    // Page numbers start at 1 and indexes at 0. An odd section after one page would begin on page
    // 2, so a blank is inserted and it begins on page 3, index 2; after two pages it gets page 3
    // with no blank.
    const struct {
        int breakType;
        int pagesBefore;
        int expectedStart; // page index of the new section's text
    } cases[] = {
        {Section::kOddPage, 1, 2},  {Section::kOddPage, 2, 2},  {Section::kEvenPage, 1, 1},
        {Section::kEvenPage, 2, 3}, {Section::kNextPage, 1, 1}, {Section::kNextColumn, 1, 1},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.sections.resize(2);
        doc.sections[1].breakType = c.breakType;
        for (int i = 0; i < c.pagesBefore; ++i) {
            // Breaks go only between the filler paragraphs, so the first section ends with exactly
            // pagesBefore pages and no break is pending when the new section begins.
            if (i > 0)
                doc.mainStory.push_back(pageBreak());
            doc.mainStory.push_back(block(exactLines(doc, 1)));
        }
        // Read before the block is added, so it is the index of the new section's paragraph.
        const int last = int(doc.mainStory.size());
        doc.mainStory.push_back(block(exactLines(doc, 1), 1));
        const PageLayout layout = paginate(doc);
        EXPECT_EQ(pageOf(layout, last), c.expectedStart) << c.breakType << " after " << c.pagesBefore;
        EXPECT_EQ(int(layout.pages.size()), c.expectedStart + 1);
        for (int i = c.pagesBefore; i < c.expectedStart; ++i)
            EXPECT_TRUE(layout.pages[std::size_t(i)].bodyLines.empty());
    }
}

TEST(Paginator, PageBreakBlocks)
{
    // In the first of two columns a page break moves to the second column.
    Document columns;
    columns.sections.emplace_back();
    columns.sections[0].columnCount = 2;
    columns.sections[0].columnSpacingTwips = 720;
    // The breaks are blocks 1 and 3, which leaves the text at 0, 2 and 4.
    columns.mainStory = {block(exactLines(columns, 3)), pageBreak(), block(exactLines(columns, 1)), pageBreak(),
                         block(exactLines(columns, 1))};
    const PageLayout split = paginate(columns);
    ASSERT_EQ(split.pages.size(), 2u);
    const LaidLine& second = split.pages[0].bodyLines.back();
    EXPECT_EQ(second.blockIndex, 2);
    EXPECT_DOUBLE_EQ(second.y, kBodyTop);
    // The second column starts after the left margin, one column width and the gap of 720 twips,
    // 36 pt. Both columns share what the gap leaves of the body width.
    EXPECT_DOUBLE_EQ(second.x, 72.0 + (kBodyWidth - 36.0) / 2 + 36.0);
    // The second break comes in the last column, so there it starts a new page.
    EXPECT_EQ(pageOf(split, 4), 1);

    // Two page breaks in a row leave an empty page; one at the end adds none.
    Document doc;
    doc.mainStory = {block(exactLines(doc, 1)), pageBreak(), pageBreak(), block(exactLines(doc, 1)), pageBreak()};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 3u);
    EXPECT_TRUE(layout.pages[1].bodyLines.empty());
    EXPECT_EQ(pageOf(layout, 3), 2);
}

TEST(Paginator, SpacingBeforeAtTheTopOfAPage)
{
    const auto spaced = [](Document& doc) {
        Paragraph p = exactLines(doc, 1);
        // 240 twips are 12 pt, the height of one line, so spacing kept by mistake moves everything
        // by a full line.
        p.paraProps.spacingBeforeTwips = 240;
        return p;
    };
    Document doc;
    doc.sections.resize(2);
    // Blocks 0 and 1 fill the first page exactly, 1 + 53 lines, provided the spacing before block
    // 0 is dropped. Block 2 then starts page 2 by overflow, block 4 starts page 3 after a break,
    // and block 5 opens the second section.
    doc.mainStory = {block(spaced(doc)),    block(exactLines(doc, 53)), block(spaced(doc)), pageBreak(),
                     block(spaced(doc)),    block(spaced(doc), 1)};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 4u);
    EXPECT_DOUBLE_EQ(firstLineY(layout.pages[0], 0), kBodyTop);       // first of the document: dropped
    EXPECT_DOUBLE_EQ(firstLineY(layout.pages[1], 2), kBodyTop);       // natural page break: dropped
    EXPECT_DOUBLE_EQ(firstLineY(layout.pages[2], 4), kBodyTop + 12);  // after a page-break block: kept
    EXPECT_DOUBLE_EQ(firstLineY(layout.pages[3], 5), kBodyTop + 12);  // a new section: kept

    // Between paragraphs: before and after add up.
    Document pair;
    Paragraph first = exactLines(pair, 1);
    first.paraProps.spacingAfterTwips = 120;
    pair.mainStory = {block(first), block(spaced(pair))};
    const PageLayout two = paginate(pair);
    // The first line takes 12 pt; then come 120 twips after it, 6 pt, and 12 pt before the next,
    // 18 in all.
    EXPECT_DOUBLE_EQ(firstLineY(two.pages[0], 1), kBodyTop + 12 + 18);
}

TEST(Paginator, WidowAndKeepLinesRules)
{
    // With 50 lines before it, a five-line paragraph has room for four, but that would carry a
    // single line over, so only three stay. With 53 before it, one line would be left alone at the
    // bottom, so all five move. A kept paragraph of 60 lines fits no page and is split: 54 - 10 =
    // 44.
    const struct {
        const char* name;
        int filler;     // 12 pt lines before
        int lines;      // of the tested paragraph
        bool keepLines;
        int onFirstPage; // lines of the tested paragraph on page 1
    } cases[] = {
        {"four fit: three stay, two carry", 50, 5, false, 3},
        {"one fits: all move", 53, 5, false, 0},
        {"all fit", 49, 5, false, 5},
        {"keep lines: moves whole", 50, 5, true, 0},
        {"keep lines taller than a column: splits", 10, 60, true, 44},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.mainStory = {block(exactLines(doc, c.filler)), block(exactLines(doc, c.lines))};
        doc.mainStory[1].paragraph.paraProps.keepLines = c.keepLines;
        const PageLayout layout = paginate(doc);
        EXPECT_EQ(linesOf(layout.pages[0], 1), c.onFirstPage) << c.name;
        // Counting over all the pages shows that moving or splitting neither lost a line nor
        // placed one twice.
        int total = 0;
        for (const LaidPage& page : layout.pages)
            total += linesOf(page, 1);
        EXPECT_EQ(total, c.lines) << c.name;
    }
}

TEST(Paginator, KeepWithNextMovesTheChainWithTheNextBlock)
{
    const auto heading = [](Document& doc) {
        Paragraph p = exactLines(doc, 1);
        p.paraProps.keepNext = true;
        return p;
    };
    // Headings at the bottom, then a paragraph whose first line does not fit.
    Document doc;
    // The fillers and both headings take 52 lines, 624 pt, leaving 24 pt for a line of 30. It
    // moves and has to take both headings along, not only the one next to it.
    doc.mainStory = {block(exactLines(doc, 50)), block(heading(doc)), block(heading(doc)), block(tallLine(doc, 30))};
    PageLayout layout = paginate(doc);
    EXPECT_EQ(pageOf(layout, 1), 1);
    EXPECT_EQ(pageOf(layout, 3), 1);
    EXPECT_DOUBLE_EQ(firstLineY(layout.pages[1], 1), kBodyTop);

    // The same chain followed by a table with less than 14 pt left.
    Document table;
    Table t;
    t.grid = {4000};
    t.rows.resize(1);
    t.rows[0].cells.resize(1);
    // 53 lines leave 12 pt. The heading must move with the table, whose cell frames are then
    // looked for on the same page.
    table.mainStory = {block(exactLines(table, 52)), block(heading(table)), makeTableBlock(std::move(t))};
    layout = paginate(table);
    EXPECT_EQ(pageOf(layout, 1), 1);
    EXPECT_FALSE(layout.pages[1].cellFrames.empty());

    // The chain's second heading is the one that does not fit: the first
    // one was left alone at the bottom of the page.
    Document stranded;
    stranded.mainStory = {block(exactLines(stranded, 53)), block(heading(stranded)), block(heading(stranded)),
                          block(exactLines(stranded, 3))};
    layout = paginate(stranded);
    EXPECT_EQ(pageOf(layout, 1), 1);
    EXPECT_EQ(pageOf(layout, 2), 1);
    EXPECT_EQ(pageOf(layout, 3), 1);
    EXPECT_DOUBLE_EQ(firstLineY(layout.pages[1], 1), kBodyTop);

    // A chain that already started on an earlier page is not moved.
    Document long_;
    Paragraph big = exactLines(long_, 10);
    big.paraProps.keepNext = true;
    big.paraProps.widowControl = false;
    // The long paragraph has four of its ten lines on the first page. The 640 pt line does not fit
    // below the other six, but pulling the paragraph off a page it has already begun on is ruled
    // out.
    long_.mainStory = {block(exactLines(long_, 50)), block(big), block(tallLine(long_, 640))};
    layout = paginate(long_);
    EXPECT_EQ(pageOf(layout, 1), 0);
}

// A chain that starts at the top of a page has nowhere better to go; moving
// it would leave that page blank.
TEST(Paginator, KeepChainAtThePageTopLeavesNoBlankPage)
{
    Document doc;
    Paragraph chain = exactLines(doc, 53);
    chain.paraProps.keepNext = true;
    chain.paraProps.widowControl = false;
    // The chain fills 636 pt from the top of page 2 and leaves 12, so the 30 pt line goes to page
    // 3 alone. Moving the chain too would put it in the same position one page later.
    doc.mainStory = {block(exactLines(doc, 1)), pageBreak(), block(chain), block(tallLine(doc, 30))};
    const PageLayout layout = paginate(doc);
    for (const LaidPage& page : layout.pages)
        EXPECT_FALSE(page.bodyLines.empty());
    EXPECT_EQ(pageOf(layout, 2), 1);
    EXPECT_EQ(pageOf(layout, 3), 2);
}

// A line taller than the body area after a line feed: the empty column must
// take it, or the paragraph moves on page after page.
TEST(Paginator, LineTallerThanThePageIsPlacedAlone)
{
    Document doc;
    DrawingObject picture;
    picture.widthTwips = 2000;
    picture.heightTwips = 20 * 1000; // 1000 pt, taller than the 648 pt body
    doc.objects.push_back(picture);
    Paragraph p = paragraph(doc, QStringLiteral("before\n\uFFFC\nafter"));
    const int c = doc.internCharProps(font());
    // The text has 14 characters: "before" and a line feed take 7, the object character 1, and a
    // line feed with "after" the other 6. The last argument of the middle span is the index of the
    // picture in objects.
    p.spans = {Span(0, 7, c), Span(7, 1, c, 0), Span(8, 6, c)};
    doc.mainStory.push_back(block(p));
    const PageLayout layout = paginate(doc);
    // One page each for the text before, the picture and the text after, although the picture line
    // is higher than any column.
    ASSERT_EQ(layout.pages.size(), 3u);
    ASSERT_EQ(layout.pages[1].bodyLines.size(), 1u);
    EXPECT_GE(layout.pages[1].bodyLines[0].height, 1000.0);
    EXPECT_EQ(layout.pages[2].bodyLines[0].text, QStringLiteral("after"));
}

// Continuing a paragraph reuses its measured lines; the result must equal a
// fresh layout from the first unplaced character on every page.
TEST(Paginator, ContinuedParagraphEqualsAFreshLayout)
{
    Document doc;
    QString text;
    // The numbers repeat after 37 words, which varies the word widths and so the places where
    // lines break.
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("word%1 ").arg(i % 37);
    Paragraph p = paragraph(doc, text);
    p.paraProps.widowControl = false;
    p.paraProps.indentFirstLineTwips = 720;
    p.paraProps.labelText = QStringLiteral("1.");
    doc.mainStory.push_back(block(p));
    const PageLayout layout = paginate(doc);
    ASSERT_GE(layout.pages.size(), 3u);
    // Starts with the second page, because the first carries the label and the first-line indent,
    // which a continuation does not have.
    for (std::size_t i = 1; i < layout.pages.size(); ++i) {
        const auto& placed = layout.pages[i].bodyLines;
        const auto fresh =
            layoutParagraph(doc, p, placed[0].textStart, false, kBodyWidth, 0.0, screenPointsPerPixel(), nullptr, 0.0);
        // The fresh layout runs to the end of the paragraph, so it has at least as many lines as
        // the page took; only those on the page are compared.
        ASSERT_GE(fresh.size(), placed.size());
        for (std::size_t k = 0; k < placed.size(); ++k) {
            EXPECT_EQ(placed[k].textStart, fresh[k].textStart) << "page " << i << " line " << k;
            EXPECT_EQ(placed[k].textLength, fresh[k].textLength);
            EXPECT_EQ(placed[k].text, fresh[k].text);
            EXPECT_EQ(placed[k].caretX, fresh[k].caretX);
        }
    }
    int covered = 0;
    for (const LaidPage& page : layout.pages)
        for (const LaidLine& line : page.bodyLines)
            covered += line.textLength;
    // The line lengths add up to the whole text, so the spaces at line ends belong to a line and
    // no character is skipped or repeated at a page break.
    EXPECT_EQ(covered, text.size());
}

TEST(Paginator, PageCountIsBounded)
{
    Document doc;
    doc.mainStory.push_back(block(exactLines(doc, 1)));
    // Would give 30001 pages without a limit, so the result shows that the layout stops at the
    // maximum and still returns the pages made so far.
    for (int i = 0; i < 30000; ++i) {
        doc.mainStory.push_back(pageBreak());
        doc.mainStory.push_back(block(exactLines(doc, 1)));
    }
    const PageLayout layout = paginate(doc);
    EXPECT_EQ(layout.pages.size(), std::size_t(layout_limits::kMaxLaidPages));
}

TEST(Paginator, HostileSectionNumbersStayFinite)
{
    Document doc;
    Section s;
    // Sums or differences of these extremes do not fit in an int, so they have to be limited
    // before the arithmetic. The negative margins and the negative column gap would otherwise
    // widen the body without bound.
    s.pageWidthTwips = INT_MAX;
    s.pageHeightTwips = INT_MAX;
    s.marginLeftTwips = INT_MIN;
    s.marginRightTwips = INT_MIN;
    s.marginTopTwips = INT_MAX;
    s.gutterTwips = INT_MAX;
    s.columnCount = INT_MAX;
    s.columnSpacingTwips = INT_MIN;
    doc.sections = {s};
    Paragraph p = exactLines(doc, 3);
    p.paraProps.indentLeftTwips = INT_MAX;
    p.paraProps.indentFirstLineTwips = INT_MIN;
    p.paraProps.spacingBeforeTwips = INT_MAX;
    doc.mainStory = {block(p), block(exactLines(doc, 2))};
    const PageLayout layout = paginate(doc);
    ASSERT_FALSE(layout.pages.empty());
    // The story has only five lines, so ten pages are a loose bound that shows the layout still
    // makes progress.
    EXPECT_LE(layout.pages.size(), 10u);
    EXPECT_DOUBLE_EQ(layout.pages[0].widthPt, layout_limits::kMaxPageSideTwips / 20.0);
    for (const LaidPage& page : layout.pages)
        for (const LaidLine& line : page.bodyLines) {
            EXPECT_TRUE(std::isfinite(line.x) && std::isfinite(line.y) && std::isfinite(line.boxWidth));
            EXPECT_GT(line.height, 0.0);
        }

    Document tiny;
    tiny.sections.emplace_back();
    // Zero and negative sides must be raised to a usable size, as nothing could be placed on such
    // a page.
    tiny.sections[0].pageWidthTwips = 0;
    tiny.sections[0].pageHeightTwips = -5;
    tiny.mainStory.push_back(block(exactLines(tiny, 1)));
    const PageLayout small = paginate(tiny);
    EXPECT_GT(small.pages[0].widthPt, 0.0);
    EXPECT_GT(small.pages[0].heightPt, 0.0);
}

TEST(Paginator, ReportsFinishedPagesAndStopsWhenCancelled)
{
    Document doc;
    for (int i = 0; i < 5; ++i) {
        doc.mainStory.push_back(block(exactLines(doc, 40)));
        doc.mainStory.push_back(pageBreak());
    }
    PaginateOptions options;
    std::vector<std::pair<int, std::size_t>> reported;
    // Notes how many lines each page has at the moment it is reported. Equal counts in the final
    // layout show that a page is reported in order and only once it is complete.
    options.pageFinished = [&](int index, const LaidPage& page) { reported.emplace_back(index, page.bodyLines.size()); };
    const PageLayout layout = paginate(doc, options);
    ASSERT_EQ(reported.size(), layout.pages.size());
    for (std::size_t i = 0; i < reported.size(); ++i) {
        EXPECT_EQ(reported[i].first, int(i));
        EXPECT_EQ(reported[i].second, layout.pages[i].bodyLines.size());
    }

    options.cancel = std::make_shared<std::atomic<bool>>(false);
    // Sets the flag from inside the callback when the second page is finished, so the layout has
    // to check it between pages and return early.
    options.pageFinished = [&](int index, const LaidPage&) {
        if (index == 1)
            options.cancel->store(true);
    };
    EXPECT_LT(paginate(doc, options).pages.size(), layout.pages.size());
    // The flag is still true from the run before, so this run is cancelled before it begins and
    // returns no pages.
    options.pageFinished = nullptr;
    EXPECT_TRUE(paginate(doc, options).pages.empty()); // already cancelled
}

TEST(Paginator, EndsOnceItHasEnoughPagesAndMarksTheLayoutPartial)
{
    Document doc;
    // Each paragraph of 40 lines is followed by a break, and the last break adds no page, so there
    // are six.
    for (int i = 0; i < 6; ++i) {
        doc.mainStory.push_back(block(exactLines(doc, 40)));
        doc.mainStory.push_back(pageBreak());
    }
    const PageLayout whole = paginate(doc);
    ASSERT_EQ(whole.pages.size(), 6u);
    EXPECT_FALSE(whole.partial);

    PaginateOptions options;
    int asked = 0;
    // The question is put after each finished page: no at one page, yes at two, hence two calls. A
    // third would mean that another page had been laid out before asking.
    options.enough = [&](const Document&, const PageLayout& laid) {
        ++asked;
        return laid.pages.size() >= 2;
    };
    const PageLayout first = paginate(doc, options);
    EXPECT_EQ(asked, 2); // nothing laid past the second page
    ASSERT_EQ(first.pages.size(), 2u);
    EXPECT_TRUE(first.partial);
    // Stopping early must not change what was already placed, so the pages are compared with the
    // same ones of the full layout.
    for (std::size_t i = 0; i < first.pages.size(); ++i) {
        ASSERT_EQ(first.pages[i].bodyLines.size(), whole.pages[i].bodyLines.size());
        EXPECT_EQ(first.pages[i].bodyLines.back().y, whole.pages[i].bodyLines.back().y);
    }

    // Never enough: the whole document, not partial.
    options.enough = [](const Document&, const PageLayout&) { return false; };
    const PageLayout all = paginate(doc, options);
    EXPECT_EQ(all.pages.size(), 6u);
    EXPECT_FALSE(all.partial);
}
