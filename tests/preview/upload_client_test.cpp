#include "preview/document_service_client.h"

#include "core/settings_store.h"
#include "tests/preview/support/fake_mcp_server.h"
#include "tests/support/qt_print.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace document_service;
using glimra_test::FakeHttpReply;
using glimra_test::FakeHttpRequest;
using glimra_test::FakeMcpServer;

namespace {

const QString kToken = QStringLiteral("secret-token");

McpTiming quickTiming()
{
    McpTiming timing;
    timing.requestTimeoutMs = 300;
    timing.retryPauseMs = 0;
    return timing;
}

QUrl endpointOf(const FakeMcpServer& server)
{
    return endpointForHost(server.address(), nullptr);
}

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Answers the handshake and replies to every tool call with `tool`.
FakeMcpServer::Handler service(std::function<FakeHttpReply(const FakeHttpRequest&)> tool,
                               QByteArray sessionId = QByteArray())
{
    return [tool, sessionId](const FakeHttpRequest& request) {
        if (request.rpcMethod() == QLatin1String("initialize"))
            return FakeHttpReply::result(request, QJsonObject(), sessionId);
        if (request.rpcMethod() == QLatin1String("notifications/initialized"))
            return FakeHttpReply::accepted();
        return tool(request);
    };
}

FakeHttpReply okPayload(const FakeHttpRequest& request)
{
    return FakeHttpReply::toolPayload(request, object(R"({"ok":true})"));
}

} // namespace

TEST(UploadClient, EndpointFromHost)
{
    struct Case {
        const char* host;
        const char* endpoint; // empty: refused
    };
    const Case cases[] = {
        {"docs.example.com", "https://docs.example.com/skill_hub/mcp"},
        {"  docs.example.com:8443 ", "https://docs.example.com:8443/skill_hub/mcp"},
        {"https://docs.example.com/", "https://docs.example.com/skill_hub/mcp"},
        {"HTTPS://Docs.Example.com", "https://docs.example.com/skill_hub/mcp"},
        {"http://127.0.0.1:9000", "http://127.0.0.1:9000/skill_hub/mcp"},
        {"http://localhost:9000", "http://localhost:9000/skill_hub/mcp"},
        {"http://[::1]:9000", "http://[::1]:9000/skill_hub/mcp"},
        // The token never travels in the clear to another host.
        {"http://docs.example.com", ""},
        {"http://127.0.0.1.example.com", ""},
        {"ftp://docs.example.com", ""},
        {"https://user:pass@docs.example.com", ""},
        {"https://docs.example.com/other/path", ""},
        {"https://docs.example.com/?a=1", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        QString error;
        const QUrl url = endpointForHost(QString::fromUtf8(c.host), &error);
        EXPECT_EQ(url.toString(), QString::fromUtf8(c.endpoint)) << c.host;
        EXPECT_EQ(error.isEmpty(), url.isValid()) << c.host;
    }
}

TEST(UploadClient, EndpointComesFromEnvironmentBeforeSetting)
{
    qunsetenv("GLIMRA_DOCS_HOST");
    QString error;
    EXPECT_TRUE(configuredEndpoint(&error).isEmpty());
    EXPECT_TRUE(error.contains(QLatin1String("otl/host"))) << error.toStdString();

    openSettings().setValue(QStringLiteral("otl/host"), QStringLiteral("settings.example.com"));
    EXPECT_EQ(configuredEndpoint(nullptr).host(), QStringLiteral("settings.example.com"));
    qputenv("GLIMRA_DOCS_HOST", "env.example.com");
    EXPECT_EQ(configuredEndpoint(nullptr).host(), QStringLiteral("env.example.com"));

    qunsetenv("GLIMRA_DOCS_HOST");
    openSettings().remove(QStringLiteral("otl/host"));
}

TEST(UploadClient, HandshakeBeforeEveryCallWithoutSessionId)
{
    FakeMcpServer server(service(okPayload));
    McpSession session(endpointOf(server), quickTiming());
    QString error;
    EXPECT_FALSE(callMcpToolWithRetry(session, kToken, QStringLiteral("first"), object(R"({"a":1})"), &error).isEmpty());
    EXPECT_FALSE(callMcpToolWithRetry(session, kToken, QStringLiteral("second"), QJsonObject(), &error).isEmpty());
    EXPECT_TRUE(error.isEmpty());

    const QList<FakeHttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 6);
    const QString methods[] = {"initialize", "notifications/initialized", "tools/call",
                               "initialize", "notifications/initialized", "tools/call"};
    const int ids[] = {1, -1, 2, 3, -1, 4};
    for (int i = 0; i < requests.size(); ++i) {
        const FakeHttpRequest& request = requests.at(i);
        EXPECT_EQ(request.rpcMethod(), methods[i]) << i;
        EXPECT_EQ(request.rpcId(), ids[i]) << i;
        EXPECT_EQ(request.method, QByteArray("POST"));
        EXPECT_EQ(request.path, QByteArray("/skill_hub/mcp"));
        EXPECT_EQ(request.json.value(QLatin1String("jsonrpc")).toString(), QStringLiteral("2.0"));
        EXPECT_EQ(request.body, QJsonDocument(request.json).toJson(QJsonDocument::Compact)) << i;
        EXPECT_EQ(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
        EXPECT_EQ(request.header("Accept"), QByteArray("application/json, text/event-stream"));
        EXPECT_EQ(request.header("Authorization"), QByteArray("Bearer secret-token"));
        EXPECT_EQ(request.header("X-Skill-Version"), QByteArray("1.0.1"));
        EXPECT_FALSE(request.hasHeader("Mcp-Session-Id"));
    }
    EXPECT_EQ(requests.at(0).json.value(QLatin1String("params")).toObject(),
              object(R"({"protocolVersion":"2025-03-26","capabilities":{},)"
                     R"("clientInfo":{"name":"glimra-otl","version":"1.0.0"}})"));
    EXPECT_FALSE(requests.at(1).json.contains(QLatin1String("params")));
    EXPECT_EQ(requests.at(2).json.value(QLatin1String("params")).toObject(),
              object(R"({"name":"first","arguments":{"a":1}})"));
}

TEST(UploadClient, SessionIdIsKeptAndReplaced)
{
    FakeMcpServer server(service(
        [](const FakeHttpRequest& request) {
            // The second tool call hands out a new session id.
            const QByteArray next = request.toolName() == QLatin1String("two") ? "s-2" : QByteArray();
            return FakeHttpReply::toolPayload(request, object(R"({"ok":true})"), next);
        },
        "s-1"));
    McpSession session(endpointOf(server), quickTiming());
    for (const char* tool : {"one", "two", "three"})
        EXPECT_FALSE(callMcpToolWithRetry(session, kToken, QString::fromLatin1(tool), QJsonObject(), nullptr).isEmpty());

    const QList<FakeHttpRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 5);
    EXPECT_EQ(server.count(QStringLiteral("initialize")), 1);
    EXPECT_FALSE(requests.at(0).hasHeader("Mcp-Session-Id"));
    const QByteArray expected[] = {"", "s-1", "s-1", "s-1", "s-2"};
    for (int i = 1; i < requests.size(); ++i)
        EXPECT_EQ(requests.at(i).header("Mcp-Session-Id"), expected[i]) << i;
    EXPECT_EQ(requests.at(4).rpcId(), 4);
    EXPECT_EQ(session.sessionId, QStringLiteral("s-2"));
}

TEST(UploadClient, PayloadIsTheFirstTextItemHoldingAnObject)
{
    struct Case {
        const char* result;
        const char* payload;
    };
    const Case cases[] = {
        {R"({"content":[{"type":"text","text":"not json"},{"type":"text","text":"{\"id\":\"x\"}"}]})", R"({"id":"x"})"},
        {R"({"content":[{"type":"image","text":"{\"id\":\"img\"}"},{"type":"text","text":"{\"id\":\"t\"}"}]})",
         R"({"id":"t"})"},
        {R"({"content":[{"type":"text","text":"[1,2]"}],"extra":1})", R"({"content":[{"type":"text","text":"[1,2]"}],"extra":1})"},
        {R"({"id":"direct"})", R"({"id":"direct"})"},
        {R"({"content":[{"type":"text","text":"{\"a\":1}"},{"type":"text","text":"{\"b\":2}"}]})", R"({"a":1})"},
    };
    for (const Case& c : cases) {
        const QJsonObject result = object(c.result);
        FakeMcpServer server(service([result](const FakeHttpRequest& request) {
            return FakeHttpReply::result(request, result);
        }));
        McpSession session(endpointOf(server), quickTiming());
        QJsonObject payload;
        QString error;
        EXPECT_TRUE(callMcpTool(session, kToken, QStringLiteral("t"), QJsonObject(), &payload, &error)) << c.result;
        EXPECT_EQ(payload, object(c.payload)) << c.result;
    }
}

TEST(UploadClient, FailedAttemptsAreRepeatedOnlyWhenSafe)
{
    auto body = [](const char* text) {
        return [text](const FakeHttpRequest&) {
            FakeHttpReply reply;
            reply.body = text;
            return reply;
        };
    };
    struct Case {
        const char* name;
        std::function<FakeHttpReply(const FakeHttpRequest&)> reply;
        const char* errorStart;
    };
    const Case cases[] = {
        {"invalid body", body("not json"), "Response is not valid JSON"},
        {"empty body", body(""), "Response is not valid JSON"},
        {"array body", body("[]"), "Response is not valid JSON"},
        {"error and result",
         [](const FakeHttpRequest& request) {
             FakeHttpReply reply = FakeHttpReply::rpcError(request);
             QJsonObject json = QJsonDocument::fromJson(reply.body).object();
             json.insert(QStringLiteral("result"), object(R"({"id":"x"})"));
             reply.body = QJsonDocument(json).toJson(QJsonDocument::Compact);
             return reply;
         },
         "MCP tool call failed: t"},
        {"tool error flag",
         [](const FakeHttpRequest& request) {
             return FakeHttpReply::result(
                 request, object(R"({"isError":true,"content":[{"type":"text","text":"{\"id\":\"x\"}"}]})"));
         },
         "MCP tool call failed: t"},
        {"http 500",
         [](const FakeHttpRequest& request) {
             FakeHttpReply reply = okPayload(request);
             reply.status = 500;
             return reply;
         },
         "Request failed: "},
        {"no answer", [](const FakeHttpRequest&) { return FakeHttpReply::hang(); }, "Request failed: "},
        {"closed without answer", [](const FakeHttpRequest&) { return FakeHttpReply::close(); }, "Request failed: "},
    };
    for (const Case& c : cases) {
        for (const Repeat repeat : {Repeat::Always, Repeat::OnlyIfNotSent}) {
            FakeMcpServer server(service(c.reply));
            McpSession session(endpointOf(server), quickTiming());
            QString error = QStringLiteral("stale");
            const QJsonObject payload =
                callMcpToolWithRetry(session, kToken, QStringLiteral("t"), QJsonObject(), &error, repeat);
            EXPECT_TRUE(payload.isEmpty()) << c.name;
            EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.errorStart))) << c.name << ": " << error.toStdString();
            const int calls = server.count(QStringLiteral("t"));
            if (repeat == Repeat::OnlyIfNotSent)
                EXPECT_EQ(calls, 1) << c.name;
            else
                EXPECT_GE(calls, kMaxToolAttempts) << c.name;
        }
    }
}

TEST(UploadClient, AttemptsThatNeverSentTheCallAreRepeated)
{
    // The handshake fails twice, so the call itself was not sent before the third attempt.
    int initializeCalls = 0;
    FakeMcpServer server([&initializeCalls](const FakeHttpRequest& request) {
        if (request.rpcMethod() == QLatin1String("initialize"))
            return ++initializeCalls <= 2 ? FakeHttpReply::rpcError(request) : FakeHttpReply::result(request, QJsonObject());
        if (request.rpcMethod() == QLatin1String("notifications/initialized"))
            return FakeHttpReply::accepted();
        return okPayload(request);
    });
    McpSession session(endpointOf(server), quickTiming());
    QString error;
    EXPECT_FALSE(callMcpToolWithRetry(session, kToken, QStringLiteral("t"), QJsonObject(), &error,
                                      Repeat::OnlyIfNotSent)
                     .isEmpty());
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(server.count(QStringLiteral("initialize")), 3);
    EXPECT_EQ(server.count(QStringLiteral("t")), 1);

    // Nobody listens: every attempt fails before anything is sent.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    McpSession unreachable(endpointForHost(QStringLiteral("http://127.0.0.1:%1").arg(port), nullptr), quickTiming());
    EXPECT_TRUE(callMcpToolWithRetry(unreachable, kToken, QStringLiteral("t"), QJsonObject(), &error,
                                     Repeat::OnlyIfNotSent)
                    .isEmpty());
    EXPECT_TRUE(error.startsWith(QLatin1String("Request failed: "))) << error.toStdString();
    EXPECT_EQ(unreachable.lastRequestId, kMaxToolAttempts);
}

TEST(UploadClient, HandshakeOutcomes)
{
    // A failing notification does not matter.
    for (const FakeHttpReply& notification : {FakeHttpReply::close(), FakeHttpReply::hang(), FakeHttpReply::accepted()}) {
        FakeMcpServer server([notification](const FakeHttpRequest& request) {
            if (request.rpcMethod() == QLatin1String("initialize"))
                return FakeHttpReply::result(request, QJsonObject());
            if (request.rpcMethod() == QLatin1String("notifications/initialized"))
                return notification;
            return okPayload(request);
        });
        McpSession session(endpointOf(server), quickTiming());
        QJsonObject payload;
        QString error;
        EXPECT_TRUE(callMcpTool(session, kToken, QStringLiteral("t"), QJsonObject(), &payload, &error));
        EXPECT_EQ(payload, object(R"({"ok":true})"));
    }

    // An initialize error stops the call before it is sent.
    FakeMcpServer server([](const FakeHttpRequest& request) { return FakeHttpReply::rpcError(request); });
    McpSession session(endpointOf(server), quickTiming());
    QString error;
    Delivery delivery;
    EXPECT_FALSE(callMcpTool(session, kToken, QStringLiteral("t"), QJsonObject(), nullptr, &error, &delivery));
    EXPECT_EQ(error, QStringLiteral("MCP initialization failed"));
    EXPECT_FALSE(delivery.mayHaveReached);
    EXPECT_EQ(server.count(QStringLiteral("t")), 0);
    EXPECT_EQ(server.count(QStringLiteral("notifications/initialized")), 0);
}

TEST(UploadClient, RedirectsAndOversizedRepliesAreRefused)
{
    FakeMcpServer redirecting(service([](const FakeHttpRequest& request) {
        FakeHttpReply reply = okPayload(request);
        reply.status = 302;
        reply.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere")));
        return reply;
    }));
    McpSession session(endpointOf(redirecting), quickTiming());
    QString error;
    EXPECT_FALSE(callMcpTool(session, kToken, QStringLiteral("t"), QJsonObject(), nullptr, &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("Request failed: "))) << error.toStdString();
    for (const FakeHttpRequest& request : redirecting.requests())
        EXPECT_EQ(request.path, QByteArray("/skill_hub/mcp"));

    FakeMcpServer huge(service([](const FakeHttpRequest& request) {
        FakeHttpReply reply = okPayload(request);
        reply.body = "{\"x\":\"" + QByteArray(kMaxReplyBytes + 1, 'a') + "\"}";
        return reply;
    }));
    McpSession hugeSession(endpointOf(huge), quickTiming());
    EXPECT_FALSE(callMcpTool(hugeSession, kToken, QStringLiteral("t"), QJsonObject(), nullptr, &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("Request failed: "))) << error.toStdString();
}

TEST(UploadClient, UnwrapDataObject)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {R"({"data":{"data":{"id":"inner"},"x":1}})", R"({"id":"inner"})"},
        {R"({"data":{"data":5,"id":"first"}})", R"({"data":5,"id":"first"})"},
        {R"({"data":{"data":"s","id":"first"}})", R"({"data":"s","id":"first"})"},
        {R"({"data":"text","id":"top"})", R"({"data":"text","id":"top"})"},
        {R"({"id":"top"})", R"({"id":"top"})"},
        {R"({"data":{"data":{"data":{"id":"deep"}}}})", R"({"data":{"id":"deep"}})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unwrapDataObject(object(c.in)), object(c.out)) << c.in;
}
