/*
 * Exercises an OfficeRenderRequest directly against a preview view, without a renderer or worker
 * in between. Deliveries are posted to the GUI thread and pass a gate that bounds how many may
 * wait, so the tests run the event loop before they look at the view, and hold it back where they
 * want the gate to fill. A request stays current until its view begins another render or is
 * destroyed; from then on deliveries return false. The last test replaces an early first page with
 * the fallback's pages.
 */
#include "office/office_render_request.h"

#include "docmodel/docx_import.h"
#include "layout/paginator.h"
#include "office/early_first_page.h"
#include "tests/office/office_test_support.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using office_test::ScopedEnv;

QImage pageImage(int width = 200, int height = 300)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

PdfPreviewWidget::TextChar character(const QString& text)
{
    PdfPreviewWidget::TextChar c;
    c.box = QRectF(1, 1, 5, 5);
    c.text = text;
    return c;
}

class OfficeRenderRequestTest : public office_test::PageViewTest {
protected:
    // Deliveries arrive as posted calls, and qWaitFor runs the event loop that takes them; the
    // result is false after ten seconds.
    bool waitForPages(int count)
    {
        return QTest::qWaitFor([&] { return view.renderedPageCount() == count; }, 10000);
    }
};

TEST_F(OfficeRenderRequestTest, PagesAppendOrFillTheirSlotAndDumpUnderTheirPageNumber)
{
    const QString folder = glimra_test::makeTempDir(QStringLiteral("deliver"));
    const ScopedEnv dir("GLIMRA_OFFICE_DUMP_DIR", QFile::encodeName(folder));
    OfficeRenderRequest request = office_test::beginRender(view, QStringLiteral("/x/a.docx"), QStringLiteral("docx"));
    EXPECT_EQ(request.options.dumpLabel, QStringLiteral("docx-native"));
    EXPECT_EQ(request.width, view.preferredRenderWidth());
    // 192 << 20 is 201326592 bytes, that is 192 MiB; the next beginRender on the view puts the
    // default budget back.
    EXPECT_EQ(view.rasterBudget(), qint64(192) << 20);

    // A null image is refused and not counted, so the next page still gets number 1.
    EXPECT_FALSE(request.deliverPage(QImage(), -1));
    EXPECT_EQ(request.deliveredPages, 0);
    EXPECT_TRUE(request.deliverPage(pageImage(), -1));
    // The view already holds one page, so these ten sizes make ten slots in total. Index 7 fills
    // the eighth and is dumped as page 008. The following -1 lands at index 10 but is dumped as
    // 003, because an appended page takes its number from the count of deliveries.
    request.announcePageSizes(std::vector<QSize>(10, QSize(200, 300)), 150);
    EXPECT_TRUE(request.deliverPage(pageImage(), 7));
    EXPECT_TRUE(request.deliverPage(pageImage(), -1)); // after the announced slots
    EXPECT_EQ(request.deliveredPages, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.renderedPageCount() == 3; }, 10000));
    EXPECT_EQ(view.pageCount(), 11);
    EXPECT_EQ(view.pageImageSize(7), QSize(200, 300));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("docx-native-page-001.png"), QStringLiteral("docx-native-page-003.png"),
                           QStringLiteral("docx-native-page-008.png")}));
    const QStringList ready = logSince(QStringLiteral("OfficeRenderer.firstPageReady"));
    ASSERT_EQ(ready.size(), 1);
    EXPECT_TRUE(ready[0].startsWith(QStringLiteral("OfficeRenderer.firstPageReady type=docx elapsed=")));
    EXPECT_TRUE(ready[0].endsWith(QStringLiteral("image=200x300 width=%1 path=/x/a.docx").arg(request.width)));

    // A newer render on the view: nothing more gets through, not even a log line.
    view.beginRender();
    EXPECT_EQ(view.rasterBudget(), PdfPreviewWidget::kDefaultRasterBudgetBytes);
    EXPECT_FALSE(request.deliverPage(pageImage(), -1));
    EXPECT_EQ(request.deliveredPages, 3);
    request.complete(QString());
    EXPECT_TRUE(logSince(QStringLiteral("OfficeRenderer.renderComplete")).isEmpty());
}

TEST_F(OfficeRenderRequestTest, SlideAndPageTextsGoToTheirPagesAndEmptyListsPostNothing)
{
    OfficeRenderRequest request = office_test::beginRender(view, QStringLiteral("/x/s.pptx"), QStringLiteral("pptx"));
    EXPECT_TRUE(request.deliverPptxPage({pageImage(), {character(QStringLiteral("a"))}, -1}));
    EXPECT_TRUE(request.deliverPptxPage({pageImage(), {}, -1})); // no text call, still accepted
    EXPECT_TRUE(request.deliverPptxPage({pageImage(), {character(QStringLiteral("b"))}, -1}));
    EXPECT_FALSE(request.deliverPptxPage({QImage(), {character(QStringLiteral("c"))}, 1}));
    request.deliverPageText(4, {}, {});
    PdfPreviewWidget::PageLink link;
    link.rect = QRectF(0, 0, 50, 50);
    link.url = QStringLiteral("https://example.org/");
    // Links alone are enough to be posted, but without characters they add no setPageText line,
    // which is why the list below has only pages 0 and 2.
    request.deliverPageText(1, {}, {link});
    // A non-empty message marks the render as failed: ok=0 is logged even though three pages
    // arrived.
    request.complete(QStringLiteral("notice"));
    // The notice is posted last: once it shows, every earlier call has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return office_test::sceneTexts(view).contains(QStringLiteral("notice")); }, 10000));
    EXPECT_EQ(view.renderedPageCount(), 3);
    EXPECT_EQ(logSince(QStringLiteral("PdfPreviewWidget.setPageText")),
              QStringList({QStringLiteral("PdfPreviewWidget.setPageText page=0 chars=1"),
                           QStringLiteral("PdfPreviewWidget.setPageText page=2 chars=1")}));
    EXPECT_EQ(view.linkAt(1, QPointF(10, 10)), link.url);
    EXPECT_TRUE(logSince(QStringLiteral("OfficeRenderer.renderComplete"))
                    .value(0)
                    .startsWith(QStringLiteral("OfficeRenderer.renderComplete type=pptx ok=0 pages=3 elapsed=")));
}

TEST_F(OfficeRenderRequestTest, AtMostFourPagesWaitForTheViewAndASupersededProducerStopsWaiting)
{
    OfficeRenderRequest request = office_test::beginRender(view, QStringLiteral("/x/b.docx"), QStringLiteral("docx"));
    std::atomic<int> accepted {0};
    std::atomic<bool> refused {false};
    std::thread producer([&] {
        for (int i = 0; i < 10; ++i) {
            if (!request.deliverPage(pageImage(), -1)) {
                refused = true;
                return;
            }
            ++accepted;
        }
    });
    // The GUI thread runs no events here, so nothing posted is taken.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Yielding instead of using qWaitFor matters: qWaitFor would run events and free places in the
    // gate. The deadline keeps a stuck producer from hanging the loop.
    while (accepted.load() < kOfficePagesInFlight && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // The fifth call is held inside deliverPage and cannot return true until the view takes a
    // page.
    EXPECT_EQ(accepted.load(), 4);
    EXPECT_EQ(request.gate->inFlight(), 4);
    view.beginRender(); // superseded: the waiting producer gives up
    // Joining is possible only once the render is superseded; before that the producer would wait
    // for events this thread is not running.
    producer.join();
    EXPECT_TRUE(refused.load());
    EXPECT_EQ(accepted.load(), 4);
    // Stale deliveries still give their places in the gate back when they run, even though their
    // images are dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return request.gate->inFlight() == 0; }, 10000));
    EXPECT_EQ(view.renderedPageCount(), 0); // stale deliveries are dropped
}

TEST_F(OfficeRenderRequestTest, PagesFlowThroughTheGateWhileTheViewTakesThem)
{
    OfficeRenderRequest request = office_test::beginRender(view, QStringLiteral("/x/c.docx"), QStringLiteral("docx"));
    std::atomic<bool> done {false};
    std::thread producer([&] {
        // Twelve pages are three times what the gate lets wait, so all of them arrive only if
        // taken pages free their places.
        for (int i = 0; i < 12; ++i)
            request.deliverPage(pageImage(100, 100), -1);
        done = true;
    });
    EXPECT_TRUE(waitForPages(12));
    // The wait comes first because it runs the events; joining straight away would block both
    // threads once the gate is full.
    producer.join();
    EXPECT_TRUE(done.load());
}

TEST_F(OfficeRenderRequestTest, ADestroyedViewStopsAProducerThatOnlyReadsTheToken)
{
    auto* doomed = new PdfPreviewWidget;
    OfficeRenderRequest request =
        office_test::beginRender(*doomed, QStringLiteral("/x/d.docx"), QStringLiteral("docx"));
    std::atomic<int> accepted {0};
    std::thread producer([&] {
        while (request.deliverPage(pageImage(50, 50), -1)) {
            // The counter has not been raised yet, so it is the index of the page just delivered:
            // 0 for the first, 1 for the second.
            request.deliverPageText(accepted, {character(QStringLiteral("x"))}, {});
            ++accepted;
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.load() >= 20; }, 10000));
    delete doomed; // while the producer runs
    producer.join();
    QCoreApplication::processEvents(); // queued calls for the gone view run and do nothing
    EXPECT_FALSE(request.deliverPage(pageImage(), -1));
    EXPECT_FALSE(request.isCurrent());
}

// When the model path fails after its page 1 went to the view, the fallback's
// pages replace what was shown instead of following it; without an early
// page they simply come in order.
TEST_F(OfficeRenderRequestTest, AFallbackTakesTheSlotOfThePageShownEarly)
{
    OfficeRenderRequest request = office_test::beginRender(view, QStringLiteral("/x/a.docx"), QStringLiteral("docx"));
    EarlyFirstPage early(officePageJob(request), EarlyFirstPage::Target::RenderSlot);
    docmodel::Document document;
    QString message;
    const QByteArray bytes = office_test::docxPackage(office_test::docxParagraph("early"));
    ASSERT_TRUE(early.builder([&bytes](docmodel::Document* out, QString* error) {
        return docmodel::buildDocxPreviewModelFromBytes(bytes, out, error);
    })(&document, &message))
        << message.toStdString();
    const docmodel::PageLayout layout = docmodel::paginate(document, docmodel::PaginateOptions());
    ASSERT_FALSE(layout.pages.empty());
    early.pageFinished()(0, layout.pages.front());
    ASSERT_TRUE(early.shown());
    ASSERT_TRUE(waitForPages(1));
    EXPECT_TRUE(view.selectTextRangeForTesting(0, 0, 5));
    const QSize shown = view.pageImageSize(0);

    // Ten pixels taller than the early page, so the size of slot 0 tells which of the two it
    // holds.
    const QSize first(shown.width(), shown.height() + 10);
    const PageImageCallback fallback = early.replacingShownPage(request.pageCallback());
    // The first fallback image goes to slot 0 and the second is appended, giving two pages rather
    // than three.
    ASSERT_TRUE(fallback(pageImage(first.width(), first.height())));
    ASSERT_TRUE(fallback(pageImage(shown.width(), shown.height())));
    ASSERT_TRUE(waitForPages(2));
    EXPECT_EQ(view.pageCount(), 2);
    EXPECT_EQ(view.pageImageSize(0), first);
    // The early page's text went with it.
    EXPECT_FALSE(view.selectTextRangeForTesting(0, 0, 5));
    EXPECT_EQ(request.deliveredPages, 2);

    // Nothing was shown through this one, so its wrapper leaves the order alone: the image becomes
    // the third page and slot 0 keeps its size.
    EarlyFirstPage none(officePageJob(request), EarlyFirstPage::Target::RenderSlot);
    ASSERT_TRUE(none.replacingShownPage(request.pageCallback())(pageImage(shown.width(), shown.height())));
    ASSERT_TRUE(waitForPages(3));
    EXPECT_EQ(view.pageImageSize(0), first);
}

} // namespace
