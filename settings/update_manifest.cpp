/*
 * Turns a manifest body into either an accepted result or one translated failure message. Two
 * layouts are understood: one with a section per platform and architecture, and a flat one whose
 * values may sit in a nested object or at the root. The first is strict and needs a dotted
 * version, a size, a digest and a usable URL, while the flat one may omit the size and digest.
 * parseUpdateManifest picks the layout, then reads version, notes, URLs and digest in turn, and
 * the first failure ends it.
 */
#include "settings/update_manifest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSysInfo>

#include <cmath>

namespace {

// The checker's texts share its translation context.
struct UpdateCheckerTexts {
    Q_DECLARE_TR_FUNCTIONS(UpdateChecker)
};

// A digit run without its leading zeros ("" for zero), so that runs of any
// length compare as numbers: first by length, then digit by digit.
QString significantDigits(const QString& run)
{
    int first = 0;
    while (first < run.size() && run.at(first) == QLatin1Char('0'))
        ++first;
    return run.mid(first);
}

// In the per-architecture layout only the package is read, so a missing value stays empty and is
// not filled from the root. In the flat layout a string in the package wins, and a missing or
// non-string one falls back to the root.
struct ManifestForm {
    bool perArchitecture = false;
    QJsonObject root;
    QJsonObject package;

    QString string(const QString& key) const
    {
        const QJsonValue value = package.value(key);
        if (perArchitecture || value.isString())
            return value.toString();
        return root.value(key).toString();
    }
};

} // namespace

QString updatePlatformKey()
{
    return QStringLiteral("linux");
}

QString updateArchitectureKey()
{
    // This is the architecture Qt was built for, not that of the running kernel. Whatever is not
    // 64-bit ARM is reported as x64.
    const QString cpu = QSysInfo::buildCpuArchitecture();
    if (cpu == QLatin1String("arm64") || cpu == QLatin1String("aarch64"))
        return QStringLiteral("arm64");
    return QStringLiteral("x64");
}

int compareVersionStrings(const QString& a, const QString& b)
{
    static const QRegularExpression separators(QStringLiteral("[^0-9]+"));
    const QStringList left = a.split(separators, Qt::SkipEmptyParts);
    const QStringList right = b.split(separators, Qt::SkipEmptyParts);
    const int count = std::max(left.size(), right.size());
    for (int i = 0; i < count; ++i) {
        // value() gives an empty string past the end, which equals a zero run, so "1.2" and
        // "1.2.0" compare as equal.
        const QString x = significantDigits(left.value(i));
        const QString y = significantDigits(right.value(i));
        // With leading zeros gone, the longer run is the larger number: for "1.10" against "1.9"
        // the second runs have two digits and one, so the result is 1. Runs of equal length can
        // then be compared as text.
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        const int order = x.compare(y);
        if (order != 0)
            return order < 0 ? -1 : 1;
    }
    return 0;
}

QVersionNumber parseStrictVersion(const QString& text)
{
    // Checked by pattern: the suffix index of QVersionNumber::fromString is
    // not reliable on every Qt 5 build.
    static const QRegularExpression dotted(QStringLiteral("^[0-9]+(?:\\.[0-9]+)*$"));
    // Text such as "1.2-beta" gives a null version instead of 1.2; callers recognise that by a
    // segment count of zero.
    return dotted.match(text).hasMatch() ? QVersionNumber::fromString(text) : QVersionNumber();
}

bool isUsableUpdateUrl(const QUrl& url)
{
    return url.isValid() && !url.host(QUrl::FullyDecoded).isEmpty()
        && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

QString releaseNotesFromManifest(const QJsonObject& root, const QJsonObject& package, const QString& version,
                                 const QString& language)
{
    QJsonValue notes = package.value(QLatin1String("notes"));
    // The root's notes count only when the root names the same version, so notes of another
    // release are not shown. A "notes" key that is present but null is not undefined, and
    // therefore ends the search with empty notes.
    if (notes.isUndefined() && root.value(QLatin1String("version")).toString().trimmed() == version)
        notes = root.value(QLatin1String("notes"));
    if (notes.isUndefined()) {
        for (const QJsonValue& entry : root.value(QLatin1String("changelog")).toArray()) {
            const QJsonObject object = entry.toObject();
            if (object.value(QLatin1String("version")).toString().trimmed() == version) {
                notes = object.value(QLatin1String("notes"));
                // The first entry with the version decides, even if it has no notes.
                break;
            }
        }
    }
    if (notes.isObject()) {
        // Every language tag starting with "zh", in either case, prefers the zh-CN text and all
        // others en-US. The other text is used when the preferred one is missing or blank.
        const bool chinese = language.startsWith(QLatin1String("zh"), Qt::CaseInsensitive);
        const QString primary = chinese ? QStringLiteral("zh-CN") : QStringLiteral("en-US");
        const QString secondary = chinese ? QStringLiteral("en-US") : QStringLiteral("zh-CN");
        const QString text = notes.toObject().value(primary).toString().trimmed();
        return text.isEmpty() ? notes.toObject().value(secondary).toString().trimmed() : text;
    }
    return notes.toString().trimmed();
}

ManifestParse parseUpdateManifest(const QByteArray& body, const QUrl& requestUrl, const QUrl& finalUrl,
                                  const QString& installedVersion, const QString& language)
{
    ManifestParse parse;
    // The returned copy may hold a partly filled result, so callers must look at accepted first.
    auto fail = [&parse](const QString& message) {
        parse.accepted = false;
        parse.message = message;
        return parse;
    };
    if (body.size() > update_limits::kMaxManifestBytes)
        return fail(UpdateCheckerTexts::tr("Update check failed: %1").arg(UpdateCheckerTexts::tr("The update information is larger than 1 MiB.")));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return fail(UpdateCheckerTexts::tr("Update information is not valid JSON: %1").arg(error.errorString()));

    UpdateCheckResult& result = parse.result;
    result.currentVersion = installedVersion;
    // Both ends must be https, so a request that began as http does not count even if it was
    // redirected to https.
    result.manifestOverHttps = requestUrl.scheme() == QLatin1String("https") && finalUrl.scheme() == QLatin1String("https");
    result.installerSize = -1;

    ManifestForm form;
    form.root = document.object();
    const QString platform = updatePlatformKey();
    const QString arch = updateArchitectureKey();
    // The mere presence of the platform key selects the strict layout. If its content is unusable
    // the parse fails and does not fall back to the flat layout.
    if (form.root.contains(platform)) {
        form.perArchitecture = true;
        form.package = form.root.value(platform).toObject().value(arch).toObject();
        if (form.package.isEmpty())
            return fail(UpdateCheckerTexts::tr("The update manifest has no Linux package for %1.").arg(arch));
    } else {
        form.package = form.root.value(QLatin1String("installer")).toObject();
        // If neither object exists the package stays empty, and the values are read from the root.
        if (form.package.isEmpty())
            form.package = form.root.value(QLatin1String("update")).toObject();
    }

    result.latestVersion = form.string(QStringLiteral("version")).trimmed();
    // Only an absent version is taken from the root. One that is present but blank or not a string
    // stays empty and fails below.
    if (form.perArchitecture && !form.package.contains(QLatin1String("version")))
        result.latestVersion = form.root.value(QLatin1String("version")).toString().trimmed();
    if (result.latestVersion.isEmpty())
        return fail(UpdateCheckerTexts::tr("Update information is missing the version field"));

    auto addInstallerUrl = [&](const QString& text) {
        if (result.installerUrls.size() >= update_limits::kMaxInstallerUrls)
            return;
        const QUrl candidate(text.trimmed(), QUrl::StrictMode);
        // Unusable entries are skipped without failing the manifest; array elements that are not
        // strings arrive here as empty text.
        if (candidate.isEmpty() || !candidate.isValid())
            return;
        // Relative references are resolved against the address after redirects: "files/a.exe" in a
        // manifest at /u/latest.json becomes /u/files/a.exe. This has to precede the next test,
        // which demands a scheme and a host.
        const QUrl resolved = finalUrl.resolved(candidate);
        if (!isUsableUpdateUrl(resolved) || result.installerUrls.contains(resolved))
            return;
        // A manifest that arrived over https cannot lead to an installer over plain http.
        if (finalUrl.scheme() == QLatin1String("https") && resolved.scheme() != QLatin1String("https"))
            return;
        result.installerUrls.append(resolved);
    };

    if (form.perArchitecture) {
        const QVersionNumber latest = parseStrictVersion(result.latestVersion);
        if (latest.segmentCount() == 0)
            return fail(UpdateCheckerTexts::tr("The update manifest contains an invalid package version."));
        // Normalizing drops trailing zeros, so 1.2.0 is no update for 1.2.
        result.updateAvailable =
            QVersionNumber::compare(latest.normalized(), parseStrictVersion(installedVersion).normalized()) > 0;
        result.releaseNotes = releaseNotesFromManifest(form.root, form.package, result.latestVersion, language);
        const QJsonValue sizeValue = form.package.value(QLatin1String("size"));
        const double size = sizeValue.isDouble() ? sizeValue.toDouble() : -1.0;
        // A missing or non-numeric size became -1 and fails here, as do zero and fractions such as
        // 1024.5. The upper bound keeps the conversion to an integer exact.
        if (!(size > 0 && size <= update_limits::kMaxInstallerSize) || std::floor(size) != size)
            return fail(UpdateCheckerTexts::tr("The update manifest contains an invalid installer size."));
        result.installerSize = static_cast<qint64>(size);
        for (const QJsonValue& url : form.package.value(QLatin1String("urls")).toArray())
            addInstallerUrl(url.toString());
    } else {
        result.updateAvailable = compareVersionStrings(result.latestVersion, installedVersion) > 0;
        result.releaseNotes = form.string(QStringLiteral("whatnews")).trimmed();
        addInstallerUrl(form.string(QStringLiteral("download_url")));
    }

    const QString digest = form.string(QStringLiteral("sha256")).trimmed();
    // The flat layout may leave the digest out, but one that is given must be well formed. In the
    // strict layout an empty digest fails the pattern.
    if (form.perArchitecture || !digest.isEmpty()) {
        static const QRegularExpression hex(QStringLiteral("^[0-9a-fA-F]{64}$"));
        if (!hex.match(digest).hasMatch())
            return fail(UpdateCheckerTexts::tr("Update information contains an invalid SHA-256 digest."));
        // 64 hex digits become 32 raw bytes, the form in which the download's hash is compared.
        result.installerSha256 = QByteArray::fromHex(digest.toLatin1());
    }

    // The strict layout needs a URL even when nothing newer is offered. The flat one needs it only
    // when there is an update to download.
    if (result.installerUrls.isEmpty()) {
        if (form.perArchitecture)
            return fail(UpdateCheckerTexts::tr("The update manifest contains no usable installer URL."));
        if (result.updateAvailable)
            return fail(UpdateCheckerTexts::tr("New version %1 was found, but update information is missing download_url").arg(result.latestVersion));
    }
    parse.accepted = true;
    return parse;
}
