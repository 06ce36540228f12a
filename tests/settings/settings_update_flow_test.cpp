/*
 * Drives a real SettingsWindow through the update cycle: check, offer, download, verification and
 * launch. A local server answers for both the manifest and the installer, while the fixture swaps
 * the process launcher for a recorder, so starting an installer merely appends to launches_. The
 * update URL has to be in the environment before a window is built, because the window checks by
 * itself. From there the tests spin the event loop until the expected UpdateState appears. Modal
 * dialogs are answered by a handler registered before the click that opens them.
 */
#include "settings/settings_window.h"

#include "core/log.h"
#include "platform/program_files.h"
#include "platform/registry.h"
#include "settings/settings_launcher.h"
#include "settings/update_checker.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/test_environment.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using glimra_test::clickButton;
using glimra_test::FakeHttpReply;
using glimra_test::FakeHttpRequest;
using glimra_test::FakeHttpServer;
using glimra_test::onNextModal;
namespace reg = platform::registry;

namespace {

// Upper bound for one wait, not a delay: qWaitFor returns as soon as its condition holds.
constexpr int kWaitMs = 20000;

// Content depends on the index alone, so the served bytes, the manifest size and the digest agree
// although they come from separate calls. Values wrap at a byte: index 19 gives 248, index 20
// gives 261, stored as 5.
QByteArray installer()
{
    QByteArray bytes(1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 13 + 1);
    return bytes;
}

class UpdateFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server below speaks TLS and needs the certificates. A fatal failure in SetUp makes
        // gtest skip the test body, while TearDown still runs.
        ASSERT_TRUE(glimra_test::ensureTestCertificates());
        // The running version that latest_ is compared with; the toast and the dialog texts quote
        // it too.
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));
        // Returning true tells the window that the start succeeded. The lambda holds this fixture,
        // so it must not stay installed after the test.
        setLauncherForTesting([this](const QString& program, const QStringList& arguments) {
            launches_.append({program, arguments});
            return true;
        });
        programFolder_ = glimra_test::makeTempDir(QStringLiteral("program"));
        platform::setProgramFolderForTesting(programFolder_);
        // The manifest has to arrive over TLS for an installer to be launched; the last test shows
        // the refusal over plain HTTP.
        server_ = std::make_unique<FakeHttpServer>([this](const FakeHttpRequest& request) { return answer(request); },
                                                   FakeHttpServer::Transport::Tls);
    }
    // Launcher, program folder and environment variable are process-wide. Left in place, they
    // would point the next test at a destroyed fixture and a server that has gone.
    void TearDown() override
    {
        setLauncherForTesting(nullptr);
        platform::setProgramFolderForTesting(QString());
        qunsetenv("GLIMRA_UPDATE_URL");
    }

    // Runs per request and reads latest_ and withDigest_ at that moment, so a test may still
    // change them after SetUp as long as it does so before the window checks.
    FakeHttpReply answer(const FakeHttpRequest& request)
    {
        // Matched by prefix because the checker adds query parameters to the configured address.
        if (request.path.startsWith("/manifest")) {
            // The relative URL resolves against the manifest's own address, so the same answer
            // works for server_ and for the servers the last test starts. The notes have 1000
            // characters, more than the tooltip shows.
            QJsonObject package {{"version", latest_},
                                 {"size", installer().size()},
                                 {"urls", QJsonArray {"/setup.bin"}},
                                 {"notes", QString(1000, QLatin1Char('n'))}};
            // Without a digest the field keeps its 64 hex characters, so the manifest still yields
            // an offer and the failure shows up at the download.
            if (withDigest_)
                package.insert(QStringLiteral("sha256"), QString::fromLatin1(QCryptographicHash::hash(installer(), QCryptographicHash::Sha256).toHex()));
            else
                package.insert(QStringLiteral("sha256"), QString(64, QLatin1Char('0')));
            return FakeHttpReply::json({{updatePlatformKey(), QJsonObject {{updateArchitectureKey(), package}}}});
        }
        if (request.path == "/setup.bin") {
            // 1024 bytes in chunks of 512 make two pieces, so the body does not arrive as one
            // block.
            FakeHttpReply reply = FakeHttpReply::bytes(installer());
            reply.chunkBytes = 512;
            reply.chunkDelayMs = 100;
            return reply;
        }
        // An unexpected path drops the connection, so a wrongly built URL fails instead of
        // receiving a plausible reply.
        return FakeHttpReply::close();
    }

    // Call it before building the window when the automatic check should find the server.
    void configure() { qputenv("GLIMRA_UPDATE_URL", (server_->address() + QStringLiteral("/manifest")).toUtf8()); }

    // Buttons are found by object name, so a rename in the window has to be repeated here.
    static QPushButton* cardButton(SettingsWindow& window)
    {
        return window.findChild<QPushButton*>(QStringLiteral("checkUpdatesButton"));
    }
    static QPushButton* titleButton(SettingsWindow& window)
    {
        return window.findChild<QPushButton*>(QStringLiteral("updateTitleButton"));
    }
    static QString toast(SettingsWindow& window) { return window.findChild<QLabel*>(QStringLiteral("toast"))->text(); }

    // An automatic check that found the update, then a download to the ready state.
    void reachInstallerReady(SettingsWindow& window)
    {
        // ASSERT macros need a function returning void. On failure they leave this helper, not the
        // calling test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::UpdateAvailable; }, kWaitMs));
        titleButton(window)->click();  // downloads at once
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::InstallerReady; }, kWaitMs));
    }

    // Makes the program folder count as the installed copy: the window compares the recorded path
    // with its own folder. The key has the form Inno Setup uses, the application id followed by
    // _is1, so the id must stay equal to the product's.
    void recordInstalledFolder(const QString& folder)
    {
        reg::setKeyValue(reg::Hive::CurrentUser,
                         QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{3C9E1A57-6B2D-4F80-9D13-A2E45B7C0F68}_is1"),
                         QStringLiteral("Inno Setup: App Path"), reg::REG_SZ, reg::encodeString(folder));
    }

    struct Launch {
        QString program;
        QStringList arguments;
    };
    QList<Launch> launches_;
    QString programFolder_;
    QString latest_ = QStringLiteral("2.0.0");
    bool withDigest_ = true;
    // Declared last and therefore destroyed first, while the members that its handler reads
    // through answer still exist.
    std::unique_ptr<FakeHttpServer> server_;
};

// No configure() here: the same missing URL must stay unnoticed in the automatic check but raise a
// dialog when the user asks.
TEST_F(UpdateFlowTest, WithoutAnUrlTheAutomaticCheckIsSilentAndAManualOneWarns)
{
    SettingsWindow window;
    window.show();
    // Nothing observable marks the end of a silent check, so the event loop gets a short fixed
    // time instead of a condition.
    QTest::qWait(20);
    EXPECT_EQ(window.currentUpdateState(), UpdateState::Idle);
    EXPECT_EQ(cardButton(window)->text(), QStringLiteral("Check for Updates"));
    QString title;
    QString message;
    // Has to be registered first: the click below does not return until the dialog is closed, and
    // this handler closes it from inside.
    onNextModal([&](QWidget* dialog) {
        title = dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text();
        message = dialog->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text();
        clickButton(dialog, QStringLiteral("OK"));
    });
    cardButton(window)->click();
    EXPECT_EQ(title, QStringLiteral("Update Check Failed"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("No update URL is configured.")));
    EXPECT_EQ(toast(window), message);
    EXPECT_EQ(window.currentUpdateState(), UpdateState::Idle);
}

TEST_F(UpdateFlowTest, ManualCheckWithoutANewerVersionTellsTheRunningOne)
{
    latest_ = QStringLiteral("1.0");
    configure();
    SettingsWindow window;
    // Idle alone could also hold before the automatic check has begun, so the condition asks for
    // an arrived request as well.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::Idle && !server_->requests().isEmpty(); }, kWaitMs));
    QString message;
    onNextModal([&](QWidget* dialog) {
        message = dialog->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text();
        clickButton(dialog, QStringLiteral("OK"));
    });
    cardButton(window)->click();
    // This dialog waits for the server's reply, so it opens some time after the click has
    // returned.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.isEmpty(); }, kWaitMs));
    EXPECT_EQ(message, QStringLiteral("You are already on the latest version.\nCurrent version: 1.0.0.0"));
}

TEST_F(UpdateFlowTest, StateTableProgressAndTheVerifiedInstallerOfAnotherCopy)
{
    configure();
    SettingsWindow window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::UpdateAvailable; }, kWaitMs));
    EXPECT_EQ(cardButton(window)->text(), QStringLiteral("View Update"));
    EXPECT_EQ(titleButton(window)->text(), QStringLiteral("Update Available"));
    EXPECT_FALSE(titleButton(window)->isHidden());
    // The tooltip takes 400 of the 1000 characters of notes; the question dialog further down must
    // carry the full 1000.
    EXPECT_EQ(titleButton(window)->toolTip(), QStringLiteral("<b>Download Glimra 2.0.0</b><p>%1</p>").arg(QString(400, QLatin1Char('n'))));
    EXPECT_EQ(toast(window), QStringLiteral("New version found: 1.0.0.0 -> 2.0.0"));

    // The card asks first; No keeps the offer.
    QString question;
    onNextModal([&](QWidget* dialog) {
        question = dialog->findChild<QLabel*>(QStringLiteral("dialogMessage"))->text();
        clickButton(dialog, QStringLiteral("No"));
    });
    cardButton(window)->click();
    EXPECT_TRUE(question.contains(QString(1000, QLatin1Char('n'))));
    EXPECT_EQ(window.currentUpdateState(), UpdateState::UpdateAvailable);

    // Set directly, without a download: -1 stands for an unknown percentage, so the text has no
    // number. The state is then put back so the real download can start from the offer.
    window.setUpdateState(UpdateState::Downloading, -1);
    EXPECT_EQ(cardButton(window)->text(), QStringLiteral("Downloading..."));
    EXPECT_FALSE(cardButton(window)->isEnabled());
    window.setUpdateState(UpdateState::UpdateAvailable);

    onNextModal([&](QWidget* dialog) { clickButton(dialog, QStringLiteral("Yes")); });
    cardButton(window)->click();
    // The checker's progress as the reply reports it.
    auto* checker = window.findChild<UpdateChecker*>();
    // The window is the checker's ancestor in the object tree, which is how findChild reaches it.
    ASSERT_NE(checker, nullptr);
    // Emitted by hand, without returning to the event loop in between, so the texts are checked at
    // known values: 512 of 1024 is 50%.
    emit checker->downloadProgress(512, 1024);
    EXPECT_EQ(cardButton(window)->text(), QStringLiteral("Downloading 50%"));
    EXPECT_EQ(titleButton(window)->text(), QStringLiteral("Downloading 50%"));
    // A total of -1 means the length is unknown, and the label falls back to the text without a
    // number.
    emit checker->downloadProgress(512, -1);
    EXPECT_EQ(cardButton(window)->text(), QStringLiteral("Downloading..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::InstallerReady; }, kWaitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::InstallerReady; }, kWaitMs));
    // The program folder was not recorded as installed, hence this label and not "Restart to
    // Update".
    EXPECT_EQ(cardButton(window)->text(), QStringLiteral("Run Installer"));
    // Taken before the click, because launching returns the window to Idle.
    const QString path = window.downloadedInstaller();
    ASSERT_TRUE(QFileInfo::exists(path));

    // Another copy: closing does not start it; "Run Installer" starts it without arguments.
    titleButton(window)->click();
    ASSERT_EQ(launches_.size(), 1);
    EXPECT_EQ(launches_.first().program, path);
    EXPECT_TRUE(launches_.first().arguments.isEmpty());
    // A downloaded file needs the execute bit before it can be started as a program.
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::ExeOwner);
    EXPECT_EQ(window.currentUpdateState(), UpdateState::Idle);
}

TEST_F(UpdateFlowTest, TheInstalledCopyInstallsSilentlyOnCloseAndTheDownloadGuardAsks)
{
    // Must precede the windows: it decides between the silent update and the plain installer run.
    recordInstalledFolder(programFolder_);
    configure();
    {
        // Own scope, so this window is gone before the next one starts its own check.
        SettingsWindow window;
        window.show();
        reachInstallerReady(window);
        EXPECT_EQ(cardButton(window)->text(), QStringLiteral("Restart to Update"));
        window.close();
        ASSERT_EQ(launches_.size(), 1);
        const QStringList arguments = launches_.first().arguments;
        const QString logFolder = QString::fromStdString(logDirectory(false).string());
        // Comparing whole lists fixes the order as well. /DIR keeps the update in the current
        // folder, /GLUPDATEPID carries this process's id, and /GLREOPEN is 0 because the user was
        // closing the window.
        EXPECT_EQ(arguments, (QStringList {QStringLiteral("/VERYSILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
                                           QStringLiteral("/NORESTART"), QStringLiteral("/DIR=") + programFolder_,
                                           QStringLiteral("/GLUPDATEPID=%1").arg(QCoreApplication::applicationPid()),
                                           QStringLiteral("/GLREOPEN=0"),
                                           QStringLiteral("/LOG=") + logFolder + QStringLiteral("/update-install.log")}));
    }
    {
        SettingsWindow window;
        window.show();
        reachInstallerReady(window);
        titleButton(window)->click();  // "Restart to Update"
        // launches_ still holds the entry from the first window, so the second launch makes two.
        // Here the user asked for a restart, hence /GLREOPEN=1.
        ASSERT_EQ(launches_.size(), 2);
        EXPECT_TRUE(launches_.last().arguments.contains(QStringLiteral("/GLREOPEN=1")));
    }
    // Closing while downloading asks; No keeps the window.
    SettingsWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::UpdateAvailable; }, kWaitMs));
    // No transfer runs; the close guard goes by the state alone.
    window.setUpdateState(UpdateState::Downloading);
    onNextModal([](QWidget* dialog) { clickButton(dialog, QStringLiteral("No")); });
    // close() returns false when the window refuses the close event.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    onNextModal([](QWidget* dialog) { clickButton(dialog, QStringLiteral("Yes")); });
    EXPECT_TRUE(window.close());
}

// Verification happens twice, after the download and again before the launch. The replaced file
// and the plain HTTP manifest pass the first stage and are stopped at the second; the bad digest
// already fails at the first.
TEST_F(UpdateFlowTest, UnverifiableOrReplacedInstallersAreRefusedAndDeleted)
{
    struct Case {
        const char* name;
        bool digest;
        bool replace;
        FakeHttpServer::Transport transport;
    };
    const std::vector<Case> cases = {
        {"replaced file", true, true, FakeHttpServer::Transport::Tls},
        {"no usable digest", false, false, FakeHttpServer::Transport::Tls},
        {"manifest over http", true, false, FakeHttpServer::Transport::Plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        withDigest_ = c.digest;
        // One server per case, since the transport differs. It is declared before the window, so
        // it outlives it.
        FakeHttpServer server([this](const FakeHttpRequest& request) { return answer(request); }, c.transport);
        // configure() would use the fixture's TLS server, so the address is set here directly.
        qputenv("GLIMRA_UPDATE_URL", (server.address() + QStringLiteral("/manifest")).toUtf8());
        SettingsWindow window;
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::UpdateAvailable; }, kWaitMs));
        if (!c.digest) {
            // A zero digest never matches: the download itself fails and offers a retry.
            titleButton(window)->click();
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::DownloadFailed; }, kWaitMs));
            EXPECT_EQ(cardButton(window)->text(), QStringLiteral("Retry Download"));
            EXPECT_TRUE(QDir(UpdateChecker::downloadFolder()).entryList(QDir::Files).isEmpty());
            continue;
        }
        titleButton(window)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.currentUpdateState() == UpdateState::InstallerReady; }, kWaitMs));
        const QString path = window.downloadedInstaller();
        // Overwrites the file after its download was verified, so a launch relying on that earlier
        // result would start the wrong content.
        if (c.replace)
            glimra_test::writeFile(path, "something else");
        QString title;
        onNextModal([&title](QWidget* dialog) {
            title = dialog->findChild<QLabel*>(QStringLiteral("dialogTitle"))->text();
            clickButton(dialog, QStringLiteral("OK"));
        });
        titleButton(window)->click();
        EXPECT_EQ(title, QStringLiteral("Update Download Failed"));
        EXPECT_EQ(window.currentUpdateState(), UpdateState::DownloadFailed);
        EXPECT_FALSE(QFileInfo::exists(path));
        // The list is not cleared between cases, so being empty here also covers the earlier ones.
        EXPECT_TRUE(launches_.isEmpty());
        EXPECT_TRUE(QDir(UpdateChecker::downloadFolder()).entryList(QDir::Files).isEmpty());
    }
}

} // namespace
