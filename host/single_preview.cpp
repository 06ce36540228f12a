/*
 * Shows one file in a frameless view embedded in a window of another process, until that window
 * goes away or the view asks to close. The order matters: the container is made inside the parent,
 * the widget's native window is created while creation is redirected to that container, then it is
 * reparented, styled, shown and sized, and only then given the file. The result is 4 when the
 * container cannot be made, 3 when loading throws, and otherwise the event loop's own code.
 */
#include "host/host_entry.h"

#include "core/log.h"
#include "host/host_preview_widget.h"
#include "host/hosted_previews.h"
#include "platform/known_folders.h"
#include "platform/message_window.h"
#include "platform/x11_window.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace x11 = platform::x11;

namespace {

constexpr int kEmbedEventsMs = 10;
constexpr int kSettleEventsMs = 50;
// The pane belongs to another process; when it is destroyed, so is our view.
constexpr int kParentCheckMs = 250;


} // namespace

int runSinglePreviewMode(const HostOptions& options)
{
    auto* widget = new HostPreviewWidget();
    // A zero or negative size becomes 1 before clamping: a request for 0x300 is treated as 1x300.
    const QRect rect = x11::clampToX11(QRect(options.x, options.y, std::max(1, options.width), std::max(1, options.height)));
    {
        TraceSpan span(L"GlimraHost", L"configureWidget");
        // Flags and attributes are set before createNativeWindow() below, so the native window is
        // created with them. The view must take no focus, because the keyboard belongs to the
        // process that owns the pane.
        widget->setWindowFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        widget->resize(rect.size());
        widget->setFocusPolicy(Qt::NoFocus);
        widget->setAttribute(Qt::WA_NativeWindow);
        widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        widget->setMarkdownMode(options.markdownMode);
    }
    // Same-user peers only (the endpoint's own check): single-preview mode has no owner.
    auto preview = createPreviewContainer(options.parentWindow, rect.x(), rect.y(), rect.width(), rect.height(),
                                          [](const platform::WindowMessage&) { return true; });
    if (!preview) {
        hostLog(QStringLiteral("Failed to create noactivate container"));
        if (platform::runtimeFolder().isEmpty())
            reportUnusableRuntimeFolder();
        // Nothing else holds the widget yet, so it is deleted here; once it is stored in the
        // preview, failures go through destroyHostedPreview() instead.
        delete widget;
        return 4;
    }
    preview->widget = widget;
    hostLog(QStringLiteral("Container created ") + describeWindow(preview->container)
            + QStringLiteral(" parent=%1").arg(options.parentWindow));

    installCreateWindowHooks();
    // The redirect is shared state. It is set for this one creation and then put back, so that
    // windows created later are not sent to this container.
    const CreateWindowRedirect saved = createWindowRedirect();
    createWindowRedirect() = {preview->container, true};
    preview->contentWindow = createNativeWindow(widget);
    createWindowRedirect() = saved;
    lastContentWindow() = preview->contentWindow;
    hostLog(QStringLiteral("Root HWND created before SetParent ") + describeWindow(preview->contentWindow)
            + QStringLiteral(" parent=%1").arg(x11::parentWindow(preview->contentWindow)));

    // User input is held back here, because the view is not in its place yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kEmbedEventsMs);
    if (widget->windowHandle()->parent() != preview->containerWindow)
        widget->windowHandle()->setParent(preview->containerWindow);
    applyChildWindowStyle(preview->contentWindow);
    hostLog(QStringLiteral("SetParent+child/noactivate style done parent=%1")
                .arg(x11::parentWindow(preview->contentWindow)));
    {
        TraceSpan span(L"GlimraHost", L"showAndPosition");
        preview->containerWindow->show();
        widget->show();
        applyChildWindowStyle(preview->contentWindow);
        // The geometry is relative to the container, which already took rect's position, so the
        // widget fills it from 0,0.
        widget->setGeometry(0, 0, rect.width(), rect.height());
        widget->raise();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, kSettleEventsMs);
    {
        TraceSpan span(L"GlimraHost", L"PreviewWidget.setFile.visible");
        try {
            hostLog(QStringLiteral("PreviewWidget.setFile visible begin size=%1x%2 path=")
                        .arg(widget->width())
                        .arg(widget->height())
                + options.filePath);
            widget->notifyNativeBoundsChanged();
            widget->setFile(options.filePath);
            hostLog(QStringLiteral("PreviewWidget.setFile visible end"));
        } catch (const std::exception& error) {
            hostLog(QStringLiteral("PreviewWidget.setFile exception ") + QString::fromLocal8Bit(error.what()));
            destroyHostedPreview(*preview);
            return 3;
        } catch (...) {
            hostLog(QStringLiteral("PreviewWidget.setFile unknown exception"));
            destroyHostedPreview(*preview);
            return 3;
        }
    }
    widget->setCloseAction([] { QCoreApplication::quit(); });
    QTimer parentCheck;
    const Hwnd parent = options.parentWindow;
    // The handle is captured by value. quit() only ends exec(), so the preview is still destroyed
    // below on this path.
    QObject::connect(&parentCheck, &QTimer::timeout, [parent] {
        if (!x11::isWindow(parent)) {
            hostLog(QStringLiteral("parent window gone; quitting single preview"));
            QCoreApplication::quit();
        }
    });
    parentCheck.start(kParentCheckMs);

    hostLog(QStringLiteral("enter event loop"));
    const int result = QApplication::exec();
    destroyHostedPreview(*preview);
    return result;
}
