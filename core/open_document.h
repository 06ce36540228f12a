#pragma once

#include "core/render_request.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class IRenderer;
class PageReceiver;
class QTextEdit;

// One shown file as the dispatch opened it: the request (the file, the
// format found there, the switches), the renderer that shows it, and what
// that renderer's producers parsed or laid out for it, kept for the
// refreshes after the render. The preview widget holds one for the shown
// file and drops it when the file is left; the request it hands out links
// back to it weakly, so running work never keeps a left file's content.
class OpenDocument : public std::enable_shared_from_this<OpenDocument> {
public:
    // `renderer` shows the file; `owned` is kept alive here when given (a
    // renderer made for this file only) and then is `renderer`.
    static std::shared_ptr<OpenDocument> open(const RenderRequest& request, IRenderer* renderer,
                                              std::unique_ptr<IRenderer> owned = nullptr);
    ~OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    // The request of every render and refresh of this file.
    const RenderRequest& request() const { return request_; }
    IRenderer* renderer() const { return renderer_; }

    // A full render into the page view (the first, or a reload).
    bool renderPages(PageReceiver& view, QString* error) const;
    // Pages firstPage..lastPage painted again at `width` under a page-refresh
    // token; false when the renderer cannot or the work did not start.
    bool refreshPages(PageReceiver& view, int firstPage, int lastPage, int width, QString* error) const;
    // The flowing text document of an Office file.
    bool renderTextDocument(QTextEdit* target, QString* error) const;
    // The renderer refreshes Office pages (and counts them as made at their width).
    bool refreshSetsRasterWidth() const;
    QString refreshFailureLog() const;

    // What the producers keep of the file (a layout cache, a parsed deck),
    // one object per key; any thread.
    std::shared_ptr<void> kept(const char* key) const;
    void keep(const char* key, std::shared_ptr<void> value);

private:
    OpenDocument() = default;

    RenderRequest request_;
    IRenderer* renderer_ = nullptr;
    std::unique_ptr<IRenderer> owned_;
    mutable std::mutex mutex_;
    std::vector<std::pair<QByteArray, std::shared_ptr<void>>> kept_;
};

// What the producers of the request's open document keep under `key`, or
// null (no open document: a dump, a test).
template <typename T>
std::shared_ptr<T> keptFor(const RenderRequest& request, const char* key)
{
    const std::shared_ptr<OpenDocument> document = request.document.lock();
    return document ? std::static_pointer_cast<T>(document->kept(key)) : nullptr;
}

// Keeps `value` under `key` with the request's open document; nothing without one.
void keepFor(const RenderRequest& request, const char* key, std::shared_ptr<void> value);
