/*
 * Ties one request to a renderer and a format backend and forwards every render or refresh to that
 * renderer. Optional abilities are looked up with dynamic_cast at each call, so a null renderer,
 * or one without the ability, gives false or an empty string instead of a crash.
 */
#include "core/open_document.h"

#include "core/office_operations.h"
#include "core/renderer.h"

std::shared_ptr<OpenDocument> OpenDocument::open(const RenderRequest& request, IRenderer* renderer,
                                                 std::unique_ptr<IRenderer> owned)
{
    std::shared_ptr<OpenDocument> document(new OpenDocument());
    document->request_ = request;
    // Replaces whatever link the caller's request carried, and does so before the backend is made,
    // so the backend's request already points here. The link is weak, so the document does not
    // keep itself alive.
    document->request_.document = document;
    document->owned_ = std::move(owned);
    // A given owned renderer wins over the plain pointer, which must otherwise outlive this
    // document.
    document->renderer_ = document->owned_ ? document->owned_.get() : renderer;
    document->backend_ = createDocumentBackend(document->request_);
    return document;
}

OpenDocument::~OpenDocument() = default;

bool OpenDocument::renderPages(PageReceiver& view, QString* error) const
{
    return renderer_ && renderer_->renderFile(request_, view, error);
}

bool OpenDocument::refreshPages(PageReceiver& view, int firstPage, int lastPage, int width, QString* error) const
{
    auto* refresher = dynamic_cast<PageRefreshOperations*>(renderer_);
    return refresher && renderer_->target() == PreviewTarget::PdfPreview
        && refresher->refreshShownPages(request_, view, firstPage, lastPage, width, error);
}

bool OpenDocument::renderTextDocument(QTextEdit* target, QString* error) const
{
    auto* office = dynamic_cast<OfficeRendererOperations*>(renderer_);
    return office && office->renderFileAsTextDocument(request_, target, error);
}

bool OpenDocument::refreshSetsRasterWidth() const
{
    auto* refresher = dynamic_cast<PageRefreshOperations*>(renderer_);
    return refresher && refresher->refreshSetsRasterWidth();
}

QString OpenDocument::refreshFailureLog() const
{
    auto* refresher = dynamic_cast<PageRefreshOperations*>(renderer_);
    return refresher ? refresher->refreshFailureLog(request_.format) : QString();
}
