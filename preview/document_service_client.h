#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

// Client of the document service's Model Context Protocol endpoint:
// JSON-RPC 2.0, one HTTPS POST per message, one JSON object per reply.
// Every call blocks the calling thread; a session belongs to one thread.
namespace document_service {

// Limits against a slow or hostile service, in one place.
struct McpTiming {
    // A request that has not finished by then is aborted.
    int requestTimeoutMs = 30000;
    // Pause between two attempts of one tool call.
    int retryPauseMs = 2000;
};
// Attempts of one tool call, the first included.
constexpr int kMaxToolAttempts = 5;
// A reply body larger than this is refused (a JSON-RPC reply is small).
constexpr qint64 kMaxReplyBytes = 8 * 1024 * 1024;

// Whether a failed tool call may be sent again. Calls that create or add
// content must not run twice, so they are repeated only when the failed
// attempt never reached the service.
enum class Repeat { Always, OnlyIfNotSent };

// One protocol session; lives for exactly one upload.
struct McpSession {
    explicit McpSession(QUrl endpoint, McpTiming timing = McpTiming());
    ~McpSession();
    McpSession(const McpSession&) = delete;
    McpSession& operator=(const McpSession&) = delete;

    QUrl endpoint;
    McpTiming timing;
    std::unique_ptr<QNetworkAccessManager> network;
    // Last non-empty "Mcp-Session-Id" seen; the session is open while set.
    QString sessionId;
    qint32 lastRequestId = 0;
};

// What became of one request, for the retry rule.
struct Delivery {
    // Some of the request left this process, or an answer arrived: the
    // service may have acted on it.
    bool mayHaveReached = false;
};

// The endpoint from GLIMRA_DOCS_HOST or else the setting "otl/host".
QUrl configuredEndpoint(QString* error);
// "host[:port]" or an absolute URL without path -> ".../skill_hub/mcp";
// https only, plain http only for a loopback host.
QUrl endpointForHost(const QString& host, QString* error);

bool postJsonRpc(McpSession& session, const QString& token, const QJsonObject& message, QJsonObject* response,
                 QString* error, Delivery* delivery = nullptr, bool singleTransmission = false);
bool ensureMcpSession(McpSession& session, const QString& token, QString* error);
bool callMcpTool(McpSession& session, const QString& token, const QString& toolName, const QJsonObject& arguments,
                 QJsonObject* payload, QString* error, Delivery* delivery = nullptr, Repeat repeat = Repeat::Always);
QJsonObject callMcpToolWithRetry(McpSession& session, const QString& token, const QString& toolName,
                                 const QJsonObject& arguments, QString* error, Repeat repeat = Repeat::Always);
// Strips up to two levels of "data" wrapping.
QJsonObject unwrapDataObject(const QJsonObject& object);

} // namespace document_service
