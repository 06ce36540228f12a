/*
 * Builds the window around one file system model and moves it between folders and files.
 * openFolder() records its target as pending, and applyPendingRoot() makes it the tree's root once
 * the model has an index for it, woken again by directoryLoaded or a timer. Selecting a file in
 * the tree changes the current index, whose handler calls previewFile(); code that wants a file
 * shown therefore mostly selects it. The constructor makes model, tree and preview pane first
 * because the later setup and the opening folder use them.
 */
#include "viewer/file_browser_window.h"

#include "core/log.h"
#include "core/menu_style.h"
#include "core/navigation_tree.h"
#include "core/settings_store.h"
#include "preview/preview_widget.h"
#include "viewer/folder_path_button.h"
#include "viewer/viewer_options.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedLayout>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The model may need a moment to create a folder's node; it is polled this
// often, beside its own directoryLoaded signal.
constexpr int kRootRetryLimit = 20;
constexpr int kRootRetryIntervalMs = 100;

// Brings paths to one absolute form so that they can be compared as strings. An empty path becomes
// the working directory, so a test for "nothing pending" has to look at the raw path first.
QString absoluteDirPath(const QString& path)
{
    return QDir(path).absolutePath();
}

} // namespace

QString initialBrowserFolder(const QString& path)
{
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        if (info.isDir())
            return info.absoluteFilePath();
        // A missing file opens the nearest folder above it that exists.
        QDir folder(info.absolutePath());
        // Climbs one level per round and ends at the root at the latest: for /a/b/c.txt with
        // neither /a/b nor /a present it tries /a/b, then /a, and returns /.
        while (!folder.exists() && !folder.isRoot())
            folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
        return folder.absolutePath();
    }
    const QString saved = lastBrowserPath();
    if (!saved.isEmpty())
        return saved;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        return documents;
    return QDir::homePath();
}

void openInSystemFileManager(const QFileInfo& info)
{
    if (!info.exists())
        return;
    // A folder opens itself, a file the folder that holds it.
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

FileBrowserWindow::FileBrowserWindow(const ViewerOptions& options) : QMainWindow(nullptr)
{
    fileModel = new QFileSystemModel(this);
    folderTree = new navigation_tree::Tree<QTreeView>(this);
    previewPane = new PreviewWidget(this);

    setWindowTitle(QStringLiteral("Glimra"));
    resize(1180, 780);
    setupTitleBar();

    // Folders, files and drives; hidden and system entries are not listed.
    fileModel->setFilter(QDir::AllEntries | QDir::AllDirs | QDir::NoDotAndDotDot);
    fileModel->setRootPath(QDir::rootPath());
    // The signal also comes for folders the user merely expands in the tree; only a load of the
    // pending folder is acted on.
    connect(fileModel, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        if (pendingRootPath.isEmpty())
            return;
        if (absoluteDirPath(path) == absoluteDirPath(pendingRootPath))
            applyPendingRoot(fileModel->index(path));
    });

    folderTree->setModel(fileModel);
    folderTree->setHeaderHidden(true);
    folderTree->setAnimated(false);
    folderTree->setSortingEnabled(true);
    folderTree->sortByColumn(0, Qt::AscendingOrder);
    folderTree->setContextMenuPolicy(Qt::CustomContextMenu);
    folderTree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    folderTree->setTextElideMode(Qt::ElideRight);
    // Leaves column 0, the name, as the only one shown; the model's further columns are hidden.
    for (int column = 1; column < fileModel->columnCount(); ++column)
        folderTree->hideColumn(column);

    previewPane->setMarkdownMode(options.markdownMode);
    previewPane->setOpenWindowButtonVisible(false);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("fileNavigationPanel"));
    panel->setMinimumWidth(172);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    auto* bar = new QWidget(panel);
    bar->setFixedHeight(52);
    buildPathBar(bar);
    pathHint = new QLabel(panel);
    pathHint->setObjectName(QStringLiteral("pathHint"));
    // With the horizontal size hint ignored, a long message wraps within the panel instead of
    // widening it.
    pathHint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pathHint->setWordWrap(true);
    pathHint->hide();
    folderTree->setAccessibleName(tr("Files"));
    panelLayout->addWidget(bar);
    panelLayout->addWidget(pathHint);
    panelLayout->addWidget(folderTree, 1);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(panel);
    splitter->addWidget(previewPane);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The two widths add up to the initial window width, 284 + 896 = 1180. On a resize the stretch
    // factors above give the extra room to the preview.
    splitter->setSizes({284, 896});
    setCentralWidget(splitter);

    fileToolBar = addToolBar(tr("File"));
    fileToolBar->setMovable(false);
    fileToolBar->setIconSize(QSize(16, 16));
    fileToolBar->setFixedHeight(34);
    QAction* openFolderAction = fileToolBar->addAction(tr("Open Folder"));
    QAction* openFileAction = fileToolBar->addAction(tr("Open File"));
    connect(openFolderAction, &QAction::triggered, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Open Folder"), currentFolder(),
                                                                 QFileDialog::ShowDirsOnly);
        if (!folder.isEmpty())
            openFolder(folder);
    });
    connect(openFileAction, &QAction::triggered, this, [this] {
        const QString file = QFileDialog::getOpenFileName(this, tr("Open File"), currentFolder());
        if (!file.isEmpty())
            revealFile(file);
    });

    // Has to come after setModel(), which gives the tree a new selection model; a connection to
    // the earlier one would not hear of changes here. A folder that becomes current leaves the
    // preview as it is.
    connect(folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                TraceSpan span(L"GlimraView", L"FileBrowser.selectionChanged");
                const QString path = fileModel->filePath(current);
                if (!QFileInfo(path).isDir())
                    previewFile(path);
            });
    connect(folderTree, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        const QFileInfo info(fileModel->filePath(index));
        if (info.isDir())
            openFolder(info.absoluteFilePath());
    });
    connect(folderTree, &QTreeView::customContextMenuRequested, this, &FileBrowserWindow::showTreeContextMenu);

    const QString folder = initialBrowserFolder(options.file);
    openFolder(folder);
    if (!options.file.isEmpty() && !QFileInfo::exists(options.file)) {
        // The pane says it is missing; the folder itself is current, so the
        // tree does not make its first file current (and previewed) later.
        previewFile(QFileInfo(options.file).absoluteFilePath());
        folderTree->setCurrentIndex(fileModel->index(folder));
    } else if (!options.file.isEmpty()) {
        // No direct previewFile() is needed: making the file current triggers the handler
        // connected above. If the option names a folder, that handler shows nothing.
        selectFile(options.file);
    }
    applyWindowStyle();
}

FileBrowserWindow::~FileBrowserWindow() = default;

QString FileBrowserWindow::currentFolder() const
{
    // The path recorded by openFolder() comes first, so the answer is already the new folder while
    // the tree still waits for its root. The tree's root and the home folder serve only before a
    // folder was opened.
    if (!currentFolderPath.isEmpty())
        return currentFolderPath;
    const QString root = fileModel ? fileModel->filePath(folderTree->rootIndex()) : QString();
    if (!root.isEmpty())
        return root;
    return QDir::homePath();
}

void FileBrowserWindow::openFolder(const QString& path)
{
    const QString abs = absoluteDirPath(path);
    const QFileInfo info(abs);
    if (!info.exists() || !info.isDir())
        return;
    // Set before applyPendingRoot() runs, which reads the pending path. The counter starts again
    // so that each switch gets its full number of retries, whatever an earlier one used up.
    currentFolderPath = abs;
    pendingRootPath = abs;
    rootRetryCount = 0;

    syncPathEdit();
    folderButton->setFolder(QDir(abs));
    pathStack->setCurrentIndex(0);

    setLastBrowserPath(abs);
    applyPendingRoot(fileModel->setRootPath(abs));
    // Still set only if the model had no matching index yet; a folder it already knows switches at
    // once, without the hint.
    if (!pendingRootPath.isEmpty()) {
        pathHint->setText(tr("Loading folder..."));
        pathHint->show();
    }
}

void FileBrowserWindow::applyPendingRoot(const QModelIndex& index)
{
    if (pendingRootPath.isEmpty())
        return;
    const QString target = absoluteDirPath(pendingRootPath);
    // A valid index is not enough: it must name the pending folder, or the tree would be rooted
    // somewhere else.
    if (index.isValid() && absoluteDirPath(fileModel->filePath(index)) == target) {
        folderTree->setRootIndex(index);
        if (fileModel->canFetchMore(index))
            fileModel->fetchMore(index);
        // Clearing the path ends the wait: timers and load signals that come later find nothing
        // pending and return.
        pendingRootPath.clear();
        pathHint->hide();
        return;
    }
    // Counts the failed attempts since openFolder(). The first 20 each schedule another look 100
    // ms later, about two seconds in all; the 21st schedules none. The path stays pending, so a
    // later directoryLoaded signal for the folder can still complete the switch.
    if (++rootRetryCount > kRootRetryLimit)
        return;
    // The target is captured by value to recognise an outdated timer: if /b is opened while the
    // timer for /a runs, that timer finds /b pending and does nothing.
    QTimer::singleShot(kRootRetryIntervalMs, this, [this, target] {
        // A newer folder switch has started its own wait.
        if (absoluteDirPath(pendingRootPath) == target)
            applyPendingRoot(fileModel->index(target));
    });
}

void FileBrowserWindow::previewFile(const QString& path)
{
    TraceSpan span(L"GlimraView", L"FileBrowser.previewFile", QStringLiteral("path=") + path);
    const QFileInfo info(path);
    // A missing file is logged with size 0 and still handed to the pane, which reports it.
    const qint64 size = info.exists() ? info.size() : 0;
    writeLog(L"GlimraView",
             QStringLiteral("FileBrowser.previewFile begin size=%1 suffix=%2").arg(size).arg(info.suffix()));
    const QString title = QStringLiteral("Glimra - %1").arg(path);
    setWindowTitle(title);
    if (titleLabel)
        titleLabel->setText(title);
    setLastBrowserPath(path);
    previewPane->setFile(path);
}

void FileBrowserWindow::selectFile(const QString& path)
{
    const QModelIndex index = fileModel->index(QFileInfo(path).absoluteFilePath(), 0);
    if (!index.isValid())
        return;
    // Has to be read before setCurrentIndex(), after which the comparison would be true in either
    // case.
    const bool alreadyCurrent = index == folderTree->currentIndex();
    folderTree->setCurrentIndex(index);
    folderTree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // No currentChanged follows for the item that is already current.
    if (alreadyCurrent)
        previewFile(path);
}

void FileBrowserWindow::revealFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return;
    // The folder comes first, so that the tree is rooted there, or waiting to be, when the file is
    // selected.
    openFolder(info.absolutePath());
    const QString file = info.absoluteFilePath();
    // Without an index yet, the selection is tried once more from the event loop; selectFile()
    // does nothing if the index is still invalid.
    if (fileModel->index(file).isValid())
        selectFile(file);
    else
        QTimer::singleShot(0, this, [this, file] { selectFile(file); });
}

void FileBrowserWindow::showTreeContextMenu(const QPoint& pos)
{
    const QModelIndex index = folderTree->indexAt(pos);
    auto* menu = new QMenu(this);
    if (index.isValid()) {
        // The actions capture this by value, so they keep acting on the entry clicked even if the
        // model changes while the menu is open.
        const QFileInfo info(fileModel->filePath(index));
        if (info.isDir()) {
            menu->addAction(tr("Open Folder"), this, [this, info] { openFolder(info.absoluteFilePath()); });
            menu->addAction(tr("Open in System File Manager"), this, [info] { openInSystemFileManager(info); });
        } else if (info.isFile()) {
            menu->addAction(tr("Open with System App"), this, [info] {
                const QString file = info.absoluteFilePath();
                if (!file.isEmpty())
                    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
            });
            menu->addAction(tr("Open Containing Folder"), this, [info] { openInSystemFileManager(info); });
        }
    }
    // The position is in viewport coordinates, as indexAt() expects too, so the viewport and not
    // the tree maps it to the screen.
    execContextMenu(menu, folderTree->viewport()->mapToGlobal(pos));
}
