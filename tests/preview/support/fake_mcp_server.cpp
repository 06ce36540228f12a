#include "tests/preview/support/fake_mcp_server.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace glimra_test {

QByteArray FakeHttpRequest::header(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return QByteArray();
}

bool FakeHttpRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& entry : headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString FakeHttpRequest::toolName() const
{
    return json.value(QLatin1String("params")).toObject().value(QLatin1String("name")).toString();
}

QJsonObject FakeHttpRequest::toolArguments() const
{
    return json.value(QLatin1String("params")).toObject().value(QLatin1String("arguments")).toObject();
}

int FakeHttpRequest::rpcId() const
{
    return json.contains(QLatin1String("id")) ? json.value(QLatin1String("id")).toInt() : -1;
}

FakeHttpReply FakeHttpReply::json(const QJsonObject& object, const QByteArray& sessionId)
{
    FakeHttpReply reply;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (!sessionId.isEmpty())
        reply.headers.append({QByteArrayLiteral("Mcp-Session-Id"), sessionId});
    return reply;
}

FakeHttpReply FakeHttpReply::result(const FakeHttpRequest& request, const QJsonObject& result,
                                    const QByteArray& sessionId)
{
    QJsonObject object;
    object.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    object.insert(QStringLiteral("id"), request.rpcId());
    object.insert(QStringLiteral("result"), result);
    return json(object, sessionId);
}

FakeHttpReply FakeHttpReply::toolPayload(const FakeHttpRequest& request, const QJsonObject& payload,
                                         const QByteArray& sessionId)
{
    QJsonObject item;
    item.insert(QStringLiteral("type"), QStringLiteral("text"));
    item.insert(QStringLiteral("text"), QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    QJsonObject result;
    result.insert(QStringLiteral("content"), QJsonArray {item});
    return FakeHttpReply::result(request, result, sessionId);
}

FakeHttpReply FakeHttpReply::rpcError(const FakeHttpRequest& request)
{
    QJsonObject error;
    error.insert(QStringLiteral("code"), -32603);
    error.insert(QStringLiteral("message"), QStringLiteral("internal error"));
    QJsonObject object;
    object.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    object.insert(QStringLiteral("id"), request.rpcId());
    object.insert(QStringLiteral("error"), error);
    return json(object);
}

FakeHttpReply FakeHttpReply::accepted()
{
    FakeHttpReply reply;
    reply.status = 202;
    return reply;
}

FakeHttpReply FakeHttpReply::hang()
{
    FakeHttpReply reply;
    reply.action = Action::Hang;
    return reply;
}

FakeHttpReply FakeHttpReply::close()
{
    FakeHttpReply reply;
    reply.action = Action::Close;
    return reply;
}

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 202: return "Accepted";
    case 302: return "Found";
    case 401: return "Unauthorized";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

class FakeMcpServer::Worker : public QObject {
public:
    explicit Worker(FakeMcpServer* owner)
        : owner_(owner)
    {
    }

    quint16 start()
    {
        server_ = new QTcpServer(this);
        QObject::connect(server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection())
            {
                const int quick = 1;
                ::setsockopt(static_cast<int>(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &quick,
                             sizeof quick);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            }
        });
        server_->listen(QHostAddress::LocalHost, 0);
        return server_->serverPort();
    }

private:
    void readFrom(QTcpSocket* socket)
    {
        // The client writes headers and body apart; acknowledging at once
        // spares each request the delayed-acknowledgement wait.
        const int quick = 1;
        ::setsockopt(static_cast<int>(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &quick, sizeof quick);
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        for (;;) {
            const int headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            FakeHttpRequest request;
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
            request.method = requestLine.value(0);
            request.path = requestLine.value(1);
            int length = 0;
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                if (colon <= 0)
                    continue;
                const QByteArray name = lines.at(i).left(colon).trimmed();
                const QByteArray value = lines.at(i).mid(colon + 1).trimmed();
                request.headers.append({name, value});
                if (name.compare("Content-Length", Qt::CaseInsensitive) == 0)
                    length = value.toInt();
            }
            if (buffer.size() < headerEnd + 4 + length)
                return;
            request.body = buffer.mid(headerEnd + 4, length);
            buffer.remove(0, headerEnd + 4 + length);
            request.json = QJsonDocument::fromJson(request.body).object();
            respond(socket, owner_->handle(request));
        }
    }

    void respond(QTcpSocket* socket, const FakeHttpReply& reply)
    {
        if (reply.action == FakeHttpReply::Action::Hang)
            return;
        QPointer<QTcpSocket> guard(socket);
        auto send = [guard, reply] {
            if (!guard)
                return;
            if (reply.action == FakeHttpReply::Action::Close) {
                guard->disconnectFromHost();
                return;
            }
            QByteArray bytes = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status)
                + "\r\n";
            bytes += "Content-Type: application/json\r\n";
            bytes += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            for (const auto& header : reply.headers)
                bytes += header.first + ": " + header.second + "\r\n";
            bytes += "\r\n" + reply.body;
            guard->write(bytes);
        };
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, this, send);
        else
            send();
    }

    FakeMcpServer* owner_;
    QTcpServer* server_ = nullptr;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

FakeMcpServer::FakeMcpServer(Handler handler)
    : handler_(std::move(handler))
{
    thread_ = new QThread;
    worker_ = new Worker(this);
    worker_->moveToThread(thread_);
    thread_->start();
    QMetaObject::invokeMethod(worker_, [this] { port_ = worker_->start(); }, Qt::BlockingQueuedConnection);
}

FakeMcpServer::~FakeMcpServer()
{
    // Deferred deletions run as the thread finishes, on that thread.
    worker_->deleteLater();
    thread_->quit();
    thread_->wait();
    delete thread_;
}

void FakeMcpServer::setHandler(Handler handler)
{
    QMutexLocker lock(&mutex_);
    handler_ = std::move(handler);
}

QString FakeMcpServer::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

QList<FakeHttpRequest> FakeMcpServer::requests() const
{
    QMutexLocker lock(&mutex_);
    return requests_;
}

int FakeMcpServer::count(const QString& name) const
{
    int total = 0;
    for (const FakeHttpRequest& request : requests()) {
        if (request.rpcMethod() == name || (request.rpcMethod() == QLatin1String("tools/call") && request.toolName() == name))
            ++total;
    }
    return total;
}

FakeHttpReply FakeMcpServer::handle(const FakeHttpRequest& request)
{
    Handler handler;
    {
        QMutexLocker lock(&mutex_);
        requests_.append(request);
        handler = handler_;
    }
    return handler ? handler(request) : FakeHttpReply::close();
}

FakeDocumentService::FakeDocumentService()
    : server_([this](const FakeHttpRequest& request) { return answer(request); })
{
}

void FakeDocumentService::setSessionId(const QByteArray& id)
{
    QMutexLocker lock(&mutex_);
    sessionId_ = id;
}

void FakeDocumentService::setReplyDelay(int ms)
{
    QMutexLocker lock(&mutex_);
    replyDelayMs_ = ms;
}

void FakeDocumentService::onTool(const QString& name, ToolHandler handler)
{
    QMutexLocker lock(&mutex_);
    handlers_.insert(name, std::move(handler));
}

QJsonObject FakeDocumentService::searchPayload(const QString& driveId)
{
    QJsonObject file;
    file.insert(QStringLiteral("drive_id"), driveId);
    QJsonObject item;
    item.insert(QStringLiteral("file"), file);
    QJsonObject payload;
    payload.insert(QStringLiteral("items"), QJsonArray {item});
    return payload;
}

QJsonObject FakeDocumentService::createPayload(const QString& id, const QString& link, const QString& name)
{
    QJsonObject payload;
    payload.insert(QStringLiteral("id"), id);
    payload.insert(QStringLiteral("link_url"), link);
    payload.insert(QStringLiteral("name"), name);
    return payload;
}

FakeHttpReply FakeDocumentService::answer(const FakeHttpRequest& request)
{
    const QString method = request.rpcMethod();
    const QString name = method == QLatin1String("tools/call") ? request.toolName() : method;
    ToolHandler handler;
    QByteArray sessionId;
    int callNumber = 0;
    int delayMs = 0;
    {
        QMutexLocker lock(&mutex_);
        handler = handlers_.value(name);
        sessionId = sessionId_;
        delayMs = replyDelayMs_;
        callNumber = ++calls_[name];
    }
    FakeHttpReply reply = handler ? handler(request, callNumber) : defaultAnswer(request, sessionId);
    reply.delayMs = qMax(reply.delayMs, delayMs);
    return reply;
}

FakeHttpReply FakeDocumentService::defaultAnswer(const FakeHttpRequest& request, const QByteArray& sessionId)
{
    const QString method = request.rpcMethod();
    const QString name = request.toolName();
    if (method == QLatin1String("initialize"))
        return FakeHttpReply::result(request, QJsonObject {{QStringLiteral("protocolVersion"), QStringLiteral("2025-03-26")}},
                                     sessionId);
    if (method == QLatin1String("notifications/initialized"))
        return FakeHttpReply::accepted();
    if (name == QLatin1String("search_files"))
        return FakeHttpReply::toolPayload(request, searchPayload(QStringLiteral("drive-1")));
    if (name == QLatin1String("create_file")) {
        const QString fileName = request.toolArguments().value(QLatin1String("name")).toString();
        return FakeHttpReply::toolPayload(
            request, createPayload(QStringLiteral("file-1"), QStringLiteral("https://docs.invalid/l/file-1"), fileName));
    }
    if (name == QLatin1String("otl.insert_content"))
        return FakeHttpReply::toolPayload(request, QJsonObject {{QStringLiteral("result"), QStringLiteral("ok")}});
    if (name == QLatin1String("share_file"))
        return FakeHttpReply::toolPayload(request,
                                          QJsonObject {{QStringLiteral("url"), QStringLiteral("https://docs.invalid/s/abc")}});
    return FakeHttpReply::rpcError(request);
}

} // namespace glimra_test
