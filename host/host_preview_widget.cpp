/*
 * Connects a preview widget, living in a container window inside another process's pane, to X11
 * events and to messages in the Win32 style. Messages reach the container first, which passes
 * commands with data to its content widget at once because the sender waits for the reply, and
 * posts closing and bounds changes to a later pass of the event loop. Native events are watched on
 * the way to Qt and still handed on. Focus moves by request of the preview handler or after a
 * click, and sizes come from a command or from the container being resized.
 */
#include "host/host_preview_widget.h"

#include "core/appearance.h"
#include "core/log.h"
#include "core/settings_store.h"
#include "host/host_command.h"
#include "platform/x11_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QTimer>

#include <xcb/xcb.h>

#include <exception>

namespace x11 = platform::x11;
using namespace host_message;

namespace {

// A focus chain longer than this is broken; stop walking it.
constexpr int kMaxFocusChainSteps = 10000;


// The X11 event type of a native event, 0 when it is none.
int xcbEventType(const QByteArray& eventType, void* message)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return 0;
    // The top bit only marks an event another client sent with SendEvent. A ConfigureNotify (22)
    // sent that way arrives as 150, and 150 & 0x7f is 22 again, so both kinds are treated alike.
    return static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f;
}

Hwnd activeHostWindow()
{
    QWidget* active = QApplication::activeWindow();
    // The handle is checked first because winId() would create a native window for a widget that
    // has none, and logging must not do that.
    return active && active->windowHandle() ? Hwnd(active->winId()) : 0;
}

} // namespace

void logFocusSnapshot(const QString& label)
{
    hostLog(label + QStringLiteral(" focus{") + describeWindow(x11::focusWindow()) + QStringLiteral("} active{")
            + describeWindow(activeHostWindow()) + QStringLiteral("} foreground=")
            + QString::number(x11::foregroundWindow()));
}

// Walks Qt's focus chain, which is a ring, starting at the neighbour of the widget. The widget
// itself is therefore the last candidate, and coming back to it ends the walk. When nothing
// qualifies, no child gets the focus, but the native window has already been given it.
void focusPreviewWidget(PreviewWidget* widget, bool reverse)
{
    widget->activateWindow();
    x11::setFocus(Hwnd(widget->winId()));
    QWidget* current = widget;
    for (int step = 0; step < kMaxFocusChainSteps; ++step) {
        current = reverse ? current->previousInFocusChain() : current->nextInFocusChain();
        if (!current)
            break;
        // Visibility is judged relative to the widget, so a child counts even while something
        // above the widget is still hidden.
        const bool qualifies = (current == widget || current->isVisibleTo(widget)) && current->isEnabled()
            && (current->focusPolicy() & Qt::TabFocus);
        if (qualifies) {
            current->setFocus(reverse ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            break;
        }
        if (current == widget)
            break;
    }
    logFocusSnapshot(QStringLiteral("Content focus requested by preview handler"));
}

void takeMouseFocus(PreviewWidget* widget)
{
    const Hwnd content = Hwnd(widget->winId());
    const Hwnd foreground = x11::foregroundWindow();
    // The click counts only when the foreground window is the content itself or its root ancestor.
    // With no foreground window, or with another one in front, the focus stays where it is.
    if (!foreground || (foreground != content && foreground != x11::rootAncestor(content)))
        return;
    widget->activateWindow();
    const bool focused = x11::setFocus(content);
    logFocusSnapshot(QStringLiteral("Content mouse focus result error=%1 enabled=%2")
                         .arg(focused ? 0 : 1)
                         .arg(widget->isEnabled() ? 1 : 0));
}

HostPreviewWidget::HostPreviewWidget() : PreviewWidget(nullptr)
{
    // A top-level widget keeps its layout's minimum size; the pane decides
    // the size here, however small.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // An explicit minimum takes the place of the one Qt would otherwise derive from the widget's
    // size hint.
    setMinimumSize(1, 1);
}

HostPreviewWidget::~HostPreviewWidget() = default;

// 0 until the native window exists. Asking through windowHandle() avoids creating one, so callers
// can use the result as a test.
Hwnd HostPreviewWidget::contentWindow() const
{
    return windowHandle() ? Hwnd(windowHandle()->winId()) : 0;
}

bool HostPreviewWidget::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    // Qt goes on with every X11 event: only the reactions are added here.
    switch (xcbEventType(eventType, message)) {
    case XCB_BUTTON_PRESS:
        // The flag starts true, is cleared by the first press or by FocusIn, and is set again by
        // FocusOut. Further clicks while the content has the focus therefore do not request it
        // again.
        if (mouseActivatePending_) {
            mouseActivatePending_ = false;
            // Waits until Qt has dealt with the press itself. With the widget as context, the call
            // is dropped if the widget is destroyed first.
            QTimer::singleShot(0, this, [this] { takeMouseFocus(this); });
            hostLog(QStringLiteral("Content explicit mouse focus self{") + describeWindow(contentWindow())
                    + QLatin1Char('}'));
        }
        break;
    case XCB_FOCUS_IN:
        mouseActivatePending_ = false;
        hostLog(QStringLiteral("Content WM_SETFOCUS self{") + describeWindow(contentWindow())
                + QStringLiteral("} old{") + describeWindow(0) + QLatin1Char('}'));
        logFocusSnapshot(QStringLiteral("Content WM_SETFOCUS snapshot"));
        break;
    case XCB_FOCUS_OUT:
        mouseActivatePending_ = true;
        break;
    case XCB_CONFIGURE_NOTIFY:
        // Qt applies the new size after this returns.
        QTimer::singleShot(0, this, [this] { notifyNativeBoundsChanged(); });
        break;
    default:
        break;
    }
    return PreviewWidget::nativeEvent(eventType, message, result);
}

std::int64_t HostPreviewWidget::handleWindowMessage(std::uint32_t message, std::uint64_t dwData,
                                                    const QByteArray& data, bool* handled)
{
    *handled = true;
    switch (message) {
    case kWmClose:
        hostLog(QStringLiteral("WM_CLOSE received"));
        hide();
        // Deferred because the action may destroy this widget, which must not happen while its own
        // method is still running.
        if (closeAction_)
            QTimer::singleShot(0, this, closeAction_);
        return 0;
    case kWmCopyData:
        return handleCopyData(dwData, data, handled);
    case kBoundsChanged:
        notifyNativeBoundsChanged();
        return 0;
    default:
        *handled = false;
        return 0;
    }
}

std::int64_t HostPreviewWidget::handleCopyData(std::uint64_t dwData, const QByteArray& data, bool* handled)
{
    const auto text = contentPayloadText(data);
    // Undecodable text and commands meant for the server are left unhandled, which the container
    // turns into reply 0.
    if (!text || (dwData != std::uint64_t(HostCommand::SetRect) && dwData != std::uint64_t(HostCommand::SetFile))) {
        *handled = false;
        return 0;
    }
    if (dwData == std::uint64_t(HostCommand::SetRect)) {
        TraceSpan span(L"GlimraHost", L"WM_COPYDATA.setRect");
        const auto rect = parseContentRectRequest(*text);
        // Without a native window there is nothing to place, so the request is refused with 0 just
        // like a malformed one.
        if (!rect || !contentWindow())
            return 0;
        setGeometry(x11::clampToX11(*rect));
        notifyNativeBoundsChanged();
        return 1;
    }
    TraceSpan span(L"GlimraHost", L"WM_COPYDATA.setFile");
    const auto request = parseSetFileRequest(*text);
    if (!request)
        return 0;
    try {
        // Appearance and mode are set before the file is loaded, so that the load already uses
        // them. The load itself is posted: reply 1 means the request was accepted, not that the
        // file could be shown, and an exception thrown by the load is not caught here.
        applyConfiguredAppearance();
        const int mode = setFileMarkdownMode(request->modeText, int(markdownMode()));
        // Logs what follows the first line break. Without one, indexOf gives -1 and the offset
        // becomes 0, so the whole text is logged.
        hostLog(QStringLiteral("WM_COPYDATA.setFile begin path=") + text->mid(text->indexOf(QLatin1Char('\n')) + 1));
        setMarkdownMode(mode);
        const QString filePath = request->filePath;
        const QString displayPath = request->displayPath;
        // The paths are captured by value because the request is gone by the time this runs. The
        // bounds are brought up to date first, and the display path is set before the file it
        // belongs to.
        QTimer::singleShot(0, this, [this, filePath, displayPath] {
            notifyNativeBoundsChanged();
            setDisplayPath(displayPath);
            setFile(filePath);
        });
        hostLog(QStringLiteral("WM_COPYDATA.setFile end"));
    } catch (const std::exception& error) {
        hostLog(QStringLiteral("WM_COPYDATA.setFile exception ") + QString::fromLocal8Bit(error.what()));
        return 0;
    } catch (...) {
        hostLog(QStringLiteral("WM_COPYDATA.setFile unknown exception"));
        return 0;
    }
    applyChildWindowStyle(contentWindow());
    return 1;
}

HostContainerWindow::HostContainerWindow(QWindow* pane) : QWindow(pane)
{
    setFlags(Qt::FramelessWindowHint);
}

std::int64_t HostContainerWindow::handleWindowMessage(std::uint32_t message, std::uint64_t dwData,
                                                      const QByteArray& data)
{
    switch (message) {
    case kWmCopyData: {
        if (!content_)
            return 0;
        bool handled = false;
        const std::int64_t result = content_->handleWindowMessage(message, dwData, data, &handled);
        return handled ? result : 0;
    }
    case kWmClose:
        if (content_) {
            // The widget may be deleted before the posted call runs, so the pointer is a QPointer
            // and is tested again inside.
            QPointer<HostPreviewWidget> content = content_;
            QTimer::singleShot(0, content, [content] {
                bool handled = false;
                if (content)
                    content->handleWindowMessage(kWmClose, 0, QByteArray(), &handled);
            });
        } else if (QCoreApplication::instance()) {
            // Without content there is no widget to pass the close on to, so it ends the
            // application's event loop.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
        }
        return 0;
    case kBoundsChanged:
        if (content_) {
            QPointer<HostPreviewWidget> content = content_;
            QTimer::singleShot(0, content, [content] {
                if (content)
                    content->notifyNativeBoundsChanged();
            });
        }
        return 0;
    default:
        return 0;
    }
}

bool HostContainerWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (xcbEventType(eventType, message) == XCB_FOCUS_IN) {
        hostLog(QStringLiteral("Container WM_SETFOCUS self{") + describeWindow(handle()) + QStringLiteral("} old{")
                + describeWindow(0) + QLatin1Char('}'));
        logFocusSnapshot(QStringLiteral("Container WM_SETFOCUS snapshot"));
    }
    // A click on the container itself activates nothing (MA_NOACTIVATE): a
    // child window is never activated on X11 anyway.
    return QWindow::nativeEvent(eventType, message, result);
}

void HostContainerWindow::resizeEvent(QResizeEvent* event)
{
    QWindow::resizeEvent(event);
    if (!content_ || !content_->windowHandle())
        return;
    // Resize events trail the change: a size the host applied itself (with
    // the content already sized, perhaps differently since) is no news.
    const QSize now = x11::windowGeometry(handle()).size();
    if (!now.isValid() || now == appliedSize_)
        return;
    appliedSize_ = now;
    content_->setGeometry(0, 0, now.width(), now.height());
}
