/*
 * Calls tools on an MCP service with JSON-RPC messages over HTTP and returns the JSON object a
 * tool answers with. configuredEndpoint yields a checked URL on which an McpSession can be built.
 * callMcpToolWithRetry then repeats callMcpTool, which opens the session through ensureMcpSession
 * when needed; both send through postJsonRpc. The session carries the service's session id and the
 * request counter from one call to the next. For calls that must not run twice, a one-shot request
 * body and the Delivery flag together decide whether another attempt is allowed.
 */
#include "preview/document_service_client.h"

#include "core/settings_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace document_service {
namespace {

const char kEndpointPath[] = "/skill_hub/mcp";
const char kHostVariable[] = "GLIMRA_DOCS_HOST";
const char kHostSetting[] = "otl/host";
const char kSessionHeader[] = "Mcp-Session-Id";

// The client's texts belong to the uploader.
struct UploaderTexts {
    Q_DECLARE_TR_FUNCTIONS(OtlMarkdownUploader)
};

// The body of a request that must not be sent twice. Qt silently sends a
// request again when the connection closes before the reply; a body that
// cannot be rewound turns that into an error instead.
class SingleTransmissionBody : public QIODevice {
public:
    // Opens itself at once, because QNetworkAccessManager::post needs a device that is already
    // open for reading.
    explicit SingleTransmissionBody(QByteArray bytes, QObject* parent)
        : QIODevice(parent)
        , bytes_(std::move(bytes))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // Adds what QIODevice has buffered itself to the unread rest of bytes_, as a sequential device
    // has to.
    qint64 bytesAvailable() const override { return bytes_.size() - offset_ + QIODevice::bytesAvailable(); }
    // Refusing to rewind is what makes Qt report ContentReSendError instead of sending again;
    // postJsonRpc gives that error its own text.
    bool reset() override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Reads may be split: with 10 bytes and a maxSize of 8 the calls return 8, then 2, then -1
        // for the end of the data.
        const qint64 count = qMin<qint64>(maxSize, bytes_.size() - offset_);
        if (count <= 0)
            return -1;
        std::memcpy(data, bytes_.constData() + offset_, static_cast<size_t>(count));
        offset_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qint64 offset_ = 0;
};

bool isLoopbackHost(const QString& host)
{
    QHostAddress address;
    if (address.setAddress(host))
        return address.isLoopback();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

McpSession::McpSession(QUrl endpointUrl, McpTiming timingValues)
    : endpoint(std::move(endpointUrl))
    , timing(timingValues)
    , network(std::make_unique<QNetworkAccessManager>())
{
}

McpSession::~McpSession() = default;

QUrl endpointForHost(const QString& host, QString* error)
{
    const QString text = host.trimmed();
    // Without "://" the text gets https in front before parsing; otherwise the name in "docs:8443"
    // would be taken for a scheme.
    const QUrl url = text.contains(QLatin1String("://")) ? QUrl(text, QUrl::StrictMode)
                                                         : QUrl(QStringLiteral("https://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool schemeAllowed = scheme == QLatin1String("https")
        || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
    // User info, a query, a fragment or a path is refused rather than dropped in silence, because
    // the path is replaced below. A lone "/" counts as no path.
    const bool bare = url.userInfo().isEmpty() && !url.hasQuery() && !url.hasFragment()
        && (url.path().isEmpty() || url.path() == QLatin1String("/"));
    if (text.isEmpty() || !url.isValid() || url.host().isEmpty() || !schemeAllowed || !bare) {
        setError(error, UploaderTexts::tr("The document service address \"%1\" is not usable: give a host name, "
                                          "reached over https (plain http only for a loopback address).")
                            .arg(text));
        return QUrl();
    }
    QUrl endpoint = url;
    endpoint.setScheme(scheme);
    endpoint.setPath(QLatin1String(kEndpointPath));
    return endpoint;
}

QUrl configuredEndpoint(QString* error)
{
    QString host = qEnvironmentVariable(kHostVariable).trimmed();
    // The environment variable wins; one that is unset or holds only blanks falls through to the
    // setting.
    if (host.isEmpty()) {
        QSettings settings = openSettings();
        host = settings.value(QLatin1String(kHostSetting)).toString().trimmed();
    }
    if (host.isEmpty()) {
        setError(error, UploaderTexts::tr("No document service is configured. Set \"%1\" in the settings or the %2 "
                                          "environment variable.")
                            .arg(QLatin1String(kHostSetting), QLatin1String(kHostVariable)));
        return QUrl();
    }
    return endpointForHost(host, error);
}

// The JSON-RPC 2.0 envelope of a method: a request, with the session's next
// id and its params, when a session is given; else a notification.
QJsonObject jsonRpcEnvelope(const QString& method, McpSession* request, const QJsonObject& params = QJsonObject())
{
    QJsonObject message;
    message.insert(QStringLiteral("jsonrpc"), QStringLiteral("2.0"));
    message.insert(QStringLiteral("method"), method);
    if (request) {
        // Incremented before use, so the first request of a session has id 1. A notification
        // carries no id and no params, even when params are passed.
        message.insert(QStringLiteral("id"), ++request->lastRequestId);
        message.insert(QStringLiteral("params"), params);
    }
    return message;
}

// Sends one message and waits for its reply in a local event loop. True means only that a JSON
// object came back: a JSON-RPC "error" member in it is left to the caller. The response, error and
// delivery pointers may be null.
bool postJsonRpc(McpSession& session, const QString& token, const QJsonObject& message, QJsonObject* response,
                 QString* error, Delivery* delivery, bool singleTransmission)
{
    QNetworkRequest request(session.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    request.setRawHeader("Accept", "application/json, text/event-stream");
    request.setRawHeader("Authorization", QByteArrayLiteral("Bearer ") + token.toUtf8());
    request.setRawHeader("X-Skill-Version", "1.0.1");
    if (!session.sessionId.isEmpty())
        request.setRawHeader(kSessionHeader, session.sessionId.toUtf8());
    // The bearer token must never follow a redirect to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = nullptr;
    if (singleTransmission) {
        // Without this attribute Qt would buffer the sequential device and could rewind its copy,
        // which would defeat the one-shot body. An unbuffered sequential upload in turn needs its
        // length set beforehand.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        auto* device = new SingleTransmissionBody(body, nullptr);
        reply = session.network->post(request, device);
        // The device has to live as long as the upload, so the reply takes ownership and deletes
        // it along with itself.
        device->setParent(reply);
    } else {
        reply = session.network->post(request, body);
    }

    bool reached = false;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A timeout aborts the reply, so it ends in the general error branch below; the loop is also
    // told to quit directly.
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Progress with nothing sent yet does not count, so a connection that was refused leaves
    // reached false and the call may be repeated.
    QObject::connect(reply, &QNetworkReply::uploadProgress, [&reached](qint64 sent, qint64) {
        if (sent > 0)
            reached = true;
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [&reached] { reached = true; });
    QObject::connect(reply, &QNetworkReply::downloadProgress, [&](qint64 received, qint64 total) {
        reached = true;
        // total is the announced length, or -1 when unknown, so an oversized reply can be stopped
        // before its body arrives. tooLarge is set before abort(), which can emit further signals,
        // and it keeps the real reason, since the reply itself will only say it was cancelled.
        if (!tooLarge && (received > kMaxReplyBytes || total > kMaxReplyBytes)) {
            tooLarge = true;
            reply->abort();
        }
    });
    timer.start(session.timing.requestTimeoutMs);
    // A reply that is already finished skips the loop; if its finished signal had gone out before,
    // only the timeout would end the wait.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();

    const QByteArray sessionHeader = reply->rawHeader(kSessionHeader);
    // A reply without the header keeps the current id.
    if (!sessionHeader.isEmpty())
        session.sessionId = QString::fromUtf8(sessionHeader);

    // An aborted reply is closed and can no longer be read.
    const QByteArray replyBody = reply->isOpen() ? reply->readAll() : QByteArray();
    const QNetworkReply::NetworkError code = reply->error();
    const QString errorString = reply->errorString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    reply->deleteLater();
    // A status code proves that the service answered, even if no progress signal was seen.
    if (status.isValid())
        reached = true;
    if (delivery)
        delivery->mayHaveReached = reached;

    // Checked before the network error, because the abort for size sets an error code too and
    // would hide the reason.
    if (tooLarge) {
        setError(error, UploaderTexts::tr("Request failed: %1").arg(UploaderTexts::tr("the reply is too large")));
        return false;
    }
    if (code == QNetworkReply::ContentReSendError) {
        setError(error,
                 UploaderTexts::tr("Request failed: %1").arg(UploaderTexts::tr("the connection closed before the reply")));
        return false;
    }
    // Qt also reports HTTP statuses from 400 up as errors, so they end here.
    if (code != QNetworkReply::NoError) {
        setError(error, UploaderTexts::tr("Request failed: %1").arg(errorString));
        return false;
    }
    const int statusCode = status.toInt();
    // Under the manual redirect policy a 3xx reply is no error to Qt, so it has to be turned away
    // here.
    if (statusCode >= 300 && statusCode < 400) {
        const QString reason = UploaderTexts::tr("the service redirected the request (HTTP %1)").arg(statusCode);
        setError(error, UploaderTexts::tr("Request failed: %1").arg(reason));
        return false;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(replyBody, &parseError);
    // An empty body fails here as well, so a notification that is merely acknowledged makes this
    // function return false.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        setError(error, UploaderTexts::tr("Response is not valid JSON"));
        return false;
    }
    if (response)
        *response = document.object();
    return true;
}

// A non-empty session id is the sole sign of an open session. When the replies carry no id, this
// still returns true and the next call initializes again.
bool ensureMcpSession(McpSession& session, const QString& token, QString* error)
{
    if (!session.sessionId.isEmpty())
        return true;

    QJsonObject clientInfo;
    clientInfo.insert(QStringLiteral("name"), QStringLiteral("glimra-otl"));
    clientInfo.insert(QStringLiteral("version"), QStringLiteral("1.0.0"));
    QJsonObject params;
    params.insert(QStringLiteral("protocolVersion"), QStringLiteral("2025-03-26"));
    params.insert(QStringLiteral("capabilities"), QJsonObject());
    params.insert(QStringLiteral("clientInfo"), clientInfo);
    const QJsonObject initialize = jsonRpcEnvelope(QStringLiteral("initialize"), &session, params);

    QJsonObject response;
    // postJsonRpc stores the session id from this reply, so the notification below already carries
    // it.
    if (!postJsonRpc(session, token, initialize, &response, error))
        return false;
    if (response.contains(QLatin1String("error"))) {
        setError(error, UploaderTexts::tr("MCP initialization failed"));
        return false;
    }

    const QJsonObject initialized = jsonRpcEnvelope(QStringLiteral("notifications/initialized"), nullptr);
    // The notification's outcome changes nothing.
    postJsonRpc(session, token, initialized, nullptr, nullptr);
    return true;
}

bool callMcpTool(McpSession& session, const QString& token, const QString& toolName, const QJsonObject& arguments,
                 QJsonObject* payload, QString* error, Delivery* delivery, Repeat repeat)
{
    // Cleared first because opening the session can fail before the tool call is sent. The flag
    // then stays false and even an OnlyIfNotSent call may be tried again, as the tool itself was
    // never asked.
    if (delivery)
        delivery->mayHaveReached = false;
    if (!ensureMcpSession(session, token, error))
        return false;

    QJsonObject params;
    params.insert(QStringLiteral("name"), toolName);
    params.insert(QStringLiteral("arguments"), arguments);
    // Built after the session is open, so ids follow the order of sending: initialize takes 1, the
    // first call 2, and a repeat of it 3.
    const QJsonObject call = jsonRpcEnvelope(QStringLiteral("tools/call"), &session, params);

    QJsonObject response;
    if (!postJsonRpc(session, token, call, &response, error, delivery, repeat == Repeat::OnlyIfNotSent))
        return false;
    const QJsonObject result = response.value(QLatin1String("result")).toObject();
    // A tool that reports its own failure has failed, whatever its content says.
    if (response.contains(QLatin1String("error")) || result.value(QLatin1String("isError")).toBool()) {
        setError(error, UploaderTexts::tr("MCP tool call failed: %1").arg(toolName));
        return false;
    }

    // The first text item that parses as a JSON object becomes the payload. With the texts "done"
    // and "{"id":1}" the first is skipped and the second is returned. If none parses, the whole
    // result object is handed over, which is still a success.
    const QJsonArray content = result.value(QLatin1String("content")).toArray();
    for (const QJsonValue& itemValue : content) {
        const QJsonObject item = itemValue.toObject();
        if (item.value(QLatin1String("type")).toString() != QLatin1String("text"))
            continue;
        QJsonParseError parseError;
        const QJsonDocument document =
            QJsonDocument::fromJson(item.value(QLatin1String("text")).toString().toUtf8(), &parseError);
        if (parseError.error == QJsonParseError::NoError && document.isObject()) {
            if (payload)
                *payload = document.object();
            return true;
        }
    }
    if (payload)
        *payload = result;
    return true;
}

// Returns the payload of the first attempt that succeeds, or an empty object after the last
// failure. A successful payload can be empty too, so callers tell the cases apart by the error
// text, which is written on failure and otherwise left untouched.
QJsonObject callMcpToolWithRetry(McpSession& session, const QString& token, const QString& toolName,
                                 const QJsonObject& arguments, QString* error, Repeat repeat)
{
    QString lastError;
    for (int attempt = 1; attempt <= kMaxToolAttempts; ++attempt) {
        QString attemptError;
        QJsonObject payload;
        Delivery delivery;
        if (callMcpTool(session, token, toolName, arguments, &payload, &attemptError, &delivery, repeat))
            return payload;
        lastError = attemptError;
        // A failure reported by the tool also ends the loop here, because its reply set
        // mayHaveReached.
        if (repeat == Repeat::OnlyIfNotSent && delivery.mayHaveReached)
            break;
        // There is no pause after the last attempt: with the default timing, five attempts sleep 4
        // x 2000 ms = 8 s in all. qMax keeps a negative setting from becoming a huge unsigned
        // sleep.
        if (attempt < kMaxToolAttempts)
            QThread::msleep(static_cast<unsigned long>(qMax(0, session.timing.retryPauseMs)));
    }
    setError(error, lastError.isEmpty() ? UploaderTexts::tr("Request failed") : lastError);
    return QJsonObject();
}

// For example {"data":{"data":{"id":1}}} gives {"id":1}, while an object whose "data" is missing
// or an array comes back unchanged. A third level stays in place.
QJsonObject unwrapDataObject(const QJsonObject& object)
{
    const QJsonValue data = object.value(QLatin1String("data"));
    if (!data.isObject())
        return object;
    const QJsonObject first = data.toObject();
    const QJsonValue inner = first.value(QLatin1String("data"));
    return inner.isObject() ? inner.toObject() : first;
}

} // namespace document_service
