/*
 * Checks the two helpers for popup menus: applyMenuStyle, which sets a menu's sheet, window flags
 * and font, and execContextMenu, which runs a menu and returns the index of the chosen action or
 * -1. The style tests read the results back from the menu. The run test has to act while
 * execContextMenu blocks, so it queues a zero timer first and works on the popup from there.
 */
#include "core/menu_style.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

QPalette withBase(const QColor& base)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Base, base);
    return palette;
}

} // namespace

TEST(MenuStyle, FollowsTheOwnersPalette)
{
    struct Case {
        const char* name;
        bool parented;
        QColor parentBase;
        QColor appBase;
        const char* background;
        const char* disabled;
    };
    // Owner and application disagree in the first two rows, so the result shows which one was
    // read. The last row fixes the boundary: a Base lightness of 128 already counts as light,
    // while QColor(40, 42, 45) has about 42.
    const Case cases[] = {
        {"dark owner in a light application", true, QColor(40, 42, 45), QColor(Qt::white), "#25272d", "#8e9196"},
        {"light owner in a dark application", true, QColor(Qt::white), QColor(40, 42, 45), "#ffffff", "#8c959f"},
        {"no owner follows the application", false, QColor(), QColor(40, 42, 45), "#25272d", "#8e9196"},
        {"lightness 128 is light", false, QColor(), QColor::fromHsl(0, 0, 128), "#ffffff", "#8c959f"},
    };
    // The palette is shared by the whole process and is put back after the loop. The checks inside
    // are EXPECTs, so a failing row doesn't skip that.
    const QPalette original = QApplication::palette();
    for (const Case& c : cases) {
        QApplication::setPalette(withBase(c.appBase));
        QWidget owner;
        if (c.parented)
            owner.setPalette(withBase(c.parentBase));
        // Declared after owner and so destroyed before it; otherwise owner would try to delete a
        // child that lives on the stack.
        QMenu menu(c.parented ? &owner : nullptr);
        applyMenuStyle(&menu);
        const QString sheet = menu.styleSheet();
        EXPECT_TRUE(sheet.startsWith(QStringLiteral("QMenu {  background-color: %1;").arg(QLatin1String(c.background))))
            << c.name;
        EXPECT_TRUE(sheet.contains(QStringLiteral("QMenu::item:disabled {  color: %1;}").arg(QLatin1String(c.disabled))))
            << c.name;
    }
    QApplication::setPalette(original);
    applyMenuStyle(nullptr); // ignored
}

TEST(MenuStyle, FramelessPanelWithRoomyItems)
{
    QMenu menu;
    QAction* action = menu.addAction(QStringLiteral("Go"));
    applyMenuStyle(&menu);
    applyMenuStyle(&menu); // again: replaces the sheet
    EXPECT_TRUE(menu.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(menu.windowFlags() & Qt::NoDropShadowWindowHint);
    EXPECT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(menu.font().family(), QApplication::font().family());
    EXPECT_EQ(menu.font().pointSizeF(), QApplication::font().pointSizeF());
    // The sheet's sizes reach the item geometry only once the menu is polished and laid out.
    menu.ensurePolished();
    menu.adjustSize();
    const QRect item = menu.actionGeometry(action);
    EXPECT_GE(item.width(), 148);
    EXPECT_GE(item.height(), 22);
}

TEST(MenuStyle, ContextMenuRunGivesTheChoiceAndSurvivesItsView)
{
    struct Case {
        const char* name;
        // Receives the owning pointer by reference, so that a case can destroy the view while the
        // menu is open.
        std::function<void(QMenu*, std::unique_ptr<QWidget>&)> whileShown;
        int expected;
    };
    const Case cases[] = {
        {"second action chosen",
         [](QMenu* menu, std::unique_ptr<QWidget>&) {
             // The first Down selects First and the second selects Second, whose index is 1.
             QTest::keyClick(menu, Qt::Key_Down);
             QTest::keyClick(menu, Qt::Key_Down);
             QTest::keyClick(menu, Qt::Key_Return);
         },
         1},
        {"closed without a choice", [](QMenu* menu, std::unique_ptr<QWidget>&) { menu->close(); }, -1},
        {"view destroyed while the menu runs", [](QMenu*, std::unique_ptr<QWidget>& view) { view.reset(); }, -1},
    };
    for (const Case& c : cases) {
        auto view = std::make_unique<QWidget>();
        view->show();
        auto* menu = new QMenu(view.get());
        menu->addAction(QStringLiteral("First"));
        menu->addAction(QStringLiteral("Second"));
        const QPointer<QMenu> guard(menu);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Recorded before the callback, which may delete the menu. It also proves that the
            // timer met this menu and not another popup.
            shown = popup == menu;
            if (popup)
                c.whileShown(popup, view);
        });
        EXPECT_EQ(execContextMenu(menu, QPoint(20, 20)), c.expected) << c.name;
        EXPECT_TRUE(shown) << c.name;
        // In the first two cases the view is still alive here, so the menu was deleted by the call
        // and not by its parent.
        EXPECT_TRUE(guard.isNull()) << c.name; // deleted either way
    }
    EXPECT_EQ(execContextMenu(nullptr, QPoint()), -1);
}
