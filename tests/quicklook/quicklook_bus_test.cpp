// The session-bus previewer, called with gdbus on a private dbus-daemon, as
// file managers of the GNOME family call it on Space.

#include "renderers/install_renderers.h"
#include "tests/quicklook/fake_desktop.h"
#include "tests/quicklook/quicklook_test_support.h"
#include "viewer/quicklook_agent.h"
#include "viewer/quicklook_bus.h"
#include "viewer/quicklook_window.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace quicklook;
using namespace quicklook_test;

namespace {

// Runs a real bus daemon for each test, apart from the user's session bus, with the agent and the
// service in this process and gdbus as the outside caller. The tests create the service
// themselves, because one of them must take the bus name first.
class PreviewerBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip leaves SetUp here but TearDown still runs, which is why TearDown checks the
        // connection and the daemon before touching them.
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("gdbus")).isEmpty())
            GTEST_SKIP() << "dbus-daemon or gdbus is not installed";
        installGlimraRenderers();
        // The daemon prints the address it listens on, which is the only way to learn it here.
        // With --nofork it stays this process's direct child, so that kill in TearDown reaches it.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.canReadLine(); }, 10000));
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        connection = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, QStringLiteral("ql")));
        ASSERT_TRUE(connection->isConnected());
        folder = glimra_test::makeTempDir(QStringLiteral("qlbus"));
        note = glimra_test::writeFile(folder + QStringLiteral("/note.md"), "# Note\n");
        other = glimra_test::writeFile(folder + QStringLiteral("/other.md"), "# Other\n");
        desktop = std::make_shared<FakeDesktop>();
        agent = std::make_unique<QuickLookAgent>(false, desktop);
    }
    void TearDown() override
    {
        // The order is the reverse of SetUp: the service was given a plain pointer to the agent
        // and uses the connection, so it goes first, and the daemon goes last.
        service.reset();
        agent.reset();
        // Qt keeps connections by name for the whole process; left in place, "ql" would give the
        // next test the connection to a dead daemon.
        if (connection)
            QDBusConnection::disconnectFromBus(QStringLiteral("ql"));
        if (daemon.state() != QProcess::NotRunning) {
            daemon.kill();
            daemon.waitForFinished(5000);
        }
    }

    // One gdbus call, answered by this process's event loop; its output.
    QString call(const QString& method, const QStringList& arguments)
    {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"), QStringList {QStringLiteral("call"), QStringLiteral("--address"), address,
                                                          QStringLiteral("--dest"), QStringLiteral("org.gnome.NautilusPreviewer"),
                                                          QStringLiteral("--object-path"), QStringLiteral("/org/gnome/NautilusPreviewer"),
                                                          QStringLiteral("--method"), method}
                                                 + arguments);
        // Waits with the event loop running, because the service that has to answer gdbus lives on
        // this same thread. A blocking waitForFinished would hold up the very reply gdbus is
        // waiting for.
        EXPECT_TRUE(QTest::qWaitFor([&] { return gdbus.state() == QProcess::NotRunning; }, 10000)) << method.toStdString();
        // Errors are joined to the output, so a failed call shows its message in the comparison.
        return QString::fromUtf8(gdbus.readAllStandardOutput() + gdbus.readAllStandardError()).trimmed();
    }
    // With close set, a call acts like Space and toggles the window for the same file; without it,
    // a visible window moves on to the given file.
    QString showFile(const QString& path, bool close, const QString& handle = QStringLiteral(""))
    {
        return call(QStringLiteral("org.gnome.NautilusPreviewer2.ShowFile"),
                    {QUrl::fromLocalFile(path).toString(), handle, close ? QStringLiteral("true") : QStringLiteral("false"),
                     QStringLiteral("")});
    }
    // The answer is gdbus's text for a variant in a tuple, such as "(<true>,)", and is compared as
    // text.
    QString visibleProperty()
    {
        return call(QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    {QStringLiteral("org.gnome.NautilusPreviewer2"), QStringLiteral("Visible")});
    }
    bool waitShowing(const QString& path) { return quicklook_test::waitShowing(agent->window(), path); }

    QProcess daemon;
    QString address;
    // A pointer, because the connection can only be made once the daemon has printed its address.
    std::unique_ptr<QDBusConnection> connection;
    std::shared_ptr<FakeDesktop> desktop;
    std::unique_ptr<QuickLookAgent> agent;
    std::unique_ptr<PreviewerBusService> service;
    QString folder;
    QString note;
    QString other;
};

// Follows one window through both interfaces. Each call relies on whether the window is visible at
// that point, so the steps cannot be reordered freely.
TEST_F(PreviewerBusTest, ShowFileIsASpaceAndLaterCallsFollowTheSelection)
{
    service = std::make_unique<PreviewerBusService>(agent.get(), *connection);
    ASSERT_TRUE(service->isServing());
    EXPECT_EQ(visibleProperty(), QStringLiteral("(<false>,)"));

    // The caller's window is named by its id in hexadecimal: 4194305 becomes "x11:400001".
    const QString caller = QStringLiteral("x11:%1").arg(desktop->cabinet, 0, 16);
    EXPECT_EQ(showFile(note, true, caller), QStringLiteral("()"));
    ASSERT_TRUE(waitShowing(note));
    // The centres are compared and not the rectangles, since the preview has a size of its own.
    EXPECT_EQ(agent->window()->frameGeometry().center(), desktop->windowRect(desktop->cabinet).center())
        << "placed over the caller's window";
    EXPECT_EQ(visibleProperty(), QStringLiteral("(<true>,)"));

    showFile(note, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !agent->window()->isVisible(); }, 5000)) << "a second Space hides";
    showFile(note, true);
    ASSERT_TRUE(waitShowing(note));

    // While visible, a call that does not close is the selection moving on.
    showFile(other, false);
    // The switch is delayed, so the old file is still current when the call has returned.
    EXPECT_EQ(agent->window()->currentPath(), note);
    ASSERT_TRUE(waitShowing(other));

    call(QStringLiteral("org.gnome.NautilusPreviewer2.Close"), {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !agent->window()->isVisible(); }, 5000));

    // The older interface passes the caller's window as a number.
    call(QStringLiteral("org.gnome.NautilusPreviewer.ShowFile"),
         {QUrl::fromLocalFile(note).toString(), QStringLiteral("0"), QStringLiteral("true")});
    // The window was closed just before, so the same kind of call that can hide it opens it here.
    ASSERT_TRUE(waitShowing(note));
    call(QStringLiteral("org.gnome.NautilusPreviewer.Close"), {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !agent->window()->isVisible(); }, 5000));
}

// The addresses cover a folder, a pipe, a missing file, another scheme, a file on another host and
// plain text. Each is refused with one log line and no window.
TEST_F(PreviewerBusTest, OnlyLocalRegularFilesAreShown)
{
    service = std::make_unique<PreviewerBusService>(agent.get(), *connection);
    ASSERT_TRUE(service->isServing());
    const QString fifo = folder + QStringLiteral("/pipe");
    // A pipe exists and is local but is not a regular file; opening one for reading would normally
    // block until a writer comes.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {fifo}), 0);
    const QString uris[] = {
        QUrl::fromLocalFile(folder).toString(),
        QUrl::fromLocalFile(fifo).toString(),
        QUrl::fromLocalFile(folder + QStringLiteral("/missing.md")).toString(),
        QStringLiteral("https://example.org/note.md"),
        QStringLiteral("file://elsewhere") + note,
        QStringLiteral("not a uri at all"),
    };
    for (const QString& uri : uris) {
        SCOPED_TRACE(uri.toStdString());
        const int before = ownLogLines().filter(QStringLiteral("QuickLook.bus ignored uri=")).size();
        // Close is set and the window is hidden, which would open it for a valid file, so the
        // refusal can only come from the address.
        call(QStringLiteral("org.gnome.NautilusPreviewer2.ShowFile"),
             {uri, QStringLiteral(""), QStringLiteral("true"), QStringLiteral("")});
        EXPECT_EQ(ownLogLines().filter(QStringLiteral("QuickLook.bus ignored uri=")).size(), before + 1);
        EXPECT_FALSE(agent->window()->isVisible());
    }
    // The host "localhost" counts as this machine and is dropped from the result, unlike
    // "elsewhere" above.
    EXPECT_EQ(PreviewerBusService::regularFileFromUri(QStringLiteral("file://localhost") + note), note);
}

TEST_F(PreviewerBusTest, ANameHeldByAnotherPreviewerIsLeftToIt)
{
    // A second connection to the same bus plays the other previewer. It has to own the name before
    // the service is constructed, as the service then finds it taken.
    QDBusConnection holder = QDBusConnection::connectToBus(address, QStringLiteral("holder"));
    ASSERT_TRUE(holder.interface()->registerService(QStringLiteral("org.gnome.NautilusPreviewer")).isValid());
    service = std::make_unique<PreviewerBusService>(agent.get(), *connection);
    EXPECT_FALSE(service->isServing());
    EXPECT_EQ(ownLogLines().filter(QStringLiteral("QuickLook.bus name taken")).size(), 1);
    // TearDown closes only "ql", so this connection has to be closed here.
    QDBusConnection::disconnectFromBus(QStringLiteral("holder"));
}

} // namespace
