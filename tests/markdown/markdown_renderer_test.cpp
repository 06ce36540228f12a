/*
 * Checks the path from Markdown text or a file to the page shown in a text view. The free tests
 * look at the style sheet and at the HTML that markdownToHtml returns, once against md4c's own
 * output. The fixture tests go through renderFile or setHtml into a real QTextBrowser and read
 * back its document, margins, base URL and picture widths. Oversized input must give a shortened
 * page under a notice, while the Markdown handed back stays whole. The last test finds the
 * renderer through the registry by file name.
 */
#include "core/html_nesting.h"
#include "core/renderer_registry.h"
#include "markdown/markdown_limits.h"
#include "markdown/markdown_renderer.h"
#include "renderers/install_renderers.h"
#include "tests/markdown/markdown_test_helpers.h"
#include "tests/support/dispatch_request.h"
#include "core/document_format.h"

#include <QFile>
#include <QFont>
#include <QPalette>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <gtest/gtest.h>
#include <md4c-html.h>

#include <string>

using namespace markdown_test;

namespace {

// The four roles get colours that differ from one another, so a style rule that takes its colour
// from the wrong role fails the comparison.
QPalette paletteWithBase(const QColor& base)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, QColor(QStringLiteral("#101112")));
    palette.setColor(QPalette::PlaceholderText, QColor(QStringLiteral("#777778")));
    palette.setColor(QPalette::Link, QColor(QStringLiteral("#0000ee")));
    return palette;
}

// Returns the first group of the first match, or an empty string without a match, so a rule
// missing from the style sheet shows up as a plain mismatch.
QString capture(const QString& text, const char* pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern)).match(text).captured(1);
}

// Widths of the pictures of a document, in order.
QList<double> imageWidths(const QTextDocument& document)
{
    QList<double> widths;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A picture in a QTextDocument is a character with an image format, so the fragments
        // within each block have to be walked, not just the blocks.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                widths << format.toImageFormat().width();
        }
    }
    return widths;
}

QString body(const QString& html)
{
    // The 6 is the length of the opening tag. The page must contain that tag, because a failed
    // search gives -1 and the cut would then start at position 5.
    const int start = html.indexOf(QLatin1String("<body>")) + 6;
    return html.mid(start, html.lastIndexOf(QLatin1String("</body>")) - start);
}

QString toHtml(const QString& markdown, int maxImageWidth = 900, const QUrl& base = QUrl())
{
    return MarkdownRenderer::markdownToHtml(markdown, QStringLiteral("p{}"), base, maxImageWidth, nullptr);
}

} // namespace

TEST(MarkdownStyleSheet, ColoursFontAndReadBack)
{
    // The two greys lie on either side of the switch between the dark and the light scheme: a
    // lightness of 127 gives the dark code background and 128 the light one.
    const struct {
        QColor base;
        const char* code;
        const char* rule;
    } palettes[] = {
        {QColor::fromHsl(0, 0, 127), "#2d3036", "#3c3f43"},
        {QColor::fromHsl(0, 0, 128), "#f3f5f8", "#e0e3e7"},
    };
    for (const auto& p : palettes) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(9);
        const QString css = markdown::markdownStyleSheet(paletteWithBase(p.base), font);
        EXPECT_EQ(capture(css, "pre\\{background:\\s*(#[0-9a-fA-F]+)"), QString::fromLatin1(p.code));
        EXPECT_EQ(capture(css, "solid\\s+(#[0-9a-fA-F]+)"), QString::fromLatin1(p.rule));
        EXPECT_EQ(capture(css, "font-size:\\s*([0-9.]+)pt"), QStringLiteral("9.0"));
        // The pattern cannot run past a closing brace, so the colour found belongs to the body
        // rule and not to a later one.
        EXPECT_EQ(capture(css, "body\\{[^}]*?color:\\s*(#[0-9a-fA-F]+)"), QStringLiteral("#101112"));
        EXPECT_EQ(capture(css, "body\\{[^}]*?background:(#[0-9a-fA-F]+)"), p.base.name());
        EXPECT_EQ(capture(css, "blockquote\\{[^}]*?color:(#[0-9a-fA-F]+)"), QStringLiteral("#777778"));
        EXPECT_EQ(capture(css, "a\\{color:(#[0-9a-fA-F]+)"), QStringLiteral("#0000ee"));
        EXPECT_TRUE(css.endsWith(QLatin1String("img{max-width:100%;}")));
    }

    QFont pixelFont(QStringLiteral("O'Brien Sans"));
    pixelFont.setPixelSize(14);
    // The apostrophe in the family name must be escaped, or it would end the quoted CSS string. A
    // pixel size is turned into points at 96 pixels and 72 points to the inch: 14 * 72 / 96 =
    // 10.5.
    const QString css = markdown::markdownStyleSheet(QPalette(), pixelFont);
    EXPECT_TRUE(css.startsWith(QLatin1String("body{font-family:'O\\'Brien Sans';font-size:10.5pt;")));
}

TEST(MarkdownStyleSheet, ImageWidthLimitFollowsTheViewport)
{
    // The limit is the viewport width less 48, held between 64 and 900. So 500 gives 452, 100
    // would give 52 and is raised to 64, and 948 reaches 900 exactly.
    const std::pair<int, int> cases[] = {{100, 64}, {2000, 900}, {500, 452}, {0, 64}, {948, 900}};
    for (const auto& [viewport, limit] : cases)
        EXPECT_EQ(markdown::imageWidthLimit(viewport), limit) << viewport;
}

TEST(MarkdownToHtml, WrapsTheBodyInThePage)
{
    const QString css = QStringLiteral("body{color:#000000;}");
    EXPECT_EQ(MarkdownRenderer::markdownToHtml(QString(), css, QUrl(), 900, nullptr),
              QStringLiteral("<html><head><style>body{color:#000000;}</style></head><body></body></html>"));
    // The byte-order mark has to go, since with it in front the line would not start with # and
    // would be no heading. The %1 in the text must survive, so the page cannot be put together by
    // filling placeholders in text that already holds the body.
    EXPECT_EQ(MarkdownRenderer::markdownToHtml(QStringLiteral("\uFEFF# Hi %1"), css, QUrl(), 900, nullptr),
              QStringLiteral("<html><head><meta charset=\"utf-8\"><style>body{color:#000000;}</style></head>"
                             "<body><h1>Hi %1</h1>\n</body></html>"));
}

TEST(MarkdownToHtml, PageIsMd4cOutputDecodedAndWrapped)
{
    // Characters of every UTF-8 length, entities md4c decodes (U+0000 becomes
    // U+FFFD) and text long enough for many output chunks.
    const QString markdown = QStringLiteral("# \u00e9t\u00e9 \u4e2d\u6587 \U0001F600\n\n&#128512; &#0; &amp; &lt;b&gt; "
                                            "*\u00fcber* `\u00e7a`\n\n")
                                 .repeated(300);
    const QByteArray utf8 = markdown.toUtf8();
    std::string html;
    // md4c hands over its output in pieces that are not null-terminated, so the size must be used.
    // Without a capture the lambda converts to the plain function pointer md4c takes, and the
    // string travels through the user data pointer.
    auto append = [](const MD_CHAR* text, MD_SIZE size, void* out) {
        static_cast<std::string*>(out)->append(text, size);
    };
    // The flags have to select the same Markdown dialect as the renderer does, or the two pages
    // could not be compared. A result of 0 means success.
    ASSERT_EQ(md_html(utf8.constData(), MD_SIZE(utf8.size()), append, &html, 0x3F0C, MD_HTML_FLAG_SKIP_UTF8_BOM), 0);
    const QString css = QStringLiteral("p{margin:0;}");
    // The bytes are decoded once, after the pieces are joined, so a character split between two
    // pieces could do no harm. The two-argument arg fills both places in one pass and does not
    // search the inserted HTML for placeholders.
    EXPECT_EQ(MarkdownRenderer::markdownToHtml(markdown, css, QUrl(), 900, nullptr),
              QStringLiteral("<html><head><meta charset=\"utf-8\"><style>%1</style></head><body>%2</body></html>")
                  .arg(css, QString::fromUtf8(html.data(), int(html.size()))));
}

TEST(MarkdownToHtml, CodeBlocksEndWithTheirLastLine)
{
    // The text view would show the line break before the block's end as an
    // empty last line; inline code and raw text keep theirs.
    const struct {
        // Exactly one line break is taken off the end of a block: a blank last line inside the
        // fence leaves its own break, so the code ends in a and one break. An empty block has
        // nothing to remove.
        const char* markdown;
        const char* body;
    } cases[] = {
        {"```\none\ntwo\n```\n", "<pre><code>one\ntwo</code></pre>\n"},
        {"```cpp\na\n\n```\n", "<pre><code class=\"language-cpp\">a\n</code></pre>\n"},
        {"    indented\n", "<pre><code>indented</code></pre>\n"},
        {"```\n```\n", "<pre><code></code></pre>\n"},
        {"`x`\n", "<p><code>x</code></p>\n"},
    };
    for (const auto& c : cases) {
        // The expected body is compared between its two tags, so extra output before or after the
        // block fails as well.
        const QString page = MarkdownRenderer::markdownToHtml(QString::fromUtf8(c.markdown), QString(), QUrl(), 900, nullptr);
        EXPECT_TRUE(page.contains(QStringLiteral("<body>") + QString::fromUtf8(c.body) + QStringLiteral("</body>")))
            << c.markdown << " -> " << page.toStdString();
    }
}

TEST(MarkdownToHtml, CommonDocumentsRenderWithoutLoss)
{
    const QString markdown = QStringLiteral(
        "# Project\n\nSome *emphasis*, **strong** and ~~gone~~ text.\n\n"
        "| a | b |\n|---|:-:|\n| 1 | 2 |\n\n"
        "- [x] done\n- [ ] open\n\n"
        "Visit www.example.org, https://example.org/x or mail me@example.org. See [[Wiki Page]].\n\n"
        "Inline $e^{i\\pi}+1=0$ and\n\n$$\\frac{a}{b}$$\n\n"
        "```mermaid\ngraph LR\nA --> B\n```\n\n"
        "```cpp\nint main() { return 1 < 2; }\n```\n\n> quoted\n\n1. one\n2. two\n\n---\n");
    const QString html = body(toHtml(markdown));
    for (const char* fragment : {"<h1>Project</h1>", "<em>emphasis</em>", "<strong>strong</strong>", "<del>gone</del>",
                                 "<th>a</th>", "<th align=\"center\">b</th>", "<td>1</td>",
                                 "<li class=\"task-list-item\">\u2611 done</li>",
                                 "<a href=\"http://www.example.org\">www.example.org</a>",
                                 "<a href=\"https://example.org/x\">https://example.org/x</a>",
                                 "<a href=\"mailto:me@example.org\">me@example.org</a>",
                                 "<x-wikilink data-target=\"Wiki Page\">Wiki Page</x-wikilink>",
                                 ">Inline <img src=\"data:image/png;base64,",
                                 "<p style=\"text-align:center;line-height:100%\"><img src=\"data:image/png;base64,",
                                 "<code class=\"language-cpp\">int main() { return 1 &lt; 2; }",
                                 "<blockquote>\n<p>quoted</p>", "<li>two</li>", "<hr>"}) {
        EXPECT_TRUE(html.contains(QString::fromUtf8(fragment))) << fragment;
    }
    // Equations and mermaid blocks first appear in md4c's HTML as markup of their own. Neither may
    // remain once they have been replaced by pictures.
    EXPECT_FALSE(html.contains(QLatin1String("x-equation")));
    EXPECT_FALSE(html.contains(QLatin1String("language-mermaid")));
    // One inline equation, one display equation and one diagram make the three pictures.
    EXPECT_EQ(html.count(QLatin1String("<img ")), 3);
}

TEST(MarkdownToHtml, LargeDocumentWithManyEquationsAndDiagrams)
{
    const QString filler = QStringLiteral("Some running text with *emphasis* and a [link](https://example.org).\n\n");
    QString markdown;
    for (int n = 0; n < 200; ++n) {
        // The filler is 70 bytes, so 72 copies in 200 rounds give 1,008,000 bytes, which alone
        // passes the size asserted below.
        markdown += filler.repeated(72);
        // Odd rounds add a display equation and even rounds an inline one. Each carries its round
        // number, so no two sources are the same.
        markdown += n % 2 ? QStringLiteral("$$\\frac{a_%1}{b} + \\sqrt{x}$$\n\n").arg(n)
                          : QStringLiteral("Inline $x_%1^2$ here.\n\n").arg(n);
        if (n % 10 == 0)
            markdown += QStringLiteral("```mermaid\ngraph TD\nA[%1] --> B{b}\nB --> A\n```\n\n").arg(n);
    }
    ASSERT_GT(markdown.toUtf8().size(), 1000 * 1000);
    const QString html = toHtml(markdown);
    // There are 200 equations, and every tenth round adds a diagram, which makes 20 more. As the
    // whole count is reached, markdownToHtml does not apply the page allowance that shortens a
    // long text in the view.
    EXPECT_EQ(html.count(QLatin1String("<img src=\"data:image/png;base64,")), 220);
    EXPECT_FALSE(html.contains(QLatin1String("<x-equation")));
    EXPECT_FALSE(html.contains(QLatin1String("language-mermaid")));
}

TEST(MarkdownToHtml, LocalPicturesAreCapped)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("page"));
    glimra_test::writeFile(folder + QStringLiteral("/wide.png"), pngBytes(1000, 40));
    const QUrl base = QUrl::fromLocalFile(folder + QLatin1Char('/'));
    // The picture shrinks by a whole divisor, the smallest that meets the limit: 1000 / 452 rounds
    // up to 3, which gives 333 by 13. The source stays a relative path, to be resolved by the view
    // through its base URL.
    EXPECT_TRUE(body(toHtml(QStringLiteral("![w](wide.png)"), 452, base))
                    .contains(QLatin1String("<img src=\"wide.png\" alt=\"w\" width=\"333\" height=\"13\" />")));
}

class MarkdownRendererView : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = glimra_test::makeTempDir(QStringLiteral("md"));
        view.resize(600, 400);
        // With no scroll bar appearing, the viewport keeps its width while a long page is loaded.
        // The tests can then compute the picture limit afterwards and get the value used during
        // rendering.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QString folder;
    QTextBrowser view;
    MarkdownRenderer renderer;
};

TEST_F(MarkdownRendererView, Identity)
{
    EXPECT_EQ(renderer.name(), QStringLiteral("Markdown"));
    EXPECT_EQ(renderer.target(), PreviewTarget::TextBrowser);
}

TEST_F(MarkdownRendererView, RendersFileIntoTheView)
{
    glimra_test::writeFile(folder + QStringLiteral("/pic.png"), pngBytes(2000, 100));
    const QString path = glimra_test::writeFile(folder + QStringLiteral("/note.md"),
                                                QByteArray("\xEF\xBB\xBF# Title\n\n![p](pic.png)\n\n") +
                                                    QByteArray("para\n").repeated(200));
    // Old text with the cursor at its end makes the later checks meaningful, as a cursor left
    // alone would not be at position 0.
    view.setPlainText(QStringLiteral("old"));
    view.moveCursor(QTextCursor::End);

    QString markdown = QStringLiteral("untouched");
    QString error;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &markdown, &error)) << qPrintable(error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(view.toPlainText().startsWith(QLatin1String("Title")));
    // The margin applies on both sides, and twice 24 is the 48 pixels that imageWidthLimit takes
    // off the viewport.
    EXPECT_EQ(view.document()->documentMargin(), 24);
    EXPECT_EQ(view.textCursor().position(), 0);
    EXPECT_FALSE(view.textCursor().hasSelection());
    // The closing slash matters: without it, relative names would be resolved against the folder's
    // parent.
    EXPECT_EQ(view.document()->baseUrl(), QUrl::fromLocalFile(folder + QLatin1Char('/')));
    EXPECT_EQ(view.document()->defaultStyleSheet(),
              markdown::markdownStyleSheet(view.palette(), view.font()));
    // The picture is capped to the viewport less 48 pixels, at an integer fraction.
    const int limit = markdown::imageWidthLimit(view.viewport()->width());
    // The viewport can be narrower than the widget because of its frame, so the limit is computed
    // and not written out. The inner expression is a division that rounds up. With a limit near
    // 550, 2000 pixels need a divisor of 4 and the picture is 500 wide.
    EXPECT_EQ(imageWidths(*view.document()), QList<double>{double(2000 / ((2000 + limit - 1) / limit))});
    // UTF-8 decoding drops the byte-order mark.
    EXPECT_TRUE(markdown.startsWith(QStringLiteral("# Title\n\n![p](data:image/png;base64,")))
        << qPrintable(markdown.left(20));

    // Without a Markdown output the view is still filled.
    view.clear();
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &error));
    EXPECT_TRUE(view.toPlainText().startsWith(QLatin1String("Title")));
}

TEST_F(MarkdownRendererView, FailedReadLeavesEverythingAsItWas)
{
    view.setPlainText(QStringLiteral("previous page"));
    QString markdown = QStringLiteral("untouched");
    QString error;
    // A file that cannot be opened must be noticed before the output string or the view is
    // changed, so both start with text that has to survive. The message names the file without its
    // folder.
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(folder + QStringLiteral("/missing.md")), view,
                                     &markdown, &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("Unable to open missing.md"))) << qPrintable(error);
    EXPECT_EQ(markdown, QStringLiteral("untouched"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("previous page"));
    // A folder cannot be read as a file and must fail in the same way, here with no place given
    // for the Markdown or the error.
    EXPECT_FALSE(renderer.renderFile(glimra_test::dispatchRequest(folder), view, nullptr));
}

TEST_F(MarkdownRendererView, SetHtmlShowsAnyText)
{
    QString error;
    ASSERT_TRUE(MarkdownRenderer::setHtml(QString(), QUrl(), view, &error));
    EXPECT_TRUE(view.toPlainText().isEmpty());
    EXPECT_EQ(view.document()->documentMargin(), 24);
    ASSERT_TRUE(MarkdownRenderer::setHtml(QStringLiteral("**bold** $x^2$"), QUrl(), view, &error));
    // Plain text shows a picture as a single object character, so only the words before the
    // formula can be compared. The picture itself is counted through the document.
    EXPECT_TRUE(view.toPlainText().startsWith(QLatin1String("bold ")));
    EXPECT_EQ(imageWidths(*view.document()).size(), 1);
}

TEST_F(MarkdownRendererView, RawHtmlTablesKeepTheRichTextBound)
{
    QString nested;
    // Each round opens a table inside the second cell of the one before and closes nothing, giving
    // 14 levels. Tables beyond the nesting limit must disappear from the page while their text
    // stays, down to the innermost a13.
    for (int i = 0; i < 14; ++i)
        nested += QStringLiteral("<table><tr><td>a%1</td><td>").arg(i);
    QString error;
    ASSERT_TRUE(MarkdownRenderer::setHtml(QStringLiteral("# t\n\n") + nested + QStringLiteral("end\n"), QUrl(), view,
                                          &error));
    EXPECT_EQ(view.toHtml().count(QStringLiteral("<table")), html::kMaxTableNesting);
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("a13"))) << view.toPlainText().toStdString();
}

TEST_F(MarkdownRendererView, LongTextShowsItsHeadUnderANotice)
{
    // Paragraphs of 60 bytes each: 13107 fit in the 768 KiB allowance, 17476 make the file.
    auto paragraph = [](int n) { return QStringLiteral("Paragraph %1 of ordinary prose, padded out.").arg(n, 5, 10, QLatin1Char('0')).leftJustified(58, QLatin1Char('.')) + QStringLiteral("\n\n"); };
    QString text;
    for (int n = 0; n < 17476; ++n)
        text += paragraph(n);
    // The numbers in this test rest on 60 bytes a paragraph. 13107 of them take 786,420 of the
    // 786,432 bytes allowed, and one more would not fit. The whole text of 1,048,560 bytes rounds
    // to 1.0 MiB and the shown part to 0.7.
    ASSERT_EQ(text.size(), 17476 * 60);
    const QString path = glimra_test::writeFile(folder + QStringLiteral("/long.md"), text.toUtf8());

    QString markdown;
    QString error;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &markdown, &error)) << qPrintable(error);
    const QString shown = view.toPlainText();
    EXPECT_TRUE(shown.trimmed().startsWith(
        QStringLiteral("resource limit exceeded (markdownBytes): showing the first 0.7 MiB of 1.0 MiB")))
        << qPrintable(shown.left(100));
    // Numbering starts at 0, so the last of the 13107 paragraphs shown is number 13106.
    EXPECT_TRUE(shown.contains(paragraph(13106).trimmed()));
    EXPECT_FALSE(shown.contains(QStringLiteral("Paragraph 13107")));
    // What is copied is the whole text.
    EXPECT_EQ(markdown, text);

    // A text within the allowance has no notice.
    ASSERT_TRUE(MarkdownRenderer::setHtml(text.left(13107 * 60), QUrl(), view, &error));
    // The page opens with the first paragraph, where a notice would otherwise stand. This text
    // ends exactly where the cut was made above.
    EXPECT_TRUE(view.toPlainText().startsWith(QStringLiteral("Paragraph 00000")));
}

TEST_F(MarkdownRendererView, AWideTableShowsItsFirstRowsUnderANotice)
{
    // 300 columns: three rows fit the cell allowance, the header and two more.
    QString text = QStringLiteral("# Wide\n\n");
    // Row -1 is the header, row 0 the delimiter line and rows 1 to 50 the data. The delimiter
    // holds no cells, so the total is 51 rows of 300, or 15300 cells.
    for (int row = -1; row <= 50; ++row) {
        for (int column = 0; column < 300; ++column)
            text += row == 0 ? QStringLiteral("|---") : QStringLiteral("|r%1c%2").arg(row).arg(column);
        text += QStringLiteral("|\n");
    }
    text += QStringLiteral("\nAfter the table.\n");
    // The rows expected below depend on this quotient. If the allowance changes, the test stops
    // here and not at a confusing mismatch further down.
    ASSERT_EQ(markdown::kMaxRenderedTableCells / 300, 3);
    const QString path = glimra_test::writeFile(folder + QStringLiteral("/wide.md"), text.toUtf8());

    QString markdown;
    QString error;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, &markdown, &error)) << qPrintable(error);
    const QString shown = view.toPlainText();
    EXPECT_TRUE(shown.trimmed().startsWith(QStringLiteral(
        "resource limit exceeded (markdownTableCells): showing the first 900 of 15300 table cells")))
        << qPrintable(shown.left(100));
    // The 900 cells are the header and data rows 1 and 2, so the last cell of row 2 is shown and
    // the first of row 3 is not.
    EXPECT_TRUE(shown.contains(QStringLiteral("r2c299")));
    EXPECT_FALSE(shown.contains(QStringLiteral("r3c0")));
    // The head ends at the cut, so text behind the table is left out too, although it holds no
    // cells.
    EXPECT_FALSE(shown.contains(QStringLiteral("After the table.")));
    EXPECT_EQ(markdown, text); // the copied text stays whole
}

TEST(MarkdownRendererRegistration, MarkdownSuffixesReachTheRenderer)
{
    // The renderers are installed before the registry is created and searched.
    installGlimraRenderers();
    const RendererRegistry registry;
    const QString folder = glimra_test::makeTempDir(QStringLiteral("registry"));
    // The second name has its suffix in capitals, so the lookup must not depend on letter case.
    for (const char* name : {"README.md", "notes.MARKDOWN"}) {
        const QString path = glimra_test::writeFile(folder + QLatin1Char('/') + QLatin1String(name), "# Hi\n");
        const IRenderer* found = registry.rendererForFile(path, detectDocumentFormat(path));
        // This has to be a fatal check, because the pointer is used right after it.
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name(), QStringLiteral("Markdown")) << name;
        EXPECT_EQ(found->target(), PreviewTarget::TextBrowser) << name;
    }
}
