#include "views/pdf_preview_widget.h"
#include "views/pdf_text_layout.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using TextChar = PdfPreviewWidget::TextChar;

namespace {

constexpr double kCharWidth = 8;
constexpr double kCharHeight = 10;

// Characters of `text` from (x, y), one per letter; blanks leave a gap and no character.
void addWord(std::vector<TextChar>* out, const QString& text, double x, double y, bool runStarts = false)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char(' '))
            continue;
        TextChar c;
        c.box = QRectF(x + i * kCharWidth, y, kCharWidth - 1, kCharHeight);
        c.text = text.mid(i, 1);
        c.startsRun = runStarts && (i == 0 || text.at(i - 1) == QLatin1Char(' '));
        out->push_back(c);
    }
}

// Left column at x 10, right column at x 300; the producer delivers each
// line across both columns.
std::vector<TextChar> twoColumnPage()
{
    std::vector<TextChar> chars;
    const QStringList left {QStringLiteral("alpha"), QStringLiteral("bravo"), QStringLiteral("charlie")};
    const QStringList right {QStringLiteral("delta"), QStringLiteral("echo"), QStringLiteral("foxtrot")};
    for (int line = 0; line < 3; ++line) {
        addWord(&chars, left[line], 10, 20 + line * 20);
        addWord(&chars, right[line], 300, 20 + line * 20);
    }
    return chars;
}

class TextView : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(900, 700);
        view.show();
        token = view.beginRender();
    }
    void addPage(const std::vector<TextChar>& chars, int width = 600, int height = 200)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::white);
        const int index = view.pageCount();
        view.appendRenderedPage(image, token);
        view.setPageText(index, chars, token);
    }
    QPointF centerOf(int page, int index) const { return texts.at(page).at(index).box.center(); }

    PdfPreviewWidget view;
    PdfPreviewWidget::RenderToken token;
    std::vector<std::vector<TextChar>> texts;
};

std::vector<page_text::PlacedChar> placed(const std::vector<TextChar>& chars)
{
    std::vector<page_text::PlacedChar> out;
    for (int i = 0; i < static_cast<int>(chars.size()); ++i)
        out.push_back({0, i, chars[i].box, chars[i].text});
    return out;
}

} // namespace

TEST(PageTextLayoutTest, SelectableCharacters)
{
    struct Case {
        QString text;
        QRectF box;
        double angle;
        bool selectable;
    };
    const Case cases[] = {
        {QStringLiteral("a"), QRectF(0, 0, 5, 5), 0, true},
        {QStringLiteral("a"), QRectF(0, 0, 5, 5), M_PI, true},
        {QStringLiteral("a"), QRectF(0, 0, 5, 5), M_PI / 2, false},
        {QStringLiteral("a"), QRectF(0, 0, 5, 5), 2 * M_PI - 0.1, true},
        {QStringLiteral("\r"), QRectF(0, 0, 5, 5), 0, false},
        {QStringLiteral("\n"), QRectF(0, 0, 5, 5), 0, false},
        {QString(), QRectF(0, 0, 5, 5), 0, false},
        {QStringLiteral("a"), QRectF(0, 0, 0, 5), 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(page_text::isSelectableChar(TextChar {c.box, c.text, c.angle, false}), c.selectable)
            << c.text.toStdString() << " angle " << c.angle;
    }
}

TEST(PageTextLayoutTest, RowsAndRunsFollowTheTolerances)
{
    struct Case {
        double dy;       // centre offset of the second character
        double h2;       // its height
        double gap;      // space between the two characters
        int rows;
        int runs;
    };
    const Case cases[] = {
        {1.5, 10, 1, 1, 1},  // 1.5 <= max(2, 6.5): one row
        {-4, 6, 1, 1, 1},    // a small character 4 above the centre joins the row
        {0, 10, 20, 1, 2},   // 20 > max(18, 13): two runs
        {0, 10, 15, 1, 1},   // 15 does not split
        {12, 10, 1, 2, 2},   // far below: a row of its own
    };
    for (const Case& c : cases) {
        std::vector<page_text::PlacedChar> chars;
        chars.push_back({0, 0, QRectF(0, 0, 8, 10), QStringLiteral("a")});
        const double cy = 5 + c.dy;
        chars.push_back({0, 1, QRectF(8 + c.gap, cy - c.h2 / 2, 8, c.h2), QStringLiteral("b")});
        const auto rows = page_text::groupRows(chars);
        EXPECT_EQ(static_cast<int>(rows.size()), c.rows) << c.dy << " " << c.gap;
        EXPECT_EQ(static_cast<int>(page_text::buildSegments(rows).size()), c.runs) << c.dy << " " << c.gap;
    }
}

TEST(PageTextLayoutTest, TwoColumnsReadColumnByColumn)
{
    const auto chars = twoColumnPage();
    QString text;
    for (const auto& c : page_text::readingOrder(placed(chars)))
        text += c.text;
    EXPECT_EQ(text, QStringLiteral("alphabravocharliedeltaechofoxtrot"));
}

TEST(PageTextLayoutTest, ChainedToleranceInputSortsSafely)
{
    // Centres 0.9 apart chain rows together under a tolerance comparison, the
    // input that breaks a sort with a non-transitive comparator.
    std::vector<page_text::PlacedChar> chars;
    for (int i = 0; i < 3000; ++i) {
        const double x = (i * 7919) % 500;
        chars.push_back({0, i, QRectF(x, i * 0.9, 6, 10), QStringLiteral("x")});
    }
    std::shuffle(chars.begin(), chars.end(), *QRandomGenerator::global());
    const auto ordered = page_text::readingOrder(chars);
    ASSERT_EQ(ordered.size(), chars.size());
    std::set<int> seen;
    for (const auto& c : ordered)
        seen.insert(c.index);
    EXPECT_EQ(seen.size(), chars.size());
    // The same input in another order gives the same result.
    std::reverse(chars.begin(), chars.end());
    const auto again = page_text::readingOrder(chars);
    ASSERT_EQ(again.size(), ordered.size());
    for (size_t i = 0; i < ordered.size(); ++i)
        ASSERT_EQ(again[i].index, ordered[i].index);
}

TEST_F(TextView, DragAcrossColumnsCopiesInReadingOrder)
{
    texts = {twoColumnPage()};
    addPage(texts[0]);
    // From the middle of "bravo" (left, line 2) to the middle of "echo" (right, line 2).
    const int bravoMiddle = 5 + 5 + 2;    // alpha, delta, then b r [a]
    const int echoMiddle = 5 + 5 + 5 + 1; // alpha, delta, bravo, e [c]
    ASSERT_EQ(texts[0][bravoMiddle].text, QStringLiteral("a"));
    ASSERT_EQ(texts[0][echoMiddle].text, QStringLiteral("c"));
    ASSERT_TRUE(view.selectTextDragForTesting(0, centerOf(0, bravoMiddle), 0, centerOf(0, echoMiddle)));
    EXPECT_EQ(view.selectedText(), QStringLiteral("avo\ncharlie\n\ndelta\nec"));

    // The whole page is contiguous in the producer's order and copies that way.
    ASSERT_TRUE(view.selectTextRectForTesting(0, QRectF(0, 0, 600, 200)));
    EXPECT_EQ(view.selectedText(), QStringLiteral("alpha\ndelta\nbravo\necho\ncharlie\nfoxtrot"));
    view.copySelectedText();
    EXPECT_EQ(QApplication::clipboard()->text(), view.selectedText());
}

TEST_F(TextView, SelectionAcrossPagesAndRanges)
{
    std::vector<TextChar> first;
    addWord(&first, QStringLiteral("one"), 10, 20);
    addWord(&first, QStringLiteral("two"), 10, 40);
    std::vector<TextChar> second;
    addWord(&second, QStringLiteral("three"), 10, 20);
    texts = {first, second};
    addPage(first);
    addPage(second);

    ASSERT_TRUE(view.selectTextDragForTesting(0, QPointF(0, 0), 1, QPointF(590, 190)));
    EXPECT_EQ(view.selectedText(), QStringLiteral("one\ntwo\n\nthree"));

    EXPECT_TRUE(view.selectTextRangeForTesting(0, 5, 3)); // six characters: index 5 only
    ASSERT_EQ(view.selectedPositions().size(), 1u);
    EXPECT_EQ(view.selectedText(), QStringLiteral("o"));
    EXPECT_FALSE(view.selectTextRangeForTesting(0, 6, 1));
    EXPECT_FALSE(view.selectTextRangeForTesting(0, -1, 2));
    EXPECT_FALSE(view.selectTextRangeForTesting(2, 0, 2));
    EXPECT_TRUE(view.selectedText().isEmpty());

    // A drag of less than 2 pixels selects nothing and clears the selection.
    view.selectTextRangeForTesting(0, 0, 3);
    const QPointF start = view.mapFromScene(view.pageRect(0).topLeft() + centerOf(0, 0));
    QMouseEvent press(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, start + QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &release);
    EXPECT_TRUE(view.selectedPositions().empty());
}

TEST_F(TextView, CopiedTextKeepsWordGapsThatHaveNoSpaceCharacter)
{
    // Words placed apart without space characters, as typeset documents do;
    // one line with a real space character; one word with tight kerning.
    std::vector<TextChar> chars;
    // A second column, delivered first, so that a drag from the left column
    // into it is not contiguous and takes the reading-order way.
    addWord(&chars, QStringLiteral("right column"), 300, 20);
    addWord(&chars, QStringLiteral("Permission is granted"), 10, 20);
    addWord(&chars, QStringLiteral("real"), 10, 40);
    TextChar space;
    space.box = QRectF(10 + 4 * kCharWidth, 40, kCharWidth - 1, kCharHeight);
    space.text = QStringLiteral(" ");
    chars.push_back(space);
    addWord(&chars, QStringLiteral("space"), 10 + 5 * kCharWidth, 40);
    for (int i = 0; i < 4; ++i) {
        TextChar c;
        c.box = QRectF(10 + i * (kCharWidth - 1.5), 60, kCharWidth - 1, kCharHeight);
        c.text = QString(QLatin1Char("kern"[i]));
        chars.push_back(c);
    }
    texts = {chars};
    addPage(chars);

    const int all = static_cast<int>(chars.size());
    ASSERT_TRUE(view.selectTextRangeForTesting(0, 11, all - 11));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Permission is granted\nreal space\nkern"));
    ASSERT_TRUE(view.selectTextDragForTesting(0, centerOf(0, 21), 0, centerOf(0, 10)));
    // Columns by their left edges: the lines below start further left than "is granted".
    EXPECT_EQ(view.selectedText(), QStringLiteral("real space\nkern\n\nis granted\n\nright column"));
}

TEST_F(TextView, MouseDragSelects)
{
    texts = {twoColumnPage()};
    addPage(texts[0]);
    const QPointF origin = view.pageRect(0).topLeft();
    const QPoint from = view.mapFromScene(origin + centerOf(0, 0));
    const QPoint to = view.mapFromScene(origin + centerOf(0, 4));
    QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    QMouseEvent move(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &release);
    EXPECT_EQ(view.selectedText(), QStringLiteral("alpha"));
}

TEST_F(TextView, WordSelection)
{
    std::vector<TextChar> chars;
    addWord(&chars, QStringLiteral("hello world"), 10, 20); // no blank character is delivered
    TextChar space;
    space.box = QRectF(200, 20, 4, 10);
    space.text = QStringLiteral(" ");
    chars.push_back(space);
    texts = {chars};
    addPage(chars);
    const QRectF page = view.pageRect(0);
    const QPointF onWorld = centerOf(0, 7);
    EXPECT_TRUE(view.selectWordForTesting(0, onWorld.x() / page.width(), onWorld.y() / page.height()));
    EXPECT_EQ(view.selectedText(), QStringLiteral("world"));
    EXPECT_FALSE(view.selectWordForTesting(0, 202 / page.width(), 25 / page.height())); // nearest is the blank
}

TEST_F(TextView, FindMatchesInReadingOrder)
{
    std::vector<TextChar> first;
    addWord(&first, QStringLiteral("ab Ab aaa"), 10, 20);
    std::vector<TextChar> runs;
    addWord(&runs, QStringLiteral("hello world"), 10, 20, true);
    std::vector<TextChar> noRuns;
    addWord(&noRuns, QStringLiteral("hello world"), 10, 20, false);
    std::vector<TextChar> split;
    addWord(&split, QStringLiteral("wor"), 10, 20);
    std::vector<TextChar> splitEnd;
    addWord(&splitEnd, QStringLiteral("ld"), 10, 20);
    std::vector<TextChar> wide;
    TextChar smile;
    smile.box = QRectF(10, 20, 8, 10);
    smile.text = QString::fromUcs4(U"\U0001F600", 1);
    wide.push_back(smile);
    texts = {first, runs, noRuns, split, splitEnd, wide};
    for (const auto& page : texts)
        addPage(page);

    struct Case {
        QString query;
        int matches;
    };
    const Case cases[] = {
        {QStringLiteral("AB"), 2},
        {QStringLiteral("aa"), 1},       // "aaa" holds one match, not two
        {QStringLiteral("o w"), 1},      // only where runs put a blank
        {QStringLiteral("ow"), 1},       // the page without runs reads "helloworld"
        {QStringLiteral(" world"), 1},
        {QStringLiteral("world"), 2},    // not across the page break
        {QStringLiteral("   "), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.setFindQuery(c.query), c.matches) << c.query.toStdString();

    ASSERT_EQ(view.setFindQuery(smile.text), 1);
    EXPECT_EQ(view.selectedPositions().size(), 1u);

    ASSERT_EQ(view.setFindQuery(QStringLiteral("world")), 2);
    EXPECT_EQ(view.currentFindMatch(), 0);
    EXPECT_EQ(view.selectedText(), QStringLiteral("world"));
    EXPECT_FALSE(view.showFindMatch(-1));
    EXPECT_FALSE(view.showFindMatch(2));
    EXPECT_EQ(view.currentFindMatch(), 0);
    EXPECT_TRUE(view.showFindMatch(1));
    EXPECT_EQ(view.selectedPositions().front().page, 2);
    view.clearFind();
    EXPECT_EQ(view.findMatchCount(), 0);
    EXPECT_TRUE(view.selectedPositions().empty());
}

// The packed text layer gives back what the producer delivered: texts of one,
// two and more code units, line breaks and turned characters left out of
// selection, and boxes a copy, a search and a word selection read.
TEST_F(TextView, PackedLayerRoundTripsWhatWasDelivered)
{
    std::vector<TextChar> chars;
    const QString bold = QString::fromUcs4(U"\U0001D400", 1); // a letter beyond the BMP
    auto add = [&](const QString& text, double x, double angle = 0) {
        chars.push_back(TextChar {QRectF(x, 20, 7, 10), text, angle, false});
    };
    add(QStringLiteral("a"), 10);
    add(bold, 18);
    add(QStringLiteral("b"), 26);
    add(QStringLiteral("xyz"), 40);      // one character drawn as three letters
    add(QStringLiteral("\r"), 48);
    add(QStringLiteral("c"), 56, M_PI / 2); // vertical: not selectable
    add(QStringLiteral("d"), 64, M_PI);     // upside down: selectable
    texts = {chars};
    addPage(chars);

    ASSERT_TRUE(view.selectTextRangeForTesting(0, 0, 7));
    EXPECT_EQ(view.selectedPositions().size(), 5u);
    EXPECT_EQ(view.selectedText(), QStringLiteral("a") + bold + QStringLiteral("b xyz d"));
    EXPECT_EQ(view.setFindQuery(QStringLiteral("XYZ")), 1);
    EXPECT_EQ(view.selectedPositions().front().index, 3);
    EXPECT_EQ(view.setFindQuery(bold + QStringLiteral("b")), 1);
    EXPECT_EQ(view.selectedPositions().size(), 2u);
    ASSERT_TRUE(view.selectWordForTesting(0, 12.0 / 600, 25.0 / 200));
    EXPECT_EQ(view.selectedText(), QStringLiteral("a") + bold + QStringLiteral("b"));
    ASSERT_TRUE(view.selectTextRectForTesting(0, QRectF(39, 19, 10, 12)));
    EXPECT_EQ(view.selectedText(), QStringLiteral("xyz"));
}
