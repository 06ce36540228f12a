#include "layout/paginator.h"
#include "tests/layout/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace docmodel;
using namespace layout_test;

namespace {

const QString kFirst = QStringLiteral("first");
const QString kEven = QStringLiteral("even");
const QString kDefault = QStringLiteral("default");

// Stories "H-first", "H-even", "H-default" and the same for footers.
void addStories(Document& doc)
{
    for (const QString& kind : {kFirst, kEven, kDefault}) {
        doc.headers[QStringLiteral("H-") + kind].push_back(block(paragraph(doc, QStringLiteral("head ") + kind)));
        doc.footers[QStringLiteral("F-") + kind].push_back(block(paragraph(doc, QStringLiteral("foot ") + kind)));
    }
}

void refer(Section& section, const QStringList& kinds)
{
    for (const QString& kind : kinds) {
        section.headerRefs[kind] = QStringLiteral("H-") + kind;
        section.footerRefs[kind] = QStringLiteral("F-") + kind;
    }
}

QStringList headerKeys(const PageLayout& layout)
{
    QStringList keys;
    for (const LaidPage& page : layout.pages)
        keys << page.headerKey;
    return keys;
}

Paragraph heading(Document& doc, const QString& style)
{
    Paragraph p = paragraph(doc, style);
    p.paraProps.styleName = style;
    return p;
}

Paragraph note(Document& doc, int number, int lines = 1)
{
    Paragraph p = exactLines(doc, lines);
    p.paraProps.labelText = QStringLiteral("[%1]").arg(number);
    return p;
}

// A paragraph referencing a note from its last character.
Paragraph referring(Document& doc, int number, bool endnote = false, int lines = 1)
{
    Paragraph p = exactLines(doc, lines);
    const int c = doc.internCharProps(font());
    p.spans = {Span(0, int(p.text.size()) - 1, c), Span(int(p.text.size()) - 1, 1, c, -1, QString(), 0, number, endnote)};
    return p;
}

} // namespace

TEST(HeadersFooters, ChoiceByFirstEvenAndDefault)
{
    const struct {
        const char* name;
        bool titlePage;
        QStringList refs;
        bool dropFirstStory;
        QStringList expected; // header key per page
    } cases[] = {
        {"title page", true, {kFirst, kEven, kDefault}, false, {"H-first", "H-even", "H-default"}},
        // A distinct first page without a first story shows none there.
        {"title page without first", true, {kEven, kDefault}, false, {"", "H-even", "H-default"}},
        {"first without title page", false, {kFirst, kEven, kDefault}, false, {"H-default", "H-even", "H-default"}},
        {"even without default", false, {kEven}, false, {"", "H-even", ""}},
        {"missing first story, no fallback", true, {kFirst, kDefault}, true, {"", "H-default", "H-default"}},
    };
    for (const auto& c : cases) {
        Document doc;
        addStories(doc);
        if (c.dropFirstStory)
            doc.headers.erase(QStringLiteral("H-first"));
        doc.sections.emplace_back();
        doc.sections[0].titlePage = c.titlePage;
        refer(doc.sections[0], c.refs);
        doc.mainStory = {block(exactLines(doc, 1)), pageBreak(), block(exactLines(doc, 1)), pageBreak(),
                         block(exactLines(doc, 1))};
        const PageLayout layout = paginate(doc);
        EXPECT_EQ(headerKeys(layout), c.expected) << c.name;
        for (const LaidPage& page : layout.pages)
            EXPECT_EQ(page.headerLines.empty(), page.headerKey.isEmpty()) << c.name;
    }
}

TEST(HeadersFooters, SectionFirstPages)
{
    // The blank page an odd-page break inserts is the section's first page.
    Document odd;
    addStories(odd);
    odd.sections.resize(2);
    odd.sections[1].breakType = Section::kOddPage;
    odd.sections[1].titlePage = true;
    refer(odd.sections[1], {kFirst, kDefault});
    odd.mainStory = {block(exactLines(odd, 1)), block(exactLines(odd, 1), 1)};
    EXPECT_EQ(headerKeys(paginate(odd)), (QStringList {"", "H-first", "H-default"}));

    // A continuous section that starts on a page in use gets its first
    // header on the next page it opens.
    Document continuous;
    addStories(continuous);
    continuous.sections.resize(2);
    continuous.sections[1].breakType = Section::kContinuous;
    continuous.sections[1].titlePage = true;
    refer(continuous.sections[1], {kFirst, kDefault});
    continuous.mainStory = {block(exactLines(continuous, 1)), block(exactLines(continuous, 100), 1)};
    EXPECT_EQ(headerKeys(paginate(continuous)), (QStringList {"", "H-first"}));
}

TEST(HeadersFooters, PlacedFromTheirMargins)
{
    Document doc;
    addStories(doc);
    doc.sections.emplace_back();
    doc.sections[0].headerMarginTwips = 720;
    doc.sections[0].footerMarginTwips = 600;
    refer(doc.sections[0], {kDefault});
    Paragraph two = exactLines(doc, 2);
    two.paraProps.spacingAfterTwips = 200; // not counted in the footer height
    doc.footers[QStringLiteral("F-default")] = {block(two)};
    doc.mainStory = {block(exactLines(doc, 1))};
    const LaidPage page = paginate(doc).pages[0];
    ASSERT_EQ(page.headerLines.size(), 1u);
    EXPECT_DOUBLE_EQ(page.headerLines[0].y, 36.0);
    EXPECT_DOUBLE_EQ(page.headerLines[0].x, 72.0);
    ASSERT_EQ(page.footerLines.size(), 2u);
    EXPECT_DOUBLE_EQ(page.footerLines[0].y, 792.0 - 30.0 - 24.0);
    EXPECT_DOUBLE_EQ(page.footerLines[1].y, 792.0 - 30.0 - 12.0);
    EXPECT_EQ(page.footerKey, QStringLiteral("F-default"));
}

TEST(HeadersFooters, ATallFooterTakesItsRoomFromTheBody)
{
    Document doc;
    addStories(doc);
    doc.sections.emplace_back();
    doc.sections[0].footerMarginTwips = 720;
    refer(doc.sections[0], {kDefault});
    // Ten 12 pt lines from 36 pt above the page's foot: their top is 84 pt
    // above the body's bottom.
    doc.footers[QStringLiteral("F-default")] = {block(exactLines(doc, 10))};
    Paragraph body = exactLines(doc, 60);
    body.paraProps.widowControl = false;
    doc.mainStory = {block(referring(doc, 1)), block(body), block(heading(doc, "NotesHeading")), block(note(doc, 1))};
    const PageLayout layout = paginate(doc);
    ASSERT_GE(layout.pages.size(), 2u);
    const LaidPage& page = layout.pages[0];
    ASSERT_EQ(page.footerLines.size(), 10u);
    const double footerTop = page.footerLines.front().y;
    EXPECT_DOUBLE_EQ(footerTop, 792.0 - 36.0 - 120.0);
    ASSERT_EQ(page.footnoteLines.size(), 1u);
    EXPECT_DOUBLE_EQ(page.footnoteLines[0].y + page.footnoteLines[0].height, footerTop);
    for (const LaidLine& line : page.bodyLines)
        EXPECT_LE(line.y + line.height, page.footnoteLines[0].y - 6.0 + 1e-6);
    // 648 - 84 - 6 - 12 leaves 546 pt: the reference line and 44 more.
    EXPECT_EQ(linesOf(page, 1), 44);
}

// A footer of "left, centred mark, Page N of M" whose stops lay it on one
// line fits between the footer margin and the body: the body keeps its room.
// One that lost its centre stop takes two lines and the room above them.
TEST(HeadersFooters, TheBodyKeepsTheRoomTheFooterDoesNotDraw)
{
    const struct {
        const char* name;
        std::vector<int> stops; // positions in points: centre, then right
        std::size_t footerLines;
        int bodyLines;
    } cases[] = {
        {"centre and right stop past the margin", {234, 504}, 1, 54},
        {"right stop only", {504}, 2, 53},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.sections.emplace_back();
        doc.sections[0].footerMarginTwips = 1100; // 17 pt below the body: room for one line
        doc.sections[0].footerRefs[kDefault] = QStringLiteral("F");
        Paragraph footer = paragraph(doc, QStringLiteral("Left text\tCentred\tPage 1 of 9"));
        for (std::size_t i = 0; i < c.stops.size(); ++i) {
            TabStop stop;
            stop.alignment = i + 1 == c.stops.size() ? TabStop::kRight : TabStop::kCenter;
            stop.positionTwips = c.stops[i] * 20;
            footer.paraProps.tabs.push_back(stop);
        }
        doc.footers[QStringLiteral("F")] = {block(footer)};
        Paragraph body = exactLines(doc, 60);
        body.paraProps.widowControl = false;
        doc.mainStory = {block(body)};
        const PageLayout layout = paginate(doc);
        ASSERT_GE(layout.pages.size(), 2u) << c.name;
        const LaidPage& page = layout.pages[0];
        ASSERT_EQ(page.footerLines.size(), c.footerLines) << c.name;
        EXPECT_TRUE(page.footerLines.back().text.endsWith(QStringLiteral("Page 1 of 9"))) << c.name;
        EXPECT_NEAR(page.footerLines.back().y + page.footerLines.back().height, 792.0 - 55.0, 1e-6) << c.name;
        EXPECT_EQ(linesOf(page, 0), c.bodyLines) << c.name;
    }
}

// The footer's room is the one its lines are drawn in, spacing between its
// paragraphs included: the last line ends at the footer margin and the body
// ends above the first.
TEST(HeadersFooters, AFootersRoomHoldsTheSpacingBetweenItsParagraphs)
{
    Document doc;
    doc.sections.emplace_back();
    doc.sections[0].footerMarginTwips = 720;
    doc.sections[0].footerRefs[kDefault] = QStringLiteral("F");
    Paragraph first = exactLines(doc, 1);
    first.paraProps.spacingAfterTwips = 400; // 20 pt
    doc.footers[QStringLiteral("F")] = {block(first), block(exactLines(doc, 1))};
    Paragraph body = exactLines(doc, 60);
    body.paraProps.widowControl = false;
    doc.mainStory = {block(body)};
    const PageLayout layout = paginate(doc);
    ASSERT_GE(layout.pages.size(), 2u);
    const LaidPage& page = layout.pages[0];
    ASSERT_EQ(page.footerLines.size(), 2u);
    EXPECT_DOUBLE_EQ(page.footerLines[1].y + page.footerLines[1].height, 792.0 - 36.0);
    EXPECT_DOUBLE_EQ(page.footerLines[0].y, 792.0 - 36.0 - 44.0);
    // 44 pt from 36 pt above the page's foot cut 8 pt from the body: 53 lines of 12 pt.
    EXPECT_EQ(linesOf(page, 0), 53);
    for (const LaidLine& line : page.bodyLines)
        EXPECT_LE(line.y + line.height, page.footerLines[0].y + 1e-6);
}

TEST(HeadersFooters, FieldsAndTabbedTextStayOnTheirLine)
{
    Document doc;
    doc.sections.emplace_back();
    doc.sections[0].footerRefs[kDefault] = QStringLiteral("F");
    // "Left<tab>Page 1 of 1" whose right tab stands past the right margin, with
    // the page number (cached "1") and the page count as fields.
    Paragraph footer = paragraph(doc, QStringLiteral("Left\tPage 1 of 1"));
    const int c = doc.internCharProps(font());
    footer.spans = {Span(0, 10, c), Span(10, 1, c, -1, QString(), Span::kPageField), Span(11, 4, c),
                    Span(15, 1, c, -1, QString(), Span::kNumPagesField)};
    TabStop stop;
    stop.alignment = TabStop::kRight;
    stop.positionTwips = int(kBodyWidth * 20) + 400;
    footer.paraProps.tabs = {stop};
    doc.footers[QStringLiteral("F")] = {block(footer)};
    for (int i = 0; i < 12; ++i) {
        if (i > 0)
            doc.mainStory.push_back(pageBreak());
        doc.mainStory.push_back(block(exactLines(doc, 1)));
    }
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 12u);
    double fieldWidth[2] = {0.0, 0.0};
    for (const int page : {0, 9}) {
        const std::vector<LaidLine>& lines = layout.pages[std::size_t(page)].footerLines;
        ASSERT_EQ(lines.size(), 1u) << page; // never broken inside its words
        const LaidLine& line = lines[0];
        EXPECT_EQ(line.text, QStringLiteral("Left\tPage %1 of 1").arg(page + 1));
        // The text after the tab ends at the stop; the page number is laid
        // as wide as it is drawn, and the text after it follows it.
        EXPECT_NEAR(line.naturalWidth, kBodyWidth + 20.0, 1.0) << page;
        const auto field = std::find_if(line.runs.begin(), line.runs.end(),
                                        [](const LaidRun& run) { return run.field == Span::kPageField; });
        ASSERT_NE(field, line.runs.end());
        ASSERT_NE(field + 1, line.runs.end());
        EXPECT_NEAR((field + 1)->x, field->x + field->width, 0.5);
        fieldWidth[page == 0 ? 0 : 1] = field->width;
    }
    EXPECT_GT(fieldWidth[1], fieldWidth[0] * 1.5);
}

TEST(Notes, FootnoteAtTheBottomOfTheReferringPage)
{
    Document doc;
    doc.mainStory = {block(referring(doc, 1)), block(exactLines(doc, 1)), block(heading(doc, "NotesHeading")),
                     block(note(doc, 1)), block(note(doc, 2))};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 1u);
    const LaidPage& page = layout.pages[0];
    EXPECT_EQ(page.bodyLines.size(), 2u); // the notes are cut off the body
    ASSERT_EQ(page.footnoteLines.size(), 1u); // note 2 is never referenced
    EXPECT_EQ(page.footnoteLines[0].blockIndex, 3);
    EXPECT_DOUBLE_EQ(page.footnoteLines[0].y, kBodyTop + kBodyHeight - 12.0);
    EXPECT_EQ(page.footnoteLines[0].text, QStringLiteral("[1] line"));

    // The reference may also be a superscript "[n]" run.
    Document old;
    CharProps super = font();
    super.vertAlign = CharProps::kSuperscript;
    Paragraph p = paragraph(old, QStringLiteral("text"));
    p.text += QStringLiteral("[12]");
    p.spans.push_back(Span(4, 4, old.internCharProps(super)));
    old.mainStory = {block(p), block(heading(old, "NotesHeading")), block(note(old, 12))};
    EXPECT_EQ(paginate(old).pages[0].footnoteLines.size(), 1u);
}

TEST(Notes, LongFootnoteContinuesBelowASeparator)
{
    Document doc;
    // 40 body lines (480 pt), then the reference; the note needs 30 lines.
    doc.mainStory = {block(exactLines(doc, 40)), block(referring(doc, 1)), block(exactLines(doc, 30)),
                     block(heading(doc, "NotesHeading")), block(note(doc, 1, 30))};
    doc.mainStory[2].paragraph.paraProps.widowControl = false;
    const PageLayout layout = paginate(doc);
    ASSERT_GE(layout.pages.size(), 2u);
    // Room under the reference line: 648 - 492 - 6 = 150 pt, 12 lines.
    EXPECT_EQ(layout.pages[0].footnoteLines.size(), 12u);
    EXPECT_EQ(layout.pages[1].footnoteLines.size(), 18u);
    // The continued note takes 18 lines + 6 pt at the bottom of page 2.
    const LaidPage& second = layout.pages[1];
    EXPECT_DOUBLE_EQ(second.footnoteLines.front().y, kBodyTop + kBodyHeight - 18 * 12.0);
    for (const LaidLine& line : second.bodyLines)
        EXPECT_LE(line.y + line.height, kBodyTop + kBodyHeight - 18 * 12.0 - 6.0 + 1e-6);
}

TEST(Notes, EndnotesFollowTheBodyUnderTheirHeading)
{
    Document doc;
    doc.mainStory = {block(referring(doc, 1, true)), block(heading(doc, "EndnotesHeading")), block(note(doc, 1)),
                     block(exactLines(doc, 1)), block(note(doc, 2))};
    const PageLayout layout = paginate(doc);
    ASSERT_EQ(layout.pages.size(), 1u);
    const auto& lines = layout.pages[0].bodyLines;
    ASSERT_EQ(lines.size(), 4u); // body, heading, the note and its continuation
    EXPECT_EQ(lines[1].blockIndex, 1);
    EXPECT_DOUBLE_EQ(lines[1].y, kBodyTop + 12.0 + 18.0);
    EXPECT_EQ(lines[2].blockIndex, 2);
    EXPECT_EQ(lines[3].blockIndex, 3);

    // Without an endnotes heading nothing is shown; a notes heading as the
    // first block leaves an empty body that still makes a page.
    Document none;
    none.mainStory = {block(heading(none, "NotesHeading")), block(note(none, 1))};
    const PageLayout empty = paginate(none);
    ASSERT_EQ(empty.pages.size(), 1u);
    EXPECT_TRUE(empty.pages[0].bodyLines.empty());
}

TEST(Notes, ReferencesInsideTableCellsPlaceTheirNotesOnTheirPage)
{
    Document doc;
    auto table = [](std::vector<std::vector<Block>> rows) {
        Table t;
        t.grid = {4000};
        for (std::vector<Block>& blocks : rows) {
            TableRow row;
            row.cells.resize(1);
            row.cells[0].blocks = std::move(blocks);
            t.rows.push_back(std::move(row));
        }
        return t;
    };
    // Row 1 refers to note 1 and, in a nested table, to note 3; row 2 is split
    // and refers to note 2 from its part on the next page.
    std::vector<Block> nested {makeTableBlock(table({{block(referring(doc, 3))}}))};
    std::vector<Block> first {block(referring(doc, 1))};
    first.insert(first.end(), nested.begin(), nested.end());
    Paragraph tall = exactLines(doc, 60);
    tall.paraProps.widowControl = false;
    doc.mainStory = {makeTableBlock(table({first, {block(tall), block(referring(doc, 2))}})),
                     block(heading(doc, "NotesHeading")), block(note(doc, 1)), block(note(doc, 2)), block(note(doc, 3))};
    const PageLayout layout = paginate(doc);
    ASSERT_GE(layout.pages.size(), 2u);
    auto notesOn = [&](std::size_t page) {
        std::vector<int> blocks;
        for (const LaidLine& line : layout.pages[page].footnoteLines)
            blocks.push_back(line.blockIndex);
        return blocks;
    };
    EXPECT_EQ(notesOn(0), (std::vector<int> {2, 4}));
    EXPECT_EQ(notesOn(1), (std::vector<int> {3}));
    // The body stays above the notes.
    const LaidPage& page = layout.pages[0];
    for (const LaidLine& line : page.bodyLines)
        EXPECT_LE(line.y + line.height, page.footnoteLines.front().y + 1e-6);
}
