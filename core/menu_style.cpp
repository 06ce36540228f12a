/*
 * Gives a QMenu a style sheet filled from a light or dark colour table and runs it as a one-shot
 * context menu. execContextMenu applies the style, waits in QMenu::exec and turns the chosen
 * action into its index before it deletes the menu.
 */
#include "core/menu_style.h"

#include "core/appearance.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>

namespace {

struct MenuColours {
    const char* background;
    const char* text;
    const char* border;
    const char* selected;
    const char* pressed;
    const char* disabled;
    const char* separator;
};

constexpr MenuColours kLightMenu {"#ffffff", "#1f2328", "#d0d7de", "#edf2f7", "#dbeafe", "#8c959f", "#e5e7eb"};
constexpr MenuColours kDarkMenu {"#25272d", "#e8eaed", "#3b4048", "#343943", "#3f4652", "#8e9196", "#444a55"};

const QString& menuStyleTemplate()
{
    // %1 to %7 follow the fields of MenuColours in order; %2, the text colour, also serves the
    // selected and pressed items.
    static const QString text = QStringLiteral(
        "QMenu {  background-color: %1;  background-clip: border;  background-origin: border;  color: %2;"
        "  border: 1px solid %3;  border-radius: 8px;  margin: 0;  padding: 5px;}"
        "QMenu QWidget {  background-color: transparent;}"
        "QMenu::item {  min-width: 148px;  min-height: 22px;  padding: 5px 28px 5px 12px;  border-radius: 4px;"
        "  background: transparent;}"
        "QMenu::item:selected {  background: %4;  color: %2;}"
        "QMenu::item:pressed {  background: %5;  color: %2;}"
        "QMenu::item:disabled {  color: %6;}"
        "QMenu::separator {  height: 1px;  background: %7;  margin: 5px 8px;}");
    return text;
}

} // namespace

void applyMenuStyle(QMenu* menu)
{
    if (!menu)
        return;
    const QWidget* owner = menu->parentWidget();
    const QPalette palette = owner ? owner->palette() : QGuiApplication::palette();
    const MenuColours& c = isLightPalette(palette) ? kLightMenu : kDarkMenu;

    // Changing window flags hides a visible widget, so this has to run before exec shows the menu.
    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu->setAttribute(Qt::WA_NoSystemBackground);
    menu->setAttribute(Qt::WA_StyledBackground);
    // Without a translucent window the corners outside the 8px radius would be filled in as a
    // square.
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setFont(QApplication::font());
    menu->setStyleSheet(menuStyleTemplate()
                            .arg(QLatin1String(c.background), QLatin1String(c.text), QLatin1String(c.border),
                                 QLatin1String(c.selected), QLatin1String(c.pressed), QLatin1String(c.disabled),
                                 QLatin1String(c.separator)));
}

int execContextMenu(QMenu* menu, const QPoint& globalPos)
{
    if (!menu)
        return -1;
    const QPointer<QMenu> guard(menu);
    applyMenuStyle(menu);
    QAction* chosen = menu->exec(globalPos);
    // guard turns null when the menu was destroyed inside exec; neither menu nor chosen may be
    // used then.
    if (!guard)
        return -1;
    const int index = chosen ? menu->actions().indexOf(chosen) : -1;
    delete menu;
    return index;
}
