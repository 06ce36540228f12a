/*
 * Checks how the page view takes in rendered pages and turns them into slots, scene geometry,
 * render widths and zoom scales. Tests that feed pages by token start with beginRender, whose
 * token goes back in with every append, layout, replacement or finish call; beginPageRefresh gives
 * a second kind of token for sharper rasters. Expected rectangles are exact scene units built from
 * a margin and gap of 12, so a change to the layout constants shows up here as changed numbers.
 * Nothing is shared between tests, as each builds its own view.
 */
#include "core/page_scheduler.h"
#include "views/pdf_preview_widget.h"

#include <QGraphicsScene>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QImage pageImage(int w, int h, double widthPoints = 0)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    setPageWidthText(&image, widthPoints);
    return image;
}

// Shows the view at a known size before a test touches it, because visible ranges and fit scales
// are computed from the viewport.
struct ShownView {
    explicit ShownView(int w = 1000, int h = 800)
    {
        view.resize(w, h);
        view.show();
    }
    PdfPreviewWidget view;
};

} // namespace

// A render token may append and lay out pages; a refresh token may only replace rasters and set
// text. Starting a refresh leaves the render token valid but retires the previous refresh, while
// starting a render retires both kinds and empties the view.
TEST(PageViewModelTest, TokenAcceptance)
{
    ShownView shown;
    PdfPreviewWidget& view = shown.view;
    const auto render = view.beginRender();
    const auto refresh = view.beginPageRefresh();

    view.appendRenderedPage(pageImage(400, 500), refresh); // refresh token: dropped
    EXPECT_EQ(view.pageCount(), 0);
    view.appendRenderedPage(pageImage(400, 500), render);
    EXPECT_EQ(view.pageCount(), 1);
    // With a valid render token these two sizes would give two slots, so a count still at 1 shows
    // the call was dropped.
    view.setPageSizes({QSize(400, 500), QSize(400, 500)}, 0, refresh);
    EXPECT_EQ(view.pageCount(), 1);

    view.replaceRenderedPage(0, pageImage(800, 1000), refresh);
    EXPECT_EQ(view.pageImageSize(0), QSize(800, 1000));

    const auto newer = view.beginPageRefresh();
    view.replaceRenderedPage(0, pageImage(900, 1100), refresh); // superseded refresh
    EXPECT_EQ(view.pageImageSize(0), QSize(800, 1000));
    view.replaceRenderedPage(0, pageImage(900, 1100), newer);
    EXPECT_EQ(view.pageImageSize(0), QSize(900, 1100));

    QSignalSpy text(&view, &PdfPreviewWidget::textLayerChanged);
    view.setPageText(0, {PdfPreviewWidget::TextChar {QRectF(1, 1, 5, 5), QStringLiteral("a"), 0, false}}, newer);
    EXPECT_EQ(text.count(), 1);

    view.beginRender(); // every older token is now stale
    view.appendRenderedPage(pageImage(400, 500), render);
    view.setPageText(0, {}, newer);
    EXPECT_EQ(view.pageCount(), 0);
    EXPECT_EQ(text.count(), 1);
    // A null token is refused even though a render is under way.
    view.appendRenderedPage(pageImage(400, 500), nullptr);
    EXPECT_EQ(view.pageCount(), 0);
}

// Slots stack downwards: page 1 starts at 12 + 1000 + 12 = 1024 and ends at 1424. The scene adds
// the 12 margin and 3 more units on each far side, giving 824 + 3 = 827 by 1436 + 3 = 1439. The
// content signal comes once for the two appended pages.
TEST(PageViewModelTest, SlotGeometryAndLowerResolutionSkip)
{
    ShownView shown;
    PdfPreviewWidget& view = shown.view;
    const auto token = view.beginRender();
    QSignalSpy content(&view, &PdfPreviewWidget::renderedContentChanged);
    view.appendRenderedPage(pageImage(800, 1000), token);
    view.appendRenderedPage(pageImage(600, 400), token);
    EXPECT_EQ(content.count(), 1);
    EXPECT_EQ(view.pageRect(0), QRectF(12, 12, 800, 1000));
    EXPECT_EQ(view.pageRect(1), QRectF(12, 1024, 600, 400));
    EXPECT_EQ(view.scene()->sceneRect(), QRectF(0, 0, 827, 1439));
    EXPECT_TRUE(view.pageRect(2).isNull());
    EXPECT_EQ(view.renderedPageCount(), 2);

    struct Case {
        QSize incoming;
        QSize kept;
    };
    // The rows run in order against the same page, so each starts from the raster the previous one
    // left. Falling short in one dimension alone is enough for an image to be skipped.
    const Case cases[] = {
        {{600, 1000}, {800, 1000}},  // narrower
        {{800, 900}, {800, 1000}},   // lower
        {{1000, 1250}, {1000, 1250}}, // sharper replaces
        {{1000, 1250}, {1000, 1250}}, // equal replaces
    };
    for (const Case& c : cases) {
        view.replaceRenderedPage(0, pageImage(c.incoming.width(), c.incoming.height()), token);
        EXPECT_EQ(view.pageImageSize(0), c.kept) << c.incoming.width() << "x" << c.incoming.height();
    }
    // The slot keeps its size whatever raster fills it.
    EXPECT_EQ(view.pageRect(0), QRectF(12, 12, 800, 1000));
    // An index past the last page and a null image are both ignored, leaving page 0's raster in
    // place.
    view.replaceRenderedPage(5, pageImage(900, 900), token);
    view.replaceRenderedPage(0, QImage(), token);
    EXPECT_EQ(view.pageImageSize(0), QSize(1000, 1250));
}

TEST(PageViewModelTest, ProgressiveLayoutAndFinish)
{
    ShownView shown;
    PdfPreviewWidget& view = shown.view;
    const auto token = view.beginRender();
    // The scroll request comes before any page exists and must survive both the first append and
    // the layout, which is why page 7 is expected in the visible range below.
    view.scrollToPage(7); // remembered until the page exists
    view.appendRenderedPage(pageImage(600, 800, 450), token);
    std::vector<QSize> sizes(10, QSize(600, 800));
    view.setPageSizes(sizes, 600, token);
    EXPECT_EQ(view.pageCount(), 10);
    EXPECT_EQ(view.renderedPageCount(), 1);
    // Slots without a raster already take their full place: each page advances 800 + 12, so page 9
    // starts at 12 + 9 * 812 = 7320.
    EXPECT_EQ(view.pageRect(9), QRectF(12, 12 + 9 * 812, 600, 800));
    const auto [first, last] = view.visiblePageRange();
    EXPECT_LE(first, 7);
    EXPECT_GE(last, 7);
    // The focus page is the middle of the visible range, rounded down by integer division.
    EXPECT_EQ(view.focusPage->load(), (first + last) / 2);

    view.setPageSizes(std::vector<QSize>(12, QSize(600, 800)), 600, token); // layout is fixed once set
    EXPECT_EQ(view.pageCount(), 10);

    view.replaceRenderedPage(3, pageImage(600, 800), token);
    EXPECT_EQ(view.renderedPageCount(), 2);

    // Counted just before finishing, so that the one extra item can only come from the error
    // message.
    const int itemsBefore = view.scene()->items().size();
    view.finishRender(QStringLiteral("Something went wrong"), token);
    EXPECT_EQ(view.scene()->items().size(), itemsBefore + 1);
    EXPECT_GT(view.scene()->sceneRect().height(), view.pageRect(9).bottom() + 12);
}

TEST(PageViewModelTest, PlaceholdersAndSynchronousPages)
{
    ShownView shown;
    PdfPreviewWidget& view = shown.view;
    auto token = view.beginRender();
    // Finishing with neither pages nor a message still puts one item in the scene, which does not
    // count as a page.
    view.finishRender(QString(), token);
    EXPECT_EQ(view.pageCount(), 0);
    ASSERT_EQ(view.scene()->items().size(), 1);

    QString error;
    EXPECT_TRUE(view.setPages({pageImage(300, 400), pageImage(300, 400)}, &error));
    EXPECT_EQ(view.pageCount(), 2);
    // An empty list fails with a message and must not clear what is already shown.
    EXPECT_FALSE(view.setPages({}, &error));
    EXPECT_EQ(error, QStringLiteral("PDF has no renderable pages"));
    EXPECT_EQ(view.pageCount(), 2); // the earlier content stays
}

// The preferred width is the viewport width less 27 (12 + 12 + 3, as in the scene width), held
// between 320 and 4096: 300 gives 273 and is raised to 320, 1000 gives 973, 5000 gives 4973 and is
// cut to 4096.
TEST(PageViewModelTest, RenderWidths)
{
    struct Case {
        int viewportWidth;
        int preferred;
        int zoomedWithoutPages;
    };
    const Case cases[] = {{300, 320, 1200}, {500, 473, 1200}, {1000, 973, 1800}, {5000, 4096, 1800}};
    for (const Case& c : cases) {
        PdfPreviewWidget view;
        // Scroll bars would take space from the viewport, and the expected widths are worked out
        // from the exact viewport width.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(c.viewportWidth, 600);
        view.show();
        ASSERT_EQ(view.viewport()->width(), c.viewportWidth);
        EXPECT_EQ(view.preferredRenderWidth(), c.preferred) << c.viewportWidth;
        EXPECT_EQ(view.zoomedRenderWidth(), c.zoomedWithoutPages) << c.viewportWidth;
        EXPECT_EQ(view.defaultRenderWidth(), c.zoomedWithoutPages) << c.viewportWidth;
    }
}

// A page needs a refresh when its raster is narrower than the wanted width by more than the
// tolerance. For 1200 and 96, a width of 1110 is 90 short and passes, while 1100 is 100 short and
// does not.
TEST(PageViewModelTest, PagesNeedingRefresh)
{
    PdfPreviewWidget view;
    view.resize(800, 600);
    view.show();
    const auto token = view.beginRender();
    view.appendRenderedPage(pageImage(1200, 300), token);
    // Slots 1 to 7 hold no raster yet, so the narrower images below are accepted rather than
    // skipped as lower resolution.
    view.setPageSizes(std::vector<QSize>(8, QSize(1200, 300)), 1200, token);
    // Page 0 carries a 1200 image; the others 1110 or 1100 wide.
    for (int i = 1; i < 8; ++i)
        view.replaceRenderedPage(i, pageImage(i % 2 ? 1110 : 1100, 300), token);
    view.setCustomZoom(1.0);
    // The scroll value is a scene coordinate, 12 + 3 * 312 = 948, so it reaches page 3 only at a
    // scale of 1. Page 0 must stay out of range, since it is even but has the full width.
    view.verticalScrollBar()->setValue(static_cast<int>(view.pageRect(3).top()));
    const auto [first, last] = view.visiblePageRange();
    ASSERT_GE(first, 3);
    const auto [from, to] = view.pagesNeedingRefresh(1200, 96, 1);
    // Only the 1100-wide pages (even indexes) fall short by more than 96.
    ASSERT_GE(from, 0);
    EXPECT_EQ(from % 2, 0);
    EXPECT_EQ(to % 2, 0);
    EXPECT_GE(from, first - 1);
    EXPECT_LE(to, last + 1);
    // Against a wanted width of 1100 no page falls short, and a first value of -1 reports that.
    EXPECT_EQ(view.pagesNeedingRefresh(1100, 96, 1).first, -1);
}

// The page is 612 points wide, or 816 pixels at 96 per inch, so its 1200-pixel image has a natural
// scale of 0.68. Percentages are relative to that scale, and custom zoom is held between 0.05 and
// 4 times it, here 0.034 to 2.72.
TEST(PageViewZoomTest, NaturalScaleClampsAndSteps)
{
    ShownView shown(1000, 800);
    PdfPreviewWidget& view = shown.view;
    const auto token = view.beginRender();
    view.appendRenderedPage(pageImage(1200, 1553, 612), token);
    const double n = 612.0 * 96 / 72 / 1200;
    EXPECT_NEAR(view.naturalScale(), n, 1e-9);

    view.zoomToActualSize();
    EXPECT_EQ(view.zoomPercent(), 100);
    EXPECT_EQ(view.zoomMode(), PdfPreviewWidget::Custom);
    view.zoomIn();
    EXPECT_NEAR(view.appliedZoomScale(), n * 1.2, 1e-9);
    EXPECT_EQ(view.zoomPercent(), 120);
    view.setCustomZoom(10);
    EXPECT_NEAR(view.appliedZoomScale(), 4 * n, 1e-9);
    EXPECT_EQ(view.zoomPercent(), 400);
    view.setCustomZoom(0.001);
    EXPECT_NEAR(view.appliedZoomScale(), 0.05 * n, 1e-9);
    EXPECT_EQ(view.zoomPercent(), 5);

    view.zoomToFitWidth();
    // Fit width measures the page with both margins, 12 + 1200 + 12 = 1224, against the viewport
    // less 4.
    const double fit = std::min(1.0, (view.viewport()->width() - 4) / 1224.0);
    EXPECT_NEAR(view.appliedZoomScale(), fit, 1e-9);
    view.setAllowUpscale(true);
    EXPECT_NEAR(view.appliedZoomScale(), (view.viewport()->width() - 4) / 1224.0, 1e-9);
}

// The view is wider than the page, so fitting would enlarge it to about 1.6; without upscaling the
// scale stops at 1.0.
TEST(PageViewZoomTest, FitWidthWithoutUpscaleAndEmptyView)
{
    ShownView shown(2000, 800);
    PdfPreviewWidget& view = shown.view;
    view.applyZoom(); // no pages: nothing happens
    EXPECT_DOUBLE_EQ(view.appliedZoomScale(), 1.0);
    const auto token = view.beginRender();
    view.appendRenderedPage(pageImage(1200, 1553, 612), token);
    EXPECT_DOUBLE_EQ(view.appliedZoomScale(), 1.0);

    view.setZoomMode(PdfPreviewWidget::FitPage);
    view.reapplyZoom();
    // Fit page divides by the bare page size, without the margins that fit width counts, and takes
    // the smallest ratio. Here the height decides, at no more than 796 / 1553, about 0.51.
    const double expected = std::min({(view.viewport()->width() - 4) / 1200.0, (view.viewport()->height() - 4) / 1553.0, 1.0});
    EXPECT_NEAR(view.appliedZoomScale(), expected, 1e-9);
}
