/*
 * Runs UpdateChecker without a window against local servers whose handlers choose a reply by path:
 * redirects, stalls, surplus bytes, wrong content or no answer. The helpers check and download
 * turn its signals into plain calls by attaching spies, starting the operation and spinning the
 * event loop until success or failure is reported. A result from check can go straight into
 * download; several tests fill one in by hand to skip the manifest. The URL, the program folder
 * and the limits are process-wide, so the fixture sets them up and restores them.
 */
#include "settings/update_checker.h"

#include "platform/program_files.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

using glimra_test::FakeHttpReply;
using glimra_test::FakeHttpRequest;
using glimra_test::FakeHttpServer;

namespace {

constexpr int kWaitMs = 20000;

// Each byte depends on its index alone, so arrays of different sizes share their beginning; the
// wrong-digest case relies on that. Values wrap at a byte: index 36 gives 255, index 37 gives 262,
// stored as 6.
QByteArray installerBytes(int size = 4096)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 7 + 3);
    return bytes;
}

// Builds a manifest whose digest belongs to the given bytes. A size of zero or less is replaced by
// the real length; a positive one is passed on even if it disagrees.
QJsonObject manifestFor(const QByteArray& installer, const QJsonArray& urls, qint64 size = -1)
{
    QJsonObject package {{"version", "9.0.0"},
                         {"size", double(size > 0 ? size : installer.size())},
                         {"sha256", QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex())},
                         {"urls", urls}};
    // Keyed by the platform and architecture the checker itself reports, so the entry is found on
    // whatever machine runs the test.
    return QJsonObject {{updatePlatformKey(), QJsonObject {{updateArchitectureKey(), package}}}};
}

class UpdateCheckerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(glimra_test::ensureTestCertificates()) << "the openssl command is needed";
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.3.4"));
        programFolder_ = glimra_test::makeTempDir(QStringLiteral("program"));
        platform::setProgramFolderForTesting(programFolder_);
        UpdateChecker::Limits limits;
        // Short, so that stalled and unanswered requests fail long before kWaitMs runs out.
        limits.timeoutMs = 400;
        UpdateChecker::setLimitsForTesting(limits);
    }
    void TearDown() override
    {
        qunsetenv("GLIMRA_UPDATE_URL");
        platform::setProgramFolderForTesting(QString());
        // The limits are static and would carry over into later tests, so the defaults are put
        // back.
        UpdateChecker::setLimitsForTesting(UpdateChecker::Limits());
    }

    // Runs a check and returns (finished, result or message).
    bool check(UpdateChecker& checker, UpdateCheckResult* result, QString* message)
    {
        // Both spies are attached before the call, because a configuration error is reported while
        // checkForUpdates is still running.
        QSignalSpy finished(&checker, &UpdateChecker::checkFinished);
        QSignalSpy failed(&checker, &UpdateChecker::checkFailed);
        checker.checkForUpdates(QStringLiteral("en_US"));
        // Waits only if nothing was reported during the call itself.
        if (finished.isEmpty() && failed.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, kWaitMs));
        }
        if (!failed.isEmpty()) {
            *message = failed.first().first().toString();
            // On failure the message is filled in and the result stays as the caller passed it.
            return false;
        }
        *result = finished.first().first().value<UpdateCheckResult>();
        return true;
    }

    // Returns the file path on success and the error message otherwise, so ok must be read first.
    // If neither signal came, value(0) yields an empty string instead of reading past the end.
    QString download(UpdateChecker& checker, const UpdateCheckResult& result, bool* ok)
    {
        QSignalSpy finished(&checker, &UpdateChecker::downloadFinished);
        QSignalSpy failed(&checker, &UpdateChecker::downloadFailed);
        checker.downloadInstaller(result);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, kWaitMs));
        *ok = !finished.isEmpty();
        return *ok ? finished.first().first().toString() : failed.value(0).value(0).toString();
    }

    // Hidden files are listed too, so a partial download under a dotted name would also be
    // noticed.
    QStringList downloadFolderFiles() const
    {
        return QDir(UpdateChecker::downloadFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    QString programFolder_;
};

// Follows the order of the sources: the environment variable first, then the text file beside the
// program.
TEST_F(UpdateCheckerTest, ConfigurationOfTheManifestUrl)
{
    UpdateChecker checker;
    UpdateCheckResult result;
    QString message;
    // Blanks alone count as not set, and no file exists yet, so both sources are empty.
    qputenv("GLIMRA_UPDATE_URL", "   ");
    EXPECT_FALSE(check(checker, &result, &message));
    EXPECT_EQ(message, QStringLiteral("No update URL is configured. Set GLIMRA_UPDATE_URL or place update-url.txt beside the executable."));

    // The file is read when the variable is blank, and only its first 4 KiB.
    glimra_test::writeFile(programFolder_ + QStringLiteral("/update-url.txt"), "ftp://updates.example/m.json\nhttps://x/\n");
    // The first line alone is used: its scheme is refused, and the valid address on the second
    // line does not step in.
    EXPECT_FALSE(check(checker, &result, &message));
    EXPECT_EQ(message, QStringLiteral("Invalid update URL: ftp://updates.example/m.json"));
    glimra_test::writeFile(programFolder_ + QStringLiteral("/update-url.txt"), QByteArray(5000, 'a') + "\nhttps://x/\n");
    // The line of 5000 characters is cut at 4096, so the reading ends before the second line.
    EXPECT_EQ(UpdateChecker::updateUrlFromFile().size(), 4096);
    // The variable wins over the file, which still holds the long line. The message shows the
    // blanks removed, and a URL without a host is refused.
    qputenv("GLIMRA_UPDATE_URL", " https:///nohost ");
    EXPECT_FALSE(check(checker, &result, &message));
    EXPECT_EQ(message, QStringLiteral("Invalid update URL: https:///nohost"));
}

TEST_F(UpdateCheckerTest, QueryUserAgentRedirectAndVerifiedDownload)
{
    const QByteArray installer = installerBytes();
    FakeHttpServer server(
        [&installer](const FakeHttpRequest& request) {
            // Compared by prefix, since the configured query and the added parameters follow the
            // path.
            if (request.path.startsWith("/start"))
                return FakeHttpReply::redirect("/moved/manifest.json");
            // The relative entry appears twice and the third one uses plain HTTP, so a single
            // usable URL should remain.
            if (request.path.startsWith("/moved/manifest.json"))
                return FakeHttpReply::json(manifestFor(installer, QJsonArray {"files/setup.bin", "files/setup.bin", "http://127.0.0.1:1/x"}));
            if (request.path == "/moved/files/setup.bin") {
                FakeHttpReply reply = FakeHttpReply::bytes(installer);
                // 4096 bytes in chunks of 1000 make five pieces, the last of 96 bytes.
                reply.chunkBytes = 1000;
                return reply;
            }
            return FakeHttpReply::close();
        },
        FakeHttpServer::Transport::Tls);
    ASSERT_TRUE(server.isListening());
    // The address brings its own version and two arch values, to show which parameters are kept
    // and which are replaced.
    qputenv("GLIMRA_UPDATE_URL", (server.address() + QStringLiteral("/start?version=0&arch=arm64&arch=x")).toUtf8());
    UpdateChecker checker;
    UpdateCheckResult result;
    QString message;
    ASSERT_TRUE(check(checker, &result, &message)) << message.toStdString();
    // The request before the redirect, which carries the query the checker built.
    const FakeHttpRequest first = server.requests().first();
    // The request line holds only path and query, so a made-up scheme and host are put in front to
    // parse it.
    const QUrlQuery query(QUrl(QStringLiteral("https://h") + QString::fromLatin1(first.path)));
    // A version already in the address is kept, whereas both arch values give way to a single one
    // with the real architecture.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("version")), QStringLiteral("0"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("platform")), updatePlatformKey());
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("arch")), QStringList {updateArchitectureKey()});
    EXPECT_EQ(first.header("User-Agent"), QByteArray("Glimra/1.2.3.4"));
    EXPECT_TRUE(result.updateAvailable);
    EXPECT_TRUE(result.manifestOverHttps);
    // Resolved against the final URL, listed once, the http one dropped.
    EXPECT_EQ(result.installerUrls, QList<QUrl> {QUrl(server.address() + QStringLiteral("/moved/files/setup.bin"))});

    QSignalSpy progress(&checker, &UpdateChecker::downloadProgress);
    bool ok = false;
    const QString path = download(checker, result, &ok);
    ASSERT_TRUE(ok) << path.toStdString();
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), UpdateChecker::downloadFolder());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("GlimraSetup-")));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
    // One file means that no partial copy is left beside the finished installer.
    EXPECT_EQ(downloadFolderFiles().size(), 1);
    // The folder is private to this user.
    struct stat st {};
    // lstat looks at the entry itself and does not follow a link, so a symbolic link in place of
    // the folder would not pass as a private directory.
    ASSERT_EQ(::lstat(QFile::encodeName(UpdateChecker::downloadFolder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(UpdateChecker::downloadFolder().startsWith(QDir::tempPath() + QStringLiteral("/Glimra-")));
}

// First all four sources are offered in one list, then the failing ones alone, to see both the
// moving on and the message.
TEST_F(UpdateCheckerTest, OverrunStallAndBadDigestMoveOnAndLeaveNoFile)
{
    const QByteArray installer = installerBytes();
    FakeHttpServer server(
        [&installer](const FakeHttpRequest& request) {
            // Five surplus bytes: 4101 arrive where the manifest promises 4096.
            if (request.path == "/overrun")
                return FakeHttpReply::bytes(installer + "extra");
            if (request.path == "/stall") {
                FakeHttpReply reply = FakeHttpReply::bytes(installer);
                // Stops after 100 bytes with the connection open, so the timeout has to end this
                // attempt.
                reply.stallAfterBytes = 100;
                return reply;
            }
            // 4095 correct bytes plus "!" make exactly 4096, so the size check passes and the
            // digest alone tells the difference.
            if (request.path == "/wrong")
                return FakeHttpReply::bytes(installerBytes(installer.size() + 1).left(installer.size() - 1) + "!");
            if (request.path == "/good")
                return FakeHttpReply::bytes(installer);
            return FakeHttpReply::close();
        },
        FakeHttpServer::Transport::Tls);
    UpdateCheckResult result;
    result.installerSize = installer.size();
    result.installerSha256 = QCryptographicHash::hash(installer, QCryptographicHash::Sha256);
    // The good source comes last, so success requires giving up on the three before it.
    for (const char* path : {"/overrun", "/stall", "/wrong", "/good"})
        result.installerUrls.append(QUrl(server.address() + QLatin1String(path)));
    UpdateChecker checker;
    bool ok = false;
    const QString path = download(checker, result, &ok);
    ASSERT_TRUE(ok) << path.toStdString();
    // The abandoned attempts must have removed their partial files.
    EXPECT_EQ(downloadFolderFiles(), QStringList {QFileInfo(path).fileName()});

    struct Case {
        const char* path;
        QString message;
    };
    const std::vector<Case> failures = {
        {"/overrun", "Failed to download installer: The installer size does not match the update manifest."},
        {"/wrong", "Failed to download installer: The installer SHA-256 digest does not match."},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.path);
        // Clears the file of the first download, so the folder check below speaks for this attempt
        // alone. On the second pass there is nothing left to remove.
        QFile::remove(path);
        // A copy with a single source: with no other to turn to, the error of this one is what
        // gets reported.
        UpdateCheckResult one = result;
        one.installerUrls = {QUrl(server.address() + QLatin1String(c.path))};
        EXPECT_EQ(download(checker, one, &ok), c.message);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(downloadFolderFiles().isEmpty());
    }
    // Without a source there is nothing to try, so the message differs from that of a failed
    // transfer.
    UpdateCheckResult none = result;
    none.installerUrls.clear();
    EXPECT_EQ(download(checker, none, &ok), QStringLiteral("No installer download URL is available."));
}

// Neither reply announces its length, so the checker has to count what arrives and stop at its own
// limits.
TEST_F(UpdateCheckerTest, AnUnknownSizeStopsAtTheCapAndAnOversizedManifestIsRefused)
{
    UpdateChecker::Limits limits;
    // Longer than the fixture's value, leaving time for the chunked bodies to reach the size
    // limits.
    limits.timeoutMs = 2000;
    limits.maxUnknownDownloadBytes = 3000;
    UpdateChecker::setLimitsForTesting(limits);
    FakeHttpServer server([](const FakeHttpRequest& request) {
        if (request.path == "/endless") {
            FakeHttpReply reply = FakeHttpReply::bytes(QByteArray(10000, 'x'));
            // Without a Content-Length header the excess shows only while the body is being
            // received.
            reply.sendContentLength = false;
            reply.chunkBytes = 1000;
            return reply;
        }
        if (request.path.startsWith("/huge")) {
            // Ten bytes over the limit, and blanks only: the size has to be refused before the
            // content matters.
            FakeHttpReply reply = FakeHttpReply::bytes(QByteArray(int(update_limits::kMaxManifestBytes) + 10, ' '));
            reply.sendContentLength = false;
            reply.chunkBytes = 256 * 1024;
            return reply;
        }
        return FakeHttpReply::close();
    });
    // Size and digest are left unset, so the cap of 3000 applies and the body of 10000 runs past
    // it.
    UpdateCheckResult flat;
    flat.installerUrls = {QUrl(server.address() + QStringLiteral("/endless"))};
    UpdateChecker checker;
    bool ok = false;
    // Running into the cap gives the same message as a mismatch with a stated size.
    EXPECT_EQ(download(checker, flat, &ok),
              QStringLiteral("Failed to download installer: The installer size does not match the update manifest."));
    EXPECT_TRUE(downloadFolderFiles().isEmpty());

    qputenv("GLIMRA_UPDATE_URL", (server.address() + QStringLiteral("/huge")).toUtf8());
    UpdateCheckResult result;
    QString message;
    EXPECT_FALSE(check(checker, &result, &message));
    EXPECT_EQ(message, QStringLiteral("Update check failed: The update information is larger than 1 MiB."));
}

TEST_F(UpdateCheckerTest, OneOperationAtATimeAndNetworkFailures)
{
    // The server accepts the request but does not answer, so the first check stays in progress
    // until the timeout ends it.
    FakeHttpServer server([](const FakeHttpRequest&) { return FakeHttpReply::hang(); });
    qputenv("GLIMRA_UPDATE_URL", (server.address() + QStringLiteral("/m.json")).toUtf8());
    UpdateChecker checker;
    QSignalSpy failed(&checker, &UpdateChecker::checkFailed);
    QSignalSpy downloadFailed(&checker, &UpdateChecker::downloadFailed);
    // The second check and the download both arrive while the first check is running. They are
    // dropped without a signal of their own.
    checker.checkForUpdates(QStringLiteral("en_US"));
    checker.checkForUpdates(QStringLiteral("en_US"));
    UpdateCheckResult result;
    result.installerUrls = {QUrl(server.address() + QStringLiteral("/x"))};
    checker.downloadInstaller(result);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, kWaitMs));
    // A queued or parallel second check would have added another failure.
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.first().first().toString().startsWith(QStringLiteral("Update check failed: ")));
    EXPECT_TRUE(downloadFailed.isEmpty());
    // A single request shows that the dropped calls did not reach the network either.
    EXPECT_EQ(server.requests().size(), 1);
}

} // namespace
