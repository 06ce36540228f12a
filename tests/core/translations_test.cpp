/*
 * Checks how the stored language setting becomes a table code and then installed translations.
 * Tests write or remove the languageMode key through the fixture, then call languageMode(),
 * effectiveLanguage() or installTranslators(), which take the mode from the settings.
 * languageForLocale() and resolveLanguage() are tested with direct arguments instead. Settings and
 * installed translators outlive a single test, so the fixture clears the key before and after each
 * one and reinstalls at the end. The last two tests also need compiled .qm files in a translations
 * folder beside the test executable.
 */
#include "core/translations.h"

#include "core/settings_store.h"
#include "tests/support/test_environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class Translations : public ::testing::Test {
protected:
    void SetUp() override { setMode(QVariant()); }
    // The key goes first because installTranslators() acts on the stored mode; the other way
    // round, the language of the finished test would be installed again.
    void TearDown() override
    {
        setMode(QVariant());
        installTranslators();  // back to the sandbox's system language
    }
    // An invalid QVariant removes the key, which differs from storing an empty string: that is a
    // valid QVariant and gets written. The QSettings object is local, so its changes are flushed
    // when it is destroyed, before the caller reads the mode.
    static void setMode(const QVariant& mode)
    {
        QSettings settings = openSettings();
        if (mode.isValid())
            settings.setValue(QStringLiteral("languageMode"), mode);
        else
            settings.remove(QStringLiteral("languageMode"));
    }
    // Looks the text up at the moment of the call, so the result shows which translator is active;
    // without a match translate() returns the source text.
    static QString close() { return QCoreApplication::translate("WindowControls", "Close"); }
};

} // namespace

TEST_F(Translations, TableAndModesKeepTheirOrder)
{
    const auto& table = languageTable();
    ASSERT_EQ(table.size(), 21u);
    EXPECT_EQ(&table, &languageTable());
    EXPECT_EQ(table[0].code, QLatin1String("ru_RU"));
    EXPECT_EQ(table[3].code, QLatin1String("de_DE"));
    EXPECT_EQ(table[3].englishName, QLatin1String("German (Germany)"));
    EXPECT_EQ(table[13].country, QLocale::Taiwan);
    EXPECT_EQ(table[20].code, QLatin1String("ar_JO"));

    const QStringList modes = supportedLanguageModes();
    // One more than the 21 table entries, because "system" stands in front of the table's codes.
    ASSERT_EQ(modes.size(), 22);
    EXPECT_EQ(modes.first(), QLatin1String("system"));
    EXPECT_EQ(modes.last(), QLatin1String("ar_JO"));
    for (const LanguageEntry& entry : table) {
        // Each code names its own locale.
        const QLocale locale(entry.language, entry.country);
        EXPECT_EQ(locale.language(), entry.language) << entry.code.data();
        EXPECT_EQ(locale.country(), entry.country) << entry.code.data();
        EXPECT_TRUE(modes.contains(entry.code));
    }
}

TEST_F(Translations, StoredModeMustMatchExactly)
{
    EXPECT_EQ(languageMode(), QLatin1String("system"));
    const struct {
        const char* stored;
        const char* mode;
    } cases[] = {
        {"ja_JP", "ja_JP"}, {"system", "system"}, {"de_de", "system"}, {"de", "system"},
        {"", "system"},     {" ja_JP", "system"}, {"System", "system"},
    };
    for (const auto& c : cases) {
        setMode(QString::fromLatin1(c.stored));
        EXPECT_EQ(languageMode(), QLatin1String(c.mode)) << c.stored;
    }
    setMode(QStringLiteral("ja_JP"));
    EXPECT_EQ(effectiveLanguage(), QLatin1String("ja_JP"));
    // A code in the wrong case counts as "system", so the result is the system language and not
    // de_DE.
    setMode(QStringLiteral("de_de"));
    EXPECT_EQ(effectiveLanguage(), systemLanguage());
}

TEST_F(Translations, LocalesMapToTableCodes)
{
    // The country decides within Chinese and Portuguese: Macau gives zh_TW but Singapore zh_CN,
    // Angola pt_BR but Portugal pt_PT. Finnish has no entry of its own and ends at en_US.
    const struct {
        QLocale::Language language;
        QLocale::Country country;
        const char* code;
    } cases[] = {
        {QLocale::Chinese, QLocale::HongKong, "zh_TW"},   {QLocale::Chinese, QLocale::Macau, "zh_TW"},
        {QLocale::Chinese, QLocale::Taiwan, "zh_TW"},     {QLocale::Chinese, QLocale::Singapore, "zh_CN"},
        {QLocale::Chinese, QLocale::China, "zh_CN"},      {QLocale::Portuguese, QLocale::Angola, "pt_BR"},
        {QLocale::Portuguese, QLocale::Portugal, "pt_PT"}, {QLocale::Spanish, QLocale::Spain, "es_MX"},
        {QLocale::German, QLocale::Austria, "de_DE"},     {QLocale::Finnish, QLocale::Finland, "en_US"},
        {QLocale::English, QLocale::UnitedKingdom, "en_US"}, {QLocale::Arabic, QLocale::Egypt, "ar_JO"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(languageForLocale(QLocale(c.language, c.country)), QLatin1String(c.code)) << c.code;

    EXPECT_EQ(resolveLanguage(QStringLiteral("ja_JP")), QLatin1String("ja_JP"));
    EXPECT_EQ(resolveLanguage(QStringLiteral("system")), systemLanguage());
    // An unknown code gives English here, while the same text as a stored mode would read as
    // "system".
    EXPECT_EQ(resolveLanguage(QStringLiteral("JA_JP")), QLatin1String("en_US"));
    EXPECT_EQ(resolveLanguage(QStringLiteral("xx_XX")), QLatin1String("en_US"));
    EXPECT_EQ(systemLanguage(), languageForLocale(QLocale::system()));
}

TEST_F(Translations, InstallTranslatorsReplacesThePreviousLanguage)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/glimra_de_DE.qm"))) << folder.toStdString();

    setMode(QStringLiteral("de_DE"));
    installTranslators();
    installTranslators();
    EXPECT_EQ(close(), QStringLiteral("Schlie\u00dfen"));
    EXPECT_EQ(QCoreApplication::translate("Localization", "German (Germany)"), QLatin1String("Deutsch (Deutschland)"));

    setMode(QStringLiteral("zh_CN"));
    installTranslators();
    EXPECT_EQ(close(), QStringLiteral("\u5173\u95ed"));

    // English shows the source texts; nothing of the earlier languages stays installed.
    setMode(QStringLiteral("en_US"));
    installTranslators();
    EXPECT_EQ(close(), QLatin1String("Close"));
}

TEST_F(Translations, LoadTranslatorReportsMissingFiles)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    EXPECT_FALSE(loadTranslator(glimra_test::makeTempDir(QStringLiteral("empty")), QStringLiteral("glimra_de_DE")));
    EXPECT_FALSE(loadTranslator(folder, QStringLiteral("glimra_xx_XX")));
    const QString broken = glimra_test::writeFile(glimra_test::makeTempDir(QStringLiteral("broken"))
                                                      + QStringLiteral("/glimra_de_DE.qm"),
                                                  QByteArray("not a translation file"));
    // This file exists, so the refusal must come from its content; the next check shows that none
    // of the failed loads changed the texts.
    EXPECT_FALSE(loadTranslator(QFileInfo(broken).absolutePath(), QStringLiteral("glimra_de_DE")));
    EXPECT_EQ(close(), QLatin1String("Close"));

    EXPECT_TRUE(loadTranslator(folder, QStringLiteral("glimra_de_DE")));
    EXPECT_EQ(close(), QStringLiteral("Schlie\u00dfen"));
}
