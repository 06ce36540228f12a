// Rendering a dispatched request into a view, and the sharper re-renders of
// paged content after zoom, scroll and resize.

#include "preview/preview_widget.h"

#include "core/appearance.h"
#include "core/format_traits.h"
#include "core/html_safety.h"
#include "core/log.h"
#include "core/office_operations.h"
#include "core/renderer_registry.h"
#include "core/settings_store.h"
#include "preview/preview_style.h"
#include "preview/preview_views.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <memory>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";
// Raster refreshes re-render only pages short of the needed width by more
// than this many pixels, plus one neighbour on each side.
constexpr int kOfficeRefreshTolerance = 96;
constexpr int kPdfRefreshTolerance = 128;
constexpr int kRefreshMarginPages = 1;

// Callers may pass a null error when they do not want the text.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

// How each kind of view is made and filled; adding a view is one line in
// viewKindFor (and its make function).
struct PreviewWidget::ViewKind {
    PreviewTarget target;
    // Returns the view to fill; the ensure functions behind most rows create it on the first call
    // and return the same one afterwards.
    PreviewView* (*make)(PreviewWidget& widget);
    // Calls the renderer's renderFile overload for this view; markdown is
    // given for the text view only.
    bool (*render)(IRenderer& renderer, const RenderRequest& request, PreviewView& view, QString* markdown,
                   QString* error);
    // A successful render keeps the Markdown of the text view (which sets
    // it), drops what an earlier render left, or leaves it alone.
    enum class Markdown { Set, Clear, Keep } markdown;
};

namespace {

// The cast is unchecked. It holds only because each table row pairs this function with a make
// function that returns the same View type, so the two must be changed together.
template <typename View>
bool renderInto(IRenderer& renderer, const RenderRequest& request, PreviewView& view, QString* markdown,
                QString* error)
{
    Q_UNUSED(markdown);
    return renderer.renderFile(request, static_cast<View&>(view), error);
}

bool renderText(IRenderer& renderer, const RenderRequest& request, PreviewView& view, QString* markdown,
                QString* error)
{
    // The cast goes down to the concrete class, which then converts to the QTextBrowser that this
    // renderFile overload takes.
    QTextBrowser& browser = static_cast<PreviewTextBrowser&>(view);
    return renderer.renderFile(request, browser, markdown, error);
}

} // namespace

// The reference points into a static table and stays valid, so callers may hold it across a
// render. The text row must stay first, because it also serves as the fallback.
const PreviewWidget::ViewKind& PreviewWidget::viewKindFor(PreviewTarget target)
{
    static const ViewKind kinds[] = {
        {PreviewTarget::TextBrowser, [](PreviewWidget& w) -> PreviewView* { return w.textBrowser; }, renderText,
         ViewKind::Markdown::Set},
        {PreviewTarget::ImagePreview, [](PreviewWidget& w) -> PreviewView* { return w.ensureImagePreview(); },
         renderInto<ImagePreviewWidget>, ViewKind::Markdown::Keep},
        {PreviewTarget::CodePreview, [](PreviewWidget& w) -> PreviewView* { return w.ensureCodePreview(); },
         renderInto<CodePreviewWidget>, ViewKind::Markdown::Keep},
        {PreviewTarget::PdfPreview, [](PreviewWidget& w) -> PreviewView* { return w.ensurePdfPreview(); },
         renderInto<PdfPreviewWidget>, ViewKind::Markdown::Clear},
        {PreviewTarget::SpreadsheetPreview,
         [](PreviewWidget& w) -> PreviewView* { return w.ensureSpreadsheetPreview(); },
         renderInto<SpreadsheetPreviewWidget>, ViewKind::Markdown::Clear},
    };
    for (const ViewKind& kind : kinds) {
        if (kind.target == target)
            return kind;
    }
    // An unknown target shows in the text view.
    return kinds[0];
}

void PreviewWidget::setOfficeDumpMode(const OfficeDumpMode& dump)
{
    officeDumpOverride = dump;
}

// The dump mode set through setOfficeDumpMode, once there is one, replaces only that field; the
// other switches come from renderSwitches as they are.
RenderSwitches PreviewWidget::entrySwitches() const
{
    RenderSwitches switches = renderSwitches();
    if (officeDumpOverride)
        switches.dump = *officeDumpOverride;
    return switches;
}

// Takes the detection and switches from members, so both must already belong to this path when it
// is called.
RenderRequest PreviewWidget::requestFor(const QString& path) const
{
    return RenderRequest::forFile(path, currentDetection, currentSwitches);
}

// Tries the sources in a fixed order: the step override, PDF as Markdown, then the renderer the
// registry picks for the file. The document is opened before any renderer runs, because
// renderInView and renderOfficeTextDocument both work from shownDocument and not from the path.
bool PreviewWidget::renderFile(const QString& path, QString* error)
{
    TraceSpan span(kCategory, L"PreviewWidget.renderFile", QStringLiteral("path=") + path);
    messageShown = false;
    const OfficePreviewMode mode = officePreviewMode();
    const RenderRequest request = requestFor(path);
    const RendererRegistry& registry = RendererRegistry::instance();

    // Word 97-2003 documents as model pages, Office files as Markdown: the
    // format table's choice, which the format report and the page dump share.
    RendererStep step = RendererStep::Code;
    if (windowStepOverride(request, mode, &step)) {
        // If the registry has no renderer for the chosen step, control falls through to the
        // ordinary choice below.
        if (IRenderer* chosen = registry.stepRenderer(step)) {
            openShownDocument(path, chosen, nullptr);
            return renderInView(chosen->target(), error);
        }
    }

    // The result is final either way: a failed conversion is reported and does not fall back to
    // the page view.
    if (currentFormat == DocumentFormat::Pdf && pdfRenderAsMarkdown())
        return renderPdfAsMarkdown(path, error);

    IRenderer* renderer = registry.rendererForFile(path, currentDetection);
    if (!renderer) {
        setError(error, tr("Unsupported file: %1").arg(QFileInfo(path).fileName()));
        return false;
    }
    const QFileInfo info(path);
    writeLog(kCategory, QStringLiteral("PreviewWidget.rendererSelected renderer=") + renderer->name()
                            + QStringLiteral(" target=") + previewTargetName(renderer->target())
                            + QStringLiteral(" size=") + QString::number(info.exists() ? info.size() : 0)
                            + QStringLiteral(" suffix=") + info.suffix() + QStringLiteral(" path=")
                            + info.absoluteFilePath());
    setMarkdownMode(0);

    openShownDocument(path, renderer, nullptr);
    // DOCX and PPTX pages can give way to a flowing text document.
    if (renderer->target() == PreviewTarget::PdfPreview) {
        // In Auto mode a Docx gives true and a Pptx gives whatever the setting says. TextDocument
        // mode asks the format table instead, and any other mode leaves this false.
        bool asText = false;
        // Auto mode turns Word documents into text, presentations only by the setting.
        if (mode == OfficePreviewMode::Auto)
            asText = currentFormat == DocumentFormat::Docx
                || (currentFormat == DocumentFormat::Pptx && officeTextDocumentPreviewEnabled());
        else if (mode == OfficePreviewMode::TextDocument)
            asText = formatTraits(currentFormat).textDocument;
        // A failed attempt does not end the render: the call after this block then shows the same
        // open document as pages.
        if (asText && renderOfficeTextDocument(error))
            return true;
    }
    return renderInView(renderer->target(), error);
}

// Takes over the renderer passed as owned, while shared is only pointed to. Replacing
// shownDocument drops just this widget's hold on the old document, and a render still running
// keeps its own.
void PreviewWidget::openShownDocument(const QString& path, IRenderer* shared, std::unique_ptr<IRenderer> owned)
{
    shownDocument = OpenDocument::open(requestFor(path), shared, std::move(owned));
}

bool PreviewWidget::renderInView(PreviewTarget target, QString* error)
{
    // Held here: a renderer that runs an event loop may see a newer request
    // replace the shown document before it returns.
    const std::shared_ptr<OpenDocument> document = shownDocument;
    IRenderer& renderer = *document->renderer();
    const ViewKind& kind = viewKindFor(target);
    PreviewView& view = *kind.make(*this);
    showView(view.scrollArea());
    const bool text = kind.target == PreviewTarget::TextBrowser;
    if (text)
        enableTextLinks();
    // Has to follow showView: the width is read from the page view on show, and before the switch
    // that could be none.
    if (kind.target == PreviewTarget::PdfPreview)
        rememberRasterWidth();
    QString markdown;
    // On failure nothing below runs, so the scroll position and the stored Markdown stay as they
    // were, although the view has already been switched.
    if (!kind.render(renderer, document->request(), view, text ? &markdown : nullptr, error))
        return false;
    resetScrollAfterRender();
    // For the Clear kinds the renderer was given no string to fill, so the text is still empty
    // here and this call removes what an earlier render left.
    if (kind.markdown != ViewKind::Markdown::Keep)
        setCurrentMarkdown(markdown);
    return true;
}

bool PreviewWidget::renderPdfAsMarkdown(const QString& path, QString* error)
{
    office_markdown::ConversionResult result;
    if (!PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, error)) {
        // Fills in a general message only when the converter gave none, so a more precise one is
        // kept.
        if (error && error->isEmpty())
            *error = tr("PDF to Markdown conversion failed.");
        return false;
    }
    // Pictures are looked up in the converter's asset folder, or next to the PDF when there is
    // none.
    const QString base = !result.assetDirectory.isEmpty() ? QDir(result.assetDirectory).absolutePath()
                                                           : QFileInfo(path).absolutePath();
    const QUrl baseUrl = QUrl::fromLocalFile(base + QLatin1Char('/'));
    enableTextLinks();
    showView(textBrowser);
    const bool ok = MarkdownRenderer::setHtml(result.markdown, baseUrl, *textBrowser, error);
    if (ok) {
        resetScrollAfterRender();
        setCurrentMarkdown(result.markdown);
        // Must come after setCurrentMarkdown, which clears the image folder and the pending flag.
        markdownImageBaseDir = base;
        markdownImagesPending = !result.markdown.isEmpty() && !base.isEmpty();
    }
    return ok;
}

// Shows the open document as flowing text in the browser, and returns false when its renderer
// lacks the Office operations or the render fails. The caller then goes on to the page view, so
// the browser may be on show for a moment before a failure.
bool PreviewWidget::renderOfficeTextDocument(QString* error)
{
    const std::shared_ptr<OpenDocument> document = shownDocument;
    // Checked before anything is changed, so a renderer without these operations leaves the view
    // and its pending work alone.
    if (!dynamic_cast<OfficeRendererOperations*>(document->renderer()))
        return false;
    // Pages of the document still on their way are no longer wanted.
    for (PreviewView* view : views)
        view->cancelPendingWork();
    // Stops a refresh that is already scheduled, which would otherwise fire for pages that are
    // being replaced.
    rasterRefreshTimer->stop();

    textBrowser->setOpenExternalLinks(false);
    textBrowser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // These colours do not follow the theme; enableTextLinks takes them off again before the
    // browser shows another kind of page.
    textBrowser->wearTextDocumentStyle(QGuiApplication::palette());
    showView(textBrowser);

    const bool ok = document->renderTextDocument(textBrowser, error);
    // The margin belongs to the document object, and rendering may put a new one in place, so it
    // is set afterwards.
    textBrowser->document()->setDocumentMargin(24);
    if (ok) {
        resetScrollAfterRender();
        clearMarkdown();
    }
    return ok;
}

void PreviewWidget::showView(QWidget* view)
{
    viewStack->setCurrentWidget(view);
    setScrollBarHovered(scrollBarHovered);
}

void PreviewWidget::enableTextLinks()
{
    // An Office text document restyled the browser with its fixed colours;
    // every other page follows the theme again.
    if (textBrowser->wearsTextDocumentStyle())
        textBrowser->restoreThemeStyle(preview_style::viewPalette(), font());
    // Replaces the whole set of flags, so the links that renderOfficeTextDocument leaves inactive
    // respond to mouse and keyboard again.
    textBrowser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                         | Qt::LinksAccessibleByKeyboard);
}

// The central place for changing the Markdown, including emptying it. The image state of the
// former text is dropped and the source view marked stale, so neither is used with the new text.
// The toolbar comes last, since it reads currentMarkdown to decide which buttons show.
void PreviewWidget::setCurrentMarkdown(const QString& markdown)
{
    currentMarkdown = markdown;
    markdownImageBaseDir.clear();
    markdownImagesPending = false;
    sourceEditStale = true;
    updateToolbarState();
}

void PreviewWidget::clearMarkdown()
{
    setCurrentMarkdown(QString());
}

// Goes to the top now and again at set delays. Each call takes a new number, and its timers act
// only while that number is the latest: after call 5, the timers left from call 4 find 5 and do
// nothing. The serial does the same for a newer request that has not rendered yet.
void PreviewWidget::resetScrollAfterRender()
{
    ++scrollResetCounter;
    const int generation = scrollResetCounter;
    const int serial = requestSerial;
    scrollResetGeneration = generation;
    scrollResetSerial = serial;
    scrollToTop();
    // Content that settles over the first third of a second (pages, sheets,
    // pictures) must not leave a new preview scrolled away from its start.
    for (int delay : {0, 30, 80, 160, 320}) {
        // Passing this as the context drops the pending calls if the widget is destroyed first.
        QTimer::singleShot(delay, this, [this, generation, serial, delay] {
            if (scrollResetCounter == generation && requestSerial == serial)
                scrollToTop();
            // Only the last timer ends the reset period, and only its own: if a newer render has
            // stored its generation, that one stays in force.
            if (delay == 320 && scrollResetGeneration == generation) {
                scrollResetGeneration = 0;
                scrollResetSerial = 0;
            }
        });
    }
}

// Does nothing for formats without the paged trait or while another view is on show, so
// lastRasterWidth then keeps its old value.
void PreviewWidget::rememberRasterWidth()
{
    PdfPreviewWidget* pages = pagesOnShow();
    if (formatTraits(currentFormat).paged && pages)
        lastRasterWidth = pages->preferredRenderWidth();
}

void PreviewWidget::attachScrollView(QAbstractScrollArea* view)
{
    if (!view)
        return;
    view->setMouseTracking(true);
    // Events go to the widget they happen on, and mouse events over the content reach the viewport
    // and not the scroll area, so the filter is installed on each part.
    for (QObject* object : {static_cast<QObject*>(view), static_cast<QObject*>(view->viewport()),
                            static_cast<QObject*>(view->verticalScrollBar()),
                            static_cast<QObject*>(view->horizontalScrollBar())})
        object->installEventFilter(this);
    // The native bars are switched off here. A view that needs one back must set its policy after
    // adoptView, or this would undo it.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QScrollBar* bar = view->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this] { syncFloatingScrollBar(); });
    // A change of range means that content or view size changed, so the zoom controls are brought
    // up to date as well. Only the view that is the scroll target goes on to onScrollRangeChanged.
    connect(bar, &QScrollBar::rangeChanged, this, [this, view] {
        syncFloatingScrollBar();
        updateZoomControls();
        if (view == scrollTarget)
            onScrollRangeChanged();
    });
}

// Entry in the list is what lets currentView find the view, and entry in the stack is what lets it
// be shown. A view given to only one of them would miss toolbar, zoom and find handling, or could
// not be displayed.
void PreviewWidget::adoptView(PreviewView* view)
{
    views.append(view);
    viewStack->addWidget(view->scrollArea());
    attachScrollView(view->scrollArea());
}

// Created on first use, so a session without pictures never builds it. Later calls return the same
// view and do not connect its signals twice.
ImagePreviewWidget* PreviewWidget::ensureImagePreview()
{
    if (imageView)
        return imageView;
    TraceSpan span(kCategory, L"PreviewWidget.ensureImagePreview");
    imageView = new ImagePreviewWidget(this);
    imageView->setFocusPolicy(Qt::NoFocus);
    imageView->setAutoFillBackground(true);
    imageView->viewport()->setFocusPolicy(Qt::NoFocus);
    imageView->viewport()->setAutoFillBackground(true);
    connect(imageView, &ImagePreviewWidget::zoomChanged, this, &PreviewWidget::updateZoomControls);
    adoptView(imageView);
    // A view made now has missed the earlier theme changes, so the theme is applied again once the
    // view is adopted.
    applyTheme(false);
    return imageView;
}

// Follows the same create-once pattern as ensureImagePreview: connect, adopt, then apply the
// theme.
CodePreviewWidget* PreviewWidget::ensureCodePreview()
{
    if (codeView)
        return codeView;
    TraceSpan span(kCategory, L"PreviewWidget.ensureCodePreview");
    codeView = new CodePreviewWidget(this);
    codeView->setFocusPolicy(Qt::NoFocus);
    codeView->setAutoFillBackground(true);
    codeView->viewport()->setFocusPolicy(Qt::NoFocus);
    codeView->viewport()->setAutoFillBackground(true);
    connect(codeView, &CodePreviewWidget::zoomChanged, this, &PreviewWidget::updateZoomControls);
    adoptView(codeView);
    applyTheme(false);
    return codeView;
}

PdfPreviewWidget* PreviewWidget::ensurePdfPreview()
{
    if (pdfView)
        return pdfView;
    TraceSpan span(kCategory, L"PreviewWidget.ensurePdfPreview");
    pdfView = new PdfPreviewWidget(this);
    pdfView->setFocusPolicy(Qt::NoFocus);
    pdfView->setAutoFillBackground(true);
    pdfView->viewport()->setAutoFillBackground(true);
    // Unlike the other views, a zoom here must also schedule sharper pages, so it goes to
    // onPdfZoomChanged, which updates the controls too.
    connect(pdfView, &PdfPreviewWidget::zoomChanged, this, &PreviewWidget::onPdfZoomChanged);
    connect(pdfView->verticalScrollBar(), &QScrollBar::valueChanged, this, &PreviewWidget::onPdfScrolled);
    connect(pdfView, &PdfPreviewWidget::findMatchesChanged, this, &PreviewWidget::onPdfFindMatchesChanged);
    connect(pdfView, &PdfPreviewWidget::outlineChanged, this, &PreviewWidget::updateOutlineButton);
    connect(pdfView, &PdfPreviewWidget::linkRefused, this, &PreviewWidget::onLinkRefused);
    adoptView(pdfView);
    // Wide pages scroll sideways with the native bar.
    pdfView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    applyTheme(false);
    return pdfView;
}

SpreadsheetPreviewWidget* PreviewWidget::ensureSpreadsheetPreview()
{
    if (spreadsheetView)
        return spreadsheetView;
    TraceSpan span(kCategory, L"PreviewWidget.ensureSpreadsheetPreview");
    SpreadsheetPreviewWidget* sheet = spreadsheetView = new SpreadsheetPreviewWidget(this);
    sheet->setFocusPolicy(Qt::NoFocus);
    sheet->setAutoFillBackground(true);
    sheet->viewport()->setAutoFillBackground(true);
    connect(sheet, &SpreadsheetPreviewWidget::zoomChanged, this, &PreviewWidget::updateZoomControls);
    // Loading can fail after the render call has returned, so the failure arrives as a signal. The
    // lambda passes the sheet along so that the handler can tell whether it is still on show.
    connect(sheet, &SpreadsheetPreviewWidget::loadFailed, this,
            [this, sheet](const QString& message) { onViewLoadFailed(sheet, message); });
    connect(sheet, &SpreadsheetPreviewWidget::findMatchesChanged, this,
            [this, sheet](int count) { onViewFindMatchesChanged(sheet, count); });
    adoptView(sheet);
    // Set after adoptView, which turns both native bars off through attachScrollView.
    sheet->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sheet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    applyTheme(false);
    return sheet;
}

// A failure from a view the user has already left is dropped, so it cannot cover the preview now
// on show.
void PreviewWidget::onViewLoadFailed(PreviewView* view, const QString& message)
{
    if (view == currentView())
        showMessage(tr("Preview Failed"), message);
}

// A link ends in one of three ways: opened by the system, followed inside the page, or refused
// with a popup. A bare #notes has neither scheme nor path and scrolls to its anchor;
// other.md#notes has a path and does not count as a jump.
void PreviewWidget::onTextLinkActivated(const QUrl& url)
{
    if (html::isOpenableUrl(url)) {
        QDesktopServices::openUrl(url);
        return;
    }
    // A jump inside the page on show.
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment()) {
        textBrowser->scrollToAnchor(url.fragment());
        return;
    }
    // Only the scheme goes into the log, not the whole address.
    writeLog(kCategory, QStringLiteral("PreviewWidget.openLink refused scheme=") + url.scheme());
    onLinkRefused(url.toString(),
                  tr("This link was not opened: only web and e-mail links can be opened from a preview."));
}

void PreviewWidget::onLinkRefused(const QString& url, const QString& message)
{
    Q_UNUSED(url);
    showPopup(message, QString(), false);
}

// ---- Sharper pages after zoom, scroll and resize ----

PdfPreviewWidget* PreviewWidget::pagesOnShow() const
{
    // Null whenever a view of another type is on show, even if the page view exists, so callers
    // use it as a test as well.
    return currentViewAs<PdfPreviewWidget>();
}

// The format alone is not enough: a paged format can also be shown as flowing text, and then there
// are no pages to refresh.
bool PreviewWidget::isPagedOfficeDocumentShown() const
{
    return !currentPath.isEmpty() && formatTraits(currentFormat).paged && pagesOnShow();
}

// Two separate timers serve the refresh: schedulePdfZoomRefresh acts only for the Pdf format,
// while rasterRefreshTimer is started for formats with the paged trait.
void PreviewWidget::onPdfZoomChanged()
{
    updateZoomControls();
    schedulePdfZoomRefresh();
    if (isPagedOfficeDocumentShown())
        rasterRefreshTimer->start();
}

// Scrolling can bring pages into view that were last rendered for a smaller width, so it schedules
// the same refreshes as a zoom.
void PreviewWidget::onPdfScrolled()
{
    if (isPagedOfficeDocumentShown())
        rasterRefreshTimer->start();
    schedulePdfZoomRefresh();
}

void PreviewWidget::schedulePdfZoomRefresh()
{
    PdfPreviewWidget* pages = pagesOnShow();
    if (currentPath.isEmpty() || currentFormat != DocumentFormat::Pdf || !pages || !pdfZoomRefreshTimer)
        return;
    // The timer starts only when some page falls short, so scrolling over pages that are sharp
    // enough causes no work.
    if (pages->pagesNeedingRefresh(pages->zoomedRenderWidth(), kPdfRefreshTolerance, kRefreshMarginPages).first >= 0)
        pdfZoomRefreshTimer->start();
}

// Checks everything again instead of relying on what schedulePdfZoomRefresh saw, because the file,
// the view or the zoom may have changed while the timer ran.
void PreviewWidget::refreshPdfZoom()
{
    PdfPreviewWidget* pages = pagesOnShow();
    if (currentPath.isEmpty() || currentFormat != DocumentFormat::Pdf || !pages)
        return;
    const std::pair<int, int> visible = pages->visiblePageRange();
    // A negative page number means that no page is visible, so there is nothing to sharpen.
    if (visible.first < 0 || visible.second < 0)
        return;
    const int width = pages->zoomedRenderWidth();
    const std::pair<int, int> refresh = pages->pagesNeedingRefresh(width, kPdfRefreshTolerance, kRefreshMarginPages);
    if (refresh.first < 0)
        return;
    writeLog(kCategory, QStringLiteral("PDF zoom refresh visible=%1-%2 refresh=%3-%4 targetWidth=%5 path=")
                                .arg(visible.first)
                                .arg(visible.second)
                                .arg(refresh.first)
                                .arg(refresh.second)
                                .arg(width)
                            + currentPath);
    QString error;
    // A local copy keeps the document alive during the call even if shownDocument is replaced
    // meanwhile.
    const std::shared_ptr<OpenDocument> document = shownDocument;
    if (!document || !document->refreshPages(*pages, refresh.first, refresh.second, width, &error))
        writeLog(kCategory, QStringLiteral("PDF zoom refresh skipped error=") + error);
}

// Renders the visible pages of a paged document again at the zoomed width when they fall short of
// it. It leaves early when no pages are on show, none is visible, or all are sharp enough.
// Whatever fails later is only logged, as the pages already on screen remain usable.
void PreviewWidget::refreshOfficeRasterForCurrentFile()
{
    const int serialAtStart = requestSerial;
    PdfPreviewWidget* pages = isPagedOfficeDocumentShown() ? pagesOnShow() : nullptr;
    if (!pages)
        return;
    const int targetWidth = pages->zoomedRenderWidth();
    const std::pair<int, int> visible = pages->visiblePageRange();
    if (visible.first < 0 || visible.second < 0) {
        writeLog(kCategory, QStringLiteral("Office raster refresh skipped reason=no-visible-pages path=") + currentPath);
        return;
    }
    const std::pair<int, int> refresh =
        pages->pagesNeedingRefresh(targetWidth, kOfficeRefreshTolerance, kRefreshMarginPages);
    if (refresh.first < 0) {
        writeLog(kCategory, QStringLiteral("Office raster refresh skipped reason=visible-pages-sharp lastWidth=%1 target=%2 path=")
                                    .arg(lastRasterWidth)
                                    .arg(targetWidth)
                                + currentPath);
        return;
    }

    const std::shared_ptr<OpenDocument> document = shownDocument;
    // The open document may belong to another kind of view than the one on show, so its renderer's
    // target is checked before pages are asked of it.
    if (!document || !document->renderer() || document->renderer()->target() != PreviewTarget::PdfPreview)
        return;
    const bool refresher = dynamic_cast<PageRefreshOperations*>(document->renderer()) != nullptr;

    TraceSpan span(kCategory, L"PreviewWidget.refreshOfficeRasterForCurrentFile");
    writeLog(kCategory, QStringLiteral("Office raster refresh visible=%1-%2 width=%3")
                            .arg(visible.first)
                            .arg(visible.second)
                            .arg(targetWidth));
    const QString path = currentPath;
    QString error;
    // Qt does not support exceptions passing through its event and signal delivery, so they are
    // caught and logged here.
    try {
        if (refresher) {
            if (requestSerial != serialAtStart || path != currentPath) {
                writeLog(kCategory, QStringLiteral("Office raster refresh stale before visible pages serial=%1").arg(serialAtStart));
                return;
            }
            if (document->refreshPages(*pages, refresh.first, refresh.second, targetWidth, &error)) {
                // The width is recorded only when the document says that its refresh sets it;
                // otherwise lastRasterWidth keeps the value of the earlier render.
                if (document->refreshSetsRasterWidth())
                    lastRasterWidth = targetWidth;
                return;
            }
            const QString failure = document->refreshFailureLog();
            // An empty text means that this document's failed refresh is not worth a log entry.
            // Otherwise the error is logged, and control goes on to the general line below.
            if (failure.isEmpty())
                return;
            if (!error.isEmpty())
                writeLog(kCategory, failure + QLatin1Char(' ') + error);
        }
        // Reached when the renderer has no page refresh, and also after a failed refresh whose
        // document supplies a failure text.
        writeLog(kCategory, QStringLiteral("Office raster refresh skipped reason=no-local-refresh path=") + path);
    } catch (const std::exception& exception) {
        writeLog(kCategory, QStringLiteral("Office raster refresh exception ") + QString::fromLocal8Bit(exception.what()));
    } catch (...) {
        writeLog(kCategory, QStringLiteral("Office raster refresh unknown exception"));
    }
}
