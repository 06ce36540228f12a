#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the modal dialogs and popup menus a test's action opens: the
// callback runs on the next one that is shown.
namespace glimra_test {

inline void onNextModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        QWidget* widget = QApplication::activeModalWidget();
        if (!widget)
            widget = QApplication::activePopupWidget();
        if (!widget || !widget->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(widget);
    });
    timer->start();
}

// The button of a dialog whose text is exactly text; null when none.
inline QAbstractButton* buttonWithText(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text || button->text().remove(QLatin1Char('&')) == text)
            return button;
    }
    return nullptr;
}

inline void clickButton(QWidget* dialog, const QString& text)
{
    if (QAbstractButton* button = buttonWithText(dialog, text))
        button->click();
    else if (auto* plain = qobject_cast<QDialog*>(dialog))
        plain->reject();
}

} // namespace glimra_test
