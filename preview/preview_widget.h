#pragma once

#include "core/document_format.h"
#include "core/open_document.h"
#include "core/render_request.h"
#include "core/renderer.h"
#include "preview/preview_text_browser.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class CodePreviewWidget;
class FloatingScrollBar;
class ImagePreviewWidget;
class OtlUploadAction;
class PdfPreviewWidget;
class PreviewView;
class QAbstractScrollArea;
class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QMarkdownTextEdit;
class QPalette;
class QPushButton;
class QStackedLayout;
class QTimer;
class QToolButton;
class QUrl;
class SpreadsheetPreviewWidget;

// The preview view every front end embeds: a path handed to setFile becomes a
// numbered, debounced request that picks its renderer, shows the view it needs
// and ends with previewRequestFinished. Toolbar, zoom, find, copy, messages and
// the theme live here too. GUI thread only.
class PreviewWidget : public QWidget {
    Q_OBJECT

public:
    // The open document of the shown file, for tests.
    std::weak_ptr<OpenDocument> shownDocumentForTesting() const { return shownDocument; }

    // A search in a text view stops after this many matches: each one is a
    // cursor and a highlight, and a one-letter query in megabytes of text
    // would freeze the view for seconds on every keystroke.
    static constexpr int kMaxTextFindMatches = 10000;

    explicit PreviewWidget(QWidget* parent = nullptr);
    ~PreviewWidget() override;

    // Starts a request for the path and returns its serial (1 for the first).
    int setFile(const QString& path);
    // 1 shows Markdown as source, any other value rendered.
    void setMarkdownMode(int mode);
    void setDisplayPath(const QString& path);
    void setOpenWindowButtonVisible(bool visible);
    // Debounce delay, clamped to 0..2000 ms.
    void setRequestDelay(int ms);
    int requestDelay() const { return requestDelayMs; }
    void selectSpreadsheetSheet(int index);
    // The Office page dump an entry asks for on its command line, in place of
    // the environment's; every later request carries it.
    void setOfficeDumpMode(const OfficeDumpMode& dump);

    // Also asked by the host when its pane is resized.
    bool isPagedOfficeDocumentShown() const;

    // Host-only members (preview_host.cpp): only the host program calls them.
    // Lays the overlays out again for a new native size and refreshes paged
    // Office rasters 350 ms after the last change; true when such a document
    // is shown.
    bool notifyNativeBoundsChanged();
    // A Ctrl shortcut the host took for this preview (Windows virtual keys).
    void handleForwardedKey(int virtualKey);
    bool isFindBarVisible() const;
    // Opens the find bar over the current view (also the quick-look window's Ctrl+F).
    void showFindBar();
    // A short message centred 32 pixels above the bottom edge for ms.
    void showTransientNotice(const QString& text, int ms);

    // Zoom commands for the current view (toolbar, shortcuts, keys forwarded by the host).
    void zoomIn();
    void zoomOut();
    void zoomToFitWidth();
    void zoomToActualSize();
    void toggleFitMode();

    // Scripted checks of the standalone viewer; each acts only on its own view.
    void zoomInForTesting() { zoomIn(); }
    void zoomOutForTesting() { zoomOut(); }
    void zoomToFitWidthForTesting() { zoomToFitWidth(); }
    void zoomToActualSizeForTesting() { zoomToActualSize(); }
    void showFindBarForTesting() { showFindBar(); }
    int setFindQueryForTesting(const QString& query);
    bool findNextForTesting(bool backwards);
    QString activeMatchTextForTesting() const;
    QString copyActiveTextForTesting();
    QString copyMarkdownForTesting();
    bool copyImageForTesting();
    bool saveImageForTesting(const QString& path);
    void copyPdfSelectionForTesting();
    QString pdfSelectedTextForTesting() const;
    bool selectPdfTextDragForTesting(int startPage, const QPointF& start, int endPage, const QPointF& end);
    bool selectPdfTextRangeForTesting(int page, int start, int count);
    bool selectPdfTextRectForTesting(int page, const QRectF& rect);
    bool selectPdfWordForTesting(int page, double fx, double fy);
    QString pdfLinkAtForTesting(int page, double fx, double fy) const;
    int pdfOutlineCountForTesting() const;
    bool copySpreadsheetSelectionForTesting();
    bool selectSpreadsheetRangeForTesting(int row1, int column1, int row2, int column2);
    QString spreadsheetSelectedTextForTesting() const;
    void scrollPreviewForTesting(int x, int y);

signals:
    void previewRequestFinished(int serial, bool ok);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend struct PreviewWidgetProbe;

    // Requests (preview_widget.cpp).
    int beginPreviewRequest(const QString& path);
    void queuePreviewRequest(int serial, const QString& path);
    void dispatchPreview();

    // Rendering into views (preview_render.cpp). ViewKind is the one line
    // per kind of view that says how it is made and filled.
    struct ViewKind;
    static const ViewKind& viewKindFor(PreviewTarget target);
    bool renderFile(const QString& path, QString* error);
    // The request of the dispatch for the shown path: its detection and the
    // entry's switches.
    RenderRequest requestFor(const QString& path) const;
    RenderSwitches entrySwitches() const;
    bool renderInView(PreviewTarget target, QString* error);
    bool renderOfficeTextDocument(QString* error);
    bool renderPdfAsMarkdown(const QString& path, QString* error);
    void showView(QWidget* view);
    void enableTextLinks();
    void clearMarkdown();
    void resetScrollAfterRender();
    void rememberRasterWidth();
    void attachScrollView(QAbstractScrollArea* view);
    void adoptView(PreviewView* view);
    ImagePreviewWidget* ensureImagePreview();
    CodePreviewWidget* ensureCodePreview();
    PdfPreviewWidget* ensurePdfPreview();
    SpreadsheetPreviewWidget* ensureSpreadsheetPreview();
    void onViewLoadFailed(PreviewView* view, const QString& message);
    void onTextLinkActivated(const QUrl& url);
    void onLinkRefused(const QString& url, const QString& message);

    // Sharper pages after zoom, scroll and resize (preview_render.cpp).
    // Opens the shown file for its renderer (owned when made for it only);
    // the earlier file's open document goes.
    void openShownDocument(const QString& path, IRenderer* shared, std::unique_ptr<IRenderer> owned);
    void refreshOfficeRasterForCurrentFile();
    void refreshPdfZoom();
    void schedulePdfZoomRefresh();
    void onPdfZoomChanged();
    void onPdfScrolled();

    // Messages, Markdown mode and source (preview_text.cpp).
    void showMessage(const QString& title, const QString& message);
    bool showSourceFile(const QString& path, QString* error);
    void ensureSourceEdit();
    void setCurrentMarkdown(const QString& markdown);
    QString materializedCopyMarkdown();
    void copyMarkdown();
    void showTextContextMenu(const QPoint& position);
    void launchSettingsApp(const QStringList& arguments);
    void openSettingsProgram();
    void openInStandaloneWindow();

    // Popup (preview_text.cpp).
    void ensurePopup();
    void showPopup(const QString& message, const QString& link, bool showBrand);
    void centerPopup();
    void copyPopupLink();
    void showAbout();

    // Upload of the shown document's Markdown; the action keeps the upload
    // state and its serial.
    void uploadMarkdownToOtl();

    // Toolbar, zoom controls and find (preview_controls.cpp).
    void updateToolbarState();
    void updateOutlineButton();
    void updateZoomControls();
    void positionFindBar();
    void runFind(bool keepPosition);
    void stepFindMatch(bool backwards);
    void applyFindHighlights();
    void clearFindHighlights();
    void setFindCounter(int count);
    void onViewFindMatchesChanged(PreviewView* view, int count);
    void onPdfFindMatchesChanged(int count);

    // Overlay scroll bar, scroll position and events (preview_scroll.cpp).
    void setScrollBarHovered(bool hovered);
    void syncFloatingScrollBar();
    void positionFloatingScrollBar();
    void adoptFloatingScrollBar();
    void scrollToTop();
    bool isCursorOverScrollView() const;
    void onScrollRangeChanged();
    bool isPreviewViewObject(QObject* object) const;
    QAbstractScrollArea* currentScrollArea() const;
    bool isCurrent(const QWidget* view) const;
    // The view on show; null before the first view is made.
    PreviewView* currentView() const;
    // The view on show when it is a View: the page refresh (which works on
    // pages) and the scripted checks of one kind of view.
    template <typename View>
    View* currentViewAs() const
    {
        return qobject_cast<View*>(shownWidget());
    }
    QWidget* shownWidget() const;
    PdfPreviewWidget* pagesOnShow() const;

    // Theme (preview_theme.cpp).
    void applyTheme(bool rerender);

    // Toolbar and its controls.
    QWidget* toolbar = nullptr;
    QToolButton* outlineButton = nullptr;
    QToolButton* zoomOutButton = nullptr;
    QToolButton* zoomInButton = nullptr;
    QToolButton* fitModeButton = nullptr;
    QToolButton* copyMarkdownButton = nullptr;
    QToolButton* uploadOtlButton = nullptr;
    QToolButton* markdownToggleButton = nullptr;
    QToolButton* findButton = nullptr;
    QToolButton* openWindowButton = nullptr;
    QToolButton* settingsButton = nullptr;
    QToolButton* brandInfoButton = nullptr;
    QLabel* zoomLabel = nullptr;

    // Find bar.
    QFrame* findBar = nullptr;
    QLineEdit* findEdit = nullptr;
    QLabel* findStatusLabel = nullptr;
    QPushButton* findPreviousButton = nullptr;
    QPushButton* findNextButton = nullptr;
    QPushButton* findCloseButton = nullptr;
    QVector<QTextCursor> findMatches;
    int currentMatchIndex = -1;

    // Popup panel, made on first use.
    QFrame* popupPanel = nullptr;
    QLabel* popupBrandIcon = nullptr;
    QLabel* popupBrandLabel = nullptr;
    QToolButton* popupCloseButton = nullptr;
    QLabel* popupLabel = nullptr;
    QLineEdit* popupLinkEdit = nullptr;
    QPushButton* popupCopyButton = nullptr;

    // Drives uploadOtlButton; a child of the widget, so an upload that ends
    // after the widget is gone finds no one to report to.
    OtlUploadAction* otlUpload = nullptr;

    // Views; all but the text browser made on first use. The widget asks
    // the view on show through PreviewView; the typed pointers serve where
    // views are made and the page refresh, which works on pages.
    QStackedLayout* viewStack = nullptr;
    QVector<PreviewView*> views;
    PreviewTextBrowser* textBrowser = nullptr;
    CodePreviewWidget* codeView = nullptr;
    ImagePreviewWidget* imageView = nullptr;
    PdfPreviewWidget* pdfView = nullptr;
    SpreadsheetPreviewWidget* spreadsheetView = nullptr;
    QMarkdownTextEdit* sourceEdit = nullptr;
    FloatingScrollBar* floatingScrollBar = nullptr;
    QAbstractScrollArea* scrollTarget = nullptr;

    // Requests.
    int requestSerial = 0;
    int pendingSerial = 0;
    QString pendingPath;
    qint64 pendingQueuedAtMs = 0;
    int requestDelayMs = 120;
    QTimer* requestTimer = nullptr;
    QTimer* rasterRefreshTimer = nullptr;
    QTimer* pdfZoomRefreshTimer = nullptr;

    // Host-only state.
    QSize lastNativeSize {-1, -1};
    QLabel* transientNotice = nullptr;
    QTimer* transientNoticeTimer = nullptr;

    // Document state.
    QString currentPath;
    // The shown file as its renderer opened it: every refresh, reload and
    // text document goes through it; dropped when the file is left.
    std::shared_ptr<OpenDocument> shownDocument;
    QString displayPath;
    // The dispatch's look at the file's head, reused by the registry; a theme
    // change before the dispatch leaves the render to it.
    FormatDetection currentDetection;
    bool currentDetectionMade = false;
    DocumentFormat currentFormat = DocumentFormat::Unknown;
    // The switches read at the dispatch, which every refresh of it carries.
    RenderSwitches currentSwitches;
    std::optional<OfficeDumpMode> officeDumpOverride;
    int markdownViewMode = 0;
    QString currentMarkdown;
    QString markdownImageBaseDir;
    bool markdownImagesPending = false;
    int lastRasterWidth = 0;
    int scrollResetCounter = 0;
    int scrollResetGeneration = 0;
    int scrollResetSerial = 0;
    bool scrollBarHovered = false;
    bool scrollBarSyncing = false;
    bool applyingTheme = false;

    // The source editor holds the Markdown of an earlier document until refilled.
    bool sourceEditStale = true;
    // The message page on show, rebuilt on a theme change instead of re-rendering.
    bool messageShown = false;
    QString messageTitle;
    QString messageText;
};

// The page that reports a failure: title and message escaped, in the
// palette's Base and Text colours and the given font.
QString messagePageHtml(const QString& title, const QString& message, const QPalette& palette, const QFont& font);
