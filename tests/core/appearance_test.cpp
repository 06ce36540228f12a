/*
 * Checks how the stored theme and font size are read, limited and turned into the palette and font
 * of the running application. Values go into the settings store, either through saveAppearance or
 * planted directly, and come back through themeMode and fontPointSize, or take effect through
 * applyConfiguredAppearance. Sizes are limited when saved and again when a font is made, but not
 * when read, and separate tests pin down each of these points. The system theme also depends on a
 * registry value, so the fixture clears both the store and that key around each test. Palette and
 * font belong to the whole process and are put back afterwards.
 */
#include "core/appearance.h"

#include "core/settings_store.h"
#include "platform/registry.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdint>

namespace reg = platform::registry;

namespace {

// Key holding AppsUseLightTheme. The fixture deletes it with everything below it, so no test
// inherits another's system theme.
const QString kPersonalizeKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");

// Gives each test an empty store and returns the application to its earlier look. A QApplication
// must exist before these tests run, because its palette and font are read in SetUp.
class Appearance : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedPalette_ = QApplication::palette();
        savedFont_ = QApplication::font();
        // Cleared before the test as well as after it, so leftovers of an interrupted run cannot
        // count as stored values.
        clearStore();
    }
    void TearDown() override
    {
        clearStore();
        QApplication::setPalette(savedPalette_);
        QApplication::setFont(savedFont_);
    }
    static void clearStore()
    {
        // Removes every setting that openSettings reaches, not just the appearance ones, so the
        // process must run on a store of its own.
        QSettings settings = openSettings();
        settings.clear();
        reg::deleteTree(reg::Hive::CurrentUser, kPersonalizeKey);
    }
    // Writes past saveAppearance and its limits, which lets a test plant values that saving would
    // never produce. The settings object is destroyed on return, so the change is written out
    // before the next reader opens the store.
    static void store(const QString& key, const QVariant& value)
    {
        QSettings settings = openSettings();
        settings.setValue(key, value);
    }
    // Opens the store anew to see what was really saved. A key that is not there gives an invalid
    // QVariant.
    static QVariant stored(const QString& key)
    {
        QSettings settings = openSettings();
        return settings.value(key);
    }

private:
    QPalette savedPalette_;
    QFont savedFont_;
};

} // namespace

TEST_F(Appearance, ParsesAndReadsThemeModeExactly)
{
    // Only the exact lower-case words count. Other case, a leading space or empty text gives
    // System, with no trimming and no error.
    const struct {
        const char* text;
        ThemeMode mode;
    } cases[] = {
        {"light", ThemeMode::Light}, {"dark", ThemeMode::Dark},     {"system", ThemeMode::System},
        {"Dark", ThemeMode::System}, {"LIGHT", ThemeMode::System}, {"", ThemeMode::System},
        {" dark", ThemeMode::System},
    };
    // Each text is checked twice, once in the parser alone and once by way of the store, so both
    // routes must agree.
    for (const auto& c : cases) {
        EXPECT_EQ(parseThemeMode(QString::fromLatin1(c.text)), c.mode) << c.text;
        store(QStringLiteral("appearance/theme"), QString::fromLatin1(c.text));
        EXPECT_EQ(themeMode(), c.mode) << c.text;
    }
    // With no value stored at all the mode is System too, the same as for text that is not
    // recognised.
    clearStore();
    EXPECT_EQ(themeMode(), ThemeMode::System);
}

TEST_F(Appearance, SavesClampedFontSizeAndReadsItUnclamped)
{
    // Saving limits the size to 9 to 16: 20 is stored as 16 and 8.5 as 9, while 12.25 stays as it
    // is. The mode 7 is outside the enum and is stored as "system".
    const struct {
        ThemeMode mode;
        double size;
        const char* theme;
        double storedSize;
    } cases[] = {
        {ThemeMode::Dark, 20, "dark", 16},
        {static_cast<ThemeMode>(7), 8.5, "system", 9},
        {ThemeMode::Light, 12.25, "light", 12.25},
        {ThemeMode::System, 9, "system", 9},
    };
    for (const auto& c : cases) {
        saveAppearance(c.mode, c.size);
        EXPECT_EQ(stored(QStringLiteral("appearance/theme")).toString(), QLatin1String(c.theme));
        EXPECT_DOUBLE_EQ(stored(QStringLiteral("appearance/fontPointSize")).toDouble(), c.storedSize);
        EXPECT_DOUBLE_EQ(fontPointSize(), c.storedSize);
    }

    clearStore();
    // The default applies only when the key is absent. Unreadable text, tested below, gives 0
    // instead.
    EXPECT_DOUBLE_EQ(fontPointSize(), 10.5);
    // Hand-written values are returned as they are; text that is no number reads as 0.
    const struct {
        const char* text;
        double value;
    } written[] = {{"30", 30}, {"4.5", 4.5}, {"big", 0}, {"nan", 0}};
    // No limit is applied on reading, so 30 and 4.5 come back whole. A NaN never equals anything
    // in EXPECT_DOUBLE_EQ, so "nan" passes only if it really reads as 0.
    for (const auto& w : written) {
        store(QStringLiteral("appearance/fontPointSize"), QString::fromLatin1(w.text));
        EXPECT_DOUBLE_EQ(fontPointSize(), w.value) << w.text;
    }
}

TEST_F(Appearance, PalettesCarryTheThemeColours)
{
    // Each row gives one role in both themes. The Shadow colours are translucent, with alpha 45 in
    // light and 150 in dark.
    const struct {
        QPalette::ColorRole role;
        QColor light;
        QColor dark;
    } roles[] = {
        {QPalette::Window, QColor("#fafafa"), QColor("#202124")},
        {QPalette::Base, QColor("#ffffff"), QColor("#282a2d")},
        {QPalette::AlternateBase, QColor("#f5f7fa"), QColor("#303337")},
        {QPalette::WindowText, QColor("#202124"), QColor("#e8eaed")},
        {QPalette::Text, QColor("#202124"), QColor("#e8eaed")},
        {QPalette::ButtonText, QColor("#202124"), QColor("#e8eaed")},
        {QPalette::ToolTipBase, QColor("#ffffff"), QColor("#282a2d")},
        {QPalette::ToolTipText, QColor("#202124"), QColor("#e8eaed")},
        {QPalette::Button, QColor("#f1f3f5"), QColor("#34373b")},
        {QPalette::BrightText, QColor("#ffffff"), QColor("#ffffff")},
        {QPalette::Link, QColor("#0969da"), QColor("#8ab4f8")},
        {QPalette::Highlight, QColor("#0969da"), QColor("#8ab4f8")},
        {QPalette::LinkVisited, QColor("#8250df"), QColor("#c58af9")},
        {QPalette::HighlightedText, QColor("#ffffff"), QColor("#141618")},
        {QPalette::PlaceholderText, QColor("#70757a"), QColor("#8e9196")},
        {QPalette::Shadow, QColor(0, 0, 0, 45), QColor(0x12, 0x12, 0x12, 150)},
    };
    const QPalette light = paletteForTheme(ThemeMode::Light);
    const QPalette dark = paletteForTheme(ThemeMode::Dark);
    for (const auto& r : roles) {
        // Active and inactive windows must look alike, so a colour set for just one group fails.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            // The packed value includes alpha, so a Shadow of the right colour but fully opaque
            // would fail.
            EXPECT_EQ(light.color(group, r.role).rgba(), r.light.rgba()) << int(r.role);
            EXPECT_EQ(dark.color(group, r.role).rgba(), r.dark.rgba()) << int(r.role);
            // A brush can carry the right colour and still paint nothing if its style is not
            // solid, which the colour checks would miss.
            EXPECT_EQ(light.brush(group, r.role).style(), Qt::SolidPattern);
        }
    }
    // Disabled text equals the placeholder colour; other disabled roles keep the table.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        // This is the PlaceholderText colour of the table, #70757a in light and #8e9196 in dark,
        // in place of the normal text colour.
        EXPECT_EQ(light.color(QPalette::Disabled, role), QColor("#70757a"));
        EXPECT_EQ(dark.color(QPalette::Disabled, role), QColor("#8e9196"));
    }
    EXPECT_EQ(dark.color(QPalette::Disabled, QPalette::Base), QColor("#282a2d"));
    // Roles the themes leave alone keep QPalette's defaults.
    EXPECT_EQ(light.color(QPalette::Mid), QPalette().color(QPalette::Mid));
}

TEST_F(Appearance, SystemThemeFollowsAppsUseLightTheme)
{
    const QColor lightWindow("#fafafa");
    const QColor darkWindow("#202124");
    EXPECT_EQ(paletteForTheme(ThemeMode::System).color(QPalette::Window), lightWindow) << "value missing";

    // Only a whole DWORD of 0 means dark. The values 1 and 2 are light, and so are the string "0"
    // with its wrong type and two zero bytes, which are too short for a DWORD.
    const struct {
        std::uint32_t type;
        QByteArray data;
        QColor window;
    } cases[] = {
        {reg::REG_DWORD, reg::encodeDword(0), darkWindow},
        {reg::REG_DWORD, reg::encodeDword(1), lightWindow},
        {reg::REG_DWORD, reg::encodeDword(2), lightWindow},
        {reg::REG_SZ, reg::encodeString(QStringLiteral("0")), lightWindow},
        {reg::REG_DWORD, QByteArray(2, '\0'), lightWindow},
    };
    for (const auto& c : cases) {
        // Asserted because after a failed write the old value would remain, and the check below
        // would judge the previous case.
        ASSERT_EQ(reg::setKeyValue(reg::Hive::CurrentUser, kPersonalizeKey, QStringLiteral("AppsUseLightTheme"), c.type,
                                   c.data),
                  reg::kSuccess);
        EXPECT_EQ(paletteForTheme(ThemeMode::System).color(QPalette::Window), c.window)
            << "type " << c.type << " bytes " << c.data.toHex().constData();
    }
    // An explicit choice ignores the system value (still 0 from above would be dark).
    reg::setKeyValue(reg::Hive::CurrentUser, kPersonalizeKey, QStringLiteral("AppsUseLightTheme"), reg::REG_DWORD,
                     reg::encodeDword(0));
    EXPECT_EQ(paletteForTheme(ThemeMode::Light).color(QPalette::Window), lightWindow);
}

TEST_F(Appearance, UiFontClampsSizeAndPicksFamily)
{
    // The limits are the same 9 and 16 as when saving. NaN compares false with every number, so it
    // needs its own row, and it must come out as 9.
    const struct {
        double requested;
        double expected;
    } sizes[] = {{30, 16}, {16.5, 16}, {0, 9}, {8.99, 9}, {10.5, 10.5}, {qQNaN(), 9}};
    for (const auto& s : sizes)
        EXPECT_DOUBLE_EQ(uiFont(s.requested).pointSizeF(), s.expected) << s.requested;

    const QStringList yaheiOnly {QStringLiteral("Microsoft YaHei"), QStringLiteral("Microsoft YaHei UI")};
    // PingFang SC stands first and Microsoft YaHei UI last, so the English row shows that the
    // language decides the choice and not the order of this list.
    const QStringList all {QStringLiteral("PingFang SC"), QStringLiteral("Microsoft YaHei"),
                           QStringLiteral("Microsoft YaHei UI")};
    // Chinese takes PingFang SC when present, else Microsoft YaHei, while English takes Microsoft
    // YaHei UI. Names must match in case, so the lower-case row finds nothing. An empty result
    // means that no family was picked.
    const struct {
        QLocale::Language language;
        QStringList families;
        const char* family;
    } families[] = {
        {QLocale::English, {QStringLiteral("Microsoft YaHei UI")}, "Microsoft YaHei UI"},
        {QLocale::English, all, "Microsoft YaHei UI"},
        {QLocale::Chinese, yaheiOnly, "Microsoft YaHei"},
        {QLocale::Chinese, all, "PingFang SC"},
        {QLocale::Chinese, {QStringLiteral("microsoft yahei ui")}, ""},
        {QLocale::German, {QStringLiteral("DejaVu Sans")}, ""},
    };
    for (const auto& f : families)
        EXPECT_EQ(uiFontFamily(f.language, f.families), QLatin1String(f.family)) << f.family;
}

TEST_F(Appearance, ApplyConfiguredAppearanceInstallsStoredThemeAndFont)
{
    // 13 lies within the limits, so the same number must reach the application font unchanged.
    saveAppearance(ThemeMode::Dark, 13);
    applyConfiguredAppearance();
    EXPECT_EQ(QApplication::palette().color(QPalette::Base), QColor("#282a2d"));
    // The lightness of #282a2d is about 42 on a scale of 0 to 255, so this holds for the dark base
    // and would fail for the white one.
    EXPECT_LT(QApplication::palette().color(QPalette::Base).lightness(), 128);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 13);
    // Compared without regard to case, so the test does not depend on how Qt keeps the
    // substitute's name.
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("Ubuntu")).contains(QStringLiteral("Arial"), Qt::CaseInsensitive));
    EXPECT_TRUE(
        QFont::substitutes(QStringLiteral("Ubuntu Mono")).contains(QStringLiteral("Menlo"), Qt::CaseInsensitive));

    // Another program's later change is seen by the next call.
    store(QStringLiteral("appearance/theme"), QStringLiteral("light"));
    // The stored 30 is read back unlimited and becomes 16 only when the font is made, as the last
    // check shows.
    store(QStringLiteral("appearance/fontPointSize"), 30);
    // The second call must replace the dark palette and the size 13 that the first one installed,
    // with no restart and no cached settings.
    applyConfiguredAppearance();
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor("#fafafa"));
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), 16);
}

// The fixed-pitch families of a machine with the base fonts, with an office
// suite's extra Noto fonts too, and with other fonts only.
TEST(CodeFontStandIn, PrefersTheFamiliesInTheirOrderElseTakesAny)
{
    // DejaVu Sans Mono comes before Liberation Mono, and that before Noto Sans Mono, wherever they
    // stand in the input: the second row lists DejaVu last and still gets it. With none of the
    // three present the row expects Noto Mono, and an empty list gives an empty name.
    const struct {
        QStringList fixedPitch;
        const char* standIn;
    } cases[] = {
        {{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")}, "DejaVu Sans Mono"},
        {{QStringLiteral("Liberation Mono"), QStringLiteral("Noto Mono"), QStringLiteral("Noto Sans Mono"),
          QStringLiteral("DejaVu Sans Mono")},
         "DejaVu Sans Mono"},
        {{QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono")}, "Liberation Mono"},
        {{QStringLiteral("Noto Mono"), QStringLiteral("Noto Sans Mono")}, "Noto Sans Mono"},
        {{QStringLiteral("Noto Mono"), QStringLiteral("WenQuanYi Micro Hei Mono")}, "Noto Mono"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codeFontStandIn(c.fixedPitch), QLatin1String(c.standIn)) << c.fixedPitch.join(QLatin1Char(',')).toStdString();
}

// The Markdown page and source editor style code as "Menlo, monospace"; where
// no Menlo is installed, code must still come out in a fixed-pitch face, also
// where "monospace" resolves to Noto Sans Mono, which Qt does not count as
// fixed pitch (fonts-noto-mono, which scripts/setup installs).
TEST_F(Appearance, CodeFontNamedInStyleSheetsIsFixedPitch)
{
    // Comes before the document is built, so its fonts are resolved with the configured appearance
    // already in force.
    applyConfiguredAppearance();
    QTextDocument document;
    document.setHtml(QStringLiteral("<html><head><style>code{font-family:Menlo,monospace;}</style></head>"
                                    "<body><p><code>iiii</code></p></body></html>"));
    QTextCursor cursor(document.firstBlock());
    // A cursor reports the format of the character before it, so it steps over the first "i" to
    // read the format of the code text.
    cursor.movePosition(QTextCursor::NextCharacter);
    // QFontInfo describes the font that was really matched. QFont alone would only repeat the
    // requested names and could hide a proportional fallback.
    EXPECT_TRUE(QFontInfo(cursor.charFormat().font()).fixedPitch()) << QFontInfo(cursor.charFormat().font()).family().toStdString();
    // Here Menlo is asked for by itself, so no "monospace" in the list can rescue the result.
    EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("Menlo"))).fixedPitch());
}
