// The page view in the widget: real PDF files, paged stand-ins for the Office
// renderers, zoom-driven refreshes, the outline button, find and links.

#include "tests/preview/preview_test_support.h"
#include "tests/support/test_environment.h"

#include "core/background_work.h"
#include "core/settings_store.h"
#include "preview/preview_views.h"
#include "tests/views/pdf_fixtures.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <system_error>

using namespace preview_test;
using P = PreviewWidgetProbe;

namespace {

class PreviewPages : public PreviewTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, so its environment is in place before the widget is
        // constructed.
        PreviewTest::SetUp();
        w = std::make_unique<PreviewWidget>();
        w->resize(700, 600);
        // Without show() the isVisible() checks on child buttons would be false whatever their own
        // state.
        w->show();
        w->setRequestDelay(0);
    }
    void TearDown() override
    {
        // The widget goes before the base fixture is torn down, the reverse of the order in SetUp.
        w.reset();
        PreviewTest::TearDown();
    }
    // The cast is unchecked, and a null view passes through as null, which is why waitForPages
    // tests the pointer before using it.
    PdfPreviewWidget* pages() const { return static_cast<PdfPreviewWidget*>(P::pdfView(*w)); }
    QToolButton* button(const char* name) const { return w->findChild<QToolButton*>(QLatin1String(name)); }
    // The name is independent of the content, so a test can write PDF bytes under a Word suffix.
    // Returns the path to hand to showFile.
    QString pdf(const char* name, const std::vector<pdf_fixture::Page>& content,
                const std::vector<pdf_fixture::Outline>& outline = {})
    {
        return pdf_fixture::write(dir + QLatin1Char('/') + QLatin1String(name), pdf_fixture::build(content, outline));
    }
    // Waits until the page view has received `count` pages.
    bool waitForPages(int count, int timeoutMs = 5000)
    {
        // qWaitFor keeps the event loop running, which lets finished pages be delivered while the
        // test waits. It returns false on timeout, so callers assert on it.
        return QTest::qWaitFor([&] { return pages() && pages()->renderedPageCount() >= count; }, timeoutMs);
    }
    // Waits until the new preview has settled: its scroll position is no
    // longer held and no refresh is pending.
    bool waitUntilSettled()
    {
        // All three conditions must hold in the same poll. A refresh still pending from the load
        // would otherwise be counted as one caused by the test.
        return QTest::qWaitFor(
            [&] { return !P::scrollResetPending(*w) && !P::rasterTimerActive(*w) && !P::pdfZoomTimerActive(*w); },
            5000);
    }
    QStringList refreshLines(const char* start) { return logLinesContaining(QLatin1String(start)); }
    // Sets only the text; everything else stays at the fixture's defaults. The link test depends
    // on that, because its coordinates assume a 612 x 792 page.
    static pdf_fixture::Page textPage(const char* text)
    {
        pdf_fixture::Page page;
        pdf_fixture::Text line;
        line.text = QLatin1String(text);
        page.texts.push_back(line);
        return page;
    }

    std::unique_ptr<PreviewWidget> w;
};

} // namespace

// The suffix says Word while the bytes are a PDF, so the format and the view must both follow the
// bytes. The toolbar is sampled inside the signal, because pages may already have arrived by the
// time showFile returns.
TEST_F(PreviewPages, PdfNamedAsWordDocumentIsShownAsPages)
{
    stubs().realPdf = true;
    const QString path = pdf("report.docx", {textPage("first page"), textPage("second page")});
    // The controls at the moment the request finishes: no page has arrived yet.
    bool zoomEnabledAtFinish = true;
    // These four variables start at values the checks below reject, so a signal that never fires
    // fails the test.
    QString labelAtFinish;
    bool fitShownAtFinish = false;
    bool fitEnabledAtFinish = true;
    // The slot stays connected and runs again for the Markdown file loaded at the end, overwriting
    // the captured values. They have to be checked before that load.
    QObject::connect(w.get(), &PreviewWidget::previewRequestFinished, w.get(), [&] {
        zoomEnabledAtFinish = button("zoomInButton")->isEnabled();
        labelAtFinish = P::zoomLabel(*w)->text();
        // isHidden() looks at the button's own state only, so the answer does not depend on
        // whether its parents are on screen.
        fitShownAtFinish = !button("fitModeButton")->isHidden();
        fitEnabledAtFinish = button("fitModeButton")->isEnabled();
    });
    bool ok = false;
    ASSERT_TRUE(showFile(*w, path, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(P::currentFormat(*w), DocumentFormat::Pdf);
    EXPECT_EQ(P::currentView(*w), pages());
    EXPECT_FALSE(zoomEnabledAtFinish);
    // An em dash stands where the percentage will be as long as there is no page to measure.
    EXPECT_EQ(labelAtFinish, QString(QChar(0x2014)));
    EXPECT_TRUE(fitShownAtFinish);
    EXPECT_FALSE(fitEnabledAtFinish);

    ASSERT_TRUE(waitForPages(2));
    // Reaching the page count does not prove that the toolbar has been updated, so the button gets
    // its own wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return button("zoomInButton")->isEnabled(); }, 5000));
    EXPECT_TRUE(button("fitModeButton")->isEnabled());
    EXPECT_TRUE(P::zoomLabel(*w)->text().endsWith(QLatin1Char('%')));
    // The file was built without an outline, so there is nothing for the button to open.
    EXPECT_FALSE(P::outlineButton(*w)->isVisible());

    // Find runs the page view's own search.
    EXPECT_EQ(w->setFindQueryForTesting(QStringLiteral("page")), 2);
    EXPECT_EQ(P::findStatus(*w)->text(), QStringLiteral("1/2"));
    EXPECT_TRUE(w->findNextForTesting(false));
    EXPECT_EQ(P::findStatus(*w)->text(), QStringLiteral("2/2"));
    EXPECT_EQ(w->activeMatchTextForTesting(), QStringLiteral("page"));
    // Page 0 begins with "first page", and characters 0 to 5 of it are "first".
    EXPECT_TRUE(w->selectPdfTextRangeForTesting(0, 0, 5));
    EXPECT_EQ(w->pdfSelectedTextForTesting(), QStringLiteral("first"));

    // With the text view current the page hooks stand aside, the outline count still answers.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("doc.md"), "x")));
    EXPECT_FALSE(w->selectPdfTextRangeForTesting(0, 0, 5));
    EXPECT_TRUE(w->pdfSelectedTextForTesting().isEmpty());
    EXPECT_EQ(w->pdfOutlineCountForTesting(), 0);
}

TEST_F(PreviewPages, FindDuringLoadingCountsPagesAsTheyArrive)
{
    stubs().realPdf = true;
    std::vector<pdf_fixture::Page> content;
    // Pages 0, 3, 6 and 9 get the marker, which makes the four matches expected below.
    for (int i = 0; i < 12; ++i)
        content.push_back(textPage(i % 3 == 0 ? "marker here" : "plain text"));
    // The query is in place before the file loads, so the search has to pick up pages that did not
    // exist when it was typed.
    P::showFindBar(*w);
    P::findEdit(*w)->setText(QStringLiteral("marker"));
    // The mark keeps searches logged while the query was typed out of the count below.
    markLog();
    ASSERT_TRUE(showFile(*w, pdf("find.pdf", content)));
    ASSERT_TRUE(waitForPages(12));
    EXPECT_TRUE(QTest::qWaitFor([&] { return P::findStatus(*w)->text() == QStringLiteral("1/4"); }, 5000))
        << P::findStatus(*w)->text();
    // One search when the request finished; every later page was searched alone and merged.
    EXPECT_EQ(logLinesContaining(QStringLiteral("PdfPreviewWidget.setFindQuery")).size(), 1);
    // The first match is still selected after the results of later pages were merged in.
    EXPECT_EQ(pages()->selectedText(), QStringLiteral("marker"));
    EXPECT_TRUE(w->findNextForTesting(false));
    EXPECT_EQ(P::findStatus(*w)->text(), QStringLiteral("2/4"));
}

TEST_F(PreviewPages, OutlineButtonFollowsTheBookmarksPanel)
{
    stubs().realPdf = true;
    const QString path = pdf("book.pdf", {textPage("one"), textPage("two")},
                             {{QStringLiteral("Chapter 1"), 0, {}}, {QStringLiteral("Chapter 2"), 1, {}}});
    ASSERT_TRUE(showFile(*w, path));
    ASSERT_TRUE(waitForPages(2));
    // The outline is awaited separately, since having both pages does not show that the button has
    // been updated.
    ASSERT_TRUE(QTest::qWaitFor([&] { return P::outlineButton(*w)->isVisible(); }, 5000));
    EXPECT_EQ(w->pdfOutlineCountForTesting(), 2);
    // Only agreement between button and panel is checked here. The first click must then open the
    // panel, so it has to start closed.
    EXPECT_EQ(P::outlineButton(*w)->isChecked(), pages()->bookmarksShown());
    P::outlineButton(*w)->click();
    EXPECT_TRUE(pages()->bookmarksShown());
    EXPECT_TRUE(P::outlineButton(*w)->isChecked());
    P::outlineButton(*w)->click();
    EXPECT_FALSE(pages()->bookmarksShown());

    // Every other view hides it.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("code.cpp"), "int a;")));
    EXPECT_FALSE(P::outlineButton(*w)->isVisible());
}

TEST_F(PreviewPages, RefusedPageLinksBecomeANotice)
{
    preview_test::UrlSink sink;
    // The file scheme is caught as well, so a local link opened by mistake would be recorded
    // instead of reaching the desktop.
    for (const char* scheme : {"https", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");
    stubs().realPdf = true;
    pdf_fixture::Page page = textPage("links");
    // The rectangle runs from (72, 600) to (272, 640), so its centre is (172, 620). The next
    // link's centre is (172, 520). The clicks below use these two points.
    page.links.push_back({72, 600, 272, 640, QStringLiteral("file:///etc/passwd"), -1});
    page.links.push_back({72, 500, 272, 540, QStringLiteral("https://example.org/"), -1});
    ASSERT_TRUE(showFile(*w, pdf("links.pdf", {page})));
    ASSERT_TRUE(waitForPages(1));
    // The links arrive after the page.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->pdfLinkAtForTesting(0, 172.0 / 612, 1 - 520.0 / 792).isEmpty(); },
                                5000));

    // Takes a position as fractions of the page from its top left and maps it through the scene to
    // viewport pixels, so the click hits the same spot at any zoom or scroll position.
    auto clickAt = [&](double fx, double fy) {
        // For the first link fx is 172 / 612 = 0.28 and fy is 1 - 620 / 792 = 0.22, about a fifth
        // of the way down the page.
        const QRectF rect = pages()->pageRect(0);
        const QPointF scenePoint(rect.left() + fx * rect.width(), rect.top() + fy * rect.height());
        const QPoint point = pages()->mapFromScene(scenePoint);
        QTest::mouseClick(pages()->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    };
    // Link rectangles in points from the bottom left of a 612 x 792 page.
    clickAt(172.0 / 612, 1 - 620.0 / 792);
    EXPECT_TRUE(sink.opened.isEmpty());
    // This has to be an assertion that stops the test, because the next lines dereference the
    // panel.
    ASSERT_NE(P::popupPanel(*w), nullptr);
    EXPECT_TRUE(P::popupPanel(*w)->isVisible());
    EXPECT_TRUE(P::popupLabel(*w)->text().startsWith(QStringLiteral("This link was not opened")));
    clickAt(172.0 / 612, 1 - 520.0 / 792);
    // Comparing the whole list also shows that the file link never reached the handler.
    EXPECT_EQ(sink.opened, QList<QUrl> {QUrl(QStringLiteral("https://example.org/"))});
    // URL handlers are registered for the whole process while sink is local to this test, so they
    // are removed before it goes out of scope.
    for (const char* scheme : {"https", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

TEST_F(PreviewPages, PdfZoomRefreshesSharperPagesAfterARest)
{
    stubs().realPdf = true;
    ASSERT_TRUE(showFile(*w, pdf("zoom.pdf", {textPage("a"), textPage("b"), textPage("c")})));
    ASSERT_TRUE(waitForPages(3));
    // A refresh left over from loading would spoil the count of exactly one below.
    ASSERT_TRUE(waitUntilSettled());
    markLog();
    // Pages are first rasterised wider than the view; zoom until they fall short.
    for (int step = 0; step < 12 && pages()->pagesNeedingRefresh(pages()->zoomedRenderWidth(), 128, 1).first < 0; ++step) {
        // A first value below zero means that no page needs a sharper raster. The limit of 12
        // steps ends the loop even if that never changes.
        w->zoomIn();
        // Checked after each step, so a timer that starts too early fails just like one that does
        // not start.
        EXPECT_EQ(P::pdfZoomTimerActive(*w), pages()->pagesNeedingRefresh(pages()->zoomedRenderWidth(), 128, 1).first >= 0);
    }
    // Fails if the loop ran out of steps without any page falling short.
    EXPECT_TRUE(P::pdfZoomTimerActive(*w));
    // One refresh after the rest; once its sharper pages are in, nothing asks for another.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refreshLines("PDF zoom refresh visible=").isEmpty(); }, 5000));
    // The log line does not prove that the sharper pages have arrived, so the pages themselves are
    // polled.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pages()->pagesNeedingRefresh(pages()->zoomedRenderWidth(), 128, 1).first < 0; }, 5000));
    EXPECT_FALSE(P::pdfZoomTimerActive(*w));
    const QStringList refreshes = refreshLines("PDF zoom refresh visible=");
    // Exactly one line, however many zoom steps were taken. The assertion also guards first()
    // against an empty list.
    ASSERT_EQ(refreshes.size(), 1);
    // The spaces around the number make it match as a whole, so a width of 900 is not found in
    // 9000.
    EXPECT_TRUE(refreshes.first().contains(QStringLiteral(" targetWidth=%1 ").arg(pages()->zoomedRenderWidth())));

    // A new file within the rest stops the pending refresh.
    w->zoomIn();
    // The pages now match the current zoom width, so a single further step is enough to need a
    // refresh.
    EXPECT_TRUE(P::pdfZoomTimerActive(*w));
    w->setFile(fixture(QStringLiteral("next.md"), "x"));
    // No event loop runs in between, so setFile itself must have stopped the timer.
    EXPECT_FALSE(P::pdfZoomTimerActive(*w));
}

TEST_F(PreviewPages, PagedOfficeDocumentsAreRefreshedAtTheZoomedWidth)
{
    stubs().stubPages = 3;
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("paper.docx"), "x")));
    ASSERT_EQ(pages()->renderedPageCount(), 3);
    EXPECT_TRUE(w->isPagedOfficeDocumentShown());
    // The first raster is made at the preferred width. Only a refresh moves the recorded width to
    // the zoomed one.
    EXPECT_EQ(P::lastRasterWidth(*w), pages()->preferredRenderWidth());
    ASSERT_TRUE(waitUntilSettled());

    markLog();
    // Drops the call made by the load, so the list holds refreshes alone.
    stubs().calls.clear();
    w->zoomIn();
    // Two steps within one rest must end in a single refresh at the final width.
    w->zoomIn();
    EXPECT_TRUE(P::rasterTimerActive(*w));
    // The stub refreshes at once, so the rest of the refresh is done when its line is.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refreshLines("Office raster refresh visible=").isEmpty(); }, 5000));
    ASSERT_TRUE(waitUntilSettled());
    // Read after both zoom steps, since the refresh must aim at the last zoom and not at the one
    // that started the timer.
    const int target = pages()->zoomedRenderWidth();
    EXPECT_EQ(logLinesContaining(QStringLiteral("Office raster refresh visible=")).size(), 1);
    ASSERT_EQ(stubs().calls.size(), 1);
    EXPECT_TRUE(stubs().calls.first().startsWith(QStringLiteral("Office Stub:refreshDocument ")));
    EXPECT_TRUE(stubs().calls.first().endsWith(QStringLiteral(" %1:paper.docx").arg(target)));
    EXPECT_EQ(P::lastRasterWidth(*w), target);

    // Zooming out again needs nothing sharper.
    markLog();
    stubs().calls.clear();
    w->zoomOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !refreshLines("Office raster refresh skipped").isEmpty(); }, 5000));
    ASSERT_TRUE(waitUntilSettled());
    EXPECT_EQ(logLinesContaining(QStringLiteral("Office raster refresh skipped reason=visible-pages-sharp lastWidth=%1 ")
                                     .arg(target))
                  .size(),
              1);
    EXPECT_TRUE(stubs().calls.isEmpty());

    // Slides take the legacy slide renderer's refresh and leave the raster width alone.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("deck.ppt"), "x")));
    // Taken once the deck is loaded, so only the zoom that follows could change it.
    const int before = P::lastRasterWidth(*w);
    ASSERT_TRUE(waitUntilSettled());
    markLog();
    stubs().calls.clear();
    w->zoomIn();
    w->zoomIn();
    // The slide refresh is recognised by its stub call, because the skipped line must not appear
    // on this path.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stubs().calls.isEmpty(); }, 5000));
    ASSERT_TRUE(waitUntilSettled());
    ASSERT_EQ(stubs().calls.size(), 1);
    EXPECT_TRUE(stubs().calls.first().startsWith(QStringLiteral("Legacy PowerPoint Slides:slides ")));
    EXPECT_TRUE(stubs().calls.first().endsWith(QStringLiteral(" %1 1:deck.ppt").arg(pages()->zoomedRenderWidth())));
    EXPECT_EQ(P::lastRasterWidth(*w), before);
    EXPECT_TRUE(logLinesContaining(QStringLiteral("Office raster refresh skipped")).isEmpty());
}

TEST_F(PreviewPages, TextDocumentPreviewNeverRefreshesRasters)
{
    // In this mode a .docx becomes a text document, so there are no page rasters to renew.
    setEnv("GLIMRA_OFFICE_PREVIEW_MODE", "auto");
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("letter.docx"), "x")));
    EXPECT_EQ(P::currentView(*w), P::textBrowser(*w));
    EXPECT_FALSE(w->isPagedOfficeDocumentShown());
    // A resize can call for a new raster width on pages; here it must not even start the timer.
    w->resize(900, 700);
    EXPECT_FALSE(P::rasterTimerActive(*w));
}

TEST_F(PreviewPages, PdfAsMarkdownShowsTheConvertedText)
{
    {
        // The inner scope destroys the QSettings object before the widget loads the file, which
        // writes the value out.
        QSettings settings = openSettings();
        settings.setValue(QLatin1String(settings_keys::kPdfRenderAsMarkdown), true);
    }
    pdf_fixture::Page page = textPage("Converted words");
    // A default picture is enough to give the Markdown copy something to embed.
    page.images.push_back(pdf_fixture::Image {});
    ASSERT_TRUE(showFile(*w, pdf("paper.pdf", {page})));
    EXPECT_EQ(P::currentView(*w), P::textBrowser(*w));
    EXPECT_TRUE(P::textBrowser(*w)->toPlainText().contains(QStringLiteral("Converted words")));
    EXPECT_TRUE(button("copyMarkdownButton")->isVisible());
    EXPECT_TRUE(stubs().calls.isEmpty());
    const QString copied = w->copyMarkdownForTesting();
    EXPECT_TRUE(copied.contains(QStringLiteral("Converted words")));
    // The extracted picture travels inside the copy, embedded once.
    EXPECT_TRUE(copied.contains(QStringLiteral("data:image/png;base64,"))) << copied;
    // A second copy must be identical, so embedding the picture must not alter the text that is
    // kept.
    EXPECT_EQ(w->copyMarkdownForTesting(), copied);

    bool ok = true;
    // The header is enough to identify a PDF and the rest cannot be parsed, so the failure comes
    // from the conversion.
    ASSERT_TRUE(showFile(*w, fixture(QStringLiteral("broken.pdf"), "%PDF-1.4\ngarbage"), &ok));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(P::textBrowser(*w)->toPlainText().startsWith(QStringLiteral("Preview Failed")));
}


TEST_F(PreviewPages, AThreadThatCannotStartShowsTheReasonInThePreview)
{
    stubs().realPdf = true;
    const QString path = pdf("paper.pdf", {textPage("first page")});
    setBackgroundWorkStartFailsForTesting(true);
    bool ok = true;
    const bool shown = showFile(*w, path, &ok);
    // The switch outlives the test body, so it is turned off before the first assertion that could
    // leave the test early.
    setBackgroundWorkStartFailsForTesting(false);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(ok);
    // The expected reason is built from the error code, so it follows the wording of the
    // platform's own message.
    EXPECT_EQ(P::textBrowser(*w)->toPlainText(),
              QStringLiteral("Preview Failed\n")
                  + QString::fromStdString(std::make_error_code(std::errc::resource_unavailable_try_again).message()));
}

TEST_F(PreviewPages, PdfPagesGivenUpForMemoryAreRefreshedWhenScrolledBack)
{
    stubs().realPdf = true;
    std::vector<pdf_fixture::Page> content;
    for (int i = 0; i < 8; ++i)
        content.push_back(textPage("page"));
    ASSERT_TRUE(showFile(*w, pdf("long.pdf", content)));
    ASSERT_TRUE(waitForPages(8));
    ASSERT_TRUE(waitUntilSettled());
    // Without room, only the visible pages and their neighbours keep a raster.
    pages()->setRasterBudgetForTesting(0);
    // Page 7 is the last of eight and the view is still at the top, so it is neither visible nor
    // next to a visible page.
    ASSERT_TRUE(pages()->isPageRasterDropped(7));

    markLog();
    // The zoom is unchanged, so the missing raster is the only reason for the refresh. It goes
    // through the same timer and log line as a zoom refresh.
    pages()->scrollToPage(7);
    EXPECT_TRUE(P::pdfZoomTimerActive(*w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pages()->isPageRasterDropped(7); }, 5000));
    EXPECT_EQ(logLinesContaining(QStringLiteral("PDF zoom refresh visible=")).size(), 1);
    EXPECT_EQ(pages()->pageImageSize(7).width(), pages()->zoomedRenderWidth());
}
