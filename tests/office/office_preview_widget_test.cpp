// The Office renderer under the preview widget: after zooming, the visible
// pages and one on each side are painted again at the zoomed width, and a page
// whose raster the view gave up comes back when it is scrolled to.
#include "core/renderer_registry.h"
#include "core/open_document.h"
#include "office/office_file_type.h"
#include "office/office_renderer.h"
#include "preview/preview_widget.h"
#include "tests/office/office_test_support.h"
#include "views/pdf_preview_widget.h"

#include <gtest/gtest.h>

namespace {

class OfficePreviewWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installRendererFactory(RendererStep::Office, [] { return std::make_unique<OfficeRenderer>(); });
        widget.resize(900, 700);
        widget.show();
    }

    PdfPreviewWidget* pages() const { return widget.findChild<PdfPreviewWidget*>(); }

    bool showDocument(int count)
    {
        const int logStart = office_test::logLines().size();
        widget.setFile(office_test::writeTemp(QStringLiteral("long.docx"), office_test::docxPackage(office_test::docxPages(count))));
        const bool shown = QTest::qWaitFor(
            [&] {
                return !office_test::logLinesSince(logStart, QStringLiteral("OfficeRenderer.renderComplete")).isEmpty()
                    && pages() && pages()->renderedPageCount() == count;
            },
            30000);
        // A new preview holds its start for a third of a second.
        return shown && glimra_test::waitForMarker(400);
    }

    bool sharp(int page, int width) const { return pages()->pageImageSize(page).width() >= width; }

    PreviewWidget widget;
};

TEST_F(OfficePreviewWidgetTest, VisiblePagesSharperAfterZoom)
{
    ASSERT_TRUE(showDocument(12));
    const int shown = pages()->pageImageSize(0).width();
    for (int step = 0; step < 3; ++step)
        widget.zoomIn();
    const int zoomed = pages()->zoomedRenderWidth();
    ASSERT_GT(zoomed, shown + 96);
    const auto visible = pages()->visiblePageRange();
    ASSERT_GE(visible.first, 0);
    const int last = std::min(visible.second + 1, 11);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int page = std::max(visible.first - 1, 0); page <= last; ++page) {
                if (!sharp(page, zoomed))
                    return false;
            }
            return true;
        },
        30000));
    // Pages far from the view are not painted again: they keep their first
    // raster, or none once the view's budget has given it up.
    EXPECT_TRUE(pages()->isPageRasterDropped(11) || pages()->pageImageSize(11).width() == shown)
        << pages()->pageImageSize(11).width();
}

TEST_F(OfficePreviewWidgetTest, ADroppedRasterComesBackWhenScrolledTo)
{
    ASSERT_TRUE(showDocument(12));
    // Room for about two page rasters: the far ones give theirs up.
    const QSize size = pages()->pageImageSize(0);
    pages()->setRasterBudgetForTesting(qint64(size.width()) * size.height() * 4 * 2);
    ASSERT_TRUE(pages()->isPageRasterDropped(10));
    pages()->scrollToPage(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pages()->isPageRasterDropped(10); }, 30000));
}

TEST_F(OfficePreviewWidgetTest, LeavingADocumentReleasesItsLayout)
{
    ASSERT_TRUE(showDocument(40));
    const std::weak_ptr<OpenDocument> document = widget.shownDocumentForTesting();
    ASSERT_FALSE(document.expired());
    const std::weak_ptr<DocumentBackend> laid = document.lock()->backend();
    ASSERT_FALSE(laid.expired());
    widget.setFile(office_test::writeTemp(QStringLiteral("paper.pdf"), "%PDF-1.4\n%%EOF\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return document.expired() && laid.expired(); }, 10000));
}

} // namespace
