#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <QWidget>

class PreviewWidget;
class QFrame;
class QLabel;
class QStackedLayout;
class QToolButton;

namespace quicklook {

// The floating window quick look shows over the file manager: frameless,
// always on top, never activated when shown, a slim title bar and a preview
// with a loading overlay until its request finishes. It keeps its geometry
// in "quickLook/windowGeometry" and is hidden, never deleted, by the user.
class QuickLookWindow : public QWidget {
    Q_OBJECT

public:
    // Below this the window is not usable; a fresh window is 920 x 700.
    static constexpr int kMinimumWidth = 480;
    static constexpr int kMinimumHeight = 320;
    static constexpr int kDefaultWidth = 920;
    static constexpr int kDefaultHeight = 700;
    // A window counts as on a screen when this much of it (or all of it,
    // when smaller) lies inside one screen's available area.
    static constexpr int kMinVisibleWidth = 160;
    static constexpr int kMinVisibleHeight = 90;

    explicit QuickLookWindow(QWidget* parent = nullptr);
    ~QuickLookWindow() override;

    // Shows the file's name and the loading overlay and queues the request;
    // of several calls in one pass of the event loop only the last one
    // reaches the preview.
    void previewFile(const QString& path);
    QString currentPath() const { return currentPath_; }
    // Puts the window on a screen, shows it without activating it and raises it.
    void showAndRaise();
    // The whole window as an image file (format by suffix); false when not saved.
    bool saveScreenshot(const QString& path);

    PreviewWidget* previewWidget() const { return preview; }
    bool isLoadingOverlayVisibleForTesting() const;
    QWidget* titleBarForTesting() const;
    QToolButton* closeButtonForTesting() const { return closeButton; }
    void ensureOnScreenForTesting() { ensureOnScreen(); }

signals:
    void previewShown();
    void previewHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void restoreWindowGeometry();
    void saveWindowGeometry();
    void ensureOnScreen();
    void centerOnCursorScreen();
    void onPreviewRequestFinished(int serial, bool ok);

    QFrame* titleBar = nullptr;
    QLabel* titleLabel = nullptr;
    QToolButton* closeButton = nullptr;
    PreviewWidget* preview = nullptr;
    QStackedLayout* stack = nullptr;
    QFrame* loadingOverlay = nullptr;
    QLabel* loadingLabel = nullptr;
    QPoint dragOffset;
    QString currentPath_;
    int requestGeneration = 0;
    int previewSerial = 0;
    QElapsedTimer loadingTimer;
    bool dragging = false;
};

} // namespace quicklook
