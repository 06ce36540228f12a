// Page model, delivery, render tokens, zoom, theme and scrolling of the page view.
#include "views/pdf_preview_widget.h"

#include "core/appearance.h"
#include "core/log.h"
#include "views/pdf_page_extraction.h"
#include "views/zoom_input.h"
#include "views/pdfium_runtime.h"

#include <QApplication>
#include <QGraphicsPathItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QTreeWidget>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Scene units. The margin is the left offset of a page, the space above the first page and the gap
// below each page, so a page 600 wide gives a content width of 624.
constexpr double kPageMargin = 12.0;
constexpr double kShadowOffset = 3.0;
constexpr int kMinRenderWidth = 320;
constexpr int kMaxRenderWidth = 4096;

// Size of the decoded pixels, computed in 64 bits from the first factor on so that large pages do
// not overflow. 1000 x 1400 at 32 bits gives 5,600,000. A null pixmap gives 0, which the budget
// code reads as "holds no raster".
qint64 pixmapBytes(const QPixmap& pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth()) / 8;
}

// NaN, infinity and values outside the int range give the minimum, because casting such a double
// to int is undefined. 200 becomes 320 and 5000 becomes 4096, but 1e12 becomes 320, not 4096.
int clampRenderWidth(double value)
{
    if (!std::isfinite(value) || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return kMinRenderWidth;
    return std::clamp(static_cast<int>(value), kMinRenderWidth, kMaxRenderWidth);
}

// Sets the flag that all copies of the token share, so whoever holds one sees the cancellation. An
// empty token is ignored, which lets callers cancel before any render has begun.
void cancel(const PdfPreviewWidget::RenderToken& token)
{
    if (token)
        token->exchange(true);
}

QString boolDigit(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

PdfPreviewWidget::PdfPreviewWidget(QWidget* parent) : QGraphicsView(parent)
{
    scene_ = new QGraphicsScene(this);
    setScene(scene_);
    // Each vertical scroll updates the shared focus page and the list of recent pages, which
    // decides which rasters survive when the budget is exceeded.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        publishFocusPage();
        rememberSeenPages();
    });
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setDragMode(QGraphicsView::NoDrag);
    setInteractive(true);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setRenderHint(QPainter::SmoothPixmapTransform, false);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(true);
    applyTheme();
}

PdfPreviewWidget::~PdfPreviewWidget()
{
    // Running workers and late deliveries must see the view as gone first.
    cancel(renderToken);
    cancel(pageRefreshToken);
    pageTexts.clear();
    pageLinks.clear();
    selectedChars.clear();
    findResults.clear();
    {
        // Password and path are cleared under one lock, so another holder of this mutex cannot
        // find one without the other.
        std::lock_guard<std::mutex> lock(passwordMutex);
        lastPassword.clear();
        lastPasswordPath.clear();
    }
    pdfDocument.reset();
    focusPage.reset();
    // Drops this view's reference alone. A worker that still holds a copy of the token can go on
    // reading the cancelled flag.
    renderToken.reset();
    pageRefreshToken.reset();
}

// The token must be the very object of the current render, not merely an uncancelled one. An empty
// token is refused even while renderToken itself is empty.
bool PdfPreviewWidget::acceptsRenderToken(const RenderToken& token) const
{
    return token && token == renderToken && !isCancelled(token);
}

// Wider check for content that goes into an existing page or layer: images, text and links may
// come from the render or from a page refresh. Adding pages needs the render token, checked by
// acceptsRenderToken.
bool PdfPreviewWidget::acceptsAnyToken(const RenderToken& token) const
{
    if (!token || isCancelled(token))
        return false;
    return token == renderToken || token == pageRefreshToken;
}

// Starts a new document: cancels both running jobs, empties the view and shows the placeholder.
// The returned token has to accompany each delivery, and the next call to this method makes it
// invalid.
PdfPreviewWidget::RenderToken PdfPreviewWidget::beginRender()
{
    TraceSpan span(L"GlimraHost", L"PdfPreviewWidget.beginRender");
    // Read before clearPages sets the counter to zero; it decides below whether listeners are told
    // that visible content has gone.
    const int previouslyRendered = renderedPageCount_;
    cancel(renderToken);
    // The refresh token is cancelled but not replaced, so refresh deliveries are refused until
    // beginPageRefresh makes a new one.
    cancel(pageRefreshToken);
    renderToken = std::make_shared<std::atomic<bool>>(false);
    focusPage = std::make_shared<std::atomic<int>>(0);
    pdfDocument.reset();
    // -1 means that no limit has been set for this render, so rasterBudget falls back to the
    // default.
    renderRasterBudgetBytes = -1;
    clearPages();
    // A page number still waiting from the former document would otherwise scroll the new one.
    pendingScrollPage = -1;

    if (outlineTree) {
        closeBookmarks();
        outlineTree->clear();
        outlineEntryCount = 0;
        emit outlineChanged();
    }

    scene_->setSceneRect(0, 0, std::max(1, viewport()->width()), std::max(1, viewport()->height()));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    resetTransform();

    showPlaceholder(tr("Rendering document..."));
    if (previouslyRendered > 0)
        emit renderedContentChanged();
    return renderToken;
}

// Replaces the refresh token and leaves the render token alone, so an unfinished render can go on
// delivering beside the refresh. Pages and layout stay as they are.
PdfPreviewWidget::RenderToken PdfPreviewWidget::beginPageRefresh()
{
    TraceSpan span(L"GlimraHost", L"PdfPreviewWidget.beginPageRefresh");
    cancel(pageRefreshToken);
    pageRefreshToken = std::make_shared<std::atomic<bool>>(false);
    if (renderedPageCount_ > 0)
        removePlaceholder();
    return pageRefreshToken;
}

// Grows the per-page text and link lists and does not shrink them, since text or links may already
// have been stored for pages that have no slot yet.
void PdfPreviewWidget::growPageLayers(size_t pages)
{
    if (pageTexts.size() < pages)
        pageTexts.resize(pages);
    if (pageLinks.size() < pages)
        pageLinks.resize(pages);
}

// nextPageY already includes the margin below the last page; the offset makes room for the shadow
// at the right and bottom edges.
void PdfPreviewWidget::updateSceneRect()
{
    scene_->setSceneRect(0, 0, contentWidth + kShadowOffset, nextPageY + kShadowOffset);
}

// Appends an empty page below the last one. slots_ and pageRects grow together and share the page
// index. A first page of 600 x 800 lies at (12, 12), moves nextPageY from 12 to 824 and makes
// contentWidth 624. The caller must then update the scene rect and the zoom.
void PdfPreviewWidget::addPageSlot(const QSize& size)
{
    const QRectF rect(kPageMargin, nextPageY, size.width(), size.height());
    PageSlot slot;
    slot.shadowItem = scene_->addRect(rect.translated(kShadowOffset, kShadowOffset), Qt::NoPen,
                                      QBrush(palette().color(QPalette::Shadow)));
    // The negative values keep shadow and paper beneath the image, which stays at 0. The paper
    // thus shows while the image is empty.
    slot.shadowItem->setZValue(-2);
    slot.paperItem = scene_->addRect(rect, Qt::NoPen, QBrush(Qt::white));
    slot.paperItem->setZValue(-1);
    // Stays empty until storePageImage fills it. The scene owns the three items; the slot merely
    // points to them.
    slot.imageItem = scene_->addPixmap(QPixmap());
    slot.imageItem->setPos(rect.topLeft());
    slot.imageItem->setTransformationMode(pageTransformation());
    slots_.push_back(slot);
    pageRects.push_back(rect);
    nextPageY += size.height() + kPageMargin;
    contentWidth = std::max(contentWidth, size.width() + 2 * kPageMargin);
}

// Adds a page whose slot size is the pixel size of its image. Later images for the same page are
// scaled into that slot, so a sharper one does not move the layout.
void PdfPreviewWidget::appendRenderedPage(QImage image, const RenderToken& token)
{
    if (!acceptsRenderToken(token) || image.isNull())
        return;
    // The first page sets the width that counts as natural. It has to be read here, before the
    // image is moved away below.
    if (slots_.empty())
        naturalPageWidth = pdf_page::pageWidthPixels(image);
    const int index = static_cast<int>(slots_.size());
    addPageSlot(image.size());
    growPageLayers(slots_.size());
    updateSceneRect();
    // A wider page changes contentWidth and so the fit scale; the zoom has to be current before
    // the pending scroll picks its position.
    applyZoom();
    storePageImage(index, std::move(image), token);
    scrollToPendingPage();
    // After the pending scroll, so the page about to be shown is not given up.
    keepRastersWithinBudget();
}

// Besides replacing an image, this fills slots that setPageSizes laid out empty and pages whose
// raster was given up.
void PdfPreviewWidget::replaceRenderedPage(int index, QImage image, const RenderToken& token)
{
    storePageImage(index, std::move(image), token);
    keepRastersWithinBudget();
}

// Puts an image into an existing slot and keeps the byte and page counters in step with it. Stale
// tokens, null images and unknown indexes change nothing.
void PdfPreviewWidget::storePageImage(int index, QImage image, const RenderToken& token)
{
    if (!acceptsAnyToken(token) || image.isNull() || index < 0 || index >= static_cast<int>(slots_.size()))
        return;
    QPixmap incoming = QPixmap::fromImage(std::move(image));
    const QRectF slotRect = pageRects[index];
    if (!(slotRect.width() > 0 && slotRect.height() > 0 && incoming.width() > 0 && incoming.height() > 0))
        return;
    PageSlot& slot = slots_[index];
    const QPixmap current = slot.imageItem->pixmap();
    // A page whose raster was dropped has an empty pixmap too but was counted before, so it must
    // not raise renderedPageCount_ again.
    const bool firstImage = current.isNull() && !slot.rasterDropped;
    // A late, coarser image must not replace a sharper one; being smaller in one dimension is
    // enough to refuse it. A dropped page has size 0, so it takes any resolution.
    if (!current.isNull() && (incoming.width() < current.width() || incoming.height() < current.height())) {
        writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.replaceRenderedPage skip lower-res index=%1 current=%2x%3 incoming=%4x%5")
                                    .arg(index).arg(current.width()).arg(current.height())
                                    .arg(incoming.width()).arg(incoming.height()));
        return;
    }
    slot.imageItem->setPixmap(incoming);
    slot.imageItem->setTransformationMode(pageTransformation());
    // Scales the image to the slot, whatever its resolution: 1200 pixels across a slot 600 wide
    // gives 0.5.
    slot.imageItem->setTransform(QTransform::fromScale(slotRect.width() / incoming.width(),
                                                       slotRect.height() / incoming.height()));
    slot.imageItem->update();
    // Adds the difference, so a replacement is not counted twice. The old rasterBytes is needed
    // here and must be overwritten afterwards.
    heldRasterBytes_ += pixmapBytes(incoming) - slot.rasterBytes;
    slot.rasterBytes = pixmapBytes(incoming);
    // Only rises until clearPages resets it. viewportRasterBudget uses it as the size of one page.
    largestRasterBytes = std::max(largestRasterBytes, slot.rasterBytes);
    slot.rasterDropped = false;
    if (firstImage) {
        ++renderedPageCount_;
        // The first image of a document ends the placeholder and tells listeners that there is
        // content and a zoom to show.
        if (renderedPageCount_ == 1) {
            removePlaceholder();
            emit renderedContentChanged();
            emit zoomChanged();
        }
    } else {
        writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.replaceRenderedPage index=%1 image=%2x%3 frame=%4x%5")
                                    .arg(index).arg(incoming.width()).arg(incoming.height())
                                    .arg(qRound(slotRect.width())).arg(qRound(slotRect.height())));
    }
}

bool PdfPreviewWidget::isPageRasterDropped(int page) const
{
    return page >= 0 && page < static_cast<int>(slots_.size()) && slots_[page].rasterDropped;
}

// A negative value is raised to 0, since a negative fixedRasterBudget means "not set". Once set,
// it replaces the computed budget entirely.
void PdfPreviewWidget::setRasterBudgetForTesting(qint64 bytes)
{
    fixedRasterBudget = std::max<qint64>(0, bytes);
    keepRastersWithinBudget();
}

// Limit for the current render, dropped again by beginRender. It can lower the default but not
// raise it, because rasterBudget takes the smaller of the two.
void PdfPreviewWidget::setRenderRasterBudget(qint64 bytes)
{
    renderRasterBudgetBytes = std::max<qint64>(0, bytes);
    keepRastersWithinBudget();
}

qint64 PdfPreviewWidget::rasterBudget() const
{
    return renderRasterBudgetBytes >= 0 ? std::min(renderRasterBudgetBytes, kDefaultRasterBudgetBytes)
                                        : kDefaultRasterBudgetBytes;
}

// Allows room for the visible pages, the neighbours on both sides and the recent pages, each
// counted at the largest raster seen, but no more than rasterBudget. With no page in view, one is
// assumed.
qint64 PdfPreviewWidget::viewportRasterBudget() const
{
    if (fixedRasterBudget >= 0)
        return fixedRasterBudget;
    const auto [first, last] = visiblePageRange();
    const qint64 visible = first >= 0 ? last - first + 1 : 1;
    return std::min(rasterBudget(), (visible + 2 * kKeptNeighbourPages + kRecentPages) * largestRasterBytes);
}

// The pages on screen go to the front of the recently seen ones.
void PdfPreviewWidget::rememberSeenPages()
{
    const auto [first, last] = visiblePageRange();
    if (first < 0)
        return;
    // Runs backwards so that the first visible page ends up in front: pages 4 to 6 give 4, 5, 6.
    // Erasing before inserting keeps each page in the list once.
    for (int page = last; page >= first; --page) {
        recentPages.erase(std::remove(recentPages.begin(), recentPages.end(), page), recentPages.end());
        recentPages.insert(recentPages.begin(), page);
    }
    const size_t keep = size_t(last - first + 1 + kRecentPages);
    if (recentPages.size() > keep)
        recentPages.resize(keep);
}

// Gives up rasters until the held bytes fit the budget: first those of pages
// not seen lately, farthest from the visible ones first (on equal distance
// the page behind the reader), then those seen lately, the least recent
// first. The visible pages and their neighbours keep theirs.
void PdfPreviewWidget::keepRastersWithinBudget()
{
    const qint64 budget = viewportRasterBudget();
    if (heldRasterBytes_ <= budget || slots_.empty())
        return;
    const int count = static_cast<int>(slots_.size());
    auto [first, last] = visiblePageRange();
    // The view can lie in a gap between pages, where none is visible. The page nearest to its
    // centre then serves as the visible one.
    if (first < 0) {
        first = std::max(0, pageIndexAt(mapToScene(viewport()->rect().center())));
        last = first;
    }
    const int keepFrom = std::max(0, first - kKeptNeighbourPages);
    const int keepTo = std::min(count - 1, last + kKeptNeighbourPages);
    struct Candidate {
        int recency; // -1: not seen lately; else the place among the recent pages
        int distance;
        int page;
    };
    std::vector<Candidate> candidates;
    for (int i = 0; i < count; ++i) {
        if (slots_[i].rasterBytes == 0 || (i >= keepFrom && i <= keepTo))
            continue;
        const auto seen = std::find(recentPages.begin(), recentPages.end(), i);
        const int recency = seen == recentPages.end() ? -1 : int(seen - recentPages.begin());
        // Distance to the nearer end of the visible range: with 10 to 11 visible, pages 7 and 14
        // are both 3 away, and the sort below puts 7 first.
        candidates.push_back({recency, i < first ? first - i : i - last, i});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if ((a.recency < 0) != (b.recency < 0))
            return a.recency < 0;
        // A higher place in recentPages means seen longer ago, so the higher value is given up
        // first.
        if (a.recency >= 0)
            return a.recency > b.recency;
        if (a.distance != b.distance)
            return a.distance > b.distance;
        return a.page < b.page;
    });
    int dropped = 0;
    for (const Candidate& c : candidates) {
        // Checked before each drop, so no more is given up than needed. If the kept pages alone
        // exceed the budget, the loop simply runs out of candidates.
        if (heldRasterBytes_ <= budget)
            break;
        dropPageRaster(c.page);
        ++dropped;
    }
    if (dropped > 0)
        writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.dropRasters pages=%1 visible=%2-%3 held=%4 budget=%5 textLayer=%6")
                                    .arg(dropped).arg(first).arg(last).arg(heldRasterBytes_).arg(budget)
                                    .arg(textLayerBytes_));
}

void PdfPreviewWidget::logMemory(const char* event) const
{
    int held = 0;
    for (const PageSlot& slot : slots_)
        held += slot.rasterBytes > 0 ? 1 : 0;
    writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.memory %1 pages=%2 rasterPages=%3 rasterBytes=%4 budget=%5 textLayerBytes=%6")
                                .arg(QLatin1String(event)).arg(slots_.size()).arg(held).arg(heldRasterBytes_)
                                .arg(viewportRasterBudget()).arg(textLayerBytes_));
}

// The blank paper under the image stands in for the page until a refresh.
void PdfPreviewWidget::dropPageRaster(int index)
{
    PageSlot& slot = slots_[index];
    // The slot and its rect stay, so the layout does not move. The flag set below makes
    // pagesNeedingRefresh report the page even though it has no pixmap to compare.
    slot.imageItem->setPixmap(QPixmap());
    heldRasterBytes_ -= slot.rasterBytes;
    slot.rasterBytes = 0;
    slot.rasterDropped = true;
}

// Lays out all pages before their images exist. It takes effect once per document and with at most
// one page already appended; that page keeps its slot, so one slot and ten sizes add pages 1 to 9.
void PdfPreviewWidget::setPageSizes(const std::vector<QSize>& sizes, double natural, const RenderToken& token)
{
    if (!acceptsRenderToken(token) || sizes.empty() || pageSizesKnown || slots_.size() > 1)
        return;
    naturalPageWidth = natural;
    // Must be set before relayoutPages, whose zoom step publishes the focus page and skips that
    // while the sizes are unknown.
    pageSizesKnown = true;
    for (size_t index = slots_.size(); index < sizes.size(); ++index)
        addPageSlot(sizes[index]);
    growPageLayers(sizes.size());
    relayoutPages();
    scrollToPendingPage();
    publishFocusPage();
}

// Stacks the pages again from the top, keeping their sizes: heights of 800 and 600 give tops of 12
// and 824 and a nextPageY of 1436. Image transforms stay valid because they depend on size, not
// position.
void PdfPreviewWidget::relayoutPages()
{
    if (slots_.empty())
        return;
    double y = kPageMargin;
    contentWidth = 0;
    for (size_t i = 0; i < pageRects.size(); ++i) {
        QRectF& rect = pageRects[i];
        rect.moveTopLeft(QPointF(kPageMargin, y));
        slots_[i].imageItem->setPos(rect.topLeft());
        slots_[i].shadowItem->setRect(rect.translated(kShadowOffset, kShadowOffset));
        slots_[i].paperItem->setRect(rect);
        contentWidth = std::max(contentWidth, rect.width() + 2 * kPageMargin);
        y += rect.height() + kPageMargin;
    }
    nextPageY = y;
    updateSceneRect();
    applyZoom();
}

void PdfPreviewWidget::setPageText(int page, const std::vector<TextChar>& chars, const RenderToken& token)
{
    // Checked before the conversion, so a stale delivery costs no copying. The page needs no slot
    // yet; storePageText grows the list for it.
    if (!acceptsAnyToken(token) || page < 0)
        return;
    PageTextLayer text;
    text.reserve(chars.size());
    for (const TextChar& c : chars)
        text.append(c.box, c.text, c.angle, c.startsRun);
    storePageText(page, std::move(text));
}

void PdfPreviewWidget::setPageTextLayer(int page, PageTextLayer text, const RenderToken& token)
{
    if (!acceptsAnyToken(token) || page < 0)
        return;
    storePageText(page, std::move(text));
}

void PdfPreviewWidget::storePageText(int page, PageTextLayer text)
{
    if (pageTexts.size() < static_cast<size_t>(page) + 1)
        pageTexts.resize(static_cast<size_t>(page) + 1);
    // Done before measuring, so the byte count reflects the layer as it is kept.
    text.squeeze();
    const int chars = text.size();
    // Exchanges the old layer's share for the new one; it must run before the old layer is
    // overwritten.
    textLayerBytes_ += text.bytes() - pageTexts[page].bytes();
    pageTexts[page] = std::move(text);
    // Text can arrive while a search or a selection is active. Both are brought up to date for it
    // before listeners hear of the new layer.
    if (!findQuery.isEmpty())
        mergePageMatches(page);
    if (!selectedChars.empty())
        updateSelectionOverlay();
    emit textLayerChanged();
    writeLog(L"GlimraHost", QStringLiteral("PdfPreviewWidget.setPageText page=%1 chars=%2").arg(page).arg(chars));
}

void PdfPreviewWidget::setPageLinks(int page, const std::vector<PageLink>& links, const RenderToken& token)
{
    if (!acceptsAnyToken(token) || page < 0)
        return;
    if (pageLinks.size() < static_cast<size_t>(page) + 1)
        pageLinks.resize(static_cast<size_t>(page) + 1);
    pageLinks[page] = links;
}

// Ends a render in one of three ways: a notice goes below the last page if any page has an image,
// replaces the empty view if none has, and without a notice an empty result gets a standard
// message. Pages laid out without an image do not count.
void PdfPreviewWidget::finishRender(const QString& notice, const RenderToken& token)
{
    if (!acceptsRenderToken(token))
        return;
    logMemory("finishRender");
    if (notice.isEmpty()) {
        if (renderedPageCount_ == 0)
            showPlaceholder(tr("PDF has no renderable pages"));
        return;
    }
    if (renderedPageCount_ > 0) {
        QGraphicsTextItem* item = scene_->addText(notice, QApplication::font());
        item->setDefaultTextColor(palette().color(QPalette::Text));
        item->setPos(kPageMargin, nextPageY);
        // Moves the end of the content below the notice, so that a page appended later does not
        // cover it.
        nextPageY += item->boundingRect().height() + kPageMargin;
        scene_->setSceneRect(0, 0, contentWidth + kShadowOffset, nextPageY);
        return;
    }
    showPlaceholder(notice);
}

// Shows finished images at once, through the same token path as a background render. An empty list
// leaves the current view untouched and returns false; error may be null.
bool PdfPreviewWidget::setPages(const std::vector<QImage>& pages, QString* error)
{
    TraceSpan span(L"GlimraHost", L"PdfPreviewWidget.setPages", QStringLiteral("pages=%1").arg(pages.size()));
    if (pages.empty()) {
        if (error)
            *error = tr("PDF has no renderable pages");
        return false;
    }
    const RenderToken token = beginRender();
    for (const QImage& image : pages)
        appendRenderedPage(image, token);
    finishRender(QString(), token);
    return true;
}

// Resets all state that belongs to one document, including zoom mode and search. Render tokens,
// raster limits and the pending scroll are left to beginRender.
void PdfPreviewWidget::clearPages()
{
    removeSelectionOverlay();
    selectedChars.clear();
    // Must come before the scene is cleared: clear() deletes its items, and placeholderItem would
    // then point to a deleted one.
    removePlaceholder();
    scene_->clear();
    // The slots point to items that clear() has just deleted, so they must go with them.
    slots_.clear();
    pageRects.clear();
    pageTexts.clear();
    pageLinks.clear();
    findResults.clear();
    findQuery.clear();
    renderedPageCount_ = 0;
    heldRasterBytes_ = 0;
    largestRasterBytes = 0;
    recentPages.clear();
    textLayerBytes_ = 0;
    pageSizesKnown = false;
    currentMatch = -1;
    nextPageY = kPageMargin;
    contentWidth = 0;
    naturalPageWidth = 0;
    // A negative value makes the next applyZoom write its log line whatever the scale is.
    lastLoggedScale = -1;
    appliedScale = 1;
    customZoom.reset();
    zoomMode_ = FitWidth;
    resetTransform();
}

// Clears all pages first, so it is meant for a view with nothing to keep. beginRender and
// finishRender use it that way.
void PdfPreviewWidget::showPlaceholder(const QString& text)
{
    clearPages();
    placeholderItem = scene_->addText(text, font());
    placeholderItem->setDefaultTextColor(palette().color(QPalette::Text));
    QTextOption option = placeholderItem->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    placeholderItem->document()->setDefaultTextOption(option);
    layoutPlaceholder();
}

void PdfPreviewWidget::removePlaceholder()
{
    if (!placeholderItem)
        return;
    // Removing an item from the scene hands its ownership to the caller, so it has to be deleted
    // here.
    scene_->removeItem(placeholderItem);
    delete placeholderItem;
    placeholderItem = nullptr;
}

// Treats viewport pixels as scene units, which match at the scale of 1 left by clearPages. A
// viewport of 624 x 480 and a text 80 high give a text width of 600 and a top of 200; text taller
// than the view starts at 0.
void PdfPreviewWidget::layoutPlaceholder()
{
    if (!placeholderItem)
        return;
    const int w = std::max(1, viewport()->width());
    const int h = std::max(1, viewport()->height());
    // Centred alignment has no effect on a text item without a set width.
    placeholderItem->setTextWidth(std::max(1, w - 24));
    const double textHeight = placeholderItem->boundingRect().height();
    placeholderItem->setPos(kPageMargin, std::max(0.0, (h - textHeight) / 2));
    scene_->setSceneRect(0, 0, w, h);
}

QRectF PdfPreviewWidget::pageRect(int page) const
{
    if (page < 0 || page >= static_cast<int>(pageRects.size()))
        return QRectF();
    return pageRects[page];
}

// Pixel size of the image held now, not of the slot. It is empty for an unknown page and for one
// without a raster.
QSize PdfPreviewWidget::pageImageSize(int page) const
{
    if (page < 0 || page >= static_cast<int>(slots_.size()))
        return QSize();
    return slots_[page].imageItem->pixmap().size();
}

// First and last page that overlap the viewport, or -1 for both when there is none, as in the gap
// between two pages. Callers must test for that before using the range.
std::pair<int, int> PdfPreviewWidget::visiblePageRange() const
{
    if (pageRects.empty())
        return {-1, -1};
    const QRectF visible(mapToScene(viewport()->rect().topLeft()), mapToScene(viewport()->rect().bottomRight()));
    int first = -1;
    int last = -1;
    for (int i = 0; i < static_cast<int>(pageRects.size()); ++i) {
        if (pageRects[i].intersects(visible)) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    return {first, last};
}

// Returns one range from the first to the last page that needs a new image, so pages in between
// may be sharp already. Pages still waiting for their first image do not count as needing a
// refresh.
std::pair<int, int> PdfPreviewWidget::pagesNeedingRefresh(int targetWidth, int tolerance, int margin) const
{
    const auto [first, last] = visiblePageRange();
    if (first < 0)
        return {-1, -1};
    const int m = std::max(0, margin);
    const int from = std::max(0, first - m);
    const int to = std::min(static_cast<int>(slots_.size()) - 1, last + m);
    int refreshFirst = -1;
    int refreshLast = -1;
    for (int i = from; i <= to; ++i) {
        const QPixmap pixmap = slots_[i].imageItem->pixmap();
        // With a target of 1200 and a tolerance of 50, a width of 1150 is still accepted and 1149
        // is not.
        if (slots_[i].rasterDropped || (!pixmap.isNull() && pixmap.width() + tolerance < targetWidth)) {
            if (refreshFirst < 0)
                refreshFirst = i;
            refreshLast = i;
        }
    }
    return {refreshFirst, refreshLast};
}

// Device pixels for a page that fills the viewport: a width of 827 at ratio 2 gives 1600. Ratios
// below 1 count as 1.
int PdfPreviewWidget::preferredRenderWidth() const
{
    const double ratio = std::max(1.0, viewport()->devicePixelRatioF());
    return clampRenderWidth(std::ceil(std::max(1, viewport()->width() - 27) * ratio));
}

// Device pixels that the widest page covers at the current zoom: a contentWidth of 824 at scale
// 1.5 and ratio 2 gives 2400. Without pages the default width is used.
int PdfPreviewWidget::zoomedRenderWidth() const
{
    if (contentWidth <= 0)
        return defaultRenderWidth();
    const double ratio = std::max(1.0, viewport()->devicePixelRatioF());
    return clampRenderWidth(std::ceil((contentWidth - 2 * kPageMargin) * appliedScale * ratio));
}

// Twice the usable viewport width, held between 1200 and 1800: a viewport of 724 gives 1400, one
// of 400 gives 1200. The device pixel ratio plays no part.
int PdfPreviewWidget::defaultRenderWidth() const
{
    return std::max(1200, std::min(1800, 2 * std::max(1, viewport()->width() - 24)));
}

// Writes the middle of the visible range into the shared atomic, so pages 4 to 7 give 5. It waits
// for the page sizes and keeps the former value while no page is visible.
void PdfPreviewWidget::publishFocusPage()
{
    if (!pageSizesKnown || !focusPage)
        return;
    const auto [first, last] = visiblePageRange();
    if (first >= 0)
        focusPage->exchange((first + last) / 2);
}

// Searches the first pageLimit pages and gives -1 for a point in a margin or gap. pageIndexAt
// falls back to the nearest page instead.
int PdfPreviewWidget::pageContaining(const QPointF& scenePoint, size_t pageLimit) const
{
    const size_t limit = std::min(pageLimit, pageRects.size());
    for (size_t i = 0; i < limit; ++i) {
        if (pageRects[i].contains(scenePoint))
            return static_cast<int>(i);
    }
    return -1;
}

int PdfPreviewWidget::pageIndexAt(const QPointF& scenePoint) const
{
    if (pageRects.empty())
        return -1;
    const int containing = pageContaining(scenePoint, pageRects.size());
    if (containing >= 0)
        return containing;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (int i = 0; i < static_cast<int>(pageRects.size()); ++i) {
        const QRectF& r = pageRects[i];
        // 0 while the point lies within the page's horizontal span, otherwise the distance to the
        // nearer edge; dy works the same way. In a gap, 3 below one page and 9 above the next
        // compares 9 with 81 and picks the upper page.
        const double dx = std::max({r.left() - scenePoint.x(), 0.0, scenePoint.x() - r.right()});
        const double dy = std::max({r.top() - scenePoint.y(), 0.0, scenePoint.y() - r.bottom()});
        const double distance = dx * dx + dy * dy;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

// ---- Zoom ----

double PdfPreviewWidget::naturalScale() const
{
    if (!pageRects.empty() && naturalPageWidth > 0 && pageRects.front().width() > 0)
        return naturalPageWidth / pageRects.front().width();
    return 1.0;
}

double PdfPreviewWidget::fitWidthScale() const
{
    if (contentWidth <= 0)
        return 1.0;
    // A viewport of 628 and a content width of 1248 give 624 / 1248 = 0.5.
    double s = std::max(viewport()->width() - 4, 1) / contentWidth;
    if (!allowUpscale)
        s = std::min(s, 1.0);
    return s;
}

// Works out the scale for the current mode, applies it and refreshes what depends on it. It does
// not restore the scroll position; reapplyZoom does.
void PdfPreviewWidget::applyZoom()
{
    if (contentWidth <= 0)
        return;
    // scale() multiplies the existing transform, so it has to start from the identity.
    resetTransform();
    double s = customZoom.factor();
    if (zoomMode_ == FitWidth) {
        s = fitWidthScale();
    } else if (zoomMode_ == FitPage) {
        if (pageRects.empty()) {
            s = fitWidthScale();
        } else {
            int page = pageIndexAt(mapToScene(viewport()->rect().center()));
            if (page < 0)
                page = 0;
            const QRectF& r = pageRects[page];
            // The tighter direction wins: a page of 600 x 800 in a viewport of 1204 x 804 could be
            // scaled by 2 across but by 1 down, so it gets 1.
            s = std::min(std::max(viewport()->width() - 4, 1) / std::max(r.width(), 1.0),
                         std::max(viewport()->height() - 4, 1) / std::max(r.height(), 1.0));
            if (!allowUpscale)
                s = std::min(s, 1.0);
        }
    }
    const double n = naturalScale();
    s = customZoom.clamped(s, n);
    scale(s, s);
    // Taken before appliedScale changes, so zoomChanged is sent only when the percentage differs,
    // not for each tiny change of scale.
    const int before = zoomPercent();
    appliedScale = s;
    const bool percentChanged = zoomPercent() != before;
    applyPageTransformation();
    publishFocusPage();
    rememberSeenPages();
    // Compares with the last logged scale, not the last applied one, so slow drift is still logged
    // once it adds up to 0.02.
    if (lastLoggedScale < 0 || std::fabs(lastLoggedScale - s) >= 0.02) {
        lastLoggedScale = s;
        writeLog(L"GlimraHost",
                 QStringLiteral("PdfPreviewWidget.applyZoom viewport=%1x%2 contentWidth=%3 scale=%4/1000 mode=%5 upscale=%6 smooth=%7 requestedSmooth=%8")
                     .arg(viewport()->width()).arg(viewport()->height()).arg(qRound(contentWidth))
                     .arg(qRound(s * 1000)).arg(static_cast<int>(zoomMode_))
                     .arg(boolDigit(allowUpscale), boolDigit(smoothTransform), boolDigit(smoothTransform)));
    }
    if (percentChanged)
        emit zoomChanged();
}

void PdfPreviewWidget::reapplyZoom()
{
    if (contentWidth <= 0)
        return;
    // Scene position of the top edge, read while the old transform still applies. The scene starts
    // at 0, so y times the new scale is the new scroll value: 1000 at 0.75 gives 750.
    const double y = mapToScene(viewport()->rect().topLeft()).y();
    applyZoom();
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(std::clamp(static_cast<int>(std::lround(y * appliedScale)), bar->minimum(), bar->maximum()));
}

void PdfPreviewWidget::zoomToFitWidth()
{
    zoomMode_ = FitWidth;
    reapplyZoom();
}

void PdfPreviewWidget::zoomToFitPage()
{
    if (zoomMode_ != FitPage)
        zoomMode_ = FitPage;
    reapplyZoom();
}

void PdfPreviewWidget::zoomToActualSize()
{
    setCustomZoom(naturalScale());
}

void PdfPreviewWidget::setCustomZoom(double value)
{
    zoomMode_ = Custom;
    // The factor is a view scale, not a percentage; the natural scale goes along as the reference
    // for its limits.
    customZoom.setFactor(value, naturalScale());
    reapplyZoom();
}

void PdfPreviewWidget::zoomIn()
{
    // Starts from the scale on screen rather than the last custom factor, so zooming out of a fit
    // mode does not jump. zoomOut divides by the same step.
    setCustomZoom(appliedScale * customZoom.range().step);
}

void PdfPreviewWidget::zoomOut()
{
    setCustomZoom(appliedScale / customZoom.range().step);
}

int PdfPreviewWidget::zoomPercent() const
{
    // Relative to the natural scale, so a page at its natural width has a ratio of 1 even when its
    // slot is larger.
    return customZoom.percentOf(appliedScale / naturalScale());
}

void PdfPreviewWidget::setAllowUpscale(bool allow)
{
    allowUpscale = allow;
    applyZoom();
    // Sent even when the percentage stays the same or there is no page, cases in which applyZoom
    // sends nothing.
    emit zoomChanged();
}

void PdfPreviewWidget::setSmoothTransform(bool smooth)
{
    if (smooth == smoothTransform)
        return;
    smoothTransform = smooth;
    // Changes the filtering alone; scale and layout stay as they are, so a repaint is enough.
    applyPageTransformation();
    viewport()->update();
}

Qt::TransformationMode PdfPreviewWidget::pageTransformation() const
{
    return smoothTransform ? Qt::SmoothTransformation : Qt::FastTransformation;
}

void PdfPreviewWidget::applyPageTransformation()
{
    setRenderHint(QPainter::SmoothPixmapTransform, smoothTransform);
    for (PageSlot& slot : slots_)
        slot.imageItem->setTransformationMode(pageTransformation());
}

// A page that is not laid out yet is remembered, and scrollToPendingPage goes there once its slot
// exists. A later request of that kind replaces the earlier one.
void PdfPreviewWidget::scrollToPage(int page)
{
    if (page < 0)
        return;
    if (page < static_cast<int>(pageRects.size())) {
        centerOn(pageRects[page].center());
        return;
    }
    pendingScrollPage = page;
}

void PdfPreviewWidget::scrollToPendingPage()
{
    if (pendingScrollPage < 0 || pendingScrollPage >= static_cast<int>(pageRects.size()))
        return;
    const int page = pendingScrollPage;
    // Cleared before scrolling, so the request is carried out once and pages arriving later do not
    // pull the reader back.
    pendingScrollPage = -1;
    centerOn(pageRects[page].center());
}

void PdfPreviewWidget::applyTheme()
{
    const bool light = isLightPalette(palette());
    const QColor desk = light ? QColor(QStringLiteral("#c9ccd1")) : palette().color(QPalette::Base);
    scene_->setBackgroundBrush(desk);
    setBackgroundBrush(desk);
    setStyleSheet(QStringLiteral("PdfPreviewWidget { border: 0; background: %1; }").arg(desk.name()));
    // Set on the bars themselves, so no selector.
    const ScrollBarColours colours = scrollBarColours(light);
    const QString bars = scrollBarStyleSheet(ScrollBarStyle::solid(QString(), colours.track, colours));
    verticalScrollBar()->setStyleSheet(bars);
    horizontalScrollBar()->setStyleSheet(bars);
    applyBookmarksTheme();
}

void PdfPreviewWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so the steps below work with the updated viewport and scroll
    // bars.
    QGraphicsView::resizeEvent(event);
    layoutPlaceholder();
    emit zoomChanged();
    // Fit modes get a new scale for the new size, a custom zoom keeps its factor, and both keep
    // the same place at the top edge.
    reapplyZoom();
    updateBookmarksPanel();
}

void PdfPreviewWidget::wheelEvent(QWheelEvent* event)
{
    if (!zoom_input::zoomByWheel(event, *this))
        QGraphicsView::wheelEvent(event);
}

void PdfPreviewWidget::keyPressEvent(QKeyEvent* event)
{
    // Copy is handled before the zoom keys. Keys that neither takes go to the base class, which
    // handles scrolling.
    if (event->matches(QKeySequence::Copy)) {
        copySelectedText();
        event->accept();
        return;
    }
    if (!zoom_input::zoomByKey(event, *this))
        QGraphicsView::keyPressEvent(event);
}
