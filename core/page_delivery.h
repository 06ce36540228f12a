#pragma once

#include "core/page_receiver.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// How a producer's pages reach the page view: one render's or refresh's
// target and token, and the queued calls every producer makes. Any thread
// may call it; the view is touched only inside the posted calls, on the GUI
// thread. A call is not posted once the token is set, and a posted call does
// nothing when the token was set while it was on its way.
class PageDelivery {
public:
    // How a page's text meets what its slot already has.
    enum class TextUpdate {
        // Both lists are set, empty ones too: the slot's earlier text and links go.
        Replace,
        // Only the lists that have entries; nothing is posted when both are empty.
        AddOnly,
    };

    // How the view gets a page image.
    enum class Handover {
        // The image is the view's: it may convert it in place.
        Move,
        // The posted call keeps its reference while the view takes the
        // image, which is then converted into a new raster (Qt spreads that
        // over several threads): quicker for large slides, one raster more
        // for the moment of the call.
        Share,
    };

    PageDelivery() = default;
    PageDelivery(PageTarget target, RenderToken token);

    const RenderToken& token() const { return token_; }
    // A newer render or refresh took over, or the view went away.
    bool stale() const { return isCancelled(token_); }

    // All page slots up front, in pixels, with the natural page width in pixels.
    bool pageSizes(std::vector<QSize> sizes, double naturalWidth) const;

    // The image fills slot `index`, or is appended after the pages on show
    // when `index` < 0. `ticket` (a place of the producer's in-flight gate)
    // is given back once the view took the page or the call was dropped.
    // `then` runs in the same call right after the view took the image.
    // False when the token is set or the call could not be posted.
    bool page(int index, QImage image, std::shared_ptr<void> ticket = nullptr,
              std::function<void(PageReceiver&)> then = nullptr) const;

    // A page image and the text of page `textPage` in one call; the text
    // replaces the page's, its links stay. With fitToSlot the boxes, in
    // pixels of the image, are scaled to the width of the page's slot.
    bool pageWithText(int index, int textPage, QImage image, std::vector<PageTextChar> chars, bool fitToSlot,
                      std::shared_ptr<void> ticket = nullptr, Handover handover = Handover::Move) const;

    // A page's text and links. With fromWidth > 0 their boxes are in pixels
    // of a page that wide and are scaled to the width of the page's slot.
    bool text(int page, std::vector<PageTextChar> chars, std::vector<PageLink> links, TextUpdate update,
              int fromWidth = 0) const;

    // Ends the render with `notice` (empty: success); the view ignores it for a refresh.
    bool finish(const QString& notice) const;

private:
    bool send(int index, QImage image, std::shared_ptr<void> ticket, std::function<void(PageReceiver&)> then,
              Handover handover) const;

    PageTarget target_;
    RenderToken token_;
};

// Multiplies every box by factor; nothing for a factor of 0 or less or
// within 1e-6 of 1. Either list may be null.
void scaleTextAndLinks(std::vector<PageTextChar>* chars, std::vector<PageLink>* links, double factor);
