// The update manifest comes from a server: parsing must never crash, and
// whatever it accepts must keep its promises (a version, at most the URL
// bound, URLs of the right schemes, a 32-byte digest or none).
#include "settings/update_manifest.h"

#include <QByteArray>
#include <QUrl>

#include <cstdint>
#include <cstdlib>

extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<int>(size));
    static const QUrl https(QStringLiteral("https://updates.example/a/manifest.json"));
    static const QUrl http(QStringLiteral("http://updates.example/a/manifest.json"));
    for (const QUrl& url : {https, http}) {
        const ManifestParse parse = parseUpdateManifest(body, url, url, QStringLiteral("1.2.3.4"), QStringLiteral("zh_CN"));
        if (!parse.accepted) {
            if (parse.message.isEmpty())
                std::abort();
            continue;
        }
        const UpdateCheckResult& result = parse.result;
        if (result.latestVersion.isEmpty() || result.installerUrls.size() > update_limits::kMaxInstallerUrls
            || (!result.installerSha256.isEmpty() && result.installerSha256.size() != 32))
            std::abort();
        for (const QUrl& installer : result.installerUrls) {
            if (!isUsableUpdateUrl(installer) || (url.scheme() == QLatin1String("https") && installer.scheme() != QLatin1String("https")))
                std::abort();
        }
    }
    return 0;
}
