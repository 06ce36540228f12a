#pragma once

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

    // Fills a document model from an RTF (kind 0), OpenDocument text (1) or
    // EPUB (2) file; false with the importer's message.
    virtual bool importDocument(int kind, const QString& path, docmodel::Document* document,
                                QString* error) const = 0;
    // Parses a Word, Excel or PowerPoint 97-2003 file: false with the
    // parser's message; otherwise *legacyKind is the parsed kind (1 Word,
    // 2 Excel, 3 PowerPoint) and, for Word, *document holds the adapted model.
    virtual bool readLegacyWordDocument(const QString& path, docmodel::Document* document, int* legacyKind,
                                        QString* error) const = 0;
    // The document model as one HTML page for a text document.
    virtual QString documentToHtml(const docmodel::Document& document) const = 0;
};

ServiceSlot<DocumentImporters>& documentImporters();

} // namespace document_import_services
