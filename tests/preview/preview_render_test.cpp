// Which renderer and which view show a file, and what the text view does with links.

#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"

#include "core/settings_store.h"
#include "preview/preview_views.h"

#include <QDesktopServices>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

// Checks which renderer runs and which view becomes current, depending on a file's bytes and
// suffix, the environment and the Markdown mode. The table tests load each row into one shared
// widget, compare the recorded stub calls with the expected one, and use viewOf to turn the row's
// view into the widget to compare with. Because the widget is reused, stub calls and environment
// must be reset for every row. The remaining tests look at what may leak from one document into
// the next, such as styles, source mode or a late error, and at which links a click may open.
class PreviewRender : public PreviewTest {};

// The tables are built before the widget exists, so a row names its view and viewOf looks up the
// pointer later.
enum class View { Text, Code, Image, Pages, Grid, Source };

QWidget* viewOf(const PreviewWidget& w, View view)
{
    // There is no default branch, so a compiler can warn when a new enumerator is not handled.
    switch (view) {
    case View::Text: return P::textBrowser(w);
    case View::Code: return P::codeView(w);
    case View::Image: return P::imageView(w);
    case View::Pages: return P::pdfView(w);
    case View::Grid: return P::spreadsheetView(w);
    case View::Source: return P::sourceEdit(w);
    }
    // Reached only for a value outside the enumerators; the function must still return something.
    return nullptr;
}

} // namespace

// PDF bytes win over any suffix, but comma-separated text does not: the same bytes open as a grid
// under .csv and as plain text under .txt.
TEST_F(PreviewRender, ContentDecidesOverAMisleadingName)
{
    const struct {
        const char* name;
        QByteArray bytes;
        const char* call;
        View view;
        // Unknown is the expected value for the code view and the image, so the view has to be
        // checked separately.
        DocumentFormat format;
    } cases[] = {
        // A PDF named .docx reaches the PDF renderer.
        {"report.docx", "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n", "PDF:pages:report.docx", View::Pages,
         DocumentFormat::Pdf},
        {"notes.txt", "%PDF-1.4\n", "PDF:pages:notes.txt", View::Pages, DocumentFormat::Pdf},
        // A CSV named .txt stays in the code view.
        {"table.txt", "a,b,c\n1,2,3\n", nullptr, View::Code, DocumentFormat::Unknown},
        {"table.csv", "a,b,c\n1,2,3\n", nullptr, View::Grid, DocumentFormat::Csv},
        {"Photo.PNG", QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="),
         nullptr, View::Image, DocumentFormat::Unknown},
    };
    // One widget takes every row, so each load also tests the switch away from the previous row's
    // view.
    PreviewWidget w;
    w.setRequestDelay(0);
    for (const auto& c : cases) {
        // Without this the list would still hold earlier rows and could not equal a single call.
        stubs().calls.clear();
        bool ok = false;
        ASSERT_TRUE(showFile(w, fixture(QLatin1String(c.name), c.bytes), &ok)) << c.name;
        EXPECT_TRUE(ok) << c.name;
        EXPECT_EQ(P::currentView(w), viewOf(w, c.view)) << c.name;
        EXPECT_EQ(P::currentFormat(w), c.format) << c.name;
        if (c.call)
            EXPECT_EQ(stubs().calls, QStringList {QLatin1String(c.call)}) << c.name;
        else
            EXPECT_TRUE(stubs().calls.isEmpty()) << c.name;
    }
}

// Each row sets up to three variables and names the one renderer that must run. In auto mode a
// .docx becomes a text document, while a .pptx does so only with the second variable set. The
// markdown mode converts .docx and .xlsx here, and .xls, .rtf, .odt and .epub keep the renderer
// they have without it.
TEST_F(PreviewRender, OfficeModesChooseTheirRendererAndView)
{
    const struct {
        const char* mode;       // GLIMRA_OFFICE_PREVIEW_MODE, null = unset
        const char* textDoc;    // GLIMRA_OFFICE_TEXT_DOCUMENT_PREVIEW
        // GLIMRA_DOC_VIA_MODEL. Only one row sets it: "0" sends a .doc to the legacy Word renderer
        // although no mode is set.
        const char* docViaModel;
        const char* name;
        const char* call;
        View view;
    } cases[] = {
        {nullptr, nullptr, nullptr, "a.docx", "Office Stub:pages:a.docx", View::Pages},
        {"auto", nullptr, nullptr, "a.docx", "Office Stub:textdoc:a.docx", View::Text},
        {"auto", nullptr, nullptr, "a.pptx", "Office Stub:pages:a.pptx", View::Pages},
        {"auto", "1", nullptr, "a.pptx", "Office Stub:textdoc:a.pptx", View::Text},
        {"text-document", nullptr, nullptr, "a.pptx", "Office Stub:textdoc:a.pptx", View::Text},
        {"text-document", nullptr, nullptr, "a.rtf", "Office Stub:pages:a.rtf", View::Pages},
        {"markdown", nullptr, nullptr, "a.docx", "Office Markdown:text:a.docx", View::Text},
        {"markdown", nullptr, nullptr, "a.xlsx", "Office Markdown:text:a.xlsx", View::Text},
        {"markdown", nullptr, nullptr, "a.xls", "Legacy Excel Spreadsheet:grid:a.xls", View::Grid},
        {"markdown", nullptr, nullptr, "a.rtf", "Office Stub:pages:a.rtf", View::Pages},
        {"markdown", nullptr, nullptr, "a.odt", "Office Stub:pages:a.odt", View::Pages},
        {"markdown", nullptr, nullptr, "a.epub", "Office Stub:pages:a.epub", View::Pages},
        {nullptr, nullptr, nullptr, "a.xlsx", "XLSX Spreadsheet:grid:a.xlsx", View::Grid},
        {nullptr, nullptr, nullptr, "a.doc", "Office Stub:pages:a.doc", View::Pages},
        {nullptr, nullptr, "0", "a.doc", "Legacy Word Document:text:a.doc", View::Text},
        {"auto", nullptr, nullptr, "a.doc", "Legacy Word Document:text:a.doc", View::Text},
        {nullptr, nullptr, nullptr, "a.ppt", "Legacy PowerPoint Slides:pages:a.ppt", View::Pages},
        {nullptr, nullptr, nullptr, "a.pdf", "PDF:pages:a.pdf", View::Pages},
    };
    PreviewWidget w;
    w.setRequestDelay(0);
    for (const auto& c : cases) {
        // All three variables are written for every row, including the null ones, so no row
        // inherits a value from the one before. The widget is not rebuilt, so the modes have to
        // take effect at the next request.
        setEnv("GLIMRA_OFFICE_PREVIEW_MODE", c.mode ? QByteArray(c.mode) : QByteArray());
        setEnv("GLIMRA_OFFICE_TEXT_DOCUMENT_PREVIEW", c.textDoc ? QByteArray(c.textDoc) : QByteArray());
        setEnv("GLIMRA_DOC_VIA_MODEL", c.docViaModel ? QByteArray(c.docViaModel) : QByteArray());
        stubs().calls.clear();
        bool ok = false;
        // Names the row in a failure message; "native" stands for an unset mode.
        const QString label = QStringLiteral("%1 %2").arg(QLatin1String(c.mode ? c.mode : "native"), QLatin1String(c.name));
        // Each file has the same plain bytes, so the suffix and the environment alone decide the
        // path.
        ASSERT_TRUE(showFile(w, fixture(QLatin1String(c.name), "content"), &ok)) << label;
        EXPECT_TRUE(ok) << label;
        // Comparing the full list also rules out a second renderer running after the first.
        EXPECT_EQ(stubs().calls, QStringList {QLatin1String(c.call)}) << label;
        EXPECT_EQ(P::currentView(w), viewOf(w, c.view)) << label;
        // Only Markdown conversions leave Markdown to copy.
        EXPECT_EQ(P::currentMarkdown(w).isEmpty(), QByteArray(c.call).startsWith("Office Markdown") == false) << label;
    }
}

TEST_F(PreviewRender, ALegacyWordFileThePagePathRefusesShowsItsError)
{
    // The page path's own message is the answer: no second renderer hides it.
    stubs().failing << QStringLiteral("Office Stub");
    PreviewWidget w;
    w.setRequestDelay(0);
    // Starts as true, so the check below passes only if the request reported a failure.
    bool ok = true;
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("a.doc"), "content"), &ok));
    EXPECT_FALSE(ok);
    // The legacy Word renderer can also take a .doc, as the table above shows, so a single call
    // proves that it was not tried as a fallback.
    EXPECT_EQ(stubs().calls, QStringList({QStringLiteral("Office Stub:pages:a.doc")}));
    EXPECT_TRUE(P::textBrowser(w)->toPlainText().contains(QStringLiteral("stub failure")));
}

TEST_F(PreviewRender, TextDocumentStyleLastsOnlyForTheDocument)
{
    // Auto mode is what sends the .docx to the text view instead of to pages.
    setEnv("GLIMRA_OFFICE_PREVIEW_MODE", "auto");
    PreviewWidget w;
    w.setRequestDelay(0);
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("letter.docx"), "x")));
    // The same browser shows text documents and Markdown, so the pointer stays valid across both
    // loads and the style has to be undone explicitly.
    QTextBrowser* browser = P::textBrowser(w);
    EXPECT_EQ(browser->toPlainText(), QStringLiteral("text document of letter.docx"));
    EXPECT_EQ(browser->document()->documentMargin(), 24);
    EXPECT_EQ(browser->styleSheet(), textDocumentStyleSheet(QApplication::palette()));
    // The page colours sit on the viewport in a style sheet of their own, so both sheets must be
    // reset for the next document.
    EXPECT_EQ(browser->viewport()->styleSheet(), QStringLiteral("background: #ffffff; color: #1f2328;"));
    // Links cannot be clicked while a text document is shown.
    EXPECT_FALSE(browser->textInteractionFlags() & Qt::LinksAccessibleByMouse);

    // A page made on first use (the popup) does not undo the document's style.
    P::showPopup(w, QStringLiteral("notice"), QString(), false);
    EXPECT_EQ(browser->document()->documentMargin(), 24);

    // The next Markdown document wears the theme's style again, links on.
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("next.md"), "plain")));
    EXPECT_TRUE(browser->styleSheet().startsWith(QStringLiteral("QTextBrowser {  background: #ffffff;")));
    // An empty sheet here shows that the document's fixed colours are gone and not merely covered
    // by the new style.
    EXPECT_TRUE(browser->viewport()->styleSheet().isEmpty());
    EXPECT_TRUE(browser->textInteractionFlags() & Qt::LinksAccessibleByMouse);
}

TEST_F(PreviewRender, SourceModeShowsMarkdownFilesAsTextAndLeavesWithOtherFiles)
{
    PreviewWidget w;
    w.setRequestDelay(0);
    // Mode 1 is source mode, and 0 is the value expected once another kind of file has ended it.
    w.setMarkdownMode(1);
    // The long suffix in capitals checks that Markdown files are recognised by more than a
    // lower-case .md.
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("notes.MARKDOWN"), "# Title\n*raw*")));
    EXPECT_EQ(P::currentView(w), P::sourceEdit(w));
    // Source mode runs no renderer; the file's text goes to the editor unchanged.
    EXPECT_TRUE(stubs().calls.isEmpty());
    EXPECT_EQ(static_cast<QPlainTextEdit*>(P::sourceEdit(w))->toPlainText(), QStringLiteral("# Title\n*raw*"));
    EXPECT_EQ(P::currentMarkdown(w), QStringLiteral("# Title\n*raw*"));

    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("paper.pdf"), "%PDF-1.4\n")));
    // The mode itself falls back to 0, not just the view.
    EXPECT_EQ(P::markdownMode(w), 0);
    EXPECT_EQ(P::currentView(w), P::pdfView(w));
}

TEST_F(PreviewRender, LateSpreadsheetFailureShowsOnlyWhileTheGridIsCurrent)
{
    PreviewWidget w;
    w.setRequestDelay(0);
    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("book.xlsx"), "x")));
    // The grid outlives its document, so the same pointer can send a late signal after another
    // file has been loaded.
    auto* grid = static_cast<SpreadsheetPreviewWidget*>(P::spreadsheetView(w));
    ASSERT_EQ(P::currentView(w), grid);
    // Emitting the signal by hand imitates a sheet that fails after the request was already
    // reported as finished.
    emit grid->loadFailed(QStringLiteral("Sheet <b>1</b> is damaged"));
    EXPECT_EQ(P::currentView(w), P::textBrowser(w));
    // The tags must appear literally. If the message were inserted as HTML, toPlainText() would
    // return it without them.
    EXPECT_EQ(P::textBrowser(w)->toPlainText(), QStringLiteral("Preview Failed\nSheet <b>1</b> is damaged"));

    ASSERT_TRUE(showFile(w, fixture(QStringLiteral("other.md"), "fine")));
    // The Markdown document is now current, so a failure from the hidden grid must not replace it.
    emit grid->loadFailed(QStringLiteral("late"));
    EXPECT_EQ(P::textBrowser(w)->toPlainText(), QStringLiteral("fine"));
}

TEST_F(PreviewRender, LinksOpenOnlyWebAndMailTargets)
{
    preview_test::UrlSink sink;
    // Schemes that must be refused are registered too, so a link opened by mistake raises the
    // sink's count instead of going unnoticed.
    for (const char* scheme : {"http", "https", "mailto", "file", "glimra-test", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");

    const QString page = QStringLiteral(
        "<html><body><p><a href=\"https://example.org/a\">web</a></p><p><a href=\"file:///etc/passwd\">local</a></p>"
        "<p><a href=\"glimra-test:run\">custom</a></p><p><a href=\"other.md\">relative</a></p>"
        "<p><a href=\"mailto:someone@example.org\">mail</a></p></body></html>");
    const QString path = fixture(QStringLiteral("links.md"), page.toUtf8());
    // The relative target really exists, so a refusal cannot be explained by a missing file.
    fixture(QStringLiteral("other.md"), "must never load");

    PreviewWidget w;
    w.resize(700, 500);
    // The clicks below use real cursor positions, which need a laid-out, visible browser.
    w.show();
    w.setRequestDelay(0);
    ASSERT_TRUE(showFile(w, path));
    QTextBrowser* browser = P::textBrowser(w);
    // If the browser followed a link by itself, its text would change from this copy.
    const QString shown = browser->toPlainText();

    // Real clicks on each anchor.
    auto click = [&](const QString& text) {
        // Finds the first occurrence of the word, so link texts must not appear earlier in the
        // document. Moving one character in puts the click inside the anchor instead of on its
        // edge.
        const int position = browser->document()->find(text).selectionStart();
        QTextCursor cursor(browser->document());
        cursor.setPosition(position + 1);
        // cursorRect() is in viewport coordinates, which is why the click goes to the viewport.
        const QPoint point = browser->cursorRect(cursor).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    };
    click(QStringLiteral("web"));
    click(QStringLiteral("mail"));
    // Stops the test before at() could read past the end of the list.
    ASSERT_EQ(sink.opened.size(), 2);
    EXPECT_EQ(sink.opened.at(0), QUrl(QStringLiteral("https://example.org/a")));
    EXPECT_EQ(sink.opened.at(1), QUrl(QStringLiteral("mailto:someone@example.org")));
    // The panel may not have been created yet, so both a null pointer and a hidden panel mean that
    // no notice was shown.
    EXPECT_TRUE(P::popupPanel(w) == nullptr || !P::popupPanel(w)->isVisible());

    for (const char* refused : {"local", "custom", "relative"}) {
        click(QLatin1String(refused));
        EXPECT_EQ(sink.opened.size(), 2) << refused;
        EXPECT_EQ(browser->toPlainText(), shown) << refused;
        ASSERT_NE(P::popupPanel(w), nullptr);
        EXPECT_TRUE(P::popupPanel(w)->isVisible()) << refused;
        EXPECT_EQ(P::popupLabel(w)->text(),
                  QStringLiteral("This link was not opened: only web and e-mail links can be opened from a preview."));
        // Hidden again so that the next refused link has to bring it up itself.
        P::popupPanel(w)->hide();
    }
    for (const char* scheme : {"http", "https", "mailto", "file", "glimra-test", "ftp"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

