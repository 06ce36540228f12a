#pragma once

#include <QString>
#include <QToolButton>

class QDir;

// The path bar's resting page: names the current folder (a drive's full path
// at a root) and drops down the menu of its ancestors.
class FolderPathButton : public QToolButton {
public:
    explicit FolderPathButton(QWidget* parent = nullptr);
    ~FolderPathButton() override;

    void setFolder(const QDir& dir);
    // "folder", or "drive" while the button names a root folder.
    QString iconKind() const { return iconKind_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString iconKind_ = QStringLiteral("folder");
};
