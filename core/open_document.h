#pragma once

#include "core/document_backend.h"
#include "core/render_request.h"

#include <QString>

#include <memory>

class IRenderer;
class PageReceiver;
class QTextEdit;

// One shown file as the dispatch opened it: the request (the file, the
// format found there, the switches), the renderer that shows it, and the
// backend of its format (core/document_backend.h), which holds what was
// read of the file for every render, refresh and dump after the first.
// The preview widget holds one for the shown file and drops it when the
// file is left; the request it hands out links back to it weakly, so
// running work never keeps a left file's content.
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

    // The backend of the file's format, made at open; null for a format without one.
    const std::shared_ptr<DocumentBackend>& backend() const { return backend_; }

private:
    OpenDocument() = default;

    RenderRequest request_;
    IRenderer* renderer_ = nullptr;
    std::unique_ptr<IRenderer> owned_;
    std::shared_ptr<DocumentBackend> backend_;
};

// The backend of the request's open document when it is a T, else one
// made for this call alone (a dump, a test), which reads the file itself.
template <typename T>
std::shared_ptr<T> backendFor(const RenderRequest& request)
{
    if (const std::shared_ptr<OpenDocument> document = request.document.lock()) {
        if (std::shared_ptr<T> backend = backendAs<T>(document->backend()))
            return backend;
    }
    return std::make_shared<T>(request);
}
