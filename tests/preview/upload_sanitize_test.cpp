/*
 * Checks how Markdown is made inert before upload: table rows holding complete HTML elements
 * become code blocks, other tags are escaped, and links with dangerous schemes are disarmed, while
 * code stays as written. The first tests run prepareForUpload as a whole and pass its output to
 * hasActiveContent, so that a wrong idea of where code begins or ends shows up. The later ones
 * test row fencing and target checks separately and feed in very long inputs. The tests share no
 * state.
 */
#include "preview/markdown_upload_sanitize.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace otl_markdown;

namespace {

// Stops at the first NUL, so the test text containing one has to be assembled from pieces instead.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

TEST(UploadSanitize, OutputKeepsCodeAndEscapesEverythingElse)
{
    struct Case {
        const char* name;
        const char* in;
        const char* out;
    };
    // Code is left alone because a reader shows it literally, so the cases probe where code really
    // ends. A fence indented by four spaces is indented code and opens nothing, and a fence inside
    // a list item ends with that item, so the image after each is escaped. A dangerous link target
    // gets a "#" in front, which turns it into a fragment: "javascript:alert(1)" becomes
    // "#javascript:alert(1)". Where that cannot work, each "[" is replaced, even inside a code
    // span.
    const Case cases[] = {
        {"iframe row becomes an html block", "| <iframe src=\"x\"></iframe> |\n| --- |\nafter",
         "```html\n<iframe src=\"x\"></iframe>\n```\nafter"},
        {"ordinary table", "| a | b |\n|---|---|\n| 1 | 2 |", "| a | b |\n|---|---|\n| 1 | 2 |"},
        {"script tags", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"script in a fence", "```\n<script>alert(1)</script>\n```", "```\n<script>alert(1)</script>\n```"},
        {"script in a tilde fence", "~~~ js\n<script>x</script>\n~~~", "~~~ js\n<script>x</script>\n~~~"},
        {"image with a handler", "see <img src=x onerror=\"alert(1)\"> here",
         "see &lt;img src=x onerror=&quot;alert(1)&quot;&gt; here"},
        {"anchor with a script target", "<a href=\"javascript:alert(1)\">x</a>",
         "&lt;a href=&quot;javascript:alert(1)&quot;&gt;x&lt;/a&gt;"},
        {"comment", "a <!-- hidden --> b", "a &lt;!-- hidden --&gt; b"},
        {"html block", "<div>\n*x*\n</div>", "&lt;div&gt;\n*x*\n&lt;/div&gt;"},
        {"code span", "use `<b>` or <b>bold</b>", "use `<b>` or &lt;b&gt;bold&lt;/b&gt;"},
        {"indented fence is no fence", "    ```\n<img src=x onerror=alert(1)>",
         "    ```\n&lt;img src=x onerror=alert(1)&gt;"},
        {"a list item ends its fence", "- a\n\n  ```\n  code\n- b <img src=x onerror=alert(1)>",
         "- a\n\n  ```\n  code\n- b &lt;img src=x onerror=alert(1)&gt;"},
        {"indented code", "para\n\n    <b>code</b>", "para\n\n    <b>code</b>"},
        {"script link", "[x](javascript:alert(1))", "[x](#javascript:alert(1))"},
        {"script link in capitals", "[x](JaVaScRiPt:alert(1))", "[x](#JaVaScRiPt:alert(1))"},
        {"file link", "[x](file:///etc/passwd)", "[x](#file:///etc/passwd)"},
        {"data link", "[x](data:text/html,hi)", "[x](#data:text/html,hi)"},
        {"script autolink", "<javascript:alert(1)>", "<#javascript:alert(1)>"},
        {"script reference", "[x]\n\n[x]: vbscript:msgbox", "[x]\n\n[x]: #vbscript:msgbox"},
        {"embedded image", "![i](data:image/png;base64,AAAA)", "![i](data:image/png;base64,AAAA)"},
        {"svg image", "![i](data:image/svg+xml;base64,AAAA)", "![i](#data:image/svg+xml;base64,AAAA)"},
        {"ordinary links", "[a](https://example.com/?a=1&b=2) <https://example.com> [b](../c.md) a < b",
         "[a](https://example.com/?a=1&b=2) <https://example.com> [b](../c.md) a < b"},
        // An obfuscated target cannot be disarmed in place: no link survives.
        {"entity in a script target", "[x](&#106;avascript:alert(1)) `[k]`", "&#91;x](&#106;avascript:alert(1)) `&#91;k]`"},
        {"lone carriage returns", "a\r<img src=x onerror=alert(1)>\r\nb", "a\n&lt;img src=x onerror=alert(1)&gt;\nb"},
    };
    for (const Case& c : cases) {
        const QString out = prepareForUpload(q(c.in));
        EXPECT_EQ(out, q(c.out)) << c.name;
        // The detector must also accept the ordinary links and the code that were left unchanged.
        EXPECT_FALSE(hasActiveContent(out)) << c.name;
    }

    // A NUL character ends nothing.
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b <img src=x onerror=alert(1)> c");
    EXPECT_EQ(prepareForUpload(withNul),
              QStringLiteral("a") + QChar(0) + QStringLiteral("b &lt;img src=x onerror=alert(1)&gt; c"));
}

// Escaping a tag can change what the following lines mean. In the first input the div block
// swallows the first fence line, so the image sits in the second fence as code. With the div
// escaped, the first two fence lines pair up and the image lands outside, live again. One pass
// over the original structure is therefore not enough.
TEST(UploadSanitize, EscapingThatShiftsTheStructureIsCaught)
{
    const char* inputs[] = {
        // The tag hides a fence line; once escaped, that fence pairs with the real one.
        "<div>\n```\nx\n\n```\n<img src=x onerror=alert(1)>\n```",
        // The tag hides a backtick; once escaped, the code span after it shifts.
        "<a title=\"`\">` <img src=x onerror=alert(1)> `x`",
        // Table cells end code spans for some readers and not for others.
        "| `a | b` <img src=x onerror=alert(1)> `c` |\n|---|---|",
        "| `<img src=x onerror=alert(1)>|` |\n|---|---|",
        // A code span that ends on the next line.
        "a `b\nc` <img src=x onerror=alert(1)> `d`",
        "# Title `x\n<img src=x onerror=alert(1)> `y`",
        // Fences inside list items.
        "- ```\n  a\n  ```\n```\n<x>\n```\n<img src=x onerror=alert(1)>\n```",
        " ```\n x\n```\n<img src=x onerror=alert(1)>\n```",
        // A multi-line tag.
        "<img\nsrc=x\nonerror=alert(1)>",
    };
    for (const char* input : inputs) {
        // Makes sure the input is active to begin with; otherwise the check after it would prove
        // nothing.
        ASSERT_TRUE(hasActiveContent(q(input))) << input;
        const QString out = prepareForUpload(q(input));
        // Only the property is checked, not the exact text, since several outputs would be
        // acceptable.
        EXPECT_FALSE(hasActiveContent(out)) << input << "\n->\n" << out.toStdString();
    }
}

TEST(UploadSanitize, TableRowFencing)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // A fenced row loses its outer bars, and a separator line right below goes with it, since it
    // would have no header left. Rows that do not qualify must come back unchanged.
    const Case cases[] = {
        // Header row with its separator, then an ordinary row.
        {"|<script>x</script>|\n| :---: | --- |\n| a | b |", "```html\n<script>x</script>\n```\n| a | b |"},
        // Only the complete element counts; an opening tag alone is left to the escaping.
        {"| <iframe src=x> |", "| <iframe src=x> |"},
        // A row inside a fence stays code.
        {"```\n| <embed src=x></embed> |\n```", "```\n| <embed src=x></embed> |\n```"},
        // Not a row: no bar.
        {"<style>p{}</style>", "<style>p{}</style>"},
        // Names are matched whole and in any case; the closer must follow the opener's end.
        {"| <scripts>x</scripts> |", "| <scripts>x</scripts> |"},
        {"| <scripts><SCRIPT type=x>y</Script> |", "```html\n<scripts><SCRIPT type=x>y</Script>\n```"},
        {"| <script>x</style> |", "| <script>x</style> |"},
        {"| <script x</script> |", "| <script x</script> |"},
        {"| <object data=x></object> |", "```html\n<object data=x></object>\n```"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fenceHtmlTableRows(q(c.in)), q(c.out)) << c.in;

    // Blank lines at both ends are dropped and line ends become "\n"; if nothing remains, the
    // result is an empty string and not an empty fence.
    EXPECT_EQ(htmlCodeFence(q("\n\n<b>x</b>\r\ny\n\n")), q("```html\n<b>x</b>\ny\n```"));
    EXPECT_EQ(htmlCodeFence(q("\n\n")), QString());
}

// A long row of openers: each is looked at once, not once per opener.
TEST(UploadSanitize, LongRowOfOpenersIsFencedOrLeft)
{
    // 200000 openers make 1.6 million characters, enough for a search to the end of the row from
    // each opener to become impractically slow.
    const QString openers = QStringLiteral("<script>").repeated(200000);
    const QString row = QStringLiteral("|") + openers;
    EXPECT_EQ(fenceHtmlTableRows(row), row);
    // These openers lack even their ">", so the search for the end of the tag must not start over
    // for each one either.
    const QString unclosed = QStringLiteral("|") + QStringLiteral("<script ").repeated(200000);
    EXPECT_EQ(fenceHtmlTableRows(unclosed), unclosed);
    // A single closer at the end completes an element, and the whole row goes into one block.
    EXPECT_EQ(fenceHtmlTableRows(row + QStringLiteral("</script>|")),
              QStringLiteral("```html\n") + openers + QStringLiteral("</script>\n```"));
    EXPECT_FALSE(hasActiveContent(prepareForUpload(row)));
}

TEST(UploadSanitize, UnsafeTargets)
{
    struct Case {
        const char* target;
        bool image;
        bool unsafe;
    };
    // The scheme is compared in any case, after leading blanks and control characters and with
    // tabs inside it ignored; a space inside breaks it, so "java script:x" passes. It must start
    // the target, which is why "./javascript:x" is harmless. The image flag matters for data
    // targets: PNG and JPEG pass as images, PNG is refused as a link, and SVG is refused even as
    // an image.
    const Case cases[] = {
        {"javascript:alert(1)", false, true},
        {"  JAVASCRIPT:alert(1)", false, true},
        {"java\tscript:alert(1)", false, true},
        {"\x01javascript:x", false, true},
        {"vbscript:x", false, true},
        {"file:///etc/passwd", true, true},
        {"data:text/html;base64,AA", false, true},
        {"data:image/png;base64,AA", false, true},
        {"data:image/png;base64,AA", true, false},
        {"data:image/jpeg,AA", true, false},
        {"data:image/svg+xml,<svg/>", true, true},
        {"https://example.com/javascript:x", false, false},
        {"mailto:a@example.com", false, false},
        {"C:\\docs\\a.md", false, false},
        {"./javascript:x", false, false},
        {"#javascript:x", false, false},
        {"java script:x", false, false},
        {"", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isUnsafeLinkTarget(q(c.target), c.image), c.unsafe) << c.target;
}

TEST(UploadSanitize, PathologicalInputStaysBounded)
{
    // Each line repeats a construct that could make scanning start over or make escaping shift the
    // structure again and again. No time is measured: runaway work shows as a test that does not
    // finish.
    const QString inputs[] = {
        QString(QStringLiteral("<a ")).repeated(50000),
        QString(QStringLiteral("`<b>")).repeated(50000),
        QString(QStringLiteral("[x](javascript:1)\n")).repeated(20000),
        QString(QStringLiteral("<div>\n```\n")).repeated(20000),
        QString(QStringLiteral("| `a | <b>` |\n|---|---|\n")).repeated(20000),
    };
    for (const QString& input : inputs)
        EXPECT_FALSE(hasActiveContent(prepareForUpload(input)));
}
