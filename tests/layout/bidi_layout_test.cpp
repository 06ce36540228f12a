// Right-to-left paragraphs: laid out from the right, aligned relative to
// their direction, every character with edges of its own.
#include "layout/page_painter.h"
#include "layout/paginator.h"
#include "tests/layout/layout_fixtures.h"

#include <gtest/gtest.h>

using namespace docmodel;
using namespace layout_test;

namespace {

const QString kMixed = QStringLiteral("\u0648\u062B\u064A\u0642\u0629 \u062A\u062C\u0631\u0628\u0629 : 123 abc");

// The visual left and right edge of a laid line's text, in page points.
std::pair<double, double> inkOf(const LaidLine& line)
{
    const auto [left, right] = laidCharEdges(line, 0, int(line.text.size()));
    const double offset = lineAlignmentOffset(line);
    return {line.x + offset + left, line.x + offset + right};
}

} // namespace

TEST(BidiLayout, AlignmentAndIndentsFollowTheParagraphDirection)
{
    const struct {
        const char* name;
        QString text;
        bool bidi;
        int alignment;
        bool atRight; // the text ends at the right edge less the start indent
    } cases[] = {
        {"rtl start", kMixed, true, ParaProps::kLeft, true},
        {"rtl end", kMixed, true, ParaProps::kRight, false},
        {"rtl latin text", QStringLiteral("Latin words only!"), true, ParaProps::kLeft, true},
        {"ltr mixed text", kMixed, false, ParaProps::kLeft, false},
        {"ltr right", kMixed, false, ParaProps::kRight, true},
    };
    for (const auto& c : cases) {
        Document doc;
        doc.sections.emplace_back();
        Paragraph p = paragraph(doc, c.text, font(24, QStringLiteral("DejaVu Sans")));
        p.paraProps.bidi = c.bidi;
        p.paraProps.alignment = c.alignment;
        p.paraProps.indentLeftTwips = 400;  // the start side
        p.paraProps.indentRightTwips = 200; // the end side
        doc.mainStory = {block(p)};
        const LaidPage page = paginate(doc).pages.front();
        ASSERT_EQ(page.bodyLines.size(), 1u) << c.name;
        const LaidLine& line = page.bodyLines.front();
        const double contentLeft = 72.0;
        const double contentRight = 612.0 - 72.0;
        const double startIndent = 20.0;
        const double endIndent = 10.0;
        const auto [left, right] = inkOf(line);
        if (c.atRight)
            EXPECT_NEAR(right, contentRight - (c.bidi ? startIndent : endIndent), 0.6) << c.name;
        else
            EXPECT_NEAR(left, contentLeft + (c.bidi ? endIndent : startIndent), 0.6) << c.name;

        // Every character keeps a box of its own within the line's ink, and
        // the runs cover the text left to right with positive widths.
        for (int i = 0; i < line.text.size(); ++i) {
            const auto [a, b] = laidCharEdges(line, i, 1);
            EXPECT_GT(b - a, 0.1) << c.name << " character " << i;
            EXPECT_GE(line.x + lineAlignmentOffset(line) + a, left - 0.6) << c.name << " character " << i;
        }
        int covered = 0;
        for (const LaidRun& run : line.runs) {
            EXPECT_GT(run.width, 0.0) << c.name;
            covered += run.length;
        }
        EXPECT_EQ(covered, line.text.size()) << c.name;
    }
}

TEST(BidiLayout, AJustifiedRightToLeftParagraphEndsAtTheRight)
{
    Document doc;
    doc.sections.emplace_back();
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("\u0643\u0644\u0645\u0629 ");
    Paragraph p = paragraph(doc, text.trimmed(), font(24, QStringLiteral("DejaVu Sans")));
    p.paraProps.bidi = true;
    p.paraProps.alignment = ParaProps::kJustify;
    doc.mainStory = {block(p)};
    const LaidPage page = paginate(doc).pages.front();
    ASSERT_GE(page.bodyLines.size(), 2u);
    for (const LaidLine& line : page.bodyLines)
        EXPECT_NEAR(inkOf(line).second, 612.0 - 72.0, 0.6);
    // The last line is not stretched: it stays short of the left margin.
    EXPECT_GT(inkOf(page.bodyLines.back()).first, 72.0 + 20.0);
}

// A word is laid as one run, marks and all, so that its letters join.
TEST(BidiLayout, AWordWithMarksStaysOneRun)
{
    Document doc;
    doc.sections.emplace_back();
    Paragraph p = paragraph(doc, QStringLiteral("\u0628\u0650\u0633\u0652\u0645\u0650"), font(24, QStringLiteral("DejaVu Sans")));
    p.paraProps.bidi = true;
    doc.mainStory = {block(p)};
    const LaidPage page = paginate(doc).pages.front();
    ASSERT_EQ(page.bodyLines.size(), 1u);
    EXPECT_EQ(page.bodyLines.front().runs.size(), 1u);
}
