#include "core/html_nesting.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// How deep the rich-text engine itself nests the tables it reads from `html`.
int engineTableDepth(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return html::tableNesting(document);
}

QString nested(const QString& open, int levels)
{
    QString html;
    for (int i = 0; i < levels; ++i)
        html += open.arg(i);
    return html;
}

} // namespace

TEST(HtmlNesting, TablesDeeperThanTheBoundBecomeParagraphs)
{
    const QString deep = QStringLiteral("<html><body>") + nested(QStringLiteral("<table><tr><td>a%1</td><td>"), 14)
        + QStringLiteral("end</td></tr></table></body></html>");
    ASSERT_EQ(engineTableDepth(deep), 14);
    const QString flat = html::flattenDeepTables(deep);
    EXPECT_EQ(engineTableDepth(flat), html::kMaxTableNesting);
    EXPECT_EQ(flat.count(QStringLiteral("<table>")), html::kMaxTableNesting);
    QTextDocument document;
    document.setHtml(flat);
    const QString text = document.toPlainText();
    for (int i = 0; i < 14; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("a%1").arg(i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("a13\nend"))) << text.toStdString();

    // Tables side by side, however many, and a page with none stay as written.
    const QString siblings = nested(QStringLiteral("<table><tr><td>%1</td></tr></table>"), 30);
    EXPECT_EQ(html::flattenDeepTables(siblings).constData(), siblings.constData());
    const QString plain = QStringLiteral("<p>&#116;able &amp; chairs</p>");
    EXPECT_EQ(html::flattenDeepTables(plain).constData(), plain.constData());
}

TEST(HtmlNesting, EverySpellingTheEngineReadsIsCounted)
{
    // Each opens or hides a table the way the engine reads it; twelve levels
    // of it inside one another must come out at the bound.
    const char* const spellings[] = {
        "<TABLE><tr><td>x%1",
        "< table><tr><td>x%1",
        "<tab&#108;e><tr><td>x%1",
        "<ta&#x62;le><tr><th>x%1",
        "<\"table\"><tr><td>x%1",
        "<table><tr><td>x%1<p title=\"a></table>\">",
        "<table><tr><td>x%1<!-- </table> -->",
        "<table><tr><td>x%1<p x= 'y></table>'>",
        "<table><tr><td>x%1</table/x>",
        "<table><tr><td>x%1</ table>",
        "<table><tr><td>x%1<p / \"x>\">",
        "<td>o<table><tr><td>x%1", // a cell outside any table opens one
        "<td>o</td><table><tr><td>x%1",
        "<table><table><tr><td>x%1</table>", // a table outside a cell nests past its close
        "<table><tr><td>x%1</td><table><tr><td>y</table>",
    };
    for (const char* spelling : spellings) {
        const QString deep = nested(QString::fromLatin1(spelling), 12);
        EXPECT_GT(engineTableDepth(deep), html::kMaxTableNesting) << spelling;
        const QString flat = html::flattenDeepTables(deep);
        EXPECT_LE(engineTableDepth(flat), html::kMaxTableNesting) << spelling;
        QTextDocument document;
        document.setHtml(flat);
        EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("x11"))) << spelling;
    }
}

TEST(HtmlNesting, MarkupReadOtherwiseThanByTheEngineKeepsItsText)
{
    // Cells outside a table around a quoted name: the engine nests one more
    // table than the reader counts, so the page comes as its text.
    const QString odd = QStringLiteral("<td></tr><td><TABLE><tr><th><\"table\"><tr><td>")
        + nested(QStringLiteral("<table><tr><td>x%1"), 6);
    const QString bounded = html::boundedRichText(odd);
    EXPECT_LE(engineTableDepth(bounded), html::kMaxTableNesting);
    QTextDocument shown;
    shown.setHtml(bounded);
    EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("x5"))) << shown.toPlainText().toStdString();

    QTextDocument own;
    html::setBoundedHtml(&own, odd);
    EXPECT_LE(html::tableNesting(own), html::kMaxTableNesting);
    EXPECT_TRUE(own.toPlainText().contains(QStringLiteral("x5")));

    // Markup the reader follows keeps its tables.
    const QString ordinary = nested(QStringLiteral("<table><tr><td>x%1"), 3);
    EXPECT_EQ(html::boundedRichText(ordinary), ordinary);
}
