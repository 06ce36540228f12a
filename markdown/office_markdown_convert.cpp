// The entry of the Office-to-Markdown conversion: the kind the dispatch
// found, the package opened over the file, the picture cache folder, one converter.

#include "markdown/office_markdown.h"

#include "core/document_format.h"
#include "markdown/office_markdown_support.h"
#include "platform/file.h"
#include "platform/known_folders.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace office_markdown {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

QString cacheBaseFolder(const QString& appLocalDataFolder)
{
    // Never the shared temporary folder: other users could read or plant pictures there.
    return appLocalDataFolder.isEmpty() ? platform::userTempFolder() : appLocalDataFolder;
}

QString cacheDirectory(const QString& path)
{
    const QFileInfo info(path);
    const QString identity = info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size())
        + QLatin1Char('|') + QString::number(info.lastModified().toMSecsSinceEpoch());
    const QByteArray digest = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString base = cacheBaseFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    if (base.isEmpty())
        return QString();
    return QDir(base).absoluteFilePath(QStringLiteral("office-markdown-cache/") + QString::fromLatin1(digest));
}

bool convert(const QString& path, DocumentFormat format, ConversionResult* result, QString* error)
{
    if (result)
        *result = ConversionResult();

    using Converter = bool (*)(const ZipArchive&, const QString&, QString*, ResourceContext*, QString*);
    Converter converter = nullptr;
    if (format == DocumentFormat::Docx)
        converter = &convertDocx;
    else if (format == DocumentFormat::Pptx)
        converter = &convertPptx;
    else if (format == DocumentFormat::Xlsx)
        converter = &convertXlsx;
    if (!converter) {
        setError(error, OfficeMarkdownConverter::tr("Unsupported OpenXML content: %1").arg(documentFormatName(format)));
        return false;
    }

    // Parts are read over the file as they are needed; a file changed
    // meanwhile reads as missing parts.
    ZipArchive package;
    QString openError;
    if (!package.openPackage(path, &openError)) {
        if (!openError.isEmpty())
            setError(error, openError);
        else if (package.file().size() == 0)
            setError(error, OfficeMarkdownConverter::tr("File is empty"));
        else
            setError(error, OfficeMarkdownConverter::tr("File is not a valid OpenXML ZIP package"));
        return false;
    }

    ResourceContext context;
    context.assetDirectory = cacheDirectory(path);
    if (!context.assetDirectory.isEmpty())
        platform::makePrivateFolder(context.assetDirectory); // a failure shows as picture notices

    QString markdown;
    if (!converter(package, QFileInfo(path).fileName(), &markdown, &context, error))
        return false;
    if (result) {
        result->markdown = markdown.trimmed() + QLatin1Char('\n');
        result->assetDirectory = context.assetDirectory;
        result->warnings = context.warnings;
    }
    return true;
}

} // namespace office_markdown
