/*
 * Gives the programs one per-user settings store and turns stored values and environment variables
 * into typed choices. Stored values go through openSettings, which prepares the file at
 * settingsFilePath before QSettings touches it; the getters then read one key each. The Office
 * preview modes and the page-making switches come from the environment instead and do not touch
 * the store.
 */
#include "core/settings_store.h"

#include "core/render_request.h"
#include "platform/file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char kOrganisation[] = "Glimra";
const char kApplication[] = "GlimraSettings";

// Creates the file owner-only before QSettings first writes it; QSettings
// keeps the permissions of an existing file when it saves.
void ensurePrivateFile(const QString& path)
{
    // The folder is prepared first because the file goes into it.
    platform::makePrivateFolder(QFileInfo(path).absolutePath());
    platform::ensureOwnerOnlyFile(path);
}

} // namespace

QString settingsFilePath()
{
    // Must spell the path that QSettings derives from the same organisation and application in
    // openSettings; if the two differed, the owner-only permissions would go to another file.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QLatin1String(kOrganisation) + QLatin1Char('/') + QLatin1String(kApplication) + QStringLiteral(".conf");
}

QSettings openSettings()
{
    ensurePrivateFile(settingsFilePath());
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QLatin1String(kOrganisation),
                     QLatin1String(kApplication));
}

MarkdownMode parseMarkdownMode(const QString& text)
{
    // Any text other than "source", in whatever letter case, gives Rendered, so an unknown or
    // empty value falls back to it.
    return text.compare(QLatin1String("source"), Qt::CaseInsensitive) == 0 ? MarkdownMode::Source
                                                                             : MarkdownMode::Rendered;
}

MarkdownMode markdownMode()
{
    QSettings settings = openSettings();
    return parseMarkdownMode(settings.value(QLatin1String(settings_keys::kMarkdownMode), QStringLiteral("rendered")).toString());
}

bool pdfRenderAsMarkdown()
{
    QSettings settings = openSettings();
    return settings.value(QLatin1String(settings_keys::kPdfRenderAsMarkdown), false).toBool();
}

QString lastBrowserPath()
{
    QSettings settings = openSettings();
    const QString stored = settings.value(QLatin1String(settings_keys::kLastBrowserPath)).toString();
    if (stored.isEmpty())
        return QString();
    const QFileInfo info(stored);
    if (!info.exists() || !info.isDir())
        return QString();
    return info.absoluteFilePath();
}

void setLastBrowserPath(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // A path that is not a folder yields its parent: /a/b.txt stores /a, and so does a missing
    // /a/b as long as /a exists.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    if (folder.isEmpty() || !QFileInfo::exists(folder))
        return;
    QSettings settings = openSettings();
    settings.setValue(QLatin1String(settings_keys::kLastBrowserPath), QDir(folder).absolutePath());
}

OfficePreviewMode officePreviewMode()
{
    const QString mode = qEnvironmentVariable("GLIMRA_OFFICE_PREVIEW_MODE").trimmed().toLower();
    if (mode == QLatin1String("auto"))
        return OfficePreviewMode::Auto;
    if (mode == QLatin1String("text-document"))
        return OfficePreviewMode::TextDocument;
    if (mode == QLatin1String("markdown"))
        return OfficePreviewMode::Markdown;
    // Unset, empty and unknown values end here; the trimming and lower-casing above let " Auto "
    // match.
    return OfficePreviewMode::Native;
}

bool officeTextDocumentPreviewEnabled()
{
    return qEnvironmentVariable("GLIMRA_OFFICE_TEXT_DOCUMENT_PREVIEW") == QLatin1String("1");
}

RenderSwitches renderSwitches()
{
    RenderSwitches switches;
    // Only the exact text 0 turns these two off; an unset variable reads as empty and leaves them
    // on.
    switches.docViaModel = qgetenv("GLIMRA_DOC_VIA_MODEL") != "0";
    switches.docxViaModel = qgetenv("GLIMRA_DOCX_VIA_MODEL") != "0";
    // Any non-empty value counts as on, even 0.
    switches.docxVerboseLayout = !qEnvironmentVariableIsEmpty("GLIMRA_DOCX_VERBOSE_LAYOUT");
    switches.dump.folder = QString::fromLocal8Bit(qgetenv("GLIMRA_OFFICE_DUMP_DIR"));
    switches.dump.only = !qEnvironmentVariableIsEmpty("GLIMRA_OFFICE_DUMP_ONLY");
    bool ok = false;
    const int maxPages = QString::fromLocal8Bit(qgetenv("GLIMRA_OFFICE_DUMP_MAX_PAGES")).toInt(&ok, 10);
    // The text 12 gives 12; text that is no number, an overflow, zero and negative numbers give 0.
    switches.dump.maxPages = ok && maxPages > 0 ? maxPages : 0;
    return switches;
}
