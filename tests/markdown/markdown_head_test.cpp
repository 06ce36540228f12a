/*
 * Measures how much of a Markdown text may be shown when its UTF-8 bytes and its table cells are
 * both limited. Each row gives markdownHead a text and an allowance, then compares the returned
 * prefix, the shown and total counts and the cut flags. The first test exercises the byte
 * allowance with its rules for lines, characters and code fences. The second exercises the cell
 * allowance and ends by checking which limit is reported when bytes run out first.
 */
#include "markdown/markdown_head.h"
#include "tests/markdown/markdown_test_helpers.h"

#include <gtest/gtest.h>

using markdown::MarkdownHead;
using markdown::markdownHead;

TEST(MarkdownHead, CutsAtLineBreaksAndBeforeALateOpenFence)
{
    const QString abc = QStringLiteral("abc\n").repeated(3);
    // With 20 bytes allowed, a fence that opens at byte 11 and is still open at the cut is dropped
    // whole, so 11 bytes remain. A fence that opens at byte 3 is kept and cut at byte 19, the last
    // line end that fits. In the last row the longer closing fence ends at byte 45 of 47; if it
    // were not recognised, the head would fall back to byte 25.
    const struct {
        const char* name;
        QString text;
        qint64 maxBytes;
        QString shown;
        qint64 shownBytes;
        qint64 totalBytes;
    } cases[] = {
        {"fits", QStringLiteral("one\ntwo\n"), 8, QStringLiteral("one\ntwo\n"), 8, 8},
        {"empty", QString(), 4, QString(), 0, 0},
        {"last whole line", QStringLiteral("aaa\nbbb\nccc\n"), 9, QStringLiteral("aaa\nbbb\n"), 8, 12},
        {"bytes, not characters", QString::fromUtf8("\xC3\xA9\xC3\xA9\n\xC3\xA9\xC3\xA9\n"), 7,
         QString::fromUtf8("\xC3\xA9\xC3\xA9\n"), 5, 10},
        {"overlong line", QStringLiteral("abcdefgh"), 5, QStringLiteral("abcde"), 5, 8},
        {"never half a surrogate pair", QString::fromUtf8("a\xF0\x9F\x98\x80z"), 4, QStringLiteral("a"), 1, 6},
        {"fence opened late is left out", QStringLiteral("0123456789\n```\n") + abc + QStringLiteral("```\n"), 20,
         QStringLiteral("0123456789\n"), 11, 31},
        {"fence opened early is cut", QStringLiteral("ab\n```\n") + abc + abc + QStringLiteral("```\n"), 20,
         QStringLiteral("ab\n```\n") + abc, 19, 35},
        {"closed fence", QStringLiteral("0123456789\n```\nx\n```\n") + QStringLiteral("y\n").repeated(5), 22,
         QStringLiteral("0123456789\n```\nx\n```\n"), 21, 31},
        {"backticks do not close tildes", QStringLiteral("0123456789\n~~~\n```\nabc\nabc\n"), 22,
         QStringLiteral("0123456789\n"), 11, 27},
        {"indented fence, closed with a longer one",
         QStringLiteral("012345678901234567890123\n   ```\nab\n  `````  \n") + abc, 47,
         QStringLiteral("012345678901234567890123\n   ```\nab\n  `````  \n"), 45, 57},
    };
    for (const auto& c : cases) {
        const MarkdownHead head = markdownHead(c.text, c.maxBytes);
        // The length counts UTF-16 units, as left expects, while the byte counts are UTF-8. For a
        // line of two accented letters that is 3 units and 5 bytes.
        EXPECT_EQ(c.text.left(head.length), c.shown) << c.name;
        EXPECT_EQ(head.shownBytes, c.shownBytes) << c.name;
        EXPECT_EQ(head.totalBytes, c.totalBytes) << c.name;
        EXPECT_EQ(head.isCut(), c.shownBytes < c.totalBytes) << c.name;
    }
}

TEST(MarkdownHead, EndsBeforeTheTableRowThatPassesTheCellAllowance)
{
    const QString table = QStringLiteral("| a | b | c |\n|---|:-:|--:|\n| 1 | 2 | 3 |\n| 4 | 5 | 6 |\n"); // 9 cells
    const QString firstRows = QStringLiteral("| a | b | c |\n|---|:-:|--:|\n| 1 | 2 | 3 |\n");
    // A row counts as many cells as the delimiter row has columns, and the delimiter row itself
    // counts none. With 7 cells allowed, the header and one row make 6, and the next row would
    // make 9. When the header alone is too much, the table is left out entirely. Tables add up: 9
    // cells and a second header of 3 just fill an allowance of 12.
    const struct {
        const char* name;
        QString text;
        qint64 maxCells;
        QString shown;
        qint64 shownCells;
        qint64 totalCells;
    } cases[] = {
        {"fits", table, 9, table, 9, 9},
        {"rows past it", QStringLiteral("intro\n\n") + table, 7, QStringLiteral("intro\n\n") + firstRows, 6, 9},
        {"a header row past it leaves the table out", QStringLiteral("intro\n\n") + table, 2, QStringLiteral("intro\n\n"),
         0, 9},
        {"tables together", table + QStringLiteral("\n") + table, 12,
         table + QStringLiteral("\n| a | b | c |\n|---|:-:|--:|\n"), 12, 18},
        {"no pipe ends a table", table + QStringLiteral("text\nmore text\n"), 9, table + QStringLiteral("text\nmore text\n"),
         9, 9},
        {"rows keep the delimiter's columns", QStringLiteral("a|b\n-|-\n1|2|3|4\n5\n"), 3, QStringLiteral("a|b\n-|-\n"), 2,
         4},
        {"in a block quote", QStringLiteral("> a | b\n> --|--\n> 1 | 2\n"), 3, QStringLiteral("> a | b\n> --|--\n"), 2, 4},
        {"fenced code is no table", QStringLiteral("```\n") + table + QStringLiteral("```\n"), 1,
         QStringLiteral("```\n") + table + QStringLiteral("```\n"), 0, 0},
        {"pipes without a delimiter row", QStringLiteral("a | b\nc | d\n|x|\n"), 1, QStringLiteral("a | b\nc | d\n|x|\n"), 0,
         0},
        {"a dash line is no delimiter row without a pipe", QStringLiteral("a | b\n---\n| 1 | 2 |\n"), 1,
         QStringLiteral("a | b\n---\n| 1 | 2 |\n"), 0, 0},
    };
    for (const auto& c : cases) {
        // A byte allowance of 1 MiB is far above these texts, so only the cells can end the head.
        const MarkdownHead head = markdownHead(c.text, 1 << 20, c.maxCells);
        EXPECT_EQ(c.text.left(head.length), c.shown) << c.name;
        EXPECT_EQ(head.shownTableCells, c.shownCells) << c.name;
        EXPECT_EQ(head.totalTableCells, c.totalCells) << c.name;
        EXPECT_EQ(head.cutAtTableCells, c.shown != c.text) << c.name;
        EXPECT_EQ(head.isCut(), c.shown != c.text) << c.name;
        EXPECT_EQ(head.shownBytes, c.shown.toUtf8().size()) << c.name;
    }

    // The byte allowance ending the head first is no cut at the cells.
    const MarkdownHead bytes = markdownHead(QStringLiteral("intro\n\n") + table, 8, 7);
    // The intro takes 7 of the 8 bytes allowed and the table's first line does not fit, so the
    // head ends there before a cell is counted.
    EXPECT_EQ(bytes.length, 7);
    EXPECT_FALSE(bytes.cutAtTableCells);
    EXPECT_EQ(bytes.shownTableCells, 0);
}
