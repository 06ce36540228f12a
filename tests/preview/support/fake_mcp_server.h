#pragma once

#include "tests/support/fake_http_server.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

namespace glimra_test {

// The document service tests run on the shared loopback server.
using FakeMcpServer = FakeHttpServer;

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
