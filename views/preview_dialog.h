#pragma once

#include <QDialog>

class QLineEdit;

// The small frameless, themed modal dialog of the content views: a title row,
// a scrollable message and OK, optionally with a password field and Cancel.
// Reached only through the two static operations.
class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    // The text of the password field when accepted, else empty. The dialog is
    // safe against its parent being destroyed while it is open.
    static QString getPassword(QWidget* parent, const QString& title, const QString& text, bool* accepted);
    static void showMessage(QWidget* parent, const QString& title, const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    PreviewDialog(QWidget* parent, const QString& title, const QString& text, bool withPassword);
    void applyStyle();

    QLineEdit* passwordEdit = nullptr;
    bool restyling = false;
};
