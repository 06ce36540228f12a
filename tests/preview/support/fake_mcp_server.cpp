#include "tests/preview/support/fake_mcp_server.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>

namespace glimra_test {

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
