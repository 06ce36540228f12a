#include "layout/line_layout.h"
#include "tests/layout/layout_fixtures.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

using namespace docmodel;
using namespace layout_test;

namespace {

double ppp()
{
    return screenPointsPerPixel();
}

TabStop stop(double points, int alignment = TabStop::kLeft, int leader = TabStop::kNoLeader)
{
    return {int(points * 20), alignment, leader};
}

std::vector<MeasuredLine> layTabs(const QString& text, std::vector<TabStop> stops = {}, double indentLeft = 0.0,
                                  double width = 468.0, const QString& label = QString(), double firstIndent = 0.0)
{
    static Document doc; // the pool must outlive the lines' chp indices
    Paragraph p = paragraph(doc, text);
    p.paraProps.tabs = std::move(stops);
    p.paraProps.labelText = label;
    return layoutParagraph(doc, p, 0, true, width, firstIndent, ppp(), nullptr, indentLeft);
}

double textWidth(const QString& text)
{
    return QFontMetricsF(runFont(font(), text, 11.0)).horizontalAdvance(text) * ppp();
}

// x of the run that starts at a paragraph offset.
double runX(const MeasuredLine& line, int start)
{
    for (const LaidRun& run : line.runs)
        if (run.start == start)
            return run.x;
    ADD_FAILURE() << "no run at " << start;
    return -1.0;
}

} // namespace

TEST(TabLayout, SingleTabJumpsToTheFirstDefaultStop)
{
    const auto lines = layTabs(QStringLiteral("\t"));
    ASSERT_EQ(lines.size(), 1u);
    const MeasuredLine& line = lines[0];
    EXPECT_EQ(line.textLength, 1);
    EXPECT_NEAR(line.naturalHeight, boxHeight(font()), 1e-9);
    ASSERT_EQ(line.caretX.size(), 2u);
    EXPECT_DOUBLE_EQ(line.caretX[0], 0.0);
    EXPECT_DOUBLE_EQ(line.caretX[1], 36.0);
    ASSERT_EQ(line.leaders.size(), 1u);
    EXPECT_DOUBLE_EQ(line.leaders[0].startX, 0.0);
    EXPECT_DOUBLE_EQ(line.leaders[0].endX, 36.0);
}

TEST(TabLayout, StopPositions)
{
    const QString number = QStringLiteral("12345");
    const double w = textWidth(number);
    const struct {
        const char* name;
        QString text;
        std::vector<TabStop> stops;
        double indentLeft;
        int runStart;
        double expectedX;
    } cases[] = {
        {"default grid", QStringLiteral("ab\tcd"), {}, 0.0, 3, 36.0},
        {"default grid from the indent", QStringLiteral("\tx"), {}, 36.0, 1, 36.0},
        {"just below a grid line", QStringLiteral("\tx"), {}, 35.6, 1, 0.4},
        {"stop within half a point is skipped", QStringLiteral("\tx"), {stop(0.4), stop(100)}, 0.0, 1, 100.0},
        {"stop within half a point, grid next", QStringLiteral("\tx"), {stop(0.4)}, 0.0, 1, 36.0},
        {"left stop", QStringLiteral("a\tx"), {stop(150)}, 0.0, 2, 150.0},
        {"stop measured from the indent", QStringLiteral("\tx"), {stop(150)}, 50.0, 1, 100.0},
        {"right stop", QStringLiteral("\t") + number, {stop(300, TabStop::kRight)}, 0.0, 1, 300.0 - w},
        {"center stop", QStringLiteral("\t") + number, {stop(300, TabStop::kCenter)}, 0.0, 1, 300.0 - w / 2},
        {"bar stop does not move", QStringLiteral("ab\tcd"), {stop(200, TabStop::kBar)}, 0.0, 3,
         textWidth(QStringLiteral("ab"))},
        {"unknown alignment acts as left", QStringLiteral("\tx"), {stop(80, 9)}, 0.0, 1, 80.0},
    };
    for (const auto& c : cases) {
        const auto lines = layTabs(c.text, c.stops, c.indentLeft);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NEAR(runX(lines[0], c.runStart), c.expectedX, 0.05) << c.name;
    }
}

TEST(TabLayout, DecimalStopAlignsTheFullStop)
{
    const auto lines = layTabs(QStringLiteral("\t12.50"), {stop(200, TabStop::kDecimal)});
    ASSERT_EQ(lines.size(), 1u);
    // Caret 3 is the boundary in front of the full stop (tab, 1, 2, then '.').
    EXPECT_NEAR(lines[0].caretX[3], 200.0, 0.05);
}

TEST(TabLayout, TextNeverMovesLeft)
{
    const QString wide = QStringLiteral("a rather long piece of text");
    const double afterText = textWidth(wide);
    // The stop lies ahead, but the right-aligned chunk is wider than the gap.
    const auto lines = layTabs(wide + QStringLiteral("\tXXXXXXXX"), {stop(afterText + 5, TabStop::kRight)});
    // The chunk starts where the text before the tab ended.
    const double x = runX(lines[0], int(wide.size()) + 1);
    EXPECT_GE(x, lines[0].caretX[std::size_t(wide.size())]);
    EXPECT_LT(x, afterText + 2.0);
    EXPECT_TRUE(lines[0].leaders.empty());
    // A bar stop neither moves the text nor adds a leader.
    EXPECT_TRUE(layTabs(QStringLiteral("ab\tcd"), {stop(200, TabStop::kBar)})[0].leaders.empty());
}

TEST(TabLayout, LeaderFillsTheGapToTheStop)
{
    const auto lines = layTabs(QStringLiteral("Chapter\t12"), {stop(300, TabStop::kRight, TabStop::kDot)});
    ASSERT_EQ(lines[0].leaders.size(), 1u);
    const TabLeader& leader = lines[0].leaders[0];
    EXPECT_EQ(leader.leader, TabStop::kDot);
    EXPECT_NEAR(leader.startX, textWidth(QStringLiteral("Chapter")), 0.05);
    EXPECT_NEAR(leader.endX, 300.0 - textWidth(QStringLiteral("12")), 0.05);
}

TEST(TabLayout, WrappedChunkContinuesAtTheLeftEdgeUnshifted)
{
    QString text = QStringLiteral("a\t");
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("word ");
    text += QStringLiteral("\tend");
    const auto lines = layTabs(text, {}, 0.0, 200.0, QString(), 20.0);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[1].caretX.front(), 0.0);
    EXPECT_DOUBLE_EQ(lines[1].runs.front().x, 0.0);
    // The last tab, on a later line, jumps to a plain multiple of 36: the
    // first-line indent shifts stops on the first line only.
    const MeasuredLine& last = lines.back();
    const double endX = runX(last, int(text.size()) - 3);
    EXPECT_NEAR(std::fmod(endX, 36.0), 0.0, 1e-9);
    int total = 0;
    for (const MeasuredLine& line : lines)
        total += line.textLength;
    EXPECT_EQ(total, text.size());
}

TEST(TabLayout, LabelBeforeALeadingTab)
{
    const auto lines = layTabs(QStringLiteral("\tItem"), {}, 0.0, 468.0, QStringLiteral("1."));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("1. \tItem"));
    ASSERT_GE(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].start, -1);
    EXPECT_EQ(lines[0].runs[0].length, 3);
    EXPECT_DOUBLE_EQ(lines[0].runs[0].width, lines[0].runs[1].x);
    EXPECT_EQ(lines[0].caretX.size(), std::size_t(3 + 5 + 1));
}

// A chunk whose natural width differs from its last caret position (a
// glyph's overhang) got one caret too many at the next tab, so every later
// character was selected, found and drawn one place off.
TEST(TabLayout, OneCaretPerCharacterBoundary)
{
    struct Case {
        const char* text;
        bool italic;
    };
    const std::vector<Case> cases = {
        {"you must\t2391\tkey for", false}, {"staff\tf\tmore", true},     {"a\t\tb", false},
        {"\tlead\t", false},                {"sniff f\t\t\tleaf", true},  {"x\n\ty\tz", false},
    };
    for (const Case& c : cases) {
        static Document doc;
        CharProps chp = font(22, QStringLiteral("Liberation Serif"));
        chp.italic = c.italic;
        Paragraph p = paragraph(doc, QString::fromUtf8(c.text), chp);
        p.paraProps.tabs = {stop(144), stop(288)};
        const auto lines = layoutParagraph(doc, p, 0, true, 468.0, 0.0, ppp(), nullptr, 0.0);
        for (const MeasuredLine& line : lines) {
            ASSERT_EQ(line.caretX.size(), std::size_t(line.text.size()) + 1) << c.text;
            // Right after each tab the caret stands at the text that follows it.
            for (const LaidRun& run : line.runs) {
                const int i = run.start - line.textStart;
                if (run.start > 0 && p.text.at(run.start - 1) == QLatin1Char('\t')) {
                    EXPECT_NEAR(line.caretX[std::size_t(i)], run.x, 1e-6) << c.text << " at " << run.start;
                }
            }
        }
    }
}

// A footer's "left, centred mark, Page N of M": the centre stop and a right
// stop past the margin lay it on one line; with no stop left for the last
// text, it starts the next line whole instead of leaving its first letter.
TEST(TabLayout, TextAfterTheLastTabStaysWhole)
{
    const QString text = QStringLiteral("Left text\tCentred\tPage 1 of 9");
    const auto merged = layTabs(text, {stop(234, TabStop::kCenter), stop(504, TabStop::kRight)});
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_NEAR(runX(merged[0], 10), 234.0 - textWidth(QStringLiteral("Centred")) / 2, 0.05);
    EXPECT_NEAR(runX(merged[0], 18) + textWidth(QStringLiteral("Page 1 of 9")), 504.0, 0.05); // past the margin

    const struct {
        const char* name;
        QString text;
        std::vector<TabStop> stops;
        QStringList lines;
    } cases[] = {
        {"default stop past the margin", text, {stop(504, TabStop::kRight)},
         {QStringLiteral("Left text\tCentred\t"), QStringLiteral("Page 1 of 9")}},
        {"left stop with room for one letter", QStringLiteral("a\tPagination"), {stop(462)},
         {QStringLiteral("a\t"), QStringLiteral("Pagination")}},
        {"words that fit stay", QStringLiteral("a\tfits here"), {stop(400)}, {QStringLiteral("a\tfits here")}},
        {"a word wider than the room breaks after a space", QStringLiteral("a\tone two three"), {stop(440)},
         {QStringLiteral("a\tone "), QStringLiteral("two three")}},

    };
    for (const auto& c : cases) {
        QStringList texts;
        for (const MeasuredLine& line : layTabs(c.text, c.stops))
            texts << line.text;
        EXPECT_EQ(texts, c.lines) << c.name;
    }
    // Ideographs may break between any two: they go on filling the line after the tab.
    const auto ideographs = layTabs(QStringLiteral("\u2713\t") + QString(80, QChar(0x65E5)), {stop(18)});
    ASSERT_GE(ideographs.size(), 2u);
    EXPECT_GT(ideographs[0].textLength, 20);
}
