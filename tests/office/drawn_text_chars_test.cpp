/*
 * Checks the character boxes that `appendDrawnTextChars` records for text drawn in a rectangle.
 * `drawn` calls it with one fixed font, and the expected positions are computed from the metrics
 * of that same font, so no pixel values are written down. The cases cover how lines stack and
 * align, how the rectangle clips, how the transform maps boxes, and input that yields no
 * characters.
 */
#include "office/drawn_text_chars.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace {

using Chars = std::vector<PageTextChar>;

// Expected and actual positions both depend on this font, so the tests hold whatever its exact
// metrics are.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    return font;
}

Chars drawn(const QString& text, const QRectF& rect, int flags, const QTransform& transform = QTransform())
{
    Chars out;
    appendDrawnTextChars(&out, text, testFont(), rect, flags, transform);
    return out;
}

QString textOf(const Chars& chars)
{
    QString text;
    for (const auto& c : chars)
        text += c.text;
    return text;
}

TEST(DrawnTextCharsTest, LinesStackFromTheVerticalAlignmentAndEachStartsARun)
{
    const double lineHeight = QFontMetricsF(testFont()).height();
    const QRectF rect(10, 20, 300, 100);
    // Three lines are stacked in a rectangle 100 high that starts at y = 20. With a line height of
    // 14, for example, the block is 42 high and its top would be 20, 49 or 78.
    const struct {
        int flags;
        double firstTop;
    } cases[] = {
        {Qt::AlignLeft | Qt::AlignTop, 20},
        {Qt::AlignLeft | Qt::AlignVCenter, 20 + (100 - 3 * lineHeight) / 2},
        {Qt::AlignLeft | Qt::AlignBottom, 20 + 100 - 3 * lineHeight},
    };
    for (const auto& c : cases) {
        // The empty middle line yields nothing but still takes its height.
        const Chars chars = drawn(QStringLiteral("ab\n\ncd"), rect, c.flags);
        // Also guarantees the four characters that are read by index below.
        ASSERT_EQ(textOf(chars), QStringLiteral("abcd")) << c.flags;
        EXPECT_NEAR(chars[0].box.top(), c.firstTop, 1e-6) << c.flags;
        // Index 2 is the "c" of the third line, two line heights below the first although the line
        // between them is empty.
        EXPECT_NEAR(chars[2].box.top(), c.firstTop + 2 * lineHeight, 1e-6) << c.flags;
        EXPECT_NEAR(chars[0].box.height(), lineHeight, 1e-6);
        // Only the first character of each line starts a run, which keeps "ab" and "cd" apart.
        EXPECT_EQ(std::vector<bool>({chars[0].startsRun, chars[1].startsRun, chars[2].startsRun, chars[3].startsRun}),
                  std::vector<bool>({true, false, true, false}));
        EXPECT_EQ(chars[1].angle, 0);
        EXPECT_NEAR(chars[1].box.left(), chars[0].box.right(), 1e-6);
    }
}

TEST(DrawnTextCharsTest, HorizontalAlignmentMovesTheLineInsideTheRectangle)
{
    const QString text = QStringLiteral("word");
    // The free space is 200 minus this width. A word 40 wide would start at 160 when right-aligned
    // and at 80 when centred.
    const double natural = QFontMetricsF(testFont()).horizontalAdvance(text);
    const QRectF rect(0, 0, 200, 30);
    const Chars left = drawn(text, rect, Qt::AlignLeft);
    const Chars right = drawn(text, rect, Qt::AlignRight);
    const Chars centre = drawn(text, rect, Qt::AlignHCenter);
    ASSERT_EQ(right.size(), 4u);
    EXPECT_NEAR(left.front().box.left(), 0, 1e-6);
    EXPECT_NEAR(right.back().box.right(), 200, 1.0);
    EXPECT_NEAR(right.front().box.left(), 200 - natural, 1.0);
    EXPECT_NEAR(centre.front().box.left(), (200 - natural) / 2, 1.0);
}

TEST(DrawnTextCharsTest, TheRectangleClipsBoxesAndTheTransformMapsThem)
{
    // Eight letters do not fit in a width of 25. Characters wholly outside are dropped, and the
    // one that crosses the edge is kept with a narrower box.
    const QRectF narrow(0, 0, 25, 30);
    const Chars clipped = drawn(QStringLiteral("wwwwwwww"), narrow, Qt::AlignLeft | Qt::AlignVCenter);
    ASSERT_FALSE(clipped.empty());
    EXPECT_LT(clipped.size(), 8u);
    EXPECT_NEAR(clipped.back().box.right(), 25, 1e-6); // the last one is cut at the edge
    for (const auto& c : clipped)
        EXPECT_TRUE(narrow.contains(c.box)) << c.box.left();

    const Chars plain = drawn(QStringLiteral("ab"), QRectF(5, 5, 100, 30), Qt::AlignLeft);
    // Different factors for the two axes would expose a mix-up: left edges double while heights
    // triple.
    const Chars scaled = drawn(QStringLiteral("ab"), QRectF(5, 5, 100, 30), Qt::AlignLeft, QTransform::fromScale(2, 3));
    ASSERT_EQ(scaled.size(), 2u);
    EXPECT_NEAR(scaled[1].box.left(), plain[1].box.left() * 2, 1e-6);
    EXPECT_NEAR(scaled[1].box.height(), plain[1].box.height() * 3, 1e-6);
}

TEST(DrawnTextCharsTest, ZeroWidthCharactersGetAThinBoxAndEmptyInputsNothing)
{
    // The accent is a combining mark that adds no width of its own. It still gets an entry, so
    // copied text keeps it, with a box 0.1 wide instead of an empty one.
    const Chars marks = drawn(QString::fromUtf8("e\u0301x"), QRectF(0, 0, 100, 30), Qt::AlignLeft);
    ASSERT_EQ(marks.size(), 3u);
    bool thin = false;
    for (const auto& c : marks)
        thin = thin || qFuzzyCompare(c.box.width(), 0.1);
    EXPECT_TRUE(thin);

    EXPECT_TRUE(drawn(QString(), QRectF(0, 0, 100, 30), 0).empty());
    // A rectangle with no width, or with a negative height, has no room for a character, so
    // nothing is recorded.
    EXPECT_TRUE(drawn(QStringLiteral("a"), QRectF(0, 0, 0, 30), 0).empty());
    EXPECT_TRUE(drawn(QStringLiteral("a"), QRectF(0, 0, 100, -1), 0).empty());
    // A null output list has to be tolerated; the test passes if this call returns.
    appendDrawnTextChars(nullptr, QStringLiteral("a"), testFont(), QRectF(0, 0, 10, 10), 0, QTransform());
}

} // namespace
