#include "markdown/html_nesting.h"
#include "markdown/markdown_limits.h"
#include "markdown/markdown_renderer.h"

#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// The passes leave `out` empty when nothing changes; the helpers hand back
// the text as the page would then hold it.
std::string limited(const std::string& html)
{
    const QString text = QString::fromStdString(html);
    QString out;
    return markdown::limitNestingAndLists(text, &out) ? out.toStdString() : html;
}

std::string split(const std::string& html)
{
    const QString text = QString::fromStdString(html);
    QString out;
    return markdown::limitNestingAndLists(text, &out) ? out.toStdString() : html;
}

std::string items(int from, int count)
{
    std::string text;
    for (int i = from; i < from + count; ++i)
        text += "<li>" + std::to_string(i) + "</li>\n";
    return text;
}

// Deepest element nesting of well-formed markup, by counting its tags.
int maxDepth(const std::string& html)
{
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        if (html.compare(at, 2, "</") == 0)
            --depth;
        else if (html.compare(at, 3, "<br") != 0 && html.compare(at, 4, "<img") != 0)
            deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

} // namespace

TEST(HtmlNesting, ShallowMarkupStaysExactlyAsItWas)
{
    const int limit = markdown::kMaxHtmlNesting;
    const std::string cases[] = {
        "",
        "plain text with a lone < and a > sign",
        "<p>one <em>two <strong>three</strong></em></p>\n<ul><li>item</li></ul>",
        // Void elements, self-closed tags and comments open nothing.
        repeated("<br>", 1000) + repeated("<img src=\"a.png\">", 1000) + repeated("<x-y/>", 1000)
            + repeated("<!-- <div> -->", 1000) + repeated("<hr />", 1000),
        // A '>' inside a quoted attribute value does not end the tag.
        "<a title=\"a > b\" href='x>y'>link</a>",
        repeated("<div>", limit) + "deep" + repeated("</div>", limit),
    };
    for (const std::string& html : cases)
        EXPECT_EQ(limited(html), html) << html.substr(0, 80);
}

TEST(HtmlNesting, DeeperElementsLoseTheirTagsButKeepTheirText)
{
    const int limit = markdown::kMaxHtmlNesting;
    const std::string deep = repeated("<blockquote>", 5000) + "<p>x &amp; y</p>" + repeated("</blockquote>", 5000)
        + "<p>after</p>";
    const std::string out = limited(deep);
    EXPECT_EQ(maxDepth(out), limit);
    EXPECT_EQ(out, repeated("<blockquote>", limit) + "x &amp; y" + repeated("</blockquote>", limit) + "<p>after</p>");

    // Mixed inline and block nesting, as md4c writes it for "****x****" or "- - - x".
    const std::string mixed = repeated("<ul>\n<li>", 3000) + "<em>x</em>" + repeated("</li>\n</ul>", 3000);
    EXPECT_EQ(maxDepth(limited(mixed)), limit);

    // Past an unterminated tag nothing more is read; what came before is limited.
    const std::string open = repeated("<span>", 200) + "<span title=\"never closed" + repeated("<span>", 200);
    const std::string cut = limited(open);
    EXPECT_EQ(cut, repeated("<span>", limit) + "<span title=\"never closed" + repeated("<span>", 200));
}

TEST(HtmlNesting, PathologicalMarkdownRendersAsAShallowPage)
{
    // A few kilobytes each that nest thousands of elements deep.
    const QString inputs[] = {
        QString(20000, QLatin1Char('>')) + QStringLiteral(" quoted\n"),
        QStringLiteral("- ").repeated(4000) + QStringLiteral("listed\n"),
        QString(20000, QLatin1Char('*')) + QStringLiteral("stressed") + QString(20000, QLatin1Char('*')) + QLatin1Char('\n'),
        QStringLiteral("<span>").repeated(40000) + QStringLiteral("spanned\n"),
    };
    const char* const words[] = {"quoted", "listed", "stressed", "spanned"};
    for (int i = 0; i < 4; ++i) {
        QTextBrowser view;
        QString error;
        ASSERT_TRUE(MarkdownRenderer::setHtml(inputs[i], QUrl(), view, &error)) << qPrintable(error);
        EXPECT_TRUE(view.toPlainText().contains(QLatin1String(words[i]))) << words[i];
    }
}

TEST(HtmlListLength, LongBulletListsAreSplit)
{
    const int limit = markdown::kMaxListItems;
    // Lists within the limit, items of nested lists and numbered lists (the
    // view cannot go on counting in a second list) leave the page as it was.
    const std::string kept[] = {
        "<ul>\n" + items(1, limit) + "</ul>\n",
        "<ul>\n<li>outer<ul>\n" + items(1, limit) + "</ul></li>\n" + items(2, limit - 1) + "</ul>\n",
        "<ol start=\"5\">\n" + items(5, 3 * limit) + "</ol>\n",
    };
    for (const std::string& html : kept)
        EXPECT_EQ(split(html), html);

    const std::string bullets = "<ul class=\"x\">\n" + items(1, 2 * limit + 1) + "</ul>\n";
    EXPECT_EQ(split(bullets), "<ul class=\"x\">\n" + items(1, limit) + "</ul>\n<ul class=\"x\">\n"
                                  + items(limit + 1, limit) + "</ul>\n<ul class=\"x\">\n" + items(2 * limit + 1, 1)
                                  + "</ul>\n");
    // A long list inside a numbered one is split all the same.
    const std::string inner = "<ol>\n<li>a<ul>\n" + items(1, limit + 1) + "</ul></li>\n</ol>\n";
    EXPECT_EQ(split(inner), "<ol>\n<li>a<ul>\n" + items(1, limit) + "</ul>\n<ul>\n" + items(limit + 1, 1)
                                + "</ul></li>\n</ol>\n");
}

TEST(HtmlListLength, LongMarkdownListRendersEveryItem)
{
    // Forty thousand items in one bullet list: every one shown, in order.
    QString markdown;
    for (int i = 1; i <= 40000; ++i)
        markdown += QStringLiteral("- item %1\n").arg(i);
    QTextBrowser view;
    QString error;
    ASSERT_TRUE(MarkdownRenderer::setHtml(markdown, QUrl(), view, &error)) << qPrintable(error);
    const QString shown = view.toPlainText();
    EXPECT_TRUE(shown.contains(QLatin1String("item 1\n")));
    EXPECT_TRUE(shown.endsWith(QLatin1String("item 40000")));
    EXPECT_EQ(shown.count(QLatin1String("item ")), 40000);
}
