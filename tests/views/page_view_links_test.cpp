/*
 * Tests links and the bookmarks panel of PdfPreviewWidget on a six-page document made without a
 * PDF file. SetUp starts a render and hands over one page image, the page sizes and the links of
 * page 0, passing the token from beginRender with each delivery. Clicks are sent to the viewport
 * as mouse events; URLs the view opens are read from a UrlSink and refused ones from a signal. The
 * panel tests feed an outline with the same token and then check geometry, visibility and
 * scrolling.
 */
#include "tests/views/url_sink.h"
#include "views/pdf_preview_widget.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Entry = PdfPreviewWidget::OutlineEntry;

class LinkView : public ::testing::Test {
protected:
    void SetUp() override
    {
        view.resize(1000, 800);
        view.show();
        token = view.beginRender();
        QImage image(600, 800, QImage::Format_ARGB32);
        image.fill(Qt::white);
        view.appendRenderedPage(image, token);
        // Six pages, so that the link to page 4 and the bookmark to page 5 have somewhere to go;
        // pages 1 to 5 get a size but no image.
        view.setPageSizes(std::vector<QSize>(6, QSize(600, 800)), 600, token);
        // The rectangles are 20 high and start 30 apart, so x = 20 with y = 15, 45, 75, 105 or 135
        // hits them in this order. An entry has either a page index or an address with -1 as its
        // page.
        view.setPageLinks(0, {{QRectF(10, 10, 100, 20), QString(), 4},
                              {QRectF(10, 40, 100, 20), QStringLiteral("https://example.org/x"), -1},
                              {QRectF(10, 70, 100, 20), QStringLiteral("file:///etc/passwd"), -1},
                              {QRectF(10, 100, 100, 20), QStringLiteral("javascript:alert(1)"), -1},
                              {QRectF(10, 130, 100, 20), QStringLiteral("mailto:someone@example.org"), -1}},
                          token);
        view.verticalScrollBar()->setValue(0);
    }
    void click(const QPointF& pagePoint, const QPoint& moveBy = QPoint())
    {
        // Goes from page to scene to viewport coordinates, so a click lands on the same spot of
        // the page wherever the layout puts it.
        const QPoint at = view.mapFromScene(view.pageRect(0).topLeft() + pagePoint);
        QMouseEvent press(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &press);
        // moveBy shifts just the release, which is how a test turns the click into a drag.
        QMouseEvent release(QEvent::MouseButtonRelease, at + moveBy, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &release);
    }

    PdfPreviewWidget view;
    PdfPreviewWidget::RenderToken token;
};

} // namespace

TEST_F(LinkView, LinkTargets)
{
    EXPECT_EQ(view.linkAt(0, QPointF(20, 15)), QStringLiteral("page:4"));
    EXPECT_EQ(view.linkAt(0, QPointF(20, 45)), QStringLiteral("https://example.org/x"));
    EXPECT_EQ(view.linkAt(0, QPointF(500, 500)), QString());
    // There is no page 7; an index past the end gives an empty target.
    EXPECT_EQ(view.linkAt(7, QPointF(20, 15)), QString());
    // This variant takes fractions of the page size, here the point (20, 15) again.
    EXPECT_EQ(view.linkAtForTesting(0, 20.0 / 600, 15.0 / 800), QStringLiteral("page:4"));
}

TEST_F(LinkView, ClicksOpenWebAndMailLinksOnlyAndNavigateInside)
{
    UrlSink sink;
    // Catches the addresses the view declines to open, file: and javascript: here.
    QSignalSpy refused(&view, &PdfPreviewWidget::linkRefused);

    click(QPointF(20, 45));
    click(QPointF(20, 135));
    ASSERT_EQ(sink.opened.size(), 2);
    EXPECT_EQ(sink.opened[0], QUrl(QStringLiteral("https://example.org/x")));
    EXPECT_EQ(sink.opened[1].scheme(), QStringLiteral("mailto"));

    click(QPointF(20, 75));
    click(QPointF(20, 105));
    EXPECT_EQ(sink.opened.size(), 2); // never handed to the desktop
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused[0][0].toString(), QStringLiteral("file:///etc/passwd"));

    click(QPointF(20, 45), QPoint(30, 0)); // a drag pans and opens nothing
    EXPECT_EQ(sink.opened.size(), 2);

    click(QPointF(20, 15));
    const auto [first, last] = view.visiblePageRange();
    EXPECT_LE(first, 4);
    EXPECT_GE(last, 4);
    // Page 0 has left the view, so the link did scroll.
    EXPECT_GT(first, 0);
}

TEST_F(LinkView, OutlineItemsAndPanelVisibility)
{
    QSignalSpy changed(&view, &PdfPreviewWidget::outlineChanged);
    view.setBookmarksVisible(true); // no entries yet
    EXPECT_FALSE(view.bookmarksShown());
    EXPECT_EQ(changed.count(), 0);

    // Nested entries count too: the untitled one, its child and Last make 3. Page indexes start at
    // 0 while the label in UserRole + 1 starts at 1, so page 2 reads "3"; the child has no page
    // and gets no label.
    view.setOutline({{QString(), 2, {{QStringLiteral("Child"), -1, {}}}}, {QStringLiteral("Last"), 5, {}}}, token);
    EXPECT_EQ(view.outlineCount(), 3);
    QTreeWidget* tree = view.outlineTreeWidget();
    ASSERT_NE(tree, nullptr);
    QTreeWidgetItem* untitled = tree->topLevelItem(0);
    EXPECT_EQ(untitled->text(0), QStringLiteral("（无标题）"));
    EXPECT_EQ(untitled->data(0, Qt::UserRole).toInt(), 2);
    EXPECT_EQ(untitled->data(0, Qt::UserRole + 1).toString(), QStringLiteral("3"));
    EXPECT_FALSE(untitled->child(0)->data(0, Qt::UserRole + 1).isValid());
    EXPECT_TRUE(untitled->isExpanded());

    view.setBookmarksVisible(true);
    EXPECT_TRUE(view.bookmarksShown());
    EXPECT_EQ(view.bookmarksPanelWidget()->width(), 280); // 1000 / 3 capped at 280
    EXPECT_TRUE(view.bookmarksResizeHandle()->isVisible());

    // Docked: a click on a bookmark scrolls and keeps the panel.
    emit tree->itemClicked(tree->topLevelItem(1), 0);
    EXPECT_TRUE(view.bookmarksShown());
    EXPECT_GE(view.visiblePageRange().second, 5);

    // Taking the entries away hides the open panel as well.
    view.setOutline({}, token);
    EXPECT_EQ(view.outlineCount(), 0);
    EXPECT_FALSE(view.bookmarksShown());
}

TEST_F(LinkView, PanelWidthsAndResizeHandle)
{
    view.setOutline({{QStringLiteral("A"), 0, {}}}, token);
    view.setBookmarksVisible(true);
    struct Case {
        int viewWidth;
        int panelWidth;
        bool docked;
    };
    // At 1000 and 600 the panel is docked and the pages start to the right of it. At 519 it covers
    // the full width, so there is no handle and the viewport isn't pushed aside.
    const Case cases[] = {{1000, 280, true}, {600, 208, true}, {519, 519, false}};
    for (const Case& c : cases) {
        view.resize(c.viewWidth, 700);
        EXPECT_EQ(view.bookmarksPanelWidget()->width(), c.panelWidth) << c.viewWidth;
        EXPECT_EQ(view.bookmarksResizeHandle()->isVisible(), c.docked) << c.viewWidth;
        EXPECT_EQ(view.viewport()->geometry().left() >= c.panelWidth, c.docked) << c.viewWidth;
    }

    // Covering: a bookmark click closes the panel, then scrolls.
    emit view.outlineTreeWidget()->itemClicked(view.outlineTreeWidget()->topLevelItem(0), 0);
    EXPECT_FALSE(view.bookmarksShown());

    view.resize(1000, 700);
    view.setBookmarksVisible(true);
    QWidget* handle = view.bookmarksResizeHandle();
    // In a 1000 pixel view a drag to 900 stops at a panel width of 740, and one to 100 stops at
    // 180.
    for (auto [target, expected] : {std::pair {900, 740}, {100, 180}}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(3, 10), handle->mapToGlobal(QPoint(3, 10)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &press);
        const QPoint global = view.mapToGlobal(QPoint(target, 10));
        // The handle moves along with the panel, so its local position is worked out from the
        // global one again for the move and the release.
        QMouseEvent move(QEvent::MouseMove, handle->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFromGlobal(global), global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(handle, &release);
        EXPECT_EQ(view.bookmarksPanelWidget()->width(), expected) << target;
    }

    view.setLayoutDirection(Qt::RightToLeft);
    // Hiding and showing lays the panel out anew for the right-to-left direction.
    view.setBookmarksVisible(false);
    view.setBookmarksVisible(true);
    // QRect::right() is left + width - 1, so the last column of the view is width() - 1.
    EXPECT_EQ(view.bookmarksPanelWidget()->geometry().right(), view.width() - 1);
    EXPECT_LE(view.viewport()->geometry().right(), view.bookmarksPanelWidget()->geometry().left());
}
