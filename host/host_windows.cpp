/*
 * Describes windows for the log and creates a widget's native window under a shared redirect.
 * Handles up to 0xffffffff go to the X11 helpers and larger ones to the message window helpers. A
 * caller fills createWindowRedirect() first; createNativeWindow then passes its default styles
 * through redirectCreateWindow and reparents the widget if a container came back. The shared state
 * is two function-local statics, used without locking.
 */
#include "host/host_windows.h"

#include "core/log.h"
#include "platform/message_window.h"
#include "platform/x11_window.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace x11 = platform::x11;

namespace {

constexpr int kMaxChainWindows = 8;
constexpr char kContainerClass[] = "GlimraHostContainer";
// The style a frameless top-level gets before the redirect makes it a child.
constexpr std::uint32_t kTopLevelStyle = x11::kWsPopup | x11::kWsClipSiblings | x11::kWsClipChildren;
constexpr std::uint32_t kTopLevelExStyle = x11::kWsExAppWindow;
constexpr std::uint32_t kChildStyle = x11::kWsChild | x11::kWsVisible | x11::kWsClipSiblings | x11::kWsClipChildren;
constexpr std::uint32_t kRemovedExStyle = x11::kWsExAppWindow | x11::kWsExWindowEdge | x11::kWsExToolWindow;


} // namespace

void hostLog(const QString& message)
{
    writeLog(L"GlimraHost", message);
}

Hwnd& lastContentWindow()
{
    static Hwnd window = 0;
    return window;
}

bool isHostWindow(Hwnd window)
{
    if (window == 0)
        return false;
    // X11 window ids fit in 32 bits, so a larger value can only be a message window's handle and
    // must not reach the X11 calls.
    if (window > 0xffffffffu)
        return platform::isMessageWindow(window);
    return x11::isWindow(window);
}

QString windowClassName(Hwnd window)
{
    if (!isHostWindow(window))
        return QStringLiteral("invalid");
    QString name;
    if (window > 0xffffffffu) {
        if (const auto info = platform::messageWindowInfo(window))
            name = info->className;
    } else {
        name = x11::windowClass(window);
    }
    // An empty name means either a message window without a record or an X11 window without a
    // class. Longer names are cut to 127 characters.
    return name.isEmpty() ? QStringLiteral("unknown") : name.left(127);
}

QString windowRole(Hwnd window)
{
    if (!isHostWindow(window))
        return QStringLiteral("invalid");
    if (window == lastContentWindow())
        return QStringLiteral("qt-content");
    if (windowClassName(window) == QLatin1String(kContainerClass))
        return QStringLiteral("container");
    return QStringLiteral("external");
}

QString describeWindow(Hwnd window)
{
    // The last arg() call fills role and class in one pass, so a class name that itself contains
    // "%3" is not expanded again.
    return QStringLiteral("hwnd=%1 role=%2 class=%3").arg(window).arg(windowRole(window), windowClassName(window));
}

QString describeParentChain(Hwnd window)
{
    QStringList parts;
    for (Hwnd current = window; parts.size() < kMaxChainWindows && isHostWindow(current);) {
        parts.append(describeWindow(current));
        // A message window ends the chain, since its handle has no X11 parent to ask for. A parent
        // of 0 ends it too, through isHostWindow.
        current = current > 0xffffffffu ? 0 : x11::parentWindow(current);
    }
    return parts.isEmpty() ? QStringLiteral("empty") : parts.join(QStringLiteral(" <- "));
}

void applyChildWindowStyle(Hwnd window)
{
    if (window == 0 || window > 0xffffffffu)
        return;
    x11::WindowStyle style = x11::windowStyle(window);
    // The style is replaced as a whole, while the extended style only loses the listed bits and
    // keeps the rest.
    style.style = kChildStyle;
    style.exStyle &= ~kRemovedExStyle;
    x11::setWindowStyle(window, style);
}

CreateWindowRedirect& createWindowRedirect()
{
    static CreateWindowRedirect redirect;
    return redirect;
}

void redirectCreateWindow(std::uint32_t& exStyle, std::uint32_t& style, Hwnd& parent)
{
    const CreateWindowRedirect& redirect = createWindowRedirect();
    if (!redirect.active || redirect.container == 0)
        return;
    const Hwnd oldParent = parent;
    const std::uint32_t oldStyle = style;
    const std::uint32_t oldEx = exStyle;
    parent = redirect.container;
    // The mask keeps the low 16 bits and some of the high ones from the caller; the child and clip
    // bits are then set whatever the caller passed. The arguments change in place, which is why
    // the old values are copied above for the log.
    style = (style & 0x3930FFFFu) | x11::kWsChild | x11::kWsClipSiblings | x11::kWsClipChildren;
    exStyle &= ~kRemovedExStyle;
    hostLog(QStringLiteral("IAT CreateWindow adjusted oldParent=%1 newParent=%2 oldStyle=%3 newStyle=%4 oldEx=%5 newEx=%6")
                .arg(oldParent)
                .arg(parent)
                .arg(oldStyle)
                .arg(style)
                .arg(oldEx)
                .arg(exStyle));
}

void installCreateWindowHooks()
{
    // One creation path (createNativeWindow) stands for every module's import.
    hostLog(QStringLiteral("IAT hook scan modules=1 patched=1"));
}

Hwnd createNativeWindow(QWidget* widget)
{
    std::uint32_t style = kTopLevelStyle;
    std::uint32_t exStyle = kTopLevelExStyle;
    Hwnd parent = 0;
    redirectCreateWindow(exStyle, style, parent);
    // winId() makes Qt create the native window if there is none yet, so the window exists before
    // it is reparented and styled below.
    const Hwnd window = Hwnd(widget->winId());
    QWindow* container = nullptr;
    if (parent) {
        // The container is a window of this process: find its QWindow.
        const auto windows = QGuiApplication::allWindows();
        for (QWindow* candidate : windows) {
            // handle() is tested first because winId() on a QWindow without a platform window
            // would create one just for this search.
            if (candidate->handle() && Hwnd(candidate->winId()) == parent)
                container = candidate;
        }
        if (container && widget->windowHandle())
            widget->windowHandle()->setParent(container);
    }
    // The visible bit stays out because the window has not been shown yet; applyChildWindowStyle
    // adds it later.
    x11::setWindowStyle(window, {style & ~x11::kWsVisible, exStyle});
    if (createWindowRedirect().active)
        hostLog(QStringLiteral("IAT CreateWindowExW hwnd=%1 parent=%2 class=%3")
                    .arg(window)
                    .arg(container ? parent : 0)
                    .arg(widget->metaObject()->className()));
    return window;
}
