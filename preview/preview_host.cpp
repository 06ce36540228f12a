// Members only the host program calls: its panes are resized from outside,
// and it hands the widget the Ctrl shortcuts it takes over a preview.
#include "preview/preview_widget.h"

#include "core/log.h"
#include "platform/key_events.h"
#include "views/preview_view.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kCopyNoticeMs = 1500;

} // namespace

namespace vk = platform::vk;

bool PreviewWidget::notifyNativeBoundsChanged()
{
    // Only the log entry depends on a changed size; the layout steps below run on each call.
    if (size() != lastNativeSize) {
        lastNativeSize = size();
        writeLog(L"GlimraHost", QStringLiteral("PreviewWidget.notifyNativeBoundsChanged size=%1x%2")
                                    .arg(lastNativeSize.width())
                                    .arg(lastNativeSize.height()));
    }
    centerPopup();
    positionFindBar();
    positionFloatingScrollBar();
    syncFloatingScrollBar();
    const bool paged = isPagedOfficeDocumentShown();
    // Starting a running timer begins its interval again, so a steady stream of resizes keeps
    // putting the page refresh off.
    if (paged && rasterRefreshTimer)
        rasterRefreshTimer->start();
    return paged;
}

bool PreviewWidget::isFindBarVisible() const
{
    return findBar && findBar->isVisible() && findEdit;
}

// The label and its timer are made on first use and then reused; both are children of this widget
// and go with it.
void PreviewWidget::showTransientNotice(const QString& text, int ms)
{
    if (!transientNotice) {
        transientNotice = new QLabel(this);
        transientNotice->setAlignment(Qt::AlignCenter);
        transientNotice->setStyleSheet(QStringLiteral(
            "background-color: rgba(0,0,0,180); color: #ffffff; border-radius: 6px; padding: 6px 16px; font-size: 13px;"));
        transientNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
        transientNoticeTimer = new QTimer(this);
        transientNoticeTimer->setSingleShot(true);
        connect(transientNoticeTimer, &QTimer::timeout, transientNotice, &QWidget::hide);
    }
    transientNotice->setText(text);
    // The label must take its new size before the move, which centres it by its width: 200 in a
    // widget of 800 gives x = 300.
    transientNotice->adjustSize();
    transientNotice->move((width() - transientNotice->width()) / 2, height() - transientNotice->height() - 32);
    transientNotice->raise();
    transientNotice->show();
    // Restarts a timer still running from an earlier notice, so the new text gets its full time.
    transientNoticeTimer->start(ms);
}

void PreviewWidget::handleForwardedKey(int virtualKey)
{
    const QString copied = QStringLiteral("已复制");
    switch (virtualKey) {
    case vk::kDigit0:
    case vk::kNumpad0:
        if (PreviewView* view = currentView())
            view->resetZoom();
        // Runs even without a view, which leaves the controls hidden.
        updateZoomControls();
        return;
    case vk::kA:
        if (PreviewView* view = currentView())
            view->selectAllText();
        return;
    case vk::kC:
        // The notice appears only when the view reports that it copied something.
        if (PreviewView* view = currentView(); view && view->copySelectionToClipboard())
            showTransientNotice(copied, kCopyNoticeMs);
        return;
    case vk::kF:
        showFindBar();
        return;
    case vk::kAdd:
    case vk::kOemPlus:
        zoomIn();
        return;
    case vk::kSubtract:
    case vk::kOemMinus:
        zoomOut();
        return;
    default:
        return;
    }
}
