/*
 * Loads a PDF on a background thread and streams its page images, text, links and outline to the
 * view, and redraws a range of pages at another width on request. renderPdf takes a fresh token
 * from the view, packs what the worker needs into a LoadJob and starts a LoadWorker; refreshFrom
 * does the same with a RefreshJob and runRefreshWorker. Both workers share one PreviewDocument and
 * touch the engine under the global lock, so a refresh has to fit between the loader's pages.
 * Results travel with the token, and the workers check it between steps and stop once it is
 * superseded.
 */
#include "views/pdf_renderer.h"

#include "core/background_work.h"
#include "core/log.h"
#include "core/open_document.h"
#include "core/page_delivery.h"
#include "core/page_scheduler.h"
#include "markdown/markdown_renderer.h"
#include "views/pdf_backend.h"
#include "views/pdf_markdown_converter.h"
#include "views/pdf_page_extraction.h"
#include "views/pdf_preview_widget.h"
#include "views/pdfium_runtime.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <mutex>
#include <cmath>
#include <exception>

namespace {

// Page-count thresholds of the load worker.
// - Raster widths are capped for long documents (longDocumentRenderWidth).
// - Page sizes are laid out up front only up to kMaxProgressiveLayoutPages.
// - Without known sizes the worker pauses between pages so the GUI thread
//   keeps up with deliveries.
constexpr int kMaxProgressiveLayoutPages = 300;
constexpr int kLongDocumentPauseMs = 12;
constexpr int kMediumDocumentPauseMs = 4;
// Counts tries at opening, not prompts: the first try uses the remembered password or none, so the
// user is asked at most twice.
constexpr int kMaxPasswordAttempts = 3;
// 4294967295 bytes, the most a 32-bit unsigned long can hold. The engine takes the file length in
// that type, so a larger file would be cut to a wrong length.
constexpr unsigned long long kMaxFileBytes = 0xFFFFFFFFull;
// Pages posted to the GUI thread and not yet taken in: the worker waits
// beyond this, so a busy GUI thread never has a queue of page rasters (each
// several MiB) building up behind it.
constexpr int kMaxPagesInFlight = 3;
constexpr int kInFlightPollMs = 20;

using Token = RenderToken;
using ViewTarget = GuiTarget<PdfPreviewWidget>;

// Everything the load worker needs, gathered on the GUI thread before the start, so that the
// worker has no reason to read the widget from its own thread.
struct LoadJob {
    QString path;
    int renderWidth = 0;
    // The password prompt and the outline; the pages go through `delivery`.
    ViewTarget view;
    PageDelivery delivery;
    std::shared_ptr<std::atomic<int>> focusPage;
    std::shared_ptr<pdfium_runtime::PreviewDocument> document;
    QString rememberedPassword;
};

// Page numbers are zero-based and lastPage is included. The range may reach past the end of the
// document; the worker clamps it once it knows the page count.
struct RefreshJob {
    // The file's request; its open document (when it has one) owns the document.
    RenderRequest request;
    int firstPage = 0;
    int lastPage = 0;
    int width = 0;
    ViewTarget view;
    PageDelivery delivery;
    std::shared_ptr<pdfium_runtime::PreviewDocument> document;
};

class LoadWorker {
public:
    explicit LoadWorker(LoadJob job) : job_(std::move(job)) {}

    // Turns exceptions into a notice for the user. The lock is a local of runLocked, so unwinding
    // has already released it when finish is called here.
    void run()
    {
        try {
            runLocked();
        } catch (const std::exception& e) {
            finish(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            finish(PdfRenderer::tr("Unknown PDF rendering error"));
        }
    }

private:
    void finish(const QString& notice) { job_.delivery.finish(notice); }

    // Asks the GUI thread for a password. The global lock is released while
    // the prompt is open, so the GUI thread may use the engine meanwhile
    // (for example to convert a PDF to Markdown) without a deadlock.
    bool askPassword(std::unique_lock<std::mutex>& globalLock, QString* password)
    {
        // The closure below writes to these two locals by reference, so the call that runs it must
        // not return while the closure could still run. If the view is gone, accepted stays false
        // and the result counts as a refusal.
        bool accepted = false;
        QString entered;
        const ViewTarget view = job_.view;
        const QString path = job_.path;
        globalLock.unlock();
        // False when the application went away before the prompt could run.
        const bool invoked = runOnApplicationThread(
            [view, path, &accepted, &entered] {
                if (PdfPreviewWidget* shown = view.get())
                    entered = shown->requestPassword(path, &accepted);
            },
            job_.delivery.token());
        // Taken again before any return, because the caller goes on using the engine and expects
        // to hold the lock whatever the answer was.
        globalLock.lock();
        if (!invoked || !accepted)
            return false;
        *password = entered;
        return true;
    }

    // Does the whole load under the global lock: open the file, unlock the document, then draw
    // page by page. The lock is let go while a password prompt is open, and giveWayToRefreshes
    // receives it between pages.
    void runLocked()
    {
        std::unique_lock<std::mutex> globalLock(pdfium_runtime::globalMutex());
        const Token& token = job_.delivery.token();
        // Waiting for the lock can take long enough for a newer render to replace this one, so the
        // token is checked before the file is opened.
        if (isCancelled(token))
            return;
        pdfium_runtime::PreviewDocument& doc = *job_.document;
        pdfium_runtime::PdfFileAccess& file = *doc.file;
        QString openError;
        if (!file.reader.open(job_.path, &openError)) {
            finish(openError);
            return;
        }
        const std::int64_t size = file.reader.size();
        if (size == 0) {
            finish(PdfRenderer::tr("PDF file is empty."));
            return;
        }
        // A negative size would also end here, since the cast turns it into a huge unsigned
        // number.
        if (static_cast<unsigned long long>(size) > kMaxFileBytes) {
            finish(PdfRenderer::tr("PDF file is too large to preview."));
            return;
        }
        // The engine reads blocks on demand for as long as the document is open, so this structure
        // and its param live in the shared PreviewDocument and not on this stack.
        file.access.fileLength = static_cast<unsigned long>(size);
        file.access.getBlock = pdfium_runtime::readFileBlock;
        file.access.param = &file;
        pdfium_runtime::ensureLibrary();

        QString password = job_.rememberedPassword;
        bool passwordAsked = false;
        // With no remembered password, try 1 passes null, a prompt follows, try 2 may lead to a
        // second prompt, and a failed try 3 ends the loop. Errors other than a wrong password
        // leave at once, as asking again could not help.
        for (int attempt = 1; attempt <= kMaxPasswordAttempts; ++attempt) {
            // Kept in a named variable so that the pointer from constData stays valid during the
            // call.
            const QByteArray utf8 = password.toUtf8();
            doc.document = pdf_engine::loadCustomDocument(&file.access, password.isEmpty() ? nullptr : utf8.constData());
            if (doc.document)
                break;
            if (pdf_engine::lastError() != pdf_engine::ErrPassword)
                break;
            passwordAsked = true;
            if (isCancelled(token) || attempt == kMaxPasswordAttempts)
                break;
            if (!askPassword(globalLock, &password)) {
                finish(PdfRenderer::tr("This PDF requires a password to open."));
                return;
            }
            if (isCancelled(token))
                return;
        }
        if (!doc.document) {
            finish(passwordAsked ? PdfRenderer::tr("The PDF password is incorrect.")
                                 : PdfRenderer::tr("This PDF cannot be read. It may be corrupted or encrypted."));
            return;
        }

        const int count = pdf_engine::pageCount(doc.document);
        if (count < 1) {
            finish(PdfRenderer::tr("PDF has no pages"));
            return;
        }
        // The page count is known only now, so the width asked for by the view is adjusted here;
        // this one width then applies to all pages of the load.
        const int width = longDocumentRenderWidth(job_.renderWidth, count);

        // The page in focus can be drawn early only if its place is already laid out. A document
        // of 301 pages gets no focus page, because its sizes are never sent ahead.
        PageScheduler scheduler(0, count, count <= kMaxProgressiveLayoutPages ? job_.focusPage : nullptr);
        int rendered = 0;
        bool sizesKnown = false;
        pdf_page::BlankRasters blanks(count);
        int index = scheduler.next(false);
        while (index >= 0) {
            if (isCancelled(token))
                return;
            // Checked before each page, since the engine still reads from the file while drawing
            // and a changed file would mix old structure with new bytes.
            if (!file.reader.isUnchanged()) {
                finish(PdfRenderer::tr("The document changed during preview. Open it again."));
                return;
            }
            pdf_engine::Page* page = pdf_engine::loadPage(doc.document, index, token);
            // A page that cannot be loaded is skipped and does not count as rendered; a page that
            // loads but cannot be drawn ends the load with a notice.
            if (!page) {
                index = scheduler.next(sizesKnown);
                continue;
            }
            QImage image = pdf_page::renderPageImage(page, width, &blanks);
            pdf_page::RawPageText chars;
            std::vector<PdfPreviewWidget::PageLink> links;
            // Text and links are read while the page is still open, and both get the raster size
            // so that their positions match the image.
            if (!image.isNull()) {
                chars = pdf_page::readPageText(page, image.size());
                links = pdf_page::extractLinks(doc.document, page, image.size());
            }
            // Closed before the checks below, so that none of their early returns leaves the page
            // open.
            pdf_engine::closePage(page);
            // A page stopped halfway is no longer wanted: nothing is said.
            if (isCancelled(token))
                return;
            if (image.isNull()) {
                finish(PdfRenderer::tr("Unable to render PDF page %1").arg(index + 1));
                return;
            }
            ++rendered;
            // Both values must be read before the image is moved into the delivery; afterwards it
            // can no longer be asked for its size.
            const QSize rasterSize = image.size();
            const double naturalWidth = pdf_page::pageWidthPixels(image);
            // Taken back whether the call runs or is dropped with the application.
            job_.delivery.page(sizesKnown ? index : -1, std::move(image), gate_->ticket(),
                               [pdf = job_.view, index, token, chars = std::move(chars),
                                links = std::move(links)](PageReceiver&) {
                                   // This runs later on the GUI thread, when the widget may be
                                   // gone or showing another document. The pointer is therefore
                                   // looked up again, and the token goes along with both calls.
                                   PdfPreviewWidget* view = pdf.get();
                                   if (!view)
                                       return;
                                   // Packed here, on the GUI thread, while the worker draws the next page.
                                   view->setPageTextLayer(index, pdf_page::packTextLayer(chars), token);
                                   view->setPageLinks(index, links, token);
                               });

            // Once the first page is handed over, the sizes of the rest are computed without
            // drawing them. From then on pages are delivered by their index; until then, the first
            // page included, they are delivered with -1.
            if (index == 0 && count >= 2 && count <= kMaxProgressiveLayoutPages && !isCancelled(token)) {
                std::vector<QSize> sizes;
                sizes.reserve(static_cast<size_t>(count));
                sizes.push_back(rasterSize);
                for (int j = 1; j < count && !isCancelled(token); ++j) {
                    double wj = 0;
                    double hj = 0;
                    // Written as a negated comparison so that NaN is refused along with zero and
                    // negative sizes. Stopping here leaves the list short, and the count check
                    // below then sends no sizes at all.
                    if (!pdf_engine::pageSizeByIndex(doc.document, j, &wj, &hj) || !(wj > 0) || !(hj > 0))
                        break;
                    // Scales the height to the raster width and rounds up: a page of 612 by 792 at
                    // width 1000 gives 1294.1, so 1295. The minimum of 1 keeps a very flat page
                    // from having no height.
                    sizes.emplace_back(width, std::max(1, static_cast<int>(std::ceil(hj * width / wj))));
                }
                if (static_cast<int>(sizes.size()) == count) {
                    sizesKnown = true;
                    job_.delivery.pageSizes(std::move(sizes), naturalWidth);
                }
            }
            // Read once, after the first drawn page has been handed over, so that a large outline
            // does not delay the first image. This counts drawn pages, so it still happens when
            // page 0 was skipped.
            if (rendered == 1) {
                auto outline = pdf_page::readOutline(doc.document);
                job_.view.post([outline = std::move(outline), token](PdfPreviewWidget& view) {
                    view.setOutline(outline, token);
                });
            }
            int pause = 0;
            if (!sizesKnown)
                pause = count >= kLongDocumentPages ? kLongDocumentPauseMs
                                                    : (count >= kMediumDocumentPages ? kMediumDocumentPauseMs : 0);
            // Comes after the engine page is closed and its results are handed over, so another
            // thread that takes the lock here finds no half-used page. The wait for room in the
            // gate is passed along as a callback and ends the GUI backlog before the next page is
            // drawn.
            pdfium_runtime::giveWayToRefreshes(doc, globalLock, pause, [this, &token] {
                gate_->waitForRoom(token);
            });
            index = scheduler.next(sizesKnown);
        }
        // An empty notice means success. The failure paths above have sent their own notice and
        // returned, so they do not reach this line.
        finish(rendered == 0 ? PdfRenderer::tr("PDF has no renderable pages") : QString());
    }

    LoadJob job_;
    std::shared_ptr<DeliveryGate> gate_ =
        std::make_shared<DeliveryGate>(kMaxPagesInFlight, std::chrono::milliseconds(kInFlightPollMs));
};

// Redraws pages of an already loaded document. Unlike the loader it skips pages that fail, leaving
// what the view shows for them, and it sends images only, because text and links do not change
// with the width.
void runRefreshWorker(RefreshJob job)
{
    try {
        if (!job.document)
            return;
        std::unique_lock<std::mutex> globalLock = pdfium_runtime::lockAheadOfLoader(*job.document);
        const Token& token = job.delivery.token();
        // The loader may not have opened the document yet, or may have failed to. There is nothing
        // to redraw then, so the refresh ends quietly.
        if (isCancelled(token) || !job.document->document)
            return;
        if (!job.document->file->reader.stillMatches(job.request.path)) {
            // The file was replaced or changed: render it again from the start.
            job.view.post([token, request = job.request](PdfPreviewWidget& view) {
                // Checked again on the GUI thread: a newer render or refresh may have started
                // while this call was queued, and restarting would throw its work away.
                if (isCancelled(token))
                    return;
                PdfRenderer renderer;
                renderer.renderPdf(request, view, nullptr, nullptr);
            });
            return;
        }
        const int count = pdf_engine::pageCount(job.document->document);
        // With 5 pages, a request for 3 to 9 becomes 3 to 4. The lower bound of the second clamp
        // is the clamped first page, so the range holds at least one index, and max keeps the
        // bounds valid for a count of zero.
        const int last = std::max(count - 1, 0);
        const int from = std::clamp(job.firstPage, 0, last);
        const int to = std::clamp(job.lastPage, from, last);
        pdf_page::BlankRasters blanks(to - from + 1);
        for (int index = from; index <= to; ++index) {
            if (isCancelled(token))
                return;
            pdf_engine::Page* page = pdf_engine::loadPage(job.document->document, index, token);
            if (!page)
                continue;
            QImage image = pdf_page::renderPageImage(page, job.width, &blanks);
            pdf_engine::closePage(page);
            if (isCancelled(token))
                return;
            if (image.isNull())
                continue;
            job.delivery.page(index, std::move(image));
        }
    } catch (const std::exception& e) {
        // finishRender takes the render token only, so a failed refresh changes nothing.
        job.delivery.finish(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        job.delivery.finish(PdfRenderer::tr("Unknown PDF rerender error"));
    }
}

bool isRegularFile(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && info.isFile())
        return true;
    // The caller may pass null when it does not need the reason. The message shows the file name
    // without its folder.
    if (error)
        *error = PdfRenderer::tr("Unable to open PDF: %1").arg(info.fileName());
    return false;
}

} // namespace

QString PdfRenderer::name() const
{
    return QStringLiteral("PDF");
}

PreviewTarget PdfRenderer::target() const
{
    return PreviewTarget::PdfPreview;
}

bool PdfRenderer::renderFile(const RenderRequest& request, PageReceiver& view, QString* error)
{
    return renderFile(request, view, nullptr, error);
}

bool PdfRenderer::renderFile(const RenderRequest& request, PageReceiver& view, QString* markdownOut, QString* error)
{
    // The pages need calls that PageReceiver does not offer, such as the password prompt and the
    // outline, so only the real widget is accepted.
    auto* pages = dynamic_cast<PdfPreviewWidget*>(&view);
    if (!pages) {
        if (error)
            *error = QStringLiteral("Renderer does not support PDF preview target");
        return false;
    }
    return renderPdf(request, *pages, markdownOut, error);
}

bool PdfRenderer::renderPdf(const QString& path, PdfPreviewWidget& view, QString* markdownOut, QString* error)
{
    RenderRequest request;
    request.path = path;
    request.format = DocumentFormat::Pdf;
    return renderPdf(request, view, markdownOut, error);
}

// Must be called on the GUI thread, as it reads and changes the widget. True means that the load
// was started; later failures reach the view as a notice.
bool PdfRenderer::renderPdf(const RenderRequest& request, PdfPreviewWidget& view, QString* markdownOut,
                            QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"PdfRenderer.renderFile", QStringLiteral("path=") + path);
    view.setAllowUpscale(false);
    view.setSmoothTransform(false);
    if (!isRegularFile(path, error))
        return false;
    // Taken after the file check, so a missing file does not cancel the render in progress.
    const Token token = view.beginRender();
    // The open document's backend owns what this render loads; the view borrows it.
    const std::shared_ptr<pdfium_runtime::PreviewDocument> document = backendFor<PdfBackend>(request)->beginLoad();
    view.pdfDocument = document;

    LoadJob job;
    job.path = path;
    job.renderWidth = view.defaultRenderWidth();
    job.view = ViewTarget(&view, &view);
    job.delivery = PageDelivery(pageTargetOf(view), token);
    job.focusPage = view.focusPage;
    job.document = document;
    // Read here on the GUI thread: the worker never calls into the view.
    job.rememberedPassword = view.rememberedPassword(path);
    if (!startBackgroundWork(token, [job = std::move(job)]() mutable { LoadWorker(std::move(job)).run(); }, error))
        return false;

    // Runs in this call, next to the background load. A failed conversion is only logged and gives
    // empty Markdown; the result stays true because the pages are still being loaded.
    if (markdownOut) {
        office_markdown::ConversionResult result;
        QString convertError;
        if (PdfiumMarkdownConverter::convertFileToMarkdown(path, &result, &convertError, token)) {
            const QString base = !result.assetDirectory.isEmpty() ? QDir(result.assetDirectory).absolutePath()
                                                                  : QFileInfo(path).absolutePath();
            // The extracted pictures travel inside the Markdown.
            *markdownOut = MarkdownRenderer::embedLocalImages(result.markdown, base);
        } else {
            writeLog(L"GlimraHost", QStringLiteral("PdfRenderer.pdfiumMarkdown skipped ") + convertError);
            markdownOut->clear();
        }
    }
    return true;
}

bool PdfRenderer::refreshPages(const QString& path, PdfPreviewWidget& view, int firstPage, int lastPage, int width,
                               QString* error)
{
    RenderRequest request;
    request.path = path;
    request.format = DocumentFormat::Pdf;
    return refreshFrom(request, view, view.pdfDocument, firstPage, lastPage, width, error);
}

// Both refresh entry points end here with the document they chose. A null document is accepted:
// the worker then returns without drawing.
bool PdfRenderer::refreshFrom(const RenderRequest& request, PdfPreviewWidget& view,
                              std::shared_ptr<pdfium_runtime::PreviewDocument> document, int firstPage, int lastPage,
                              int width, QString* error)
{
    const QString& path = request.path;
    TraceSpan span(L"GlimraHost", L"PdfRenderer.refreshPages", QStringLiteral("path=") + path);
    if (!isRegularFile(path, error))
        return false;
    // Checked before beginPageRefresh, so that a bad request does not supersede a refresh that is
    // still running.
    if (firstPage < 0 || lastPage < firstPage || width < 1) {
        if (error)
            *error = tr("Invalid PDF rerender parameters");
        return false;
    }
    RefreshJob job;
    job.request = request;
    job.firstPage = firstPage;
    job.lastPage = lastPage;
    job.width = width;
    job.view = ViewTarget(&view, &view);
    job.delivery = PageDelivery(pageTargetOf(view), view.beginPageRefresh());
    job.document = std::move(document);
    // Copied out first, because the job is moved into the closure within the same call that takes
    // the token.
    const Token token = job.delivery.token();
    return startBackgroundWork(token, [job = std::move(job)]() mutable { runRefreshWorker(std::move(job)); }, error);
}

bool PdfRenderer::refreshShownPages(const RenderRequest& request, PageReceiver& view, int firstPage, int lastPage,
                                    int width, QString* error)
{
    auto* pages = dynamic_cast<PdfPreviewWidget*>(&view);
    if (!pages)
        return false;
    // The document the open document's render loaded; without one, the view's.
    std::shared_ptr<pdfium_runtime::PreviewDocument> loaded = pages->pdfDocument;
    // The request holds the open document weakly, so it may have been closed by now. In that case,
    // or when its backend is not a PdfBackend, the view's own document is used.
    if (const std::shared_ptr<OpenDocument> document = request.document.lock()) {
        if (const std::shared_ptr<PdfBackend> pdf = backendAs<PdfBackend>(document->backend()))
            loaded = pdf->document();
    }
    return refreshFrom(request, *pages, std::move(loaded), firstPage, lastPage, width, error);
}
