/*
 * Shows a file in the desktop's file manager by asking over D-Bus for it to be selected, and opens
 * its folder when that gets no proper reply. A hook set by a test takes over the whole request,
 * before the path is even checked.
 */
#include "associations/page/file_selector.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

std::function<HRESULT(const QString&)>& testSelector()
{
    static std::function<HRESULT(const QString&)> selector;
    return selector;
}

constexpr int kFileManagerTimeoutMs = 3000;

} // namespace

void setFileSelectorForTesting(std::function<HRESULT(const QString& path)> selector)
{
    testSelector() = std::move(selector);
}

HRESULT selectFileInFileManager(const QString& path)
{
    if (testSelector())
        return testSelector()(path);
    const QFileInfo info(path);
    if (!info.exists())
        return static_cast<HRESULT>(0x80070002u);
    const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        call << QStringList {url.toString()} << QString();
        // Blocks the caller for up to 3000 ms. An error reply or a timeout falls through to
        // opening the folder.
        const QDBusMessage reply = bus.call(call, QDBus::Block, kFileManagerTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return S_OK;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absolutePath())) ? S_OK : E_FAIL;
}
