#pragma once

#include "core/document_format.h"
#include "core/service_slot.h"

#include <QString>

namespace docmodel {
struct Document;
}

// How the Office renderer reaches the document importers and the legacy
// Word reader, which sit above it: the composition root installs them at
// start. A slot left empty means that these kinds are not available in
// this build.
namespace document_import_services {

class DocumentImporters {
public:
    virtual ~DocumentImporters() = default;

    // Fills a document model from a file of the format the dispatch found:
    // RTF, OpenDocument text, EPUB or Word 97-2003; false with the importer's
    // or reader's message.
    virtual bool importDocument(DocumentFormat format, const QString& path, docmodel::Document* document,
                                QString* error) const = 0;
    // The document model as one HTML page for a text document.
    virtual QString documentToHtml(const docmodel::Document& document) const = 0;
};

ServiceSlot<DocumentImporters>& documentImporters();

} // namespace document_import_services
