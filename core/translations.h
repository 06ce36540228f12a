#pragma once

#include <QLatin1String>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <vector>

// One interface language: its code (also the suffix of the translation files
// and the value stored under "languageMode") and the locale it stands for.
struct LanguageEntry {
    QLatin1String code;
    QLocale::Language language;
    QLocale::Country country;
    QLatin1String englishName;  // translated in the context "Localization"
};

// The 21 interface languages in their fixed order; built once, readable from any thread.
const std::vector<LanguageEntry>& languageTable();
// "system" followed by every code of the table.
QStringList supportedLanguageModes();
// The stored choice when it is exactly one of supportedLanguageModes(), else "system".
QString languageMode();
// The code for the system locale (see languageForLocale).
QString systemLanguage();
// The code for a locale: Chinese by script region, Portuguese by country, every
// Spanish locale "es_MX", other languages by language alone, else "en_US".
QString languageForLocale(const QLocale& locale);
// A table code as is, "system" as systemLanguage(), anything else "en_US".
QString resolveLanguage(const QString& mode);
// The language the interface is translated to.
QString effectiveLanguage();

// Loads fileName from directory and installs it in the application; false when it cannot be loaded.
bool loadTranslator(const QString& directory, const QString& fileName);
// Replaces the translators installed before with "qtbase_<lang>" and
// "glimra_<lang>" from the "translations" folder beside the program.
void installTranslators();
