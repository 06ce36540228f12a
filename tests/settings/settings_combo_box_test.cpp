/*
 * Checks a combo box built from a trigger button and a popup with a list: selection and its
 * signal, widths, popup size and place, and the check mark icons. The tests reach into the parts
 * through trigger(), popup() and list() and compare them with the state of the combo box. The
 * trigger's checked state has to follow the popup's visibility on every way of opening and closing
 * it.
 */
#include "settings/settings_combo_box.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Icons cannot be compared with each other, so they are drawn at a fixed size and compared as
// images.
QImage iconImage(const QListWidgetItem* row)
{
    return row->icon().pixmap(16, 16).toImage();
}

TEST(SettingsComboBoxTest, ItemsSelectionAndSignals)
{
    SettingsComboBox combo;
    QSignalSpy changed(&combo, &SettingsComboBox::currentIndexChanged);
    EXPECT_FALSE(combo.currentData().isValid());
    // With no items there is nothing to show, so the popup stays closed and the trigger must not
    // remain checked.
    combo.showPopup();
    EXPECT_FALSE(combo.popup()->isVisible());
    EXPECT_FALSE(combo.trigger()->isChecked());

    combo.addItem(QStringLiteral("Follow System"), QStringLiteral("system"));
    combo.addItem(QStringLiteral("Light"), QStringLiteral("light"));
    combo.addItem(QStringLiteral("Dark"), QStringLiteral("dark"));
    // The first item added becomes the current one and sends the signal; the two after it change
    // nothing.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(combo.trigger()->text(), QStringLiteral("Follow System"));
    EXPECT_EQ(combo.findData(QStringLiteral("dark")), 2);
    EXPECT_EQ(combo.findData(QStringLiteral("Dark")), -1);
    // The list row keeps the item's text under UserRole, not the data given to addItem(), which
    // would be "light".
    EXPECT_EQ(combo.list()->item(1)->data(Qt::UserRole).toString(), QStringLiteral("Light"));

    // Index 0 is already current, and -1 and 3 lie outside the three rows 0 to 2. None of them may
    // send a signal.
    for (int ignored : {0, -1, 3}) {
        combo.setCurrentIndex(ignored);
        EXPECT_EQ(changed.count(), 1) << ignored;
    }
    combo.setCurrentIndex(2);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(combo.currentData().toString(), QStringLiteral("dark"));
    EXPECT_EQ(combo.trigger()->text(), QStringLiteral("Dark"));
}

TEST(SettingsComboBoxTest, WidthsFollowTextsUnlessFixed)
{
    SettingsComboBox combo;
    combo.addItem(QStringLiteral("a"));
    // A short text does not shrink the control below 142 pixels.
    EXPECT_EQ(combo.sizeHint(), QSize(142, 34));
    EXPECT_EQ(combo.minimumSizeHint().width(), 142);
    const QString longText(60, QLatin1Char('W'));
    combo.addItem(longText);
    // Past that lower limit the width is the longest text plus 72 pixels. The minimum hint stays
    // at 142, so a layout may still squeeze the control.
    const int expected = QFontMetrics(combo.trigger()->font()).horizontalAdvance(longText) + 72;
    EXPECT_EQ(combo.sizeHint().width(), expected);
    EXPECT_EQ(combo.minimumSizeHint().width(), 142);
    combo.setControlWidth(180);
    EXPECT_EQ(combo.sizeHint(), QSize(180, 34));
    EXPECT_EQ(combo.width(), 180);
    EXPECT_EQ(combo.trigger()->width(), 180);
}

TEST(SettingsComboBoxTest, PopupSizeRowsAndClosing)
{
    QWidget window;
    window.resize(400, 300);
    // The window owns the combo box and deletes it at the end of the test.
    auto* combo = new SettingsComboBox(&window);
    for (int i = 0; i < 10; ++i)
        combo->addItem(QStringLiteral("Item %1").arg(i), i);
    combo->setControlWidth(180);
    window.show();

    combo->showPopup();
    ASSERT_TRUE(combo->popup()->isVisible());
    EXPECT_TRUE(combo->trigger()->isChecked());
    int rows = 0;
    // Only eight of the ten rows count towards the height, each at least 34 pixels high. With rows
    // of exactly 34 this gives 272, plus 18 for the surroundings, so 290.
    for (int i = 0; i < 8; ++i)
        rows += std::max(combo->list()->sizeHintForRow(i), 34);
    EXPECT_EQ(combo->popup()->height(), rows + 18);
    // The popup may be wider than its control, which is fixed at 180 here.
    EXPECT_GE(combo->popup()->width(), 200);
    EXPECT_EQ(combo->list()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(combo->list()->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);

    // A row click selects it and closes the popup.
    QListWidgetItem* row = combo->list()->item(4);
    // The signal is sent directly, so the test needs neither a mouse event nor the row's position.
    emit combo->list()->itemClicked(row);
    EXPECT_EQ(combo->currentData().toInt(), 4);
    EXPECT_FALSE(combo->popup()->isVisible());
    EXPECT_FALSE(combo->trigger()->isChecked());

    // The trigger toggles.
    combo->trigger()->click();
    EXPECT_TRUE(combo->popup()->isVisible());
    combo->trigger()->click();
    EXPECT_FALSE(combo->popup()->isVisible());
    EXPECT_FALSE(combo->trigger()->isChecked());

    // Without fitting to its contents the popup takes the width of the control.
    combo->setPopupFitsContents(false);
    combo->showPopup();
    EXPECT_EQ(combo->popup()->width(), combo->width());
    combo->hidePopup();
}

TEST(SettingsComboBoxTest, PopupStaysOnScreen)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->availableGeometry();
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto* combo = new SettingsComboBox(&window);
    combo->addItem(QStringLiteral("One"));
    combo->addItem(QStringLiteral("Two"));
    combo->setControlWidth(180);
    window.resize(180, 34);
    // The window begins about 100 pixels from the right edge but is 180 wide, and only a few
    // pixels remain below it. A popup placed below and aligned to the left would leave the screen
    // on both sides.
    window.move(area.right() - 100, area.bottom() - 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    combo->showPopup();
    const QRect popup = combo->popup()->geometry();
    const QPoint triggerTop = combo->trigger()->mapToGlobal(QPoint(0, 0));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge. The
    // popup sits above the trigger with a gap of 4 pixels.
    EXPECT_EQ(popup.bottom() + 1, triggerTop.y() - 4);
    EXPECT_LE(popup.right(), area.right());
    EXPECT_GE(popup.left(), area.left());
    combo->hidePopup();
}

TEST(SettingsComboBoxTest, CheckMarkFollowsThePalette)
{
    QWidget window;
    window.setAutoFillBackground(true);
    auto* combo = new SettingsComboBox(&window);
    combo->addItem(QStringLiteral("One"));
    combo->addItem(QStringLiteral("Two"));
    QPalette light;
    light.setColor(QPalette::Window, QColor(243, 244, 246));
    // The palette changes after the rows exist, so their icons have to be drawn again and not only
    // once in addItem(). Row 0 is the current one and carries the mark.
    window.setPalette(light);
    const QImage onLight = iconImage(combo->list()->item(0));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    window.setPalette(dark);
    const QImage onDark = iconImage(combo->list()->item(0));
    EXPECT_NE(onLight, onDark);
    // The other rows carry the blank icon, which keeps texts aligned.
    EXPECT_FALSE(combo->list()->item(1)->icon().isNull());
}

} // namespace
