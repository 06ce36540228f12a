/*
 * Checks how text, links and font names are prepared for HTML and CSS, using tables of inputs and
 * expected results. Escaping has three entry points that must agree, while links are judged by two
 * separate rules: one for the text of an href, one for a parsed QUrl.
 */
#include "core/html_safety.h"

#include <QUrl>

#include <gtest/gtest.h>

TEST(HtmlSafety, EscapeWithEachOption)
{
    struct Case {
        const char* text;
        int options;
        const char* expected;
    };
    // With SpaceRuns the first space of a run stays and each later one becomes &#160;, so three
    // spaces give one plain and two rewritten.
    const Case cases[] = {
        {"a<b & \"c\" > d's", 0, "a&lt;b &amp; &quot;c&quot; &gt; d's"},
        {"x\ny\tz  w", 0, "x\ny\tz  w"},
        {"x\ny\tz", html::LineBreaks, "x<br>y\tz"},
        {"x\ny\tz", html::LineBreaks | html::Tabs, "x<br>y&emsp;z"},
        {"a   b", html::SpaceRuns, "a &#160;&#160;b"},
        {"  x", html::SpaceRuns, " &#160;x"},
        // The run is seen across the first rewritten character too.
        {"&  x", html::SpaceRuns, "&amp; &#160;x"},
        {"", html::LineBreaks, ""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(html::escape(text, c.options), QString::fromUtf8(c.expected)) << c.text;
        EXPECT_EQ(html::escape(QStringView(text), c.options), QString::fromUtf8(c.expected)) << c.text;
        // The leading ">" shows that appending leaves earlier text alone; escaping the whole
        // string would turn it into &gt;.
        QString appended = QStringLiteral(">");
        html::appendEscaped(appended, text, c.options);
        EXPECT_EQ(appended, QLatin1Char('>') + QString::fromUtf8(c.expected)) << c.text;
    }
    EXPECT_EQ(html::escape(QStringLiteral("a\"b")), QStringLiteral("a\"b").toHtmlEscaped());
    EXPECT_STREQ(html::entity(u'"'), "&quot;");
    // The apostrophe has no entity, so callers must expect null, and escaped text belongs in
    // double-quoted attributes.
    EXPECT_EQ(html::entity(u'\''), nullptr);
}

TEST(HtmlSafety, LinksOnlyToTheWebMailAndThePage)
{
    // The text is judged as written: "http:" needs its two slashes and a leading space is refused,
    // but the scheme's case does not matter.
    const std::pair<const char*, bool> written[] = {
        {"http://example.com", true}, {"HTTPS://example.com", true}, {"mailto:a@b.c", true}, {"#anchor", true},
        {"http:example.com", false},  {"javascript:alert(1)", false}, {"file:///etc/passwd", false},
        {" http://x", false},         {"data:text/html,x", false},    {"", false},
    };
    for (const auto& [href, safe] : written)
        EXPECT_EQ(html::isSafeLink(QString::fromUtf8(href)), safe) << href;

    // "#anchor" passes as a link above but fails here, because a lone fragment has no scheme.
    const std::pair<const char*, bool> urls[] = {
        {"http://example.com", true}, {"HTTPS://example.com/a", true}, {"mailto:a@b.c", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"#anchor", false}, {"relative/x.html", false},
    };
    for (const auto& [text, openable] : urls)
        EXPECT_EQ(html::isOpenableUrl(QUrl(QString::fromUtf8(text), QUrl::TolerantMode)), openable) << text;
    EXPECT_FALSE(html::isOpenableUrl(QUrl()));
}

TEST(HtmlSafety, FontNamesCannotLeaveTheirCssString)
{
    // Quotes, semicolon, brace, angle brackets, backslash and control characters are dropped;
    // outer spaces and non-ASCII letters stay. The literal is split after \x7F because the
    // following "a" would be read as another hex digit.
    const std::pair<QString, QString> names[] = {
        {QStringLiteral("Times New Roman"), QStringLiteral("Times New Roman")},
        {QStringLiteral("a';}<b>\"\\x"), QStringLiteral("abx")},
        {QStringLiteral("Ar\x01i\x7F" "al\u0085"), QStringLiteral("Arial")},
        {QStringLiteral(" 宋体 "), QStringLiteral(" 宋体 ")},
    };
    for (const auto& [name, safe] : names)
        EXPECT_EQ(html::safeCssFontName(name), safe) << name.toStdString();
}
