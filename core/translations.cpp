/*
 * Decides which language the programs show and installs the matching Qt translators.
 * installTranslators runs the whole chain: languageMode reads the stored choice, resolveLanguage
 * turns it into a code from languageTable, going through languageForLocale when the choice is
 * "system", and loadTranslator loads and installs a file for that code. The table's codes serve
 * both as values of the setting and as endings of the translation file names. Installed
 * translators stay in one process-wide list, so a later call can replace them.
 */
#include "core/translations.h"

#include "core/settings_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>

namespace {

// The translators installed by loadTranslator, in installation order.
std::vector<std::unique_ptr<QTranslator>>& installedTranslators()
{
    // Owns the translators: QCoreApplication keeps just their pointers, so they must stay alive
    // here while installed.
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

} // namespace

const std::vector<LanguageEntry>& languageTable()
{
    // languageForLocale takes the first entry of a language, so order would matter where a
    // language appears twice; Chinese and Portuguese, which do, are settled there before the table
    // is searched. QT_TRANSLATE_NOOP only marks the names for extraction, so they are stored
    // untranslated.
    static const std::vector<LanguageEntry> table = {
        {QLatin1String("ru_RU"), QLocale::Russian, QLocale::RussianFederation,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Russian"))},
        {QLatin1String("tr_TR"), QLocale::Turkish, QLocale::Turkey,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Turkish (Turkey)"))},
        {QLatin1String("el_GR"), QLocale::Greek, QLocale::Greece,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Greek (Greece)"))},
        {QLatin1String("de_DE"), QLocale::German, QLocale::Germany,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "German (Germany)"))},
        {QLatin1String("it_IT"), QLocale::Italian, QLocale::Italy,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Italian (Italy)"))},
        {QLatin1String("cs_CZ"), QLocale::Czech, QLocale::CzechRepublic,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Czech (Czech Republic)"))},
        {QLatin1String("ja_JP"), QLocale::Japanese, QLocale::Japan,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Japanese (Japan)"))},
        {QLatin1String("ko_KR"), QLocale::Korean, QLocale::SouthKorea,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Korean"))},
        {QLatin1String("fr_FR"), QLocale::French, QLocale::France,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "French (France)"))},
        {QLatin1String("pl_PL"), QLocale::Polish, QLocale::Poland,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Polish (Poland)"))},
        {QLatin1String("sv_SE"), QLocale::Swedish, QLocale::Sweden,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Swedish"))},
        {QLatin1String("lt_LT"), QLocale::Lithuanian, QLocale::Lithuania,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Lithuanian"))},
        {QLatin1String("zh_CN"), QLocale::Chinese, QLocale::China,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Simplified Chinese (Mainland China)"))},
        {QLatin1String("zh_TW"), QLocale::Chinese, QLocale::Taiwan,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Traditional Chinese (Taiwan)"))},
        {QLatin1String("en_US"), QLocale::English, QLocale::UnitedStates,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "English (United States)"))},
        {QLatin1String("nl_NL"), QLocale::Dutch, QLocale::Netherlands,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Dutch (Netherlands)"))},
        {QLatin1String("pt_BR"), QLocale::Portuguese, QLocale::Brazil,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Portuguese (Brazil)"))},
        {QLatin1String("pt_PT"), QLocale::Portuguese, QLocale::Portugal,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Portuguese (Portugal)"))},
        {QLatin1String("es_MX"), QLocale::Spanish, QLocale::Mexico,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Spanish (Mexico)"))},
        {QLatin1String("vi_VN"), QLocale::Vietnamese, QLocale::Vietnam,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Vietnamese (Vietnam)"))},
        {QLatin1String("ar_JO"), QLocale::Arabic, QLocale::Jordan,
         QLatin1String(QT_TRANSLATE_NOOP("Localization", "Arabic (Jordan)"))},
    };
    return table;
}

QStringList supportedLanguageModes()
{
    QStringList modes {QStringLiteral("system")};
    for (const LanguageEntry& entry : languageTable())
        modes << entry.code;
    return modes;
}

QString languageMode()
{
    QSettings settings = openSettings();
    const QString stored = settings.value(QLatin1String(settings_keys::kLanguageMode), QStringLiteral("system")).toString();
    // A value outside the list, or one that differs in case such as de_de, counts as "system".
    return supportedLanguageModes().contains(stored, Qt::CaseSensitive) ? stored : QStringLiteral("system");
}

QString languageForLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // Hong Kong and Macau share the Taiwan texts; other countries, such as Singapore, get
        // zh_CN.
        switch (locale.country()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macau:
            return QStringLiteral("zh_TW");
        default:
            return QStringLiteral("zh_CN");
        }
    case QLocale::Portuguese:
        // Angola, like other countries except Portugal, gets pt_BR.
        return locale.country() == QLocale::Portugal ? QStringLiteral("pt_PT") : QStringLiteral("pt_BR");
    case QLocale::Spanish:
        // The table has a single Spanish entry, so a locale of Spain gets it too.
        return QStringLiteral("es_MX");
    default:
        break;
    }
    for (const LanguageEntry& entry : languageTable()) {
        // Only the language counts here: a German locale of Austria gives de_DE. A language
        // without an entry, such as Finnish, falls through to en_US.
        if (entry.language == locale.language())
            return entry.code;
    }
    return QStringLiteral("en_US");
}

QString systemLanguage()
{
    return languageForLocale(QLocale::system());
}

QString resolveLanguage(const QString& mode)
{
    // A code from the table is taken as it is, whatever the system's locale.
    for (const LanguageEntry& entry : languageTable()) {
        if (mode == entry.code)
            return mode;
    }
    if (mode == QLatin1String("system"))
        return systemLanguage();
    // languageMode lets through only table codes and "system", so this fallback serves other
    // values passed in directly, including an empty one.
    return QStringLiteral("en_US");
}

QString effectiveLanguage()
{
    return resolveLanguage(languageMode());
}

bool loadTranslator(const QString& directory, const QString& fileName)
{
    auto translator = std::make_unique<QTranslator>();
    // QTranslator also tries shorter names, cut at an underscore or dot, so qtbase_de_DE can be
    // served by qtbase_de.qm. After a failed load the new translator is destroyed and the
    // installed ones stay as they are.
    if (!translator->load(fileName, directory))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // Moving the unique_ptr leaves the QTranslator at the same address, so the pointer given to Qt
    // stays valid.
    installedTranslators().push_back(std::move(translator));
    return true;
}

void installTranslators()
{
    // The old translators go first; otherwise a second call would stack the new language on the
    // old one, and texts missing from the new would appear in the old. They are taken out of Qt
    // before clear() destroys them.
    auto& translators = installedTranslators();
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());
    translators.clear();

    const QString directory = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("translations"));
    const QString language = effectiveLanguage();
    // Qt consults the translator installed last first, so the program's own texts win.
    loadTranslator(directory, QStringLiteral("qtbase_%1").arg(language));
    // The results of both loads are ignored: where no file is found, the texts stay as written in
    // the source.
    loadTranslator(directory, QStringLiteral("glimra_%1").arg(language));
}
