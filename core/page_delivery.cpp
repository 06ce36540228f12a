/*
 * Carries pages, text and the end of a render from a producer to the page view as posted calls.
 * The token is tested twice: before posting, to save the work, and again inside the call, because
 * a newer render may have started in between. A true result therefore means the call was posted,
 * not that the view took anything.
 */
#include "core/page_delivery.h"

#include <cmath>
#include <utility>

PageDelivery::PageDelivery(PageTarget target, RenderToken token) : target_(std::move(target)), token_(std::move(token))
{
}

bool PageDelivery::pageSizes(std::vector<QSize> sizes, double naturalWidth) const
{
    if (stale())
        return false;
    return target_.post([token = token_, naturalWidth, sizes = std::move(sizes)](PageReceiver& view) {
        if (!isCancelled(token))
            view.setPageSizes(sizes, naturalWidth, token);
    });
}

bool PageDelivery::page(int index, QImage image, std::shared_ptr<void> ticket,
                        std::function<void(PageReceiver&)> then) const
{
    return send(index, std::move(image), std::move(ticket), std::move(then), Handover::Move);
}

bool PageDelivery::send(int index, QImage image, std::shared_ptr<void> ticket,
                        std::function<void(PageReceiver&)> then, Handover handover) const
{
    if (stale())
        return false;
    // The ticket lives as long as the posted call, run or dropped.
    return target_.post([token = token_, index, handover, ticket = std::move(ticket), then = std::move(then),
                         image = std::move(image)](PageReceiver& view) mutable {
        if (isCancelled(token))
            return;
        // Under Share the closure still holds a reference while the view works, so converting the
        // image cannot happen in place. Under Move the view gets the sole reference the closure
        // had.
        QImage taken = handover == Handover::Share ? image : std::move(image);
        if (index < 0)
            view.appendRenderedPage(std::move(taken), token);
        else
            view.replaceRenderedPage(index, std::move(taken), token);
        // Runs after the image is handed over, so the text set here meets a slot that already has
        // its page.
        if (then)
            then(view);
    });
}

bool PageDelivery::pageWithText(int index, int textPage, QImage image, std::vector<PageTextChar> chars,
                                bool fitToSlot, std::shared_ptr<void> ticket, Handover handover) const
{
    // Read before the image is moved into send, which leaves it empty.
    const int imageWidth = image.width();
    return send(index, std::move(image), std::move(ticket),
                [token = token_, textPage, imageWidth, fitToSlot, chars = std::move(chars)](PageReceiver& view) mutable {
                    if (fitToSlot) {
                        // The slot is measured when the call runs, as its width may have changed
                        // since the page was painted. An image 2000 wide in a slot 1000 wide gives
                        // factor 0.5, so a box at x 300 lands at 150. An empty slot or image
                        // leaves the boxes unscaled.
                        const QRectF slot = view.pageRect(textPage);
                        if (slot.width() > 0 && imageWidth > 0)
                            scaleTextAndLinks(&chars, nullptr, slot.width() / imageWidth);
                    }
                    view.setPageText(textPage, chars, token);
                },
                handover);
}

bool PageDelivery::text(int page, std::vector<PageTextChar> chars, std::vector<PageLink> links, TextUpdate update,
                        int fromWidth) const
{
    // Replace is posted even with empty lists, since that is how a slot's earlier text and links
    // are cleared.
    if (stale() || (update == TextUpdate::AddOnly && chars.empty() && links.empty()))
        return false;
    return target_.post([token = token_, page, update, fromWidth, chars = std::move(chars),
                         links = std::move(links)](PageReceiver& view) mutable {
        if (isCancelled(token))
            return;
        if (fromWidth > 0) {
            const QRectF slot = view.pageRect(page);
            if (slot.width() > 0)
                scaleTextAndLinks(&chars, &links, slot.width() / fromWidth);
        }
        const bool replace = update == TextUpdate::Replace;
        // With AddOnly an empty list is skipped, so text without links leaves the page's links as
        // they were.
        if (replace || !chars.empty())
            view.setPageText(page, chars, token);
        if (replace || !links.empty())
            view.setPageLinks(page, links, token);
    });
}

bool PageDelivery::finish(const QString& notice) const
{
    if (stale())
        return false;
    return target_.post([token = token_, notice](PageReceiver& view) {
        if (!isCancelled(token))
            view.finishRender(notice, token);
    });
}

void scaleTextAndLinks(std::vector<PageTextChar>* chars, std::vector<PageLink>* links, double factor)
{
    // Written as a negated comparison so that NaN is turned away too.
    if (!(factor > 0) || std::abs(factor - 1.0) < 1e-6)
        return;
    const auto scaled = [factor](const QRectF& rect) {
        return QRectF(rect.x() * factor, rect.y() * factor, rect.width() * factor, rect.height() * factor);
    };
    if (chars) {
        for (PageTextChar& c : *chars)
            c.box = scaled(c.box);
    }
    if (links) {
        for (PageLink& link : *links)
            link.rect = scaled(link.rect);
    }
}
