#pragma once

#include "core/document_backend.h"

#include <memory>
#include <mutex>

namespace pdfium_runtime {
struct PreviewDocument;
}

// A PDF (core/document_backend.h): the parsed document its render loaded,
// owned here for the open document, so that zoom refreshes render from it
// and never open the file again. The page view only borrows it.
class PdfBackend : public DocumentBackend {
public:
    static constexpr BackendFamily kFamily = BackendFamily::Pdf;
    using DocumentBackend::DocumentBackend;
    BackendFamily family() const override { return kFamily; }

    // The document the latest render loads (or loaded); null before a render.
    // Any thread.
    std::shared_ptr<pdfium_runtime::PreviewDocument> document() const;
    // A new document for a render to load, replacing the one before.
    std::shared_ptr<pdfium_runtime::PreviewDocument> beginLoad();

private:
    mutable std::mutex mutex_;
    std::shared_ptr<pdfium_runtime::PreviewDocument> document_;
};

// The PDF backend's factory, for the composition root.
void installPdfBackend();
