#pragma once

#include <QMainWindow>
#include <QModelIndex>
#include <QString>

class FolderPathButton;
class PreviewWidget;
class QFileInfo;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedLayout;
class QToolBar;
class QTreeView;
struct ViewerOptions;

namespace QWK {
class WidgetWindowAgent;
}

// The standalone viewer's main window: a folder tree with its path bar on the
// left, the preview on the right, a frameless title bar with the theme toggle.
class FileBrowserWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit FileBrowserWindow(const ViewerOptions& options);
    ~FileBrowserWindow() override;

    void previewFile(const QString& path);
    // Ignored unless the path names an existing folder.
    void openFolder(const QString& path);
    QString currentFolder() const;

    PreviewWidget* previewWidget() const { return previewPane; }
    QFileSystemModel* model() const { return fileModel; }
    QTreeView* tree() const { return folderTree; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend struct FileBrowserWindowProbe;

    // Folders, selection and menus (file_browser_window.cpp).
    void selectFile(const QString& path);
    void revealFile(const QString& path);
    void applyPendingRoot(const QModelIndex& index);
    void showTreeContextMenu(const QPoint& pos);
    void buildPathBar(QWidget* bar);

    // Path bar (browser_path_bar.cpp).
    void rebuildFolderMenu();
    void beginPathEdit();
    void endPathEdit();
    void syncPathEdit();
    void validatePathEdit();
    void commitTypedPath();
    void setPathInvalid(bool invalid);
    QString resolveTypedPath() const;

    // Title bar and style (browser_window_style.cpp).
    void setupTitleBar();
    QPushButton* makeTitleBarButton(const QString& iconName);
    void applyWindowStyle();
    void updateThemeButton();
    void updateMaximizeButton();
    void toggleMaximized();
    void toggleTheme();

    QFileSystemModel* fileModel = nullptr;
    QTreeView* folderTree = nullptr;
    PreviewWidget* previewPane = nullptr;
    QStackedLayout* pathStack = nullptr;
    QWidget* folderButtonPage = nullptr;
    FolderPathButton* folderButton = nullptr;
    QMenu* folderMenu = nullptr;
    QLineEdit* pathEdit = nullptr;
    QLabel* pathHint = nullptr;
    QToolBar* fileToolBar = nullptr;
    QLabel* titleLabel = nullptr;
    bool applyingStyle = false;
    QString lastStyleSheet;
    QString currentFolderPath;
    QString pendingRootPath;
    int rootRetryCount = 0;
    QWK::WidgetWindowAgent* windowAgent = nullptr;
    QWidget* titleBar = nullptr;
    QPushButton* themeButton = nullptr;
    QPushButton* minimizeButton = nullptr;
    QPushButton* maximizeButton = nullptr;
    QPushButton* closeButton = nullptr;
};

// The folder the window opens first: the path's folder (or the path itself
// when it is one), else the saved last folder, Documents, or home.
QString initialBrowserFolder(const QString& path);
void openInSystemFileManager(const QFileInfo& info);
// The window's style sheet for a palette, placeholders filled.
QString browserWindowStyleSheet(const QPalette& palette);
