/*
 * Opens the modal dialogs of PreviewDialog and operates them from inside their own event loop.
 * getPassword and showMessage block until the dialog closes, so each test first queues an action
 * with whenOpen and then makes the blocking call. The action has to close the dialog or destroy
 * its parent, or the call would not return.
 */
#include "views/preview_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `action` on the dialog once its modal loop is running.
void whenOpen(const std::function<void(QDialog*)>& action)
{
    // A zero timer fires when events are next handled, which here is in the dialog's loop, so
    // whenOpen must come before the call that opens the dialog. The action is captured by copy
    // because the reference would no longer be valid by then.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("previewDialog"));
        action(dialog);
    });
}

} // namespace

TEST(PreviewDialog, PasswordIsReturnedOnlyWhenAccepted)
{
    struct Case {
        const char* name;
        std::function<void(QDialog*)> act;
        bool accepted;
        QString password;
    };
    // An accepted empty field and a rejected dialog both return an empty string, and only the flag
    // tells them apart. Text typed before a rejection is thrown away.
    const std::vector<Case> cases = {
        {"enter accepts", [](QDialog* d) {
             auto* edit = d->findChild<QLineEdit*>();
             ASSERT_NE(edit, nullptr);
             EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
             QTest::keyClicks(edit, QStringLiteral("s3cret"));
             QTest::keyClick(edit, Qt::Key_Return);
         }, true, QStringLiteral("s3cret")},
        {"empty field accepted", [](QDialog* d) { QTest::keyClick(d->findChild<QLineEdit*>(), Qt::Key_Return); },
         true, QString()},
        {"close button rejects", [](QDialog* d) {
             QTest::keyClicks(d->findChild<QLineEdit*>(), QStringLiteral("typed"));
             auto* close = d->findChild<QToolButton*>(QStringLiteral("previewDialogClose"));
             EXPECT_EQ(close->property("svgIconName").toString(), QStringLiteral("close"));
             EXPECT_FALSE(close->icon().isNull());
             EXPECT_EQ(close->size(), QSize(30, 30));
             close->click();
         }, false, QString()},
        {"cancel rejects", [](QDialog* d) {
             d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
         }, false, QString()},
    };
    for (const Case& c : cases) {
        whenOpen(c.act);
        // Starts as the opposite of the expected value, so the check fails if getPassword does not
        // write the flag.
        bool accepted = !c.accepted;
        const QString password = PreviewDialog::getPassword(nullptr, QStringLiteral("Password"),
                                                            QStringLiteral("Enter the password"), &accepted);
        EXPECT_EQ(accepted, c.accepted) << c.name;
        EXPECT_EQ(password, c.password) << c.name;
    }
    // The flag is optional, and a caller may pass null.
    whenOpen([](QDialog* d) { d->reject(); });
    EXPECT_TRUE(PreviewDialog::getPassword(nullptr, QStringLiteral("t"), QStringLiteral("x"), nullptr).isEmpty());
}

TEST(PreviewDialog, MessageAreaStaysWithinTheScreen)
{
    const int available = QGuiApplication::primaryScreen()->availableGeometry().height();
    const auto messageHeight = [](const QString& text) {
        // Stays at -1 if the queued action never reaches the message area, which no expectation
        // below accepts.
        int height = -1;
        whenOpen([&height](QDialog* d) {
            height = d->findChild<QScrollArea*>(QStringLiteral("previewDialogMessage"))->height();
            EXPECT_EQ(d->width(), 460);
            EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
            d->accept();
        });
        PreviewDialog::showMessage(nullptr, QStringLiteral("Note"), text);
        return height;
    };
    EXPECT_EQ(messageHeight(QStringLiteral("x")), 40);
    // 400 lines exceed any usual screen, so the height is the available height less 240, but at
    // least 100: 1040 gives 800, while 300 would give 60 and is raised to 100.
    EXPECT_EQ(messageHeight(QStringLiteral("A long line of text\n").repeated(400)), std::max(available - 240, 100));
}

TEST(PreviewDialog, RestylesOnPaletteChange)
{
    whenOpen([](QDialog* d) {
        EXPECT_TRUE(d->styleSheet().startsWith(
            QStringLiteral("QDialog#previewDialog { background:#ffffff; color:#1f2328; border:1px solid #d0d7de; }")));
        QPalette dark = d->palette();
        dark.setColor(QPalette::Window, QColor(32, 33, 36));
        // setPalette delivers its change event before it returns, so the new style sheet can be
        // checked on the next line.
        d->setPalette(dark);
        EXPECT_TRUE(d->styleSheet().startsWith(
            QStringLiteral("QDialog#previewDialog { background:#25272d; color:#e8eaed; border:1px solid #444a55; }")));
        d->accept();
    });
    // The owner gets a light window colour, the starting point for the first style check.
    QPalette light = QApplication::palette();
    light.setColor(QPalette::Window, QColor(250, 250, 250));
    QWidget owner;
    owner.setPalette(light);
    PreviewDialog::showMessage(&owner, QStringLiteral("Note"), QStringLiteral("text"));
}

TEST(PreviewDialog, SurvivesItsParentBeingDestroyed)
{
    auto* parent = new QWidget;
    parent->show();
    // Deleting the parent also deletes a child dialog while its modal loop is running. The
    // blocking call must then return as if rejected and must not touch the dialog again.
    whenOpen([parent](QDialog*) { delete parent; });
    bool accepted = true;
    const QString password = PreviewDialog::getPassword(parent, QStringLiteral("Password"), QStringLiteral("x"), &accepted);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(password.isEmpty());

    // The same for showMessage, this time with a parent that was never shown. It has no result to
    // check, so returning normally is the whole test.
    auto* second = new QWidget;
    whenOpen([second](QDialog*) { delete second; });
    PreviewDialog::showMessage(second, QStringLiteral("Save Failed"), QStringLiteral("x"));
}
