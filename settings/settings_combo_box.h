/*
 * Declares a drop-down control that keeps texts, data and list rows in step by index. Callers fill
 * it with addItem(), listen to currentIndexChanged() and read currentData() or
 * currentIndexValue(). The index is -1 until the first row is added, which then becomes the
 * current one.
 */
#pragma once

#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

class QFrame;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The settings program's drop-down list: a checkable trigger button and a
// frameless popup holding the rows, both drawn by the style sheet.
class SettingsComboBox : public QWidget {
    Q_OBJECT

public:
    explicit SettingsComboBox(QWidget* parent = nullptr);
    ~SettingsComboBox() override;

    void addItem(const QString& text, const QVariant& data = QVariant());
    int count() const;
    int currentIndexValue() const { return currentIndex_; }
    QVariant currentData() const;
    QString currentText() const;
    int findData(const QVariant& value) const;
    void setCurrentIndex(int index);
    void setControlWidth(int width);
    void setPopupFitsContents(bool fits);
    void showPopup();
    void hidePopup();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The control keeps ownership of the widgets these three return.
    QPushButton* trigger() const { return triggerButton_; }
    QFrame* popup() const { return popupHost_; }
    QListWidget* list() const { return itemList_; }

    // Rows the popup shows before it scrolls.
    static constexpr int kMaxVisibleRows = 8;

signals:
    // Also emitted for the first row added, but not when the current row is chosen again.
    void currentIndexChanged(int index);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshItems();
    void updateTriggerText();
    void updateWidthConstraints();
    int preferredWidth() const;
    void onRowClicked(QListWidgetItem* item);
    void onFocusChanged(QWidget* old, QWidget* now);

    QPushButton* triggerButton_ = nullptr;
    QFrame* popupHost_ = nullptr;
    QFrame* popupFrame_ = nullptr;
    QListWidget* itemList_ = nullptr;
    QStringList itemTexts_;
    // Same length and order as itemTexts_.
    QVector<QVariant> itemData_;
    int currentIndex_ = -1;
    int maxVisibleRows_ = kMaxVisibleRows;
    // Above 0 it replaces the measured width; -1 means none was set.
    int fixedWidth_ = -1;
    bool popupFitsContents_ = true;
};
