/*
 * Hands page 1 over while pagination is still running and tells afterwards whether that early
 * picture can stand. The wrapped builder records the model being filled, the page callback paints
 * from a copy of it, and the page that went out is kept in shown_, to be compared with the final
 * layout or to give up its slot to a fallback. The builder and the page callback capture this
 * object, so it must outlive the load that uses them. A separate function at the end decides when
 * a dump may stop paginating.
 */
#include "office/early_first_page.h"

#include "core/page_scheduler.h"
#include "office/laid_pages.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Positions are compared exactly, without a tolerance. The four-iterator form of std::equal also
// reports lists of different length as unequal, so no size check is needed.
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

// A text box is laid out apart from the page's own lines, so its fields are looked for in the
// model's spans and not in laid runs.
bool storyHoldsPageCount(const std::vector<docmodel::Block>& story)
{
    // Tables nest blocks in cells: walked with a stack of block lists.
    std::vector<const std::vector<docmodel::Block>*> pending {&story};
    // The stack holds pointers into the story, so no block list is copied. The order of the visit
    // does not matter, since one hit settles the answer.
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
    // Headers and footers are searched as well: they give no selectable text, but a page count in
    // them is still part of the page.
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

// Its width must be final: a long document's width cap is only known later.
bool widthIsFinal(int widthPx)
{
    // Asks with the largest possible page count. If the width comes back unchanged, the one
    // renderLaidPages computes from the real count is expected to be the same, and page 1 can be
    // painted now.
    return longDocumentRenderWidth(widthPx, std::numeric_limits<int>::max()) == widthPx;
}

} // namespace

EarlyFirstPage::EarlyFirstPage(const OfficePageJob& job, Target target) : widthPx_(job.widthPx)
{
    // request_ is set for this target alone. Later methods tell the two targets apart by whether
    // it is null, and a job without a render leaves the object disabled.
    if (target == Target::RenderSlot) {
        request_ = job.render;
        enabled_ = request_ && widthIsFinal(widthPx_);
        return;
    }
    onPage_ = job.onPage;
    onText_ = job.onText;
    cancel_ = job.cancel;
    // No width check here: without a request renderLaidPages paints at job.widthPx unchanged,
    // whatever the page count.
    enabled_ = bool(onPage_);
}

docmodel::DocxLayoutCache::Builder EarlyFirstPage::builder(docmodel::DocxLayoutCache::Builder importer)
{
    return [this, importer](docmodel::Document* out, QString* message) {
        const bool ok = importer(out, message);
        // Borrowed pointer to the model the importer has just filled. deliver() reads it during
        // pagination; after a failed import it is null and nothing goes early.
        document_ = ok ? out : nullptr;
        return ok;
    };
}

docmodel::DocxLayoutCache::PageFinished EarlyFirstPage::pageFinished()
{
    if (!enabled_)
        return docmodel::DocxLayoutCache::PageFinished();
    return [this](int index, const docmodel::LaidPage& page) { deliver(index, page); };
}

bool EarlyFirstPage::shownPageIsFinal(const docmodel::LaidDocument& laid) const
{
    if (!shown_ || laid.layout.pages.empty())
        return false;
    const docmodel::LaidPage& page = laid.layout.pages.front();
    // The early page was painted as page 1 of 1. If it shows a page count, that picture is right
    // only for a one-page document: with 12 pages it still reads 1 and has to be painted again
    // even though its layout is the same.
    return samePage(*shown_, page) && (laid.layout.pages.size() == 1 || !holdsPageCount(laid.document, page));
}

PageImageCallback EarlyFirstPage::replacingShownPage(const PageImageCallback& onPage) const
{
    if (!request_ || !shown_)
        return onPage;
    OfficeRenderRequest* request = request_;
    // Shared, because the callback may be copied and the copies must agree on whether the slot has
    // been taken over.
    auto replaced = std::make_shared<bool>(false);
    return [request, onPage, replaced](QImage image) {
        if (*replaced)
            return onPage(std::move(image));
        *replaced = true;
        if (!request->deliverPage(std::move(image), 0))
            return false;
        --request->deliveredPages; // the slot was counted when page 1 came early
        if (request->isCurrent())
            request->delivery().text(0, {}, {}, PageDelivery::TextUpdate::Replace);
        return true;
    };
}

void EarlyFirstPage::deliver(int index, const docmodel::LaidPage& page)
{
    // If pagination runs a second time, shown_ keeps page 1 from going out twice;
    // shownPageIsFinal() then judges whether the new layout differs.
    if (index != 0 || shown_ || !document_)
        return;
    if (request_ ? !request_->isCurrent() : (isCancelled(cancel_) || holdsPageCount(*document_, page)))
        return;
    // The painter reads the model only; the paginator keeps reading the original.
    docmodel::LaidDocument snapshot;
    snapshot.document = *document_;
    double scale = 1.0;
    QImage image = paintLaidPage(snapshot, page, widthPx_, 1, 1, &scale);
    if (image.isNull())
        return;
    auto chars = laidPageTextChars(snapshot, page, scale, 1, 1);
    auto links = laidPageLinks(page, scale);
    if (request_) {
        request_->deliverPageText(0, std::move(chars), std::move(links));
        // Remembered only when the view took the image. After a refusal shown() stays false, and
        // the page counts as not yet painted.
        if (request_->deliverPage(std::move(image), -1))
            shown_ = page;
        return;
    }
    // Text before its image, as the laid pages hand them over.
    if (onText_)
        onText_(0, std::move(chars), std::move(links));
    // Set even if the callback refuses the image: the page then counts as painted, and refused_
    // separately tells the producer to stop.
    shown_ = page;
    refused_ = !onPage_(std::move(image));
}

docmodel::DocxLayoutCache::Enough paintedPagesEnough(const OfficePageJob& job)
{
    if (job.render || job.options.dumpLabel.isEmpty() || job.firstPage > 0 || job.lastPage >= 0)
        return docmodel::DocxLayoutCache::Enough();
    const std::size_t cap = std::size_t(laidPageCap(job.options));
    // Pages are final once finished: only the last one needs looking at.
    auto needsAll = std::make_shared<bool>(false);
    return [cap, needsAll](const docmodel::Document& document, const docmodel::PageLayout& laid) {
        // Pages beyond the cap are not painted, so their fields do not matter. With a cap of 3, a
        // page count on page 2 sets the flag and layout goes on to the end; without one the answer
        // turns true at page 3. back() needs at least one finished page at each call.
        if (laid.pages.size() <= cap && holdsPageCount(document, laid.pages.back()))
            *needsAll = true;
        return !*needsAll && laid.pages.size() >= cap;
    };
}
