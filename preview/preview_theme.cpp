// Colours, fonts, icons and style sheets of the preview widget and its children.

#include "preview/preview_widget.h"

#include "core/appearance.h"
#include "core/log.h"
#include "preview/floating_scroll_bar.h"
#include "preview/preview_style.h"
#include "views/preview_view.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

// Holds plain string pointers so that the table below can be constexpr; the QString is made when a
// colour is picked.
struct ColourPair {
    const char* light;
    const char* dark;
    QString pick(bool isLight) const { return QLatin1String(isLight ? light : dark); }
};

// The find bar and the popup mostly use these fixed pairs, while the toolbar derives its shades
// from the application palette.
constexpr ColourPair kFindBackground {"#ffffff", "#26282d"};
constexpr ColourPair kFindBorder {"#d0d7de", "#3b4048"};
constexpr ColourPair kFindFieldBackground {"#f8fafc", "#1f2126"};
constexpr ColourPair kFindHover {"#edf2f7", "#373c45"};
constexpr ColourPair kPopupBackground {"#ffffff", "#252526"};
constexpr ColourPair kPopupBorder {"#d0d7de", "#505050"};
constexpr ColourPair kPopupText {"#24292f", "#f0f0f0"};
constexpr ColourPair kPopupLinkBackground {"#f6f8fa", "#1e1e1e"};
constexpr ColourPair kPopupButton {"#f3f4f6", "#333333"};
constexpr ColourPair kPopupButtonHover {"#e8eef5", "#3f3f46"};
constexpr ColourPair kPopupButtonPressed {"#dbeafe", "#4b4b52"};
constexpr ColourPair kPopupSelection {"#0969da", "#094771"};

// Filled by position in applyTheme: %1 background, %2 border, %3 text, %4 hover and %5 pressed or
// checked. The zoom label uses the hover shade as its background, so changing %4 changes both.
const char kToolbarTemplate[] =
    "QWidget#previewToolbar { background: %1; border-bottom: 1px solid %2; }"
    "QLabel#zoomLabel { color: %3; background: %4; border-radius: 5px;  min-height: 22px; padding: 0 3px; "
    "font-size: 9pt; font-weight: 600; }"
    "QWidget#previewToolbar QToolButton { min-width: 29px; min-height: 26px;  padding: 0; border: 0; "
    "border-radius: 5px; background: transparent; }"
    "QWidget#previewToolbar QToolButton:hover { background: %4; }"
    "QWidget#previewToolbar QToolButton:pressed, QWidget#previewToolbar QToolButton:checked { background: %5; }";

// Places are %1 bar background, %2 border, %3 text, %4 field background, %5 button hover and %6
// text of disabled step buttons. The selectors rely on the object names, so renaming a widget
// silently drops its rule.
const char kFindBarTemplate[] =
    "QFrame#previewFindBar { background: %1; border: 1px solid %2; }"
    "QLineEdit#previewFindEdit {  color: %3;  background: %4;  border: 1px solid %2;  border-radius: 5px;  padding: 2px "
    "8px;}"
    "QLabel#previewFindStatus { color: %3; background: transparent; font-weight: 600; }"
    "QPushButton#previewFindPrevious,QPushButton#previewFindNext,QPushButton#previewFindClose {  padding: 0;  margin: "
    "0;  border: 0;  border-radius: 4px;  color: %3;  background: transparent;}"
    "QPushButton#previewFindPrevious:disabled,QPushButton#previewFindNext:disabled { color: %6; background: "
    "transparent; }"
    "QPushButton#previewFindPrevious:hover,QPushButton#previewFindNext:hover,QPushButton#previewFindClose:hover { "
    "background: %5; }";

// %4 is the size of the message and %5 that of the brand name. The "pt" stands in the template, so
// the values must be bare numbers.
const char kPopupTemplate[] =
    "QFrame#previewPopupWidget {  background: %1;  border: 1px solid %2;  border-radius: 8px;}"
    "QLabel#previewPopupLabel {  color: %3;  background: transparent;  font-size: %4pt;}"
    "QLabel#previewPopupBrandLabel {  color: %3;  background: transparent;  font-size: %5pt;  font-weight: 700;}"
    "QLabel#previewPopupBrandIcon {  background: transparent;}";

const char kPopupCloseTemplate[] =
    "QToolButton { background: transparent; border: 0; border-radius: 4px; }QToolButton:hover { background: %1; }";

// %5 and %6 colour the selection. applyTheme also puts the same two colours into the field's
// palette.
const char kPopupLinkTemplate[] =
    "QLineEdit {  color: %1;  background-color: %2;  border: 1px solid %3;  border-radius: 4px;  padding: 5px 7px;  "
    "font-size: %4pt;  selection-background-color: %5;  selection-color: %6;}";

const char kPopupCopyTemplate[] =
    "QPushButton {  color: %1;  background-color: %2;  border: 1px solid %3;  border-radius: 4px;  padding: 5px 11px;  "
    "font-size: %4pt;}QPushButton:hover { background-color: %5; }QPushButton:pressed { background-color: %6; }";

// The suffix names the shade of the icon, not the theme: a light theme needs dark strokes.
// themedIcon("search", true) loads ":/preview/icons/search-dark.svg".
QIcon themedIcon(const char* name, bool light)
{
    return QIcon(QStringLiteral(":/preview/icons/%1-%2.svg")
                     .arg(QLatin1String(name), light ? QStringLiteral("dark") : QStringLiteral("light")));
}

// The find bar's step buttons show their chevrons at 30 % while disabled.
QIcon dimmedDisabledIcon(const QString& resourcePath)
{
    const QPixmap normal(resourcePath);
    QIcon icon;
    // A picture that cannot be loaded gives an empty icon; going on would mean painting on a
    // pixmap of no size.
    if (normal.isNull())
        return icon;
    QPixmap dimmed(normal.size());
    // A new pixmap has undefined contents, so it is cleared before the half-transparent drawing.
    dimmed.fill(Qt::transparent);
    {
        // The braces end the painter before the pixmap is copied into the icon, as a pixmap should
        // not be copied while it is being painted on.
        QPainter painter(&dimmed);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, normal);
    }
    icon.addPixmap(normal, QIcon::Normal, QIcon::Off);
    icon.addPixmap(dimmed, QIcon::Disabled, QIcon::Off);
    return icon;
}

} // namespace

bool PreviewWidget::event(QEvent* event)
{
    // The base class goes first and its answer is returned unchanged, so the extra call below does
    // not affect how the event counts as handled.
    const bool handled = QWidget::event(event);
    // QWidget hands only its own palette and font changes to changeEvent; the
    // application-wide ones arrive here, and the widget's explicit palette
    // keeps them from turning into its own.
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ApplicationFontChange)
        changeEvent(event);
    return handled;
}

void PreviewWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // applyTheme sets the font and palette of this same widget, which sends these very events back
    // here. Without the check each theme pass would start another.
    if (applyingTheme)
        return;
    switch (event->type()) {
    case QEvent::ApplicationFontChange:
    case QEvent::ApplicationPaletteChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
        // True asks for the page on show to be rendered again, because its HTML may carry colours
        // and sizes of the old theme.
        applyTheme(true);
        break;
    default:
        break;
    }
}

// Brings the widget, its panels and its views in line with the application's palette and font.
// Panels that are not built yet are skipped, and so ensurePopup and ensureSourceEdit call this
// again after creating theirs. They pass false, because the page itself has not changed.
void PreviewWidget::applyTheme(bool rerender)
{
    TraceSpan span(kCategory, L"PreviewWidget.applyTheme");
    if (applyingTheme)
        return;
    // Stays set for the whole pass, the re-render at the end included, so that nested calls return
    // at once.
    applyingTheme = true;

    // Compared first so that an unchanged font does not set off another round of change events.
    // Later lines read font() and rely on this having run.
    if (font() != QApplication::font())
        setFont(QApplication::font());
    const QPalette app = QGuiApplication::palette();
    const bool light = isLightPalette(app);
    const QString window = app.color(QPalette::Window).name();
    const QString windowText = app.color(QPalette::WindowText).name();

    QPalette own = app;
    // Gives the three groups one window colour, so the background does not change when the window
    // becomes inactive or disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        own.setColor(group, QPalette::Window, app.color(QPalette::Window));
    setPalette(own);

    if (floatingScrollBar) {
        floatingScrollBar->setStyleSheet(FloatingScrollBar::overlayStyleSheet());
        floatingScrollBar->update();
    }

    if (toolbar) {
        // Shades come from the alternate base colour, with factors in percent. In a dark theme a
        // brightness of 40 gives 32 for the border (divided by 1.25), 50 for hover (times 1.25)
        // and 58 for pressed (times 1.45). A light theme darkens for all three.
        const QColor alternate = app.color(QPalette::AlternateBase);
        const QString border = (light ? alternate.darker(110) : alternate.darker(125)).name();
        const QString buttonHover = (light ? alternate.darker(104) : alternate.lighter(125)).name();
        const QString pressed = (light ? alternate.darker(112) : alternate.lighter(145)).name();
        // The copy, upload, find and fit buttons are used without a check, so they must exist by
        // the time toolbar is set and a theme pass can run. The other buttons are optional and are
        // tested one by one.
        copyMarkdownButton->setIcon(themedIcon("copy-md", light));
        uploadOtlButton->setIcon(themedIcon("upload-otl", light));
        // The picture depends on the checked state as well as on the theme.
        if (markdownToggleButton)
            markdownToggleButton->setIcon(themedIcon(markdownToggleButton->isChecked() ? "render-on" : "render-off", light));
        findButton->setIcon(themedIcon("search", light));
        if (openWindowButton)
            openWindowButton->setIcon(themedIcon("open-window", light));
        if (settingsButton)
            settingsButton->setIcon(themedIcon("settings", light));
        if (brandInfoButton)
            brandInfoButton->setIcon(themedIcon("more-horizontal", light));
        fitModeButton->setIconSize(QSize(18, 18));
        toolbar->setStyleSheet(QLatin1String(kToolbarTemplate).arg(window, border, windowText, buttonHover, pressed));
    }

    if (findBar) {
        findBar->setStyleSheet(QLatin1String(kFindBarTemplate)
                                   .arg(kFindBackground.pick(light), kFindBorder.pick(light), windowText,
                                        kFindFieldBackground.pick(light), kFindHover.pick(light),
                                        app.color(QPalette::Disabled, QPalette::WindowText).name()));
        // Reversed as in themedIcon: the light theme takes the dark chevrons. The full path is
        // built here because dimmedDisabledIcon expects one.
        const QString variant = light ? QStringLiteral("dark") : QStringLiteral("light");
        findPreviousButton->setIcon(dimmedDisabledIcon(QStringLiteral(":/preview/icons/chevron-up-%1.svg").arg(variant)));
        findNextButton->setIcon(dimmedDisabledIcon(QStringLiteral(":/preview/icons/chevron-down-%1.svg").arg(variant)));
        findCloseButton->setIcon(themedIcon("close", light));
        findPreviousButton->setIconSize(QSize(12, 12));
        findNextButton->setIconSize(QSize(12, 12));
        findCloseButton->setIconSize(QSize(14, 14));
        positionFindBar();
    }

    if (popupPanel && popupLabel) {
        QFont popupFont = font();
        // Two points below the widget's font, but held between 9 and 11: a font of 9 would give 7
        // and is raised to 9, 12 gives 10, and 15 would give 13 and is cut to 11. The brand name
        // is 1.5 points larger, so between 10.5 and 12.5.
        const double popupSize = std::clamp(preview_style::pointSize(font()) - 2.0, 9.0, 11.0);
        popupFont.setPointSizeF(popupSize);
        const QString popupSizeText = QString::number(popupSize, 'f', 1);
        const QString popupText = kPopupText.pick(light);
        // One call with all values fills the places in a single pass; the order must follow the
        // numbers in kPopupTemplate.
        popupPanel->setStyleSheet(QLatin1String(kPopupTemplate)
                                      .arg(kPopupBackground.pick(light), kPopupBorder.pick(light), popupText,
                                           popupSizeText, QString::number(popupSize + 1.5, 'f', 1)));
        popupPanel->setFont(popupFont);
        if (popupCloseButton) {
            popupCloseButton->setStyleSheet(QLatin1String(kPopupCloseTemplate).arg(kPopupButton.pick(light)));
            popupCloseButton->setIcon(themedIcon("close", light));
            popupCloseButton->setIconSize(QSize(16, 16));
        }
        popupLabel->setFont(popupFont);
        if (popupBrandLabel) {
            QFont brandFont = popupFont;
            brandFont.setPointSizeF(popupSize + 1.5);
            brandFont.setWeight(QFont::Bold);
            popupBrandLabel->setFont(brandFont);
        }
        if (popupBrandIcon)
            popupBrandIcon->setPixmap(
                QIcon(QStringLiteral(":/preview/icons/app-icon.ico")).pixmap(QSize(18, 18), QIcon::Normal, QIcon::Off));
        if (popupLinkEdit) {
            // Starts from the field's own palette so that roles not named here keep their values.
            // The placeholder colour is set in the palette alone, as the style sheet has no rule
            // for it.
            QPalette linkPalette = popupLinkEdit->palette();
            const QColor textColour(popupText);
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                linkPalette.setColor(group, QPalette::Base, QColor(kPopupLinkBackground.pick(light)));
                linkPalette.setColor(group, QPalette::Text, textColour);
                linkPalette.setColor(group, QPalette::PlaceholderText, textColour.darker(light ? 135 : 115));
                linkPalette.setColor(group, QPalette::Highlight, QColor(kPopupSelection.pick(light)));
                linkPalette.setColor(group, QPalette::HighlightedText, QColor(QStringLiteral("#ffffff")));
            }
            popupLinkEdit->setPalette(linkPalette);
            popupLinkEdit->setFont(popupFont);
            popupLinkEdit->setStyleSheet(QLatin1String(kPopupLinkTemplate)
                                             .arg(popupText, kPopupLinkBackground.pick(light), kPopupBorder.pick(light),
                                                  popupSizeText, kPopupSelection.pick(light), QStringLiteral("#ffffff")));
        }
        if (popupCopyButton) {
            popupCopyButton->setFont(popupFont);
            popupCopyButton->setStyleSheet(QLatin1String(kPopupCopyTemplate)
                                               .arg(popupText, kPopupButton.pick(light), kPopupBorder.pick(light),
                                                    popupSizeText, kPopupButtonHover.pick(light),
                                                    kPopupButtonPressed.pick(light)));
        }
        // The new fonts and padding can change the panel's size, so it is measured and centred
        // again, whether it is visible or not.
        centerPopup();
    }

    // Every view takes the theme. While an Office text document is on show
    // the text view keeps its fixed style; a re-render below restyles it, and
    // any other page restores the theme's.
    const QPalette viewPalette = preview_style::viewPalette();
    for (PreviewView* view : views)
        view->applyPreviewTheme(viewPalette, font());

    // The selector names the class, so the background rule does not spread to child widgets the
    // way a bare "background:" would.
    setStyleSheet(QStringLiteral("PreviewWidget { background: %1; }").arg(window));

    // Before the dispatch ran, the pending request renders in the new theme.
    if (rerender && currentDetectionMade && !currentPath.isEmpty() && textBrowser->isVisible()) {
        // A message page is rebuilt in the new colours; re-rendering the file
        // instead could swap it for an empty view of the failed render.
        if (messageShown)
            showMessage(messageTitle, messageText);
        else
            renderFile(currentPath, nullptr);
    }
    updateZoomControls();
    // Lowered after the re-render, because showMessage sets the font and may send change events
    // back here. The early return above is for nested calls; any return added later in the pass
    // would have to clear the flag too, or all further theme changes would be ignored.
    applyingTheme = false;
}
