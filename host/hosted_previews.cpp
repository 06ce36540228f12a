/*
 * Creates, resizes, closes and expires previews embedded in a pane window given by its handle.
 * Creation wraps the pane, puts a container with a message endpoint in it, creates the widget's
 * native window through the redirect, and records the result in previews_ under the container's
 * handle, the key for later calls. Closing removes the record, refreshes the owner's time in
 * recentOwners_ and may start the idle timer, whose timeout quits once no preview and no recent
 * living owner remain. The idle exit and the periodic orphan check need startTimers to have run.
 */
#include "host/hosted_previews.h"

#include "core/log.h"
#include "host/host_preview_widget.h"
#include "platform/message_window.h"
#include "platform/process.h"
#include "platform/x11_window.h"

#include <QCoreApplication>
#include <QWindow>

#include <ctime>
#include <exception>

namespace x11 = platform::x11;

namespace {

// Must stay equal to the constant of the same name in host_windows.cpp: windowRole compares
// against that one, and a container with another class would be logged as "external".
constexpr char kContainerClass[] = "GlimraHostContainer";
constexpr int kEmbedEventsMs = 10;


void pumpEvents(int ms)
{
    // User input stays queued for the normal event loop, so no click or key is delivered to a
    // half-built preview. The call returns when the queue is empty or after ms milliseconds.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, ms);
}

} // namespace

std::uint64_t monotonicTicksMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Whole milliseconds, rounded down: 12 s and 345678901 ns give 12000 + 345 = 12345.
    return std::uint64_t(now.tv_sec) * 1000u + std::uint64_t(now.tv_nsec) / 1000000u;
}

// The endpoint goes first so that no message arrives during the rest. The pointers are nulled, so
// a second call does nothing, but the numeric handles stay: closeHostedPreview still compares
// contentWindow afterwards.
void destroyHostedPreview(HostedPreview& preview)
{
    preview.endpoint.reset();
    delete preview.widget;
    preview.widget = nullptr;
    delete preview.pane;
    preview.pane = nullptr;
    preview.containerWindow = nullptr;
}

std::unique_ptr<HostedPreview> createPreviewContainer(Hwnd parent, int x, int y, int width, int height,
                                                      std::function<bool(const platform::WindowMessage&)> acceptsPeer)
{
    // The range test comes before the X11 query, so a message window's handle is refused as a
    // pane.
    const bool parentIsWindow = parent != 0 && parent <= 0xffffffffu && x11::isWindow(parent);
    if (!parentIsWindow) {
        hostLog(QStringLiteral("createPreviewContainer skipped parent{") + describeWindow(parent)
                + QStringLiteral("} classReady=%1").arg(x11::available() ? 1 : 0));
        return nullptr;
    }
    auto preview = std::make_unique<HostedPreview>();
    preview->parentWindow = parent;
    preview->pane = QWindow::fromWinId(WId(parent));
    auto* container = new HostContainerWindow(preview->pane);
    preview->containerWindow = container;
    const QRect rect = x11::clampToX11(QRect(x, y, width, height));
    container->setAppliedSize(rect.size());
    container->setGeometry(rect);
    // Creates the native window without showing it, because the class, the style and the endpoint
    // below all need its handle.
    container->create();
    preview->container = container->handle();
    x11::setWindowClass(preview->container, QLatin1String(kContainerClass), QLatin1String(kContainerClass));
    x11::setWindowStyle(preview->container, {x11::kWsChild | x11::kWsClipSiblings | x11::kWsClipChildren, 0});
    platform::MessageWindow::Error error = platform::MessageWindow::Error::None;
    preview->endpoint = platform::MessageWindow::create(QLatin1String(kContainerClass), QString(), preview->container,
                                                        &error);
    const bool made = preview->container != 0 && preview->endpoint != nullptr;
    hostLog(QStringLiteral("createPreviewContainer parentChain=") + describeParentChain(parent)
            + QStringLiteral(" rect=") + formatRect(x, y, width, height) + QStringLiteral(" result{")
            + describeWindow(made ? preview->container : 0) + QStringLiteral("} error=%1").arg(made ? 0 : int(error)));
    // HostedPreview holds raw pointers and has no destructor that deletes them, so dropping the
    // unique_ptr alone would leak the pane wrapper and the container.
    if (!made) {
        destroyHostedPreview(*preview);
        return nullptr;
    }
    // The handler can outlive the container, so it holds a QPointer that turns null on deletion. A
    // vanished container and a refused peer both answer 0. acceptsPeer must hold a callable, since
    // calling an empty std::function throws.
    QPointer<HostContainerWindow> guard(container);
    preview->endpoint->setHandler([guard, acceptsPeer](const platform::WindowMessage& message) -> std::int64_t {
        if (!guard || !acceptsPeer(message))
            return 0;
        return guard->handleWindowMessage(message.message, message.dwData, message.data);
    });
    return preview;
}

HostRegistry::HostRegistry(Services services) : services_(std::move(services))
{
    // Services left empty get the real clock, process check and quit, so a caller can replace just
    // the ones it wants to control.
    if (!services_.ticks)
        services_.ticks = &monotonicTicksMs;
    if (!services_.processAlive)
        services_.processAlive = &platform::isProcessAlive;
    if (!services_.quit)
        services_.quit = [] { QCoreApplication::quit(); };
}

HostRegistry::~HostRegistry()
{
    // Destroying the map would free only the records, so the widgets and panes are deleted here
    // first. Neither the idle timer nor quit is involved.
    for (auto& entry : previews_)
        destroyHostedPreview(*entry.second);
}

// Call this once, with the event loop's thread. The idle timer is only prepared here and starts in
// scheduleIdleExit; the orphan timer repeats from now on.
void HostRegistry::startTimers()
{
    idleTimer_ = new QTimer(this);
    idleTimer_->setSingleShot(true);
    connect(idleTimer_, &QTimer::timeout, this, &HostRegistry::onIdleTimeout);
    orphanTimer_ = new QTimer(this);
    connect(orphanTimer_, &QTimer::timeout, this, &HostRegistry::closeOrphanPreviews);
    orphanTimer_->start(kOrphanCheckMs);
}

std::uint64_t HostRegistry::createHostedPreview(const CreatePreviewRequest& request)
{
    // Stopped before the work begins: the new preview enters previews_ only near the end, and a
    // timeout delivered by pumpEvents would still find the map empty.
    if (idleTimer_ && idleTimer_->isActive()) {
        idleTimer_->stop();
        hostLog(QStringLiteral("idle exit canceled by active preview"));
    }
    // Noted before the arguments are checked, so a request that fails also marks its owner as
    // recent.
    rememberOwner(request.ownerPid);
    hostLog(QStringLiteral("createHostedPreview begin parentChain=") + describeParentChain(request.parentWindow)
            + QStringLiteral(" ownerPid=") + QString::number(request.ownerPid) + QStringLiteral(" rect=")
            + formatRect(request.left, request.top, request.width, request.height) + QStringLiteral(" file=")
            + request.filePath + QStringLiteral(" displayFile=") + request.displayPath);
    if (request.parentWindow == 0 || request.filePath.isEmpty()) {
        hostLog(QStringLiteral("createHostedPreview invalid args"));
        return 0;
    }
    const QRect rect = x11::clampToX11(QRect(request.left, request.top, request.width, request.height));

    auto* widget = new HostPreviewWidget();
    widget->setWindowFlags(Qt::FramelessWindowHint);
    widget->resize(rect.size());
    widget->setFocusPolicy(Qt::StrongFocus);
    widget->setAttribute(Qt::WA_NativeWindow);
    // The widget gets its own native window without forcing native ones on its ancestors, and
    // showing it below does not take activation from the window the user is in.
    widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
    widget->setAttribute(Qt::WA_ShowWithoutActivating);
    widget->setMarkdownMode(request.markdownMode);

    // Copied because the handler that captures it lives as long as the endpoint, well beyond the
    // request reference.
    const std::uint32_t owner = request.ownerPid;
    auto preview = createPreviewContainer(request.parentWindow, rect.x(), rect.y(), rect.width(), rect.height(),
                                          [owner](const platform::WindowMessage& message) {
                                              if (message.peerPid == std::int64_t(owner))
                                                  return true;
                                              hostLog(QStringLiteral("container refused peerPid=%1 ownerPid=%2")
                                                          .arg(message.peerPid)
                                                          .arg(owner));
                                              return false;
                                          });
    if (!preview) {
        hostLog(QStringLiteral("createHostedPreview failed to create container"));
        // No record owns the widget yet, so it is deleted by hand. Once preview->widget is set,
        // destroyHostedPreview takes care of it.
        delete widget;
        return 0;
    }
    preview->ownerPid = owner;
    preview->widget = widget;

    installCreateWindowHooks();
    // The redirect is global, so it covers just this one creation and is put back on both the
    // normal and the exception path. Left active, it would pull the next native window into this
    // container.
    const CreateWindowRedirect saved = createWindowRedirect();
    createWindowRedirect() = {preview->container, true};
    try {
        preview->contentWindow = createNativeWindow(widget);
    } catch (...) {
        createWindowRedirect() = saved;
        destroyHostedPreview(*preview);
        throw;
    }
    createWindowRedirect() = saved;
    lastContentWindow() = preview->contentWindow;
    // Lets pending window events run before the parent is read back. The preview is still held
    // only by the local pointer, so a registry call made from such an event cannot find or destroy
    // it.
    pumpEvents(kEmbedEventsMs);

    const Hwnd oldParent = x11::parentWindow(preview->contentWindow);
    // Needed when createNativeWindow did not find the container among the application's windows
    // and left the widget without a parent.
    if (widget->windowHandle()->parent() != preview->containerWindow)
        widget->windowHandle()->setParent(preview->containerWindow);
    preview->containerWindow->setContent(widget);
    hostLog(QStringLiteral("createHostedPreview SetParent content{") + describeWindow(preview->contentWindow)
            + QStringLiteral("} oldParent{") + describeWindow(oldParent) + QStringLiteral("} newParentChain=")
            + describeParentChain(x11::parentWindow(preview->contentWindow)) + QStringLiteral(" containerChain=")
            + describeParentChain(preview->container) + QStringLiteral(" parentChain=")
            + describeParentChain(request.parentWindow));

    applyChildWindowStyle(preview->contentWindow);
    preview->containerWindow->show();
    widget->show();
    // Repeated after show(), so that the child style is the one in force even if showing changed
    // it.
    applyChildWindowStyle(preview->contentWindow);
    // The position is relative to the container, which already sits at the requested place in the
    // pane.
    widget->setGeometry(0, 0, rect.width(), rect.height());
    widget->raise();
    pumpEvents(kEmbedEventsMs);

    // Both handles are copied because preview is moved into the map below and is null after that.
    const Hwnd container = preview->container;
    const Hwnd content = preview->contentWindow;
    QPointer<HostPreviewWidget> guard(widget);
    // Captures the registry, which must outlive the widget; the destructor ensures this by
    // deleting the widgets itself.
    widget->setCloseAction([this, container] { closeHostedPreview(container); });
    // A record left under the same handle must be torn down first, since the assignment below
    // would free it without deleting its widget and pane.
    if (auto existing = previews_.find(container); existing != previews_.end())
        destroyHostedPreview(*existing->second);
    previews_[container] = std::move(preview);
    hostLog(QStringLiteral("createHostedPreview done container{") + describeWindow(container)
            + QStringLiteral("} content{") + describeWindow(content) + QStringLiteral("} contentChain=")
            + describeParentChain(content) + QStringLiteral(" containerChain=") + describeParentChain(container)
            + QStringLiteral(" parentChain=") + describeParentChain(request.parentWindow));

    const QString filePath = request.filePath;
    const QString displayPath = request.displayPath;
    const int mode = request.markdownMode;
    // Loading waits for the next event loop pass, so the caller gets the handle without waiting
    // for the file. With the widget as context the call is dropped if the widget is deleted first,
    // hence no null test on guard at the start. Exceptions are caught here because they must not
    // travel through Qt's event loop.
    QTimer::singleShot(0, widget, [guard, filePath, displayPath, mode] {
        try {
            hostLog(QStringLiteral("createHostedPreview async setFile begin path=") + filePath);
            guard->setMarkdownMode(mode);
            guard->notifyNativeBoundsChanged();
            guard->setDisplayPath(displayPath);
            guard->setFile(filePath);
            guard->repaint();
            hostLog(QStringLiteral("createHostedPreview async setFile end"));
        } catch (const std::exception& error) {
            hostLog(QStringLiteral("createHostedPreview async setFile exception ") + QString::fromLocal8Bit(error.what()));
        } catch (...) {
            hostLog(QStringLiteral("createHostedPreview async setFile unknown exception"));
        }
    });
    return container;
}

bool HostRegistry::setHostedPreviewRect(std::uint64_t container, int left, int top, int width, int height)
{
    const auto it = previews_.find(container);
    // A recorded container whose X window is gone also fails; mapHit in the log tells the two
    // cases apart.
    if (it == previews_.end() || !x11::isWindow(container)) {
        hostLog(QStringLiteral("setHostedPreviewRect missing container{") + ::describeWindow(container)
                + QStringLiteral("} mapHit=%1").arg(it != previews_.end() ? 1 : 0));
        return false;
    }
    HostedPreview& preview = *it->second;
    const QRect rect = x11::clampToX11(QRect(left, top, width, height));
    preview.containerWindow->setAppliedSize(rect.size());
    preview.containerWindow->setGeometry(rect);
    if (preview.widget && x11::isWindow(preview.contentWindow))
        preview.widget->setGeometry(0, 0, rect.width(), rect.height());
    // The size and the bounds notice reach the widget even if its X window is gone; only the move
    // to the origin above depends on that window.
    if (preview.widget) {
        preview.widget->resize(rect.size());
        preview.widget->notifyNativeBoundsChanged();
        preview.widget->update();
    }
    hostLog(QStringLiteral("setHostedPreviewRect container{") + ::describeWindow(container) + QStringLiteral("} content{")
            + ::describeWindow(preview.contentWindow) + QStringLiteral("} rect=")
            + formatRect(rect.x(), rect.y(), rect.width(), rect.height()) + QStringLiteral(" contentChain=")
            + describeParentChain(preview.contentWindow));
    return true;
}

bool HostRegistry::closeHostedPreview(std::uint64_t container)
{
    const auto it = previews_.find(container);
    if (it == previews_.end())
        return false;
    // The record leaves the map before anything is torn down, so a nested close of the same
    // container returns false instead of deleting twice.
    std::unique_ptr<HostedPreview> preview = std::move(it->second);
    previews_.erase(it);
    if (preview->widget)
        preview->widget->hide();
    destroyHostedPreview(*preview);
    if (lastContentWindow() == preview->contentWindow)
        lastContentWindow() = 0;
    // The owner's recent period counts from this close, not from the creation. scheduleIdleExit
    // has to follow the erase, because it does nothing while previews_ has entries.
    rememberOwner(preview->ownerPid);
    scheduleIdleExit();
    return true;
}

bool HostRegistry::focusHostedPreview(std::uint64_t container, bool reverse)
{
    const auto it = previews_.find(container);
    if (it == previews_.end() || !it->second->widget)
        return false;
    focusPreviewWidget(it->second->widget, reverse);
    return true;
}

bool HostRegistry::hasPreviewWidget(std::uint64_t container) const
{
    const auto it = previews_.find(container);
    return it != previews_.end() && it->second->widget;
}

void HostRegistry::handleForwardedKey(std::uint64_t container, int virtualKey)
{
    if (const auto it = previews_.find(container); it != previews_.end() && it->second->widget)
        it->second->widget->handleForwardedKey(virtualKey);
}

QString HostRegistry::describeWindow(std::uint64_t window) const
{
    // The :: picks the free function; without it the method would call itself without end.
    return ::describeWindow(window);
}

QString HostRegistry::describeParentChain(std::uint64_t window) const
{
    return ::describeParentChain(window);
}

void HostRegistry::rememberOwner(std::uint32_t pid)
{
    // A known pid just gets a newer time. Pid 0 means no owner and is not stored.
    if (pid != 0)
        recentOwners_[pid] = services_.ticks();
}

void HostRegistry::scheduleIdleExit()
{
    if (!previews_.empty() || !idleTimer_)
        return;
    hostLog(QStringLiteral("idle exit scheduled after last preview closed delayMs=%1").arg(kIdleExitMs));
    // Starting a timer that already runs begins the full delay again.
    idleTimer_->start(kIdleExitMs);
}

void HostRegistry::onIdleTimeout()
{
    if (!previews_.empty())
        return;
    const std::uint64_t now = services_.ticks();
    for (auto it = recentOwners_.begin(); it != recentOwners_.end();) {
        // An owner is kept if it was seen at most 300000 ms ago and still runs. With now = 400000,
        // one seen at 150000 (age 250000) stays while alive, and one seen at 50000 (age 350000) is
        // erased. The unsigned difference relies on a clock that never goes back.
        const bool recent = now - it->second <= kRecentOwnerMs && it->first != 0 && services_.processAlive(it->first);
        it = recent ? std::next(it) : recentOwners_.erase(it);
    }
    if (!recentOwners_.empty()) {
        hostLog(QStringLiteral("idle exit postponed because recent owner prevhost is still alive count=%1")
                    .arg(recentOwners_.size()));
        // Checks again after another full delay, so a living owner can hold the server only until
        // its entry grows too old.
        scheduleIdleExit();
        return;
    }
    hostLog(QStringLiteral("idle exit: no active preview instances"));
    services_.quit();
}

void HostRegistry::closeOrphanPreviews()
{
    // Handles are collected first because closeHostedPreview erases from previews_, which would
    // invalidate the iterator of a running loop.
    std::vector<std::uint64_t> orphans;
    for (const auto& [container, preview] : previews_) {
        const bool windowsLive = x11::isWindow(preview->parentWindow) && x11::isWindow(preview->container)
            && x11::isWindow(preview->contentWindow);
        // One dead window among pane, container and content is enough. A preview created with
        // owner pid 0 counts as an orphan at the next check.
        if (!windowsLive || preview->ownerPid == 0 || !services_.processAlive(preview->ownerPid))
            orphans.push_back(container);
    }
    for (const std::uint64_t container : orphans) {
        hostLog(QStringLiteral("closing orphan preview{") + ::describeWindow(container) + QLatin1Char('}'));
        closeHostedPreview(container);
    }
}

void HostRegistry::destroyAll()
{
    // Bypasses closeHostedPreview, since scheduling an idle exit would be pointless just before
    // quit.
    for (auto& entry : previews_)
        destroyHostedPreview(*entry.second);
    previews_.clear();
    lastContentWindow() = 0;
    services_.quit();
}
