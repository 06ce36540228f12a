// The overlay scroll bar, scroll position, resizing and the event filter.

#include "preview/preview_widget.h"

#include "core/appearance.h"
#include "preview/floating_scroll_bar.h"
#include "views/preview_view.h"
#include "views/spreadsheet_preview_widget.h"

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The floor for the thumb's length, which wins even over the track: a bar 6 pixels high has a
// track of 2 and still gets a thumb of 8.
constexpr int kMinThumb = 8;
// The length a short thumb is raised to, as long as the track has room for it.
constexpr int kPreferredThumb = 44;
constexpr int kThumbWidth = 8;

} // namespace

// ---- FloatingScrollBar ----

FloatingScrollBar::FloatingScrollBar(QWidget* parent)
    : QScrollBar(Qt::Vertical, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    // Without a focus policy, clicking the bar leaves the keyboard focus with the view it scrolls.
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(overlayStyleSheet());
}

FloatingScrollBar::~FloatingScrollBar() = default;

QString FloatingScrollBar::overlayStyleSheet()
{
    // The style only sizes the bar; paintEvent draws the thumb.
    ScrollBarStyle style;
    style.horizontal = false;
    style.width = kWidth;
    style.radius = 0;
    style.minimumLength = 44;
    return scrollBarStyleSheet(style);
}

// Computes the thumb in the bar's own coordinates, keeping 2 pixels free at each end. An empty
// rectangle means there is nothing to scroll or no room, and paintEvent then draws nothing. With
// height 204, range 0 to 300, page step 100 and value 150, the track is 200, the length 200 * 100
// / 400 = 50, the offset 150 * 150 / 300 = 75, and the thumb starts at y = 77.
QRect FloatingScrollBar::thumbRect(int width, int height, int minimum, int maximum, int pageStep, int value)
{
    const int range = maximum - minimum;
    if (range <= 0 || pageStep <= 0 || height <= 0)
        return QRect();
    const int track = std::max(0, height - 4);
    const int proportional = int(std::lround(double(track) * pageStep / double(range + pageStep)));
    // The track caps the preferred length: at height 40 the track is 36, so the thumb fills it and
    // the offset stays 0.
    const int length = std::max(kMinThumb, std::min(track, std::max(kPreferredThumb, proportional)));
    const int offset = int(std::lround(double(std::max(0, track - length)) * (value - minimum) / double(range)));
    const int x = std::max(0, (std::min(width, kWidth) - kThumbWidth) / 2);
    return QRect(x, 2 + offset, kThumbWidth, length);
}

void FloatingScrollBar::paintEvent(QPaintEvent*)
{
    const QRect thumb = thumbRect(width(), height(), minimum(), maximum(), pageStep(), value());
    if (thumb.isEmpty())
        return;
    const ScrollBarColours colours = scrollBarColours(isLightPalette(palette()));
    const QColor colour(testAttribute(Qt::WA_UnderMouse) ? colours.hover : colours.handle);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(thumb, 4, 4);
}

// ---- The overlay and the scroll position ----

QAbstractScrollArea* PreviewWidget::currentScrollArea() const
{
    return viewStack ? qobject_cast<QAbstractScrollArea*>(viewStack->currentWidget()) : nullptr;
}

// Makes the bar a direct child of this widget, so that the coordinates from mapTo(this) fit it,
// and filters its events, so that entering or leaving it counts as hovering. The parent check
// makes repeated calls harmless.
void PreviewWidget::adoptFloatingScrollBar()
{
    if (!floatingScrollBar || floatingScrollBar->parentWidget() == this)
        return;
    floatingScrollBar->hide();
    floatingScrollBar->setParent(this);
    floatingScrollBar->installEventFilter(this);
}

// Records the hover state and picks the scroll target afresh, since the page on show may have
// changed. Both must be set before syncFloatingScrollBar, which decides from them whether the bar
// is visible.
void PreviewWidget::setScrollBarHovered(bool hovered)
{
    scrollBarHovered = hovered;
    scrollTarget = currentScrollArea();
    if (scrollTarget) {
        adoptFloatingScrollBar();
        positionFloatingScrollBar();
    } else if (floatingScrollBar) {
        floatingScrollBar->hide();
    }
    syncFloatingScrollBar();
}

void PreviewWidget::positionFloatingScrollBar()
{
    if (!floatingScrollBar || !scrollTarget || !scrollTarget->viewport())
        return;
    QWidget* viewport = scrollTarget->viewport();
    // Lines the bar up with the viewport's right edge. The maximum with 0 keeps it from starting
    // left of a viewport narrower than the bar.
    const QPoint corner = viewport->mapTo(this, QPoint(std::max(viewport->width() - FloatingScrollBar::kWidth, 0), 0));
    floatingScrollBar->setGeometry(corner.x(), corner.y(), FloatingScrollBar::kWidth, viewport->height());
}

// Copies the state of the target's own vertical bar into the overlay, which shows only while
// hovered and while the target has a range to scroll.
void PreviewWidget::syncFloatingScrollBar()
{
    if (!floatingScrollBar)
        return;
    QScrollBar* source = scrollTarget ? scrollTarget->verticalScrollBar() : nullptr;
    const bool canScroll = source && source->minimum() < source->maximum();
    if (!scrollBarHovered || !canScroll) {
        floatingScrollBar->hide();
        return;
    }
    // The setters emit their signals synchronously, so the flag has to span all of them for a
    // handler to tell this copying from a user's drag.
    scrollBarSyncing = true;
    // The range goes in before the value, because a scroll bar clamps its value: 500 set under an
    // old maximum of 100 would end up as 100.
    floatingScrollBar->setRange(source->minimum(), source->maximum());
    floatingScrollBar->setPageStep(source->pageStep());
    floatingScrollBar->setSingleStep(source->singleStep());
    floatingScrollBar->setValue(source->value());
    scrollBarSyncing = false;
    positionFloatingScrollBar();
    floatingScrollBar->show();
    floatingScrollBar->raise();
}

void PreviewWidget::scrollToTop()
{
    QAbstractScrollArea* view = currentScrollArea();
    if (!view)
        return;
    scrollTarget = view;
    adoptFloatingScrollBar();
    positionFloatingScrollBar();
    if (PreviewView* shown = currentView())
        shown->moveCursorToStart();
    // Set after the cursor has moved, so the bars have the last word if that move scrolled the
    // view.
    if (QScrollBar* bar = view->verticalScrollBar())
        bar->setValue(bar->minimum());
    if (QScrollBar* bar = view->horizontalScrollBar())
        bar->setValue(bar->minimum());
    syncFloatingScrollBar();
}

// Returns to the top after the range changes, but only while a reset is pending, that is, while
// both numbers are positive.
void PreviewWidget::onScrollRangeChanged()
{
    if (scrollResetGeneration <= 0 || scrollResetSerial <= 0)
        return;
    const int generation = scrollResetGeneration;
    const int serial = scrollResetSerial;
    // Runs once control is back in the event loop, and compares both numbers again. If serial 7
    // was captured and requestSerial is 8 by then, the call does nothing, so a late callback can't
    // scroll newer content.
    QTimer::singleShot(0, this, [this, generation, serial] {
        if (scrollResetGeneration == generation && requestSerial == serial)
            scrollToTop();
    });
}

// Asks for the live cursor position instead of relying on Enter and Leave, and counts the visible
// overlay bar as part of the view.
bool PreviewWidget::isCursorOverScrollView() const
{
    const QPoint global = QCursor::pos();
    if (QAbstractScrollArea* view = currentScrollArea()) {
        if (view->rect().contains(view->mapFromGlobal(global)))
            return true;
    }
    return floatingScrollBar && floatingScrollBar->isVisible()
        && floatingScrollBar->rect().contains(floatingScrollBar->mapFromGlobal(global));
}

void PreviewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centerPopup();
    positionFindBar();
    positionFloatingScrollBar();
    syncFloatingScrollBar();
    // Starting a running timer restarts it, so a series of resizes keeps putting off the refresh.
    if (isPagedOfficeDocumentShown())
        rasterRefreshTimer->start();
}

// ---- Event filter ----

bool PreviewWidget::isPreviewViewObject(QObject* object) const
{
    // Needed because floatingScrollBar may be null too, and the comparison below would then match.
    if (!object)
        return false;
    if (object == floatingScrollBar)
        return true;
    for (PreviewView* content : views) {
        const QAbstractScrollArea* view = content->scrollArea();
        if (object == view || object == view->viewport() || object == view->verticalScrollBar()
            || object == view->horizontalScrollBar())
            return true;
    }
    return false;
}

bool PreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (findEdit && watched == findEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape is consumed even without a find bar, so it goes no further than the edit field.
        if (key->key() == Qt::Key_Escape) {
            if (findBar) {
                clearFindHighlights();
                findBar->hide();
            }
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            stepFindMatch(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    if (isPreviewViewObject(watched)) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::Wheel:
            // After the view has taken its own zoom step.
            QTimer::singleShot(0, this, [this] { updateZoomControls(); });
            break;
        case QEvent::Enter:
            setScrollBarHovered(true);
            break;
        case QEvent::Leave:
            // Moving from the viewport onto the overlay bar also sends a Leave. Waiting one turn
            // and checking the cursor keeps the bar from vanishing under the mouse.
            QTimer::singleShot(0, this, [this] {
                if (!isCursorOverScrollView())
                    setScrollBarHovered(false);
            });
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- Scroll position for scripted checks ----

void PreviewWidget::scrollPreviewForTesting(int x, int y)
{
    QAbstractScrollArea* view = currentScrollArea();
    if (!view)
        return;
    if (QScrollBar* bar = view->horizontalScrollBar())
        bar->setValue(std::clamp(x, bar->minimum(), bar->maximum()));
    if (QScrollBar* bar = view->verticalScrollBar())
        bar->setValue(std::clamp(y, bar->minimum(), bar->maximum()));
    scrollTarget = view;
    adoptFloatingScrollBar();
    positionFloatingScrollBar();
    syncFloatingScrollBar();
}

// Ignores negative indexes, and aims the overlay at the spreadsheet view directly instead of
// looking up the page on show.
void PreviewWidget::selectSpreadsheetSheet(int index)
{
    if (!spreadsheetView || index < 0)
        return;
    spreadsheetView->setCurrentSheet(index);
    scrollTarget = spreadsheetView;
    adoptFloatingScrollBar();
    positionFloatingScrollBar();
    syncFloatingScrollBar();
}
