/*
 * Paints the folder button and runs the path bar, a stack of two pages: the button with its menu
 * of parent folders, and a line edit for typing a path. Ctrl+L or the first menu entry switches to
 * the edit page. Each text change is resolved to an absolute path and checked, and Enter opens the
 * folder if it exists. Escape, or losing focus with a valid path, returns to the button. The
 * invalidPath property on the line edit is the shared state: it selects the error style and
 * decides whether losing focus ends the edit.
 */
#include "viewer/file_browser_window.h"
#include "viewer/folder_path_button.h"

#include "core/menu_style.h"
#include "core/navigation_tree.h"
#include "core/svg_icons.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStackedLayout>
#include <QStyle>

FolderPathButton::FolderPathButton(QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("folderPathButton"));
    setPopupMode(QToolButton::InstantPopup);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(34);
}

FolderPathButton::~FolderPathButton() = default;

// For /home/a/docs the button shows docs and the tooltip the whole path. A root has no folder name
// of its own, so its full path is shown instead.
void FolderPathButton::setFolder(const QDir& dir)
{
    const QString native = QDir::toNativeSeparators(dir.absolutePath());
    const bool root = dir.isRoot();
    setText(root ? native : dir.dirName());
    setToolTip(native);
    setAccessibleName(text());
    iconKind_ = root ? QStringLiteral("drive") : QStringLiteral("folder");
    // The base class knows nothing of iconKind_, so a change of icon needs its own repaint
    // request.
    update();
}

QSize FolderPathButton::sizeHint() const
{
    return QSize(136, 34);
}

// At this width the text rectangle in paintEvent shrinks to nothing, and the icon (x 9 to 25) and
// chevron (x 35 to 47) still fit side by side.
QSize FolderPathButton::minimumSizeHint() const
{
    return QSize(58, 34);
}

// Draws the whole button without calling the base class, so the frame, icon, chevron and text
// appear only as painted here. Rectangles are given for left-to-right layout and mirrored by
// visualRect for right-to-left.
void FolderPathButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const NavigationTreeColors colors = navigationTreeColors(palette());
    const bool lightIcons = colors.surface.lightness() < 128;

    painter.setPen(hasFocus() ? colors.mutedText : colors.border);
    painter.setBrush(underMouse() || isDown() ? colors.hover : colors.surface);
    // The half-pixel inset centres the one-pixel outline on the pixel grid; otherwise antialiasing
    // would smear it over two rows and clip the outer half.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    const Qt::LayoutDirection direction = layoutDirection();
    const QRect iconRect = QStyle::visualRect(direction, rect(), QRect(9, 9, 16, 16));
    svgIcon(iconKind_, lightIcons).paint(&painter, iconRect, Qt::AlignCenter);
    const QRect chevronRect = QStyle::visualRect(direction, rect(), QRect(width() - 23, 11, 12, 12));
    svgIcon(QStringLiteral("chevron-down"), lightIcons).paint(&painter, chevronRect, Qt::AlignCenter);

    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    painter.setFont(bold);
    painter.setPen(colors.text);
    // The 61 pixels are 33 before the text and 28 after it. At width 136 the text runs from 33 to
    // 108 and the chevron starts at 113, leaving a gap of 5. Below 61 the difference is negative,
    // so it is held at 0.
    const QRect textRect = QStyle::visualRect(direction, rect(), QRect(33, 0, qMax(0, width() - 61), height()));
    const QString elided = QFontMetrics(bold).elidedText(text(), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, int(QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter)), elided);
}

void FileBrowserWindow::buildPathBar(QWidget* bar)
{
    pathStack = new QStackedLayout(bar);
    pathStack->setContentsMargins(0, 0, 0, 0);
    pathStack->setStackingMode(QStackedLayout::StackOne);

    folderButtonPage = new QWidget(bar);
    auto* buttonLayout = new QHBoxLayout(folderButtonPage);
    buttonLayout->setContentsMargins(9, 0, 9, 0);
    folderButton = new FolderPathButton(folderButtonPage);
    folderMenu = new QMenu(folderButton);
    folderMenu->setToolTipsVisible(true);
    folderButton->setMenu(folderMenu);
    connect(folderMenu, &QMenu::aboutToShow, this, &FileBrowserWindow::rebuildFolderMenu);
    buttonLayout->addWidget(folderButton, 1, Qt::AlignVCenter);
    // Added first, so this page has index 0, which endPathEdit and commitTypedPath rely on to
    // return to the button.
    pathStack->addWidget(folderButtonPage);

    auto* editPage = new QWidget(bar);
    editPage->setObjectName(QStringLiteral("pathEditBar"));
    auto* editLayout = new QHBoxLayout(editPage);
    editLayout->setContentsMargins(9, 0, 9, 0);
    editLayout->setSpacing(0);
    pathEdit = new QLineEdit(editPage);
    pathEdit->setObjectName(QStringLiteral("pathEdit"));
    pathEdit->setFixedHeight(34);
    pathEdit->setClearButtonEnabled(true);
    pathEdit->setPlaceholderText(tr("Folder path"));
    pathEdit->setToolTip(tr("Edit the folder path and press Enter to open it."));
    // Escape and focus changes have no QLineEdit signal that would serve here, so eventFilter
    // watches the field for them.
    pathEdit->installEventFilter(this);
    editLayout->addWidget(pathEdit, 1, Qt::AlignVCenter);
    pathStack->addWidget(editPage);

    connect(pathEdit, &QLineEdit::textEdited, this, &FileBrowserWindow::validatePathEdit);
    connect(pathEdit, &QLineEdit::textChanged, this, &FileBrowserWindow::validatePathEdit);
    connect(pathEdit, &QLineEdit::returnPressed, this, &FileBrowserWindow::commitTypedPath);
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &FileBrowserWindow::beginPathEdit);
}

// Runs each time the menu is about to show, so the entries follow the current folder and palette.
// From /home/a/docs it lists a, home and /, nearest parent first; at a root it offers only the
// edit entry.
void FileBrowserWindow::rebuildFolderMenu()
{
    folderMenu->clear();
    applyMenuStyle(folderMenu);
    folderMenu->addAction(tr("Edit path"), this, &FileBrowserWindow::beginPathEdit);

    QDir dir(currentFolder());
    const bool lightIcons = navigationTreeColors(palette()).surface.lightness() < 128;
    if (dir.isRoot())
        return;
    for (;;) {
        const QString before = dir.absolutePath();
        // cdUp fails when the parent cannot be entered. The comparison also stops the loop if the
        // path did not change, which would otherwise repeat forever.
        if (!dir.cdUp() || dir.absolutePath() == before)
            break;
        // One action means only the edit entry is there, so the separator is added once, and not
        // at all when no parent follows.
        if (folderMenu->actions().size() == 1)
            folderMenu->addSeparator();
        const bool root = dir.isRoot();
        const QString absolute = dir.absolutePath();
        const QString native = QDir::toNativeSeparators(absolute);
        QAction* action = folderMenu->addAction(svgIcon(root ? QStringLiteral("drive") : QStringLiteral("folder"), lightIcons),
                                                root ? native : dir.dirName());
        action->setToolTip(native);
        // The path is captured by value because the action fires after this loop iteration's
        // variables are gone.
        connect(action, &QAction::triggered, this, [this, absolute] { openFolder(absolute); });
        if (root)
            break;
    }
}

// Starts from the current folder each time, dropping text left from an earlier edit. The page is
// switched before focus is set so that the field is visible when it receives it.
void FileBrowserWindow::beginPathEdit()
{
    if (!pathStack || !pathEdit)
        return;
    syncPathEdit();
    pathStack->setCurrentWidget(pathEdit->parentWidget());
    pathEdit->setFocus(Qt::ShortcutFocusReason);
    pathEdit->selectAll();
    validatePathEdit();
}

void FileBrowserWindow::endPathEdit()
{
    pathStack->setCurrentIndex(0);
    pathHint->hide();
}

void FileBrowserWindow::syncPathEdit()
{
    if (!pathEdit)
        return;
    {
        // Without the blocker, setText would emit textChanged and run the validation, which could
        // show the hint while the field is only being reset.
        const QSignalBlocker blocker(pathEdit);
        pathEdit->setText(QDir::toNativeSeparators(currentFolder()));
    }
    setPathInvalid(false);
    if (pathHint)
        pathHint->hide();
}

// Turns the typed text into a clean absolute path without checking that it exists; an empty result
// means nothing was typed. With /home/a as current folder, ../b becomes /home/a/../b and then
// /home/b.
QString FileBrowserWindow::resolveTypedPath() const
{
    if (!pathEdit)
        return currentFolder();
    // Only the platform's own separators are turned to '/': on Linux a
    // backslash is a character of the name.
    QString t = QDir::fromNativeSeparators(pathEdit->text().trimmed());
    if (t.isEmpty())
        return QString();
    if (t == QLatin1String("~"))
        t = QDir::homePath();
    else if (t.startsWith(QLatin1String("~/")))
        t = QDir::homePath() + t.mid(1);
    if (QDir::isRelativePath(t))
        t = QDir(currentFolder()).filePath(t);
    return QDir::cleanPath(QFileInfo(t).absoluteFilePath());
}

void FileBrowserWindow::validatePathEdit()
{
    if (!pathEdit || !pathHint)
        return;
    const QString p = resolveTypedPath();
    if (p.isEmpty()) {
        setPathInvalid(true);
        pathHint->setText(tr("Enter a folder path."));
        pathHint->show();
        return;
    }
    const bool ok = QFileInfo(p).isDir();
    setPathInvalid(!ok);
    if (ok) {
        pathHint->hide();
    } else {
        pathHint->setText(tr("Folder does not exist. Check the path, then press Enter."));
        pathHint->show();
    }
}

// Checks the disk again rather than trusting the flag, since the folder may have vanished after
// the last keystroke. On failure the edit page stays open with the text intact.
void FileBrowserWindow::commitTypedPath()
{
    const QString p = resolveTypedPath();
    if (!p.isEmpty() && QFileInfo(p).isDir()) {
        openFolder(QFileInfo(p).absoluteFilePath());
        pathStack->setCurrentIndex(0);
        pathHint->hide();
        return;
    }
    setPathInvalid(true);
    pathHint->setText(tr("Folder does not exist. Check the path, then press Enter."));
    pathHint->show();
}

// Returns early when nothing changes, so typing does not restyle the field at every key. An unset
// property reads as false.
void FileBrowserWindow::setPathInvalid(bool invalid)
{
    if (!pathEdit || pathEdit->property("invalidPath").toBool() == invalid)
        return;
    pathEdit->setProperty("invalidPath", invalid);
    // Style sheet rules that select on a property are not re-evaluated when it changes; unpolish
    // and polish make the field pick up the other border.
    pathEdit->style()->unpolish(pathEdit);
    pathEdit->style()->polish(pathEdit);
    pathEdit->update();
}

bool FileBrowserWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!event || !pathEdit || watched != pathEdit)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // Restoring the folder clears the invalid flag before the page is hidden. Returning
            // true then keeps the key from the line edit.
            syncPathEdit();
            endPathEdit();
            return true;
        }
        break;
    case QEvent::FocusIn:
        validatePathEdit();
        break;
    case QEvent::FocusOut:
        // An invalid path keeps the edit page open, so the text can still be corrected after focus
        // moves away.
        if (!pathEdit->property("invalidPath").toBool())
            endPathEdit();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
