/*
 * Answers where the settings program runs, which version it reports, which handler library belongs
 * to it and which theme it starts with. Each answer has a fallback, so missing or unfit input
 * leads to a default rather than an error.
 */
#include "settings/program_location.h"

#include "core/settings_store.h"
#include "platform/program_files.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#ifndef GLIMRA_VERSION
#define GLIMRA_VERSION ""
#endif

namespace {

constexpr char kFallbackVersion[] = "0.1.905.8";

// The installer's record of the versioned library it put beside the program,
// read through the registry stand-in (never a file named after the key).
QString installedHandlerPath()
{
    namespace reg = platform::registry;
    reg::Value value;
    if (reg::getValue(reg::Hive::CurrentUser, QStringLiteral("Software\\Glimra\\Install"),
                      QStringLiteral("PreviewHandlerPath"), &value)
        != reg::kSuccess)
        return QString();
    // A value of another type is treated like a missing one.
    if (value.type != reg::REG_SZ && value.type != reg::REG_EXPAND_SZ)
        return QString();
    return reg::decodeString(value.data);
}

// "GlimraHandler-1.2.3-45.dll" as this platform names it.
const QRegularExpression& versionedHandlerName()
{
    static const QRegularExpression expression = [] {
        const QString mapped = platform::platformFileName(QStringLiteral("GlimraHandler-0.0.0-0.dll"));
        const QString versioned = QStringLiteral("GlimraHandler-[0-9]+(?:\\.[0-9]+){2,3}-[0-9]+");
        QString pattern = QRegularExpression::escape(mapped);
        pattern.replace(QRegularExpression::escape(QStringLiteral("GlimraHandler-0.0.0-0")), versioned);
        return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'),
                                  QRegularExpression::CaseInsensitiveOption);
    }();
    return expression;
}

} // namespace

QString applicationVersionString()
{
    const QString version = QStringLiteral(GLIMRA_VERSION);
    static const QRegularExpression fourNumbers(QStringLiteral("^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$"));
    return fourNumbers.match(version).hasMatch() ? version : QString::fromLatin1(kFallbackVersion);
}

QString runningExecutableDirectory()
{
    QString folder = QDir::fromNativeSeparators(QFileInfo(platform::programFolder()).absoluteFilePath());
    // The size check keeps the root folder "/" from becoming an empty string.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

QString previewHandlerDllPath()
{
    const QString programFolder = runningExecutableDirectory();
    const QString recorded = installedHandlerPath();
    if (!recorded.isEmpty()) {
        // Canonical paths let a program folder reached through a symbolic link still match.
        // isFile() is tested first, so the recorded folder is known to exist and its canonical
        // path is not empty.
        const QFileInfo info(recorded);
        // The file system is case-sensitive here, so the folders must match exactly.
        if (versionedHandlerName().match(info.fileName()).hasMatch() && info.isFile()
            && QFileInfo(info.absolutePath()).canonicalFilePath() == QFileInfo(programFolder).canonicalFilePath())
            return info.absoluteFilePath();
    }
    return QDir(programFolder).absoluteFilePath(platform::platformFileName(QStringLiteral("GlimraHandler.dll")));
}

ThemeMode startThemeMode()
{
    // The argument list is empty until the application object exists, and the saved theme would
    // then be used.
    return startThemeMode(QCoreApplication::arguments());
}

ThemeMode startThemeMode(const QStringList& arguments)
{
    const int themeAt = arguments.indexOf(QStringLiteral("--screenshot-theme"));
    // With the option as the last argument there is no word to read. That case, and any word other
    // than the exact lower-case two, falls through to the saved theme.
    if (arguments.contains(QStringLiteral("--screenshot")) && themeAt >= 0 && themeAt + 1 < arguments.size()) {
        const QString word = arguments.at(themeAt + 1);
        if (word == QLatin1String("light") || word == QLatin1String("dark"))
            return parseThemeMode(word);
    }
    return themeMode();
}
