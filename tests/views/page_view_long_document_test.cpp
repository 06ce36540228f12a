// Long documents in the page view: rasters held by what is on screen, the
// memory figures in the log, and find while the pages arrive.
#include "tests/support/log_lines.h"
#include "tests/support/test_environment.h"
#include "views/pdf_preview_widget.h"

#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

using TextChar = PdfPreviewWidget::TextChar;

namespace {

constexpr int kPageWidth = 400;
constexpr int kPageHeight = 500;
constexpr qint64 kPageBytes = qint64(kPageWidth) * kPageHeight * 4;

QImage pageImage(int w = kPageWidth, int h = kPageHeight)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// One word per page, made of 8 x 10 characters from (20, 40).
std::vector<TextChar> word(const QString& text)
{
    std::vector<TextChar> out;
    for (int i = 0; i < text.size(); ++i)
        out.push_back(TextChar {QRectF(20 + 8 * i, 40, 7, 10), text.mid(i, 1), 0, false});
    return out;
}

bool logContains(const QString& needle)
{
    return !glimra_test::hostLogLines(::getpid()).filter(needle).isEmpty();
}

// The view's own budget for what it shows now.
qint64 expectedBudget(const PdfPreviewWidget& view)
{
    const auto [first, last] = view.visiblePageRange();
    const qint64 visible = first >= 0 ? last - first + 1 : 1;
    return std::min(PdfPreviewWidget::kDefaultRasterBudgetBytes,
                    (visible + 2 * PdfPreviewWidget::kKeptNeighbourPages + PdfPreviewWidget::kRecentPages)
                        * kPageBytes);
}

// A view with `pages` page slots laid out up front, as the PDF renderer does
// for documents of known page sizes.
class LongDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(600, 900);
        view.show();
        token = view.beginRender();
    }
    void layOut(int pages)
    {
        view.appendRenderedPage(pageImage(), token);
        view.setPageSizes(std::vector<QSize>(size_t(pages), QSize(kPageWidth, kPageHeight)), kPageWidth, token);
    }
    // What the preview widget's rest-timer refresh delivers for the view as it stands.
    void refreshVisible()
    {
        const auto [from, to] = view.pagesNeedingRefresh(kPageWidth, 128, 1);
        if (from < 0)
            return;
        const auto refresh = view.beginPageRefresh();
        for (int i = from; i <= to; ++i)
            view.replaceRenderedPage(i, pageImage(), refresh);
    }
    std::vector<int> heldPages() const
    {
        std::vector<int> out;
        for (int i = 0; i < view.pageCount(); ++i) {
            if (!view.pageImageSize(i).isEmpty())
                out.push_back(i);
        }
        return out;
    }

    PdfPreviewWidget view;
    PdfPreviewWidget::RenderToken token;
};

} // namespace

TEST_F(LongDocument, RastersStayWithinTheViewportBudgetWhileScrolling)
{
    layOut(200);
    for (int i = 1; i < 200; ++i) {
        view.replaceRenderedPage(i, pageImage(), token);
        view.setPageText(i, word(QStringLiteral("page")), token);
        ASSERT_EQ(view.viewportRasterBudget(), expectedBudget(view)) << i;
        ASSERT_LE(view.heldRasterBytes(), view.viewportRasterBudget()) << i;
    }
    EXPECT_EQ(view.renderedPageCount(), 200);
    // Bounded by what is on screen, not by the page count.
    EXPECT_LE(view.heldRasterBytes(), 16 * kPageBytes);

    // Scrolled page by page through the document, every visible page comes
    // back sharp and the view never holds more than its budget.
    for (int page = 10; page < 200; page += 17) {
        view.scrollToPage(page);
        refreshVisible();
        const auto [first, last] = view.visiblePageRange();
        for (int i = first; i <= last; ++i)
            ASSERT_FALSE(view.isPageRasterDropped(i)) << page << " " << i;
        ASSERT_LE(view.heldRasterBytes(), view.viewportRasterBudget()) << page;
    }

    // A page seen a moment ago keeps its raster; one never seen since the
    // first deliveries gave it up.
    view.scrollToPage(40);
    refreshVisible();
    view.scrollToPage(120);
    refreshVisible();
    EXPECT_FALSE(view.isPageRasterDropped(40));
    EXPECT_TRUE(view.isPageRasterDropped(80));

    // A taller viewport shows more pages and holds more.
    const qint64 before = view.viewportRasterBudget();
    view.resize(600, 1900);
    EXPECT_GT(view.viewportRasterBudget(), before);
    EXPECT_EQ(view.viewportRasterBudget(), expectedBudget(view));

    // A producer's limit for its render caps the derived budget, never raises it.
    view.setRenderRasterBudget(3 * kPageBytes);
    EXPECT_EQ(view.viewportRasterBudget(), 3 * kPageBytes);
    EXPECT_LE(view.heldRasterBytes(), 3 * kPageBytes + 8 * kPageBytes); // the visible ones and their neighbours stay
    view.setRenderRasterBudget(qint64(1) << 40);
    EXPECT_EQ(view.rasterBudget(), PdfPreviewWidget::kDefaultRasterBudgetBytes);
    EXPECT_EQ(view.viewportRasterBudget(), expectedBudget(view));
}

TEST_F(LongDocument, MemoryFiguresReachTheLog)
{
    layOut(30);
    for (int i = 1; i < 30; ++i) {
        view.replaceRenderedPage(i, pageImage(), token);
        view.setPageText(i, word(QStringLiteral("figures")), token);
    }
    EXPECT_GT(view.textLayerBytes(), 0);
    // Packed: a few dozen bytes per character at most, where a QString and
    // object per character took well over a hundred.
    EXPECT_LE(view.textLayerBytes(), 29 * 7 * 32);
    view.finishRender(QString(), token);
    const QString expected = QStringLiteral("PdfPreviewWidget.memory finishRender pages=30 rasterPages=%1 rasterBytes=%2 budget=%3 textLayerBytes=%4")
                                 .arg(int(heldPages().size()))
                                 .arg(view.heldRasterBytes())
                                 .arg(view.viewportRasterBudget())
                                 .arg(view.textLayerBytes());
    EXPECT_TRUE(QTest::qWaitFor([&] { return logContains(expected); }, 2000)) << expected.toStdString();
    EXPECT_TRUE(logContains(QStringLiteral("PdfPreviewWidget.dropRasters pages=")));
    view.beginRender();
    EXPECT_EQ(view.textLayerBytes(), 0);
}

// A query set while pages arrive in any order finds what a search after
// loading finds, in the same order, and keeps the match on show.
TEST_F(LongDocument, FindMergesEachPageAsItsTextArrives)
{
    layOut(6);
    QSignalSpy changed(&view, &PdfPreviewWidget::findMatchesChanged);
    EXPECT_EQ(view.setFindQuery(QStringLiteral("ab")), 0);

    const QString texts[] = {QStringLiteral("ab"), QStringLiteral("xx"), QStringLiteral("abab"),
                             QStringLiteral("ab"), QStringLiteral("no"), QStringLiteral("abcab")};
    // The middle first, as the renderer delivers around the page in view.
    view.setPageText(3, word(texts[3]), token);
    ASSERT_EQ(view.findMatchCount(), 1);
    EXPECT_EQ(view.currentFindMatch(), 0);
    EXPECT_EQ(view.selectedPositions().front().page, 3);
    for (int page : {2, 4, 0, 5, 1})
        view.setPageText(page, word(texts[page]), token);
    EXPECT_EQ(view.findMatchCount(), 6);
    // The match first shown (page 3) is still the one on show, now the fourth.
    EXPECT_EQ(view.currentFindMatch(), 3);
    EXPECT_EQ(view.selectedPositions().front().page, 3);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toInt(), 6);

    std::vector<std::vector<PdfPreviewWidget::TextPosition>> merged;
    for (int i = 0; i < view.findMatchCount(); ++i) {
        view.showFindMatch(i);
        merged.push_back(view.selectedPositions());
    }
    // The same query over the complete text layer.
    ASSERT_EQ(view.setFindQuery(QStringLiteral("ab")), 6);
    for (int i = 0; i < 6; ++i) {
        view.showFindMatch(i);
        EXPECT_EQ(view.selectedPositions(), merged[size_t(i)]) << i;
    }

    // Text delivered again for a page replaces its matches.
    view.setPageText(2, word(QStringLiteral("ab")), token);
    EXPECT_EQ(view.findMatchCount(), 5);
    view.clearFind();
    view.setPageText(4, word(QStringLiteral("ab")), token);
    EXPECT_EQ(view.findMatchCount(), 0); // no query, no search
}
