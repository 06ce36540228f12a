/*
 * Drives OfficeRenderer on small packages written to temporary files and checks what the page view
 * shows after full renders and after refreshes of a page range at a new width, and what a
 * QTextEdit receives from the direct conversion. Pages arrive asynchronously, so the tests wait on
 * log lines and on the view before reading widths or text. Most refresh tests open the document
 * first and reuse its request, which leads the refresh to the layout kept from the render. The
 * number of begin and complete lines in the log tells a repaint from a second full render.
 */
#include "layout/layout_cache.h"
#include "core/open_document.h"
#include "office/office_file_type.h"
#include "office/office_page_refresh.h"
#include "office/office_backends.h"
#include "office/office_renderer.h"
#include "tests/office/office_test_support.h"
#include "tests/office/pptx_fixture.h"
#include "tests/support/compound_file_writer.h"

#include <QFile>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using office_test::docxPageBreak;
using office_test::docxParagraph;
using office_test::ScopedEnv;

class OfficeOperationsTest : public office_test::PageViewTest {
protected:
    // The log line alone does not show that the view holds the pages, so the page count is waited
    // for as well. Each wait has its own limit of 20 seconds.
    bool waitForRender(int pages)
    {
        return waitForLog(QStringLiteral("OfficeRenderer.renderComplete"), 20000)
            && QTest::qWaitFor([&] { return view.renderedPageCount() == pages; }, 20000);
    }
    // Returns false on a timeout instead of failing by itself, so the caller decides whether the
    // test can go on.
    bool waitForWidth(int page, int width)
    {
        return QTest::qWaitFor([&] { return view.pageImageSize(page).width() == width; }, 20000);
    }
    // The file opened and rendered as the preview widget does; its request
    // carries the open document that keeps the layouts for refreshes.
    RenderRequest openAndRender(const QString& path)
    {
        // Replaces the document of an earlier call, so a test that loops gets a newly opened one
        // on each pass. The check below cannot be an ASSERT, because that needs a function
        // returning void.
        document = OpenDocument::open(office_test::requestFor(path), &renderer);
        EXPECT_TRUE(document->renderPages(view, nullptr));
        return document->request();
    }
    // Declared before the document, which is opened with a pointer to it: members are destroyed in
    // reverse order, so the fixture lets go of the document first.
    OfficeRenderer renderer;
    std::shared_ptr<OpenDocument> document;
};

TEST_F(OfficeOperationsTest, InvalidRefreshes)
{
    const QString docx = office_test::writeTemp(QStringLiteral("a.docx"), office_test::docxPackage(office_test::docxPages(1)));
    const QString pptx = pptx_fixture::write(pptx_fixture::Deck());
    // The flag picks the entry point: true calls refreshPptxPages, false calls
    // refreshDocumentPages. A zero width counts as an invalid range even when the pages are fine,
    // as do a last page before the first and a negative first page. A presentation given to the
    // document refresh gets the same message as a missing file.
    struct Case {
        bool slides;
        QString path;
        int first, last, width;
        QString error;
    } cases[] = {
        {false, docx, 0, 0, 0, QStringLiteral("Invalid page range for document partial refresh")},
        {false, docx, 3, 2, 800, QStringLiteral("Invalid page range for document partial refresh")},
        {false, docx, -1, 2, 800, QStringLiteral("Invalid page range for document partial refresh")},
        {false, pptx, 0, 0, 800, QStringLiteral("Unable to open Office document: deck.pptx")},
        {false, docx + QStringLiteral(".gone"), 0, 0, 800, QStringLiteral("Unable to open Office document: a.docx.gone")},
        {true, pptx, 0, 0, 0, QStringLiteral("Invalid page range for PPTX partial refresh")},
        {true, pptx, 3, 2, 800, QStringLiteral("Invalid page range for PPTX partial refresh")},
        {true, docx, 0, 0, 800, QStringLiteral("PPTX partial refresh supports only PPTX content")},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message left by the previous one cannot pass for this
        // one's.
        QString error;
        const RenderRequest request = office_test::requestFor(c.path);
        const bool ok = c.slides ? renderer.refreshPptxPages(request, view, c.first, c.last, c.width, &error)
                                 : renderer.refreshDocumentPages(request, view, c.first, c.last, c.width, &error);
        EXPECT_FALSE(ok) << c.error.toStdString();
        EXPECT_EQ(error, c.error);
    }
}

TEST_F(OfficeOperationsTest, ScaleFactors)
{
    std::vector<PdfPreviewWidget::TextChar> chars(1);
    chars[0].box = QRectF(10, 20, 4, 8);
    std::vector<PdfPreviewWidget::PageLink> links(1);
    links[0].rect = QRectF(1, 2, 3, 4);
    // A factor within rounding distance of 1 changes nothing, and neither does zero or a negative
    // one, which would collapse or mirror the boxes.
    for (const double unchanged : {1.0000005, 0.0, -2.0}) {
        scaleTextAndLinks(&chars, &links, unchanged);
        EXPECT_EQ(chars[0].box, QRectF(10, 20, 4, 8));
    }
    // Position and size both scale: (10, 20, 4, 8) becomes (5, 10, 2, 4). The link result also
    // shows that the loop above left the link alone, since it is exactly half of the starting
    // rectangle.
    scaleTextAndLinks(&chars, &links, 0.5);
    EXPECT_EQ(chars[0].box, QRectF(5, 10, 2, 4));
    EXPECT_EQ(links[0].rect, QRectF(0.5, 1, 1.5, 2));
    // Both lists are optional; the call only has to return without touching them.
    scaleTextAndLinks(nullptr, nullptr, 2);
}

TEST_F(OfficeOperationsTest, CachedDocxPagesReplacedExactly)
{
    const QString path = office_test::writeTemp(QStringLiteral("eight.docx"), office_test::docxPackage(office_test::docxPages(8)));
    const RenderRequest request = openAndRender(path);
    ASSERT_TRUE(waitForRender(8));
    const int width = view.pageImageSize(0).width();
    // Page indexes start at 0, so index 5 holds the text "page 6", whose six characters are
    // selected here.
    ASSERT_TRUE(view.selectTextRangeForTesting(5, 0, 6));
    const QString before = view.selectedText();
    const QRectF slot = view.pageRect(5);

    QString error;
    // The range includes both ends, so pages 4, 5 and 6 are repainted at twice the width.
    ASSERT_TRUE(renderer.refreshDocumentPages(request, view, 4, 6, width * 2, &error))
        << error.toStdString();
    for (int page = 4; page <= 6; ++page)
        ASSERT_TRUE(waitForWidth(page, width * 2)) << page;
    // The cacheHit=1 in this line shows that the pages were painted from the layout the first
    // render left behind.
    EXPECT_TRUE(waitForLog(QStringLiteral("DOCX page refresh rendered range=4-6 width=%1 cacheHit=1 ok=1").arg(width * 2)));
    for (const int page : {0, 1, 2, 3, 7})
        EXPECT_EQ(view.pageImageSize(page).width(), width) << page;
    // Text scaled back to the slot: the same characters in the same places.
    EXPECT_EQ(view.pageRect(5), slot);
    ASSERT_TRUE(view.selectTextRangeForTesting(5, 0, 6));
    EXPECT_EQ(view.selectedText(), before);
    // Selecting by rectangle tests where the characters lie, which a selection by character index
    // cannot show.
    EXPECT_TRUE(view.selectTextRectForTesting(5, QRectF(0, 0, slot.width() / 2, slot.height() / 3)));
    EXPECT_EQ(view.selectedText(), QStringLiteral("page 6"));
    // The one begin line belongs to the first render; the refresh added none.
    EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.renderFile begin")).size(), 1);
}

TEST_F(OfficeOperationsTest, ACacheMissRendersTheFileAgain)
{
    const QString path = office_test::writeTemp(QStringLiteral("three.docx"), office_test::docxPackage(office_test::docxPages(3)));
    const RenderRequest request = openAndRender(path);
    ASSERT_TRUE(waitForRender(3));
    const int width = view.pageImageSize(0).width();

    // The layout is gone: no page of the range is painted from the new
    // layout, the whole file is rendered again through its open document.
    backendAs<DocxBackend>(document->backend())->forgetLayout();
    // True here means that the work was started, not that the page is ready: the new render shows
    // up later, as a second begin line and a second complete line.
    ASSERT_TRUE(renderer.refreshDocumentPages(request, view, 1, 1, width + 200, nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logSince(QStringLiteral("OfficeRenderer.renderFile begin")).size() == 2; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logSince(QStringLiteral("OfficeRenderer.renderComplete")).size() == 2; }, 20000));
    EXPECT_TRUE(logSince(QStringLiteral("DOCX page refresh rendered")).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 20000));

    // The file changed since: the reload laid out again what the backend
    // read, not the file's new pages.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Five pages against the three that were read, so the page count at the end tells which
    // content was laid out.
    file.write(office_test::docxPackage(office_test::docxPages(5)));
    // Closing flushes the new bytes to disk before the refresh starts; otherwise the file could
    // still be partly written.
    file.close();
    backendAs<DocxBackend>(document->backend())->forgetLayout();
    ASSERT_TRUE(renderer.refreshDocumentPages(request, view, 0, 1, width + 300, nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logSince(QStringLiteral("OfficeRenderer.renderComplete")).size() == 3; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 20000));
    EXPECT_EQ(view.pageCount(), 3);
}

// A DOCX shown from the builder's output refreshes through that path: no
// full render (which would reset the zoom), the range sharper.
TEST_F(OfficeOperationsTest, RasterDocxRefreshesThroughTheRasterPath)
{
    // The document model refuses this package; the HTML builder reads it and
    // starts a page where the last save had one.
    QByteArray pages;
    // The first page needs no break before it, so three breaks give four pages.
    for (int i = 1; i <= 4; ++i)
        pages += "<w:p><w:r>" + QByteArray(i > 1 ? "<w:lastRenderedPageBreak/>" : "") + "<w:t>page "
            + QByteArray::number(i) + "</w:t></w:r></w:p>";
    const QString broken =
        office_test::writeTemp(QStringLiteral("broken.docx"), office_test::docxPackageForHtmlOnly(pages));
    // Both settings of the variable must lead to the same result for this package. The guard is
    // built inside the loop, so each value covers one whole pass, from opening to refresh.
    for (const char* via : {"1", "0"}) {
        const ScopedEnv model("GLIMRA_DOCX_VIA_MODEL", via);
        const RenderRequest request = openAndRender(broken);
        ASSERT_TRUE(waitForRender(4)) << via;
        view.setCustomZoom(2.0);
        // The zoom is read back from the view instead of assuming 2.0, so the later comparison is
        // with what was really applied.
        const double zoom = view.appliedZoomScale();
        const int width = view.pageImageSize(0).width();
        // Taken just before the refresh, so the check below measures only what the refresh adds.
        const int renders = logSince(QStringLiteral("OfficeRenderer.renderFile begin")).size();
        ASSERT_TRUE(renderer.refreshDocumentPages(request, view, 1, 2, width * 2, nullptr));
        EXPECT_TRUE(waitForWidth(1, width * 2)) << via;
        EXPECT_TRUE(waitForWidth(2, width * 2)) << via;
        EXPECT_EQ(view.pageImageSize(3).width(), width);
        EXPECT_EQ(logSince(QStringLiteral("OfficeRenderer.renderFile begin")).size(), renders);
        EXPECT_EQ(view.appliedZoomScale(), zoom);
        // Moves the start of the log window past this pass, so the next one is not satisfied by
        // lines already written.
        logStart = office_test::logLines().size();
    }
}

TEST_F(OfficeOperationsTest, PptxSlidesRenderAndRefresh)
{
    pptx_fixture::Deck deck;
    deck.slides.resize(4);
    // Only the slide at index 2 gets text; the other three stay empty and must still be rendered
    // and counted.
    deck.slides[2].shapes = pptx_fixture::textShape(pptx_fixture::paragraph("Third slide"),
                                                     pptx_fixture::xfrm(914400, 914400, 6000000, 1000000));
    const QString path = pptx_fixture::write(deck, QStringLiteral("deck.pptm"));
    const RenderRequest request = openAndRender(path);
    ASSERT_TRUE(waitForRender(4));
    // The file ends in .pptm, yet the log reports the type as pptx: both extensions share one
    // path.
    EXPECT_EQ(logSince(QStringLiteral("renderComplete type=pptx ok=1 pages=4")).size(), 1);
    ASSERT_TRUE(view.selectTextRangeForTesting(2, 0, 11));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Third slide"));
    EXPECT_TRUE(backendAs<PptxBackend>(document->backend()));

    const int width = view.pageImageSize(0).width();
    ASSERT_TRUE(renderer.refreshPptxPages(request, view, 1, 2, width * 2, nullptr));
    ASSERT_TRUE(waitForWidth(1, width * 2));
    ASSERT_TRUE(waitForWidth(2, width * 2));
    // Slide 3 lies just outside the range 1 to 2 and keeps its first image.
    EXPECT_EQ(view.pageImageSize(3).width(), width);
    ASSERT_TRUE(view.selectTextRangeForTesting(2, 0, 11));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Third slide"));
    // The text box starts 914400 EMU, one inch, from the left and top edges, so its text is looked
    // for in the upper left quarter. A hit after the refresh shows that the character boxes still
    // match the slot and not the doubled image.
    EXPECT_TRUE(view.selectTextRectForTesting(2, QRectF(0, 0, view.pageRect(2).width() / 2, view.pageRect(2).height() / 2)));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Third slide"));
}

TEST_F(OfficeOperationsTest, TextDocumentDispatch)
{
    const ScopedEnv model("GLIMRA_DOCX_VIA_MODEL", "0");
    QTextEdit edit;
    const QByteArray letter = office_test::docxPackage(docxParagraph("the letter"));
    // The same bytes under both names, so only the extension differs between the passes.
    for (const char* name : {"letter.docx", "letter.docm"}) {
        QString error;
        const RenderRequest request = office_test::requestFor(office_test::writeTemp(QLatin1String(name), letter));
        ASSERT_TRUE(renderer.renderFileAsTextDocument(request, &edit, &error))
            << error.toStdString();
        EXPECT_TRUE(edit.toPlainText().startsWith(QStringLiteral("the letter"))) << name;
    }
    pptx_fixture::Deck deck;
    deck.slides.resize(1);
    const RenderRequest slides = office_test::requestFor(pptx_fixture::write(deck, QStringLiteral("d.pptm")));
    // The error pointer may be null. The slide has no shapes, so the "Slide 1" found below comes
    // from the conversion itself.
    ASSERT_TRUE(renderer.renderFileAsTextDocument(slides, &edit, nullptr));
    EXPECT_TRUE(edit.toPlainText().contains(QStringLiteral("Slide 1")));

    // Two different refusals: the workbook is a valid package of a kind this conversion does not
    // take, while the second file has an accepted extension over a legacy compound file, so its
    // content decides.
    struct Case {
        const char* name;
        QByteArray content;
        QString error;
    } cases[] = {
        {"sheet.xlsx", zip_fixture::officePackage("xlsx"),
         QStringLiteral("QTextDocument direct preview currently supports only DOCX/DOCM/PPTX/PPTM")},
        {"old.docx", cfb_fixture::build({{QStringLiteral("WordDocument"), QByteArray(64, 'w')}}),
         QStringLiteral("This file has a .docx extension, but its content is a legacy Office binary document. Native "
                        "preview currently supports standard OOXML packages only; macros are never executed.")},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(renderer.renderFileAsTextDocument(
            office_test::requestFor(office_test::writeTemp(QLatin1String(c.name), c.content)), &edit, &error));
        EXPECT_EQ(error, c.error);
    }
    QString error;
    // The folder exists but the file was never written. The message gives the file name without
    // its folder.
    EXPECT_FALSE(renderer.renderFileAsTextDocument(
        office_test::requestFor(glimra_test::makeTempDir() + QStringLiteral("/gone.docx")), &edit, &error));
    EXPECT_EQ(error, QStringLiteral("Unable to open Office document: gone.docx"));
}

// A caller outside the preview widget (a dump, a test) refreshes a request
// without an open document: its layout is not at hand, so the file is
// rendered again through a document the renderer opens for that refresh.
TEST_F(OfficeOperationsTest, ARefreshWithoutAnOpenDocumentRendersTheFileAgain)
{
    const QString path = office_test::writeTemp(QStringLiteral("three.docx"), office_test::docxPackage(office_test::docxPages(3)));
    const RenderRequest request = office_test::requestFor(path);
    // Rendered straight from the request, leaving the fixture's document unset, so no layout is
    // kept where the refresh could find it.
    ASSERT_TRUE(renderer.renderFile(request, view, nullptr));
    ASSERT_TRUE(waitForRender(3));
    const int width = view.pageImageSize(0).width();

    ASSERT_TRUE(renderer.refreshDocumentPages(request, view, 1, 1, width + 200, nullptr));
    // The first begin line is from the render above, the second from the refresh. Waiting for two
    // complete lines as well keeps the checks below from running halfway through.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logSince(QStringLiteral("OfficeRenderer.renderFile begin")).size() == 2; }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logSince(QStringLiteral("OfficeRenderer.renderComplete")).size() == 2; }, 20000));
    EXPECT_TRUE(logSince(QStringLiteral("DOCX page refresh rendered")).isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 20000));
}

} // namespace
