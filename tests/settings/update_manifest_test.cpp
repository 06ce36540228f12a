/*
 * Builds small JSON manifests in memory and checks whether parseUpdateManifest accepts them, how a
 * refusal message begins and which fields an accepted result carries. The helpers form a chain:
 * package() gives a valid entry, perArch() nests it under the running platform and architecture,
 * and parse() supplies default URLs, installed version and language. A table row therefore states
 * just its deviation from a valid manifest. The last test calls the version and URL helpers
 * directly, without a manifest.
 */
#include "settings/update_manifest.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// Sixty-four hex digits is the full length of a SHA-256 digest. It decodes to 32 bytes of 0xaa,
// which the accepted-fields test compares against.
const QString kDigest = QString(64, QLatin1Char('a'));
const QUrl kHttps(QStringLiteral("https://updates.example/glimra/manifest.json"));
const QUrl kHttp(QStringLiteral("http://updates.example/glimra/manifest.json"));

// The keys come from the running build, so the nested entry is the one the parser looks up on
// whatever machine runs the test. Fields in extra land at the root, beside the platform object.
QByteArray perArch(const QJsonObject& package, const QJsonObject& extra = QJsonObject())
{
    QJsonObject root = extra;
    // Inserted after extra is copied, so an entry in extra with the platform's own key would be
    // replaced.
    root.insert(updatePlatformKey(), QJsonObject {{updateArchitectureKey(), package}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Starts from a complete entry and applies overrides by key. A null override removes the key,
// which is how the rows ask for a missing field; a literal JSON null can't be expressed through
// this helper.
QJsonObject package(const QJsonObject& overrides = QJsonObject())
{
    QJsonObject object {{"version", "2.0.0"},
                        {"size", 1024},
                        {"sha256", kDigest},
                        {"urls", QJsonArray {"https://cdn.example/GlimraSetup.bin"}}};
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (it.value().isNull())
            object.remove(it.key());
        else
            object.insert(it.key(), it.value());
    }
    return object;
}

// Passes one URL for both URL parameters of the parser. A test that needs them to differ has to
// call parseUpdateManifest itself.
ManifestParse parse(const QByteArray& body, const QUrl& url = kHttps, const QString& installed = QStringLiteral("1.0.0.0"),
                    const QString& language = QStringLiteral("en_US"))
{
    return parseUpdateManifest(body, url, url, installed, language);
}

// Covers the nested form, keyed by platform and architecture, and the flat form with its fields at
// the root or under "update". The parser tells them apart by content: a manifest listing just
// another system gets the flat form's missing-version message, while an empty package for this
// system gets the no-package message.
TEST(UpdateManifestTest, FailureMessagesOfBothForms)
{
    const QString arch = updateArchitectureKey();
    struct Case {
        const char* name;
        QByteArray body;
        QString message;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {"accepted", perArch(package()), QString()},
        {"not JSON", "nope", "Update information is not valid JSON: "},
        {"array", "[]", "Update information is not valid JSON: "},
        {"empty package", perArch(QJsonObject()), QStringLiteral("The update manifest has no Linux package for %1.").arg(arch)},
        {"another system only", R"({"windows":{"x64":{"version":"2.0"}}})", "Update information is missing the version field"},
        {"no version", perArch(package({{"version", QJsonValue::Null}})), "Update information is missing the version field"},
        {"root version", perArch(package({{"version", QJsonValue::Null}}), {{"version", "2.1"}}), QString()},
        {"beta version", perArch(package({{"version", "1.2.3-beta"}})), "The update manifest contains an invalid package version."},
        {"size 0", perArch(package({{"size", 0}})), "The update manifest contains an invalid installer size."},
        {"size -5", perArch(package({{"size", -5}})), "The update manifest contains an invalid installer size."},
        {"size 1.5", perArch(package({{"size", 1.5}})), "The update manifest contains an invalid installer size."},
        {"no size", perArch(package({{"size", QJsonValue::Null}})), "The update manifest contains an invalid installer size."},
        {"largest size", perArch(package({{"size", 9007199254740991.0}})), QString()},
        {"digest of 63", perArch(package({{"sha256", QString(63, QLatin1Char('a'))}})),
         "Update information contains an invalid SHA-256 digest."},
        {"no digest", perArch(package({{"sha256", QJsonValue::Null}})), "Update information contains an invalid SHA-256 digest."},
        {"http installer under https", perArch(package({{"urls", QJsonArray {"http://cdn.example/a.bin"}}})),
         "The update manifest contains no usable installer URL."},
        {"flat, no digest", R"({"version":"2.0","download_url":"https://cdn.example/a.bin"})", QString()},
        {"flat, update without URL", R"({"update":{"version":"2.0"}})",
         "New version 2.0 was found, but update information is missing download_url"},
        {"flat, same version without URL", R"({"version":"1.0"})", QString()},
        {"too large", QByteArray(int(update_limits::kMaxManifestBytes) + 1, ' '),
         "Update check failed: The update information is larger than 1 MiB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ManifestParse result = parse(c.body);
        EXPECT_EQ(result.accepted, c.message.isEmpty());
        // A prefix match, because the JSON error rows end where the parser's own detail begins. An
        // empty prefix matches any message, so accepted rows depend on the check above.
        EXPECT_TRUE(result.message.startsWith(c.message)) << result.message.toStdString();
    }
}

// Three manifests: one with a crowded URL list and localized notes, one fetched over plain http,
// and one whose version equals the installed one.
TEST(UpdateManifestTest, AcceptedFieldsUrlsAndNotes)
{
    QJsonArray urls;
    // Twelve distinct paths must be no fewer than kMaxInstallerUrls, or the size check below could
    // not hold.
    for (int i = 0; i < 12; ++i)
        urls.append(QStringLiteral("/files/setup-%1.bin").arg(i));
    urls.insert(1, QStringLiteral("/files/setup-0.bin"));  // listed twice, kept once
    urls.insert(2, 7);                                     // not a string
    // The notes for the requested language are empty, so the English ones are used, with the
    // surrounding spaces trimmed.
    const QJsonObject notes {{"zh-CN", ""}, {"en-US", " English notes "}};
    // The two URLs name different hosts on purpose. The relative installer paths must resolve
    // against the second one, mirror.example, and a leading slash drops its /a/b/ directory.
    const ManifestParse result = parseUpdateManifest(perArch(package({{"urls", urls}, {"notes", notes}})), kHttps,
                                                     QUrl(QStringLiteral("https://mirror.example/a/b/manifest.json")),
                                                     QStringLiteral("1.0.0.0"), QStringLiteral("zh_CN"));
    ASSERT_TRUE(result.accepted) << result.message.toStdString();
    EXPECT_TRUE(result.result.updateAvailable);
    EXPECT_TRUE(result.result.manifestOverHttps);
    EXPECT_EQ(result.result.installerSize, 1024);
    EXPECT_EQ(result.result.installerSha256, QByteArray(32, char(0xaa)));
    EXPECT_EQ(result.result.releaseNotes, QStringLiteral("English notes"));
    // Fatal on mismatch, since first() and at(1) below need a list of at least two entries.
    ASSERT_EQ(result.result.installerUrls.size(), update_limits::kMaxInstallerUrls);
    EXPECT_EQ(result.result.installerUrls.first(), QUrl(QStringLiteral("https://mirror.example/files/setup-0.bin")));
    // The input begins setup-0, setup-0, 7, setup-1. Finding setup-1 at index 1 shows that the
    // duplicate and the number were dropped without leaving gaps or using up places.
    EXPECT_EQ(result.result.installerUrls.at(1), QUrl(QStringLiteral("https://mirror.example/files/setup-1.bin")));

    // Over plain http the record says so, and http installers are taken.
    const ManifestParse plain = parse(perArch(package({{"urls", QJsonArray {"http://cdn.example/a.bin"}}})), kHttp);
    ASSERT_TRUE(plain.accepted);
    EXPECT_FALSE(plain.result.manifestOverHttps);
    EXPECT_EQ(plain.result.installerUrls.size(), 1);

    // 2.0 against an installed 2.0.0 is no update; notes from the changelog; language ZH-tw tries zh-CN first.
    const QJsonObject changelog {{"changelog", QJsonArray {QJsonObject {{"version", "2.0"}, {"notes", QJsonObject {{"zh-CN", "中文"}, {"en-US", "en"}}}}}}};
    const ManifestParse same = parse(perArch(package({{"version", "2.0"}}), changelog), kHttps, QStringLiteral("2.0.0"),
                                     QStringLiteral("ZH-tw"));
    ASSERT_TRUE(same.accepted);
    EXPECT_FALSE(same.result.updateAvailable);
    EXPECT_EQ(same.result.releaseNotes, QStringLiteral("中文"));
}

// Versions compare run by run as numbers, with other characters acting as separators and absent
// runs counting as zero.
TEST(UpdateManifestTest, VersionComparisonByDigitRuns)
{
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Leading zeros do not matter: 00000000000000000001 is 1, which is below 9. Twenty nines
    // exceed an unsigned 64-bit integer, so those rows fail if a run is converted to a machine
    // integer and overflows. In the last row 905 is below 1000, although a text comparison would
    // say the opposite.
    const std::vector<Case> cases = {
        {"1.10", "1.9", 1},
        {"1.2", "1.2.0", 0},
        {"v1-2", "1.2", 0},
        {"1.00000000000000000001", "1.9", -1},
        {"1.99999999999999999999", "1.9", 1},
        {"1.99999999999999999999", "1.99999999999999999998", 1},
        {"2", "10", -1},
        {"", "0.0", 0},
        {"0.1.905.8", "0.1.1000.0", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(compareVersionStrings(QLatin1String(c.a), QLatin1String(c.b)), c.expected);
        // Swapping the operands must flip the sign, so each row also checks the opposite
        // direction; equal versions stay 0.
        EXPECT_EQ(compareVersionStrings(QLatin1String(c.b), QLatin1String(c.a)), -c.expected);
    }
    // The strict parser does not trim: one trailing space yields a null version, unlike the
    // tolerant comparison above.
    EXPECT_TRUE(parseStrictVersion(QStringLiteral("1.2.3 ")).isNull());
    EXPECT_EQ(parseStrictVersion(QStringLiteral("1.4.2")), QVersionNumber(1, 4, 2));
    EXPECT_FALSE(isUsableUpdateUrl(QUrl(QStringLiteral("ftp://host/x"))));
    // Three slashes leave the host empty, which makes the URL unusable despite its https scheme.
    EXPECT_FALSE(isUsableUpdateUrl(QUrl(QStringLiteral("https:///x"))));
    // This helper accepts plain http. The refusal of http installers under an https manifest, seen
    // in the first test, is a separate rule of the parser.
    EXPECT_TRUE(isUsableUpdateUrl(QUrl(QStringLiteral("http://host/x"))));
}

} // namespace
