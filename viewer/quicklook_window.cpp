/*
 * Builds the floating preview window and runs its loading, placement and dragging. previewFile
 * updates the labels and raises the overlay at once, then starts the load from the event loop;
 * onPreviewRequestFinished removes the overlay when the finished serial is the one setFile
 * returned. The close button, Esc, Space and a close request all end in hide(), and hideEvent then
 * saves the geometry and emits previewHidden. A restored position is not checked when it is read
 * but in showAndRaise, against the screens present at that moment.
 */
#include "viewer/quicklook_window.h"

#include "core/log.h"
#include "core/settings_store.h"
#include "core/svg_icons.h"
#include "preview/preview_widget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quicklook {
namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";
constexpr char kGeometryKey[] = "quickLook/windowGeometry";
constexpr int kTitleBarHeight = 42;

const char kStyleSheet[] =
    "#quickLookWindow { border: 1px solid palette(shadow); background: palette(window); }"
    "#quickLookTitleBar { background: palette(button); border-bottom: 1px solid palette(shadow); }"
    "#quickLookTitle { color: palette(window-text); font-weight: 600; }"
    "#quickLookCloseButton { border-radius: 5px; color: palette(button-text); }"
    "#quickLookCloseButton:hover { background: rgba(220, 60, 60, 0.85); color: white; }"
    "#quickLookLoadingOverlay { background: palette(base); }"
    "#quickLookLoadingLabel { color: palette(text); font-size: 12pt; }";

// Can still be null when there is no screen at all, so callers check the result.
QScreen* cursorScreen()
{
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2,%3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

QuickLookWindow::QuickLookWindow(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("quickLookWindow"));
    // Closing must not delete the window, since the same object is shown again for later files.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(1, 1, 1, 1); // room for the style sheet's border
    outer->setSpacing(0);

    titleBar = new QFrame(this);
    titleBar->setObjectName(QStringLiteral("quickLookTitleBar"));
    titleBar->setFixedHeight(kTitleBarHeight);
    // The bar is a plain QFrame, so eventFilter does the dragging and the double-click for it.
    titleBar->installEventFilter(this);
    auto* titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(14, 0, 8, 0);
    titleLayout->setSpacing(8);
    titleLabel = new QLabel(tr("Quick Preview"), titleBar);
    titleLabel->setObjectName(QStringLiteral("quickLookTitle"));
    // A label without text interaction leaves mouse events unhandled, so they pass up to the title
    // bar and its filter; selectable text would keep them and the window could not be dragged by
    // its name.
    titleLabel->setTextInteractionFlags(Qt::NoTextInteraction);
    titleLayout->addWidget(titleLabel, 1);
    closeButton = new QToolButton(titleBar);
    closeButton->setObjectName(QStringLiteral("quickLookCloseButton"));
    setupWindowControlButton(closeButton, QStringLiteral("close"), QSize(16, 16), true);
    closeButton->setToolTip(tr("Close Preview (Esc)"));
    closeButton->setAccessibleName(tr("Close Preview"));
    closeButton->setAutoRaise(true);
    closeButton->setFixedSize(30, 30);
    connect(closeButton, &QToolButton::clicked, this, &QWidget::hide);
    titleLayout->addWidget(closeButton);
    outer->addWidget(titleBar);

    preview = new PreviewWidget(this);
    preview->setOpenWindowButtonVisible(false);
    preview->setRequestDelay(0);

    stack = new QStackedLayout();
    // StackAll keeps both widgets in place one above the other, so show, hide and raise decide
    // what is seen, not the stack's current index.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->addWidget(preview);
    loadingOverlay = new QFrame(this);
    loadingOverlay->setObjectName(QStringLiteral("quickLookLoadingOverlay"));
    auto* overlayLayout = new QVBoxLayout(loadingOverlay);
    overlayLayout->setContentsMargins(28, 28, 28, 28);
    overlayLayout->addStretch();
    loadingLabel = new QLabel(loadingOverlay);
    loadingLabel->setObjectName(QStringLiteral("quickLookLoadingLabel"));
    loadingLabel->setAlignment(Qt::AlignCenter);
    loadingLabel->setWordWrap(true);
    overlayLayout->addWidget(loadingLabel);
    overlayLayout->addStretch();
    stack->addWidget(loadingOverlay);
    outer->addLayout(stack, 1);
    loadingOverlay->hide();

    connect(preview, &PreviewWidget::previewRequestFinished, this, &QuickLookWindow::onPreviewRequestFinished);

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, preview, &PreviewWidget::showFindBar);

    setStyleSheet(QString::fromLatin1(kStyleSheet));
    restoreWindowGeometry();
}

QuickLookWindow::~QuickLookWindow() = default;

void QuickLookWindow::previewFile(const QString& path)
{
    const QFileInfo info(path);
    currentPath_ = info.absoluteFilePath();
    // fileName() is empty for a path that ends in a slash, such as "/home/a/"; the whole path is
    // shown then.
    const QString name = info.fileName().isEmpty() ? currentPath_ : info.fileName();
    setWindowTitle(tr("Quick Preview - %1").arg(name));
    titleLabel->setText(name);
    titleLabel->setToolTip(currentPath_);
    preview->setDisplayPath(currentPath_);

    loadingLabel->setText(tr("Loading %1...").arg(name));
    loadingTimer.start();
    loadingOverlay->show();
    // The last finished request raised the preview, so showing the overlay alone would leave it
    // underneath.
    loadingOverlay->raise();

    const int generation = ++requestGeneration;
    // Until setFile returns a new serial, a finish from the previous file must not match and lift
    // this file's overlay. That relies on 0 never being a real serial.
    previewSerial = 0;
    writeLog(kCategory, QStringLiteral("QuickLookWindow.previewQueued request=%1 path=%2").arg(generation).arg(currentPath_));
    // Runs after the events now being handled. Three calls in a row queue generations 1, 2 and 3,
    // and only 3 still equals requestGeneration when the callbacks run. With this as the context,
    // a callback is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, generation, queued = currentPath_] {
        if (generation != requestGeneration || queued != currentPath_)
            return;
        // The finish signal is compared with this value, so it has to arrive after setFile has
        // returned.
        previewSerial = preview->setFile(queued);
    });
}

void QuickLookWindow::onPreviewRequestFinished(int serial, bool ok)
{
    Q_UNUSED(ok); // a failed preview shows its own error text
    // A finish that belongs to a replaced request; the overlay stays for the current one.
    if (serial != previewSerial)
        return;
    loadingOverlay->hide();
    // Measured from the previewFile call, so the wait in the event queue is included.
    const qint64 elapsed = loadingTimer.isValid() ? loadingTimer.elapsed() : 0;
    writeLog(kCategory,
             QStringLiteral("QuickLookWindow.loadingHidden previewSerial=%1 elapsedMs=%2").arg(serial).arg(elapsed));
    preview->raise();
}

void QuickLookWindow::showAndRaise()
{
    // Done before show(), so the window does not appear at an unreachable position first.
    ensureOnScreen();
    if (!isVisible()) {
        setAttribute(Qt::WA_ShowWithoutActivating, true);
        // A window hidden while minimized keeps that state, and show() alone would bring it back
        // minimized.
        if (isMinimized())
            showNormal();
        else
            show();
    }
    // Only raised, never activated, so the keyboard stays with the file manager.
    raise();
    writeLog(kCategory, QStringLiteral("QuickLookWindow.show visible=%1 geometry=%2")
                            .arg(isVisible() ? 1 : 0)
                            .arg(rectText(frameGeometry())));
}

bool QuickLookWindow::saveScreenshot(const QString& path)
{
    // grab() renders the widget itself and not the screen, so windows lying over it do not get
    // into the image.
    const QPixmap pixmap = grab(rect());
    return !pixmap.isNull() && pixmap.save(path);
}

bool QuickLookWindow::isLoadingOverlayVisibleForTesting() const
{
    // isVisibleTo ignores whether the window itself is shown, so the answer also holds while it is
    // hidden.
    return loadingOverlay->isVisibleTo(this);
}

QWidget* QuickLookWindow::titleBarForTesting() const
{
    return titleBar;
}

void QuickLookWindow::restoreWindowGeometry()
{
    const QByteArray bytes = openSettings().value(QLatin1String(kGeometryKey)).toByteArray();
    // Missing and rejected bytes are treated alike: default size, centered on the screen with the
    // pointer.
    if (bytes.isEmpty() || !restoreGeometry(bytes)) {
        resize(kDefaultWidth, kDefaultHeight);
        centerOnCursorScreen();
    }
}

void QuickLookWindow::saveWindowGeometry()
{
    QSettings settings = openSettings();
    settings.setValue(QLatin1String(kGeometryKey), saveGeometry());
}

void QuickLookWindow::centerOnCursorScreen()
{
    QScreen* screen = cursorScreen();
    if (!screen)
        return;
    // Subtracts the window's own center from the screen's. For 920 x 700 on an available area of
    // 1920 x 1040 at 0,0 that is (959,519) - (459,349), so the window goes to (500,170).
    move(screen->availableGeometry().center() - QRect(QPoint(0, 0), size()).center());
}

void QuickLookWindow::ensureOnScreen()
{
    const QRect frame = frameGeometry();
    if (!frame.isValid()) {
        centerOnCursorScreen();
        return;
    }
    const int needWidth = qMin(frame.width(), kMinVisibleWidth);
    const int needHeight = qMin(frame.height(), kMinVisibleHeight);
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        // The visible part must lie on a single screen; parts on two screens are not added up. A
        // 920 pixel wide window at x 1800 on a lone 1920 pixel screen shows 120 pixels, less than
        // the 160 needed, and is recentered; at x 1700 it shows 220 and stays.
        const QRect overlap = frame.intersected(screen->availableGeometry());
        if (overlap.width() >= needWidth && overlap.height() >= needHeight)
            return;
    }
    QScreen* screen = cursorScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Shrinks before centering, because the move below uses the new size. The minimum size still
    // holds on a smaller screen.
    resize(qMin(width(), available.width()), qMin(height(), available.height()));
    move(available.center() - QRect(QPoint(0, 0), size()).center());
    writeLog(kCategory, QStringLiteral("QuickLookWindow.geometry recentered after unavailable saved position"));
}

bool QuickLookWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != titleBar)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        dragging = true;
        // Distance from the frame's corner to the pointer, kept for the whole drag. A press at
        // (500,210) on a frame at (480,200) gives (20,10), so a pointer at (600,300) puts the
        // frame at (580,290).
        dragOffset = mouse->globalPos() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove:
        if (!dragging)
            break;
        move(static_cast<QMouseEvent*>(event)->globalPos() - dragOffset);
        return true;
    case QEvent::MouseButtonRelease:
        dragging = false;
        break;
    // Qt sends this in place of the second press, so dragging is still false and the window does
    // not follow the pointer after the switch.
    case QEvent::MouseButtonDblClick:
        if (isMaximized())
            showNormal();
        else
            showMaximized();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void QuickLookWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys get here only when the focused child has not accepted them, so a text field in the
    // preview can still take a Space.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space) {
        hide();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QuickLookWindow::closeEvent(QCloseEvent* event)
{
    // Covers a close request while the window is already hidden, when hide() causes no hideEvent
    // to save the geometry.
    saveWindowGeometry();
    // Refuses Qt's own close; hiding is done here instead.
    event->ignore();
    hide();
}

void QuickLookWindow::showEvent(QShowEvent* event)
{
    emit previewShown();
    QWidget::showEvent(event);
}

void QuickLookWindow::hideEvent(QHideEvent* event)
{
    // Saved before the signal, so whoever handles previewHidden finds the current geometry in the
    // settings.
    saveWindowGeometry();
    emit previewHidden();
    QWidget::hideEvent(event);
}

} // namespace quicklook
