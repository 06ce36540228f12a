#pragma once

#include "core/service_slot.h"

#include <QString>

namespace docmodel {
struct Document;
}

// How the Office renderer reaches the document importers and the legacy
// Word reader, which sit above it: the composition root installs them at
// start. A slot left empty means that kind is not available in this build.
namespace document_import_services {

// Fills a document model from an RTF (kind 0), OpenDocument text (1) or
// EPUB (2) file; false with the importer's message. Any other kind gives one
// spare slot the composition root leaves empty.
using Importer = bool(const QString& path, docmodel::Document* document, QString* error);
ServiceSlot<Importer>& importer(int kind);

// Parses a Word, Excel or PowerPoint 97-2003 file: false with the parser's
// message; otherwise *legacyKind is the parsed kind (1 Word, 2 Excel,
// 3 PowerPoint) and, for Word, *document holds the adapted model.
using LegacyReader = bool(const QString& path, docmodel::Document* document, int* legacyKind, QString* error);
ServiceSlot<LegacyReader>& legacyWordReader();

// The document model as one HTML page for a text document.
ServiceSlot<QString(const docmodel::Document& document)>& documentToHtml();

} // namespace document_import_services
