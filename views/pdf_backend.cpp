/*
 * Keeps the document of the latest load under a mutex and registers the backend factory. Whoever
 * still holds the previous document keeps it alive after beginLoad() has replaced it.
 */
#include "views/pdf_backend.h"

#include "views/pdfium_runtime.h"

std::shared_ptr<pdfium_runtime::PreviewDocument> PdfBackend::document() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return document_;
}

std::shared_ptr<pdfium_runtime::PreviewDocument> PdfBackend::beginLoad()
{
    auto document = std::make_shared<pdfium_runtime::PreviewDocument>();
    std::lock_guard<std::mutex> lock(mutex_);
    document_ = document;
    return document;
}

void installPdfBackend()
{
    installDocumentBackend(BackendFamily::Pdf,
                           [](const RenderRequest& request) { return std::make_shared<PdfBackend>(request); });
}
