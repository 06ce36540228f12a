/*
 * Hands out page indexes one at a time, each once, until -1 says that none is left. Without a
 * focus page a counter is enough; with one, the pages still to do are kept in a sorted set, so the
 * neighbours of the focus are found by a search.
 */
#include "core/page_scheduler.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kLongDocumentWidth = 1200;
constexpr int kMediumDocumentWidth = 1500;

} // namespace

PageScheduler::PageScheduler(int firstPage, int endPage, std::shared_ptr<std::atomic<int>> focusPage)
    : nextInOrder_(firstPage), endPage_(endPage), focusPage_(std::move(focusPage))
{
    if (focusPage_) {
        for (int page = firstPage; page < endPage; ++page)
            pending_.insert(page);
    }
}

int PageScheduler::next(bool followFocus)
{
    if (!focusPage_)
        return nextInOrder_ < endPage_ ? nextInOrder_++ : -1;
    if (pending_.empty())
        return -1;
    std::set<int>::iterator chosen = pending_.begin();
    // The first call takes the lowest page, wherever the focus is.
    if (!firstCall_ && followFocus) {
        const int focus = focusPage_->load();
        // The first pending page at or after the focus, and the one before it.
        auto after = pending_.lower_bound(focus);
        // Every pending page lies before the focus, so the last one is nearest; the set is not
        // empty here, which makes prev valid.
        if (after == pending_.end()) {
            chosen = std::prev(after);
        } else if (after == pending_.begin()) {
            chosen = after;
        } else {
            auto before = std::prev(after);
            // With 3 and 7 pending, focus 4 picks 3 (1 against 3), while focus 5 is a tie and
            // picks 7.
            chosen = (focus - *before) < (*after - focus) ? before : after;
        }
    }
    firstCall_ = false;
    const int page = *chosen;
    pending_.erase(chosen);
    return page;
}

void setPageWidthText(QImage* image, double widthPoints)
{
    if (!image || !(widthPoints > 0))
        return;
    image->setText(QStringLiteral("GlimraPageWidthPt"), QString::number(widthPoints, 'g', 15));
}

int longDocumentRenderWidth(int width, int pageCount)
{
    // The larger count is tested first, as a long document also passes the medium test. A width of
    // 1000 stays 1000, since the limits only lower it.
    if (pageCount >= kLongDocumentPages)
        return std::min(width, kLongDocumentWidth);
    if (pageCount >= kMediumDocumentPages)
        return std::min(width, kMediumDocumentWidth);
    return width;
}
