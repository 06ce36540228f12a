#pragma once

#include "platform/named_mutex.h"
#include "viewer/quicklook_desktop.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace quicklook {

class QuickLookWindow;

// The resident part of quick look, one per session: Space on a file
// selected in a file manager window or on the desktop shows it in the
// quick-look window, a second Space (or Escape) hides it, and while the
// window is visible it follows the selection. It never swallows a key. Only
// the agent that takes the session's mutex installs hooks and a tray icon.
class QuickLookAgent : public QObject {
    Q_OBJECT

public:
    // The follow-the-selection delay after the last selection or foreground change.
    static constexpr int kFollowDelayMs = 180;

    // On the X11 session.
    explicit QuickLookAgent(bool allowInjectedKeys, QObject* parent = nullptr);
    QuickLookAgent(bool allowInjectedKeys, std::shared_ptr<Desktop> desktop, QObject* parent = nullptr);
    ~QuickLookAgent() override;

    bool isPrimary() const { return primary; }
    // Not primary because another agent holds the session's lock (rather
    // than because the lock could not be had at all).
    bool anotherAgentRuns() const { return anotherAgent; }
    QuickLookWindow* window() const { return window_; }
    // Shows the file (the entry's "--file" and the self-test's fallbacks).
    void showFile(const QString& path);
    // False while the window is hidden.
    bool saveScreenshot(const QString& path);
    bool isTrayIconVisible() const;

    // A file manager asked over the session bus to show this file, as Space
    // would (toggle: a second request for the shown file hides it). While
    // the window is visible a request without toggle is a selection change
    // and waits for the follow delay. A newly shown window is placed over
    // the caller's window, when it names one.
    void showRequestedFile(const QString& path, bool toggle, WindowHandle callerWindow);

    QSystemTrayIcon* trayIconForTesting() const { return trayIcon; }
    QAction* showActionForTesting() const { return showAction; }

private:
    void onKey(const platform::KeyEvent& event);
    void onWindowEvent(WindowHandle window);
    void handleSpaceKey(WindowHandle foreground);
    void showSelection(WindowHandle foreground, bool toggle);
    // Steps 4-6 of a read: toggle, keep, or hand the path to the window.
    void showPath(const QString& path, bool toggle);
    void onFollowTimeout();
    void refreshFromForeground();
    void togglePreview();
    void updateTrayState();
    void createTrayIcon();
    WindowHandle ownWindowHandle() const;

    std::shared_ptr<Desktop> desktop;
    QuickLookWindow* window_ = nullptr;
    QTimer followTimer;
    bool allowInjectedKeys = false;
    bool spaceKeyDown = false;
    bool keyboardHook = false;
    bool windowEventHooks = false;
    platform::NamedMutex instanceMutex;
    bool primary = false;
    bool anotherAgent = false;
    QSystemTrayIcon* trayIcon = nullptr;
    std::unique_ptr<QMenu> trayMenu;
    QAction* showAction = nullptr;
    // A file manager's selection change waiting for the follow delay.
    QString pendingRequestedPath;
};

// Starts the settings program beside this one, when it is installed.
void startSettingsProgram();

} // namespace quicklook
