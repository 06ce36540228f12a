// GlimraQuickLook as a program under a private Xvfb, beside the fake file
// manager: one agent per session, the self-test through the Space path, the
// screenshot, the tray check and the focus that stays with the file manager.

#include "platform/x11_window.h"
#include "tests/support/log_lines.h"
#include "tests/support/qt_print.h"
#include "tests/support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest/QTest>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace x11 = platform::x11;

namespace {

// Every child starts from the test's own environment, which carries the display it has to connect
// to. insert() replaces an inherited value of the same name, so the settings below win over the
// session's.
QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No session bus here: nothing may start one behind the test's back.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    // GTK programs read this variable and leave out the accessibility bridge, which would
    // otherwise look for a bus.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return environment;
}

// A child process, ended by its id when the object goes.
class Child {
public:
    Child(const QString& program, const QStringList& arguments,
          const QProcessEnvironment& environment = childEnvironment())
    {
        process.setProgram(program);
        process.setArguments(arguments);
        process.setProcessEnvironment(environment);
        process.start();
        process.waitForStarted(10000);
        // The id is copied now because QProcess::processId() falls back to 0 once the child has
        // ended, while log() has to find the child's lines after its exit too. A program that did
        // not start leaves 0 here.
        pid = process.processId();
    }
    // kill() gives the child no chance to tidy up, and the wait makes sure it is gone before the
    // next statement runs. Tests rely on this: a block that closes has ended its agent or file
    // manager before the next block starts one.
    ~Child()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    bool waitForExit(int timeoutMs)
    {
        // qWaitFor runs the event loop between checks, which is what lets QProcess notice the
        // exit. It returns true without delay if the child has already ended.
        return QTest::qWaitFor([this] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    }
    QStringList log() const { return glimra_test::hostLogLines(pid); }
    bool waitForLog(const QString& needle, int timeoutMs = 10000) const
    {
        // The log is read afresh for each check and the needle may stand anywhere in a line. A
        // line written before the call also counts, so a caller waiting for a new event needs a
        // needle that has not been logged yet.
        return QTest::qWaitFor([&] { return !log().filter(needle).isEmpty(); }, timeoutMs);
    }
    // The next line of standard output that starts with the prefix.
    QString waitForLine(const QString& prefix, int timeoutMs = 10000)
    {
        // Stays empty when the time runs out or the child ends first, and that is how callers
        // recognise failure.
        QString found;
        (void)QTest::qWaitFor(
            [&] {
                // Only complete lines are taken, and lines without the prefix are consumed and
                // lost. Waits must therefore follow the order in which the child prints: a line
                // skipped while waiting for another cannot be waited for later.
                while (process.canReadLine()) {
                    const QString line = QString::fromUtf8(process.readLine()).trimmed();
                    if (line.startsWith(prefix)) {
                        found = line;
                        return true;
                    }
                }
                // A child that has ended prints nothing more, so the wait stops here instead of
                // using up the whole timeout.
                return process.state() == QProcess::NotRunning;
            },
            timeoutMs);
        return found;
    }

    QProcess process;
    qint64 pid = 0;
};

class FileManager : public Child {
public:
    FileManager() : Child(QStringLiteral(GLIMRA_FAKE_FILE_MANAGER), {})
    {
        // The constructor blocks until the file manager reports its windows. mid(6) cuts off
        // "ready ", and a field such as "cabinet=123" becomes windows["cabinet"] = 123. If no such
        // line comes, the map stays empty.
        const QString ready = waitForLine(QStringLiteral("ready "));
        for (const QString& field : ready.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            windows[field.section(QLatin1Char('='), 0, 0)] = field.section(QLatin1Char('='), 1).toULongLong();
    }
    bool run(const QStringList& fields)
    {
        // A command is one line of tab-separated fields, so a field must not contain a tab or a
        // newline. The answer is matched by the first field: "select" waits for "ok select". No
        // answer in time, or a file manager that has ended, gives false.
        process.write(fields.join(QLatin1Char('\t')).toUtf8() + '\n');
        return !waitForLine(QStringLiteral("ok ") + fields.first()).isEmpty();
    }
    std::map<QString, x11::WindowHandle> windows;
};

class QuickLook : public Child {
public:
    explicit QuickLook(const QStringList& arguments, const QProcessEnvironment& environment = childEnvironment())
        : Child(QStringLiteral(GLIMRA_QUICKLOOK_PROGRAM), arguments, environment)
    {
    }
    // Gives the exit code after a normal end, -1 if the program is still running at the deadline
    // and -2 if it crashed. Real exit codes are not negative here, so neither case can pass for an
    // expected 0, 1 or 2. After -1 the program runs on until the destructor kills it.
    int finish(int timeoutMs = 15000)
    {
        if (!waitForExit(timeoutMs))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }
    // Reading empties the buffer, so a second call returns only what arrived since. Tests that
    // check several messages keep the text in a local variable first.
    QString errors() { return QString::fromLocal8Bit(process.readAllStandardError()); }
};

// A tray announces itself by owning a selection named after its screen, here screen 0. Each call
// opens and closes its own connection, so it can be polled without leaving anything behind.
bool trayOwned()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool owned = false;
    if (c && !xcb_connection_has_error(c)) {
        const char name[] = "_NET_SYSTEM_TRAY_S0";
        // The length leaves out the closing NUL, which is not part of an atom's name. The 0 before
        // it asks the server to create the atom if nobody has used it yet, so a missing tray shows
        // up as a selection without an owner.
        auto* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
        if (atom) {
            auto* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
            owned = owner && owner->owner != XCB_NONE;
            // xcb replies are allocated with malloc and belong to the caller. owner may be null
            // here, which free() accepts.
            std::free(owner);
            std::free(atom);
        }
    }
    // xcb_connect returns an object even when the connection failed, and that object has to be
    // released as well.
    if (c)
        xcb_disconnect(c);
    return owned;
}

// A system tray on the private display.
std::unique_ptr<Child> startTray()
{
    auto tray = std::make_unique<Child>(QStringLiteral("trayer"),
                                        QStringList {QStringLiteral("--edge"), QStringLiteral("top"),
                                                     QStringLiteral("--align"), QStringLiteral("right"),
                                                     QStringLiteral("--height"), QStringLiteral("24")});
    // A started process is not yet a tray, so the wait is for the selection to gain an owner. On a
    // timeout the unique_ptr ends the tray program again and the caller gets null.
    if (!QTest::qWaitFor([] { return trayOwned(); }, 10000))
        return nullptr;
    return tray;
}

class QuickLookProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so the tests may assume a working
        // display.
        if (glimra_test::testDisplay().isEmpty() || !x11::available())
            GTEST_SKIP() << "no X11 display";
        folder = glimra_test::makeTempDir(QStringLiteral("qlprocess"));
        note = glimra_test::writeFile(folder + QStringLiteral("/note.md"), "# Note\n\nSome text.\n");
        other = glimra_test::writeFile(folder + QStringLiteral("/other.md"), "# Other\n");
    }
    QString folder;
    QString note;
    QString other;
};

TEST_F(QuickLookProcessTest, ASecondInstanceEndsAtOnceWithoutTrayOrHooks)
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "trayer is not installed";
    auto tray = startTray();
    ASSERT_NE(tray, nullptr);
    // The tray has to be up before the agent starts, because the log line awaited below includes
    // tray=1.
    QuickLook first({});
    ASSERT_TRUE(first.waitForLog(QStringLiteral("QuickLook.agent primary=1 keyboardHook=1 windowEventHooks=1 tray=1")))
        << first.log().join('\n').toStdString();

    // The launcher with no arguments returns what the entry returns.
    QuickLook second({});
    EXPECT_EQ(second.finish(5000), 0);
    // Comparing the whole list demands exactly one agent line from the second process. Its log is
    // picked by its own id, so the first agent's line does not mix in.
    EXPECT_EQ(second.log().filter(QStringLiteral("QuickLook.agent ")),
              QStringList {QStringLiteral("QuickLook.agent primary=0 keyboardHook=0 windowEventHooks=0 tray=0")});
    EXPECT_EQ(first.process.state(), QProcess::Running);
}

// A self-test that cannot run its own agent ends with 0, as every second
// start does, and says on standard error that nothing was tested.
TEST_F(QuickLookProcessTest, ASelfTestWithoutItsOwnAgentSaysItTestedNothing)
{
    {
        QuickLook first({});
        // The first agent must have reported itself primary before the next start. Otherwise the
        // self-test could become the primary agent itself and the case would not arise.
        ASSERT_TRUE(first.waitForLog(QStringLiteral("QuickLook.agent primary=1"))) << first.log().join('\n').toStdString();
        QuickLook run({QStringLiteral("--self-test-file"), note});
        EXPECT_EQ(run.finish(5000), 0);
        EXPECT_TRUE(run.errors().contains(QStringLiteral("another agent is running; it was not tested")));
        // A file and a picture asked of a second start are said to be left undone.
        const QString shot = folder + QStringLiteral("/second.png");
        QuickLook second({QStringLiteral("--file"), note, QStringLiteral("--screenshot"), shot});
        EXPECT_EQ(second.finish(5000), 0);
        const QString errors = second.errors();
        EXPECT_TRUE(errors.contains(QStringLiteral("--file %1 was not shown by this start").arg(note)))
            << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("--screenshot %1 was not written").arg(shot))) << errors.toStdString();
        EXPECT_FALSE(QFile::exists(shot));
    }
    // The block above has ended the first agent, so what stops this run is the missing runtime
    // folder and not a second start.
    QProcessEnvironment environment = childEnvironment();
    // Two levels: Qt itself makes a missing runtime folder whose parent exists.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder + QStringLiteral("/missing/run"));
    QuickLook run({QStringLiteral("--self-test-file"), note}, environment);
    EXPECT_EQ(run.finish(5000), 0);
    const QString errors = run.errors();
    EXPECT_TRUE(errors.contains(QStringLiteral("cannot be taken; nothing was tested"))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("The runtime folder %1/missing/run does not exist. Quick Preview does not "
                                               "start.").arg(folder)))
        << errors.toStdString();
}

TEST_F(QuickLookProcessTest, TheSelfTestPressesSpaceInTheFileManager)
{
    FileManager files;
    ASSERT_FALSE(files.windows.empty());
    // The timed exit does not cut a self-test short.
    QuickLook run({QStringLiteral("--self-test-file"), note, QStringLiteral("--exit-after-ms"), QStringLiteral("100")});
    // This line comes from the file manager's output, not from the agent: it shows that the
    // self-test asked the file manager to show the note. The wait also runs the event loop while
    // the agent works.
    EXPECT_EQ(files.waitForLine(QStringLiteral("shown\t")), QStringLiteral("shown\t") + QDir::toNativeSeparators(note));
    EXPECT_EQ(run.finish(), 0) << run.errors().toStdString();
    const QStringList log = run.log();
    EXPECT_EQ(log.filter(QStringLiteral("QuickLook.selfTest SendInput sent=2 error=0")).size(), 1);
    EXPECT_EQ(log.filter(QStringLiteral("QuickLook.testKey space injected=1")).size(), 1) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("QuickLook.space accepted")).size(), 1);
    // A size of exactly 1 here and above catches a key press handled twice as well as one that was
    // missed.
    EXPECT_EQ(log.filter(QStringLiteral("QuickLook.selection preview path=") + note).size(), 1);
    EXPECT_TRUE(log.filter(QStringLiteral("fallback")).isEmpty());
}

TEST_F(QuickLookProcessTest, ASelfTestThatCannotSelectEndsWith2AtOnce)
{
    {
        SCOPED_TRACE("a folder");
        FileManager files;
        QuickLook run({QStringLiteral("--self-test-file"), folder});
        // The short limit is the "at once" of the test: a run that only gives up after 2.5 seconds
        // yields -1 instead of 2. A file manager is running, so the folder argument is the cause.
        EXPECT_EQ(run.finish(2500), 2);
        EXPECT_TRUE(run.log().filter(QStringLiteral("QuickLookWindow.show")).isEmpty());
    }
    {
        SCOPED_TRACE("no file manager");
        // The file manager of the previous block ended with its scope, so none is there to answer.
        QuickLook run({QStringLiteral("--self-test-file"), note});
        EXPECT_EQ(run.finish(2500), 2);
    }
    {
        SCOPED_TRACE("the file manager refuses");
        FileManager files;
        // The refusal is set up and confirmed before the agent starts, so its first request
        // already meets it.
        ASSERT_TRUE(files.run({QStringLiteral("fail"), QStringLiteral("show-items"), QStringLiteral("80004005")}));
        QuickLook run({QStringLiteral("--self-test-file"), note});
        EXPECT_EQ(run.finish(2500), 2);
    }
}

TEST_F(QuickLookProcessTest, TheScreenshotIsThePictureOfTheWindowOrTheRunEndsWith2)
{
    // The picture, once written, ends the run long before the timed exit.
    const QString shot = folder + QStringLiteral("/shots/new/window.png");
    // finish() waits 15 seconds and the timed exit lies at 120, so a 0 can only come from the
    // picture ending the run. The folders shots/new do not exist beforehand, so the program has to
    // make them.
    QuickLook run({QStringLiteral("--file"), note, QStringLiteral("--screenshot"), shot, QStringLiteral("--exit-after-ms"),
                   QStringLiteral("120000")});
    EXPECT_EQ(run.finish(), 0) << run.errors().toStdString();
    const QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(920, 700));

    // A folder that cannot be made, and a window that is never shown (said at once).
    const QString blocked = note + QStringLiteral("/below-a-file.png");
    const QString unshown = folder + QStringLiteral("/unshown.png");
    struct Case {
        const char* name;
        QString path;
        QStringList arguments;
        QString said;
    };
    const Case cases[] = {
        {"cannot write", blocked, {QStringLiteral("--file"), note}, QStringLiteral("--screenshot: cannot write ") + blocked},
        {"no window without a file", unshown, {}, QStringLiteral("--screenshot: no window is shown without --file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture is due after 300 ms and the timed exit after 5000 ms, both inside the 15
        // seconds of finish(). A run that ends by either route must still report 2.
        QuickLook failing(c.arguments + QStringList {QStringLiteral("--screenshot"), c.path,
                                                     QStringLiteral("--screenshot-after-ms"), QStringLiteral("300"),
                                                     QStringLiteral("--exit-after-ms"), QStringLiteral("5000")});
        EXPECT_EQ(failing.finish(), 2);
        const QString errors = failing.errors();
        // The message must appear once, not merely be present, so a repeated report fails too.
        EXPECT_EQ(errors.count(c.said), 1) << errors.toStdString();
        EXPECT_FALSE(QFile::exists(c.path));
    }
}

TEST_F(QuickLookProcessTest, TheTrayCheckNeedsASystemTray)
{
    {
        QuickLook run({QStringLiteral("--tray-check")});
        // No tray has been started in this test yet, so this half needs no trayer and runs before
        // the skip below.
        EXPECT_EQ(run.finish(), 1);
    }
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "trayer is not installed";
    auto tray = startTray();
    ASSERT_NE(tray, nullptr);
    QuickLook run({QStringLiteral("--tray-check")});
    EXPECT_EQ(run.finish(), 0);
}

TEST_F(QuickLookProcessTest, SpaceShowsWithoutTakingTheFocusAndTheWindowFollowsNotices)
{
    FileManager files;
    ASSERT_TRUE(files.run({QStringLiteral("select"), QStringLiteral("cabinet"), note}));
    ASSERT_TRUE(files.run({QStringLiteral("activate"), QStringLiteral("cabinet")}));
    const x11::WindowHandle cabinet = files.windows.at(QStringLiteral("cabinet"));
    // Activation reaches the focus with a delay, so the test waits until the window really has it.
    // The space key sent later goes to whichever window holds the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11::focusWindow() == cabinet; }, 5000));

    // The space key below is made by xdotool and not by a keyboard, hence the option for injected
    // keys.
    QuickLook agent({QStringLiteral("--allow-injected-keys-for-testing")});
    ASSERT_TRUE(agent.waitForLog(QStringLiteral("QuickLook.agent primary=1 keyboardHook=1 windowEventHooks=1")));
    // QProcess::execute returns a negative value when the program cannot be started, so a missing
    // xdotool fails the test here.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}), 0);
    ASSERT_TRUE(agent.waitForLog(QStringLiteral("QuickLookWindow.loadingHidden")))
        << agent.log().join('\n').toStdString();
    EXPECT_FALSE(agent.log().filter(QStringLiteral("QuickLook.selection preview path=") + note).isEmpty());
    x11::sync();
    EXPECT_EQ(x11::focusWindow(), cabinet);
    EXPECT_EQ(x11::foregroundWindow(), cabinet);

    // The file manager's notice moves the window to the new selection.
    ASSERT_TRUE(files.run({QStringLiteral("select"), QStringLiteral("cabinet"), other}));
    ASSERT_TRUE(files.run({QStringLiteral("notify"), QStringLiteral("cabinet")}));
    // This path has not been previewed before, so a match cannot be left over from the first
    // selection.
    EXPECT_TRUE(agent.waitForLog(QStringLiteral("QuickLook.selection preview path=") + other))
        << agent.log().join('\n').toStdString();

    // Typing into the file manager's text field is not a quick-look request.
    ASSERT_TRUE(files.run({QStringLiteral("focus"), QStringLiteral("edit")}));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}), 0);
    EXPECT_TRUE(agent.waitForLog(QStringLiteral("QuickLook.space ignored text input active")));
}

} // namespace
