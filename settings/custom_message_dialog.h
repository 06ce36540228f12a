#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>

class QPushButton;
class QWidget;

namespace QWK {
class WidgetWindowAgent;
} // namespace QWK

// The settings program's own themed message box: frameless, modal, a custom
// title bar, a theme-following icon, a scrollable plain-text message and the
// buttons of the mask (Yes, No, OK, Cancel). Every button closes it with
// accept(); read clickedButton() afterwards. Closing it otherwise reads as Cancel.
class CustomMessageDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CustomMessageDialog)

public:
    CustomMessageDialog(QWidget* parent, const QString& title, const QString& message, QMessageBox::Icon kind,
                        QMessageBox::StandardButtons buttons);
    ~CustomMessageDialog() override;

    QMessageBox::StandardButton clickedButton() const { return clickedButton_; }

protected:
    bool event(QEvent* event) override;

private:
    void updateDarkMode();

    QMessageBox::StandardButton clickedButton_ = QMessageBox::Cancel;
    QWK::WidgetWindowAgent* windowAgent_ = nullptr;
    QWidget* titleBar_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};
