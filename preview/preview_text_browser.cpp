#include "preview/preview_text_browser.h"

#include "core/log.h"
#include "core/shared_file_reader.h"

#include <QByteArray>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// Qt's document reads a file itself when the view hands back nothing, so a
// refusal must be a value: an empty byte array shows as a missing picture.
QVariant refused()
{
    return QByteArray("");
}

} // namespace

PreviewTextBrowser::PreviewTextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
}

QVariant PreviewTextBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return QVariant();
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource)
        return refused();

    // The document has already resolved relative names against its base
    // URL; a name still relative has no folder to be read from.
    const QUrl url = name.isRelative() ? document()->baseUrl().resolved(name) : name;
    if (!url.isLocalFile())
        return refused();
    const QString path = url.toLocalFile();

    SharedFileReader reader;
    QString error;
    if (!reader.open(path, &error)) {
        writeLog(kCategory, QStringLiteral("PreviewTextBrowser.loadResource refused reason=%1 path=%2").arg(error, path));
        return refused();
    }
    if (reader.size() > kMaxResourceBytes) {
        writeLog(kCategory, QStringLiteral("PreviewTextBrowser.loadResource refused reason=size bytes=%1 path=%2")
                                .arg(reader.size())
                                .arg(path));
        return refused();
    }
    QByteArray bytes(int(reader.size()), Qt::Uninitialized);
    if (!reader.readAt(0, bytes.data(), std::uint64_t(bytes.size())))
        return refused();
    return bytes;
}

void PreviewTextBrowser::setSource(const QUrl& name)
{
    writeLog(kCategory, QStringLiteral("PreviewTextBrowser.setSource ignored url=") + name.toString());
}
