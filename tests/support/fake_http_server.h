#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>

class QThread;

// A small HTTP/1.1 server on 127.0.0.1 with a thread of its own (so a client
// that blocks its own thread still gets answers), plain or over TLS with a
// throwaway certificate authority that only the test process trusts.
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
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;
    // Without a length the body ends when the connection closes.
    bool sendContentLength = true;
    // > 0: the body goes out in pieces of this size, chunkDelayMs apart.
    int chunkBytes = 0;
    int chunkDelayMs = 0;
    // >= 0: only this much of the body is sent, then the connection stays silent.
    qint64 stallAfterBytes = -1;

    static FakeHttpReply json(const QJsonObject& object, const QByteArray& sessionId = QByteArray());
    static FakeHttpReply bytes(const QByteArray& body, const QByteArray& contentType = "application/octet-stream");
    static FakeHttpReply redirect(const QByteArray& location);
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

class FakeHttpServer {
public:
    using Handler = std::function<FakeHttpReply(const FakeHttpRequest&)>;
    enum class Transport { Plain, Tls };

    explicit FakeHttpServer(Handler handler = Handler(), Transport transport = Transport::Plain);
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    void setHandler(Handler handler);
    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>"
    QString address() const;
    QList<FakeHttpRequest> requests() const;
    // Requests whose JSON-RPC method (or tool name, for "tools/call") is name.
    int count(const QString& name) const;
    // False when TLS was asked for and no certificate could be made.
    bool isListening() const { return port_ != 0; }

    // Called on the server thread.
    FakeHttpReply handle(const FakeHttpRequest& request);

private:
    class Worker;
    mutable QMutex mutex_;
    Handler handler_;
    QList<FakeHttpRequest> requests_;
    Transport transport_;
    quint16 port_ = 0;
    QThread* thread_ = nullptr;
    Worker* worker_ = nullptr;
};

// Makes (once per process) a throwaway certificate authority and a server
// certificate for 127.0.0.1 with the openssl command, and trusts that
// authority in this process only. False when openssl is missing.
bool ensureTestCertificates(QByteArray* certificatePem = nullptr, QByteArray* keyPem = nullptr);

} // namespace glimra_test
