/*
 * Builds the settings window in code and keeps its look in step with the theme and font controls.
 * The constructor creates the title bar, sidebar and two pages, connects the signals and then
 * loads the stored values with signals blocked. A changed theme or font size is written to the
 * settings, becomes the application's palette and font, and is carried from there to the widgets
 * by applyTheme. Its applyingTheme flag stops the palette events it causes from starting it again.
 * A new language is saved and the program started afresh, because the texts are translated while
 * the window is built. The program hooks must be set before construction, since the association
 * page is created there.
 */
#include "settings/settings_window.h"

#include "core/appearance.h"
#include "core/log.h"
#include "core/settings_store.h"
#include "core/svg_icons.h"
#include "core/translations.h"
#include "platform/file.h"
#include "settings/preview_host_restart.h"
#include "settings/program_location.h"
#include "settings/settings_appearance.h"
#include "settings/settings_combo_box.h"
#include "settings/settings_hooks.h"
#include "settings/settings_launcher.h"
#include "viewer/qwk/style_agent.h"
#include "viewer/qwk/widget_window_agent.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The chevrons of the style sheets live in this static library's resources.
static void initSettingsIcons()
{
    // The static initialiser runs the registration once, however many windows are made.
    // Q_INIT_RESOURCE declares an external function and does not work inside a namespace, so this
    // function has to stay outside the unnamed one below.
    static const bool initialised = [] {
        Q_INIT_RESOURCE(glimra_settings_icons);
        return true;
    }();
    Q_UNUSED(initialised);
}

namespace {

// The advance of the list's longest item text.
int widestItemText(const QListWidget& list, const QFontMetrics& metrics)
{
    // An empty list gives 0, so the minimum widths in applyControlMetrics win.
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(list.item(i)->text()));
    return widest;
}

constexpr int kToastMs = 2200;
// How long the language toast stays readable before onLanguageChosen starts the new process and
// quits.
constexpr int kRelaunchDelayMs = 350;

// These strings must match the item data the constructor gives themeCombo, and parseThemeMode
// reads them back. A string without a matching item makes findData return -1, and the box falls
// back to row 0.
QString themeDataString(ThemeMode mode)
{
    if (mode == ThemeMode::Light)
        return QStringLiteral("light");
    if (mode == ThemeMode::Dark)
        return QStringLiteral("dark");
    return QStringLiteral("system");
}

QFont clampedFont(double pointSize, int weight)
{
    QFont font = QApplication::font();
    // Callers pass sizes derived from the application font. A font set in pixels reports -1 pt,
    // which setPointSizeF would reject; the clamp turns it into 8.
    font.setPointSizeF(std::clamp(pointSize, 8.0, 20.0));
    font.setWeight(weight);
    return font;
}

} // namespace

// Finds the code's row in the language table and asks QLocale for the native names, so a row for
// German in Germany reads "Deutsch (Deutschland)". A code without a row gets the text for
// following the system.
QString languageDisplayName(const QString& code)
{
    for (const LanguageEntry& row : languageTable()) {
        if (row.code != code)
            continue;
        const QLocale locale(row.language, row.country);
        QString name = locale.nativeLanguageName();
        // QLocale has no native name for some languages. The English name is then looked up as a
        // translation key, which must exist under the "Localization" context to be translated.
        if (name.isEmpty())
            name = QCoreApplication::translate("Localization", row.englishName.data());
        const QString country = locale.nativeCountryName();
        return country.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, country);
    }
    return QCoreApplication::translate("Localization", "Follow System");
}

void saveLanguageMode(const QString& mode)
{
    QSettings settings = openSettings();
    if (mode == QLatin1String("system")) {
        // Following the system is stored as a missing key, not as a value.
        settings.remove(QLatin1String(settings_keys::kLanguageMode));
        settings.sync();
    } else if (supportedLanguageModes().contains(mode)) {
        settings.setValue(QLatin1String(settings_keys::kLanguageMode), mode);
        // Written out at once, because onLanguageChosen soon starts a new process that has to find
        // the choice.
        settings.sync();
    }
}

void openStandalonePreview()
{
    launchDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("--viewer")});
}

SettingsWindow::SettingsWindow()
{
    // Has to come before applyTheme sets the first style sheet, which refers to these icons.
    initSettingsIcons();
    // buildTitleBar copies this title into its label, so it is set first.
    setWindowTitle(QStringLiteral("Glimra"));
    resize(1220, 810);
    setMinimumSize(900, 620);

    styleAgent = new QWK::StyleAgent(this);
    // Connected before the theme box exists; onSystemThemeChanged therefore copes with a null
    // themeCombo.
    connect(styleAgent, &QWK::StyleAgent::systemThemeChanged, this, [this] { onSystemThemeChanged(); });
    buildTitleBar();

    auto* central = new QWidget;
    auto* centralLayout = new QHBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->setSpacing(0);

    auto* sidebar = new QWidget(central);
    sidebar->setObjectName(QStringLiteral("settingsSidebar"));
    sidebar->setFixedWidth(174);
    auto* sidebarLayout = new QVBoxLayout(sidebar);
    sidebarLayout->setContentsMargins(8, 14, 8, 14);
    sidebarLayout->setSpacing(10);
    navigationList = new QListWidget(sidebar);
    navigationList->setObjectName(QStringLiteral("settingsNav"));
    navigationList->setFrameShape(QFrame::NoFrame);
    navigationList->setSpacing(2);
    navigationList->setIconSize(QSize(16, 16));
    // The row order must equal the order in which the pages are added to the stack below, because
    // the row number is passed straight to setCurrentIndex.
    navigationList->addItem(tr("Preview Associations"));
    navigationList->addItem(tr("Application Settings"));
    // Nothing is connected yet, so this changes no page; the stack shows its first added page by
    // itself, which is the same index 0.
    navigationList->setCurrentRow(0);
    sidebarLayout->addWidget(navigationList, 1);
    auto* version = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), sidebar);
    version->setObjectName(QStringLiteral("sidebarVersion"));
    sidebarLayout->addWidget(version, 0);

    pages = new QStackedWidget(central);
    pages->setObjectName(QStringLiteral("settingsPages"));
    centralLayout->addWidget(sidebar, 0);
    centralLayout->addWidget(pages, 1);

    QVBoxLayout* associationLayout = nullptr;
    // Added first, so it becomes index 0 and answers to the first navigation row.
    QWidget* associationContent = createSettingsPage(pages, QString(), &associationLayout);
    QVBoxLayout* settingsLayout = nullptr;
    QWidget* settingsContent = createSettingsPage(pages, QString(), &settingsLayout);

    themeCombo = new SettingsComboBox(settingsContent);
    // The second argument is what gets saved and compared. The visible text is translated and must
    // not be used as a value.
    themeCombo->addItem(tr("Follow System"), QStringLiteral("system"));
    themeCombo->addItem(tr("Light"), QStringLiteral("light"));
    themeCombo->addItem(tr("Dark"), QStringLiteral("dark"));
    themeCombo->setObjectName(QStringLiteral("themeCombo"));
    themeCombo->setFixedHeight(34);
    themeCombo->setControlWidth(180);
    themeCombo->setPopupFitsContents(true);
    fontSizeSpin = new QSpinBox(settingsContent);
    fontSizeSpin->setObjectName(QStringLiteral("fontSizeSpin"));
    // The range also limits what loadAppearanceControls can show: a stored 7 becomes 9, a stored
    // 20 becomes 16.
    fontSizeSpin->setRange(9, 16);
    fontSizeSpin->setSuffix(QStringLiteral(" pt"));
    fontSizeSpin->setFixedHeight(34);
    fontSizeSpin->setMinimumWidth(110);
    languageCombo = new SettingsComboBox(settingsContent);
    languageCombo->setObjectName(QStringLiteral("languageCombo"));
    // The mode code travels as item data. The first mode is the one shown when the stored one is
    // not found.
    for (const QString& mode : supportedLanguageModes())
        languageCombo->addItem(languageDisplayName(mode), mode);
    languageCombo->setFixedHeight(34);
    languageCombo->setControlWidth(260);
    languageCombo->setPopupFitsContents(true);

    QVBoxLayout* displayLayout = nullptr;
    QWidget* displayCard = createSettingsCard(settingsContent, &displayLayout);
    auto* displayTitle = new QLabel(tr("Display Settings"), displayCard);
    displayTitle->setObjectName(QStringLiteral("cardTitle"));
    displayLayout->addWidget(displayTitle);
    auto* displayGrid = new QGridLayout;
    displayGrid->setHorizontalSpacing(14);
    displayGrid->setVerticalSpacing(12);
    displayGrid->setColumnMinimumWidth(0, 142);
    displayGrid->setColumnStretch(0, 0);
    displayGrid->setColumnStretch(1, 1);
    // The labels are only marked for translation here and translated by tr() in the loop, so a new
    // row needs QT_TR_NOOP to be picked up by the translation tools.
    const struct {
        const char* label;
        QWidget* control;
    } rows[] = {{QT_TR_NOOP("Theme"), themeCombo}, {QT_TR_NOOP("Font Size"), fontSizeSpin}, {QT_TR_NOOP("Language"), languageCombo}};
    int row = 0;
    for (const auto& entry : rows) {
        QLabel* label = createFieldLabel(tr(entry.label), displayCard);
        label->setWordWrap(true);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        // Keeps the controls at their own size when the second column stretches.
        entry.control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        displayGrid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        displayGrid->addWidget(entry.control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        ++row;
    }
    displayLayout->addLayout(displayGrid);
    settingsLayout->addWidget(displayCard);

    const SettingsProgramHooks& hooks = settingsProgramHooks();
    // Read once, so a hook set after construction does not change this window's page. The fallback
    // widget keeps associationPage non-null and gives the layout something to hold.
    associationPage = hooks.createAssociationPage ? hooks.createAssociationPage(previewHandlerDllPath(), associationContent)
                                                  : new QWidget(associationContent);
    associationLayout->addWidget(associationPage, 1);

    QVBoxLayout* updatesLayout = nullptr;
    QWidget* updatesCard = createSettingsCard(settingsContent, &updatesLayout);
    auto* updatesTitle = new QLabel(tr("Updates"), updatesCard);
    updatesTitle->setObjectName(QStringLiteral("cardTitle"));
    updatesLayout->addWidget(updatesTitle);
    auto* updatesGrid = new QGridLayout;
    updatesGrid->setHorizontalSpacing(8);
    updatesGrid->setVerticalSpacing(8);
    updatesGrid->setColumnStretch(0, 1);
    updatesGrid->setColumnStretch(1, 1);
    openLogFolderButton = new QPushButton(tr("Open Log Folder"), updatesCard);
    openLogFolderButton->setObjectName(QStringLiteral("openLogFolderButton"));
    restartPreviewHostButton = new QPushButton(tr("Restart Preview Host"), updatesCard);
    restartPreviewHostButton->setObjectName(QStringLiteral("restartPreviewHostButton"));
    openStandalonePreviewButton = new QPushButton(tr("Open Standalone Preview"), updatesCard);
    openStandalonePreviewButton->setObjectName(QStringLiteral("openStandalonePreviewButton"));
    checkUpdatesButton = new QPushButton(tr("Check for Updates"), updatesCard);
    checkUpdatesButton->setObjectName(QStringLiteral("checkUpdatesButton"));
    updatesGrid->addWidget(openLogFolderButton, 0, 0);
    updatesGrid->addWidget(restartPreviewHostButton, 0, 1);
    updatesGrid->addWidget(openStandalonePreviewButton, 1, 0);
    updatesGrid->addWidget(checkUpdatesButton, 1, 1);
    updatesLayout->addLayout(updatesGrid);
    settingsLayout->addWidget(updatesCard);
    settingsLayout->addStretch(1);

    // A child of the central widget that is in no layout, so it floats above the pages. showToast
    // sets its place by hand.
    toastLabel = new QLabel(central);
    toastLabel->setObjectName(QStringLiteral("toast"));
    toastLabel->setAlignment(Qt::AlignCenter);
    toastLabel->hide();

    setCentralWidget(central);
    // A first pass with the palette and font the application already has. loadAppearanceControls
    // at the end applies the stored ones.
    applyTheme();

    connect(navigationList, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    connect(openLogFolderButton, &QPushButton::clicked, this, [this] { openLogFolder(); });
    connect(restartPreviewHostButton, &QPushButton::clicked, this, [this] { restartPreviewHost(); });
    connect(openStandalonePreviewButton, &QPushButton::clicked, this, [this] {
        openStandalonePreview();
        showToast(tr("File previewer opened"));
    });
    connect(checkUpdatesButton, &QPushButton::clicked, this, [this] { onUpdateButtonClicked(); });
    // Runs when the event loop next turns, after the constructor has finished. The state is tested
    // again because a check may have begun by then, and the context object drops the call if the
    // window is gone.
    QTimer::singleShot(0, this, [this] {
        if (updateState == UpdateState::Idle)
            checkForUpdates(false);
    });
    connect(themeCombo, &SettingsComboBox::currentIndexChanged, this, [this] { saveAppearanceControls(); });
    connect(fontSizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] { saveAppearanceControls(); });
    connect(languageCombo, &SettingsComboBox::currentIndexChanged, this, [this] { onLanguageChosen(); });

    // The change signals are connected by now, so the loader blocks them; otherwise showing the
    // stored values would save them again.
    loadAppearanceControls();
    {
        // Without the blocker, selecting the stored language would count as a user's choice:
        // onLanguageChosen would restart the program, and the new process would do the same again.
        const QSignalBlocker blocker(languageCombo);
        const int index = languageCombo->findData(languageMode());
        languageCombo->setCurrentIndex(index >= 0 ? index : 0);
    }
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::buildTitleBar()
{
    windowAgent = new QWK::WidgetWindowAgent(this);
    // The agent has to be attached to the window before it can be given a title bar or buttons.
    windowAgent->setup(this);
    titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setFixedHeight(40);
    auto* layout = new QHBoxLayout(titleBar);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    windowTitleLabel = new QLabel(windowTitle(), titleBar);
    windowTitleLabel->setObjectName(QStringLiteral("windowTitle"));
    windowTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(windowTitleLabel, 1);
    updateTitleButton = new QPushButton(titleBar);
    updateTitleButton->setObjectName(QStringLiteral("updateTitleButton"));
    updateTitleButton->setFixedHeight(28);
    // Hidden until setUpdateState gives it a text; it takes no space in the title bar meanwhile.
    updateTitleButton->hide();
    layout->addWidget(updateTitleButton, 0);
    layout->addSpacing(8);
    auto makeControl = [this, layout](const QString& icon) {
        auto* button = new QPushButton(titleBar);
        // The last argument marks the close button, which is styled apart from the other two.
        setupWindowControlButton(button, icon, QSize(16, 16), icon == QLatin1String("close"));
        button->setFixedSize(46, 36);
        // Keeps the window buttons out of the Tab order and leaves the focus where it was when
        // they are clicked.
        button->setFocusPolicy(Qt::NoFocus);
        button->setFlat(true);
        layout->addWidget(button, 0);
        return button;
    };
    minimizeButton = makeControl(QStringLiteral("minimize"));
    minimizeButton->setObjectName(QStringLiteral("minimizeButton"));
    maximizeButton = makeControl(QStringLiteral("maximize"));
    maximizeButton->setObjectName(QStringLiteral("maximizeButton"));
    closeButton = makeControl(QStringLiteral("close"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // QMainWindow places this widget above the central area, where a menu bar would be, and takes
    // ownership of it.
    setMenuWidget(titleBar);

    windowAgent->setTitleBar(titleBar);
    windowAgent->setSystemButton(QWK::WindowAgentBase::Minimize, minimizeButton);
    windowAgent->setSystemButton(QWK::WindowAgentBase::Maximize, maximizeButton);
    windowAgent->setSystemButton(QWK::WindowAgentBase::Close, closeButton);
    // The agent treats the title bar as an area for dragging the window. Widgets in it receive
    // mouse clicks only when they are marked like this, so a new title bar button must join the
    // list.
    for (QWidget* widget : {static_cast<QWidget*>(minimizeButton), static_cast<QWidget*>(maximizeButton),
                            static_cast<QWidget*>(closeButton), static_cast<QWidget*>(updateTitleButton)})
        windowAgent->setHitTestVisible(widget, true);
    connect(updateTitleButton, &QPushButton::clicked, this, [this] { downloadOrInstallUpdate(); });
    connect(minimizeButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(maximizeButton, &QPushButton::clicked, this, [this] { toggleMaximized(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Adds one scrolling page to the stack. The caller gets the inner content widget back, as the
// parent for its cards, and the content's layout through the out parameter, which must not be
// null. The stack owns the scroll area and that owns the content.
QWidget* SettingsWindow::createSettingsPage(QStackedWidget* stack, const QString& subtitle, QVBoxLayout** layout)
{
    auto* scroll = new QScrollArea(stack);
    scroll->setObjectName(QStringLiteral("settingsPageScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width, so the page scrolls vertically only.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(22, 18, 22, 18);
    contentLayout->setSpacing(14);
    if (!subtitle.isEmpty()) {
        auto* label = new QLabel(subtitle, content);
        label->setObjectName(QStringLiteral("pageSubtitle"));
        label->setWordWrap(true);
        contentLayout->addWidget(label);
    }
    scroll->setWidget(content);
    stack->addWidget(scroll);
    *layout = contentLayout;
    return content;
}

// Returns an empty framed card and, through the out parameter, its layout. The caller still has to
// add the card to a page layout; the parent alone does not place it.
QWidget* SettingsWindow::createSettingsCard(QWidget* parent, QVBoxLayout** layout)
{
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("settingsCard"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 14, 16, 14);
    cardLayout->setSpacing(12);
    *layout = cardLayout;
    return card;
}

QLabel* SettingsWindow::createFieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("fieldLabel"));
    // Remembered so that applyFonts can restyle the label on each theme pass. The list holds plain
    // pointers, so these labels must live as long as the window.
    fieldLabels.append(label);
    return label;
}

bool SettingsWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Covers changes that did not come through toggleMaximized, such as a snap or a shortcut
        // of the window system.
        updateMaximizeButtonIcon();
        break;
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
        // applyTheme sets the window's palette itself, which sends a PaletteChange back here. The
        // flag tells that echo from a change made elsewhere.
        if (!applyingTheme)
            applyTheme();
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void SettingsWindow::updateMaximizeButtonIcon()
{
    // State events can arrive while the constructor has not yet made the button.
    if (maximizeButton)
        setupWindowControlButton(maximizeButton, isMaximized() ? QStringLiteral("restore") : QStringLiteral("maximize"),
                                 QSize(16, 16), false);
}

void SettingsWindow::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
    // Sets the icon at once; the WindowStateChange event sets it again, which does no harm.
    updateMaximizeButtonIcon();
}

// Shows the stored theme and font size without triggering a save, then applies them. An unknown
// theme selects row 0.
void SettingsWindow::loadAppearanceControls()
{
    const int index = themeCombo->findData(themeDataString(startThemeMode()));
    {
        const QSignalBlocker blocker(themeCombo);
        themeCombo->setCurrentIndex(index >= 0 ? index : 0);
    }
    {
        const QSignalBlocker blocker(fontSizeSpin);
        // The box takes whole points: a stored 10.5 is shown and applied as 11. The stored value
        // itself stays until the user changes a control.
        fontSizeSpin->setValue(static_cast<int>(std::lround(fontPointSize())));
    }
    // Called directly, since the blocked signals started nothing.
    applyAppearance();
}

// Both controls end here, and each change writes both values. The theme is saved as its item data,
// not its translated text.
void SettingsWindow::saveAppearanceControls()
{
    {
        QSettings settings = openSettings();
        settings.setValue(QLatin1String(settings_keys::kTheme), themeCombo->currentData().toString());
        settings.setValue(QLatin1String(settings_keys::kFontPointSize), fontSizeSpin->value());
    }
    applyAppearance();
}

void SettingsWindow::onSystemThemeChanged()
{
    // The box counts before the stored value, which is the fallback while the box does not exist
    // yet.
    const ThemeMode mode = themeCombo ? parseThemeMode(themeCombo->currentData().toString()) : startThemeMode();
    // An explicit light or dark choice does not follow the system.
    if (mode == ThemeMode::System)
        applyAppearance();
}

// Turns the controls' values into the application's palette and font. applyTheme reads both back
// from QApplication, so they must be set before it is called.
void SettingsWindow::applyAppearance()
{
    const ThemeMode mode = themeCombo ? parseThemeMode(themeCombo->currentData().toString()) : startThemeMode();
    const double size = fontSizeSpin ? fontSizeSpin->value() : fontPointSize();
    // This can already run applyTheme through event(), with the old font still in place. The call
    // at the end sees both new values.
    QApplication::setPalette(settingsPalette(mode, styleAgent));
    QApplication::setFont(settingsFont(size));
    applyTheme();
}

void SettingsWindow::applyTheme()
{
    // Setting the palette, font or style sheet below can send events that lead back here; a nested
    // call returns at once.
    if (applyingTheme)
        return;
    applyingTheme = true;
    const QPalette palette = QApplication::palette();
    const bool dark = isDarkPalette(palette);
    // Tells the window agent which variant to use for the parts of the frame drawn by the system.
    if (windowAgent)
        windowAgent->setWindowAttribute(QStringLiteral("dark-mode"), dark);
    setPalette(palette);
    // Comes before the metrics, which measure texts in fonts the buttons and the navigation list
    // take over from the window.
    setFont(QApplication::font());
    applyFonts();
    applyControlMetrics();
    const QString sheet = settingsStyleSheet(palette);
    setStyleSheet(sheet);
    // The application-wide copy also reaches top-level widgets that are not children of this
    // window.
    qApp->setStyleSheet(sheet);
    // The icons are drawn for light or dark, so they are made anew on each pass. The count makes
    // sure that both items exist.
    if (navigationList && navigationList->count() == 2) {
        navigationList->item(0)->setIcon(svgIcon(QStringLiteral("open-window"), dark));
        navigationList->item(1)->setIcon(svgIcon(QStringLiteral("settings"), dark));
    }
    const SettingsProgramHooks& hooks = settingsProgramHooks();
    // Runs after the palette, fonts and sheets are set, so the page can take its look from them.
    if (associationPage && hooks.applyAssociationPageTheme)
        hooks.applyAssociationPageTheme(associationPage);
    update();
    // A return added between setting and clearing this flag would block later theme changes for
    // good.
    applyingTheme = false;
}

void SettingsWindow::applyFonts()
{
    // The other sizes derive from this one: at 10 pt the title gets 10, field labels 9 and the
    // toast 9.5. At the smallest choice, 9 pt, field labels reach the lower limit of 8.
    const double size = QApplication::font().pointSizeF();
    if (windowTitleLabel)
        windowTitleLabel->setFont(clampedFont(size, QFont::DemiBold));
    for (QLabel* label : fieldLabels)
        label->setFont(clampedFont(size - 1, QFont::Medium));
    if (toastLabel)
        toastLabel->setFont(clampedFont(size - 0.5, QFont::Medium));
}

void SettingsWindow::applyControlMetrics()
{
    // One height for controls and buttons: a font 15 px high gives 33 and so the minimum of 34,
    // one 20 px high gives 38.
    const int height = std::max(QFontMetrics(QApplication::font()).height() + 18, 34);
    for (QWidget* control : {static_cast<QWidget*>(themeCombo), static_cast<QWidget*>(fontSizeSpin),
                             static_cast<QWidget*>(languageCombo)}) {
        if (control)
            control->setFixedHeight(height);
    }
    // The null tests let this run from event() while the constructor is still creating widgets.
    for (QPushButton* button : {openLogFolderButton, restartPreviewHostButton, openStandalonePreviewButton, checkUpdatesButton}) {
        if (!button)
            continue;
        button->setFixedHeight(height);
        // Leaves 34 px around the translated text, so a long label is not cut.
        button->setMinimumWidth(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 34);
    }
    // 180 and 260 px unless a translated theme or language name needs more: the trigger draws its text at
    // weight 550 between a 13 px left edge and the 16 px arrow with its gap and right edge.
    const auto fitToItems = [](SettingsComboBox* combo, int minimumWidth) {
        // Adds up to 46 px around the text. For the theme box, a 120 px text needs 166 and keeps
        // the minimum of 180; a 150 px text widens it to 196.
        constexpr int kTriggerChrome = 13 + 4 + 16 + 13;
        QFont bold = QApplication::font();
        // DemiBold is a little heavier than the drawn weight, so the measured width errs on the
        // wide side.
        bold.setWeight(QFont::DemiBold);
        const int widest = widestItemText(*combo->list(), QFontMetrics(bold));
        combo->setControlWidth(std::max(minimumWidth, widest + kTriggerChrome));
    };
    if (themeCombo)
        fitToItems(themeCombo, 180);
    if (languageCombo)
        fitToItems(languageCombo, 260);
    if (fontSizeSpin)
        fontSizeSpin->setMinimumWidth(110);
    if (navigationList && navigationList->parentWidget()) {
        // Page names are shown whole in every language: the sidebar grows to the widest one. Around the text:
        // 43 px before it (layout margin, item spacing and padding, icon) and 23 px after it.
        constexpr int kMinimumSidebarWidth = 174;
        // Adds up to 66 px, so the sidebar grows once a name is wider than 108 px: 120 px gives
        // 186.
        constexpr int kNavigationChrome = 43 + 23;
        const int widest = widestItemText(*navigationList, QFontMetrics(navigationList->font()));
        navigationList->parentWidget()->setFixedWidth(std::max(kMinimumSidebarWidth, widest + kNavigationChrome));
    }
}

void SettingsWindow::showToast(const QString& text)
{
    if (!toastLabel)
        return;
    toastLabel->setText(text);
    // The size has to be taken after the new text is set, because the position depends on it.
    toastLabel->adjustSize();
    const QSize hint = toastLabel->sizeHint();
    // Centred across the window: 1220 px wide with a 300 px toast gives x = 460. A toast wider
    // than the window starts at 0. The vertical place is a ninth of the height, 90 at 810, and at
    // least 18.
    const int x = std::max(0, (width() - hint.width()) / 2);
    const int y = std::max(18, height() / 9);
    toastLabel->setGeometry(x, y, hint.width(), hint.height());
    // Widgets created or raised later could otherwise cover it.
    toastLabel->raise();
    toastLabel->show();
    // The label is the context object, so the timer is dropped if the label is destroyed first.
    QTimer::singleShot(kToastMs, toastLabel, &QWidget::hide);
}

void SettingsWindow::openLogFolder()
{
    pruneOldLogs();
    const QString folder = QString::fromStdString(logDirectory(true).string());
    // An empty name means there is no folder to show.
    if (folder.isEmpty())
        return;
    platform::makePrivateFolder(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void SettingsWindow::restartPreviewHost()
{
    const PreviewHostRestartCounts counts = endPreviewHostProcesses();
    // The counts fill the placeholders in the order of the calls, so a translation may move %1 to
    // %3 about but must keep their numbers.
    showToast(tr("Terminated prevhost=%1, GlimraHost=%2, dllhost=%3")
                  .arg(counts.previewHosts)
                  .arg(counts.glimraHosts)
                  .arg(counts.surrogateHosts));
}

void SettingsWindow::onLanguageChosen()
{
    // Saved before the new process starts, because that one reads the language when it builds its
    // window.
    saveLanguageMode(languageCombo->currentData().toString());
    showToast(tr("Language setting saved. Restarting settings..."));
    QTimer::singleShot(kRelaunchDelayMs, this, [this] {
        // Set before quitting, so that a close event on the way out passes closeEvent without a
        // question and without starting an installer.
        relaunching = true;
        launchDetached(QCoreApplication::applicationFilePath(), QStringList());
        QCoreApplication::quit();
    });
}
