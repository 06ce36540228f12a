// The Markdown source editor and its highlighter.

#include "preview/markdown_highlighter.h"
#include "preview/qmarkdown_text_edit.h"

#include "tests/support/qt_print.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// The highlighter colours a new text on the next turn of the event loop.
void settle()
{
    // One pass over the pending events is enough, as no timer has to run out first.
    QCoreApplication::processEvents();
}

// The colour the highlighter gave the character at column of a line.
QColor colourAt(const QTextDocument& document, int line, int column)
{
    // The highlighter leaves its colours in the block's layout, not in the document's own
    // character formats, so they are read from there. A range covers start up to but not including
    // start + length, and the first one that holds the column decides. With no such range the
    // result is an invalid colour, which the tests read as "not highlighted".
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (column >= range.start && column < range.start + range.length)
            return range.format.foreground().color();
    }
    return QColor();
}

// Looks the column up as colourAt does; a character without a format range counts as not bold.
bool boldAt(const QTextDocument& document, int line, int column)
{
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (column >= range.start && column < range.start + range.length)
            return range.format.fontWeight() >= QFont::Bold;
    }
    return false;
}

} // namespace

TEST(MarkdownHighlighter, MarksTheMarkdownSyntax)
{
    QMarkdownTextEdit edit;
    // Block numbers below count these lines from 0: the heading is 0, the fence opens at 2 and
    // closes at 5, and "after" is 9.
    edit.setPlainText(QStringLiteral("# Heading\n"
                                     "plain **strong** and `code` and [link](http://x)\n"
                                     "```cpp\n"
                                     "# not a heading\n"
                                     "``\n"
                                     "```\n"
                                     "> quoted\n"
                                     "- item\n"
                                     "---\n"
                                     "after"));
    settle();
    const QTextDocument& doc = *edit.document();
    const QColor heading = colourAt(doc, 0, 2);
    const QColor code = colourAt(doc, 2, 0);
    ASSERT_TRUE(heading.isValid());
    EXPECT_TRUE(boldAt(doc, 0, 2));
    EXPECT_FALSE(colourAt(doc, 1, 0).isValid());    // plain text keeps the editor's colour
    EXPECT_TRUE(boldAt(doc, 1, 9));                   // inside **strong**
    EXPECT_TRUE(colourAt(doc, 1, 22).isValid());      // `code`
    EXPECT_TRUE(colourAt(doc, 1, 33).isValid());      // [link]
    // A fence is code until a run of the same marker at least as long closes it.
    EXPECT_TRUE(code.isValid());
    // The line starts with a hash sign, so it would take the heading colour if the open fence were
    // not carried over from the line before.
    EXPECT_EQ(colourAt(doc, 3, 2), code);
    EXPECT_NE(colourAt(doc, 3, 2), heading);
    EXPECT_EQ(colourAt(doc, 4, 0), code);
    // The block state carries the fence's marker and length from line to line. Two backticks
    // cannot close a fence of three, so block 4 still holds it; the three in block 5 do, which
    // resets the state to 0.
    EXPECT_EQ(doc.findBlockByNumber(4).userState(), MarkdownHighlighter::fenceState(QLatin1Char('`'), 3));
    EXPECT_EQ(doc.findBlockByNumber(5).userState(), 0);
    EXPECT_TRUE(colourAt(doc, 6, 3).isValid());       // quote
    EXPECT_TRUE(colourAt(doc, 7, 0).isValid());       // list marker
    EXPECT_FALSE(colourAt(doc, 7, 3).isValid());
    EXPECT_TRUE(colourAt(doc, 8, 1).isValid());       // rule
    EXPECT_FALSE(colourAt(doc, 9, 0).isValid());

    // An edit that opens a fence recolours the lines after it.
    QTextCursor cursor(edit.document()->findBlockByNumber(9));
    // The new line becomes block 9 and pushes "after" to block 10. Nobody edits that text, so its
    // new colour shows that the changed state was passed down.
    cursor.insertText(QStringLiteral("~~~~\n"));
    settle();
    EXPECT_EQ(colourAt(doc, 10, 0), code);
}

TEST(MarkdownHighlighter, FollowsTheThemeAndSurvivesHostileLines)
{
    QMarkdownTextEdit edit;
    // Three awkward lines: unclosed brackets, a run of list markers and backtick runs that do not
    // pair up. Each stays below kMaxInlineScanLength, the longest at about four fifths of it, so
    // the length limit does not spare the highlighter from them.
    const QString hostile = QString(MarkdownHighlighter::kMaxInlineScanLength / 2, QLatin1Char('[')) + QStringLiteral("]")
        + QStringLiteral("\n") + QStringLiteral("* ").repeated(MarkdownHighlighter::kMaxInlineScanLength / 4)
        + QStringLiteral("\nx ") + QStringLiteral("` ``").repeated(MarkdownHighlighter::kMaxInlineScanLength / 5)
        + QStringLiteral("\n**bold**");
    edit.setPlainText(hostile);
    settle();
    EXPECT_TRUE(edit.isHighlighting());
    // Column 3 is the o of bold. The ordinary line after the awkward ones must still get its
    // format.
    EXPECT_TRUE(boldAt(*edit.document(), 3, 3));

    const QColor light = colourAt(*edit.document(), 3, 3);
    QPalette dark = edit.palette();
    // Changing the Base colour alone has to be enough for the dark theme to be chosen.
    dark.setColor(QPalette::Base, QColor(QStringLiteral("#282a2d")));
    edit.setPalette(dark);
    settle();
    EXPECT_TRUE(edit.highlighter()->isDarkTheme());
    EXPECT_NE(colourAt(*edit.document(), 3, 3), light);
}

TEST(QMarkdownTextEditTest, HugeTextsAreShownWithoutColoursAndGutterIsOptional)
{
    QMarkdownTextEdit edit;
    edit.setPlainText(QStringLiteral("# small"));
    EXPECT_TRUE(edit.isHighlighting());
    const QString line = QStringLiteral("# ").repeated(40) + QLatin1Char('\n');
    // The division rounds down and one more copy is added, so the text always ends up above the
    // limit. With 81 characters a line and a limit of 1000, 12 + 1 copies make 1053.
    edit.setPlainText(line.repeated(QMarkdownTextEdit::kMaxHighlightedChars / line.size() + 1));
    EXPECT_FALSE(edit.isHighlighting());
    // The size is judged anew for each text, so a short one brings the colours back.
    edit.setPlainText(QStringLiteral("# small again"));
    settle();
    EXPECT_TRUE(edit.isHighlighting());
    EXPECT_TRUE(colourAt(*edit.document(), 0, 2).isValid());

    EXPECT_GT(edit.lineNumberAreaWidth(), 0);
    edit.setLineNumberEnabled(false);
    EXPECT_EQ(edit.lineNumberAreaWidth(), 0);

    // With false as the second argument no highlighter is created at all, so highlighter() is null
    // here and callers have to check it.
    QMarkdownTextEdit bare(nullptr, false);
    bare.setPlainText(QStringLiteral("# plain"));
    EXPECT_EQ(bare.highlighter(), nullptr);
    EXPECT_FALSE(bare.isHighlighting());
}
