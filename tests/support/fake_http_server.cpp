/*
 * Accepts loopback connections, cuts the incoming bytes into HTTP requests and lets a test's
 * handler choose the reply to each. The constructor starts a thread, and a Worker on it owns the
 * listening socket, the connections and their buffers. A complete request goes from the Worker to
 * FakeHttpServer::handle, which logs it and calls the handler; the Worker then sends, delays,
 * splits, stalls or drops the reply. The log and the handler are shared with the test's thread and
 * guarded by a mutex. For TLS, certificates are made first, as the listener needs them.
 */
#include "tests/support/fake_http_server.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

#include <QTemporaryDir>

#include <algorithm>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace glimra_test {

// The first match wins when a header is repeated. An absent header and one with an empty value
// both give an empty array; hasHeader tells them apart.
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
    // Missing or mistyped members turn into empty objects, so a request that is no tool call gives
    // an empty name.
    return json.value(QLatin1String("params")).toObject().value(QLatin1String("name")).toString();
}

QJsonObject FakeHttpRequest::toolArguments() const
{
    return json.value(QLatin1String("params")).toObject().value(QLatin1String("arguments")).toObject();
}

int FakeHttpRequest::rpcId() const
{
    // An id that is present but not a number gives 0, not -1.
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
    // Echoes the id, which is how a JSON-RPC client matches the answer to its call.
    object.insert(QStringLiteral("id"), request.rpcId());
    object.insert(QStringLiteral("result"), result);
    return json(object, sessionId);
}

FakeHttpReply FakeHttpReply::toolPayload(const FakeHttpRequest& request, const QJsonObject& payload,
                                         const QByteArray& sessionId)
{
    QJsonObject item;
    item.insert(QStringLiteral("type"), QStringLiteral("text"));
    // The payload is serialised twice: here into a string, then with the whole reply. A payload
    // {"a":1} travels as the text "{\"a\":1}", and the client has to parse that text again.
    item.insert(QStringLiteral("text"), QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    QJsonObject result;
    result.insert(QStringLiteral("content"), QJsonArray {item});
    return FakeHttpReply::result(request, result, sessionId);
}

FakeHttpReply FakeHttpReply::rpcError(const FakeHttpRequest& request)
{
    // The failure is reported in the JSON-RPC body only; the HTTP status stays 200.
    QJsonObject error;
    error.insert(QStringLiteral("code"), -32603);
    error.insert(QStringLiteral("message"), QStringLiteral("internal error"));
    QJsonObject object;
    object.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    object.insert(QStringLiteral("id"), request.rpcId());
    object.insert(QStringLiteral("error"), error);
    return json(object);
}

FakeHttpReply FakeHttpReply::bytes(const QByteArray& body, const QByteArray& contentType)
{
    FakeHttpReply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

FakeHttpReply FakeHttpReply::redirect(const QByteArray& location)
{
    FakeHttpReply reply;
    reply.status = 302;
    reply.headers.append({QByteArrayLiteral("Location"), location});
    return reply;
}

FakeHttpReply FakeHttpReply::accepted()
{
    FakeHttpReply reply;
    // The body stays empty and is sent with a Content-Length of 0, so the client need not wait for
    // the connection to close.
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
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

struct TestCertificates {
    bool ready = false;
    QByteArray certificate;
    QByteArray key;
};

// Also false when the program cannot be started or runs longer than 30 seconds.
bool runOpenssl(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Makes a self-signed authority, then a server key with a signing request, then the server
// certificate signed by that authority. Each early return leaves ready false.
TestCertificates makeCertificates()
{
    TestCertificates made;
    // Static, so the folder stays until the process ends and is removed then.
    static QTemporaryDir dir;
    const QString folder = dir.path();
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    {
        // The inner block closes the file, which flushes it to disk before the last openssl call
        // reads it.
        QFile extensions(folder + QStringLiteral("/server.ext"));
        if (!extensions.open(QIODevice::WriteOnly) || extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0)
            return made;
    }
    // The commands depend on this order: the third reads ca.pem and ca.key from the first and
    // server.csr from the second. The || chain stops at the first failure.
    if (!runOpenssl(folder, QStringList {QStringLiteral("req"), QStringLiteral("-x509")} + ec
                                + QStringList {QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                               QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                                               QStringLiteral("-subj"), QStringLiteral("/CN=Glimra Test CA")})
        || !runOpenssl(folder, QStringList {QStringLiteral("req")} + ec
                                   + QStringList {QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                                                  QStringLiteral("server.csr"), QStringLiteral("-subj"),
                                                  QStringLiteral("/CN=127.0.0.1")})
        || !runOpenssl(folder, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                                QStringLiteral("-CA"), QStringLiteral("ca.pem"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                                QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.pem"),
                                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                                QStringLiteral("server.ext")}))
        return made;
    auto read = [&folder](const char* name) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QList<QSslCertificate> authority = QSslCertificate::fromData(read("ca.pem"));
    made.certificate = read("server.pem");
    made.key = read("server.key");
    if (authority.isEmpty() || made.certificate.isEmpty() || made.key.isEmpty())
        return made;
    // Trusted by this test process only.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    // Added to a copy of the default configuration, so the authorities already there are kept. A
    // connection that took its configuration before the new default is set does not know this
    // authority.
    configuration.addCaCertificates(authority);
    QSslConfiguration::setDefaultConfiguration(configuration);
    made.ready = true;
    return made;
}

const TestCertificates& testCertificates()
{
    // Made on the first call, even if several threads arrive at once. A failure is kept as well,
    // so openssl is not tried again.
    static const TestCertificates certificates = makeCertificates();
    return certificates;
}

// Hands out encrypted sockets through the usual pending-connection queue, so the Worker treats
// both transports alike.
class TlsServer : public QTcpServer {
public:
    TlsServer(const QSslCertificate& certificate, const QSslKey& key, QObject* parent)
        : QTcpServer(parent)
        , certificate_(certificate)
        , key_(key)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setLocalCertificate(certificate_);
        socket->setPrivateKey(key_);
        // The client is not asked for a certificate of its own.
        socket->setPeerVerifyMode(QSslSocket::VerifyNone);
        // Queued without waiting for the handshake to finish. readyRead on a QSslSocket announces
        // decrypted data, so readFrom never sees the handshake.
        addPendingConnection(socket);
        socket->startServerEncryption();
    }

private:
    QSslCertificate certificate_;
    QSslKey key_;
};

} // namespace

bool ensureTestCertificates(QByteArray* certificatePem, QByteArray* keyPem)
{
    // Either pointer may be null; a call with neither just makes sure that the authority is in
    // place.
    const TestCertificates& certificates = testCertificates();
    if (certificatePem)
        *certificatePem = certificates.certificate;
    if (keyPem)
        *keyPem = certificates.key;
    return certificates.ready;
}

// Lives on the server thread, and its sockets, timers and buffers are used only there, so they
// need no lock.
class FakeHttpServer::Worker : public QObject {
public:
    explicit Worker(FakeHttpServer* owner)
        : owner_(owner)
    {
    }

    // Has to run on the server thread, so that the listener and its sockets belong to that
    // thread's event loop. Returns 0 when listening fails.
    quint16 start(Transport transport, const QByteArray& certificate, const QByteArray& key)
    {
        if (transport == Transport::Tls)
            server_ = new TlsServer(QSslCertificate(certificate), QSslKey(key, QSsl::Ec), this);
        else
            server_ = new QTcpServer(this);
        QObject::connect(server_, &QTcpServer::newConnection, this, [this] {
            // Drains the queue, as more than one connection may be waiting.
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                const int quick = 1;
                ::setsockopt(static_cast<int>(socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &quick,
                             sizeof quick);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free port, so servers running side by side do not collide.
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
        // A request can arrive in several reads, so the unfinished part waits here until the next
        // readyRead.
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        // One read may also hold several requests; they are answered in turn until the rest is
        // incomplete.
        for (;;) {
            const int headerEnd = buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            FakeHttpRequest request;
            const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
            // value() gives an empty array for a missing part, so a malformed request line leaves
            // the method or path empty instead of failing. The trim removes the carriage return
            // left by splitting at line feeds.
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
            // The 4 is the blank line after the headers: with headerEnd at 100 and a
            // Content-Length of 20, the request is complete at 124 bytes.
            if (buffer.size() < headerEnd + 4 + length)
                return;
            request.body = buffer.mid(headerEnd + 4, length);
            buffer.remove(0, headerEnd + 4 + length);
            // A body that is not a JSON object gives an empty object, so the JSON-RPC accessors
            // return their defaults.
            request.json = QJsonDocument::fromJson(request.body).object();
            // The handler runs right here, so a slow one holds up the other connections too;
            // delayMs delays a reply without doing that.
            respond(socket, owner_->handle(request));
        }
    }

    void respond(QTcpSocket* socket, const FakeHttpReply& reply)
    {
        // The connection stays open with nothing written, so the client runs into its own timeout.
        if (reply.action == FakeHttpReply::Action::Hang)
            return;
        // The client may disconnect during the delay, and the socket is then deleted; the guard
        // turns null and the reply is dropped.
        QPointer<QTcpSocket> guard(socket);
        auto send = [this, guard, reply] {
            if (!guard)
                return;
            if (reply.action == FakeHttpReply::Action::Close) {
                guard->disconnectFromHost();
                return;
            }
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
            head += "Content-Type: " + reply.contentType + "\r\n";
            if (reply.sendContentLength)
                head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            else
                head += "Connection: close\r\n";
            for (const auto& header : reply.headers)
                head += header.first + ": " + header.second + "\r\n";
            head += "\r\n";
            guard->write(head);
            // Content-Length still announces the full body. With a body of 1000 bytes and
            // stallAfterBytes at 300, the client is promised 1000, gets 300 and keeps waiting.
            const qint64 end = reply.stallAfterBytes >= 0 ? std::min<qint64>(reply.stallAfterBytes, reply.body.size())
                                                          : reply.body.size();
            sendBody(guard, reply, 0, end);
        };
        // Tied to this object, so a reply still waiting is dropped when the Worker is destroyed.
        if (reply.delayMs > 0)
            QTimer::singleShot(reply.delayMs, this, send);
        else
            send();
    }

    void sendBody(QPointer<QTcpSocket> socket, const FakeHttpReply& reply, qint64 from, qint64 end)
    {
        if (!socket)
            return;
        // A body of 10 bytes with chunkBytes at 4 goes out as 4, 4 and 2. An empty body writes
        // nothing and falls through to the end.
        const qint64 piece = reply.chunkBytes > 0 ? std::min<qint64>(reply.chunkBytes, end - from) : end - from;
        if (piece > 0)
            socket->write(reply.body.constData() + from, piece);
        from += piece;
        if (from < end) {
            // The lambda holds its own copy of the reply, since the caller's is gone when the
            // timer fires.
            QTimer::singleShot(reply.chunkDelayMs, this, [this, socket, reply, from, end] { sendBody(socket, reply, from, end); });
            return;
        }
        // Closing marks the end of a body sent without a length. A stalled reply must stay open,
        // or the client would take the cut for the end. Bytes still queued are written before the
        // connection closes.
        if (!reply.sendContentLength && reply.stallAfterBytes < 0)
            socket->disconnectFromHost();
    }

    FakeHttpServer* owner_;
    QTcpServer* server_ = nullptr;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

FakeHttpServer::FakeHttpServer(Handler handler, Transport transport)
    : handler_(std::move(handler))
    , transport_(transport)
{
    QByteArray certificate;
    QByteArray key;
    // No thread is started without certificates, so port_ stays 0 and isListening() is false.
    if (transport == Transport::Tls && !ensureTestCertificates(&certificate, &key))
        return;
    thread_ = new QThread;
    worker_ = new Worker(this);
    // Needs a Worker without a QObject parent; the pointer it was given is only its way back to
    // handle().
    worker_->moveToThread(thread_);
    thread_->start();
    // Blocks until the Worker has stored the port, so address() is usable once the constructor
    // returns.
    QMetaObject::invokeMethod(
        worker_, [this, transport, certificate, key] { port_ = worker_->start(transport, certificate, key); },
        Qt::BlockingQueuedConnection);
}

FakeHttpServer::~FakeHttpServer()
{
    // Null when the TLS certificates could not be made.
    if (!thread_)
        return;
    // Deferred deletions run as the thread finishes, on that thread.
    worker_->deleteLater();
    thread_->quit();
    // Waits for a handler that is still running. The mutex, log and handler must outlive the
    // thread, as handle() uses them from there.
    thread_->wait();
    delete thread_;
}

void FakeHttpServer::setHandler(Handler handler)
{
    // Applies from the next request on; a call already under way keeps the handler it copied.
    QMutexLocker lock(&mutex_);
    handler_ = std::move(handler);
}

QString FakeHttpServer::address() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(transport_ == Transport::Tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port_);
}

QList<FakeHttpRequest> FakeHttpServer::requests() const
{
    // Returns a copy, so the caller can go through it while further requests arrive.
    QMutexLocker lock(&mutex_);
    return requests_;
}

int FakeHttpServer::count(const QString& name) const
{
    int total = 0;
    // requests() takes the lock itself; holding the non-recursive mutex here as well would
    // deadlock. Counting "tools/call" covers the calls to every tool, a tool's name only those to
    // that tool.
    for (const FakeHttpRequest& request : requests()) {
        if (request.rpcMethod() == name || (request.rpcMethod() == QLatin1String("tools/call") && request.toolName() == name))
            ++total;
    }
    return total;
}

FakeHttpReply FakeHttpServer::handle(const FakeHttpRequest& request)
{
    Handler handler;
    {
        // The lock covers only the logging and the copying of the handler. The handler runs after
        // it is released, so it may call requests(), count() or setHandler() itself, and it finds
        // the current request already in the log.
        QMutexLocker lock(&mutex_);
        requests_.append(request);
        handler = handler_;
    }
    // With no handler set, the connection is closed without an answer.
    return handler ? handler(request) : FakeHttpReply::close();
}

} // namespace glimra_test
