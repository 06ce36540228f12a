// Links, the bookmarks panel, mouse input, the context menu and the password prompt.
#include "views/pdf_preview_widget.h"

#include "core/appearance.h"
#include "core/html_safety.h"
#include "core/log.h"
#include "core/menu_style.h"
#include "core/navigation_tree.h"
#include "core/svg_icons.h"
#include "views/preview_dialog.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Handles what the user does on the page view: following links, panning, selecting text, the
// bookmarks panel, the copy menu and the password prompt. A left press chooses between selecting
// and panning, moves carry that choice on, and the release ends it and, if the mouse hardly moved,
// tries the link under it. Links and bookmarks that lead to a page both end in scrollToPage. The
// panel is built when an outline first needs it; after that its visibility, its dragged width and
// the view's width meet in updateBookmarksPanel, which sets the viewport margins and scales the
// pages again.
constexpr int kClickSlop = 5;
// From this view width on, the panel docks and the pages move aside; in a narrower view it lies
// over them at full width.
constexpr int kDockedMinViewWidth = 520;
// The two minimums cannot clash while docked: at the narrowest docked view, 520, the panel may
// take up to 520 - 260 = 260, still above 180.
constexpr int kPanelMinWidth = 180;
constexpr int kPagesMinWidth = 260;

} // namespace

// ---- Links ----

const PdfPreviewWidget::PageLink* PdfPreviewWidget::linkHitAt(const QPointF& scenePoint) const
{
    // Limited to the shorter list, so the page found can index both the rectangles and the links.
    const int page = pageContaining(scenePoint, std::min(pageRects.size(), pageLinks.size()));
    if (page < 0)
        return nullptr;
    // Link rectangles are relative to their page's top left corner, so the scene point is moved
    // into the page first. Where links overlap, the first in the list wins.
    const QPointF local = scenePoint - pageRects[page].topLeft();
    for (const PageLink& link : pageLinks[page]) {
        if (link.rect.contains(local))
            return &link;
    }
    return nullptr;
}

// Takes a point local to the page. A URL wins over a page target, which comes back as "page:" with
// the stored index, so a link to index 4 gives "page:4". No link gives an empty string.
QString PdfPreviewWidget::linkAt(int page, const QPointF& point) const
{
    if (page < 0 || page >= static_cast<int>(pageLinks.size()))
        return QString();
    for (const PageLink& link : pageLinks[page]) {
        if (link.rect.contains(point))
            return link.url.isEmpty() ? QStringLiteral("page:%1").arg(link.page) : link.url;
    }
    return QString();
}

// fx and fy are fractions of the page: on a page of 800 by 1000, (0.25, 0.5) tests the point (200,
// 500).
QString PdfPreviewWidget::linkAtForTesting(int page, double fx, double fy) const
{
    const QRectF r = pageRect(page);
    if (r.isEmpty())
        return QString();
    return linkAt(page, QPointF(fx * r.width(), fy * r.height()));
}

// Returns true when the click is used up, which includes a link that was refused, and false when
// the caller should go on as if no link were there.
bool PdfPreviewWidget::activateLinkAt(const QPointF& scenePoint)
{
    const PageLink* link = linkHitAt(scenePoint);
    if (!link)
        return false;
    if (!link->url.isEmpty()) {
        const QUrl url(link->url, QUrl::TolerantMode);
        // The target comes from the document, so the desktop is handed just those URLs that
        // isOpenableUrl accepts. Others show a tooltip and emit linkRefused; the log gets the
        // scheme alone.
        if (html::isOpenableUrl(url)) {
            QDesktopServices::openUrl(url);
            return true;
        }
        const QString message = tr("This link was not opened: only web and e-mail links can be opened from a preview.");
        writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.activateLinkAt refused scheme=%1").arg(url.scheme()));
        QToolTip::showText(QCursor::pos(), message, this);
        emit linkRefused(link->url, message);
        return true;
    }
    // A link with neither a URL nor a page target counts as no link.
    if (link->page < 0)
        return false;
    scrollToPage(link->page);
    return true;
}

// ---- Outline ----

void PdfPreviewWidget::setOutline(const std::vector<OutlineEntry>& entries, const RenderToken& token)
{
    // An outline that comes with a token no longer accepted is dropped before the present tree is
    // touched.
    if (!acceptsRenderToken(token))
        return;
    // With no entries and no panel there is nothing to clear, so documents without an outline
    // never cause the panel to be built.
    if (entries.empty() && !bookmarksPanel)
        return;
    ensureBookmarksPanel();
    outlineTree->clear();
    // addOutlineItems just counts up, so the count has to start from zero for every new outline.
    outlineEntryCount = 0;
    addOutlineItems(nullptr, entries);
    if (outlineEntryCount > 0) {
        // Depth 0 opens the top-level items, so their direct children show and deeper levels stay
        // folded.
        outlineTree->expandToDepth(0);
        emit outlineChanged();
        return;
    }
    // closeBookmarks emits nothing if the panel was already closed, so the signal is sent here as
    // well.
    closeBookmarks();
    emit outlineChanged();
}

// Walks the entries depth first, each item before its children, and counts items of all levels.
// Qt::UserRole keeps the zero-based page that onOutlineItemActivated reads back. The next role
// keeps the number for display, so page 4 is stored as "5" in the locale's digits; an entry
// without a target gets none.
void PdfPreviewWidget::addOutlineItems(QTreeWidgetItem* parent, const std::vector<OutlineEntry>& entries)
{
    for (const OutlineEntry& entry : entries) {
        // Building the item with its parent or the tree attaches it and passes ownership, so it is
        // not deleted here.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(outlineTree);
        const QString text = entry.title.isEmpty() ? tr("（无标题）") : entry.title;
        item->setText(0, text);
        item->setData(0, Qt::UserRole, entry.page);
        if (entry.page >= 0)
            item->setData(0, Qt::UserRole + 1, locale().toString(entry.page + 1));
        item->setToolTip(0, text);
        ++outlineEntryCount;
        addOutlineItems(item, entry.children);
    }
}

void PdfPreviewWidget::setBookmarksVisible(bool show)
{
    // Asking to show the panel without any entries counts as asking to hide it, so an empty panel
    // is not opened this way.
    const bool wanted = show && outlineEntryCount > 0;
    if (wanted == bookmarksVisible)
        return;
    bookmarksVisible = wanted;
    updateBookmarksPanel();
    emit outlineChanged();
}

void PdfPreviewWidget::closeBookmarks()
{
    if (!bookmarksVisible)
        return;
    bookmarksVisible = false;
    updateBookmarksPanel();
    emit outlineChanged();
}

void PdfPreviewWidget::onOutlineItemActivated(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int page = item->data(0, Qt::UserRole).toInt();
    if (page < 0)
        return;
    // Zero margins with the panel visible mean that it covers the pages instead of docking. It is
    // closed before the jump, or the target page would stay hidden behind it.
    const QMargins margins = viewportMargins();
    if (margins.left() == 0 && margins.right() == 0 && bookmarksVisible)
        closeBookmarks();
    scrollToPage(page);
}

// Builds the widgets once and leaves them hidden; updateBookmarksPanel shows and places them. They
// are children of the view or of the panel, so Qt deletes them with it.
void PdfPreviewWidget::ensureBookmarksPanel()
{
    if (bookmarksPanel)
        return;
    bookmarksPanel = new QWidget(this);
    bookmarksPanel->setObjectName(QStringLiteral("pdfBookmarksPanel"));
    bookmarksPanel->setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(bookmarksPanel);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(3);

    auto* header = new QWidget(bookmarksPanel);
    header->setObjectName(QStringLiteral("pdfBookmarksHeader"));
    header->setFixedHeight(42);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(16, 0, 8, 0);
    auto* label = new QLabel(tr("Bookmarks"), header);
    headerLayout->addWidget(label, 1);
    closeButton = new QToolButton(header);
    closeButton->setFixedSize(27, 27);
    closeButton->setIconSize(QSize(14, 14));
    closeButton->setCursor(Qt::PointingHandCursor);
    closeButton->setToolTip(tr("Close bookmarks"));
    closeButton->setAccessibleName(tr("Close bookmarks"));
    connect(closeButton, &QToolButton::clicked, this, [this] { closeBookmarks(); });
    headerLayout->addWidget(closeButton);
    layout->addWidget(header);

    outlineTree = new navigation_tree::Tree<QTreeWidget>(bookmarksPanel);
    outlineTree->setAccessibleName(label->text());
    layout->addWidget(outlineTree, 1);
    // Mouse clicks and keyboard activation both lead to the same slot. Where the platform sends
    // both for one click, the second call repeats the same jump.
    connect(outlineTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { onOutlineItemActivated(item); });
    connect(outlineTree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) { onOutlineItemActivated(item); });

    // A child of the view and not of the panel, because it straddles the panel's edge and would be
    // clipped there. Its mouse events arrive through eventFilter.
    resizeHandle = new QWidget(this);
    resizeHandle->setObjectName(QStringLiteral("pdfBookmarksResizeHandle"));
    resizeHandle->setAttribute(Qt::WA_StyledBackground, true);
    resizeHandle->setCursor(Qt::SplitHCursor);
    resizeHandle->installEventFilter(this);

    bookmarksPanel->hide();
    resizeHandle->hide();
    // Has to come last, as it styles the tree, the close button and the handle, and checks just
    // the tree for null.
    applyBookmarksTheme();
}

void PdfPreviewWidget::updateBookmarksPanel()
{
    if (!bookmarksPanel)
        return;
    const int W = width();
    // Until the user drags the edge, the panel takes a third of the view, held between 208 and
    // 280: a view of 720 gives 240, one of 600 gives 208 and one of 900 gives 280.
    const int a = panelWidth > 0 ? panelWidth : std::max(208, std::min(280, W / 3));
    int b = W;
    bool docked = false;
    if (W >= kDockedMinViewWidth) {
        // The clamp applies to the width used now and leaves panelWidth as it is. A dragged 400
        // shrinks to 340 in a view of 600 and comes back when the view grows again.
        b = std::max(kPanelMinWidth, std::min(W - kPagesMinWidth, a));
        docked = bookmarksVisible;
    }
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QMargins wanted(docked && !rtl ? b : 0, 0, docked && rtl ? b : 0, 0);
    if (wanted != viewportMargins()) {
        // The top edge is noted in scene units before the margins change the viewport's size.
        // After applyZoom it is turned back into pixels at the new scale, so y = 1000 at scale 0.8
        // scrolls to 800 and the same place stays on top.
        const double y = mapToScene(viewport()->rect().topLeft()).y();
        setViewportMargins(wanted);
        if (!pageRects.empty()) {
            applyZoom();
            verticalScrollBar()->setValue(static_cast<int>(std::lround(y * appliedScale)));
        }
    }
    bookmarksPanel->setVisible(bookmarksVisible);
    if (bookmarksVisible) {
        bookmarksPanel->setGeometry(rtl ? W - b : 0, 0, b, height());
        bookmarksPanel->raise();
    }
    if (docked) {
        // The handle is 6 pixels wide and centred on the panel's edge: an edge at 240 puts its
        // left side at 237. The drag code in eventFilter counts on this offset of 3.
        const int x = rtl ? W - b : b;
        resizeHandle->setGeometry(x - 3, 0, 6, height());
        resizeHandle->show();
        resizeHandle->raise();
    } else {
        resizeHandle->hide();
        // -1 means that no drag is under way, so hiding the handle also ends a drag.
        handleGrabX = -1;
    }
}

void PdfPreviewWidget::applyBookmarksTheme()
{
    if (!outlineTree)
        return;
    const NavigationTreeColors colors = navigationTreeColors(palette());
    applyNavigationTreeStyle(outlineTree, palette());
    closeButton->setIcon(svgIcon(QStringLiteral("close"), !isLightPalette(palette())));
    bookmarksPanel->setStyleSheet(
        QStringLiteral("QWidget#pdfBookmarksPanel { background: %1; }QWidget#pdfBookmarksHeader { border-bottom: 1px solid %2; }"
                       "QLabel { color: %3; font-weight: 600; }QToolButton { padding: 0; border: 0; border-radius: 5px; background: transparent; }"
                       "QToolButton:hover { background: %4; }")
            .arg(colors.surface.name(), colors.border.name(), colors.text.name(), colors.hover.name()));
    // Margins of 2 on the right and 3 on the left leave one visible pixel of the handle's 6, right
    // at the panel's edge, while the whole width still takes the mouse.
    resizeHandle->setStyleSheet(
        QStringLiteral("QWidget#pdfBookmarksResizeHandle { margin: 0 %1px 0 %2px; background: %3; }"
                       "QWidget#pdfBookmarksResizeHandle:hover { background: %4; }")
            .arg(2).arg(3).arg(colors.border.name(), palette().color(QPalette::Highlight).name()));
}

bool PdfPreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == resizeHandle && resizeHandle) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                handleGrabX = mouse->pos().x();
                return true;
            }
            break;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (handleGrabX >= 0 && (mouse->buttons() & Qt::LeftButton)) {
                const int W = width();
                // The handle moves along during the drag, so its own coordinates shift under the
                // mouse; the position is therefore taken in the view's coordinates.
                const int x = mapFromGlobal(mouse->globalPos()).x();
                // Finds the new panel edge from the grab point. With the handle at 237 and grabbed
                // 2 pixels in, a mouse at 300 gives 300 - 2 + 3 = 301. From right to left the
                // panel's width is what lies beyond that edge.
                int d = x - handleGrabX + 3;
                if (layoutDirection() == Qt::RightToLeft)
                    d = W - d;
                panelWidth = std::max(kPanelMinWidth, std::min(d, W - kPagesMinWidth));
                updateBookmarksPanel();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                handleGrabX = -1;
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}

// ---- Mouse and menu ----

void PdfPreviewWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    pressPos = event->pos();
    pressScenePoint = dragScenePoint = mapToScene(event->pos());
    // One of the two modes is set and the other cleared. The old selection goes on a press over
    // text alone, so panning keeps it.
    if (isOverText(pressScenePoint)) {
        selecting = true;
        panning = false;
        viewport()->setCursor(Qt::IBeamCursor);
        clearSelection();
    } else {
        selecting = false;
        panning = true;
        lastPanPos = event->pos();
        viewport()->setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void PdfPreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (panning) {
        // The content follows the mouse, so the scroll bars go the opposite way: 10 pixels down
        // lowers the vertical value by 10. lastPanPos is renewed below so that each event adds
        // just its own step.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + lastPanPos.x() - event->pos().x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() + lastPanPos.y() - event->pos().y());
        lastPanPos = event->pos();
        viewport()->setCursor(Qt::ClosedHandCursor);
        event->accept();
        return;
    }
    if (selecting) {
        dragScenePoint = mapToScene(event->pos());
        viewport()->setCursor(Qt::IBeamCursor);
        updateDragSelection(pressScenePoint, dragScenePoint);
        event->accept();
        return;
    }
    updateHoverCursor(mapToScene(event->pos()));
    QGraphicsView::mouseMoveEvent(event);
}

void PdfPreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const bool left = event->button() == Qt::LeftButton;
    // The sum of both distances counts: a move of (3, 2) is 5 and still a click, (4, 2) is 6 and a
    // drag.
    const bool click = left && (event->pos() - pressPos).manhattanLength() <= kClickSlop;
    const QPointF scenePoint = mapToScene(event->pos());
    if (panning && left) {
        panning = false;
        // Following a link may scroll the view, after which scenePoint is no longer under the
        // mouse, so the cursor update is skipped.
        if (click && activateLinkAt(scenePoint)) {
            event->accept();
            return;
        }
    } else if (selecting && left) {
        // Cleared before updateHoverCursor runs, which would otherwise keep the text cursor even
        // over a link.
        selecting = false;
        dragScenePoint = scenePoint;
        updateDragSelection(pressScenePoint, dragScenePoint);
        // A press on a link's text starts a selection, not a pan, so the link is tried here too,
        // unless the small movement already selected something.
        if (click && selectedChars.empty())
            activateLinkAt(dragScenePoint);
    } else {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    updateHoverCursor(scenePoint);
    event->accept();
}

void PdfPreviewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF scenePoint = mapToScene(event->pos());
        const int page = pageContaining(scenePoint, pageRects.size());
        if (page >= 0 && selectWordAt(page, scenePoint - pageRects[page].topLeft())) {
            // Qt sends a double-click in place of the second press. With no mode set, the release
            // that follows leaves the selected word alone.
            selecting = false;
            event->accept();
            return;
        }
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void PdfPreviewWidget::updateHoverCursor(const QPointF& scenePoint)
{
    // Links are tested before text because link areas commonly lie over text, which would
    // otherwise hide the hand cursor.
    if (!selecting && linkHitAt(scenePoint)) {
        viewport()->setCursor(Qt::PointingHandCursor);
    } else if (selecting || isOverText(scenePoint)) {
        viewport()->setCursor(Qt::IBeamCursor);
    } else if (appliedScale > fitWidthScale() + 0.01
               || horizontalScrollBar()->minimum() < horizontalScrollBar()->maximum()) {
        viewport()->setCursor(Qt::OpenHandCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void PdfPreviewWidget::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    QAction* copy = menu->addAction(tr("Copy Selected Text"));
    copy->setEnabled(!selectedText().isEmpty());
    connect(copy, &QAction::triggered, this, [this] { copySelectedText(); });
    execContextMenu(menu, event->globalPos());
}

// ---- Password ----

QString PdfPreviewWidget::requestPassword(const QString& path, bool* accepted)
{
    bool ok = false;
    // The prompt runs its own event loop, during which this view can be deleted; the pointer then
    // turns null.
    QPointer<PdfPreviewWidget> self(this);
    const QString password = PreviewDialog::getPassword(this, tr("PDF 需要密码"), tr("此 PDF 已加密，请输入打开密码："), &ok);
    // The view may have been closed while the prompt was open.
    ok = ok && self;
    if (accepted)
        *accepted = ok;
    // Leaves before the mutex and the stored password are used, since they are gone if the view
    // is.
    if (!ok)
        return QString();
    // Taken after the prompt has closed, so rememberedPassword does not wait while the user types.
    // One path and its password are kept, and both change under the same lock.
    std::lock_guard<std::mutex> lock(passwordMutex);
    lastPasswordPath = path;
    lastPassword = password;
    return password;
}

QString PdfPreviewWidget::rememberedPassword(const QString& path)
{
    std::lock_guard<std::mutex> lock(passwordMutex);
    // An empty result may also mean that another file's password is the one stored.
    return path == lastPasswordPath ? lastPassword : QString();
}
