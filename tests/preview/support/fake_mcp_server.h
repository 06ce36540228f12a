#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QThread;

namespace glimra_test {

struct FakeHttpRequest {
    QByteArray method;
    QByteArray path;
    // In the order sent; names as sent.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QJsonObject json;

    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    QString rpcMethod() const { return json.value(QLatin1String("method")).toString(); }
    QString toolName() const;
    QJsonObject toolArguments() const;
    // The JSON-RPC id, or -1 for a notification.
    int rpcId() const;
};

struct FakeHttpReply {
    enum class Action { Reply, Hang, Close };
    Action action = Action::Reply;
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;

    static FakeHttpReply json(const QJsonObject& object, const QByteArray& sessionId = QByteArray());
    // A JSON-RPC result for the request's id.
    static FakeHttpReply result(const FakeHttpRequest& request, const QJsonObject& result,
                                const QByteArray& sessionId = QByteArray());
    // A tool result whose one text item holds the payload as JSON.
    static FakeHttpReply toolPayload(const FakeHttpRequest& request, const QJsonObject& payload,
                                     const QByteArray& sessionId = QByteArray());
    static FakeHttpReply rpcError(const FakeHttpRequest& request);
    static FakeHttpReply accepted();
    static FakeHttpReply hang();
    static FakeHttpReply close();
};

// A small HTTP/1.1 server on 127.0.0.1 with a thread of its own, so a client
// that blocks its own thread still gets answers.
class FakeMcpServer {
public:
    using Handler = std::function<FakeHttpReply(const FakeHttpRequest&)>;

    explicit FakeMcpServer(Handler handler = Handler());
    ~FakeMcpServer();
    FakeMcpServer(const FakeMcpServer&) = delete;
    FakeMcpServer& operator=(const FakeMcpServer&) = delete;

    void setHandler(Handler handler);
    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>"
    QString address() const;
    QList<FakeHttpRequest> requests() const;
    // Requests whose JSON-RPC method (or tool name, for "tools/call") is name.
    int count(const QString& name) const;

    // Called on the server thread.
    FakeHttpReply handle(const FakeHttpRequest& request);

private:
    class Worker;
    mutable QMutex mutex_;
    Handler handler_;
    QList<FakeHttpRequest> requests_;
    quint16 port_ = 0;
    QThread* thread_ = nullptr;
    Worker* worker_ = nullptr;
};

// A well-behaved document service on a FakeMcpServer: the handshake, the
// four tools and their usual payloads; each tool's answer can be replaced.
class FakeDocumentService {
public:
    using ToolHandler = std::function<FakeHttpReply(const FakeHttpRequest&, int callNumber)>;

    FakeDocumentService();
    FakeMcpServer& server() { return server_; }
    QString address() const { return server_.address(); }
    // Session id sent on the initialize reply; empty sends none.
    void setSessionId(const QByteArray& id);
    // Every answer of the service waits this long (a slow service).
    void setReplyDelay(int ms);
    // Replaces a tool's (or "initialize"'s) answer; callNumber counts from 1.
    void onTool(const QString& name, ToolHandler handler);

    static QJsonObject searchPayload(const QString& driveId);
    static QJsonObject createPayload(const QString& id, const QString& link, const QString& name);

private:
    FakeHttpReply answer(const FakeHttpRequest& request);
    FakeHttpReply defaultAnswer(const FakeHttpRequest& request, const QByteArray& sessionId);

    QMutex mutex_;
    QByteArray sessionId_;
    int replyDelayMs_ = 0;
    QMap<QString, ToolHandler> handlers_;
    QMap<QString, int> calls_;
    FakeMcpServer server_;
};

} // namespace glimra_test
