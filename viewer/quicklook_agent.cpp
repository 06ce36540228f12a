/*
 * Previews the file selected in the file manager, driven by global key and window events, by
 * direct requests and by a tray icon. The hook callbacks only filter and queue; the space key then
 * runs through handleSpaceKey(), showSelection() and showPath(). Window events and requests that
 * arrive while the preview is open restart followTimer instead, and its timeout shows the waiting
 * path or reads the foreground selection again. Hooks and tray icon exist only in the agent that
 * holds instanceMutex. The single preview window carries the shared state: whether it is visible
 * and which path it shows.
 */
#include "viewer/quicklook_agent.h"

#include "core/log.h"
#include "core/menu_style.h"
#include "platform/process.h"
#include "platform/program_files.h"
#include "viewer/quicklook_selection.h"
#include "viewer/quicklook_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

namespace quicklook {
namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

void log(const QString& message)
{
    writeLog(kCategory, message);
}

} // namespace

// Does nothing when the program file is not there.
void startSettingsProgram()
{
    const QString program = platform::siblingFilePath(QStringLiteral("GlimraSettings.exe"));
    if (QFileInfo(program).isFile())
        platform::startDetached(program, QStringList());
}

QuickLookAgent::QuickLookAgent(bool allowInjectedKeys, QObject* parent)
    : QuickLookAgent(allowInjectedKeys, createX11Desktop(), parent)
{
}

QuickLookAgent::QuickLookAgent(bool allowInjectedKeys, std::shared_ptr<Desktop> desktop, QObject* parent)
    : QObject(parent),
      desktop(std::move(desktop)),
      allowInjectedKeys(allowInjectedKeys),
      instanceMutex(QStringLiteral("Local\\GlimraQuickLookAgent"))
{
    // Made without a parent, so the destructor has to delete it.
    window_ = new QuickLookWindow();
    // Starting a running timer begins its interval anew, so a burst of events leads to one follow,
    // kFollowDelayMs after the last of them.
    followTimer.setSingleShot(true);
    followTimer.setInterval(kFollowDelayMs);
    connect(&followTimer, &QTimer::timeout, this, &QuickLookAgent::onFollowTimeout);

    // Runs however the preview was hidden. A path left waiting would otherwise be taken up by the
    // next follow after the preview is opened again.
    connect(window_, &QuickLookWindow::previewHidden, this, [this] {
        followTimer.stop();
        pendingRequestedPath.clear();
        updateTrayState();
    });
    connect(window_, &QuickLookWindow::previewShown, this, &QuickLookAgent::updateTrayState);

    // The lock is held for the agent's life; an agent that cannot take it
    // keeps the file open and does nothing further.
    const platform::MutexWait taken = instanceMutex.tryLock();
    // An abandoned lock counts as taken: its former holder ended without releasing it. Only a
    // timeout means that another agent is running; a result outside these three leaves both flags
    // false.
    primary = taken == platform::MutexWait::Acquired || taken == platform::MutexWait::Abandoned;
    anotherAgent = taken == platform::MutexWait::TimedOut;
    if (primary) {
        // Written with this-> because the constructor parameter of the same name hides the member
        // and is empty after the move above.
        keyboardHook = this->desktop->installKeyboardHook([this](const platform::KeyEvent& event) { onKey(event); });
        windowEventHooks = this->desktop->installWindowEventHooks([this](WindowHandle w) { onWindowEvent(w); });
        createTrayIcon();
    }
    log(QStringLiteral("QuickLook.agent primary=%1 keyboardHook=%2 windowEventHooks=%3 tray=%4")
            .arg(primary ? 1 : 0)
            .arg(keyboardHook ? 1 : 0)
            .arg(windowEventHooks ? 1 : 0)
            .arg(trayIcon ? 1 : 0));
}

QuickLookAgent::~QuickLookAgent()
{
    // The hooks go first, since their callbacks use this agent and its window.
    desktop->removeHooks();
    keyboardHook = false;
    windowEventHooks = false;
    // The icon goes before the menu it refers to. showAction belongs to that menu and is only
    // forgotten, not deleted.
    if (trayIcon) {
        trayIcon->hide();
        delete trayIcon;
        trayIcon = nullptr;
    }
    showAction = nullptr;
    trayMenu.reset();
    // Released after hooks and tray icon are gone, so an agent that takes the lock next does not
    // work beside them.
    instanceMutex.unlock();
    // The window's hide event reaches our slots: leave them first.
    disconnect(window_, nullptr, this, nullptr);
    delete window_;
    window_ = nullptr;
}

void QuickLookAgent::showFile(const QString& path)
{
    if (path.isEmpty())
        return;
    // Loads the path at once, even if it is the current one, without the toggle and the delay of
    // showRequestedFile().
    window_->previewFile(path);
    window_->showAndRaise();
    updateTrayState();
}

bool QuickLookAgent::saveScreenshot(const QString& path)
{
    return window_->isVisible() && window_->saveScreenshot(path);
}

bool QuickLookAgent::isTrayIconVisible() const
{
    return trayIcon && trayIcon->isVisible();
}

WindowHandle QuickLookAgent::ownWindowHandle() const
{
    // internalWinId() does not force a native window into being and gives 0 before there is one,
    // which is why callers test the handle before comparing it.
    return WindowHandle(window_->internalWinId());
}

void QuickLookAgent::onKey(const platform::KeyEvent& event)
{
    if (event.injected && !allowInjectedKeys)
        return;
    if (event.virtualKey == platform::vk::kSpace) {
        if (allowInjectedKeys && event.down)
            log(QStringLiteral("QuickLook.testKey space injected=%1").arg(event.injected ? 1 : 0));
        if (!event.down) {
            spaceKeyDown = false;
            return;
        }
        if (spaceKeyDown) // the key's own repeats
            return;
        // Set before the modifier test, so a press that began with a modifier stays used up: if
        // Ctrl is released while space is still held, the repeats do not open a preview.
        spaceKeyDown = true;
        if (desktop->anyModifierPressed())
            return;
        // The foreground window is noted at the moment of the key press; handleSpaceKey() runs
        // later from the event loop and compares it with the one in front by then.
        const WindowHandle foreground = desktop->foregroundWindow();
        QMetaObject::invokeMethod(
            this, [this, foreground] { handleSpaceKey(foreground); }, Qt::QueuedConnection);
        return;
    }
    if (event.virtualKey == platform::vk::kEscape && event.down && !desktop->anyModifierPressed()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (window_->isVisible())
                    window_->hide();
            },
            Qt::QueuedConnection);
    }
}

void QuickLookAgent::onWindowEvent(WindowHandle eventWindow)
{
    if (!window_->isVisible())
        return;
    // Visibility is tested again in the queued call because the preview may have been hidden in
    // between. Windows of other programs are filtered out there, while an event without a window,
    // or without a root window, still starts the follow.
    QMetaObject::invokeMethod(
        this,
        [this, eventWindow] {
            if (!window_->isVisible())
                return;
            if (eventWindow) {
                const WindowHandle root = desktop->rootWindow(eventWindow);
                if (root && !isExplorerOrDesktopWindow(*desktop, root))
                    return;
            }
            followTimer.start();
        },
        Qt::QueuedConnection);
}

void QuickLookAgent::handleSpaceKey(WindowHandle foreground)
{
    // The preview's own window is tested first: it is not a file manager window, so the later
    // branches would ignore the key instead of closing the preview.
    const WindowHandle own = ownWindowHandle();
    if (own && foreground == own) {
        log(QStringLiteral("QuickLook.space hide preview window"));
        window_->hide();
    } else if (foreground != desktop->foregroundWindow()) {
        log(QStringLiteral("QuickLook.space ignored foreground changed"));
    } else if (!isExplorerOrDesktopWindow(*desktop, foreground)) {
        log(QStringLiteral("QuickLook.space ignored unsupported foreground window"));
    } else if (isTextInputActive(*desktop, foreground)) {
        log(QStringLiteral("QuickLook.space ignored text input active"));
    } else {
        log(QStringLiteral("QuickLook.space accepted"));
        showSelection(foreground, true);
    }
}

void QuickLookAgent::showSelection(WindowHandle foreground, bool toggle)
{
    const ExplorerSelection selection = readExplorerSelection(*desktop, foreground);
    if (selection.paths.isEmpty()) {
        log(QStringLiteral("QuickLook.selection unavailable error=") + selection.error);
        return;
    }
    // Checked again after the selection was read, so that a result for a window no longer in front
    // is dropped.
    if (foreground != desktop->foregroundWindow()) {
        log(QStringLiteral("QuickLook.selection ignored foreground changed"));
        return;
    }
    // With several files selected, the first one is shown.
    showPath(selection.paths.first(), toggle);
}

void QuickLookAgent::showPath(const QString& path, bool toggle)
{
    // With toggle, the path already on show hides the preview, while the same path in a hidden
    // window goes on to be shown again. Without toggle, an unchanged path returns below, which
    // neither reloads the file nor raises the window.
    if (toggle && window_->isVisible() && window_->currentPath() == path) {
        log(QStringLiteral("QuickLook.selection toggled current path=") + path);
        window_->hide();
        return;
    }
    if (!toggle && window_->currentPath() == path)
        return; // the follow found the file already shown
    log(QStringLiteral("QuickLook.selection preview path=") + path);
    window_->previewFile(path);
    window_->showAndRaise();
}

void QuickLookAgent::showRequestedFile(const QString& path, bool toggle, WindowHandle callerWindow)
{
    // Each request replaces the waiting path and restarts the timer, so when files a, b and c are
    // requested faster than the delay, only c is loaded.
    if (window_->isVisible() && !toggle) {
        pendingRequestedPath = path;
        followTimer.start();
        return;
    }
    pendingRequestedPath.clear();
    const QRect callerRect = callerWindow ? desktop->windowRect(callerWindow) : QRect();
    // Centres the frame on the caller's: for a caller at (100, 100) of 800 x 600 and a frame of
    // 400 x 300, (499, 399) - (199, 149) moves it to (300, 250). An open preview keeps its place.
    if (!window_->isVisible() && callerRect.isValid()) {
        // Over the file manager's window; showing keeps it on a screen.
        window_->move(callerRect.center() - QRect(QPoint(0, 0), window_->frameGeometry().size()).center());
    }
    showPath(path, toggle);
}

void QuickLookAgent::onFollowTimeout()
{
    // A requested path takes precedence over the foreground selection, and is cleared before use
    // so that it serves one timeout only.
    if (!pendingRequestedPath.isEmpty()) {
        const QString path = pendingRequestedPath;
        pendingRequestedPath.clear();
        if (window_->isVisible())
            showPath(path, false);
        return;
    }
    refreshFromForeground();
}

void QuickLookAgent::refreshFromForeground()
{
    if (!window_->isVisible())
        return;
    const WindowHandle foreground = desktop->foregroundWindow();
    const WindowHandle own = ownWindowHandle();
    // The preview keeps its file while it is itself in front, while another program is, or while
    // text is being entered.
    if ((own && foreground == own) || !isExplorerOrDesktopWindow(*desktop, foreground)
        || isTextInputActive(*desktop, foreground))
        return;
    showSelection(foreground, false);
}

void QuickLookAgent::togglePreview()
{
    // Without a path there is nothing to bring back; otherwise the window reappears with the one
    // it still holds.
    if (window_->currentPath().isEmpty())
        return;
    if (window_->isVisible())
        window_->hide();
    else
        window_->showAndRaise();
    updateTrayState();
}

void QuickLookAgent::updateTrayState()
{
    // Both are null without a tray icon, as in an agent that did not get the lock.
    if (!trayIcon || !showAction)
        return;
    const bool visible = window_->isVisible();
    const bool hasFile = !window_->currentPath().isEmpty();
    showAction->setText(visible ? tr("Hide Quick Preview") : tr("Show Quick Preview"));
    showAction->setEnabled(visible || hasFile);
    trayIcon->setToolTip(visible ? tr("Glimra Quick Preview - %1").arg(QFileInfo(window_->currentPath()).fileName())
                                 : tr("Glimra Quick Preview is running"));
}

void QuickLookAgent::createTrayIcon()
{
    if (!desktop->systemTrayAvailable())
        return;
    // The agent is no widget and cannot be the menu's parent, and setContextMenu() does not take
    // ownership, so the agent holds the menu itself.
    trayMenu = std::make_unique<QMenu>();
    QMenu* menu = trayMenu.get();
    connect(menu, &QMenu::aboutToShow, menu, [menu] { applyMenuStyle(menu); });
    showAction = menu->addAction(tr("Show Quick Preview"));
    QAction* settings = menu->addAction(tr("Open Settings"));
    menu->addSeparator();
    QAction* exit = menu->addAction(tr("Exit Quick Preview"));

    trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/preview/icons/app-icon.ico")), this);
    trayIcon->setContextMenu(menu);
    connect(showAction, &QAction::triggered, this, &QuickLookAgent::togglePreview);
    connect(settings, &QAction::triggered, this, [] { startSettingsProgram(); });
    connect(exit, &QAction::triggered, QCoreApplication::instance(), &QCoreApplication::quit);
    // Reasons other than these two do nothing here; the context menu is opened by the icon itself.
    connect(trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            startSettingsProgram();
        else if (reason == QSystemTrayIcon::Trigger)
            togglePreview();
    });
    trayIcon->show();
    updateTrayState();
}

} // namespace quicklook
