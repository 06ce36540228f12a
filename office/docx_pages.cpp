#include "office/docx_pages.h"

#include "core/log.h"
#include "docmodel/docx_import.h"
#include "layout/layout_cache.h"
#include "office/docx_html_shared.h"
#include "office/laid_pages.h"
#include "office/office_dump.h"
#include "office/office_renderer.h"
#include "views/page_scheduler.h"
#include "views/pdf_preview_widget.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <limits>
#include <optional>

namespace {

constexpr wchar_t kCategory[] = L"GlimraHost";

bool isCancelled(const PdfPreviewWidget::RenderToken& cancel)
{
    return cancel && cancel->load();
}

bool sameLines(const std::vector<docmodel::LaidLine>& a, const std::vector<docmodel::LaidLine>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const docmodel::LaidLine& x, const docmodel::LaidLine& y) {
        return x.text == y.text && x.x == y.x && x.y == y.y && x.height == y.height && x.naturalWidth == y.naturalWidth;
    });
}

// Whether a page laid out again came out as the one shown.
bool samePage(const docmodel::LaidPage& a, const docmodel::LaidPage& b)
{
    const auto sameObject = [](const docmodel::PlacedObject& x, const docmodel::PlacedObject& y) {
        return x.objectIndex == y.objectIndex && x.x == y.x && x.y == y.y && x.width == y.width && x.height == y.height;
    };
    const auto sameFrame = [](const docmodel::CellFrame& x, const docmodel::CellFrame& y) { return x.rect == y.rect; };
    return a.widthPt == b.widthPt && a.heightPt == b.heightPt && sameLines(a.bodyLines, b.bodyLines)
        && sameLines(a.headerLines, b.headerLines) && sameLines(a.footerLines, b.footerLines)
        && sameLines(a.footnoteLines, b.footnoteLines)
        && std::equal(a.objects.begin(), a.objects.end(), b.objects.begin(), b.objects.end(), sameObject)
        && std::equal(a.cellFrames.begin(), a.cellFrames.end(), b.cellFrames.begin(), b.cellFrames.end(), sameFrame);
}

bool storyHoldsPageCount(const std::vector<docmodel::Block>& story)
{
    // Tables nest blocks in cells: walked with a stack of block lists.
    std::vector<const std::vector<docmodel::Block>*> pending {&story};
    while (!pending.empty()) {
        const std::vector<docmodel::Block>* blocks = pending.back();
        pending.pop_back();
        for (const docmodel::Block& block : *blocks) {
            for (const docmodel::Span& span : block.paragraph.spans) {
                if (span.field == docmodel::Span::kNumPagesField)
                    return true;
            }
            for (const docmodel::TableRow& row : block.table.rows) {
                for (const docmodel::TableCell& cell : row.cells)
                    pending.push_back(&cell.blocks);
            }
        }
    }
    return false;
}

// A page-count field shows the final count only once pagination has ended.
bool holdsPageCount(const docmodel::Document& document, const docmodel::LaidPage& page)
{
    for (const auto* lines : {&page.bodyLines, &page.headerLines, &page.footerLines, &page.footnoteLines}) {
        for (const docmodel::LaidLine& line : *lines) {
            for (const docmodel::LaidRun& run : line.runs) {
                if (run.field == docmodel::Span::kNumPagesField)
                    return true;
            }
        }
    }
    for (const docmodel::PlacedObject& placed : page.objects) {
        if (placed.objectIndex >= 0 && placed.objectIndex < int(document.objects.size())
            && storyHoldsPageCount(document.objects[placed.objectIndex].textStory))
            return true;
    }
    return false;
}

// Page 1 painted and handed to the view as soon as pagination finishes it,
// before the page count is known. Runs on the worker inside pagination and
// never waits for the view: nothing is in flight yet.
class EarlyFirstPage {
public:
    EarlyFirstPage(OfficeRenderRequest* request, int widthPx)
        // Its width must be final: a long document's width cap is only known later.
        : request_(request),
          widthPx_(widthPx),
          enabled_(request && longDocumentRenderWidth(widthPx, std::numeric_limits<int>::max()) == widthPx)
    {
    }

    // The builder that fills the cache's new document, remembering where.
    docmodel::DocxLayoutCache::BytesBuilder builder()
    {
        return [this](QByteArray bytes, docmodel::Document* out, QString* message) {
            const bool ok = docmodel::buildDocxPreviewModelFromBytes(bytes, out, message);
            document_ = ok ? out : nullptr;
            return ok;
        };
    }

    docmodel::DocxLayoutCache::PageFinished pageFinished()
    {
        if (!enabled_)
            return docmodel::DocxLayoutCache::PageFinished();
        return [this](int index, const docmodel::LaidPage& page) { deliver(index, page); };
    }

    // After pagination: whether the page shown must be painted again.
    bool shownPageIsFinal(const docmodel::LaidDocument& laid) const
    {
        if (!shown_ || laid.layout.pages.empty())
            return false;
        const docmodel::LaidPage& page = laid.layout.pages.front();
        return samePage(*shown_, page) && (laid.layout.pages.size() == 1 || !holdsPageCount(laid.document, page));
    }

private:
    void deliver(int index, const docmodel::LaidPage& page)
    {
        if (index != 0 || shown_ || !document_ || !request_->isCurrent())
            return;
        // The painter reads the model only; the paginator keeps reading the original.
        docmodel::LaidDocument snapshot;
        snapshot.document = *document_;
        double scale = 1.0;
        QImage image = paintLaidPage(snapshot, page, widthPx_, 1, 1, &scale);
        if (image.isNull())
            return;
        request_->deliverPageText(0, laidPageTextChars(snapshot, page, scale, 1, 1), laidPageLinks(page, scale));
        if (request_->deliverPage(std::move(image), -1))
            shown_ = page;
    }

    OfficeRenderRequest* request_;
    int widthPx_;
    bool enabled_;
    const docmodel::Document* document_ = nullptr;
    std::optional<docmodel::LaidPage> shown_;
};

std::shared_ptr<const docmodel::LaidDocument> loadLaidDocx(docmodel::DocxLayoutCache& cache, const QString& path,
                                                           EarlyFirstPage& early, QString* error,
                                                           const PdfPreviewWidget::RenderToken& cancel, bool* cacheHit)
{
    // The same key as loadDocx: a later refresh of the view finds this entry.
    if (QFileInfo(path).size() < docmodel::DocxLayoutCache::kLazyDocxBytes) {
        return cache.loadFromBytes(path, QStringLiteral("docx"), early.builder(), error, cancel, cacheHit,
                                   early.pageFinished());
    }
    // Large files are built lazily from the package; their page 1 comes with the rest.
    return cache.loadDocx(path, error, cancel, cacheHit);
}

} // namespace

bool renderDocxPages(const QString& path, int widthPx, const PageImageCallback& onPage, const QString& dumpLabel,
                     QString* error, const PageTextCallback& onText,
                     const std::shared_ptr<docmodel::DocxLayoutCache>& cache,
                     const PdfPreviewWidget::RenderToken& cancel, OfficeRenderRequest* request)
{
    writeLog(kCategory, QStringLiteral("renderDocx start"));
    if (!docxViaModelEnabled()) {
        if (error)
            *error = OfficeRenderer::tr("DOCX pages without the document model are not available in this build.");
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    const std::shared_ptr<docmodel::DocxLayoutCache> cacheForCall =
        cache ? cache : std::make_shared<docmodel::DocxLayoutCache>();
    EarlyFirstPage early(request, widthPx);
    QString modelError;
    bool cacheHit = false;
    const std::shared_ptr<const docmodel::LaidDocument> laid =
        loadLaidDocx(*cacheForCall, path, early, &modelError, cancel, &cacheHit);
    if (isCancelled(cancel))
        return false;
    if (!laid) {
        writeLog(kCategory, QStringLiteral("renderDocx model path failed error=") + modelError);
        if (error)
            *error = modelError;
        return false;
    }
    const int pageCount = int(laid->layout.pages.size());
    writeLog(kCategory, QStringLiteral("renderDocx layout ready pages=%1 cacheHit=%2").arg(pageCount).arg(cacheHit ? 1 : 0));
    const qint64 buildMs = cacheHit ? 0 : laid->buildMs;
    const qint64 layoutMs = cacheHit ? 0 : laid->layoutMs;
    // Painting needs no exclusive access: the next Office render may start its import.
    if (request && pageCount >= 1 && request->renderLock && request->renderLock->owns_lock())
        request->renderLock->unlock();
    if (request)
        request->firstPageShown = early.shownPageIsFinal(*laid);

    timer.restart();
    const int painted =
        renderLaidPages(*laid, laid->layout, widthPx, onPage, dumpLabel, onText, 0, -1, cancel, request);
    if (isCancelled(cancel))
        return false;
    if (painted < 1) {
        writeLog(kCategory, QStringLiteral("renderDocx model path failed error=no pages"));
        if (error)
            *error = OfficeRenderer::tr("The document produced no pages.");
        return false;
    }
    writeLog(kCategory, QStringLiteral("renderDocx via layout engine pages=%1 buildMs=%2 layoutMs=%3 cacheHit=%4 paintMs=%5")
                            .arg(painted).arg(buildMs).arg(layoutMs).arg(cacheHit ? 1 : 0).arg(timer.elapsed()));
    return true;
}

bool renderDocx(const QString& path, PdfPreviewWidget& target, QString* error)
{
    return showDumpedPages(target, error, [&](const PageImageCallback& collect) {
        return renderDocxPages(path, target.preferredRenderWidth(), collect, QStringLiteral("docx-native"), error,
                               PageTextCallback(), nullptr, nullptr, nullptr);
    });
}
