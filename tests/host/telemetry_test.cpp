/*
 * Checks when the start-up event goes out, what its JSON body holds, how the installation id is
 * kept and how long a server process must live before it posts. The fixture points the program
 * folder at a temporary directory, and a loopback HTTP server records what arrives. The in-process
 * tests call the telemetry functions directly, while the last one runs copies of the host binary
 * and hands them key and URL through the environment. The recording server works in this thread's
 * event loop, so a test has to spin that loop before it reads a request.
 */
#include "host/telemetry.h"
#include "platform/message_window.h"
#include "platform/program_files.h"
#include "tests/host/host_test_support.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace host_test;

namespace {

// A capture endpoint on 127.0.0.1 that records each request.
class CaptureServer {
public:
    struct Request {
        QByteArray head;
        QByteArray body;
    };
    CaptureServer()
    {
        // No port is given, so the system picks a free one and url() reads it back from the
        // server.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting sockets, so the queue is
            // drained until it returns null.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // A request may arrive in pieces. The lambda holds this buffer for the life of the
                // connection, and each readyRead appends to it and parses again from the start.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const int end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const QRegularExpression length(QStringLiteral("Content-Length: *(\\d+)"),
                                                    QRegularExpression::CaseInsensitiveOption);
                    const auto match = length.match(QString::fromLatin1(buffer->left(end)));
                    // Without a Content-Length header the body counts as empty and the request is
                    // complete at the blank line.
                    const int size = match.hasMatch() ? match.captured(1).toInt() : 0;
                    // The 4 is the length of the blank-line separator: a head of 120 bytes with a
                    // 30-byte body is complete at 154 bytes.
                    if (buffer->size() < end + 4 + size)
                        return;
                    requests.push_back({buffer->left(end), buffer->mid(end + 4, size)});
                    // The reply is an error on purpose: the process test counts requests and
                    // checks the exit code, so a retry or a failure caused by a 500 would show
                    // there.
                    socket->write("HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/i/v0/e/").arg(server.serverPort()); }
    QTcpServer server;
    std::vector<Request> requests;
};

class Telemetry : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = glimra_test::makeTempDir(QStringLiteral("program"));
        platform::setProgramFolderForTesting(folder);
    }
    // The folder override and the environment belong to the whole test process and would otherwise
    // leak into later tests.
    void TearDown() override
    {
        platform::setProgramFolderForTesting(QString());
        qunsetenv("GLIMRA_TELEMETRY_KEY");
        qunsetenv("GLIMRA_TELEMETRY_URL");
    }
    void addMarker() { glimra_test::writeFile(folder + QStringLiteral("/telemetry.json"), "{}"); }
    // Opens the settings anew on each call and returns the value untrimmed, or an empty string
    // when no id is stored.
    static QString storedId() { return openTelemetrySettings().value(QStringLiteral("InstallationId")).toString(); }
    QString folder;
};

} // namespace

TEST_F(Telemetry, InputsDecideWhetherTheEventGoesOut)
{
    struct Case {
        const char* name;
        bool marker;
        QVariant developerDisabled; // invalid: not stored
        QByteArray envKey;          // null: unset
        QString builtInKey;
        bool sent;
    };
    const Case cases[] = {
        {"no key anywhere", true, {}, {}, QString(), false},
        {"blank key counts as unset", true, {}, QByteArray("   "), QString(), false},
        {"blank key falls back to the built-in one", true, {}, QByteArray(" \t"), QStringLiteral("built-in"), true},
        {"environment key", true, {}, QByteArray(" env-key "), QString(), true},
        {"no marker", false, {}, QByteArray("k"), QString(), false},
        {"switch set", true, 1, QByteArray("k"), QString(), false},
        {"switch any non-zero", true, -3, QByteArray("k"), QString(), false},
        {"switch zero", true, 0, QByteArray("k"), QString(), true},
        {"switch not a number", true, QStringLiteral("yes"), QByteArray("k"), QString(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureServer capture;
        QFile::remove(folder + QStringLiteral("/telemetry.json"));
        if (c.marker)
            addMarker();
        {
            // The inner scope destroys this object before the send, and the QSettings destructor
            // writes pending changes out.
            QSettings settings = openTelemetrySettings();
            settings.clear();
            if (c.developerDisabled.isValid())
                settings.setValue(QStringLiteral("DeveloperDisabled"), c.developerDisabled);
        }
        // Null and blank differ here: a null array removes the variable, while one of three spaces
        // sets it to blanks.
        if (c.envKey.isNull())
            qunsetenv("GLIMRA_TELEMETRY_KEY");
        else
            qputenv("GLIMRA_TELEMETRY_KEY", c.envKey);
        // A blank override must count as unset. If it were used as the address, the events
        // expected below would never reach the capture server.
        qputenv("GLIMRA_TELEMETRY_URL", "  ");
        EXPECT_EQ(sendStartupTelemetry(c.builtInKey, capture.url()), c.sent);
        if (!c.sent) {
            // The settings were cleared above, so an id found now could only come from this call.
            EXPECT_TRUE(storedId().isEmpty()) << "no id is made for an event that does not go out";
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !capture.requests.empty(); }, 10000));
        const QJsonObject body = QJsonDocument::fromJson(capture.requests[0].body).object();
        // The key is compared trimmed: " env-key " arrives as "env-key", and " \t" trims to
        // nothing, so the built-in key is expected.
        EXPECT_EQ(body.value(QStringLiteral("api_key")).toString(),
                  c.envKey.trimmed().isEmpty() ? c.builtInKey : QString::fromLatin1(c.envKey.trimmed()));
        EXPECT_TRUE(capture.requests[0].head.startsWith("POST /i/v0/e/ "));
        EXPECT_TRUE(capture.requests[0].head.contains("Content-Type: application/json"));
        EXPECT_TRUE(capture.requests[0].head.contains("User-Agent: Glimra/0.1.905.8"));
    }
}

TEST_F(Telemetry, BodyIsCompactSortedAndNamesThisPlatform)
{
    {
        QSettings settings = openTelemetrySettings();
        settings.setValue(QStringLiteral("InstallationId"), QStringLiteral("  stored-id \t"));
    }
    // Keys are in byte order at both levels, with "$" before the letters. Version, build
    // architecture, channel and platform are literals and must be changed here together with the
    // product; processor, locale and system name come from the machine running the test.
    const QByteArray expected = QByteArray("{\"api_key\":\"phc_k\",\"distinct_id\":\"stored-id\",\"event\":\"app.started\","
                                           "\"properties\":{\"$geoip_disable\":true,\"$process_person_profile\":false,"
                                           "\"app_version\":\"0.1.905.8\",\"arch\":\"")
        + QSysInfo::currentCpuArchitecture().toUtf8() + "\",\"build_arch\":\"x64\",\"channel\":\"installer\",\"locale\":\""
        + QLocale::system().name().toUtf8() + "\",\"os_version\":\"" + QSysInfo::prettyProductName().toUtf8()
        + "\",\"platform\":\"linux\"}}";
    EXPECT_EQ(buildStartupEvent(QStringLiteral("phc_k")), expected);
    EXPECT_EQ(storedId(), QStringLiteral("  stored-id \t")) << "a stored id is used trimmed, never rewritten";
}

TEST_F(Telemetry, InstallationIdIsMadeOnceAndKept)
{
    const QString id = telemetryInstallationId();
    // The pattern is a version 4 UUID in lower case without braces, which is why the third group
    // starts with a fixed 4.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}$"))
                    .match(id)
                    .hasMatch())
        << id.toStdString();
    EXPECT_EQ(storedId(), id);
    // The second call must find the stored id; making a new one would give a different random
    // value.
    EXPECT_EQ(telemetryInstallationId(), id);
    const QFile::Permissions permissions = QFile(openTelemetrySettings().fileName()).permissions();
    EXPECT_FALSE(permissions & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Telemetry, ServerPostsOnceAfterThreeSecondsAndEarlyExitsPostNothing)
{
    // A copy of the program in a folder with the marker.
    ASSERT_TRUE(QFile::copy(hostProgram(), folder + QStringLiteral("/GlimraHost")));
    // The folder override set by the fixture does not reach a child process, so the binary itself
    // has to sit beside the marker.
    addMarker();
    const QString program = folder + QStringLiteral("/GlimraHost");
    CaptureServer capture;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GLIMRA_TELEMETRY_KEY"), QStringLiteral("test-key"));
    environment.insert(QStringLiteral("GLIMRA_TELEMETRY_URL"), capture.url());
    // The test process acts as the owner, which is why the servers are looked up by its pid.
    const QString owner = QString::number(QCoreApplication::applicationPid());

    // Early exits: a single-preview start (its pane is no window) and a server
    // that ends before three seconds.
    ChildProcess single(program, {QStringLiteral("--parent"), QStringLiteral("12345"), QStringLiteral("--file"),
                                  QStringLiteral("/none")},
                        environment);
    ASSERT_TRUE(single.waitForExit());
    EXPECT_EQ(single.exitCode(), 4);
    {
        ChildProcess brief(program, {QStringLiteral("--server-owner"), owner}, environment);
        const std::uint64_t server = waitForServer(std::uint32_t(QCoreApplication::applicationPid()));
        ASSERT_NE(server, 0u);
        ASSERT_TRUE(platform::postClose(server));
        ASSERT_TRUE(brief.waitForExit());
    }

    // The clock starts before the process does, so start-up time counts as well and the 2500 ms
    // bound leaves some slack below three seconds. A late post from one of the early exits would
    // also end the wait, but too soon for this bound.
    QElapsedTimer clock;
    clock.start();
    ChildProcess host(program, {QStringLiteral("--server-owner"), owner}, environment);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !capture.requests.empty(); }, 15000));
    EXPECT_GE(clock.elapsed(), 2500);
    const std::uint64_t server = waitForServer(std::uint32_t(QCoreApplication::applicationPid()));
    ASSERT_TRUE(platform::postClose(server));
    ASSERT_TRUE(host.waitForExit());
    EXPECT_EQ(host.exitCode(), 0) << "an HTTP error changes nothing";
    EXPECT_EQ(capture.requests.size(), 1u) << "only the server that lived three seconds posted, once";
    // The missing first letter lets the filter match both "Telemetry" and "telemetry".
    EXPECT_TRUE(hostLogLines(host.pid()).filter(QStringLiteral("elemetry")).isEmpty()) << "nothing is logged";
}
