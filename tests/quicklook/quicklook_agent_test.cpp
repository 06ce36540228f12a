// The agent in process: scripted keys and desktop, the fake shell as the
// file manager. Keys are delivered as the hooks deliver them; the agent's
// work runs in queued calls, so each step waits on what it shows.

#include "platform/program_files.h"
#include "renderers/install_renderers.h"
#include "tests/quicklook/fake_desktop.h"
#include "tests/quicklook/quicklook_test_support.h"
#include "viewer/quicklook_agent.h"
#include "viewer/quicklook_window.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quicklook;
using namespace quicklook_test;
namespace vk = platform::vk;

namespace {

// Each test creates its agent itself through makeAgent, because the desktop sometimes has to be
// prepared first, as the tray test does. The agent and the fixture share one FakeDesktop, so a
// test can change the foreground, focus or selection while the agent runs.
class QuickLookAgentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installGlimraRenderers();
        folder = glimra_test::makeTempDir(QStringLiteral("qlagent"));
        a = glimra_test::writeFile(folder + QStringLiteral("/a.md"), "# A\n");
        b = glimra_test::writeFile(folder + QStringLiteral("/b.md"), "# B\n");
        desktop = std::make_shared<FakeDesktop>();
        select(a);
    }
    // TearDown also runs when an assertion ends a test early, so the program folder set by the
    // tray test does not reach the tests after it.
    void TearDown() override { platform::setProgramFolderForTesting(QString()); }

    void makeAgent(bool allowInjectedKeys = false)
    {
        agent = std::make_unique<QuickLookAgent>(allowInjectedKeys, desktop);
        ASSERT_TRUE(agent->isPrimary());
    }
    // Changes the data only and sends no event: a visible window learns of it through
    // fireWindowEvent, a hidden one at the next Space.
    void select(const QString& path) { desktop->shell.windows.front().selection = FakeShell::items({path}); }
    // The release matters: without it the next press would count as a repeat of a held key and not
    // as a new request.
    void tap(int key, bool injected = false)
    {
        desktop->keys.press(key, injected);
        desktop->keys.release(key, injected);
    }
    // Space, then the queued handling.
    void space(bool injected = false)
    {
        tap(vk::kSpace, injected);
        // The key only queues the work; this call runs it, so a test can check the log and the
        // window's visibility right after space().
        QCoreApplication::processEvents();
    }
    // Counts the log lines that contain the text anywhere, so a line's beginning is enough to find
    // it.
    static int count(const QString& line) { return ownLogLines().filter(line).size(); }
    // The qualified name is needed: inside the class, the plain name would find this one-argument
    // member and not compile.
    bool waitShowing(const QString& path) { return quicklook_test::waitShowing(window(), path); }
    QuickLookWindow* window() const { return agent->window(); }

    std::shared_ptr<FakeDesktop> desktop;
    std::unique_ptr<QuickLookAgent> agent;
    QString folder;
    QString a;
    QString b;
};

// Walks one window through its life: open, toggle off, reopen, follow the selection, close. The
// order matters, since each step starts from the file and visibility the one before it left.
TEST_F(QuickLookAgentTest, SpaceShowsSpaceHidesSpaceShowsAgainAndTheWindowFollowsTheSelection)
{
    makeAgent();
    EXPECT_TRUE(desktop->hooksInstalled());
    space();
    ASSERT_TRUE(waitShowing(a));
    EXPECT_EQ(count(QStringLiteral("QuickLook.space accepted")), 1);
    EXPECT_EQ(count(QStringLiteral("QuickLook.selection preview path=") + a), 1);

    space();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(count(QStringLiteral("QuickLook.selection toggled current path=") + a), 1);

    space();
    ASSERT_TRUE(waitShowing(a)) << "a hidden window shows the same file again";

    // The selection moves to B: the window follows 180 ms after the event.
    select(b);
    QElapsedTimer clock;
    // Started before the event, so the measured time covers the whole delay.
    clock.start();
    desktop->fireWindowEvent(desktop->tab);
    QCoreApplication::processEvents();
    // Handling the event must not switch the file at once; an immediate follow would already show
    // B here.
    EXPECT_EQ(window()->currentPath(), a);
    ASSERT_TRUE(waitShowing(b));
    // The 10 ms of slack allows for a timer that fires slightly early, as Qt's coarse timers may:
    // with a delay of 180 ms, 170 ms still passes.
    EXPECT_GE(clock.elapsed(), QuickLookAgent::kFollowDelayMs - 10);

    // Escape hides; while hidden, selection changes are not followed.
    tap(vk::kEscape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window()->isVisible(); }, 5000));
    select(a);
    desktop->fireWindowEvent(desktop->tab);
    // Twice the delay, so a follow scheduled by mistake would have fired before the checks below.
    // The path staying at B shows that the hidden window did not load A either.
    QTest::qWait(QuickLookAgent::kFollowDelayMs * 2);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(window()->currentPath(), b);
}

TEST_F(QuickLookAgentTest, AHeldSpaceIsOneRequestAndModifiersNeverOpenOrClose)
{
    makeAgent();
    desktop->keys.press(vk::kSpace);
    desktop->keys.press(vk::kSpace); // the key's repeats
    desktop->keys.press(vk::kSpace);
    // The three presses are delivered before any queued work runs, so a repeat taken for a request
    // would show up as a second accepted line.
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitShowing(a));
    EXPECT_EQ(count(QStringLiteral("QuickLook.space accepted")), 1);
    desktop->keys.release(vk::kSpace);
    space();
    EXPECT_FALSE(window()->isVisible()) << "released and pressed again: the next request";
    EXPECT_EQ(count(QStringLiteral("QuickLook.space accepted")), 2);

    // Shift, Ctrl, Alt or Win held: Space does not open, Escape does not close.
    desktop->modifiers = true;
    space();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(count(QStringLiteral("QuickLook.space accepted")), 2);
    // Opens the window without the keyboard, since Space is refused while a modifier is held and
    // Escape needs a visible window to be tested on.
    agent->showFile(a);
    tap(vk::kEscape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window()->isVisible());
    desktop->modifiers = false;
    tap(vk::kEscape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window()->isVisible());
}

// Each case spoils one condition of a Space that would otherwise open the window, then expects
// exactly one new log line with the reason and no window.
TEST_F(QuickLookAgentTest, RefusedSpacesLogWhyAndLeaveTheWindowAlone)
{
    makeAgent();
    struct Case {
        const char* line;
        std::function<void(FakeDesktop&, const QString& folder)> setUp;
    };
    const Case cases[] = {
        {"QuickLook.space ignored text input active", [](FakeDesktop& d, const QString&) { d.focus = d.edit; }},
        {"QuickLook.space ignored text input active",
         [](FakeDesktop& d, const QString&) {
             // Focus is on the tab and not on an edit window, so the blinking caret is the only
             // sign of text input.
             d.focus = d.tab;
             d.shell.caretBlinks = true;
         }},
        {"QuickLook.space ignored unsupported foreground window",
         [](FakeDesktop& d, const QString&) { d.foreground = d.other; }},
        {"QuickLook.selection unavailable error=The selected item is not a local file",
         [](FakeDesktop& d, const QString& folder) { d.shell.windows.front().selection = FakeShell::items({folder}); }},
        {"QuickLook.selection unavailable error=Cannot create IShellWindows (0x80040154)",
         [](FakeDesktop& d, const QString&) { d.bridgeAvailable = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Back to a state in which Space would be accepted, so that nothing set by the previous
        // case can cause this refusal.
        desktop->foreground = desktop->cabinet;
        desktop->focus = desktop->cabinet;
        desktop->shell.caretBlinks = false;
        desktop->bridgeAvailable = true;
        select(a);
        c.setUp(*desktop, folder);
        // Two cases share the same log line, so the check is for one more than before and not for
        // a fixed total.
        const int before = count(QString::fromLatin1(c.line));
        space();
        EXPECT_EQ(count(QString::fromLatin1(c.line)), before + 1);
        EXPECT_FALSE(window()->isVisible());
    }

    // The foreground changes between the key and its handling.
    desktop->foreground = desktop->cabinet;
    desktop->focus = desktop->cabinet;
    // Uses tap and not space(), which would handle the key at once and leave no gap in which to
    // change the foreground.
    tap(vk::kSpace);
    desktop->foreground = desktop->desktop;
    QCoreApplication::processEvents();
    EXPECT_EQ(count(QStringLiteral("QuickLook.space ignored foreground changed")), 1);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(QuickLookAgentTest, AnotherProgramInFrontKeepsTheWindowAndSpaceOnItHides)
{
    makeAgent();
    space();
    ASSERT_TRUE(waitShowing(a));
    desktop->foreground = desktop->other;
    // B is selected so that a follow by mistake would be visible as a change of path.
    select(b);
    desktop->fireWindowEvent(desktop->other);
    desktop->fireWindowEvent(0);
    QTest::qWait(QuickLookAgent::kFollowDelayMs * 2);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->currentPath(), a);

    // With the quick-look window itself in front, Space hides it.
    desktop->foreground = window()->winId();
    // B is still selected in the folder window, yet Space hides the window and does not move on to
    // B: the foreground window decides.
    space();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(count(QStringLiteral("QuickLook.space hide preview window")), 1);
}

TEST_F(QuickLookAgentTest, InjectedSpaceCountsOnlyWhenAllowed)
{
    makeAgent(false);
    space(true);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_EQ(count(QStringLiteral("QuickLook.testKey")), 0);
    // The first agent has to go before the next is made: makeAgent constructs the new one before
    // its assignment would destroy the old, and the new one would then not be primary.
    agent.reset();
    EXPECT_FALSE(desktop->hooksInstalled());

    makeAgent(true);
    space(true);
    ASSERT_TRUE(waitShowing(a));
    EXPECT_EQ(count(QStringLiteral("QuickLook.testKey space injected=1")), 1);
    space(false);
    // With injected keys allowed, real ones are logged too, told apart by the flag.
    EXPECT_EQ(count(QStringLiteral("QuickLook.testKey space injected=0")), 1);
}

// The second agent gets a desktop of its own, so its hooks cannot be confused with the first
// agent's. A tray is available there, so the missing icon can only come from not being primary.
TEST_F(QuickLookAgentTest, ASecondAgentInTheSessionIsNotPrimary)
{
    makeAgent();
    auto other = std::make_shared<FakeDesktop>();
    other->trayAvailable = true;
    QuickLookAgent second(false, other);
    EXPECT_FALSE(second.isPrimary());
    EXPECT_FALSE(other->hooksInstalled());
    EXPECT_EQ(second.trayIconForTesting(), nullptr);
    EXPECT_FALSE(second.isTrayIconVisible());
}

TEST_F(QuickLookAgentTest, TrayMenuAndClicks)
{
    // Set before makeAgent, so that the tray is already there when the agent is constructed.
    desktop->trayAvailable = true;
    // A stand-in settings program that leaves a mark when started.
    const QString programs = glimra_test::makeTempDir(QStringLiteral("programs"));
    const QString mark = folder + QStringLiteral("/settings-started");
    const QString settings = glimra_test::writeFile(programs + QStringLiteral("/GlimraSettings"),
                                                    "#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n");
    // Without the owner's execute permission the script could not be started as a program.
    QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setProgramFolderForTesting(programs);
    makeAgent();
    QSystemTrayIcon* icon = agent->trayIconForTesting();
    QAction* show = agent->showActionForTesting();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(agent->isTrayIconVisible());
    ASSERT_NE(icon->contextMenu(), nullptr);
    QStringList entries;
    for (QAction* action : icon->contextMenu()->actions())
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(entries, QStringList({"Show Quick Preview", "Open Settings", "-", "Exit Quick Preview"}));

    struct State {
        const char* text;
        bool enabled;
        const char* toolTip;
    };
    // Checks the action's text, its enabled state and the tool tip together, as all three have to
    // change with the window's state.
    auto expect = [&](const State& state) {
        EXPECT_EQ(show->text(), QString::fromLatin1(state.text));
        EXPECT_EQ(show->isEnabled(), state.enabled);
        EXPECT_EQ(icon->toolTip(), QString::fromLatin1(state.toolTip));
    };
    {
        SCOPED_TRACE("no file yet");
        expect({"Show Quick Preview", false, "Glimra Quick Preview is running"});
        // With no file shown so far there is nothing to reopen, so a click leaves the window
        // hidden.
        emit icon->activated(QSystemTrayIcon::Trigger);
        EXPECT_FALSE(window()->isVisible());
    }
    agent->showFile(a);
    {
        SCOPED_TRACE("visible");
        expect({"Hide Quick Preview", true, "Glimra Quick Preview - a.md"});
    }
    emit icon->activated(QSystemTrayIcon::Trigger);
    {
        SCOPED_TRACE("hidden with a file");
        EXPECT_FALSE(window()->isVisible());
        expect({"Show Quick Preview", true, "Glimra Quick Preview is running"});
    }
    // Reopens the last file from the agent's own memory; this test sends no key.
    show->trigger();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->currentPath(), a);
    emit icon->activated(QSystemTrayIcon::Context);
    EXPECT_TRUE(window()->isVisible()) << "other reasons do nothing";

    // None of the clicks so far may have started the settings program; only the double click below
    // does.
    EXPECT_FALSE(QFile::exists(mark));
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    // The script runs as a separate process, so its mark appears some time after the click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(mark); }, 10000));
}

} // namespace
