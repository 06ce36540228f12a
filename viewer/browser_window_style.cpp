/*
 * Gives the browser window its colours and its own title bar, and keeps both in step with the
 * application palette. A theme toggle saves the choice and changes the application palette and
 * font; the resulting change events reach changeEvent, which leads to applyWindowStyle. That
 * method passes the palette to the child widgets, rebuilds the style sheet from the template and
 * refreshes the theme button. Since setting a palette raises further change events, applyingStyle
 * stops re-entry and lastStyleSheet avoids applying the same sheet twice.
 */
#include "viewer/file_browser_window.h"

#include "core/appearance.h"
#include "core/navigation_tree.h"
#include "core/svg_icons.h"
#include "viewer/qwk/widget_window_agent.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeView>

namespace {

// One template for the whole window; the ${...} placeholders are filled from
// the application palette each time it changes.
const char kWindowStyleTemplate[] =
    "QMainWindow { background: ${window}; color: ${windowText}; }"
    "QWidget#titleBar { background: ${window}; border-bottom: 1px solid ${border}; }"
    "QLabel#windowTitle { color: ${windowText}; font-weight: 600; padding-left: 2px; }"
    "QWidget#titleBar QPushButton { background: transparent; border: 0; padding: 0; }"
    "QWidget#titleBar QPushButton#themeButton { border-radius: 8px; min-width: 38px; max-width: 38px; "
    "min-height: 36px; max-height: 36px; margin-right: 8px; }"
    "QWidget#titleBar QPushButton:hover { background: ${hover}; }"
    "QWidget#titleBar QPushButton#closeButton:hover { background: #c42b1c; color: #ffffff; }"
    "QToolBar { background: ${window}; border: 0; border-bottom: 1px solid ${border}; spacing: 6px; "
    "padding: 2px 6px; min-height: 34px; max-height: 34px; }"
    "QToolButton { background: ${button}; color: ${windowText}; border: 1px solid ${border}; border-radius: 4px; "
    "padding: 3px 10px; min-height: 24px; max-height: 24px; }"
    "QToolButton:hover { background: ${alternate}; }"
    "QWidget#fileNavigationPanel { background: ${treeSurface}; }"
    "QToolButton#folderPathButton { padding: 0; border: 0; min-height: 34px; max-height: 34px; }"
    "QLineEdit#pathEdit { background: ${base}; color: ${text}; border: 1px solid ${border};  border-radius: 6px; "
    "padding: 0 9px; selection-background-color: ${highlight}; selection-color: ${highlightedText}; }"
    "QLineEdit#pathEdit[invalidPath=\"true\"] { border-bottom: 1px solid #d13438; }"
    "QLabel#pathHint { color: ${text}; padding: 2px 12px 7px; }"
    "${scrollBars}"
    "QAbstractScrollArea::corner { background: transparent; }"
    "QHeaderView::section { background: ${window}; color: ${windowText}; border: 0; "
    "border-bottom: 1px solid ${border}; padding: 5px 6px; }"
    "QSplitter::handle { background: ${border}; }";

// Lightness runs from 0 to 255 and the upper half counts as light: white gives 255, while #1e1e1e
// gives 30 and is dark.
bool isLightWindow(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() >= 128;
}

} // namespace

// Depends only on the palette, so equal palettes give equal text, which applyWindowStyle uses to
// detect that nothing changed. A placeholder added to the template needs an entry here, or it
// stays in the sheet as literal text.
QString browserWindowStyleSheet(const QPalette& palette)
{
    const bool light = isLightWindow(palette);
    const NavigationTreeColors colors = navigationTreeColors(palette);
    // The closing brace is part of each key, so replacing ${highlight} leaves ${highlightedText}
    // alone. name() gives #rrggbb, which drops any transparency in the palette colour.
    const QPair<const char*, QString> values[] = {
        {"${window}", palette.color(QPalette::Window).name()},
        {"${base}", palette.color(QPalette::Base).name()},
        {"${alternate}", palette.color(QPalette::AlternateBase).name()},
        {"${text}", palette.color(QPalette::Text).name()},
        {"${windowText}", palette.color(QPalette::WindowText).name()},
        {"${button}", palette.color(QPalette::Button).name()},
        {"${highlight}", palette.color(QPalette::Highlight).name()},
        {"${highlightedText}", palette.color(QPalette::HighlightedText).name()},
        {"${hover}", QLatin1String(light ? "#eef3f8" : "#2a2d2e")},
        {"${scrollBars}", scrollBarStyleSheet(ScrollBarStyle::thin(QString(), scrollBarColours(light)))},
        {"${treeSurface}", colors.surface.name()},
        {"${border}", QLatin1String(light ? "#e0e3e7" : "#3c3f43")},
    };
    QString sheet = QString::fromLatin1(kWindowStyleTemplate);
    for (const auto& value : values)
        sheet.replace(QLatin1String(value.first), value.second, Qt::CaseSensitive);
    return sheet;
}

// Order matters: the agent is attached to the window first, the title bar exists before
// makeTitleBarButton uses it as parent, and the buttons exist before they are registered with the
// agent.
void FileBrowserWindow::setupTitleBar()
{
    windowAgent = new QWK::WidgetWindowAgent(this);
    windowAgent->setup(this);

    titleBar = new QWidget(this);
    titleBar->setFixedHeight(40);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    auto* layout = new QHBoxLayout(titleBar);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);

    titleLabel = new QLabel(windowTitle(), titleBar);
    titleLabel->setObjectName(QStringLiteral("windowTitle"));
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(titleLabel, 1);

    themeButton = new QPushButton(titleBar);
    themeButton->setObjectName(QStringLiteral("themeButton"));
    themeButton->setFixedSize(38, 36);
    themeButton->setFocusPolicy(Qt::NoFocus);
    themeButton->setFlat(true);
    connect(themeButton, &QPushButton::clicked, this, &FileBrowserWindow::toggleTheme);
    layout->addWidget(themeButton);

    minimizeButton = makeTitleBarButton(QStringLiteral("minimize"));
    maximizeButton = makeTitleBarButton(QStringLiteral("maximize"));
    closeButton = makeTitleBarButton(QStringLiteral("close"));
    // The style sheet matches this name to give the close button its red hover colour.
    closeButton->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(minimizeButton);
    layout->addWidget(maximizeButton);
    layout->addWidget(closeButton);

    // Puts the bar where QMainWindow would place a menu bar, above the toolbars, and hands its
    // ownership to the window.
    setMenuWidget(titleBar);

    windowAgent->setTitleBar(titleBar);
    windowAgent->setSystemButton(QWK::WindowAgentBase::Minimize, minimizeButton);
    windowAgent->setSystemButton(QWK::WindowAgentBase::Maximize, maximizeButton);
    windowAgent->setSystemButton(QWK::WindowAgentBase::Close, closeButton);
    // The agent treats the title bar as an area for dragging the window. Widgets marked here get
    // their mouse events instead; a new control in the bar needs the same call to be clickable.
    windowAgent->setHitTestVisible(themeButton, true);
    windowAgent->setHitTestVisible(minimizeButton, true);
    windowAgent->setHitTestVisible(maximizeButton, true);
    windowAgent->setHitTestVisible(closeButton, true);

    connect(minimizeButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(maximizeButton, &QPushButton::clicked, this, &FileBrowserWindow::toggleMaximized);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Precondition: titleBar is already created, since it becomes the parent. The icon name also
// decides the last setup argument, which is true for close alone.
QPushButton* FileBrowserWindow::makeTitleBarButton(const QString& iconName)
{
    auto* button = new QPushButton(titleBar);
    setupWindowControlButton(button, iconName, QSize(16, 16), iconName == QLatin1String("close"));
    button->setFixedSize(46, 36);
    // Without focus on click, pressing a window button does not take the keyboard from the path
    // field, whose loss of focus may end an edit.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}

void FileBrowserWindow::toggleMaximized()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
    updateMaximizeButton();
}

// Reached from toggleMaximized and from window state changes, so the icon also follows when the
// desktop maximizes or restores the window. A maximized window shows the restore icon.
void FileBrowserWindow::updateMaximizeButton()
{
    if (!maximizeButton)
        return;
    setupWindowControlButton(maximizeButton, isMaximized() ? QStringLiteral("restore") : QStringLiteral("maximize"),
                             QSize(16, 16), false);
}

// Picks the opposite of what the palette shows now, not of the saved setting: a white window has
// lightness 255, so the mode becomes Dark.
void FileBrowserWindow::toggleTheme()
{
    // The toggle always picks an explicit theme, never "system".
    const ThemeMode mode = isLightWindow(QGuiApplication::palette()) ? ThemeMode::Dark : ThemeMode::Light;
    // The current font size is passed along so that switching the theme saves it unchanged.
    saveAppearance(mode, fontPointSize());
    QApplication::setPalette(paletteForTheme(mode));
    QApplication::setFont(uiFont(fontPointSize()));
    // The palette change may already have led here through changeEvent; a repeat is cheap because
    // the unchanged sheet is skipped.
    applyWindowStyle();
}

void FileBrowserWindow::updateThemeButton()
{
    if (!themeButton)
        return;
    // The button shows where a click leads, not the present state: a moon in a light window and a
    // sun in a dark one.
    if (isLightWindow(QGuiApplication::palette())) {
        themeButton->setIcon(QIcon(QStringLiteral(":/preview/icons/theme-moon.svg")));
        themeButton->setToolTip(tr("Switch to Dark Mode"));
    } else {
        themeButton->setIcon(QIcon(QStringLiteral(":/preview/icons/theme-sun-dark.svg")));
        themeButton->setToolTip(tr("Switch to Light Mode"));
    }
    themeButton->setIconSize(QSize(18, 18));
}

void FileBrowserWindow::applyWindowStyle()
{
    // The setPalette and setStyleSheet calls below can send change events straight back through
    // changeEvent. This check ends that recursion. The flag is cleared only on the last line, so a
    // return added in between would block all later restyling.
    if (applyingStyle)
        return;
    applyingStyle = true;
    const QPalette palette = QGuiApplication::palette();
    const bool dark = !isLightWindow(palette);
    // The native window frame is not reached by the style sheet, so it is told about dark mode
    // separately.
    if (windowAgent)
        windowAgent->setWindowAttribute(QStringLiteral("dark-mode"), dark);
    setPalette(palette);
    folderTree->setPalette(palette);
    if (fileToolBar)
        fileToolBar->setPalette(palette);
    if (pathEdit)
        pathEdit->setPalette(palette);
    if (pathHint)
        pathHint->setPalette(palette);
    const QString sheet = browserWindowStyleSheet(palette);
    // Setting a style sheet restyles every child widget, so it is done only when the text differs.
    // A font change alone yields the same sheet and therefore also skips the tree style.
    if (sheet != lastStyleSheet) {
        lastStyleSheet = sheet;
        setStyleSheet(sheet);
        applyNavigationTreeStyle(folderTree, palette);
    }
    updateThemeButton();
    applyingStyle = false;
}

// The base class handles the event first. Palette and font changes, whether made for the
// application or this window, share one path, so a theme change from outside the toggle restyles
// the window too.
void FileBrowserWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        applyWindowStyle();
        break;
    case QEvent::WindowStateChange:
        updateMaximizeButton();
        break;
    default:
        break;
    }
}
