/*
 * Supplies the look of the settings program as a font, a palette and a style sheet. The theme is
 * decided once, in settingsPalette; settingsStyleSheet then works out light or dark again from the
 * palette's Window colour, so no theme flag is passed between them. The sheet starts as a template
 * joined from kSettingsRules, and each @NAME@ mark in it is replaced from kPlaceholders. A new
 * mark therefore needs a row in that table, or it stays in the sheet as raw text.
 */
#include "settings/settings_appearance.h"

#include "viewer/qwk/style_agent.h"

#include <QFontDatabase>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// One row of the sheet. Row order matters, because between selectors of equal weight the later one
// wins: a pressed button is normally hovered as well, and shows the pressed colour because
// QPushButton:pressed stands after QPushButton:hover. In the same way a selected navigation item
// keeps its selected colour under the mouse.
struct Rule {
    // May list several selectors separated by commas. The names after # must equal the object
    // names set on the widgets, such as dialogCloseButton in CustomMessageDialog.
    const char* selector;
    // Holds the text between the braces, which settingsStyleTemplate adds.
    const char* declarations;
};

// The settings program's style sheet, one rule per row: selector, then the
// declarations; filled per theme by settingsStyleSheet.
constexpr Rule kSettingsRules[] = {
    {"QMainWindow, QDialog", "background:@WINDOW@; color:@TEXT@;"},
    {"QWidget#settingsSidebar", "background:@SURFACE@; border-right:1px solid @SUBTLE_BORDER@;"},
    {"QLabel#brandTitle", "color:@TEXT@; font-size:18px; font-weight:700; background:transparent;"},
    {"QLabel#sidebarVersion", "color:@MUTED@; background:transparent;"},
    {"QStackedWidget#settingsPages", "background:@WINDOW@;"},
    {"QLabel#pageTitle", "color:@TEXT@; font-size:22px; font-weight:700; background:transparent;"},
    {"QLabel#pageSubtitle", "color:@MUTED@; background:transparent;"},
    {"QFrame#settingsCard", "background:@SURFACE@; border:1px solid @SUBTLE_BORDER@; border-radius:8px;"},
    {"QWidget#addFormatPanel", "background:@ALTERNATE@; border:1px dashed @BORDER@; border-radius:8px;"},
    {"QLabel#addFormatIcon", "background:@SURFACE@; color:@HIGHLIGHT@; border:1px solid @SUBTLE_BORDER@; border-radius:13px; font-size:18px; font-weight:700;"},
    {"QLabel#cardTitle", "color:@TEXT@; font-weight:700; background:transparent;"},
    {"QListWidget#settingsNav", "background:transparent; color:@TEXT@; border:0; outline:0;"},
    {"QListWidget#settingsNav::item", "min-height:30px; padding:5px 8px; border-radius:6px;"},
    {"QListWidget#settingsNav::item:hover", "background:@HOVER@;"},
    {"QListWidget#settingsNav::item:selected", "background:@PRESSED@; color:@TEXT@; font-weight:600;"},
    {"QDialog#customDialog", "border:1px solid @BORDER@;"},
    {"QWidget#titleBar", "background:@WINDOW@; border-bottom:1px solid @SUBTLE_BORDER@;"},
    {"QWidget#dialogTitleBar", "background:@WINDOW@; border-bottom:1px solid @SUBTLE_BORDER@;"},
    {"QLabel#windowTitle", "color:@TEXT@; font-weight:600; padding-left:2px;"},
    {"QLabel#dialogTitle", "color:@TEXT@; font-weight:600; padding-left:2px;"},
    {"QLabel#fieldLabel", "color:@MUTED@; background:transparent;"},
    {"QLabel#summary", "background:@SURFACE@; color:@TEXT@; border:1px solid @SUBTLE_BORDER@; border-radius:6px; padding:12px 14px;"},
    {"QLabel#toast", "background:@TOAST_BG@; color:@TOAST_TEXT@; border:1px solid @TOAST_BORDER@; border-radius:8px; padding:10px 18px;"},
    {"QLabel#dialogMessage", "color:@TEXT@; background:transparent;"},
    {"QLabel#dialogIcon", "background:transparent;"},
    {"QPushButton", "background:@BUTTON@; color:@TEXT@; border:1px solid @BORDER@; border-radius:4px; padding:6px 12px;"},
    {"QPushButton:hover", "background:@HOVER@;"},
    {"QPushButton:pressed", "background:@PRESSED@;"},
    {"QPushButton:disabled", "color:@MUTED@; background:@ALTERNATE@; border-color:@SUBTLE_BORDER@;"},
    {"QPushButton#tableActionButton", "background:@BUTTON@; color:@TEXT@; border:0; border-radius:0; padding:0 8px;"},
    {"QPushButton#tableActionButton:hover", "background:@HOVER@;"},
    {"QPushButton#tableActionButton:pressed", "background:@PRESSED@;"},
    {"QLineEdit, QSpinBox", "background:@SURFACE@; color:@TEXT@; border:1px solid @BORDER@; border-radius:6px; padding:6px 10px;"},
    {"QLineEdit:hover, QSpinBox:hover", "border-color:@HIGHLIGHT@;"},
    {"QLineEdit:focus, QSpinBox:focus", "border-color:@HIGHLIGHT@; background:@SURFACE@;"},
    {"QLineEdit:disabled, QSpinBox:disabled", "color:@MUTED@; background:@ALTERNATE@; border-color:@SUBTLE_BORDER@;"},
    {"QPushButton#settingsComboTrigger", "qproperty-icon:url(@DOWN_ARROW@); background:@SURFACE@; color:@TEXT@; border:1px solid @BORDER@; border-radius:8px; padding:2px 12px; text-align:left; font-weight:550;"},
    {"QPushButton#settingsComboTrigger:hover", "background:@HOVER@; border-color:@TABLE_BUTTON_HOVER_BORDER@;"},
    {"QPushButton#settingsComboTrigger:checked", "background:@SURFACE@; border-color:@TABLE_BUTTON_HOVER_BORDER@;"},
    {"QFrame#settingsComboPopupHost", "background:transparent; border:0;"},
    {"QFrame#settingsComboPopup", "background:@SURFACE@; border:1px solid @BORDER@; border-radius:8px;"},
    {"QListWidget#settingsComboList", "background:transparent; color:@TEXT@; border:0; outline:0;"},
    {"QListWidget#settingsComboList::item", "border-radius:6px; margin:2px; padding:7px 10px; min-height:20px;"},
    {"QListWidget#settingsComboList::item:hover", "background:@HOVER@; color:@TEXT@;"},
    {"QListWidget#settingsComboList::item:selected", "background:@PRESSED@; color:@TEXT@;"},
    {"QSpinBox::up-button, QSpinBox::down-button", "width:20px; border:0; border-left:1px solid @SUBTLE_BORDER@; background:@BUTTON@;"},
    {"QSpinBox::up-button", "border-top-right-radius:4px;"},
    {"QSpinBox::down-button", "border-bottom-right-radius:4px;"},
    {"QSpinBox::up-button:hover, QSpinBox::down-button:hover", "background:@HOVER@;"},
    {"QSpinBox::up-arrow", "border-image:url(@UP_ARROW@); width:10px; height:10px;"},
    {"QSpinBox::down-arrow", "border-image:url(@DOWN_ARROW@); width:10px; height:10px;"},
    {"QWidget#titleBar QPushButton", "background:transparent; border:0; padding:0;"},
    {"QWidget#titleBar QPushButton:hover", "background:@HOVER@;"},
    {"QWidget#titleBar QPushButton#updateTitleButton", "background:@PRESSED@; color:@TEXT@; border-radius:5px; padding:0 10px;"},
    {"QWidget#titleBar QPushButton#updateTitleButton:hover", "background:@HIGHLIGHT@; color:@HIGHLIGHTED_TEXT@;"},
    {"QWidget#titleBar QPushButton#updateTitleButton:focus", "border:1px solid @HIGHLIGHT@;"},
    {"QWidget#titleBar QPushButton#updateTitleButton:disabled", "background:@HOVER@; color:@TEXT@;"},
    {"QWidget#titleBar QPushButton#closeButton:hover", "background:#c42b1c; color:#ffffff;"},
    {"QWidget#dialogTitleBar QPushButton", "background:transparent; border:0; padding:0;"},
    {"QWidget#dialogTitleBar QPushButton:hover", "background:@HOVER@;"},
    {"QWidget#dialogTitleBar QPushButton#dialogCloseButton:hover", "background:#c42b1c; color:#ffffff;"},
    {"QTableWidget", "background:@SURFACE@; color:@TEXT@; alternate-background-color:@ALTERNATE@; gridline-color:@SUBTLE_BORDER@; border:1px solid @SUBTLE_BORDER@; border-radius:6px;"},
    {"QTableWidget QWidget", "background:@SURFACE@;"},
    {"QTableWidget::item", "border-bottom:1px solid @SUBTLE_BORDER@; padding:4px 8px;"},
    {"QTableWidget::item:hover", "background:@HOVER@;"},
    {"QTableWidget::item:selected", "background:@HIGHLIGHT@; color:@HIGHLIGHTED_TEXT@;"},
    {"QHeaderView::section", "background:@ALTERNATE@; color:@MUTED@; border:0; border-right:1px solid @SUBTLE_BORDER@; border-bottom:1px solid @SUBTLE_BORDER@; padding:8px; font-weight:600;"},
    {"QAbstractScrollArea::corner", "background:@SCROLL_TRACK@;"},
    {"QScrollBar:vertical", "width:8px; margin:0; border:0; background:transparent;"},
    {"QScrollBar:horizontal", "height:8px; margin:0; border:0; background:transparent;"},
    {"QScrollBar::handle:vertical, QScrollBar::handle:horizontal", "border:0; border-radius:4px; background:@SCROLL_HANDLE@;"},
    {"QScrollBar::handle:vertical:hover, QScrollBar::handle:horizontal:hover", "background:@SCROLL_HANDLE_HOVER@;"},
    {"QScrollBar::handle:vertical", "min-height:30px;"},
    {"QScrollBar::handle:horizontal", "min-width:30px;"},
    {"QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical, QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal", "background:transparent;"},
    {"QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical, QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal", "width:0; height:0; background:transparent;"},
    {"QToolTip", "background:@SURFACE@; color:@TEXT@; border:1px solid @BORDER@;"},
};

// Says what replaces one mark: either a fixed text for each theme or a colour taken from the
// palette.
struct Placeholder {
    // Includes both @ signs. They keep short names from matching inside longer ones: @BORDER@ does
    // not occur in @SUBTLE_BORDER@, nor @HIGHLIGHT@ in @HIGHLIGHTED_TEXT@, so the rows can stand
    // in any order.
    const char* name;
    const char* light;  // empty: taken from the palette role
    const char* dark;
    // This field alone makes the choice. With kFixed the two texts are used, even if empty; with
    // any other role they are not read.
    QPalette::ColorRole role;
};

// NoRole names no colour, so it is free to mean that the row carries its own texts.
constexpr QPalette::ColorRole kFixed = QPalette::NoRole;

// @WINDOW@ is fixed here and differs from the palette's Window colour: #f4f6fa against (243, 244,
// 246) in the light theme. Changing one does not change the other. The arrow rows hold resource
// paths instead of colours, and the light theme takes the files ending in -dark while the dark
// theme takes those ending in -light.
constexpr Placeholder kPlaceholders[] = {
    {"@WINDOW@", "#f4f6fa", "#1c2128", kFixed},
    {"@SURFACE@", "#ffffff", "#20262e", kFixed},
    {"@ALTERNATE@", "", "", QPalette::AlternateBase},
    {"@TEXT@", "", "", QPalette::WindowText},
    {"@BUTTON@", "", "", QPalette::Button},
    {"@HIGHLIGHT@", "", "", QPalette::Highlight},
    {"@HIGHLIGHTED_TEXT@", "", "", QPalette::HighlightedText},
    {"@BORDER@", "#d0d7de", "#3c3c3c", kFixed},
    {"@SUBTLE_BORDER@", "#e5e7eb", "#2d2d30", kFixed},
    {"@HOVER@", "#eef3f8", "#2a2d2e", kFixed},
    {"@PRESSED@", "#dbeafe", "#2b3c53", kFixed},
    {"@MUTED@", "#57606a", "#a8a8a8", kFixed},
    {"@TABLE_BUTTON_HOVER_BORDER@", "#8fa0b3", "#6c6c6c", kFixed},
    {"@TOAST_BG@", "#ffffff", "#2f333a", kFixed},
    {"@TOAST_TEXT@", "#24292f", "#ffffff", kFixed},
    {"@TOAST_BORDER@", "#d0d7de", "#4b5563", kFixed},
    {"@SCROLL_TRACK@", "#f1f3f4", "#1e1e1e", kFixed},
    {"@SCROLL_HANDLE@", "#c5c9ce", "#424242", kFixed},
    {"@SCROLL_HANDLE_HOVER@", "#aeb4ba", "#686868", kFixed},
    {"@DOWN_ARROW@", ":/settings/icons/chevron-down-dark.svg", ":/settings/icons/chevron-down-light.svg", kFixed},
    {"@UP_ARROW@", ":/settings/icons/chevron-up-dark.svg", ":/settings/icons/chevron-up-light.svg", kFixed},
};

// settingsPalette fills this by position. All members have the same type, so reordering them would
// still compile and would silently swap colours.
struct PaletteColors {
    QColor window, base, alternateBase, text, button, highlight, highlightedText, placeholder;
};

QPalette buildPalette(const PaletteColors& c)
{
    QPalette palette;
    // All three groups are written, so a window that loses focus keeps the same colours.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setBrush(group, QPalette::Window, c.window);
        palette.setBrush(group, QPalette::Base, c.base);
        palette.setBrush(group, QPalette::AlternateBase, c.alternateBase);
        // Disabled text takes the placeholder colour: in the dark theme (133, 133, 133) instead of
        // (212, 212, 212).
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setBrush(group, role, group == QPalette::Disabled ? c.placeholder : c.text);
        palette.setBrush(group, QPalette::Button, c.button);
        palette.setBrush(group, QPalette::Link, c.highlight);
        palette.setBrush(group, QPalette::Highlight, c.highlight);
        palette.setBrush(group, QPalette::HighlightedText, c.highlightedText);
        palette.setBrush(group, QPalette::PlaceholderText, c.placeholder);
    }
    return palette;
}

} // namespace

QFont settingsFont(double pointSize)
{
    QFont font;
    const QStringList families = QFontDatabase().families();
    // A Chinese system without Microsoft YaHei still tries the UI variant below. If neither branch
    // applies, the font keeps the application's default family.
    if (QLocale::system().language() == QLocale::Chinese && families.contains(QStringLiteral("Microsoft YaHei")))
        font.setFamily(QStringLiteral("Microsoft YaHei"));
    else if (families.contains(QStringLiteral("Microsoft YaHei UI")))
        font.setFamily(QStringLiteral("Microsoft YaHei UI"));
    // NaN is tested first because std::clamp would hand it back unchanged: its comparisons with
    // both limits are false. Otherwise 7 becomes 9, 12.5 stays and 20 becomes 16.
    font.setPointSizeF(std::isnan(pointSize) ? 9.0 : std::clamp(pointSize, 9.0, 16.0));
    return font;
}

QPalette settingsPalette(ThemeMode mode, QWK::StyleAgent* styleAgent)
{
    bool dark = mode == ThemeMode::Dark;
    // An explicit light or dark mode skips this block, so the system is asked only in System mode.
    // The style agent's answer comes first; a null agent, or an answer that is neither Dark nor
    // Light, leaves the decision to systemAppsUseDarkTheme.
    if (mode == ThemeMode::System) {
        const QWK::StyleAgent::SystemTheme theme = styleAgent ? styleAgent->systemTheme() : QWK::StyleAgent::Unknown;
        if (theme == QWK::StyleAgent::Dark)
            dark = true;
        else if (theme == QWK::StyleAgent::Light)
            dark = false;
        else
            dark = systemAppsUseDarkTheme();
    }
    // The values follow the member order of PaletteColors, starting with window and ending with
    // placeholder. The first one also carries the theme: its lightness must stay below 128 here
    // and at 128 or above in the light set, or settingsStyleSheet would pick texts of the opposite
    // theme.
    if (dark)
        return buildPalette({QColor(30, 30, 30), QColor(37, 37, 38), QColor(45, 45, 45), QColor(212, 212, 212),
                             QColor(51, 51, 51), QColor(0, 122, 204), QColor(20, 22, 24), QColor(133, 133, 133)});
    return buildPalette({QColor(243, 244, 246), QColor(255, 255, 255), QColor(247, 248, 250), QColor(31, 35, 40),
                         QColor(242, 244, 247), QColor(9, 105, 218), QColor(255, 255, 255), QColor(111, 119, 130)});
}

QString settingsStyleTemplate()
{
    QString text;
    // The first row becomes "QMainWindow, QDialog { background:@WINDOW@; color:@TEXT@; }". Rules
    // follow each other without a separator, since the closing brace ends each one. The marks are
    // still unfilled in this result.
    for (const Rule& rule : kSettingsRules)
        text += QLatin1String(rule.selector) + QStringLiteral(" { ") + QLatin1String(rule.declarations) + QStringLiteral(" }");
    return text;
}

int settingsStyleRuleCount()
{
    // Counts table rows, so a row with several selectors, such as "QLineEdit, QSpinBox", counts
    // once.
    return static_cast<int>(sizeof kSettingsRules / sizeof kSettingsRules[0]);
}

bool isDarkPalette(const QPalette& palette)
{
    // Works for the two palettes built above, whose Window colours have a lightness of 30 and 244.
    return palette.color(QPalette::Window).lightness() < 128;
}

QString settingsStyleSheet(const QPalette& palette)
{
    const bool dark = isDarkPalette(palette);
    QString sheet = settingsStyleTemplate();
    // Each pass replaces every occurrence of one mark. The inserted texts contain no @, so a later
    // pass cannot alter what an earlier one put in.
    for (const Placeholder& placeholder : kPlaceholders) {
        // name() writes the colour as #rrggbb, so the light Highlight (9, 105, 218) becomes
        // #0969da. The colour comes from the palette's current group, which is Active for a
        // palette fresh from settingsPalette.
        const QString value = placeholder.role == kFixed
            ? QLatin1String(dark ? placeholder.dark : placeholder.light)
            : palette.color(placeholder.role).name();
        sheet.replace(QLatin1String(placeholder.name), value);
    }
    return sheet;
}
