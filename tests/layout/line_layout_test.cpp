/*
 * Checks how paragraphs and text boxes are broken into measured lines: fonts, heights, carets,
 * runs, pictures, exclusions and cancelling. Most tests build a Document in code, lay one
 * paragraph through the helper lay and compare the MeasuredLine values; the text box tests go
 * through layoutTextBox instead. Model sizes are in twips, 20 to the point, and font sizes in half
 * points, while the results are in points. Object indexes in spans refer to doc.objects, so the
 * objects must be added in the order the spans name them.
 */
#include "layout/layout_limits.h"
#include "layout/line_layout.h"
#include "layout/line_spacing.h"
#include "tests/layout/layout_fixtures.h"

#include <QFontInfo>

#include <gtest/gtest.h>

using namespace docmodel;
using namespace layout_test;

namespace {

double ppp()
{
    return screenPointsPerPixel();
}

std::vector<MeasuredLine> lay(const Document& doc, const Paragraph& p, double width = 400.0, double indent = 0.0,
                              int start = 0, const LayoutOrigin* origin = nullptr)
{
    // The paragraph counts as begun here just when start is 0. A test that continues at an offset
    // can also call layoutParagraph directly and pass false.
    return layoutParagraph(doc, p, start, start == 0, width, indent, ppp(), origin, 0.0);
}

const QString kLong = QStringLiteral(
    "The quick brown fox jumps over the lazy dog while the patient reader waits for the line to wrap "
    "somewhere near the right edge of a narrow column of text, and then it goes on for a while longer.");

} // namespace

// A missing setup step shows here first: every page would be measured with
// fallback fonts of other widths.
TEST(RunFont, WordFontNamesResolveToMetricCompatibleFonts)
{
    const struct {
        const char* asked;
        const char* resolved;
    } cases[] = {
        {"Calibri", "Carlito"},
        {"Cambria", "Caladea"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const auto& c : cases) {
        CharProps chp;
        chp.fontAscii = QString::fromLatin1(c.asked);
        // QFontInfo names the font that was really matched. QFont::family() would repeat the name
        // asked for and pass even with the substitutes not set up.
        EXPECT_EQ(QFontInfo(runFont(chp, QStringLiteral("Text"), 11.0)).family(), QString::fromLatin1(c.resolved))
            << c.asked;
    }
}

TEST(RunFont, ChoosesFamilyByScriptAndClampsTheSize)
{
    CharProps chp;
    chp.fontAscii = QStringLiteral("Liberation Serif");
    chp.fontEastAsia = QStringLiteral("WenQuanYi Micro Hei");
    EXPECT_EQ(runFont(chp, QStringLiteral("abc"), 11).family(), chp.fontAscii);
    // One Han character is enough to move the whole run to the East Asian family.
    EXPECT_EQ(runFont(chp, QStringLiteral("ab\u4e2d"), 11).family(), chp.fontEastAsia);
    EXPECT_EQ(runFont(chp, QString(), 11).family(), chp.fontAscii);
    // With no text to look at, the hint decides; without a hint the Latin family is taken.
    chp.fontHint = QStringLiteral("eastAsia");
    EXPECT_EQ(runFont(chp, QString(), 11).family(), chp.fontEastAsia);
    CharProps onlyEastAsian;
    onlyEastAsian.fontEastAsia = chp.fontEastAsia;
    // With no Latin family set, Latin text falls back to the East Asian one rather than to a
    // default.
    EXPECT_EQ(runFont(onlyEastAsian, QStringLiteral("abc"), 11).family(), chp.fontEastAsia);

    CharProps sized;
    sized.bold = true;
    sized.italic = true;
    EXPECT_DOUBLE_EQ(runFont(sized, QString(), 9.5).pointSizeF(), 9.5);
    EXPECT_EQ(runFont(sized, QString(), 9.5).weight(), QFont::Bold);
    EXPECT_TRUE(runFont(sized, QString(), 9.5).italic());
    // A size set on the run wins over the size passed in: this one asks for a billion points and
    // is cut to the limit.
    sized.sizeHalfPoints = 2000000000; // hostile
    EXPECT_DOUBLE_EQ(runFont(sized, QString(), 11).pointSizeF(), layout_limits::kMaxFontPoints);
    sized.sizeHalfPoints = 1;
    // One half point gives 0.5 pt, so such small sizes pass unchanged.
    EXPECT_DOUBLE_EQ(runFont(sized, QString(), 11).pointSizeF(), 0.5);
    // Zero means no size of its own, so the passed size is used, and it is clamped too.
    sized.sizeHalfPoints = 0;
    EXPECT_DOUBLE_EQ(runFont(sized, QString(), 1e9).pointSizeF(), layout_limits::kMaxFontPoints);
}

TEST(LineLayout, EmptyParagraphHasTheMarkHeightAndNoCarets)
{
    Document doc;
    const Paragraph p = paragraph(doc, QString(), font(24));
    const auto lines = lay(doc, p);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].textLength, 0);
    // An empty line has no caret at all, not even one at its start, so code that reads the first
    // caret must test for this.
    EXPECT_TRUE(lines[0].caretX.empty());
    EXPECT_TRUE(lines[0].firstLine && lines[0].lastLine);
    // With no runs to measure, the height comes from the paragraph mark's font, here 24 half
    // points, or 12 pt.
    EXPECT_NEAR(lines[0].naturalHeight, boxHeight(font(24)), 1e-9);
    EXPECT_DOUBLE_EQ(lines[0].fontSize, 12.0);

    Paragraph labelled = p;
    labelled.paraProps.labelText = QStringLiteral("1.");
    const auto withLabel = lay(doc, labelled);
    ASSERT_EQ(withLabel.size(), 1u);
    EXPECT_EQ(withLabel[0].text, QStringLiteral("1. "));
    ASSERT_FALSE(withLabel[0].runs.empty());
    // A start of -1 marks the label, as it is no part of the paragraph's text. Its length of 3 is
    // "1." and the space added after it.
    EXPECT_EQ(withLabel[0].runs[0].start, -1);
    EXPECT_EQ(withLabel[0].runs[0].length, 3);
}

TEST(LineLayout, HardLineBreaks)
{
    const struct {
        const char* text;
        std::vector<int> lengths; // textLength per line
    } cases[] = {
        {"a\nb", {2, 1}},
        {"a\n", {2, 0}},
        {"a\n\nb", {2, 1, 1}},
        {"\n", {1, 0}},
    };
    for (const auto& c : cases) {
        Document doc;
        const Paragraph p = paragraph(doc, QString::fromLatin1(c.text));
        const auto lines = lay(doc, p);
        ASSERT_EQ(lines.size(), c.lengths.size()) << c.text;
        int offset = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // The lines must tile the text: each one starts where the one before it ended, with no
            // character lost or counted twice.
            EXPECT_EQ(lines[i].textStart, offset) << c.text << " line " << i;
            EXPECT_EQ(lines[i].textLength, c.lengths[i]) << c.text << " line " << i;
            EXPECT_EQ(lines[i].text, p.text.mid(offset, c.lengths[i]));
            EXPECT_GT(lines[i].naturalHeight, 0.0);
            offset += c.lengths[i];
        }
        EXPECT_TRUE(lines.front().firstLine);
        EXPECT_TRUE(lines.back().lastLine);
    }
    // The line feed's caret repeats the last position.
    Document doc;
    const auto lines = lay(doc, paragraph(doc, QStringLiteral("a\nb")));
    // Three carets for two characters: before the a, after it, and after the line feed.
    ASSERT_EQ(lines[0].caretX.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].caretX[2], lines[0].caretX[1]);
}

TEST(LineLayout, AnOverlongUnbrokenRunWrapsAnywhereAndKeepsEveryCharacter)
{
    // 800,000 letters without a break opportunity took Qt over a minute
    // (time grew with the square of the run); the test program's time-out
    // catches a relapse.
    Document doc;
    const QString letters(800000, QLatin1Char('A'));
    const Paragraph p = paragraph(doc, QStringLiteral("short words ") + letters + QStringLiteral(" end"));
    const auto lines = lay(doc, p, 400.0);
    // The long run has to be split inside itself. If it were left whole, the paragraph would have
    // just a few lines.
    ASSERT_GT(lines.size(), 100u);
    int offset = 0;
    for (const MeasuredLine& line : lines) {
        EXPECT_EQ(line.textStart, offset);
        offset += line.textLength;
    }
    // The last line ends at the end of the text, so no letter was dropped where the run was cut.
    EXPECT_EQ(offset, p.text.size());

    // A paragraph of ordinary words keeps breaking between them.
    const auto words = lay(doc, paragraph(doc, kLong), 200.0);
    ASSERT_GT(words.size(), 1u);
    // The space at a break stays at the end of the line it closes, so the next line starts with a
    // word.
    EXPECT_TRUE(words.front().text.endsWith(QLatin1Char(' ')));
}

// A paragraph of more runs than Qt lays out together is laid a window of
// runs at a time: the lines are those of one run of the same text.
TEST(LineLayout, ManyRunsGiveTheLinesOfOneRun)
{
    Document doc;
    QString text;
    std::vector<int> starts;
    // Over twice the limit, so the text needs more than two windows, and lines have to continue
    // correctly across several seams.
    for (int i = 0; i < layout_limits::kMaxRunsPerLayout * 2 + 500; ++i) {
        starts.push_back(int(text.size()));
        text += QStringLiteral("w%1 ").arg(i % 97);
    }
    Paragraph runs = paragraph(doc, text);
    runs.spans.clear();
    const int chp = doc.internCharProps(font());
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // A run reaches to the start of the next one and so includes its trailing space; the last
        // reaches to the end of the text. No gaps are left between the spans.
        const int end = i + 1 < starts.size() ? starts[i + 1] : int(text.size());
        runs.spans.push_back(Span(starts[i], end - starts[i], chp));
    }
    const auto expected = lay(doc, paragraph(doc, text), 300.0);
    const auto laid = lay(doc, runs, 300.0);
    ASSERT_EQ(laid.size(), expected.size());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        EXPECT_EQ(laid[i].textStart, expected[i].textStart) << "line " << i;
        EXPECT_EQ(laid[i].textLength, expected[i].textLength) << "line " << i;
        // The widths are compared as well, because a seam that measured a word differently could
        // still leave the breaks where they were.
        EXPECT_DOUBLE_EQ(laid[i].naturalWidth, expected[i].naturalWidth) << "line " << i;
    }
    EXPECT_TRUE(laid.back().lastLine);
}

TEST(LineLayout, ListLabelStaysInFrontOfTheFirstLine)
{
    Document doc;
    Paragraph p = paragraph(doc, QStringLiteral("item\nnext"));
    p.paraProps.labelText = QStringLiteral("iv");
    const auto lines = lay(doc, p);
    ASSERT_EQ(lines.size(), 2u);
    // The label is in the line's text but not in its offsets: the text has 8 characters, while
    // textLength is 5 for "item" and the line feed. Code that maps positions into the text must
    // step over the label first.
    EXPECT_EQ(lines[0].text, QStringLiteral("iv item\n"));
    EXPECT_EQ(lines[0].textStart, 0);
    EXPECT_EQ(lines[0].textLength, 5);
    ASSERT_GE(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].start, -1);
    EXPECT_EQ(lines[0].runs[0].length, 3);
    // The text starts exactly where the label ends.
    EXPECT_DOUBLE_EQ(lines[0].runs[0].width, lines[0].runs[1].x);
    EXPECT_EQ(lines[0].caretX.size(), std::size_t(3 + 5 + 1)); // label, text, line feed repeat
    EXPECT_EQ(lines[1].text, QStringLiteral("next"));
    for (const LaidRun& run : lines[1].runs)
        EXPECT_GE(run.start, 0);

    // Continuing at an offset lays the rest without the label.
    Paragraph longer = paragraph(doc, kLong);
    longer.paraProps.labelText = QStringLiteral("1.");
    // Offset 40 with the first-line flag off, as for a paragraph that goes on after an earlier
    // part. Starts still count from the beginning of the paragraph.
    const auto rest = layoutParagraph(doc, longer, 40, false, 400, 0, ppp(), nullptr, 0);
    EXPECT_EQ(rest.front().textStart, 40);
    for (const MeasuredLine& line : rest) {
        EXPECT_FALSE(line.firstLine);
        for (const LaidRun& run : line.runs)
            EXPECT_NE(run.start, -1);
    }
}

TEST(LineLayout, LineWidthsHaveFloors)
{
    Document doc;
    const Paragraph p = paragraph(doc, kLong);
    // A 10 pt column is broken at 60 pt.
    for (const MeasuredLine& line : lay(doc, p, 10.0))
        EXPECT_LE(line.naturalWidth, 60.0 + 0.01);
    const auto wide = lay(doc, p, 60.0);
    // The same number of lines at 10 and at 60 pt shows that the floor replaces the width instead
    // of being added to it.
    EXPECT_EQ(lay(doc, p, 10.0).size(), wide.size());
    // A first-line indent wider than the column leaves a first line 30 px wide.
    const auto indented = lay(doc, p, 200.0, 500.0);
    // The indent would leave 200 - 500 = -300 pt. This floor is in pixels, so it is turned into
    // points for the comparison.
    EXPECT_LE(indented[0].naturalWidth, 30.0 * ppp() + 0.01);
    // A hanging indent widens the first line.
    const auto hanging = lay(doc, p, 200.0, -100.0);
    // The first line has 200 + 100 = 300 pt to fill; the lines after it go back to 200.
    EXPECT_GT(hanging[0].naturalWidth, 200.0);
    EXPECT_LE(hanging[1].naturalWidth, 200.0 + 0.01);
    // Every character boundary has a caret, and runs cover the line.
    for (const MeasuredLine& line : wide) {
        EXPECT_EQ(line.caretX.size(), std::size_t(line.textLength) + 1);
        EXPECT_DOUBLE_EQ(line.caretX.front(), 0.0);
        // Text of one span gives one run per line, and the run takes in the space at the break.
        ASSERT_EQ(line.runs.size(), 1u);
        EXPECT_EQ(line.runs[0].start, line.textStart);
        EXPECT_EQ(line.runs[0].length, line.textLength);
    }
}

TEST(LineLayout, InlineObjectRaisesTheLineAndFloatingAnchorsMakeNoRun)
{
    Document doc;
    DrawingObject picture;
    // Twips divided by 20: 2000 x 1000 is 100 x 50 pt.
    picture.widthTwips = 2000; // 100 x 50 pt
    picture.heightTwips = 1000;
    doc.objects.push_back(picture);
    DrawingObject floating = picture;
    floating.placement = DrawingObject::kFloating;
    doc.objects.push_back(floating);

    const CharProps chp = font(24);
    Paragraph p = paragraph(doc, QStringLiteral("ab\uFFFCcd\uFFFC"), chp);
    const int c = doc.internCharProps(chp);
    // The fourth value of a span is the index of its object: the inline picture at offset 2 is
    // object 0, the floating one at offset 5 is object 1.
    p.spans = {Span(0, 2, c), Span(2, 1, c, 0), Span(3, 2, c), Span(5, 1, c, 1)};
    const auto lines = lay(doc, p);
    ASSERT_EQ(lines.size(), 1u);
    const MeasuredLine& line = lines[0];
    // The picture lifts the natural height to at least its own 50 pt, while textHeight below stays
    // that of the 12 pt font. The two are kept apart so that a spacing rule can work on the text
    // alone.
    EXPECT_GE(line.naturalHeight, 50.0);
    EXPECT_NEAR(line.textHeight, boxHeight(chp, QString(), 12.0), 1e-6);
    ASSERT_EQ(line.runs.size(), 3u); // the floating anchor has none
    EXPECT_EQ(line.runs[1].object, 0);
    EXPECT_DOUBLE_EQ(line.runs[1].width, 100.0);
    EXPECT_NEAR(line.runs[2].x - line.runs[1].x, 100.0, 1.5); // the layout made room for it
    // The placed height takes the text height for the rule, but never less
    // than the natural height.
    EXPECT_DOUBLE_EQ(lineHeight(p, line, 0.0), line.naturalHeight);
}

// Carets across lines of pictures and words, left and justified: every
// picture advances the caret by its width, every caret follows the one
// before, and each picture's run stands at its caret.
TEST(LineLayout, CaretsStepOverInlinePictures)
{
    Document doc;
    DrawingObject picture;
    picture.widthTwips = picture.heightTwips = 200; // 10 pt
    const CharProps chp = font(12);
    const int c = doc.internCharProps(chp);
    QString text;
    std::vector<Span> spans;
    const auto addText = [&](const QString& words) {
        spans.push_back(Span(int(text.size()), int(words.size()), c));
        text += words;
    };
    for (int i = 0; i < 60; ++i) {
        // Two rounds out of three add an empty span here, so spans of length zero are laid among
        // the others too.
        addText(i % 3 == 0 ? QStringLiteral("word ") : QString());
        // One to four pictures in a row, so that pictures stand next to words and next to each
        // other. Sixty rounds make 15 x (1 + 2 + 3 + 4) = 150 of them.
        for (int k = 0; k < 1 + i % 4; ++k) {
            doc.objects.push_back(picture);
            // The picture was just added, so its index is the new count less one.
            spans.push_back(Span(int(text.size()), 1, c, int(doc.objects.size()) - 1));
            text += QChar(0xFFFC);
        }
        addText(i % 2 ? QStringLiteral(" ") : QStringLiteral("ab "));
    }
    for (const int alignment : {ParaProps::kLeft, ParaProps::kJustify}) {
        Paragraph p = paragraph(doc, text, chp);
        p.spans = spans;
        p.paraProps.alignment = alignment;
        const auto lines = lay(doc, p, 300.0);
        ASSERT_GT(lines.size(), 3u) << alignment;
        int pictures = 0;
        for (const MeasuredLine& line : lines) {
            ASSERT_EQ(line.caretX.size(), std::size_t(line.textLength) + 1) << alignment;
            for (int i = 0; i < line.textLength; ++i) {
                EXPECT_GE(line.caretX[std::size_t(i) + 1], line.caretX[std::size_t(i)] - 1e-9) << alignment;
                if (text.at(line.textStart + i) != QChar(0xFFFC))
                    continue;
                ++pictures;
                // This holds for justified lines as well: the extra room must not widen the step
                // over a picture.
                EXPECT_NEAR(line.caretX[std::size_t(i) + 1] - line.caretX[std::size_t(i)], 10.0, 1.0) << alignment;
            }
            for (const LaidRun& run : line.runs) {
                if (run.object >= 0) {
                    EXPECT_NEAR(run.x, line.caretX[std::size_t(run.start - line.textStart)], 1e-6) << alignment;
                }
            }
        }
        // Counted over all lines, so a picture lost or repeated at a line break shows here.
        EXPECT_EQ(pictures, int(doc.objects.size())) << alignment;
    }
}

TEST(LineLayout, FlowsAroundExclusions)
{
    Document doc;
    const Paragraph p = paragraph(doc, kLong + QLatin1Char(' ') + kLong);
    // An object over the left two thirds of a 300 pt column at x 100.
    std::vector<ExclusionRect> exclusions = {{100.0, 300.0, 0.0, 40.0, 0}};
    // The origin points at the vector, so the rectangle assigned further down is seen by the
    // second layout without a new origin.
    const LayoutOrigin origin {100.0, 0.0, &exclusions};
    const auto lines = lay(doc, p, 300.0, 0.0, 0, &origin);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].xOffset, 200.0);
    EXPECT_DOUBLE_EQ(lines[0].availableWidth, 100.0);
    EXPECT_LE(lines[0].naturalWidth, 100.0 + 0.01);
    EXPECT_DOUBLE_EQ(lines.back().xOffset, 0.0);
    EXPECT_DOUBLE_EQ(lines.back().availableWidth, 300.0);

    // A gap narrower than 40 pt: a spacer moves the text below the object.
    exclusions = {{100.0, 370.0, 0.0, 40.0, 0}};
    // The object now ends at 370 and leaves 400 - 370 = 30 pt. The spacer takes no text and is 40
    // pt high, from the top of the column to the object's lower edge, so the real first line
    // follows at full width.
    const auto below = lay(doc, p, 300.0, 0.0, 0, &origin);
    ASSERT_TRUE(below[0].spacer);
    EXPECT_DOUBLE_EQ(below[0].naturalHeight, 40.0);
    EXPECT_EQ(below[0].textLength, 0);
    EXPECT_FALSE(below[1].spacer);
    EXPECT_DOUBLE_EQ(below[1].xOffset, 0.0);
}

// Under an exact rule each spacer advances y by the rule's height only; one
// tall exclusion must not yield billions of them.
TEST(LineLayout, SpacerFloodIsCapped)
{
    Document doc;
    Paragraph p = paragraph(doc, kLong);
    p.paraProps.lineRule = ParaProps::kLineExact;
    p.paraProps.lineValue = 1; // 0.05 pt
    // The rectangle is wider than the column and leaves no gap at all. Without a cap, steps of
    // 0.05 pt down to 1e9 would make 20 billion spacers.
    const std::vector<ExclusionRect> exclusions = {{0.0, 1000.0, 0.0, 1.0e9, 0}};
    const LayoutOrigin origin {0.0, 0.0, &exclusions};
    const auto lines = lay(doc, p, 400.0, 0.0, 0, &origin);
    std::size_t spacers = 0;
    for (const MeasuredLine& line : lines)
        spacers += line.spacer ? 1 : 0;
    // An exact count, not just an upper bound: the spacers run up to the cap before the text is
    // placed despite the object.
    EXPECT_EQ(spacers, std::size_t(layout_limits::kMaxSpacerLinesPerCall));
    EXPECT_FALSE(lines.back().spacer); // the text still comes
}

TEST(TextBox, LaysTheStoryInsideTheBox)
{
    Document doc;
    const CharProps chp = font(28); // 14 pt
    const double line14 = boxHeight(chp, QStringLiteral("x"), 14.0);
    DrawingObject box;
    box.kind = DrawingObject::kTextBox;
    box.widthTwips = 4000;
    // Points times 20 gives twips. One and a half lines high puts the lower edge in the middle of
    // the second line.
    box.heightTwips = int(20 * (line14 * 1.5)); // between one and two lines
    box.textStory.push_back(block(paragraph(doc, QStringLiteral("one\u2028two\u2028three"), chp)));
    const auto cut = layoutTextBox(doc, box);
    ASSERT_EQ(cut.size(), 2u); // the second line crosses the bottom and is the last kept
    // Lines inside a box belong to no body block, which -1 says.
    EXPECT_EQ(cut[0].blockIndex, -1);
    // The lines are stacked without space between them, so the second starts at the height of the
    // first.
    EXPECT_DOUBLE_EQ(cut[1].y, cut[0].height);
    EXPECT_DOUBLE_EQ(cut[0].boxWidth, 200.0);

    box.heightTwips = 0; // never cut
    EXPECT_EQ(layoutTextBox(doc, box).size(), 3u);

    // An empty paragraph adds a line of its own with the height of its mark, so it still pushes
    // down what follows.
    box.textStory.push_back(block(paragraph(doc, QString(), chp)));
    const auto withEmpty = layoutTextBox(doc, box);
    ASSERT_EQ(withEmpty.size(), 4u);
    EXPECT_GT(withEmpty[3].height, 0.0);

    // The kind decides, not the contents: this copy still carries the story, but a shape gets no
    // lines.
    DrawingObject shape = box;
    shape.kind = DrawingObject::kShape;
    EXPECT_TRUE(layoutTextBox(doc, shape).empty());
    // A height of 0 means no limit, but a width of 0 leaves nothing to lay text in, so the result
    // is empty.
    box.widthTwips = 0;
    EXPECT_TRUE(layoutTextBox(doc, box).empty());
}

// A line break of the model inside a text box ends the line there, alone in
// its run or at the end of a run's text, and is drawn as nothing.
TEST(TextBox, LineBreaksEndTheirLines)
{
    Document doc;
    const int c = doc.internCharProps(font());
    DrawingObject box;
    box.kind = DrawingObject::kTextBox;
    box.widthTwips = 8000;
    Paragraph own = paragraph(doc, QStringLiteral("Word 2010\nfor Writing"));
    // The line feed at offset 9 has a span of its own; "for Writing" starts at 10.
    own.spans = {Span(0, 9, c), Span(9, 1, c), Span(10, 11, c)};
    Paragraph ending = paragraph(doc, QStringLiteral("one\ntwo\n"));
    ending.spans = {Span(0, 8, c)};
    box.textStory = {block(own), block(ending)};
    const auto lines = layoutTextBox(doc, box);
    // Two lines from the first paragraph and three from the second, whose closing feed opens an
    // empty line.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Word 2010\n"));
    EXPECT_EQ(lines[1].text, QStringLiteral("for Writing"));
    EXPECT_EQ(lines[2].text, QStringLiteral("one\n"));
    EXPECT_EQ(lines[3].text, QStringLiteral("two\n"));
    EXPECT_EQ(lines[4].textLength, 0);
    EXPECT_GT(lines[1].y, lines[0].y);
    ASSERT_EQ(lines[0].runs.size(), 1u);
    // The line's text has 10 characters and its run 9: the feed stays in the text, so offsets
    // hold, but no run covers it.
    EXPECT_EQ(lines[0].runs[0].length, 9);
    ASSERT_EQ(lines[1].runs.size(), 1u);
    EXPECT_EQ(lines[1].runs[0].start, 10);
    ASSERT_EQ(lines[2].runs.size(), 1u);
    // A feed at the end of a run's text is trimmed from the run in the same way: 3 characters of
    // "one\n".
    EXPECT_EQ(lines[2].runs[0].length, 3);
}

TEST(TextBox, FieldsAreLaidWithTheNumbersTheyShow)
{
    Document doc;
    const int c = doc.internCharProps(font());
    // "Page 9 of 9": the page number's cached result in two runs, then the count.
    Paragraph p = paragraph(doc, QStringLiteral("Page 9 of 9"));
    p.spans = {Span(0, 5, c), Span(5, 1, c, -1, QString(), Span::kPageField), Span(6, 0, c, -1),
               Span(6, 4, c), Span(10, 1, c, -1, QString(), Span::kNumPagesField)};
    DrawingObject box;
    box.kind = DrawingObject::kTextBox;
    box.widthTwips = 6000;
    box.textStory.push_back(block(p));
    // Without page numbers passed in, the fields show the text stored in the model.
    EXPECT_EQ(layoutTextBox(doc, box)[0].text, QStringLiteral("Page 9 of 9"));
    const auto lines = layoutTextBox(doc, box, 12, 345);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Page 12 of 345"));
    // Four runs from five spans: the empty second part of the page field makes none.
    ASSERT_EQ(lines[0].runs.size(), 4u);
    EXPECT_EQ(lines[0].runs[1].field, Span::kPageField);
    EXPECT_EQ(lines[0].runs[1].length, 2);
    EXPECT_NEAR(lines[0].runs[2].x, lines[0].runs[1].x + lines[0].runs[1].width, 0.5);
    // Starts count in the text as shown: "12" is one character longer than the "9" it replaces, so
    // the count moves from 10 to 11.
    EXPECT_EQ(lines[0].runs[3].start, 11);
}

TEST(TextBox, RunsOfInlineAndFloatingObjects)
{
    Document doc;
    DrawingObject inlinePicture;
    inlinePicture.widthTwips = 600;
    inlinePicture.heightTwips = 200;
    DrawingObject floating = inlinePicture;
    floating.placement = DrawingObject::kFloating;
    doc.objects = {inlinePicture, floating};
    const int c = doc.internCharProps(font());
    Paragraph p = paragraph(doc, QStringLiteral("a\uFFFCb\uFFFC"));
    p.spans = {Span(0, 1, c), Span(1, 1, c, 0), Span(2, 1, c), Span(3, 1, c, 1)};
    DrawingObject box;
    box.kind = DrawingObject::kTextBox;
    box.widthTwips = 6000;
    box.textStory.push_back(block(p));
    const auto lines = layoutTextBox(doc, box);
    ASSERT_EQ(lines.size(), 1u);
    // The floating anchor makes no run here either, which leaves a, the picture and b. The picture
    // is 600 / 20 = 30 pt wide.
    ASSERT_EQ(lines[0].runs.size(), 3u);
    EXPECT_EQ(lines[0].runs[1].object, 0);
    EXPECT_DOUBLE_EQ(lines[0].runs[1].width, 30.0);
}

// A superseded render stops inside a long paragraph: the lines end after the
// first instead of running through the whole text.
TEST(LineLayout, ACancelledLayoutStopsInsideTheParagraph)
{
    // Spaces let the text wrap, while line feeds end lines outright. Stopping is tried with each
    // separator, so no way of breaking can run on after a cancel.
    const struct {
        const char* name;
        QString separator;
    } cases[] = {{"words", QStringLiteral(" ")}, {"tabs", QStringLiteral("\t")}, {"line feeds", QStringLiteral("\n")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Document doc;
        QString text;
        for (int i = 0; i < 400; ++i)
            text += kLong + c.separator;
        const Paragraph p = paragraph(doc, text);
        const RenderToken current = std::make_shared<std::atomic<bool>>(false);
        const RenderToken cancelled = std::make_shared<std::atomic<bool>>(true);
        // The two calls differ in nothing but the token, so the full line count shows that the
        // short result comes from cancelling.
        const auto whole = layoutParagraph(doc, p, 0, true, 400.0, 0.0, ppp(), nullptr, 0.0, current);
        const auto stopped = layoutParagraph(doc, p, 0, true, 400.0, 0.0, ppp(), nullptr, 0.0, cancelled);
        EXPECT_GT(whole.size(), 400u);
        // A cancelled layout still has at least one line, and its last is marked lastLine, so the
        // flag does not prove that the whole text was laid.
        ASSERT_FALSE(stopped.empty());
        EXPECT_LT(stopped.size(), 3u);
        EXPECT_TRUE(stopped.back().lastLine);
    }
}
