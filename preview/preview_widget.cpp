/*
 * Builds the preview pane and carries a file path from request to finished view. The constructor
 * makes the toolbar, find bar, view stack, overlay scroll bar and timers, and joins their signals
 * to the widget's methods. A path goes from setFile through beginPreviewRequest and
 * queuePreviewRequest into one pending slot; when requestTimer fires, dispatchPreview detects the
 * format, renders and reports through previewRequestFinished. requestSerial ties the steps
 * together: a dispatch whose serial no longer equals it is dropped, so the newest path wins. The
 * timer fires from the event loop, so the new file is not rendered inside setFile itself.
 */
#include "preview/preview_widget.h"

#include "core/appearance.h"
#include "core/log.h"
#include "core/svg_icons.h"
#include "preview/markdown_upload_action.h"
#include "preview/preview_text_browser.h"
#include "preview/floating_scroll_bar.h"
#include "views/preview_view.h"

#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";
constexpr int kToolbarHeight = 34;
constexpr int kMaxRequestDelayMs = 2000;
// Shared by the Office raster and PDF zoom refresh timers; opening a file uses the separate,
// adjustable requestDelayMs.
constexpr int kRefreshDelayMs = 350;

// Goes by the name alone and never opens the file. Only the part after the last dot counts, in any
// case: "notes.v2.MD" gives "md" and matches, "md.txt" does not.
bool isMarkdownPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("md") || suffix == QLatin1String("markdown");
}

} // namespace

PreviewWidget::PreviewWidget(QWidget* parent)
    : QWidget(parent)
{
    TraceSpan span(kCategory, L"PreviewWidget.constructor");

    // The toolbar, its buttons and the text browser also refuse focus, so a click on them leaves
    // the keyboard where it was. The find field keeps its default policy because it has to be
    // typed in.
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);

    toolbar = new QWidget(this);
    toolbar->setFocusPolicy(Qt::NoFocus);
    toolbar->setObjectName(QStringLiteral("previewToolbar"));
    toolbar->setFixedHeight(kToolbarHeight);
    auto* toolbarLayout = new QHBoxLayout(toolbar);
    toolbarLayout->setContentsMargins(8, 0, 8, 0);
    toolbarLayout->setSpacing(3);

    const QSize iconSize(18, 18);
    // The shortcut argument is only text for the tooltip, as in "Find (Ctrl+F)"; it binds no key.
    // The keys are bound by addShortcut further down, so the two have to be kept in step. The
    // accessible name carries the text that an icon-only button does not show.
    auto makeButton = [&](const char* objectName, const QString& text, const QString& shortcut) {
        auto* button = new QToolButton(toolbar);
        if (objectName)
            button->setObjectName(QLatin1String(objectName));
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        button->setAccessibleName(text);
        button->setToolTip(shortcut.isEmpty() ? text : text + shortcut);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setIconSize(iconSize);
        return button;
    };

    outlineButton = makeButton(nullptr, tr("Bookmarks"), QString());
    outlineButton->setAutoRaise(false);
    outlineButton->setCheckable(true);
    outlineButton->hide();
    setupWindowControlButton(outlineButton, QStringLiteral("outline"), iconSize, false);
    zoomOutButton = makeButton("zoomOutButton", tr("Zoom Out"), QStringLiteral(" (Ctrl+-)"));
    setupWindowControlButton(zoomOutButton, QStringLiteral("zoom-out"), iconSize, false);
    zoomLabel = new QLabel(toolbar);
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setAlignment(Qt::AlignCenter);
    zoomLabel->setFixedHeight(22);
    zoomLabel->setMinimumWidth(52);
    zoomLabel->setFocusPolicy(Qt::NoFocus);
    zoomInButton = makeButton("zoomInButton", tr("Zoom In"), QStringLiteral(" (Ctrl++)"));
    setupWindowControlButton(zoomInButton, QStringLiteral("zoom-in"), iconSize, false);
    fitModeButton = makeButton("fitModeButton", tr("Fit Width"), QString());
    copyMarkdownButton = makeButton("copyMarkdownButton", tr("Copy Markdown"), QString());
    uploadOtlButton = makeButton("uploadOtlButton", tr("Create OTL Document"), QString());
    OtlUploadAction::configureButton(uploadOtlButton);
    uploadOtlButton->hide();
    markdownToggleButton = makeButton("markdownToggleButton", tr("Toggle Rendered/Source"), QString());
    markdownToggleButton->setCheckable(true);
    // Set before the toggled signal is connected, so building the widget does not run
    // setMarkdownMode. Checked means rendered, which agrees with the initial markdownViewMode of
    // 0.
    markdownToggleButton->setChecked(true);
    findButton = makeButton("findButton", tr("Find"), QStringLiteral(" (Ctrl+F)"));
    openWindowButton = makeButton("openWindowButton", tr("Open in Standalone Window"), QString());
    settingsButton = makeButton("settingsButton", tr("Open Settings"), QString());
    brandInfoButton = makeButton("brandInfoButton", tr("About Glimra"), QString());

    toolbarLayout->addWidget(outlineButton);
    // The stretch takes up the free width, keeping the outline button at the left edge and the
    // controls added after it at the right.
    toolbarLayout->addStretch(1);
    // The casts give the braced list a single element type, which the compiler could not deduce
    // from a mix of QToolButton and QLabel pointers. The list order is the order on screen.
    for (QWidget* w : {static_cast<QWidget*>(zoomOutButton), static_cast<QWidget*>(zoomLabel),
                       static_cast<QWidget*>(zoomInButton), static_cast<QWidget*>(fitModeButton),
                       static_cast<QWidget*>(copyMarkdownButton), static_cast<QWidget*>(uploadOtlButton),
                       static_cast<QWidget*>(markdownToggleButton), static_cast<QWidget*>(findButton),
                       static_cast<QWidget*>(openWindowButton), static_cast<QWidget*>(settingsButton),
                       static_cast<QWidget*>(brandInfoButton)})
        toolbarLayout->addWidget(w);

    // Uses toggled rather than clicked, so a change of the checked state from code reaches the
    // view as well as a user's click.
    connect(outlineButton, &QToolButton::toggled, this, [this](bool checked) {
        if (PreviewView* view = currentView())
            view->setBookmarksVisible(checked);
    });
    connect(zoomOutButton, &QToolButton::clicked, this, [this] { zoomOut(); });
    connect(zoomInButton, &QToolButton::clicked, this, [this] { zoomIn(); });
    connect(fitModeButton, &QToolButton::clicked, this, [this] { toggleFitMode(); });
    connect(copyMarkdownButton, &QToolButton::clicked, this, [this] { copyMarkdown(); });
    // The hooks let the upload action reach the toolbar, the popup and the Markdown without
    // knowing this class. They capture this, and the action is made a child of the widget, so it
    // does not outlive what they point to.
    OtlUploadAction::Hooks uploadHooks;
    uploadHooks.updateToolbarState = [this] { updateToolbarState(); };
    uploadHooks.showPopup = [this](const QString& message, const QString& link) { showPopup(message, link, false); };
    uploadHooks.materializedMarkdown = [this] { return materializedCopyMarkdown(); };
    otlUpload = new OtlUploadAction(uploadOtlButton, std::move(uploadHooks), this);
    connect(uploadOtlButton, &QToolButton::clicked, this, [this] { uploadMarkdownToOtl(); });
    // Checked maps to mode 0 (rendered) and unchecked to 1 (source), the value dispatchPreview
    // tests before it calls showSourceFile.
    connect(markdownToggleButton, &QToolButton::toggled, this, [this](bool checked) {
        setMarkdownMode(checked ? 0 : 1);
        // The icon follows the state; the checked background alone is easy to miss.
        markdownToggleButton->setIcon(svgIcon(checked ? QStringLiteral("render-on") : QStringLiteral("render-off"),
                                              !isLightPalette(QGuiApplication::palette())));
    });
    connect(findButton, &QToolButton::clicked, this, [this] { showFindBar(); });
    connect(openWindowButton, &QToolButton::clicked, this, [this] { openInStandaloneWindow(); });
    connect(settingsButton, &QToolButton::clicked, this, [this] { openSettingsProgram(); });
    connect(brandInfoButton, &QToolButton::clicked, this, [this] { showAbout(); });

    mainLayout->addWidget(toolbar);

    findBar = new QFrame(this);
    findBar->setObjectName(QStringLiteral("previewFindBar"));
    findBar->setAttribute(Qt::WA_StyledBackground);
    findBar->setFixedHeight(32);
    auto* findLayout = new QHBoxLayout(findBar);
    findLayout->setContentsMargins(8, 4, 8, 4);
    findLayout->setSpacing(4);
    findEdit = new QLineEdit(findBar);
    findEdit->setObjectName(QStringLiteral("previewFindEdit"));
    findEdit->setPlaceholderText(tr("Find"));
    findEdit->setClearButtonEnabled(false);
    findEdit->setFixedHeight(24);
    findEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    findEdit->installEventFilter(this);
    // Each edit of the query starts a search at once; no timer gathers the keystrokes.
    connect(findEdit, &QLineEdit::textChanged, this, [this] { runFind(false); });
    findLayout->addWidget(findEdit, 1, Qt::AlignVCenter);
    findStatusLabel = new QLabel(QStringLiteral("0/0"), findBar);
    findStatusLabel->setObjectName(QStringLiteral("previewFindStatus"));
    findStatusLabel->setAlignment(Qt::AlignCenter);
    findStatusLabel->setFixedHeight(24);
    findStatusLabel->setMinimumWidth(50);
    findStatusLabel->setMaximumWidth(58);
    findLayout->addWidget(findStatusLabel);
    // Also adds the button to the layout, so the order of the three calls below is the order on
    // screen.
    auto makeFindButton = [&](const char* objectName, const QString& tooltip) {
        auto* button = new QPushButton(findBar);
        button->setObjectName(QLatin1String(objectName));
        button->setToolTip(tooltip);
        button->setFlat(true);
        button->setFixedSize(24, 24);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        findLayout->addWidget(button);
        return button;
    };
    findPreviousButton = makeFindButton("previewFindPrevious", tr("Previous Match"));
    findNextButton = makeFindButton("previewFindNext", tr("Next Match"));
    findCloseButton = makeFindButton("previewFindClose", tr("Close Find"));
    // There is nothing to step through until a search has found something, in line with the
    // initial "0/0".
    findPreviousButton->setEnabled(false);
    findNextButton->setEnabled(false);
    connect(findPreviousButton, &QPushButton::clicked, this, [this] { stepFindMatch(true); });
    connect(findNextButton, &QPushButton::clicked, this, [this] { stepFindMatch(false); });
    connect(findCloseButton, &QPushButton::clicked, this, [this] {
        clearFindHighlights();
        findBar->hide();
    });
    findBar->hide();

    // Window context makes the keys work wherever the focus is in the active window. A context
    // tied to the widget's own focus would not do, since this widget does not take focus.
    auto addShortcut = [this](const QKeySequence& keys, void (PreviewWidget::*slot)()) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, slot);
    };
    addShortcut(QKeySequence::Find, &PreviewWidget::showFindBar);
    addShortcut(QKeySequence::ZoomIn, &PreviewWidget::zoomIn);
    addShortcut(QKeySequence::ZoomOut, &PreviewWidget::zoomOut);

    // Made without a parent; mainLayout takes ownership when addLayout is called below.
    viewStack = new QStackedLayout();
    viewStack->setContentsMargins(0, 0, 0, 0);

    textBrowser = new PreviewTextBrowser(this);
    textBrowser->setFocusPolicy(Qt::NoFocus);
    textBrowser->setFrameShape(QFrame::NoFrame);
    // Links are opened here, never by the browser itself: a click on a file or
    // custom-scheme link must neither reach the desktop nor load into the view.
    textBrowser->setOpenLinks(false);
    textBrowser->setOpenExternalLinks(false);
    connect(textBrowser, &QTextBrowser::anchorClicked, this, &PreviewWidget::onTextLinkActivated);
    textBrowser->setAutoFillBackground(true);
    // The viewport is a widget of its own that receives the clicks, so the focus policy and
    // background fill set on the browser have to be set on it too.
    textBrowser->viewport()->setFocusPolicy(Qt::NoFocus);
    textBrowser->viewport()->setAutoFillBackground(true);
    textBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(textBrowser, &QWidget::customContextMenuRequested, this, &PreviewWidget::showTextContextMenu);
    // A stacked layout can only switch to a widget it already holds, so the browser is adopted
    // before it is made current.
    adoptView(textBrowser);
    viewStack->setCurrentWidget(textBrowser);
    mainLayout->addLayout(viewStack);

    floatingScrollBar = new FloatingScrollBar(textBrowser->viewport());
    floatingScrollBar->hide();
    floatingScrollBar->installEventFilter(this);
    // Passes a move of the overlay bar on to the view's real scroll bar. The flag lets code set
    // the overlay bar's value without that value being sent back to the view, and without a target
    // there is nothing to move.
    connect(floatingScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (scrollBarSyncing || !scrollTarget)
            return;
        scrollTarget->verticalScrollBar()->setValue(value);
    });

    // The timers are single-shot, and starting a running one begins its wait again, so a burst of
    // starts ends in one call of the slot.
    auto makeTimer = [this](int interval, void (PreviewWidget::*slot)()) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(interval);
        connect(timer, &QTimer::timeout, this, slot);
        return timer;
    };
    rasterRefreshTimer = makeTimer(kRefreshDelayMs, &PreviewWidget::refreshOfficeRasterForCurrentFile);
    pdfZoomRefreshTimer = makeTimer(kRefreshDelayMs, &PreviewWidget::refreshPdfZoom);
    // The interval given here is just a starting value: queuePreviewRequest passes the current
    // requestDelayMs with each start.
    requestTimer = makeTimer(requestDelayMs, &PreviewWidget::dispatchPreview);

    // These come last because they work on the controls created above.
    applyTheme(false);
    updateToolbarState();
    positionFindBar();
}

PreviewWidget::~PreviewWidget()
{
    // The find field filters through this widget; it must go first.
    delete findBar;
    // Deleting the bar deleted the find field with it, as its child. Both pointers are cleared so
    // that a null test, like the one in dispatchPreview, holds during the rest of the teardown.
    findBar = nullptr;
    findEdit = nullptr;
    // Lets go of the text cursors while the browser and its document still exist; child widgets
    // are destroyed later, by the base class.
    findMatches.clear();
}

void PreviewWidget::uploadMarkdownToOtl()
{
    otlUpload->trigger(currentPath, currentMarkdown);
}

// Only stores the path; it starts no request and redraws nothing.
void PreviewWidget::setDisplayPath(const QString& path)
{
    displayPath = path;
}

void PreviewWidget::setOpenWindowButtonVisible(bool visible)
{
    if (openWindowButton)
        openWindowButton->setVisible(visible);
}

// Out-of-range values are pulled to the nearest limit: -5 becomes 0 and 5000 becomes 2000. A wait
// already running keeps its old length; the new delay applies from the next request.
void PreviewWidget::setRequestDelay(int ms)
{
    requestDelayMs = std::clamp(ms, 0, kMaxRequestDelayMs);
}

// Drops the state of the earlier file at once and queues the new one. The serial returned is the
// one previewRequestFinished will carry, but a request overtaken by a later setFile never emits
// that signal, so a caller must not wait for every serial. Passing the same path again is a full
// new request.
int PreviewWidget::setFile(const QString& path)
{
    TraceSpan span(kCategory, L"PreviewWidget.setFile", QStringLiteral("path=") + path);
    // Raising the serial comes first: it makes a dispatch still under way stale before the state
    // it used is reset.
    const int serial = beginPreviewRequest(path);
    currentPath = path;
    // Until the dispatch has looked at the file, the format must not be that of the earlier one.
    currentFormat = DocumentFormat::Unknown;
    currentDetection = FormatDetection();
    currentDetectionMade = false;
    // A path given through setDisplayPath beforehand is kept; the real path is only the fallback
    // for an empty one.
    if (displayPath.isEmpty())
        displayPath = path;
    lastRasterWidth = 0;
    shownDocument.reset();
    // A refresh scheduled for the earlier file would otherwise fire after its document has been
    // released.
    rasterRefreshTimer->stop();
    pdfZoomRefreshTimer->stop();
    setScrollBarHovered(false);
    clearMarkdown();
    clearFindHighlights();
    // Loads and page renders of the earlier file stop delivering.
    for (PreviewView* view : views)
        view->cancelPendingWork();
    queuePreviewRequest(serial, path);
    return serial;
}

int PreviewWidget::beginPreviewRequest(const QString& path)
{
    ++requestSerial;
    writeLog(kCategory, QStringLiteral("PreviewWidget.previewRequest begin serial=%1 path=%2").arg(requestSerial).arg(path));
    return requestSerial;
}

// There is one pending slot, not a list. With a 120 ms delay, a path queued at 0 ms and another at
// 50 ms give a single dispatch, of the second path, at about 170 ms.
void PreviewWidget::queuePreviewRequest(int serial, const QString& path)
{
    // This test only decides whether the replacement is logged; the slot is overwritten either
    // way.
    if (requestTimer->isActive() && !pendingPath.isEmpty()) {
        writeLog(kCategory, QStringLiteral("PreviewWidget.previewRequest coalesced oldSerial=%1 newSerial=%2 oldPath=%3 newPath=%4")
                                .arg(pendingSerial)
                                .arg(serial)
                                .arg(pendingPath, path));
    }
    pendingSerial = serial;
    pendingPath = path;
    pendingQueuedAtMs = QDateTime::currentMSecsSinceEpoch();
    writeLog(kCategory, QStringLiteral("PreviewWidget.previewRequest queued serial=%1 delayMs=%2 path=%3")
                            .arg(serial)
                            .arg(requestDelayMs)
                            .arg(path));
    // Starting an active timer restarts it, which is what merges quick changes of file. Even a
    // delay of 0 waits for the return to the event loop, so the caller has the serial before any
    // result arrives.
    requestTimer->start(requestDelayMs);
}

void PreviewWidget::dispatchPreview()
{
    // The slot is copied and emptied before the work starts. A renderer may run an event loop in
    // which setFile queues a newer request, and clearing the slot afterwards would wipe that one
    // out.
    const int serial = pendingSerial;
    const QString path = pendingPath;
    pendingPath.clear();
    pendingSerial = 0;
    // An empty path ends here: nothing is rendered and previewRequestFinished is not emitted.
    if (path.isEmpty())
        return;
    if (serial != requestSerial) {
        writeLog(kCategory, QStringLiteral("PreviewWidget.previewRequest stale pending ignored serial=%1 current=%2 path=%3")
                                .arg(serial)
                                .arg(requestSerial)
                                .arg(path));
        return;
    }
    // For the log only. The wall clock can be set back while a request waits, so a negative
    // difference is reported as 0.
    const qint64 queuedMs =
        pendingQueuedAtMs < 1 ? 0 : std::max<qint64>(0, QDateTime::currentMSecsSinceEpoch() - pendingQueuedAtMs);

    bool ok = false;
    TraceSpan span(kCategory, L"PreviewWidget.dispatchPreview", QStringLiteral("path=") + path);
    writeLog(kCategory, QStringLiteral("PreviewWidget.previewRequest dispatched serial=%1 queuedMs=%2 path=%3")
                            .arg(serial)
                            .arg(queuedMs)
                            .arg(path));
    // The one look at the file's head this request makes; the registry reuses it.
    currentDetection = detectDocumentFormat(path);
    currentDetectionMade = true;
    currentFormat = resolveDocumentFormat(currentDetection, path);
    currentSwitches = entrySwitches();
    QString error;
    if (!QFileInfo::exists(path))
        // Named as missing, not as a file of its kind that failed to open.
        error = tr("File not found: %1").arg(QFileInfo(path).fileName());
    else if (markdownViewMode == 1 && isMarkdownPath(path))
        ok = showSourceFile(path, &error);
    else
        ok = renderFile(path, &error);

    // Returning here leaves the toolbar, the message page and the finished signal to the newer
    // request, since ok and error describe a file that is no longer wanted.
    if (serial != requestSerial) {
        // A renderer ran an event loop (a password prompt) and a newer request came in.
        writeLog(kCategory, QStringLiteral("PreviewWidget.setFile stale result ignored serial=%1 current=%2 path=%3")
                                .arg(serial)
                                .arg(requestSerial)
                                .arg(path));
        return;
    }
    // A failure is a normal end of the request: the message page takes the place of the document
    // and the signal below is still emitted, with ok false.
    if (ok)
        updateToolbarState();
    else
        showMessage(tr("Preview Failed"), error);
    // setFile cleared the highlights, so an open find bar needs a new search. It runs after the
    // view is settled and therefore searches what is now on show.
    if (findBar && findBar->isVisible())
        runFind(false);
    writeLog(kCategory, QStringLiteral("PreviewWidget.previewRequest completed serial=%1 ok=%2 path=%3")
                            .arg(serial)
                            .arg(ok ? 1 : 0)
                            .arg(path));
    // Inside the span, so its time covers the listeners' work too.
    emit previewRequestFinished(serial, ok);
}
