#pragma once

#include "core/background_work.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QObject;

// What page producers (Office documents, legacy slides, PDF) hand to the page
// view, and the part of the view they talk to. The page view implements the
// interface; producers below the views include only this header.

// One selectable character of a page, its box in page-image pixels.
struct PageTextChar {
    QRectF box;
    QString text;
    double angle = 0;
    bool startsRun = false;
};

// A link area of a page in page-image pixels: a URL, or a page of the same
// document (page >= 0).
struct PageLink {
    QRectF rect;
    QString url;
    int page = -1;
};

// The producer's side of the page view. Every call is made on the GUI thread;
// workers reach it through a PageTarget. Deliveries carry the token of the
// render or refresh they belong to and are ignored once it is stale.
class PageReceiver {
public:
    using TextChar = PageTextChar;
    using PageLink = ::PageLink;

    virtual ~PageReceiver() = default;

    // A new render: the earlier render and refresh are superseded and the pages cleared.
    virtual RenderToken beginRender() = 0;
    // A refresh of the pages on show; the render stays current.
    virtual RenderToken beginPageRefresh() = 0;

    // All page slots up front, in pixels, with the natural page width in pixels.
    virtual void setPageSizes(const std::vector<QSize>& sizes, double naturalPageWidth, const RenderToken& token) = 0;
    virtual void appendRenderedPage(QImage image, const RenderToken& token) = 0;
    virtual void replaceRenderedPage(int index, QImage image, const RenderToken& token) = 0;
    virtual void setPageText(int page, const std::vector<TextChar>& chars, const RenderToken& token) = 0;
    virtual void setPageLinks(int page, const std::vector<PageLink>& links, const RenderToken& token) = 0;
    // Ends the render with `notice` (empty: success); a refresh token is ignored.
    virtual void finishRender(const QString& notice, const RenderToken& token) = 0;
    // Every page at once, outside any render (the dump path).
    virtual bool setPages(const std::vector<QImage>& pages, QString* error) = 0;

    // What a producer asks before it starts.
    virtual QRectF pageRect(int page) const = 0;
    virtual int preferredRenderWidth() const = 0;
    virtual void setAllowUpscale(bool allow) = 0;
    virtual void setSmoothTransform(bool smooth) = 0;
    // A lower raster budget for the current render only.
    virtual void setRenderRasterBudget(qint64 bytes) = 0;
    // The page the view wants rendered next, shared with the render's worker.
    virtual std::shared_ptr<std::atomic<int>> renderFocusPage() const = 0;

    // The object whose life the receiver shares, for guarded pointers.
    virtual QObject* receiverObject() = 0;
};

// A page receiver as workers hold it.
using PageTarget = GuiTarget<PageReceiver>;

inline PageTarget pageTargetOf(PageReceiver& receiver)
{
    return PageTarget(&receiver, receiver.receiverObject());
}
