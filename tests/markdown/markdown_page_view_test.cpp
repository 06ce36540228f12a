// The Markdown page as the text view receives and lays it out: code blocks
// as one box, task items with ballot boxes, lines that hold a picture, and
// inputs whose layout used to block the window (the test program's ctest
// TIMEOUT turns such a hang into a failure).
#include "markdown/html_nesting.h"
#include "markdown/html_postprocess.h"
#include "markdown/markdown_limits.h"
#include "markdown/markdown_renderer.h"
#include "tests/markdown/markdown_test_helpers.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

class MarkdownPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = glimra_test::makeTempDir(QStringLiteral("page"));
        view.resize(800, 600);
        view.show();
    }
    // Shows the Markdown and lays the whole page out.
    void show(const QString& markdown)
    {
        QString error;
        ASSERT_TRUE(MarkdownRenderer::setHtml(markdown, QUrl::fromLocalFile(folder + QLatin1Char('/')), view, &error))
            << error.toStdString();
        QTextDocument* document = view.document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
    }
    QTextBlock blockStartingWith(const QString& text) const
    {
        for (QTextBlock block = view.document()->firstBlock(); block.isValid(); block = block.next()) {
            if (block.text().startsWith(text))
                return block;
        }
        return QTextBlock();
    }
    QString folder;
    QTextBrowser view;
};

QString withoutBreaks(QString text)
{
    return text.remove(QChar(0x200B));
}

} // namespace

TEST_F(MarkdownPage, CodeBlockLinesFormOneBox)
{
    show(QStringLiteral("Intro\n\n```sh\nmake build\nmake test\nmake install\n```\n\n    int x;\n    int y;\n"));
    for (const char* line : {"make build", "make test", "make install", "int x;", "int y;"}) {
        const QTextBlock block = blockStartingWith(QLatin1String(line));
        ASSERT_TRUE(block.isValid()) << line;
        EXPECT_EQ(block.blockFormat().lineHeightType(), int(QTextBlockFormat::ProportionalHeight)) << line;
        EXPECT_EQ(block.blockFormat().lineHeight(), 100) << line;
        EXPECT_TRUE(block.blockFormat().background().style() != Qt::NoBrush) << line;
    }
    // Consecutive lines of a block touch: no band of page between their backgrounds.
    QAbstractTextDocumentLayout* layout = view.document()->documentLayout();
    const QRectF build = layout->blockBoundingRect(blockStartingWith(QStringLiteral("make build")));
    const QRectF test = layout->blockBoundingRect(blockStartingWith(QStringLiteral("make test")));
    EXPECT_NEAR(build.bottom(), test.top(), 0.5);
    // Prose keeps the page's line height.
    EXPECT_EQ(blockStartingWith(QStringLiteral("Intro")).blockFormat().lineHeight(), 155);
}

TEST_F(MarkdownPage, TaskItemsShowBallotBoxes)
{
    const QString html = MarkdownRenderer::markdownToHtml(
        QStringLiteral("- [x] done\n- [ ] open\n- plain\n\n1. [X] numbered\n\n`<input type=\"checkbox\">`\n"),
        markdown::markdownStyleSheet(view.palette(), view.font()), QUrl(), 600, nullptr);
    EXPECT_TRUE(html.contains(QStringLiteral("<li class=\"task-list-item\">\u2611 done</li>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<li class=\"task-list-item\">\u2610 open</li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<li>plain</li>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<li class=\"task-list-item\">\u2611 numbered</li>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<input type=\"checkbox\" class=")));
    // Text that only looks like the box stays text.
    EXPECT_TRUE(html.contains(QStringLiteral("<code>&lt;input type=&quot;checkbox&quot;&gt;</code>")));
}

TEST_F(MarkdownPage, LinesHoldingAPictureKeepItsHeight)
{
    glimra_test::writeFile(folder + QStringLiteral("/pic.png"), markdown_test::pngBytes(120, 80));
    const QString words = QStringLiteral("and text after it, running on so that the line wraps onto a second line and a third "
                                         "line of plain words, more words and still more words to fill them. ")
                              .repeated(3);
    show(QStringLiteral("Text before ![p](pic.png) ") + words + QStringLiteral("\n\n") + words + QStringLiteral("\n"));
    const QTextBlock mixed = blockStartingWith(QStringLiteral("Text before"));
    const QTextBlock plain = blockStartingWith(QStringLiteral("and text after"));
    ASSERT_TRUE(mixed.isValid() && plain.isValid());
    const QTextLayout* picture = mixed.layout();
    const QTextLayout* prose = plain.layout();
    ASSERT_GE(picture->lineCount(), 2);
    ASSERT_GE(prose->lineCount(), 3);
    // The line with the picture is the picture and a line's spacing, not half as tall again.
    const double pictureLine = picture->lineAt(1).y() - picture->lineAt(0).y();
    const double textLine = prose->lineAt(1).y() - prose->lineAt(0).y();
    EXPECT_LT(pictureLine, 80 + textLine);
    EXPECT_GT(pictureLine, 80);
    // Its lines of text are spaced as the page's others, within a pixel.
    ASSERT_GE(picture->lineCount(), 3);
    EXPECT_NEAR(picture->lineAt(2).y() - picture->lineAt(1).y(), textLine, 1.0);
}

TEST(MarkdownPictureLines, OnlyBlocksThatHoldAPictureAreSpaced)
{
    const QString spacing = QStringLiteral(" style=\"-qt-line-height-type:line-distance;line-height:9px\"");
    struct Case {
        QString html;
        QString expected;
    };
    const Case cases[] = {
        {QStringLiteral("<p>a <img src=\"x.png\" alt=\"x\"> b</p>"),
         QStringLiteral("<p%1>a <img src=\"x.png\" alt=\"x\"> b</p>").arg(spacing)},
        {QStringLiteral("<p>plain</p><ul><li class=\"task-list-item\">t <img src=\"y\" /></li></ul>"),
         QStringLiteral("<p>plain</p><ul><li class=\"task-list-item\"%1>t <img src=\"y\" /></li></ul>").arg(spacing)},
        // The innermost block, once for two pictures.
        {QStringLiteral("<li><p><img src=\"a\"><img src=\"b\"></p></li>"),
         QStringLiteral("<li><p%1><img src=\"a\"><img src=\"b\"></p></li>").arg(spacing)},
        // A block with a style of its own (a generated picture's paragraph) is left alone.
        {QStringLiteral("<p style=\"text-align:center;line-height:100%\"><img src=\"data:\"></p>"),
         QStringLiteral("<p style=\"text-align:center;line-height:100%\"><img src=\"data:\"></p>")},
        {QStringLiteral("<p>no picture</p>"), QStringLiteral("<p>no picture</p>")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markdown::spacePictureLines(c.html, 9), c.expected) << c.html.toStdString();
    EXPECT_EQ(markdown::spacePictureLines(cases[0].html, 0), cases[0].html);
    EXPECT_EQ(markdown::pictureLineDistance(QStringLiteral("body{font-size:10pt;}")), 0);
    EXPECT_GT(markdown::pictureLineDistance(QStringLiteral("body{font-family:'DejaVu Sans';font-size:10pt;line-height:1.55;}")), 0);
}

TEST(MarkdownLongRuns, BreakOpportunitiesOnlyWhereARunIsTooLong)
{
    const int k = markdown::kMaxUnbrokenRun;
    const QString run = QString(k, QLatin1Char('x'));
    const QChar zw(0x200B);
    struct Case {
        QString html;
        QString expected; // empty: unchanged
    };
    const Case cases[] = {
        {QStringLiteral("<p>%1</p>").arg(run), QString()},
        {QStringLiteral("<p>%1y</p>").arg(run), QStringLiteral("<p>%1%2y</p>").arg(run, zw)},
        // Inline markup does not end a run, a block does; a blank does.
        {QStringLiteral("<p>%1<em>y</em></p>").arg(run), QStringLiteral("<p>%1<em>%2y</em></p>").arg(run, zw)},
        {QStringLiteral("<p>%1</p><p>y</p>").arg(run), QString()},
        {QStringLiteral("<p>%1 y</p>").arg(run), QString()},
        // Inside a tag nothing changes; an entity counts as one character.
        {QStringLiteral("<img src=\"%1%1\">").arg(run), QString()},
        {QStringLiteral("<p>%1&amp;</p>").arg(run.left(k - 1)), QString()},
        {QStringLiteral("<p>%1&amp;y</p>").arg(run.left(k - 1)), QStringLiteral("<p>%1&amp;%2y</p>").arg(run.left(k - 1), zw)},
        // A surrogate pair is never split; scripts without spaces break anywhere.
        {run.left(k - 1) + QString::fromUcs4(U"\U0001D400\U0001D400", 2),
         run.left(k - 1) + QString::fromUcs4(U"\U0001D400", 1) + zw + QString::fromUcs4(U"\U0001D400", 1)},
        {QString(3 * k, QChar(0x4E2D)), QString()},
    };
    for (const Case& c : cases) {
        QString out;
        const bool changed = markdown::breakLongRuns(c.html, k, &out);
        EXPECT_EQ(changed, !c.expected.isEmpty()) << c.html.left(40).toStdString();
        if (changed) {
            EXPECT_EQ(out, c.expected) << c.html.left(40).toStdString();
        }
    }
}

// Any Markdown file is shown within moments: one paragraph of 400 K and of
// 800 K letters without a break, and 768 KiB of backtick runs, each laid out
// whole. A regression hangs and the ctest TIMEOUT of this program fails it.
TEST_F(MarkdownPage, UnbrokenRunsAndBacktickRunsAreLaidOutWhole)
{
    QString backticks;
    for (int i = 1; backticks.size() < 768 * 1024; ++i)
        backticks += QLatin1Char('e') + QString(i, QLatin1Char('`'));
    backticks.truncate(768 * 1024);
    for (const QString& markdown : {QString(400 * 1000, QLatin1Char('x')), QString(800 * 1000, QLatin1Char('x')), backticks}) {
        show(markdown);
        // Everything that was within the shown head is on the page.
        const QString shown = withoutBreaks(view.toPlainText());
        EXPECT_GE(shown.size(), qMin(markdown.size(), int(markdown::kMaxRenderedMarkdownBytes)) - 1);
        EXPECT_GT(view.document()->size().height(), 1000);
    }
}
