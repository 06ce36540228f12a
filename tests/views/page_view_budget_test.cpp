// The page view's memory budget for page rasters: far pages give theirs up,
// keep their slot, text and links, and are re-rendered when they come back.
#include "tests/support/test_environment.h"
#include "tests/views/pdf_fixtures.h"
#include "views/pdf_preview_widget.h"
#include "views/pdf_renderer.h"
#include "tests/support/dispatch_request.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QImage pageImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

qint64 imageBytes(int w, int h)
{
    return qint64(w) * h * 4;
}

std::vector<int> droppedPages(const PdfPreviewWidget& view)
{
    std::vector<int> out;
    for (int i = 0; i < view.pageCount(); ++i) {
        if (view.isPageRasterDropped(i))
            out.push_back(i);
    }
    return out;
}

std::vector<int> range(int from, int to)
{
    std::vector<int> out;
    for (int i = from; i <= to; ++i)
        out.push_back(i);
    return out;
}

} // namespace

TEST(PageViewBudgetTest, FarthestPagesGiveWayAndComeBackThroughARefresh)
{
    PdfPreviewWidget view;
    view.resize(1000, 800);
    view.show();
    view.setRasterBudgetForTesting(6 * imageBytes(400, 500));
    const auto token = view.beginRender();
    std::vector<QSize> sizes(20, QSize(400, 500));
    view.appendRenderedPage(pageImage(400, 500), token);
    view.setPageSizes(sizes, 400, token);
    for (int i = 1; i < 20; ++i) {
        view.replaceRenderedPage(i, pageImage(400, 500), token);
        EXPECT_LE(view.heldRasterBytes(), 6 * imageBytes(400, 500)) << i;
    }
    // Delivered in page order from the top: each page past the sixth was the farthest one.
    EXPECT_EQ(view.renderedPageCount(), 20);
    EXPECT_EQ(droppedPages(view), range(6, 19));
    EXPECT_TRUE(view.pageImageSize(19).isEmpty());
    EXPECT_EQ(view.pageRect(19).size(), QSizeF(400, 500)); // the layout is unchanged
    EXPECT_EQ(view.pagesNeedingRefresh(400, 128, 1).first, -1);

    // Scrolled to a dropped page, the refresh range covers it whatever the width.
    view.scrollToPage(15);
    const auto [first, last] = view.visiblePageRange();
    ASSERT_GE(first, 7);
    const auto [from, to] = view.pagesNeedingRefresh(300, 128, 1);
    EXPECT_EQ(from, first - 1);
    EXPECT_EQ(to, last + 1);

    // A refresh raster narrower than the first one still replaces the blank stand-in.
    const auto refresh = view.beginPageRefresh();
    for (int i = from; i <= to; ++i)
        view.replaceRenderedPage(i, pageImage(300, 375), refresh);
    for (int i = from; i <= to; ++i) {
        EXPECT_FALSE(view.isPageRasterDropped(i)) << i;
        EXPECT_EQ(view.pageImageSize(i), QSize(300, 375)) << i;
    }
    EXPECT_EQ(view.renderedPageCount(), 20);
    EXPECT_LE(view.heldRasterBytes(), 6 * imageBytes(400, 500));
    // Pages seen before keep their rasters while unseen ones go, farthest first.
    EXPECT_FALSE(view.isPageRasterDropped(0));
    EXPECT_TRUE(view.isPageRasterDropped(2));
    EXPECT_EQ(view.pagesNeedingRefresh(300, 128, 1).first, -1);

    // The visible pages and their neighbours keep their rasters even past the budget.
    view.setRasterBudgetForTesting(0);
    const std::vector<int> dropped = droppedPages(view);
    for (int i = from; i <= to; ++i)
        EXPECT_EQ(std::count(dropped.begin(), dropped.end(), i), 0) << i;
    EXPECT_EQ(view.heldRasterBytes(), (to - from + 1) * imageBytes(300, 375));

    view.beginRender();
    EXPECT_EQ(view.heldRasterBytes(), 0);
}

TEST(PageViewBudgetTest, LongPdfStaysWithinTheBudgetAndDroppedPagesStillWork)
{
    const QString dir = glimra_test::makeTempDir(QStringLiteral("budget"));
    std::vector<pdf_fixture::Page> pages(12);
    for (int i = 0; i < 12; ++i) {
        pages[i].width = 200;
        pages[i].height = 250;
        pages[i].texts.push_back({20, 200, 12, QStringLiteral("marker %1 end").arg(i)});
        pages[i].links.push_back({20, 100, 180, 140, QStringLiteral("https://example.org/%1").arg(i), -1});
    }
    const QString path = pdf_fixture::write(dir + QStringLiteral("/long.pdf"), pdf_fixture::build(pages));

    PdfPreviewWidget view;
    view.resize(600, 400);
    view.show();
    // 1200 px wide pages (the view's default width) of 1500 px: about three of them.
    const qint64 budget = 3 * imageBytes(1200, 1500) + 1;
    view.setRasterBudgetForTesting(budget);
    PdfRenderer renderer;
    ASSERT_TRUE(renderer.renderFile(glimra_test::dispatchRequest(path), view, nullptr));
    qint64 mostHeld = 0;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mostHeld = std::max(mostHeld, view.heldRasterBytes());
        return view.renderedPageCount() == 12;
    }, 20000));
    EXPECT_LE(mostHeld, budget);
    ASSERT_EQ(view.pageImageSize(0), QSize(1200, 1500));
    ASSERT_TRUE(view.isPageRasterDropped(11));
    // Text and links arrive after the page image, in the same queued call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.linkAtForTesting(11, 0.5, 1 - 120.0 / 250).isEmpty(); }, 5000));

    // Links, find and copy read the page's text layer, not its raster.
    EXPECT_EQ(view.linkAtForTesting(11, 0.5, 1 - 120.0 / 250), QStringLiteral("https://example.org/11"));
    EXPECT_EQ(view.setFindQuery(QStringLiteral("marker 11")), 1);
    EXPECT_EQ(view.selectedText(), QStringLiteral("marker 11"));
    view.copySelectedText();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("marker 11"));

    // Find scrolled the dropped page into view: the refresh the preview widget
    // runs after its rest brings it back at the zoomed width.
    const auto [first, last] = view.visiblePageRange();
    ASSERT_LE(first, 11);
    ASSERT_GE(last, 11);
    const int width = view.zoomedRenderWidth();
    const auto [from, to] = view.pagesNeedingRefresh(width, 128, 1);
    ASSERT_LE(from, 11);
    ASSERT_GE(to, 11);
    ASSERT_TRUE(renderer.refreshPages(path, view, from, to, width, nullptr));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        mostHeld = std::max(mostHeld, view.heldRasterBytes());
        return !view.isPageRasterDropped(11);
    }, 10000));
    EXPECT_EQ(view.pageImageSize(11).width(), width);
    EXPECT_LE(mostHeld, budget);
    EXPECT_FALSE(view.isPageRasterDropped(0)); // seen first, kept while the budget allows
    EXPECT_EQ(view.pagesNeedingRefresh(width, 128, 1).first, -1);
}
